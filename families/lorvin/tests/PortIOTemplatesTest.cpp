// The Lorvin crossbar dialog holds the controls of every package once each, inside its group: the
// grid of 20 signal rows by 18 pin columns, the pin buttons in pin order under it, each "X" mark
// and pin label under its pin's column below the grid.
#include "CrossbarDialogCheck.h"
#include "LorvinView.h"

#include <gtest/gtest.h>

namespace {

using namespace dlgcheck;

TEST(LorvinPortIOTemplates, CrossbarControlsOnceInsideTheGroup) {
    CResourceModule module("lorvin-portio-test");
    lorvin::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(26531);
    ASSERT_NE(t, nullptr);
    const Ids mode = Range(26921, 26940), output = Range(26900, 26920), skip = Range(26941, 26960);
    const Ids marks = Join({{26999, 27000, 27001, 27002, 27125, 27126}, Range(27138, 27150), Range(27078, 27081)});
    const Ids want = Join({Range(26885, 26899), {27058, 27059, 27106, 26640, 27115, 27116}, mode, output, skip, marks});
    std::multimap<UINT, const DlgItem*> found;
    // The marks stand where the pin buttons of a smaller package are hidden: overlaps are allowed.
    CheckCrossbarDialog(*t, {500, 351, 22, 19, true, want, mode, output, 26885, 26640}, found);
    for (const Ids* row : {&mode, &output, &skip}) {
        int lastX = -1;
        for (UINT id : *row) {
            const DlgItem* item = found.find(id)->second;
            EXPECT_GT(item->x, lastX) << id;
            lastX = item->x + item->cx - 1;
        }
    }
    // Each P1.7 mark sits on its button; P2.0's and P2.1's on their skip boxes.
    const std::pair<UINT, UINT> onButton[] = {{27138, 26936}, {27139, 26915}, {27140, 26956}, {27141, 26917},
                                              {27142, 26933}, {27150, 26955}, {27125, 26957}, {27126, 26958}};
    for (auto [mark, button] : onButton) {
        const DlgItem* m = found.find(mark)->second;
        const DlgItem* b = found.find(button)->second;
        EXPECT_EQ(m->x + m->cx / 2, b->x + b->cx / 2) << mark;
        EXPECT_TRUE(Overlap(*m, *b)) << mark;
    }
    for (UINT box : {26888u, 26889u, 26890u, 26896u, 27106u}) ASSERT_EQ(found.count(box), 1u);
    EXPECT_EQ(found.find(26890)->second->text, "SMBus0");
    EXPECT_EQ(found.find(27106)->second->text, "Timer2");
    EXPECT_EQ(found.find(26886)->second->text, "Enable Crossbar");
    EXPECT_EQ(found.find(26887)->second->text, "Disable Weak Pull-Up");
}

} // namespace
