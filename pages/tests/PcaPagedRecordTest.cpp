// The ARSEL lines of a six-module record whose PCA0PWM lies on the configuration SFR page
// (watchdog in PCA0CPL5 at 21): each block switches to that page and back.
#include "PcaSheet.h"

#include <gtest/gtest.h>

using namespace pages::pca;

namespace {

const Record kPaged = {.modules = 6, .watchdogModule = 5, .pagedArsel = true};
constexpr int kCount = 23;
const CString kOnC = "    SFRPAGE   = CONFIG_PAGE;\r\n    PCA0PWM   |= 0x80;           // ARSEL = 1\r\n"
                     "    SFRPAGE   = ACTIVE_PAGE;\r\n";
const CString kOnAsm = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    orl  PCA0PWM,   #080h       ; ARSEL = 1\r\n"
                       "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n";
const CString kOffC = "    SFRPAGE   = CONFIG_PAGE;\r\n    PCA0PWM   &= ~0x80;          // ARSEL = 0\r\n"
                      "    SFRPAGE   = ACTIVE_PAGE;\r\n";
const CString kOffAsm = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    anl  PCA0PWM,   #07Fh       ; ARSEL = 0\r\n"
                        "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n";

// The rules address registers by position only.
Periph NewRecord() {
    Periph p;
    p.regs.resize(kCount);
    SetWatchdogState(kPaged, &p, Watchdog::Enabled);
    return p;
}

TEST(PcaPagedRecord, ArselBlocksSwitchPages) {
    Periph p = NewRecord();
    p.regs[8].value = 0x03; // 11-bit
    p.regs[2].value = 0x42; // module 0
    p.regs[3].value = 0x42; // module 1
    UpdateArselCode(kPaged, &p);
    EXPECT_EQ(p.regs[11].cBefore, kOnC);
    EXPECT_EQ(p.regs[11].asmBefore, kOnAsm);
    EXPECT_EQ(p.regs[11].cAfter, "");
    EXPECT_EQ(p.regs[13].cBefore, "");
    EXPECT_EQ(p.regs[14].cAfter, kOffC);
    EXPECT_EQ(p.regs[14].asmAfter, kOffAsm);
    EXPECT_EQ(WatchdogState(kPaged, &p), Watchdog::Enabled);
}

TEST(PcaPagedRecord, WatchdogRegisterLosesOnlyArselTexts) {
    // Module 5 in PWM with the watchdog off ends its run on PCA0CPL5's after-text only when
    // PCA0CPH5 is not written; the next rebuild clears that paged text, but never a watchdog line.
    const struct {
        CString after;
        bool cleared;
    } cases[] = {{kOffC, true}, {kOnC, true}, {"    PCA0MD    |= 0x40;\r\n", false},
                 {"    PCA0MD    |= 0x20;\r\n", false}, {"    PCA0PWM   &= ~0x80;          // ARSEL = 0\r\n", false}};
    for (const auto& c : cases) {
        Periph p = NewRecord();
        p.regs[21].cAfter = c.after;
        p.regs[21].alwaysEmit = 1;
        UpdateArselCode(kPaged, &p);
        EXPECT_EQ(p.regs[21].cAfter, c.cleared ? CString("") : c.after) << c.after.c_str();
        EXPECT_EQ(p.regs[21].alwaysEmit, c.cleared ? 0 : 1) << c.after.c_str();
    }
}

} // namespace
