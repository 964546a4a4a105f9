// The dialogs of the Solvek sheets: each has its caption, carries every control its page binds,
// its code preview 15056, and no control id twice.
#include "DialogItemCheck.h"
#include "SolvekView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 15056;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls;     // each exactly once
    bool page = true; // a property page, with the code preview
};

TEST(SolvekPageTemplates, EveryControlOnce) {
    CResourceModule module("solvek-page-templates-test");
    solvek::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {15005, "Enable Interrupts", {15007, 15012, 15008, 15013, 15009, 15014, 15010, 15015, 15018, 15019, 15017,
                                      15016, 15022, 15021, 15039, 15011, 15020, 15138, 15136, 15000, 15001, 15004}},
        {15006, "Interrupt Priority", {15037, 15034, 15038, 15033, 15023, 15035, 15024, 15028, 15031, 15032, 15030,
                                       15025, 15026, 15027, 15036, 15029, 15142, 15140, 15002, 15003, 15004}},
        {15199, "Reset Sources", {15206, 15201, 15203, 15202, 15204, 15205}},
        {15200, "Watchdog Timer", {15207, 15208, 15209, 15184, 15185}},
        {15054, "Internal Oscillator", {15061, 15062, 15063, 15057, 15058, 15059, 15060}},
        {15055, "External Oscillator", {15065, 15066, 15067, 15068, 15069, 15070, 15071, 15072, 15073, 15074, 15075,
                                        15076, 15077, 15078, 15064, 15062, 15063}},
    };
    for (const DialogCase& c : cases) {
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

} // namespace
