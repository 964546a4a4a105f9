// SYSCLK of the pages of a family with a clock multiplier (OSCXCN 0, CLKMUL 1, CLKSEL 2, OSCICN 3):
// the internal page's eight-step divider, the multiplier's single-precision scaling factors and
// inputs, and the sources each page leaves alone.
#include "OscillatorSheet.h"

#include <gtest/gtest.h>

namespace {

const pages::FamilyContext kContext = {};
const pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 2, .oscicn = 3, .oscicl = -1, .clkmul = 1, .sourceMask = 0x03, .resetSysclk = 187500};
const pages::DividedOscillatorBinding kInternal = {.dialogId = 1, .enable = 0, .divider = {}, .dividerTexts = {}, .clock = &kClock};
const pages::ExternalOscillatorBinding kExternal = {.dialogId = 2, .modeFirst = 0, .modeTexts = {}, .frequencyControlFirst = 0,
                                                    .frequencyBox = 0, .xtal1Status = 0, .xtal2Status = 0,
                                                    .configurePortIO = 0, .clock = &kClock};

const pages::SysclkSelectBinding kSelect = {.dialogId = 3, .sources = {}, .speedBox = 0, .divider = {}, .clock = &kClock};

constexpr int kUnchanged = -1;

template <class Page, class Binding>
struct Fixture : Page {
    explicit Fixture(const Binding& b) : Page(b, kContext) {
        record.regs.resize(4);
        this->periph = &record;
        this->sysclk = &clocks[0];
        this->externalFrequency = &clocks[3];
        this->internalFrequency = 24000000;
        clocks[0] = kUnchanged;
    }
    void Set(BYTE oscxcn, BYTE clkmul, BYTE clksel, BYTE oscicn) {
        record.regs[0].value = oscxcn;
        record.regs[1].value = clkmul;
        record.regs[2].value = clksel;
        record.regs[3].value = oscicn;
    }
    Periph record;
    int clocks[5] = {};
};

TEST(MultiplierClock, InternalPage) {
    const struct {
        BYTE clkmul, clksel, oscicn;
        int sysclk;
    } kCases[] = {
        // The divider: 24 MHz / 128 ... / 1.
        {0x00, 0, 0xC0, 187500}, {0x00, 0, 0xC1, 375000}, {0x00, 0, 0xC2, 750000}, {0x00, 0, 0xC3, 1500000},
        {0x00, 0, 0xC4, 3000000}, {0x00, 0, 0xC5, 6000000}, {0x00, 0, 0xC6, 12000000}, {0x00, 0, 0xC7, 24000000},
        // The multiplier on the internal oscillator, undivided: x4 with 1/2, x4, x2 with 2/3, 1/3, 2/5;
        // x4 with 2/7 as single precision gives 27428572 (exactly 2/7 would give 27428571).
        {0x92, 2, 0xC0, 48000000}, {0x82, 2, 0xC4, 96000000}, {0x8C, 2, 0xC0, 32000000},
        {0x98, 2, 0xC0, 16000000}, {0x94, 2, 0xC0, 19200000}, {0x9E, 2, 0xC0, 27428572},
        // CLKMUL bits 4-2 = 1 or 2 name no factor: the input is not scaled.
        {0x86, 2, 0xC0, 96000000},
        // The multiplier on the external oscillator, and the external source: not this page's.
        {0x81, 2, 0xC7, kUnchanged}, {0x83, 2, 0xC7, kUnchanged}, {0x00, 1, 0xC7, kUnchanged},
    };
    for (const auto& c : kCases) {
        Fixture<pages::CDividedOscillatorPage, pages::DividedOscillatorBinding> page(kInternal);
        page.Set(0x00, c.clkmul, c.clksel, c.oscicn);
        page.UpdateSysclkFrequency();
        EXPECT_EQ(page.clocks[0], c.sysclk) << std::hex << int(c.clkmul) << " " << int(c.clksel) << " " << int(c.oscicn);
    }
}

TEST(MultiplierClock, ExternalPage) {
    const struct {
        BYTE oscxcn, clkmul, clksel;
        int external, sysclk;
    } kCases[] = {
        // The external source, halved in CMOS / 2, RC, capacitor and crystal / 2 modes.
        {0x20, 0x00, 1, 1000001, 1000001}, {0x30, 0x00, 1, 1000001, 500000}, {0x60, 0x00, 1, 22118400, 22118400},
        {0x70, 0x00, 1, 22118400, 11059200},
        // The multiplier on the external oscillator takes it after the / 2 stage of its mode, as the
        // multiplier and SYSCLK pages count it: x2, x4, x4 with 1/2, and x4 on CMOS.
        {0x30, 0x81, 2, 1000000, 1000000}, {0x30, 0x83, 2, 12500000, 25000000}, {0x70, 0x93, 2, 12000000, 12000000},
        {0x20, 0x83, 2, 12500000, 50000000},
        // The multiplier on the internal oscillator, and the internal source: not this page's.
        {0x20, 0x80, 2, 1000000, kUnchanged}, {0x20, 0x82, 2, 1000000, kUnchanged}, {0x20, 0x00, 0, 1000000, kUnchanged},
    };
    for (const auto& c : kCases) {
        Fixture<pages::CExternalOscillatorPage, pages::ExternalOscillatorBinding> page(kExternal);
        page.Set(c.oscxcn, c.clkmul, c.clksel, 0xC0);
        page.clocks[3] = c.external;
        page.ComputeSysclk();
        EXPECT_EQ(page.clocks[0], c.sysclk) << std::hex << int(c.oscxcn) << " " << int(c.clkmul) << " " << int(c.clksel);
    }
}

// What the clock multiplier and SYSCLK select pages compute: the multiplier on the external
// oscillator takes it after the / 2 stage of its mode (as the external page above).
TEST(MultiplierClock, SelectPageSources) {
    const struct {
        BYTE oscxcn, clkmul, oscicn;
        int external;
        UINT multiplier, internal;
    } kCases[] = {
        // Crystal / 2: halved, then doubled; x 4; x 4 with 1/2.
        {0x70, 0x01, 0xC0, 12000000, 12000000, 187500},
        {0x70, 0x03, 0xC1, 12000000, 24000000, 375000},
        {0x70, 0x13, 0xC7, 12000000, 12000000, 24000000},
        // CMOS and crystal pass the frequency on; the enable bit does not matter.
        {0x20, 0x81, 0xC6, 10000000, 20000000, 12000000},
        {0x60, 0x03, 0xC3, 10000001, 40000004, 1500000},
        // RC and capacitor modes halve it too (truncated).
        {0x40, 0x01, 0xC0, 1000001, 1000000, 187500},
        {0x50, 0x03, 0xC0, 1000001, 2000000, 187500},
        // The internal inputs, undivided: x 2 with 2/7, x 4 with 2/3 (one hertz over 64 MHz).
        {0x70, 0x1C, 0xC0, 12000000, 13714286, 187500},
        {0x70, 0x0E, 0xC0, 12000000, 64000001, 187500},
        // No external frequency: 0, not a fault.
        {0x70, 0x03, 0xC0, 0, 0, 187500},
    };
    for (const auto& c : kCases) {
        Fixture<pages::CSysclkSelectPage, pages::SysclkSelectBinding> page(kSelect);
        page.Set(c.oscxcn, c.clkmul, 2, c.oscicn);
        page.clocks[3] = c.external;
        EXPECT_EQ(page.MultiplierClock(), c.multiplier) << std::hex << int(c.oscxcn) << " " << int(c.clkmul);
        EXPECT_EQ(page.DividedInternalSource(), c.internal) << std::hex << int(c.oscicn);
    }
}

} // namespace
