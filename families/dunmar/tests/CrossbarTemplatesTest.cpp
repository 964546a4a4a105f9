// The six Dunmar crossbar dialogs hold exactly the controls their pages bind, each once and
// inside the decoder group; the high-resolution dialogs have no two controls on top of each
// other, and every pin button stands in its own column, left to right in pin order.
#include "DunmarView.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Ids = std::set<UINT>;

Ids Range(UINT first, UINT last) {
    Ids ids;
    for (UINT id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

Ids Join(std::initializer_list<Ids> parts) {
    Ids all;
    for (const Ids& p : parts) all.insert(p.begin(), p.end());
    return all;
}

void Collect(const std::vector<DlgItem>& items, std::multimap<UINT, const DlgItem*>& out) {
    for (const DlgItem& i : items) {
        if (i.id != 0xFFFF) out.insert({i.id, &i});
        Collect(i.children, out);
    }
}

const DlgItem* FindText(const std::vector<DlgItem>& items, const char* text) {
    for (const DlgItem& i : items) {
        if (i.text == text) return &i;
        if (const DlgItem* c = FindText(i.children, text)) return c;
    }
    return nullptr;
}

bool Inside(const DlgItem& inner, const DlgItem& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

bool Overlap(const DlgItem& a, const DlgItem& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

const Ids kSignalBoxes = Join({Range(19495, 19511), {19612, 19608}});

struct Case {
    UINT dialog;
    int cx, cy, gridRows, gridCols;
    bool lores;
    Ids skip, mode, output;
};

const Case kCases[] = {
    {19631, 430, 402, 28, 19, false, Range(19512, 19529), Range(19544, 19561), Range(19576, 19593)},
    {19632, 371, 290, 15, 11, true, Join({Range(19512, 19519), {19637, 19638, 19643, 19644}, Range(19522, 19529)}),
     Join({Range(19544, 19551), {19633, 19634, 19639, 19640}, Range(19554, 19561)}),
     Join({Range(19576, 19583), {19635, 19636, 19641, 19642}, Range(19586, 19593)})},
    {19494, 531, 402, 28, 26, false, Range(19512, 19536), Range(19544, 19568), Range(19576, 19600)},
    {19619, 371, 290, 15, 14, true, Join({Range(19512, 19523), {19458, 19461}, Range(19525, 19536)}),
     Join({Range(19544, 19555), {19456, 19459}, Range(19557, 19568)}),
     Join({Range(19576, 19587), {19457, 19460}, Range(19589, 19600)})},
    {19629, 538, 405, 28, 34, false, Range(19512, 19543), Range(19544, 19575), Join({Range(19576, 19607), {19622}})},
    {19628, 378, 290, 15, 18, true, Join({Range(19512, 19527), {19627, 19625}, Range(19529, 19543)}),
     Join({Range(19544, 19559), {19621, 19623}, Range(19561, 19575)}),
     Join({Range(19576, 19591), {19626, 19624}, Range(19593, 19607), {19622}})},
};

TEST(DunmarCrossbarTemplates, EveryBoundControlOnceInsideItsGroup) {
    CResourceModule module("dunmar-test");
    dunmar::Registry().AddTemplates(module);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dialog);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, "Priority Crossbar");
        EXPECT_EQ(t->cx, c.cx);
        EXPECT_EQ(t->cy, c.cy);
        std::multimap<UINT, const DlgItem*> found;
        Collect(t->items, found);
        Ids want = Join({kSignalBoxes, c.skip, c.mode, c.output, {19609, 19610, 19611, 19141}});
        if (c.lores) want = Join({want, {19613, 19614}, Range(19615, 19618)});
        Ids have;
        for (const auto& [id, item] : found) have.insert(id);
        EXPECT_EQ(have, want);
        for (UINT id : want) EXPECT_EQ(found.count(id), 1u) << id;

        const DlgItem* group = FindText(t->items, "Crossbar Priority Decoder Setup");
        ASSERT_NE(group, nullptr);
        const DlgItem dialog{.x = 0, .y = 0, .cx = t->cx, .cy = t->cy};
        EXPECT_TRUE(Inside(*group, dialog));
        for (const DlgItem& item : group->children) EXPECT_TRUE(Inside(item, *group)) << item.id << " " << item.text;
        const DlgItem* grid = found.find(19609)->second;
        EXPECT_EQ(grid->rows, c.gridRows);
        EXPECT_EQ(grid->cols, c.gridCols);
        const DlgItem* preview = found.find(19141)->second;
        EXPECT_GE(preview->y, group->y + group->cy);
        EXPECT_LE(preview->y + preview->cy, t->cy);

        // Pin buttons of one row: in pin order from left to right, one column apart, under the grid.
        for (const Ids* row : {&c.mode, &c.output}) {
            if (c.lores) break;
            int lastX = -1;
            for (UINT id : *row) {
                const DlgItem* item = found.find(id)->second;
                EXPECT_GT(item->x, lastX) << id;
                EXPECT_GE(item->y, grid->y + grid->cy) << id;
                lastX = item->x + item->cx - 1;
            }
        }
        if (c.lores) continue;
        for (auto a = group->children.begin(); a != group->children.end(); ++a)
            for (auto b = std::next(a); b != group->children.end(); ++b)
                EXPECT_FALSE(Overlap(*a, *b)) << a->id << " " << a->text << " / " << b->id << " " << b->text;
    }
}

} // namespace
