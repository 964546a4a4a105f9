// The dialogs of the Quenmar sheets: each has its caption, carries every control its page binds,
// its code preview 16423, and no control id twice.
#include "DialogItemCheck.h"
#include "QuenmarView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 16423;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(QuenmarPageTemplates, EveryControlOnce) {
    CResourceModule module("quenmar-page-templates-test");
    quenmar::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {16826, "Reset Sources", {16540, 16580, 16579, 16542, 16541}},
        {16827, "Power-Fail Reset/VDD Monitor", {16543}},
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
