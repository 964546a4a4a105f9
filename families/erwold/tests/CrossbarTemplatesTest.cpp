// The six Erwold crossbar dialogs and the port match dialog hold exactly the controls their pages
// bind, each once and inside its group; the high-resolution dialogs have no two controls on top
// of each other, and every pin button stands in its own column, left to right in pin order.
#include "CrossbarDialogCheck.h"
#include "ErwoldView.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace dlgcheck;

// UART0 ... SYSCLK, CEX0-CEX4, ECI0, T0, T1, LIN0, UART1, CP2, CP2A, CEX6-CEX11, ECI1, T4, T4EX, T5, T5EX.
const Ids kSignalBoxes = Join({{7270, 7066, 7245, 7244, 7083, 7086, 7087, 7090, 7248}, Range(7069, 7073),
                               {7098, 7263, 7264, 7120, 7277, 7091, 7094}, Range(7077, 7082), {7099},
                               Range(7265, 7268)});

// The pin controls of pins first..last: base + p, + 2 from P1.5 on, + 4 from P2.1 on.
Ids Pins(UINT base, int first, int last) {
    Ids ids;
    for (int p = first; p <= last; ++p) ids.insert(base + UINT(p) + (p > 12 ? 2 : 0) + (p > 16 ? 2 : 0));
    return ids;
}

struct Case {
    UINT dialog;
    int cx, cy, gridRows, gridCols;
    bool lores;
    Ids skip, mode, output, cex5;
};

const Case kCases[] = {
    {7457, 518, 549, 43, 26, false, Pins(7206, 0, 24), Pins(7029, 0, 24), Pins(7124, 0, 24), {7074}},
    {7458, 371, 325, 23, 14, true, Join({Pins(7206, 0, 11), {7219, 7220}, Pins(7206, 13, 24)}),
     Join({Pins(7029, 0, 11), {7042, 7043}, Pins(7029, 13, 24)}),
     Join({Pins(7124, 0, 11), {7137, 7138}, Pins(7124, 13, 24)}), {7075, 7076}},
    {7459, 538, 548, 43, 34, false, Pins(7206, 0, 31), Pins(7029, 0, 31), Pins(7124, 0, 32), {7074}},
    {7460, 378, 325, 23, 18, true, Join({Pins(7206, 0, 15), {7225, 7226}, Pins(7206, 17, 31)}),
     Join({Pins(7029, 0, 15), {7048, 7049}, Pins(7029, 17, 31)}),
     Join({Pins(7124, 0, 15), {7143, 7144}, Pins(7124, 17, 32)}), {7075, 7076}},
    {7461, 624, 549, 43, 41, false, Pins(7206, 0, 31), Pins(7029, 0, 31), Pins(7124, 0, 39), {7074}},
    {7462, 421, 325, 23, 21, true, Pins(7206, 0, 31), Pins(7029, 0, 31), Pins(7124, 0, 39), {7075, 7076}},
};

TEST(ErwoldCrossbarTemplates, EveryBoundControlOnceInsideItsGroup) {
    CResourceModule module("erwold-test");
    erwold::Registry().AddTemplates(module);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dialog);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        Ids want = Join({kSignalBoxes, c.cex5, c.skip, c.mode, c.output, {7320, 7102, 7096, 7293}});
        if (c.lores) want = Join({want, {7422, 7423}, Range(7426, 7429)});
        std::multimap<UINT, const DlgItem*> found;
        CheckCrossbarDialog(*t, {c.cx, c.cy, c.gridRows, c.gridCols, c.lores, want, c.mode, c.output, 7320, 7293},
                            found);
        EXPECT_NE(FindText(t->items, "P0.0 - VREF\nP0.1 - CNVSTR\nP0.2 - XTAL1\nP0.3 - XTAL2"), nullptr);
        EXPECT_NE(FindText(t->items, c.dialog == 7461 ? "PCA0" : "PCA"), nullptr);

        if (found.count(7293)) {
            EXPECT_GE(found.find(7293)->second->cy, 30);
        }

        // CEX5's twin (low resolution) stands in the lower window's first signal row, above CEX5's box.
        if (c.lores && found.count(7076) && found.count(7075)) {
            EXPECT_LT(found.find(7076)->second->y, found.find(7075)->second->y);
        }
    }
}

TEST(ErwoldCrossbarTemplates, PortMatchButtonsByPortAndBit) {
    CResourceModule module("erwold-test");
    erwold::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(7463);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Port Match");
    EXPECT_EQ(t->cx, 371);
    EXPECT_EQ(t->cy, 290);
    std::multimap<UINT, const DlgItem*> found;
    Collect(t->items, found);
    for (UINT id = 7172; id <= 7203; ++id) ASSERT_EQ(found.count(id), 1u) << id;
    for (int port = 0; port < 4; ++port) {
        const DlgItem* group = FindText(t->items, ("When P" + std::to_string(port) + " Is Not Equal To").c_str());
        ASSERT_NE(group, nullptr);
        // Bit 7 on the left, bit 0 on the right, all inside the port's group.
        int lastX = -1;
        for (int bit = 7; bit >= 0; --bit) {
            const DlgItem* b = found.find(UINT(7172 + 8 * port + bit))->second;
            EXPECT_TRUE(Inside(*b, *group)) << port << bit;
            EXPECT_GT(b->x, lastX) << port << bit;
            lastX = b->x + b->cx - 1;
        }
    }
}

} // namespace
