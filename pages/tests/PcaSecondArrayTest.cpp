// The rules on a second counter array's record: no watchdog (its last compare register is an
// ordinary one), ARSEL lines on its own PWM register that return to its own active page.
#include "PcaSheet.h"

#include <gtest/gtest.h>

using namespace pages::pca;

namespace {

const Record kSecond = {.modules = 6,
                        .watchdogModule = -1,
                        .pagedArsel = true,
                        .name = "PCA1",
                        .activePage = "ACTIVE2_PAGE",
                        .firstModule = 6};

Periph NewRecord() {
    Periph p;
    p.regs.resize(23);
    return p;
}

TEST(PcaSecondArray, LastModuleTakesArselLikeAnyOther) {
    Periph p = NewRecord();
    p.regs[8].value = 0x01; // 9-bit
    p.regs[7].value = 0x42; // the record's module 5
    UpdateArselCode(kSecond, &p);
    EXPECT_EQ(p.regs[21].cBefore, "    SFRPAGE   = CONFIG_PAGE;\r\n    PCA1PWM   |= 0x80;           // ARSEL = 1\r\n"
                                  "    SFRPAGE   = ACTIVE2_PAGE;\r\n");
    EXPECT_EQ(p.regs[21].asmBefore, "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    orl  PCA1PWM,   #080h       ; ARSEL = 1\r\n"
                                    "    mov  SFRPAGE,   #ACTIVE2_PAGE\r\n");
    EXPECT_EQ(p.regs[22].cAfter, "    SFRPAGE   = CONFIG_PAGE;\r\n    PCA1PWM   &= ~0x80;          // ARSEL = 0\r\n"
                                 "    SFRPAGE   = ACTIVE2_PAGE;\r\n");
    EXPECT_EQ(p.regs[22].asmAfter, "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    anl  PCA1PWM,   #07Fh       ; ARSEL = 0\r\n"
                                   "    mov  SFRPAGE,   #ACTIVE2_PAGE\r\n");
    EXPECT_EQ(p.regs[21].alwaysEmit, 1);
    EXPECT_EQ(p.regs[22].alwaysEmit, 1);
}

TEST(PcaSecondArray, NoWatchdogTextsOrFlags) {
    Periph p = NewRecord();
    p.regs[9].value = 0x01; // the counter's low byte, where a watchdog-less record must not write
    p.regs[21].cAfter = "    SFRPAGE   = ACTIVE2_PAGE;\r\n";
    p.regs[21].alwaysEmit = 1;
    ApplyWatchdogEmitRule(kSecond, &p);
    EXPECT_EQ(p.regs[1].alwaysEmit, 0);
    EXPECT_EQ(p.regs[9].alwaysEmit, 0);
    ResetPca(kSecond, &p);
    EXPECT_EQ(p.regs[9].value, 0);
    EXPECT_EQ(p.regs[9].cAfter, "");
    EXPECT_EQ(p.regs[21].cAfter, "");
    EXPECT_EQ(p.regs[21].alwaysEmit, 0);
    EXPECT_EQ(p.regs[1].alwaysEmit, 0);
}

} // namespace
