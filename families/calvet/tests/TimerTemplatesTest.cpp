// The Calvet timer pages and calculators carry each of their controls once, with its caption.
#include "TemplateCases.h"

namespace {

using calvet_tests::DialogCase;

TEST(CalvetTimerTemplates, EveryControlOnceWithItsCaption) {
    const std::vector<DialogCase> cases = {
        {19848, "Timer 0",
         {{19856, "13 Bit Counter/Timer"}, {19857, "16 Bit Counter/Timer"}, {19858, "8 Bit Counter/Timer Auto-Reload"},
          {19859, "Two 8 Bit Counter/Timers"}, {19860, "SYSCLK / 12"}, {19861, "SYSCLK / 4"}, {19862, "SYSCLK / 48"},
          {19863, "External Oscillator / 8"}, {19868, "SYSCLK"}, {19869, "Prescaled Clock Input (Above)"},
          {19870, "External T0"}, {19879, "Configure External T0"}, {19875, "Configure Timer Interrupts"},
          {19989, nullptr}, {19864, "Enable Timer (TL0 in Mode 3)"}, {19865, "Gate Timer Depending on /INT0"},
          {19866, "/INT0 is Level Triggered"}, {19867, "/INT0 is Edge Triggered"}, {19883, "Configure /INT0 Ports"},
          {20098, nullptr}, {19888, "Enable Timer TH0 (Mode 3 Only)"}, {19890, "SYSCLK"},
          {19891, "Prescaled Clock Input (Left)"}, {19884, nullptr}, {19871, nullptr}, {19915, nullptr},
          {19909, "Change Bit Rate"}, {19872, nullptr}}},
        {19849, "Timer 1",
         {{19856, "13 Bit Counter/Timer"}, {19859, "Timer 1 Disabled"}, {19860, "SYSCLK / 12"},
          {19863, "External Oscillator / 8"}, {19868, "SYSCLK"}, {19870, "External T1"},
          {19878, "Configure External T1"}, {19875, "Configure Timer Interrupts"}, {19990, nullptr},
          {19881, "Enable Timer"}, {19880, "Gate Timer Depending on /INT1"}, {19873, "/INT1 is Level Triggered"},
          {19874, "/INT1 is Edge Triggered"}, {19876, "Configure /INT1 Ports"}, {20101, nullptr}, {19885, nullptr},
          {19886, nullptr}, {19913, nullptr}, {19907, "Change Baud Rate"}, {19915, nullptr},
          {19909, "Change Bit Rate"}, {19872, nullptr}}},
        {19850, "Timer 2",
         {{19856, "16 Bit Auto Reload Timer"}, {19857, "Two 8 Bit Auto Reload Timers"}, {20306, "SYSCLK / 12"},
          {20307, "External Oscillator / 8"}, {20308, "SYSCLK"}, {20309, "SYSCLK / 12"},
          {20310, "External Oscillator / 8"}, {20312, "SYSCLK"}, {19918, nullptr}, {20131, nullptr},
          {19910, "Change Bit Rate"}, {20132, "Change Bit Rate"}, {19911, "Enable Comparator 0 Rising Edge Capture"},
          {19882, "Enable Timer 2 Low Byte Overflow"}, {19992, nullptr}, {19875, "Configure Timer Interrupts"},
          {19892, "Enable Timer"}, {19893, nullptr}, {19894, nullptr}, {19889, nullptr}, {19887, nullptr},
          {19872, nullptr}}},
        {19853, "Calculate Baud Rate", {{19912, nullptr}, {19913, nullptr}, {19916, "Change Clock Frequency"}, {1, "OK"}, {2, "Cancel"}}},
        {19852, "Calculate Bit Rate", {{19912, nullptr}, {19913, nullptr}, {19916, "Change Clock Frequency"}, {1, "OK"}, {2, "Cancel"}}},
    };
    calvet_tests::ExpectDialogs(cases);
}

TEST(CalvetTimerTemplates, TimersCommandHasAHandler) {
    EXPECT_NE(calvet::Registry().Find(calvet::ID_CALVET_TIMERS), nullptr);
}

} // namespace
