// The source kinds of the single-crossbar oscillator pages: the frequency each kind gives from the
// H-F, L-F and external clocks, SYSCLK recomputed only for the sources a page follows (FLSCL bit
// 4 above 25 MHz in every case), and no SYSCLK divider in CLKSEL bits 6-4.
#include "OscillatorSheet.h"

#include <gtest/gtest.h>

namespace {

using Source = pages::SysclkSourceEntry;

const pages::FamilyContext kContext = {};
constexpr Source::Kind kKinds[8] = {Source::Internal,       Source::External,        Source::InternalTimes2,
                                    Source::InternalTimes4, Source::DividedLowPower, Source::None,
                                    Source::None,           Source::None};
// OSCXCN, OSCLCN, FLSCL, CLKSEL, OSCICN.
const pages::OscillatorClock kClock = {.oscxcn = 0,
                                       .clksel = 3,
                                       .oscicn = 4,
                                       .oscicl = -1,
                                       .flscl = 2,
                                       .osclcn = 1,
                                       .flsclBit = 0x10,
                                       .flsclLimit = 25000000,
                                       .sysclkDivided = false,
                                       .sourceKinds = kKinds};

class ClockPage : public pages::COscillatorPage {
public:
    ClockPage() : COscillatorPage(1, kClock, kContext) {
        record.regs.resize(5);
        periph = &record;
        sysclk = &clocks[0];
        externalFrequency = &clocks[3];
        internalFrequency = 12000000;
        lowPowerFrequency = 80000;
    }
    void UpdateControls() override {}
    void Set(int pos, BYTE v) { record.regs[size_t(pos)].value = v; }
    BYTE Get(int pos) const { return record.regs[size_t(pos)].value; }

    Periph record;
    int clocks[5] = {};
};

TEST(SourceKindClock, FrequencyOfEachKind) {
    // IFCN 2 (/ 2), OSCLD 1 (/ 4), crystal / 2 at 24 MHz (effective 12 MHz).
    const struct {
        Source::Kind kind;
        UINT expected;
    } kCases[] = {{Source::Internal, 6000000},        {Source::InternalTimes2, 24000000}, {Source::InternalTimes4, 48000000},
                  {Source::InternalHalf, 6000000},    {Source::LowPower, 80000},          {Source::DividedLowPower, 20000},
                  {Source::External, 12000000},       {Source::ExternalHalf, 6000000},    {Source::ExternalThird, 4000000},
                  {Source::ExternalQuarter, 3000000}, {Source::None, 77},                 {Source::Fixed, 77},
                  {Source::InternalSourceHalf, 3000000}};
    for (const auto& c : kCases) {
        ClockPage page;
        page.Set(4, 0xC2);
        page.Set(1, 0x81);
        page.Set(0, 0x70);
        page.clocks[3] = 24000000;
        EXPECT_EQ(page.SourceFrequency(c.kind, 77), c.expected) << int(c.kind);
    }
    ClockPage page;
    page.clocks[3] = 1000000;
    page.Set(0, 0x20);
    EXPECT_EQ(page.SourceFrequency(Source::ExternalThird), 333333u);
}

TEST(SourceKindClock, RecomputeFollowsOnlyTheGivenSources) {
    const struct {
        BYTE clksel;
        unsigned sources;
        UINT expected;
        BYTE flscl;
    } kCases[] = {
        {0x00, 0x1D, 1500000, 0x00},  // H-F / 8
        {0x02, 0x1D, 24000000, 0x00}, // x 2: not above 25 MHz
        {0x03, 0x1D, 48000000, 0x10}, // x 4
        {0x04, 0x1D, 10000, 0x00},    // L-F / 8
        {0x01, 0x1D, 30000000, 0x10}, // external not followed: kept, FLSCL still re-evaluated
        {0x01, 0x0E, 7, 0x00},        // followed by the external page
        {0x00, 0x0E, 30000000, 0x10}, // H-F not followed there
        {0x05, 0xFF, 30000000, 0x10}, // no such source: kept
        {0x73, 0x1D, 48000000, 0x10}, // bits 6-4 do not divide
    };
    for (const auto& c : kCases) {
        ClockPage page;
        page.Set(3, c.clksel);
        page.Set(4, 0xC0);
        page.clocks[0] = 30000000;
        page.clocks[3] = 7;
        page.Set(2, 0x00);
        page.RecomputeSysclk(c.sources);
        EXPECT_EQ(page.clocks[0], int(c.expected)) << int(c.clksel) << " " << c.sources;
        EXPECT_EQ(page.Get(2), c.flscl) << int(c.clksel) << " " << c.sources;
    }
}

TEST(SourceKindClock, FlashBitStrictlyAboveTheLimit) {
    for (const auto& [f, bit] : {std::pair<UINT, BYTE>{25000000, 0x00}, {25000001, 0x10}}) {
        ClockPage page;
        page.Set(2, 0x80);
        page.StoreSysclk(f);
        EXPECT_EQ(page.Get(2), BYTE(0x80 | bit)) << f;
    }
}

} // namespace
