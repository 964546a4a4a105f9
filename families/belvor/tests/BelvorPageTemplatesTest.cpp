// The dialogs of the Belvor sheets: each has its caption, carries every control its page binds,
// its code preview 2104, and no control id twice; texts of the controls the user reads.
#include "BelvorView.h"
#include "DialogItemCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 2104;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls;     // each exactly once
    bool page = true; // a property page, with the code preview
};

const std::vector<DialogCase> kDialogs = {
    {2057, "Internal Oscillator", {2501, 2502, 2503, 2504, 2505, 2506, 2507}},
    {2058, "External Oscillator", {2146, 2147, 2148, 2149, 2151, 2152, 2153, 2154, 2155, 2156, 2157, 2158, 2159,
                                   2160, 2508, 2502, 2503}},
    {2043, "Reset Sources", {2510, 2511, 2512, 2513, 2514}},
    {2063, "Watchdog Timer", {2423, 2424, 2425, 2135, 2143}},
    {2042, "Reference Control 0", {2413, 2414, 2415, 2416, 2180, 2181, 2183}},
    {2084, "Calculate SAR", {2253, 2135, 2143, IDOK, IDCANCEL}, false},
};

TEST(BelvorPageTemplates, EveryControlOnce) {
    CResourceModule module("belvor-page-templates-test");
    belvor::Registry().AddTemplates(module);
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), c.page ? 1u : 0u);
    }
}

// The capacitor mode has no radio: its id stays free between the RC and crystal radios.
TEST(BelvorPageTemplates, ExternalOscillatorLeavesTheCapacitorIdFree) {
    CResourceModule module("belvor-external-test");
    belvor::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(2058);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(dlgcheck::IdCounts(*t).count(2150), 0u);
}

// The texts of the controls and group boxes, as the user reads them.
TEST(BelvorPageTemplates, ControlAndGroupTexts) {
    CResourceModule module("belvor-page-texts-test");
    belvor::Registry().AddTemplates(module);
    const struct {
        UINT dialog;
        std::vector<std::string> texts; // each on the dialog (a control's or a group's)
    } cases[] = {
        {2057, {"Enable Internal Oscillator", "Use Internal Oscillator as SYSCLK", "Internal Oscillator runs at 2 MHz",
                "Internal Oscillator runs at 16 MHz", "Clock Speed"}},
        {2058, {"External Oscillator Mode", "External Oscillator Off", "External CMOS", "External CMOS / 2 ",
                "RC/C Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2", "Frequency Control Bits",
                "External Oscillator Frequency", "Use External Oscillator as SYSCLK", "Hz"}},
        {2043, {"Comparator", "Enable Comparator 0 as an Active-Low Reset Source", "Configure Comparator0",
                "VDD Monitor", "Enable VDD Monitor as a Reset Source", "Missing Clock Detector",
                "Enable Missing Clock Detector"}},
        {2063, {"Disable Watchdog Timer", "Lockout Watchdog Timer", "Set Timeout Interval to:", "ms",
                "SYSCLK Frequency:", "Change Clock Frequency"}},
        {2042, {"ADC0 Voltage Reference", "ADC1 Voltage Reference", "DAC0 Output", "AV+",
                "Enable Internal Bias Generator", "Enable Internal Reference Buffer", "Enable Temperature Sensor"}},
        {2084, {"Target SAR Frequency", "SYSCLK Frequency", "Change Clock Frequency"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        for (const std::string& want : c.texts)
            EXPECT_NE(dlgcheck::FindText(t->items, want.c_str()), nullptr) << want;
    }
}

} // namespace
