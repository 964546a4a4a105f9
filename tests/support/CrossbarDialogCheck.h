// The checks every table-driven crossbar dialog passes: caption and size, exactly the bound
// controls once each, everything inside the decoder group, the grid's size, the preview below
// the group, and (high resolution) pin buttons in pin order under the grid with no overlaps.
#pragma once

#include "DialogItemCheck.h"

#include <gtest/gtest.h>

namespace dlgcheck {

struct CrossbarDialog {
    int cx, cy, gridRows, gridCols;
    bool lores;
    Ids want;         // every control with an id
    Ids mode, output; // the pin button rows
    UINT grid, preview;
};

// `found` receives the dialog's items by id.
inline void CheckCrossbarDialog(const DlgTemplate& t, const CrossbarDialog& c,
                                std::multimap<UINT, const DlgItem*>& found) {
    EXPECT_EQ(t.caption, "Priority Crossbar");
    EXPECT_EQ(t.cx, c.cx);
    EXPECT_EQ(t.cy, c.cy);
    Collect(t.items, found);
    Ids have;
    for (const auto& [id, item] : found) have.insert(id);
    EXPECT_EQ(have, c.want);
    for (UINT id : c.want) EXPECT_EQ(found.count(id), 1u) << id;

    const DlgItem* group = FindText(t.items, "Crossbar Priority Decoder Setup");
    ASSERT_NE(group, nullptr);
    DlgItem dialog;
    dialog.x = dialog.y = 0;
    dialog.cx = t.cx;
    dialog.cy = t.cy;
    EXPECT_TRUE(Inside(*group, dialog));
    for (const DlgItem& item : group->children) EXPECT_TRUE(Inside(item, *group)) << item.id << " " << item.text;
    ASSERT_EQ(found.count(c.grid), 1u);
    ASSERT_EQ(found.count(c.preview), 1u);
    const DlgItem* grid = found.find(c.grid)->second;
    EXPECT_EQ(grid->rows, c.gridRows);
    EXPECT_EQ(grid->cols, c.gridCols);
    const DlgItem* preview = found.find(c.preview)->second;
    EXPECT_GE(preview->y, group->y + group->cy);
    EXPECT_LE(preview->y + preview->cy, t.cy);
    if (c.lores) return;

    // Pin buttons of one row: in pin order from left to right, one column apart, under the grid.
    for (const Ids* row : {&c.mode, &c.output}) {
        int lastX = -1;
        for (UINT id : *row) {
            const DlgItem* item = found.find(id)->second;
            EXPECT_GT(item->x, lastX) << id;
            EXPECT_GE(item->y, grid->y + grid->cy) << id;
            lastX = item->x + item->cx - 1;
        }
    }
    for (auto a = group->children.begin(); a != group->children.end(); ++a)
        for (auto b = std::next(a); b != group->children.end(); ++b)
            EXPECT_FALSE(Overlap(*a, *b)) << a->id << " " << a->text << " / " << b->id << " " << b->text;
}

} // namespace dlgcheck
