// The dialogs of the Forsk sheets: each has its caption, carries every control its page binds,
// its code preview 12024, and no control id twice.
#include "ForskView.h"
#include "DialogItemCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 12024;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(ForskPageTemplates, EveryControlOnce) {
    CResourceModule module("forsk-page-templates-test");
    forsk::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {12410, "Internal Oscillator", {12076, 12078, 12072, 12073, 12074, 12075, 12084}},
        {12411, "External Oscillator", {12089, 12090, 12091, 12092, 12093, 12094, 12095, 12096, 12097, 12098, 12099,
                                        12100, 12101, 12102, 12103, 12078, 12087, 12188, 12268, 12269, 12084}},
        {12412, "Clock Multiplier", {12348, 12349, 12350, 12351, 12078, 12084, 12395, 12397}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
}

} // namespace
