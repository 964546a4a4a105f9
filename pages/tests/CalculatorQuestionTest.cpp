// The calculators' questions where a family numbers its second UART and names the timer bytes
// with a prefix (TMR2RLL) and a Timer 5 selector.
#include "TimerPage.h"
#include "UartBrgPage.h"

#include <gtest/gtest.h>

using namespace pages::timerrate;

namespace {

TEST(CalculatorQuestion, BitRateWithDigitsAndTimer5) {
    // The labels lack their leading T, which the expected texts carry: "MR2RLL" appears as
    // "TMR2RLL".
    static const char* const kLabels[5] = {"0H", "1H", "MR2RLL", "MR2RLH", "MR5RLL"};
    struct Case {
        int selector;
        Proposal p;
        const char* text;
    };
    // The string "01225" gives each selector its timer digit, so selectors 2 and 3 both name T2
    // and selector 4 names T5. Reloads keep two hex digits, as 05 shows.
    const Case cases[] = {
        {0, {Clock::Sysclk, 0xB0}, "Change T0's Data to:\n\n T0H = B0\n Clock Source: SYSCLK"},
        {1, {Clock::Div48, 0x05}, "Change T1's Data to:\n\n T1H = 05\n Clock Source: SYSCLK / 48"},
        {2, {Clock::Div12, 0xBC}, "Change T2's Data to:\n\n TMR2RLL = BC\n Clock Source: SYSCLK / 12"},
        {3, {Clock::Sysclk, 0x01}, "Change T2's Data to:\n\n TMR2RLH = 01\n Clock Source: SYSCLK"},
        {4, {Clock::Div12, 0xFF}, "Change T5's Data to:\n\n TMR5RLL = FF\n Clock Source: SYSCLK / 12"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(pages::BitRateProposalText(kLabels, c.selector, c.p, "01225", 5), c.text) << c.selector;
}

TEST(CalculatorQuestion, SecondUartGenerator) {
    // The last argument supplies the 1 in SBRL1. Unlike the bit rate text, an undivided clock is
    // written with "/ 1" here.
    EXPECT_STREQ(pages::BrgProposalText({Clock::Sysclk, 0xFFCC}, "SYSCLK", 1),
                 "Change SBRL1's Data to:\n\n SBRLH1:SBRLL1 = FFCC\n Clock Source: SYSCLK / 1");
    EXPECT_STREQ(pages::BrgProposalText({Clock::Div4, 0xB1E0}, "SYSCLK", 1),
                 "Change SBRL1's Data to:\n\n SBRLH1:SBRLL1 = B1E0\n Clock Source: SYSCLK / 4");
}

// The generator reloads of the second UART's examples.
TEST(CalculatorQuestion, SecondUartReloads) {
    // 12000000 / 115200 / 2 rounds to 52 counts, and 0x10000 - 52 is 0xFFCC.
    const Proposal fast = BrgReload(12000000, 115200);
    EXPECT_EQ(fast.clock, Clock::Sysclk);
    EXPECT_EQ(fast.reload, 0xFFCC);
    // Undivided, this rate needs 80000 counts, more than 16 bits hold. Divided by 4 it needs
    // 20000, and 0x10000 - 20000 is 0xB1E0.
    const Proposal slow = BrgReload(24000000, 150);
    EXPECT_EQ(slow.clock, Clock::Div4);
    EXPECT_EQ(slow.reload, 0xB1E0);
}

} // namespace
