// A record with two watchdog modules (4, PCA0CPL4 at 14, and 5, PCA0CPL5 at 15) on a part that
// starts with the watchdog off: each module keeps its state, and with both on the one line that
// starts or locks the watchdog follows PCA0CPL5, the later compare.
#include "PcaSheet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace pages::pca;

namespace {

const Record kTwo = {.modules = 6,
                     .watchdogModule = 4,
                     .secondWatchdogModule = 5,
                     .watchdogStartsOff = true,
                     .pwm = -1,
                     .counterL = 8,
                     .counterH = 9,
                     .cplFirst = 10,
                     .cphFirst = 16,
                     .compareStep = 1,
                     .asmWatchdogSemicolon = true};
constexpr int kCpl4 = 14, kCpl5 = 15, kCount = 22;
const CString kStart = "    PCA0MD    |= 0x40;\r\n", kLock = "    PCA0MD    |= 0x20;\r\n";

Periph NewRecord() {
    Periph p;
    p.regs.resize(kCount);
    for (int i = 0; i < kCount; ++i) p.regs[size_t(i)].index = i;
    return p;
}

constexpr Watchdog E = Watchdog::Enabled, L = Watchdog::Locked, D = Watchdog::Disabled;

TEST(PcaTwoWatchdogs, OneLineAfterTheLaterCompareWhileBothAreOn) {
    const struct {
        std::vector<std::pair<int, Watchdog>> steps; // module, state set on its page
        Watchdog four, five;
        CString after4, after5;
    } cases[] = {
        {{{4, E}}, E, D, kStart, ""},
        {{{5, L}}, D, L, "", kLock},
        {{{4, E}, {5, E}}, E, E, "", kStart},
        {{{5, E}, {4, E}}, E, E, "", kStart},
        // A module turned on keeps the other's lock; a lock or unlock on either page sets both.
        {{{4, L}, {5, E}}, L, L, "", kLock},
        {{{4, E}, {5, L}}, L, L, "", kLock},
        {{{4, E}, {5, E}, {4, L}}, L, L, "", kLock},
        {{{4, E}, {5, L}, {5, E}}, E, E, "", kStart},
        // One turned off gives the other its own line back.
        {{{4, E}, {5, L}, {5, D}}, L, D, kLock, ""},
        {{{4, E}, {5, E}, {4, D}}, D, E, "", kStart},
        {{{4, E}, {5, E}, {4, D}, {5, D}}, D, D, "", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        Periph p = NewRecord();
        for (const auto& [module, state] : c.steps) {
            SetWatchdogState(kTwo.ForWatchdog(module), &p, state);
            ApplyWatchdogEmitRule(kTwo, &p);
        }
        EXPECT_EQ(WatchdogState(kTwo, &p), c.four) << i;
        EXPECT_EQ(WatchdogState(kTwo.ForWatchdog(5), &p), c.five) << i;
        EXPECT_EQ(p.regs[kCpl4].cAfter, c.after4) << i;
        EXPECT_EQ(p.regs[kCpl5].cAfter, c.after5) << i;
        // An enabled watchdog's compare is always written; PCA0MD only with both off.
        EXPECT_EQ(p.regs[kCpl4].alwaysEmit, c.four != D ? 1 : 0) << i;
        EXPECT_EQ(p.regs[kCpl5].alwaysEmit, c.five != D ? 1 : 0) << i;
        EXPECT_EQ(p.regs[1].alwaysEmit, c.four == L || c.five == L || (c.four == D && c.five == D) ? 1 : 0) << i;
        // A look keeps both states.
        ApplyWatchdogEmitRule(kTwo, &p, true);
        EXPECT_EQ(WatchdogState(kTwo, &p), c.four) << i;
        EXPECT_EQ(WatchdogState(kTwo.ForWatchdog(5), &p), c.five) << i;
    }
}

// Reset turns the module of the page it is clicked on (the PCA0 page's: module 4) on beside the
// other, which keeps its state: with both on, a lock of either locks both, whichever page holds
// the Reset.
TEST(PcaTwoWatchdogs, ResetTurnsThePagesModuleOnBesideTheOther) {
    const struct {
        Watchdog four, five;           // before the Reset
        int page;                      // the module of the page
        Watchdog afterFour, afterFive; // after it
    } cases[] = {
        {D, L, 4, L, L}, {D, L, 5, D, E}, {L, L, 4, L, L}, {L, L, 5, L, L},
        {L, D, 5, L, L}, {E, E, 5, E, E}, {E, L, 4, L, L}, {L, E, 5, L, L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "module 4 " << int(c.four) << ", module 5 " << int(c.five) << ", page "
                                        << c.page);
        Periph p = NewRecord();
        SetWatchdogState(kTwo, &p, c.four);
        SetWatchdogState(kTwo.ForWatchdog(5), &p, c.five);
        p.regs[kCpl4].value = p.regs[kCpl5].value = 0x10;
        const Record page = c.page == 4 ? kTwo : kTwo.ForWatchdog(5);
        ResetPca(page, &p);
        ApplyWatchdogEmitRule(page, &p);
        EXPECT_EQ(WatchdogState(kTwo, &p), c.afterFour);
        EXPECT_EQ(WatchdogState(kTwo.ForWatchdog(5), &p), c.afterFive);
        // Both on: one line, after PCA0CPL5, and module 4's compare always written.
        const bool both = c.afterFour != D && c.afterFive != D;
        EXPECT_EQ(p.regs[kCpl4].cAfter, "");
        EXPECT_EQ(p.regs[kCpl5].cAfter, c.afterFive == L ? kLock : kStart);
        EXPECT_EQ(p.regs[kCpl4].value, 0);
        EXPECT_EQ(p.regs[kCpl4].alwaysEmit, both ? 1 : 0);
    }
}

} // namespace
