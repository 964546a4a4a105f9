// The Kelmar crossbar dialog: the 32-pin form with 23 signal rows, the 17 signal boxes (no SMBus1
// box, "SMBus" for the one interface), every pin control once inside its group and both pin
// notes; the port 4 dialog with its buttons by bit and its labels.
#include "CrossbarDialogCheck.h"
#include "KelmarView.h"

#include <gtest/gtest.h>

namespace {

using namespace dlgcheck;

TEST(KelmarPortIOTemplates, CrossbarWithoutSecondSmbus) {
    CResourceModule module("kelmar-test");
    kelmar::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(11040);
    ASSERT_NE(t, nullptr);
    const Ids mode = Range(11496, 11527), output = Range(11528, 11559);
    const Ids want = Join({Range(11446, 11462), Range(11464, 11495), mode, output,
                           {11271, 11277, 11278, 11110, 11038, 11039}});
    std::multimap<UINT, const DlgItem*> found;
    // The two pin notes share their place, so the overlap test runs here without them.
    CheckCrossbarDialog(*t, {t->cx, t->cy, 25, 33, true, want, mode, output, 11271, 11110}, found);
    const DlgItem* group = FindText(t->items, "Crossbar Priority Decoder Setup");
    ASSERT_NE(group, nullptr);
    for (const DlgItem& a : group->children)
        for (const DlgItem& b : group->children)
            if (&a < &b && !(a.id == 11038 && b.id == 11039)) {
                EXPECT_FALSE(Overlap(a, b)) << a.id << " " << a.text << " / " << b.id << " " << b.text;
            }
    EXPECT_EQ(found.count(11463), 0u);
    EXPECT_EQ(FindText(t->items, "SMBus1"), nullptr);
    EXPECT_EQ(found.find(11448)->second->text, "SMBus");
    EXPECT_EQ(found.find(11462)->second->text, "UART1");
    EXPECT_EQ(found.find(11277)->second->text, "Enable Crossbar");
    EXPECT_EQ(found.find(11038)->second->text, "P0.2 - X1\nP0.3 - X2\n\nP0.6 - CNVSTR\nP0.7 - VREF");
}

TEST(KelmarPortIOTemplates, Port4ButtonsByBit) {
    CResourceModule module("kelmar-test");
    kelmar::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(11058);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Ports 4 Input/Output");
    std::multimap<UINT, const DlgItem*> found;
    Collect(t->items, found);
    // Bits 7 to 0.
    const UINT input[8] = {11409, 11410, 11411, 11412, 11413, 11415, 11416, 11417};
    const UINT output[8] = {11414, 11424, 11423, 11422, 11421, 11420, 11419, 11418};
    for (UINT id : Join({Range(11409, 11424), {11426, 11427, 11428, 11110}})) ASSERT_EQ(found.count(id), 1u) << id;
    EXPECT_EQ(found.find(11427)->second->text, "P4");
    EXPECT_EQ(found.find(11426)->second->text, "7     6     5     4");
    EXPECT_EQ(found.find(11428)->second->text, "3     2     1     0");
    for (int k = 1; k < 8; ++k) {
        EXPECT_GT(found.find(input[k])->second->x, found.find(input[k - 1])->second->x) << k;
        EXPECT_EQ(found.find(input[k])->second->x, found.find(output[k])->second->x) << k;
    }
}

} // namespace
