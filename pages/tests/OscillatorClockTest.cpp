// The SYSCLK arithmetic of the oscillator pages: which external modes halve the frequency, the
// internal divider, the CLKSEL exponent and the FLSCL rule (strictly above 10 MHz, never on paged
// parts, nowhere for a family without the rule).
#include "OscillatorSheet.h"

#include <gtest/gtest.h>

namespace {

bool AllPaged(int) { return true; }

const pages::FamilyContext kContext = {};
const pages::OscillatorClock kWithFlash = {.oscxcn = 1, .clksel = 3, .oscicn = 2, .oscicl = 4, .flscl = 0};
const pages::OscillatorClock kPaged = {.oscxcn = 1, .clksel = 3, .oscicn = 2, .oscicl = 4, .flscl = 0, .paged = AllPaged};
const pages::OscillatorClock kNoFlash = {.oscxcn = 0, .clksel = 1, .oscicn = 2, .oscicl = 3};
const pages::OscillatorClock kClearing = {.oscxcn = 0, .clksel = 1, .oscicn = 2, .oscicl = 3, .clearOtherTexts = true};

class ClockPage : public pages::COscillatorPage {
public:
    explicit ClockPage(const pages::OscillatorClock& clock) : COscillatorPage(1, clock, kContext) {
        record.regs.resize(5);
        periph = &record;
        sysclk = &clocks[0];
        externalFrequency = &clocks[3];
    }
    void UpdateControls() override {}
    void Set(int pos, BYTE v) { record.regs[size_t(pos)].value = v; }

    Periph record;
    int clocks[5] = {};
};

TEST(OscillatorClock, ExternalModesHalvingTheFrequency) {
    // OSCXCN bits 6-4: CMOS / 2, RC, capacitor and crystal / 2 halve (truncating); the others do not.
    const struct {
        int mode;
        int frequency;
        UINT expected;
    } kCases[] = {{0, 1000, 1000}, {2, 1000, 1000}, {3, 32769, 16384}, {4, 1000000, 500000},
                  {5, 1000, 500},  {6, 24000000, 24000000}, {7, 11059200, 5529600}};
    for (const auto& c : kCases) {
        ClockPage page(kNoFlash);
        page.Set(0, BYTE(c.mode << 4));
        page.clocks[3] = c.frequency;
        EXPECT_EQ(page.ExternalSource(), c.expected) << "mode " << c.mode;
    }
}

TEST(OscillatorClock, InternalDividerAndExponent) {
    // 24.5 MHz divided by 8, 4, 2, 1 for OSCICN bits 1-0 = 0..3; CLKSEL bits 6-4 read as the exponent.
    const UINT kExpected[4] = {3062500, 6125000, 12250000, 24500000};
    for (int d = 0; d < 4; ++d) {
        ClockPage page(kNoFlash);
        page.internalFrequency = 24500000;
        page.Set(2, BYTE(0x80 | d));
        EXPECT_EQ(page.InternalSource(), kExpected[d]);
    }
    ClockPage page(kNoFlash);
    page.Set(1, 0x71);
    EXPECT_EQ(page.SysclkExponent(), 7);
    EXPECT_EQ(page.SysclkSource(), 1);
}

TEST(OscillatorClock, FlashTimingFollowsSysclk) {
    const struct {
        const pages::OscillatorClock* clock;
        BYTE before;
        UINT f;
        BYTE flscl;
    } kCases[] = {
        {&kWithFlash, 0x00, 10000001, 0x40}, {&kWithFlash, 0x40, 10000000, 0x00}, {&kWithFlash, 0x00, 24500000, 0x40},
        {&kPaged, 0x00, 24500000, 0x00},     {&kPaged, 0x40, 1000, 0x40},
    };
    for (const auto& c : kCases) {
        ClockPage page(*c.clock);
        page.Set(0, c.before);
        page.StoreSysclk(c.f);
        EXPECT_EQ(page.record.regs[0].value, c.flscl) << c.f;
        EXPECT_EQ(page.clocks[0], int(c.f));
    }
    // Without the rule position 0 is OSCXCN, which SYSCLK never touches.
    ClockPage page(kNoFlash);
    page.StoreSysclk(24500000);
    EXPECT_EQ(page.record.regs[0].value, 0);
}

TEST(OscillatorClock, ClearingTextsOnlyWhereTheFamilyDoes) {
    for (const pages::OscillatorClock* clock : {&kWithFlash, &kClearing}) {
        ClockPage page(*clock);
        for (Reg& r : page.record.regs) {
            r.cBefore = CString("x");
            r.asmAfter = CString("x");
        }
        page.ClearRegisterTexts();
        for (int pos = 0; pos < 5; ++pos) {
            const bool cleared = clock->clearOtherTexts && (pos == clock->clksel || pos == clock->oscicn || pos == clock->oscicl);
            EXPECT_EQ(page.record.regs[size_t(pos)].cBefore.IsEmpty(), cleared) << pos;
            EXPECT_EQ(page.record.regs[size_t(pos)].asmAfter.IsEmpty(), cleared) << pos;
        }
    }
}

} // namespace
