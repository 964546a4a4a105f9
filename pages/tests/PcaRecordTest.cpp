// The record-wide PCA rules on a three-module record whose watchdog is module 2 (PCA0CPL2 at 15),
// 19 registers long (PCA0CPL3 and PCA0CPH3 at 17 and 18 belong to no page).
#include "PcaSheet.h"

#include <gtest/gtest.h>

using namespace pages::pca;

namespace {

const Record kThree = {.modules = 3, .watchdogModule = 2};
constexpr int kCount = 19;
const CString kArselOn = "    PCA0PWM   |= 0x80;           // ARSEL = 1\r\n";
const CString kArselOff = "    PCA0PWM   &= ~0x80;          // ARSEL = 0\r\n";

Periph NewRecord() {
    Periph p;
    p.regs.resize(kCount);
    for (int i = 0; i < kCount; ++i) p.regs[size_t(i)].index = i;
    SetWatchdogState(kThree, &p, Watchdog::Enabled);
    return p;
}

TEST(PcaThreeModuleRecord, WatchdogLivesInPca0cpl2) {
    Periph p = NewRecord();
    EXPECT_EQ(p.regs[15].cAfter, "    PCA0MD    |= 0x40;\r\n");
    EXPECT_EQ(WatchdogState(kThree, &p), Watchdog::Enabled);
    // The emit rule reads PCA0CPM2 and PCA0CPL2; PCA0CPM5 (7) is no module of this record.
    const struct {
        int changedPos;
        int flags;
    } cases[] = {{-1, 0}, {4, 1}, {15, 1}, {9, 1}, {7, 0}, {17, 0}, {3, 0}};
    for (const auto& c : cases) {
        Periph q = NewRecord();
        if (c.changedPos >= 0) q.regs[size_t(c.changedPos)].value = 0x01;
        ApplyWatchdogEmitRule(kThree, &q);
        EXPECT_EQ(q.regs[1].alwaysEmit, c.flags) << c.changedPos;
        EXPECT_EQ(q.regs[15].alwaysEmit, c.flags) << c.changedPos;
    }
    SetWatchdogState(kThree, &p, Watchdog::Disabled);
    ApplyWatchdogEmitRule(kThree, &p);
    EXPECT_EQ(p.regs[1].alwaysEmit, 1);
    EXPECT_EQ(p.regs[15].alwaysEmit, 0);
}

TEST(PcaThreeModuleRecord, ResetKeepsTheRegistersOfNoPage) {
    Periph p = NewRecord();
    for (Reg& r : p.regs) r.value = 0x5A;
    SetWatchdogState(kThree, &p, Watchdog::Locked);
    p.regs[1].alwaysEmit = p.regs[15].alwaysEmit = 1;
    p.regs[13].cBefore = kArselOn;
    p.regs[16].alwaysEmit = 1;
    p.regs[17].alwaysEmit = 1;
    ResetPca(kThree, &p);
    for (int pos = 0; pos < kCount; ++pos) {
        const bool kept = (pos >= 5 && pos <= 7) || pos >= 17;
        EXPECT_EQ(p.regs[size_t(pos)].value, kept ? 0x5A : 0x00) << pos;
        if (!kept) {
            EXPECT_FALSE(p.regs[size_t(pos)].IsEmitted()) << pos;
        }
    }
    EXPECT_EQ(p.regs[13].cBefore, "");
    EXPECT_EQ(p.regs[17].alwaysEmit, 1);
    EXPECT_EQ(WatchdogState(kThree, &p), Watchdog::Enabled);
}

TEST(PcaThreeModuleRecord, ArselAndCycleLengthLookAtModules0To2Only) {
    Periph p = NewRecord();
    p.regs[8].value = 0x02;  // 10-bit
    p.regs[3].value = 0x42;  // module 1
    p.regs[5].value = 0x42;  // PCA0CPM3: no module here
    UpdateArselCode(kThree, &p);
    EXPECT_EQ(p.regs[13].cBefore, kArselOn);
    EXPECT_EQ(p.regs[13].cAfter, "");
    EXPECT_EQ(p.regs[14].cAfter, kArselOff);
    EXPECT_EQ(p.regs[17].alwaysEmit, 0);
    EXPECT_EQ(p.regs[17].cBefore, "");
    EXPECT_EQ(WatchdogState(kThree, &p), Watchdog::Enabled);

    // Module 2 in PWM with the watchdog off: its run may end on PCA0CPL2's after-text, which a
    // later rebuild clears.
    SetWatchdogState(kThree, &p, Watchdog::Disabled);
    p.regs[3].value = 0x00;
    p.regs[4].value = 0x42;
    UpdateArselCode(kThree, &p);
    EXPECT_EQ(p.regs[15].cBefore, kArselOn);
    EXPECT_EQ(p.regs[16].cAfter, kArselOff);
    p.regs[15].cAfter = kArselOff;
    p.regs[4].value = 0x00;
    UpdateArselCode(kThree, &p);
    EXPECT_EQ(p.regs[15].cAfter, "");
    EXPECT_EQ(p.regs[15].alwaysEmit, 0);

    RestoreCycleLength(kThree, &p);
    EXPECT_EQ(p.regs[8].value, 0x00); // PCA0CPM3's 0x42 does not hold the cycle length
}

} // namespace
