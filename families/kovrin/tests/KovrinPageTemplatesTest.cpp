// The dialogs of the Kovrin sheets: each has its caption and size, carries every control its page
// binds exactly once with the text the user reads (null: a box without text), and its code preview.
#include "DialogItemCheck.h"
#include "KovrinView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr UINT kPreview = 3700;

struct Control {
    UINT id;
    const char* text;
};

struct DialogCase {
    UINT id;
    const char* caption;
    std::vector<Control> controls;
};

TEST(KovrinPageTemplates, EveryControlOnceWithItsText) {
    CResourceModule module("kovrin-page-templates-test");
    kovrin::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {3723, "Internal Oscillator", {{3705, "Enable Internal Oscillator"},
                                       {3701, "Internal Oscillator / 8  (1.5 MHz)"},
                                       {3702, "Internal Oscillator / 4  (3 MHz)"},
                                       {3703, "Internal Oscillator / 2  (6 MHz)"},
                                       {3704, "Internal Oscillator / 1  (12 MHz)"}}},
        {3724, "Clock Multiplier", {{3708, "Enable Clock Multiplier"}, {3709, "Internal Oscillator"},
                                    {3710, "External Oscillator"}, {3713, nullptr}, {3714, nullptr}, {3716, nullptr}}},
        {3725, "SYSCLK Select", {{3717, "Use Internal Oscillator as SYSCLK"},
                                 {3718, "Use External Oscillator as SYSCLK"},
                                 {3719, "Use Clock 4x Multiplier / 2 as SYSCLK"},
                                 {3720, "Use Low Frequency Oscillator as SYSCLK"},
                                 {3706, nullptr}}},
        {3726, "USB Clock Source", {{3709, "Clock Multiplier"}, {3710, "Internal Oscillator / 2"},
                                    {3711, "External Oscillator"}, {3712, "Clock Off (0 Hz)"}, {3706, nullptr},
                                    {3713, nullptr}, {3714, nullptr}, {3715, nullptr}}},
        {3727, "Low Frequency Oscillator", {{3705, "Enable Low Frequency Oscillator (88 kHz)"}}},
        {3728, "External Oscillator", {{3707, nullptr}}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        EXPECT_EQ(t->cx, 340);
        EXPECT_EQ(t->cy, 262);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), 1u);
        std::multimap<UINT, const DlgItem*> found;
        dlgcheck::Collect(t->items, found);
        for (const Control& control : c.controls) {
            ASSERT_EQ(ids[control.id], 1u) << "control " << control.id;
            if (control.text) EXPECT_EQ(std::string(found.find(control.id)->second->text.c_str()), control.text);
        }
    }
    // The labels the oscillator pages name.
    const std::pair<UINT, const char*> labels[] = {
        {3724, "Clock 4x Multiplier / 2 Speed"}, {3725, "SYSCLK Speed"}, {3726, "USB Clock Speed"},
        {3726, "Clock Multiplier:"}};
    for (auto [dialog, text] : labels) EXPECT_NE(dlgcheck::FindText(module.FindDialog(dialog)->items, text), nullptr) << text;
}

} // namespace
