// The dialogs of the Wendal sheets: each has its caption, carries every control its page binds,
// its code preview 8025, and no control id twice.
#include "DialogItemCheck.h"
#include "WendalView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

constexpr UINT kPreview = 8025;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(WendalPageTemplates, EveryControlOnce) {
    CResourceModule module("wendal-page-templates-test");
    wendal::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {8401, "Enable Interrupts", {8107, 8108, 8109, 8110, 8111, 8112, 8113, 8114, 8115, 8116, 8117, 8118, 8119,
                                     8120, 8391}},
        {8402, "Interrupt Priority", {8121, 8122, 8123, 8124, 8125, 8126, 8127, 8128, 8129, 8130, 8131, 8132, 8133,
                                      8392}},
        {8403, "INT0/INT1 Configuration", {8134, 8135, 8136, 8137, 8287, 8291, 8198, 8196}},
        {8399, "Internal Oscillator", {8079, 8081, 8085, 8075, 8076, 8077, 8078}},
        {8400, "External Oscillator", Join({Range(8092, 8106), {8089, 8298, 8300, 8196, 8081, 8085}})},
        {8426, "Reset Sources", {8142, 8143, 8144, 8181, 8182}},
        {8427, "Power-Fail Reset/VDD Monitor", {8145}},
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
