// Reload, prescaler and question of the baud-rate generator calculator.
#include "TimerRates.h"
#include "UartBrgPage.h"

#include <gtest/gtest.h>

using namespace pages::timerrate;

namespace {

TEST(UartBrg, ReloadAndPrescaler) {
    struct Case {
        UINT sysclk, baud;
        Clock clock;
        long long reload;
        BYTE code; // SBCON0 bits 1-0
    };
    const Case cases[] = {
        {24000000, 115200, Clock::Sysclk, 0xFF98, 3},
        {24000000, 9600, Clock::Sysclk, 0xFB1E, 3},
        {24000000, 100, Clock::Div4, 0x8AD0, 1},
        {24000000, 10, Clock::Div48, 0x9E58, 2},
        {24000000, 1, Clock::Sysclk, 65536 - 12000000, 3}, // above every threshold: refused
        // SYSCLK div target just below and at 131072.
        {24000000, 184, Clock::Sysclk, 319, 3},
        {24000000, 183, Clock::Div4, 49143, 1},
        // Just below 6291456 after the low 17 bits are cleared, and at it.
        {24000000, 4, Clock::Div48, 3036, 2},
        {24000000, 3, Clock::Sysclk, 65536 - 4000000, 3},
        // 524288 and 1572864.
        {24000000, 45, Clock::Div12, 43314, 0},
        {24000000, 15, Clock::Div48, 48869, 2},
        // Twice the rate is past 32 bits: the reload rounds up to 65536 and is refused.
        {24000000, 2147483648u, Clock::Sysclk, 65536, 3},
    };
    for (const Case& c : cases) {
        const Proposal p = BrgReload(c.sysclk, c.baud);
        EXPECT_EQ(p.clock, c.clock) << c.sysclk << " " << c.baud;
        EXPECT_EQ(p.reload, c.reload) << c.sysclk << " " << c.baud;
        EXPECT_EQ(pages::BrgClockCode(p.clock), c.code) << c.sysclk << " " << c.baud;
    }
}

TEST(UartBrg, Question) {
    EXPECT_STREQ(pages::BrgProposalText({Clock::Sysclk, 0xFF98}),
                 "Change SBRL0's Data to:\n\n SBRLH0:SBRLL0 = FF98\n Clock Source: BRG Clock / 1");
    EXPECT_STREQ(pages::BrgProposalText({Clock::Div48, 0x9E58}),
                 "Change SBRL0's Data to:\n\n SBRLH0:SBRLL0 = 9E58\n Clock Source: BRG Clock / 48");
}

} // namespace

namespace {

// The bit-rate calculator's question with the Dunmar register names, and without (the others').
TEST(UartBrg, BitRateQuestionNamesTheTimerByte) {
    static const char* const kDunmar[4] = {"0H", "1H", "2L", "2H"};
    struct Case {
        const char* const* labels;
        int selector;
        Proposal p;
        const char* text;
    };
    const Case cases[] = {
        {kDunmar, 0, {Clock::Div4, 0x34}, "Change T0's Data to:\n\n T0H = 34\n Clock Source: SYSCLK / 4"},
        {kDunmar, 1, {Clock::Sysclk, 0xAE}, "Change T1's Data to:\n\n T1H = AE\n Clock Source: SYSCLK"},
        {kDunmar, 2, {Clock::Div12, 0xBC}, "Change T2's Data to:\n\n T2L = BC\n Clock Source: SYSCLK / 12"},
        {kDunmar, 3, {Clock::Div48, 0x56}, "Change T2's Data to:\n\n T2H = 56\n Clock Source: SYSCLK / 48"},
        {nullptr, 0, {Clock::Sysclk, 0xAE}, "Change T0's Data to:\n\n TH0 = AE\n Clock Source: SYSCLK"},
        {nullptr, 3, {Clock::Div12, 0x01}, "Change T2's Data to:\n\n TMR2RLH = 01\n Clock Source: SYSCLK / 12"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(pages::BitRateProposalText(c.labels, c.selector, c.p), c.text) << c.selector;
}

} // namespace
