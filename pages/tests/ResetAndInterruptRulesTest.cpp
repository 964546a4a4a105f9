// The rules of the reset sources, watchdog timer and interrupt pages that stand alone.
#include "InterruptSheetPages.h"
#include "ResetSourcesPage.h"
#include "WatchdogTimerPage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Shown(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", ms);
    return text;
}

} // namespace

TEST(WatchdogTimeout, FourToTheIntervalPlusThreeClocks) {
    const struct {
        int interval;
        unsigned sysclk;
        const char* shown;
    } cases[] = {
        {0, 2500000, "0.0256"},    {3, 2500000, "1.6384"},    {7, 2500000, "419.4304"},
        {0, 24500000, "0.0026"},   {4, 24500000, "0.6687"},   {7, 24500000, "42.7990"},
        {7, 0xFFFFFFFFu, "0.2441"}, // SYSCLK read as unsigned 32 bits
        {0, 0, "0.0000"},          {7, 0, "0.0000"},          // no clock: 0, no division
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(pages::WatchdogTimeoutMs(c.interval, c.sysclk)), c.shown) << c.interval << " at " << c.sysclk;
}

TEST(WatchdogClockChange, TheOscillatorPrefixEndsOnTheConfigurationPageOnce) {
    const char* const c = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    const char* const a = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
    const struct {
        const char *cBefore, *cAfter, *asmBefore, *asmAfter;
    } cases[] = {
        {"", c, "", a},
        {"    int i = 0;\r\n", "    int i = 0;\r\n    SFRPAGE   = CONFIG_PAGE;\r\n", "", a},
        {c, c, a, a}, // already there: nothing added
        // A switch that is not the last line: added again at the end.
        {"    SFRPAGE   = CONFIG_PAGE;\r\n    int i = 0;\r\n",
         "    SFRPAGE   = CONFIG_PAGE;\r\n    int i = 0;\r\n    SFRPAGE   = CONFIG_PAGE;\r\n", "", a},
    };
    for (const auto& k : cases) {
        Periph oscillators;
        oscillators.cPrefix = k.cBefore;
        oscillators.asmPrefix = k.asmBefore;
        pages::EndPrefixOnConfigPage(oscillators);
        EXPECT_EQ(oscillators.cPrefix.str(), k.cAfter);
        EXPECT_EQ(oscillators.asmPrefix.str(), k.asmAfter);
    }
}

TEST(ComparatorResetHandOver, TheComparatorRecordTakesTheWholeValueOrNothing) {
    const struct {
        BYTE rstsrc, compBefore;
        BYTE rstsrcAfter, compAfter;
        BYTE compReset = 0x00;
    } cases[] = {
        {0x24, 0x00, 0x04, 0x24}, // comparator and missing clock: both in the comparator record
        {0x20, 0x00, 0x00, 0x20},
        {0x06, 0x26, 0x06, 0x00}, // comparator reset dropped: its record is back at its reset value
        {0x00, 0x00, 0x00, 0x00},
        {0x06, 0x26, 0x06, 0x02, 0x02},
    };
    for (const auto& c : cases) {
        Reg rstsrc, comp;
        rstsrc.value = c.rstsrc;
        comp.value = c.compBefore;
        comp.resetValue = c.compReset;
        pages::HandOverComparatorReset(&rstsrc, &comp);
        EXPECT_EQ(rstsrc.value, c.rstsrcAfter) << int(c.rstsrc);
        EXPECT_EQ(comp.value, c.compAfter) << int(c.rstsrc);
    }
    // A record without the comparator reset source: the bit still leaves RSTSRC.
    Reg rstsrc;
    rstsrc.value = 0x24;
    pages::HandOverComparatorReset(&rstsrc, nullptr);
    EXPECT_EQ(rstsrc.value, 0x04);
}

TEST(InterruptPaging, ClearingEmptiesTheSwitchTextsOfEip1Eip2AndIt01cfOnly) {
    Periph interrupts;
    for (const char* name : {"IP", "EIE1", "EIP1", "EIE2", "EIP2", "IT01CF", "IE"}) {
        Reg r;
        r.name = name;
        r.value = 0x11;
        for (CString* text : {&r.cBefore, &r.asmBefore, &r.cAfter, &r.asmAfter}) *text = CString("x");
        interrupts.regs.push_back(r);
    }
    interrupts.regs.pop_back(); // a short record: IE missing
    const pages::InterruptsBinding binding{};
    CRegisterPageHelper helper;
    helper.periph = &interrupts;
    pages::ClearPagingTexts(binding, helper);
    for (const Reg& r : interrupts.regs) {
        const bool cleared = r.name == "EIP1" || r.name == "EIP2" || r.name == "IT01CF";
        for (const CString* text : {&r.cBefore, &r.asmBefore, &r.cAfter, &r.asmAfter})
            EXPECT_EQ(text->str(), cleared ? "" : "x") << r.name.str();
        EXPECT_EQ(r.value, 0x11);
    }
}
