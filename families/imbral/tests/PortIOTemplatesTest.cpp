// The Imbral crossbar dialog holds the controls of the 32-pin form once each, inside its group,
// with the grid sized for 32 pins and 25 signal rows and both pin notes in one place (the page
// shows one of them); the port 4 dialog holds its 16 buttons, labels and preview, the input row
// over the output row, P4.7 at the left.
#include "CrossbarDialogCheck.h"
#include "ImbralView.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace dlgcheck;

TEST(ImbralPortIOTemplates, CrossbarControlsOnceInsideTheGroup) {
    CResourceModule module("imbral-test");
    imbral::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(20569);
    ASSERT_NE(t, nullptr);
    const Ids mode = Range(20765, 20796), output = Range(20797, 20828);
    const Ids want = Join({Range(20715, 20732), Range(20733, 20764), mode, output,
                           {20662, 20663, 20664, 20513, 20567, 20568}});
    std::multimap<UINT, const DlgItem*> found;
    // Overlaps are checked below, where the two pin notes may share their place.
    CheckCrossbarDialog(*t, {t->cx, t->cy, 27, 33, true, want, mode, output, 20662, 20513}, found);
    ASSERT_EQ(found.count(20567), 1u);
    ASSERT_EQ(found.count(20568), 1u);
    EXPECT_EQ(found.find(20567)->second->text, "P0.2 - X1\nP0.3 - X2\n\nP0.6 - CNVSTR\nP0.7 - VREF");
    EXPECT_EQ(found.find(20568)->second->text,
              "P0.6 - X1\nP0.7 - X2\n\nP1.3 - ALE\nP1.4 - CNVSTR\nP1.5 - VREF\nP1.6 - /RD\nP1.7 - /WR");
    for (UINT id : {20715u, 20716u, 20717u, 20731u, 20732u}) ASSERT_EQ(found.count(id), 1u);
    EXPECT_EQ(found.find(20717)->second->text, "SMBus0");
    EXPECT_EQ(found.find(20731)->second->text, "UART1");
    EXPECT_EQ(found.find(20732)->second->text, "SMBus1");

    const DlgItem* group = FindText(t->items, "Crossbar Priority Decoder Setup");
    ASSERT_NE(group, nullptr);
    for (auto a = group->children.begin(); a != group->children.end(); ++a)
        for (auto b = std::next(a); b != group->children.end(); ++b) {
            const std::set<UINT> pair = {a->id, b->id};
            if (pair == std::set<UINT>{20567, 20568}) continue;
            EXPECT_FALSE(Overlap(*a, *b)) << a->id << " " << a->text << " / " << b->id << " " << b->text;
        }
    for (const Ids* row : {&mode, &output}) {
        int lastX = -1;
        for (UINT id : *row) {
            const DlgItem* item = found.find(id)->second;
            EXPECT_GT(item->x, lastX) << id;
            lastX = item->x + item->cx - 1;
        }
    }
}

TEST(ImbralPortIOTemplates, Port4ButtonsByBit) {
    CResourceModule module("imbral-test");
    imbral::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(20575);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Ports 4 Input/Output");
    std::multimap<UINT, const DlgItem*> found;
    Collect(t->items, found);
    // Bits 7 to 0.
    const UINT input[8] = {20686, 20687, 20688, 20689, 20690, 20692, 20693, 20694};
    const UINT output[8] = {20691, 20701, 20700, 20699, 20698, 20697, 20696, 20695};
    for (UINT id : Join({Range(20686, 20704), {20513}})) ASSERT_EQ(found.count(id), 1u) << id;
    EXPECT_EQ(found.find(20703)->second->text, "P4");
    EXPECT_EQ(found.find(20702)->second->text, "7     6     5     4");
    EXPECT_EQ(found.find(20704)->second->text, "3     2     1     0");
    EXPECT_NE(FindText(t->items, "Ports 4 Input/Output Mode Selection"), nullptr);
    EXPECT_NE(FindText(t->items, "D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), nullptr);
    for (int k = 0; k < 8; ++k) {
        const DlgItem* in = found.find(input[k])->second;
        const DlgItem* out = found.find(output[k])->second;
        EXPECT_EQ(in->text, "A") << input[k];
        EXPECT_EQ(out->text, "O") << output[k];
        EXPECT_EQ(in->x, out->x) << k;
        EXPECT_LT(in->y + in->cy, out->y + 1) << k;
        if (k > 0) {
            EXPECT_GT(in->x, found.find(input[k - 1])->second->x) << k;
        }
    }
}

} // namespace
