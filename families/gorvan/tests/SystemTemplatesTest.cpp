// The dialogs of the Gorvan supply, memory and system pages: each has its caption, carries every
// control its binding names, and no control id twice.
#include "GorvanView.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

void CollectIds(const std::vector<DlgItem>& items, std::map<UINT, int>& out) {
    for (const DlgItem& item : items) {
        if (item.id != 0 && item.id != 0xFFFF) ++out[item.id];
        CollectIds(item.children, out);
    }
}

struct DialogCase {
    UINT id;
    const char* caption;
    std::vector<UINT> controls; // each exactly once; the preview 25835 is checked for all
};

TEST(GorvanSystemTemplates, EveryControlOnce) {
    CResourceModule module("gorvan-system-templates-test");
    gorvan::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {25560, "DC-DC Converter", {25766, 25767, 25768, 25769, 25770, 25771, 25772, 25773, 25774, 25775, 25776,
                                    25777, 25778, 25779, 25780, 25781, 25782, 25783, 25784, 25785, 25786, 25788}},
        {25519, "EMI0", {25815, 25816, 25817, 25818, 25798, 25799, 25800, 25801}},
        {25526, "Enable Interrupts", {25909, 25910, 25911, 25912, 25913, 25914, 25915, 25916, 25917, 25918, 25919,
                                      25920, 25921, 25922, 25923, 25925, 26124, 26125, 26126, 26127, 25688, 25689,
                                      25690}},
        {25527, "Interrupt Priority", {25924, 25926, 25927, 25928, 25929, 25930, 25931, 25932, 25933, 25934, 25935,
                                       25936, 25937, 25938, 25940, 25802, 25803, 25804, 25805}},
        {25537, "INT0/INT1 Configuration", {23472, 23474, 23475, 23476, 23612, 23618, 23547, 23545}},
        {25532, "Reset Sources", {25947, 25949, 25951, 25952, 25953, 25955, 25957, 25959, 25996, 25997}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, int> ids;
        CollectIds(t->items, ids);
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1) << "control " << id;
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1) << "control " << id;
        EXPECT_EQ(ids[25835], 1);
    }
}

} // namespace
