// The dialogs of the Vantor sheets: each has its caption, carries every control its page binds,
// its code preview 9696, and no control id twice.
#include "DialogItemCheck.h"
#include "VantorView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 9696;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(VantorPageTemplates, EveryControlOnce) {
    CResourceModule module("vantor-page-templates-test");
    vantor::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {9693, "Reset Sources", {9572, 9596, 9595, 9574, 9573}},
        {9694, "Power-Fail Reset/VDD Monitor", {9575}},
        {9896, "Internal Oscillator", {9703, 9704, 9706, 9699, 9700, 9701, 9702}},
        {9897, "External Oscillator", {9709, 9710, 9711, 9712, 9713, 9714, 9715, 9716, 9717, 9718, 9719, 9720, 9721,
                                       9708, 9869, 9781, 9704, 9706}},
        {9898, "Enable Interrupts", {9722, 9727, 9723, 9728, 9724, 9729, 9725, 9730, 9733, 9734, 9735, 9732, 9731,
                                     9890, 9726, 9903, 9904}},
        {9899, "Interrupt Priority", {9744, 9748, 9743, 9747, 9736, 9746, 9737, 9739, 9741, 9740, 9742, 9738, 9891,
                                      9745, 9905, 9906}},
        {9900, "INT0/INT1 Configuration", {9749, 9750, 9751, 9752, 9860, 9863, 9783, 9781}},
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
