// The grid windows and control halves of the table-driven crossbar pages in both resolutions.
#include "CrossbarData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace pages::xbar;

namespace {

CrossbarSignalList Tables(dunmar::Package pkg, bool lores) {
    CrossbarSignalList list;
    InitSignalTables(list, dunmar::SignalRows(), dunmar::PackageTable(pkg, lores), dunmar::PinRegs(), false);
    return list;
}

std::set<int> Range(int first, int last) {
    std::set<int> s;
    for (int i = first; i <= last; ++i) s.insert(i);
    return s;
}

std::set<int> Join(std::initializer_list<std::set<int>> parts) {
    std::set<int> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return s;
}

TEST(CrossbarGrid, SizeAndCaptionsByPackageAndResolution) {
    const struct { dunmar::Package pkg; bool lores; int columns, rows; } cases[] = {
        {dunmar::Pins24, false, 19, 28}, {dunmar::Pins24, true, 11, 15}, {dunmar::Pins32, false, 26, 28},
        {dunmar::Pins32, true, 14, 15},  {dunmar::Pins40, false, 34, 28}, {dunmar::Pins40, true, 18, 15}};
    for (const auto& c : cases) {
        const auto list = Tables(c.pkg, c.lores);
        const GridLayout g = LayoutGrid(list, dunmar::Window(c.pkg, c.lores), 0, 0);
        EXPECT_EQ(g.columns, c.columns) << c.pkg << c.lores;
        EXPECT_EQ(g.rows, c.rows) << c.pkg << c.lores;
    }
    // 24-pin Lores, second halves: P1.0 to P2.1 and CP1A to LIN_RX.
    const auto list = Tables(dunmar::Pins24, true);
    std::map<std::pair<int, int>, CString> at;
    for (const GridCell& cell : LayoutGrid(list, dunmar::Window(dunmar::Pins24, true), 1, 1).cells)
        at[{cell.row, cell.column}] = cell.text;
    EXPECT_EQ((at[{1, 0}]), "Pin I/O");
    EXPECT_EQ((at[{0, 1}]), "P1");
    EXPECT_EQ((at[{1, 1}]), "0");
    EXPECT_EQ((at[{0, 10}]), "P2");
    EXPECT_EQ((at[{1, 10}]), "1");
    EXPECT_EQ((at[{2, 0}]), "CP1A");
    EXPECT_EQ((at[{14, 0}]), "LIN_RX");
    EXPECT_EQ(at.size(), 1u + 20u + 13u);
    // Hires: every pin and row.
    const auto hires = Tables(dunmar::Pins40, false);
    at.clear();
    for (const GridCell& cell : LayoutGrid(hires, dunmar::Window(dunmar::Pins40, false), 0, 0).cells)
        at[{cell.row, cell.column}] = cell.text;
    EXPECT_EQ((at[{0, 33}]), "P4");
    EXPECT_EQ((at[{1, 33}]), "0");
    EXPECT_EQ((at[{27, 0}]), "LIN_RX");
}

TEST(CrossbarGrid, MarksLandInTheWindowThatShowsThem) {
    // (grid row, pin) marks; the windows move them by their first pin and row.
    const GridMarks marks = {{8, 10}, {{0, 8}, {13, 17}, {3, 12}, {14, 16}, {25, 32}}};
    const struct { dunmar::Package pkg; bool lores; int h, v; GridPaint paint; } cases[] = {
        {dunmar::Pins40, false, 0, 0, {{9, 11}, {{2, 9}, {15, 18}, {5, 13}, {16, 17}, {27, 33}}}},
        {dunmar::Pins24, true, 0, 0, {{9}, {{2, 9}}}},
        {dunmar::Pins24, true, 1, 0, {{1, 3}, {{2, 1}, {5, 5}}}},
        {dunmar::Pins24, true, 1, 1, {{1, 3}, {{2, 10}, {3, 9}}}},
        {dunmar::Pins32, true, 0, 0, {{9, 11}, {{2, 9}, {5, 13}}}},
        {dunmar::Pins32, true, 1, 1, {{}, {{2, 6}, {3, 5}}}},
        {dunmar::Pins40, true, 0, 1, {{9, 11}, {{3, 17}}}},
        {dunmar::Pins40, true, 1, 1, {{}, {{2, 2}, {3, 1}, {14, 17}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaintGrid(marks, dunmar::Window(c.pkg, c.lores), c.h, c.v), c.paint)
            << c.pkg << c.lores << c.h << c.v;
}

TEST(CrossbarGrid, LoresShowsTheControlsOfItsHalves) {
    const std::set<int> signalsUpper = {19495, 19511, 19496, 19497, 19498, 19499, 19500};
    const std::set<int> signalsLower = Join({{19501, 19502, 19503}, Range(19504, 19507), {19612, 19508, 19509},
                                             {19510, 19608}});
    const struct { dunmar::Package pkg; int h; std::set<int> shown; } cases[] = {
        {dunmar::Pins24, 0, Join({Range(19544, 19551), {19633, 19634}, Range(19576, 19583), {19635, 19636},
                                  Range(19512, 19519), {19637, 19638}})},
        {dunmar::Pins24, 1, Join({{19639, 19640}, Range(19554, 19561), {19641, 19642}, Range(19586, 19593),
                                  {19643, 19644}, Range(19522, 19529)})},
        {dunmar::Pins32, 0, Join({Range(19512, 19523), {19458}, Range(19544, 19555), {19456}, Range(19576, 19587),
                                  {19457}})},
        {dunmar::Pins32, 1, Join({{19461}, Range(19525, 19536), {19459}, Range(19557, 19568), {19460},
                                  Range(19589, 19600)})},
        {dunmar::Pins40, 0, Join({Range(19512, 19527), {19627}, Range(19544, 19559), {19621}, Range(19576, 19591),
                                  {19626}})},
        {dunmar::Pins40, 1, Join({{19625}, Range(19529, 19543), {19623}, Range(19561, 19575), {19624},
                                  Range(19593, 19607), {19622}})},
    };
    for (const auto& c : cases) {
        const auto list = Tables(c.pkg, true);
        for (int v : {0, 1}) {
            std::set<int> shown, hidden;
            for (auto [id, on] : ControlVisibility(list, dunmar::PackageTable(c.pkg, true),
                                                   dunmar::Window(c.pkg, true), c.h, v))
                (on ? shown : hidden).insert(id);
            const std::set<int> want = Join({c.shown, v ? signalsLower : signalsUpper});
            EXPECT_EQ(shown, want) << c.pkg << " h" << c.h << " v" << v;
            for (int id : want) EXPECT_EQ(hidden.count(id), 0u) << id;
        }
    }
    // High resolution shows everything.
    const auto list = Tables(dunmar::Pins40, false);
    for (auto [id, on] : ControlVisibility(list, dunmar::PackageTable(dunmar::Pins40, false),
                                           dunmar::Window(dunmar::Pins40, false), 0, 0))
        EXPECT_TRUE(on) << id;
}

TEST(CrossbarGrid, TwinsAndScrollCodes) {
    const CrossbarPackage& p24 = dunmar::PackageTable(dunmar::Pins24, true);
    const struct { int id, record, twin; } twins[] = {{19639, 19633, 19633}, {19633, 19633, 19639},
                                                      {19644, 19638, 19638}, {19642, 19636, 19636},
                                                      {19544, 19544, 0},     {19495, 19495, 0}};
    for (const auto& t : twins) {
        EXPECT_EQ(RecordControl(p24, t.id), t.record) << t.id;
        EXPECT_EQ(TwinOf(p24, t.id), t.twin) << t.id;
    }
    EXPECT_EQ(RecordControl(dunmar::PackageTable(dunmar::Pins40, true), 19623), 19621);
    EXPECT_EQ(RecordControl(dunmar::PackageTable(dunmar::Pins32, true), 19461), 19458);
    const struct { int code, thumb, current, position; } scrolls[] = {
        {0, 1, 1, 0}, {1, 0, 0, 1}, {2, 1, 1, 0}, {3, 0, 0, 1}, {4, 1, 0, 1},
        {5, 0, 1, 0}, {6, 1, 1, 0}, {7, 0, 0, 1}, {8, 0, 1, 1}, {8, 1, 0, 0}};
    for (const auto& s : scrolls) EXPECT_EQ(ScrollPosition(s.code, s.thumb, s.current), s.position) << s.code;
}

} // namespace
