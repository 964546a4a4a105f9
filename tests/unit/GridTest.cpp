// The grid control: its wrapper's operations on a control made from a template item, merging,
// redraw suspension and clicks on cells.
#include "Grid.h"
#include "Host.h"
#include "MSHFlexGrid.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts the content changes the host is told about.
class CountingHost : public CHost {
public:
    // Installs itself as the current host for its lifetime. The destructor sets the host to null
    // and does not restore an earlier one, so two of these must not overlap.
    CountingHost() { CHost::Set(this); }
    ~CountingHost() override { CHost::Set(nullptr); }
    int MessageBox(const CString&, const CString&, UINT) override { return IDOK; }
    void WindowChanged(WndState*, UINT what) override {
        if (what & WC_CONTENT) ++contentChanges;
    }
    int contentChanges = 0;
};

// The parent window of the grid; records the grid clicks it is notified of.
class CClickTarget : public CWnd {
public:
    void OnClick(UINT id) { clicks.push_back(id); }
    std::vector<UINT> clicks;
    DECLARE_MESSAGE_MAP()
};

// The id must match the 601 that GridWindow gives its control, otherwise the click finds no entry
// and clicks stays empty.
BEGIN_MESSAGE_MAP(CClickTarget, CWnd)
ON_CONTROL(GRIDN_CLICK, 601, &CClickTarget::OnClick)
END_MESSAGE_MAP()

// A grid control 601 in a window without a dialog, with a wrapper attached.
struct GridWindow {
    // Makes the control as a child of parentState, then attaches the target to the parent and the
    // wrapper to the control. Notifications climb to the parent, so without the first attach they
    // would not reach the map of CClickTarget.
    GridWindow(int rows, int cols) : item(dlg::Grid(601, rows, cols)) {
        wnd = AfxCreateControl(&parentState, item);
        parent.Attach(&parentState);
        grid.Attach(wnd);
    }
    DlgItem item;
    WndState parentState;
    WndState* wnd;
    CClickTarget parent;
    CMSHFlexGrid grid;
};

// Everything a grid shows and remembers, as one text to compare.
std::string Snapshot(const GridExtra& g) {
    std::string s = FormatString("%dx%d cur %d,%d mouse %d,%d merge %d redraw %d|", g.Rows(), g.Cols(), g.row, g.col,
                                 g.mouseRow, g.mouseCol, g.mergeCells, int(g.redraw))
                        .str();
    for (int c = 0; c < g.Cols(); ++c) s += FormatString("w%d a%d ", g.ColWidth(c), g.ColAlignment(c)).str();
    for (int r = 0; r < g.Rows(); ++r) {
        s += FormatString("|h%d m%d:", g.RowHeight(r), int(g.MergeRow(r))).str();
        for (int c = 0; c < g.Cols(); ++c) {
            // Used without a null check because both loops stay within Rows() and Cols().
            const GridExtra::Cell* cell = g.At(r, c);
            // Prints the set flag next to the colour, since a cell painted white explicitly has
            // the same colour value as an unpainted one.
            s += FormatString("[%s %06X %d]", cell->text.c_str(), cell->backColor, int(cell->backColorSet)).str();
        }
    }
    return s;
}

} // namespace

TEST(Grid, StartsWithTheTemplateSizeAndDefaults) {
    // A negative size counts as zero in its own direction: -3 by 2 gives 0 rows but keeps 2
    // columns.
    struct Case {
        int rows, cols;
        long wantRows, wantCols;
    } cases[] = {{4, 5, 4, 5}, {28, 25, 28, 25}, {1, 1, 1, 1}, {0, 0, 0, 0}, {-3, 2, 0, 2}};
    for (const Case& c : cases) {
        GridWindow w(c.rows, c.cols);
        EXPECT_EQ(w.grid.GetRows(), c.wantRows) << c.rows << "x" << c.cols;
        EXPECT_EQ(w.grid.GetCols(0), c.wantCols) << c.rows << "x" << c.cols;
        for (long col = 0; col < c.wantCols; ++col) EXPECT_EQ(w.grid.GetColWidth(col, 0), 960);
        for (long row = 0; row < c.wantRows; ++row) EXPECT_EQ(w.grid.GetRowHeight(row), 240);
        // With no rows or no columns there is no current cell, and the colour reads 0 where an
        // unpainted cell would give white.
        EXPECT_EQ(w.grid.GetCellBackColor(), c.wantRows && c.wantCols ? 0xFFFFFFul : 0ul);
        EXPECT_TRUE(w.grid.GetRedraw());
    }
}

TEST(Grid, TextArrayIndexIsRowTimesColumnCountPlusColumn) {
    // With 5 columns, index 7 is row 1, column 2 (7 = 1 * 5 + 2), 19 is the last cell and 20 the
    // first one past it. The product 5 * 2^32 becomes 0 if cut to 32 bits, so the check has to be
    // made on the full long, or cell 0,0 would be written.
    struct Case {
        long index;
        int row, col; // -1: no cell changes
    } cases[] = {
        {0, 0, 0}, {4, 0, 4}, {5, 1, 0}, {7, 1, 2}, {19, 3, 4},
        {20, -1, -1}, {-1, -1, -1}, {LONG_MAX, -1, -1}, {LONG_MIN, -1, -1}, {5L * 0x100000000L, -1, -1},
    };
    for (const Case& c : cases) {
        GridWindow w(4, 5);
        w.grid.SetTextArray(c.index, "x");
        for (long r = 0; r < 4; ++r)
            for (long col = 0; col < 5; ++col)
                EXPECT_EQ(w.grid.GetTextMatrix(r, col), r == c.row && col == c.col ? "x" : "") << c.index;
    }
}

TEST(Grid, CellBackColorPaintsTheCurrentCellOnly) {
    GridWindow w(4, 5);
    w.grid.SetRow(2);
    w.grid.SetCol(3);
    w.grid.SetCellBackColor(0x00FFFF);
    w.grid.SetRow(9);  // outside: the current cell stays
    w.grid.SetCol(-1);
    EXPECT_EQ(w.grid.GetRow(), 2);
    EXPECT_EQ(w.grid.GetCol(), 3);
    EXPECT_EQ(w.grid.GetCellBackColor(), 0x00FFFFul);
    // Points at the control's own data, not a copy, so the same pointer shows the white painted
    // further down.
    const GridExtra* g = GridExtra::Find(w.wnd);
    ASSERT_NE(g, nullptr);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            bool painted = r == 2 && c == 3;
            EXPECT_EQ(g->BackColor(r, c), painted ? 0x00FFFFu : 0xFFFFFFu) << r << "," << c;
            EXPECT_EQ(g->At(r, c)->backColorSet, painted) << r << "," << c;
        }
    // Painting white explicitly is a set colour too.
    w.grid.SetRow(0);
    w.grid.SetCol(0);
    w.grid.SetCellBackColor(0xFFFFFF);
    EXPECT_TRUE(g->At(0, 0)->backColorSet);
}

TEST(Grid, ClearEmptiesTextsAndColoursButKeepsTheLayout) {
    // Applied to both grids, so they share widths, alignment, merging and the current cell 1,2.
    // What still differs afterwards comes from the texts and colours alone.
    auto layOut = [](CMSHFlexGrid& g) {
        g.SetColWidth(1, 0, 350);
        g.SetColAlignment(1, 4);
        g.SetMergeCells(1);
        g.SetMergeRow(0, TRUE);
        g.SetRowHeight(2, 300);
        g.SetRow(1);
        g.SetCol(2);
    };
    GridWindow fresh(3, 4), used(3, 4);
    layOut(fresh.grid);
    layOut(used.grid);
    for (long i = 0; i < 12; ++i) used.grid.SetTextArray(i, "t");
    used.grid.SetCellBackColor(0x0000FF);
    used.grid.SetRow(0);
    used.grid.SetCellBackColor(0x00FF00);
    // Goes back to row 1 after painting a cell in row 0. The snapshot includes the current cell,
    // and Clear is expected to leave it where it is.
    used.grid.SetRow(1);
    // Shows that the grids really differ before Clear; without that, the equality after it would
    // prove nothing.
    ASSERT_NE(Snapshot(*GridExtra::Find(used.wnd)), Snapshot(*GridExtra::Find(fresh.wnd)));
    used.grid.Clear();
    EXPECT_EQ(Snapshot(*GridExtra::Find(used.wnd)), Snapshot(*GridExtra::Find(fresh.wnd)));
}

TEST(Grid, CallsOutsideTheGridChangeNothing) {
    using Op = std::function<void(CMSHFlexGrid&)>;
    std::pair<const char*, Op> ops[] = {
        {"width of column 5", [](CMSHFlexGrid& g) { g.SetColWidth(5, 0, 100); }},
        {"width of column -1", [](CMSHFlexGrid& g) { g.SetColWidth(-1, 0, 100); }},
        {"width in band 1", [](CMSHFlexGrid& g) { g.SetColWidth(0, 1, 100); }},
        {"height of row 4", [](CMSHFlexGrid& g) { g.SetRowHeight(4, 100); }},
        {"alignment of column 5", [](CMSHFlexGrid& g) { g.SetColAlignment(5, 4); }},
        {"merging of row 4", [](CMSHFlexGrid& g) { g.SetMergeRow(4, TRUE); }},
        {"merging of row -1", [](CMSHFlexGrid& g) { g.SetMergeRow(-1, TRUE); }},
        {"row 4", [](CMSHFlexGrid& g) { g.SetRow(4); }},
        {"row 2^32", [](CMSHFlexGrid& g) { g.SetRow(0x100000000L); }},
        {"column 5", [](CMSHFlexGrid& g) { g.SetCol(5); }},
        {"column -1", [](CMSHFlexGrid& g) { g.SetCol(-1); }},
        {"text at 20", [](CMSHFlexGrid& g) { g.SetTextArray(20, "x"); }},
        {"text at -5", [](CMSHFlexGrid& g) { g.SetTextArray(-5, "x"); }},
    };
    for (auto& [name, op] : ops) {
        GridWindow w(4, 5);
        // Starts from cell 1,1 because 2^32 cut to 32 bits is 0: a row set by mistake would move
        // the current cell and show in the snapshot, which it would not do from row 0.
        w.grid.SetRow(1);
        w.grid.SetCol(1);
        std::string before = Snapshot(*GridExtra::Find(w.wnd));
        op(w.grid);
        EXPECT_EQ(Snapshot(*GridExtra::Find(w.wnd)), before) << name;
    }
    // Reads outside give nothing.
    GridWindow w(4, 5);
    // Fills all 20 cells, so an empty answer below comes from the range check and not from an
    // empty cell. Row 2^32, for instance, would read "x" if it were cut to row 0.
    for (long i = 0; i < 20; ++i) w.grid.SetTextArray(i, "x");
    EXPECT_EQ(w.grid.GetTextMatrix(4, 0), "");
    EXPECT_EQ(w.grid.GetTextMatrix(0, 5), "");
    EXPECT_EQ(w.grid.GetTextMatrix(-1, 0), "");
    EXPECT_EQ(w.grid.GetTextMatrix(0x100000000L, 0), "");
    EXPECT_EQ(w.grid.GetColWidth(5, 0), 0);
    EXPECT_EQ(w.grid.GetColWidth(0, 1), 0);
    EXPECT_EQ(w.grid.GetCols(1), 0);
    EXPECT_EQ(w.grid.GetRowHeight(4), 0);
    // A wrapper without a control, or bound to another kind of control, does nothing.
    CMSHFlexGrid unbound;
    unbound.SetTextArray(0, "x");
    unbound.SetCellBackColor(0);
    unbound.Clear();
    EXPECT_EQ(unbound.GetRows(), 0);
    EXPECT_EQ(unbound.GetTextMatrix(0, 0), "");
    DlgItem edit = dlg::Edit(602);
    CMSHFlexGrid onEdit;
    onEdit.Attach(AfxCreateControl(&w.parentState, edit));
    onEdit.SetTextArray(0, "x");
    EXPECT_EQ(onEdit.GetCols(0), 0);
    // The wrapper must not create grid data on a control of another kind, so the edit still has
    // none after the write.
    EXPECT_EQ(onEdit.m_hWnd->extra, nullptr);
}

TEST(Grid, RedrawOffHoldsBackContentNotifications) {
    using Op = std::function<void(CMSHFlexGrid&)>;
    // The count is per operation, not per cell: Clear on 20 cells notifies once. Moving the
    // current cell and writing outside the grid do not notify at all.
    struct Case {
        const char* name;
        Op op;
        int notifications;
    } cases[] = {
        {"text", [](CMSHFlexGrid& g) { g.SetTextArray(1, "a"); }, 1},
        {"colour", [](CMSHFlexGrid& g) { g.SetCellBackColor(0xFF); }, 1},
        {"width", [](CMSHFlexGrid& g) { g.SetColWidth(1, 0, 350); }, 1},
        {"clear", [](CMSHFlexGrid& g) { g.Clear(); }, 1},
        {"refresh", [](CMSHFlexGrid& g) { g.Refresh(); }, 1},
        {"current cell", [](CMSHFlexGrid& g) { g.SetRow(1); g.SetCol(2); }, 0},
        {"text outside", [](CMSHFlexGrid& g) { g.SetTextArray(99, "a"); }, 0},
        {"batch with redraw off",
         [](CMSHFlexGrid& g) {
             g.SetRedraw(FALSE);
             g.Clear();
             for (long i = 0; i < 20; ++i) g.SetTextArray(i, "a");
             g.SetCellBackColor(0xFF);
             g.SetMergeRow(0, TRUE);
             g.Refresh();
         },
         0},
        {"batch ended by redraw on",
         [](CMSHFlexGrid& g) {
             g.SetRedraw(FALSE);
             g.SetTextArray(0, "a");
             g.SetColAlignment(1, 4);
             // Turning redraw on again sends the one notification that stands for the whole batch,
             // so leaving this call out would keep the changes from being shown.
             g.SetRedraw(TRUE);
         },
         1},
    };
    for (const Case& c : cases) {
        GridWindow w(4, 5);
        // Created after the window, so notifications from building the control are not counted,
        // and destroyed at the end of the pass, so the next row starts at zero.
        CountingHost host;
        c.op(w.grid);
        EXPECT_EQ(host.contentChanges, c.notifications) << c.name;
    }
    // The state changes while redraw is off; it is only not shown.
    GridWindow w(4, 5);
    w.grid.SetRedraw(FALSE);
    w.grid.SetTextArray(3, "P0");
    EXPECT_EQ(w.grid.GetTextMatrix(0, 3), "P0");
    EXPECT_FALSE(w.grid.GetRedraw());
}

TEST(Grid, EqualNeighboursMergeInRowsThatAllowIt) {
    using Runs = std::vector<std::pair<int, int>>;
    // A run is given as first column and length. In "", P0, P0, P1, P1 the pairs start at columns
    // 1 and 3, giving {1, 2} and {3, 2}; a cell without an equal direct neighbour gives no run, so
    // a, b, a, b, a yields none.
    struct Case {
        std::vector<const char*> texts;
        int mode;
        bool rowAllowed;
        Runs want;
    } cases[] = {
        {{"", "P0", "P0", "P1", "P1"}, 1, true, {{1, 2}, {3, 2}}},
        {{"a", "a", "a", "a", "a"}, 1, true, {{0, 5}}},
        {{"a", "b", "a", "b", "a"}, 1, true, {}},
        {{"", "", "", "x", "x"}, 1, true, {{3, 2}}}, // empty cells never merge
        {{"P0", "p0", "P0", "P0", ""}, 1, true, {{2, 2}}}, // case matters
        {{"", "P0", "P0", "P1", "P1"}, 0, true, {}},
        {{"", "P0", "P0", "P1", "P1"}, 1, false, {}},
        {{"", "P0", "P0", "P1", "P1"}, 2, true, {{1, 2}, {3, 2}}},
    };
    for (const Case& c : cases) {
        GridWindow w(2, 5);
        for (long i = 0; i < 5; ++i) {
            w.grid.SetTextArray(i, c.texts[size_t(i)]);
            // Index 5 + i is column i of row 1. Both rows hold equal texts, so permission is what
            // separates them, and row 1 must give no runs in all the cases.
            w.grid.SetTextArray(5 + i, c.texts[size_t(i)]);
        }
        w.grid.SetMergeCells(c.mode);
        w.grid.SetMergeRow(0, c.rowAllowed);
        const GridExtra& g = *GridExtra::Find(w.wnd);
        EXPECT_EQ(g.MergedRuns(0), c.want) << c.texts[1] << c.texts[2] << " mode " << c.mode;
        EXPECT_EQ(g.MergedRuns(1), Runs{}) << "row 1 was not allowed to merge";
        EXPECT_EQ(g.MergedRuns(2), Runs{}) << "no row 2";
    }
}

TEST(Grid, ClickOnACellNotifiesTheParent) {
    struct Case {
        int row, col;
        bool enabled, visible;
        bool taken;
    } cases[] = {
        {2, 3, true, true, true},   {0, 0, true, true, true},  {3, 4, true, true, true},
        {4, 0, true, true, false},  {0, 5, true, true, false}, {-1, 0, true, true, false},
        {1, 1, false, true, false}, {1, 1, true, false, false},
    };
    for (const Case& c : cases) {
        GridWindow w(4, 5);
        w.wnd->enabled = c.enabled;
        w.wnd->visible = c.visible;
        // A click that is taken moves the mouse cell and the current cell together and notifies
        // the parent once. One that is refused leaves all four positions at their initial 0, so
        // for cell 0,0 just the result and the recorded click tell the two apart.
        EXPECT_EQ(afxuser::ClickCell(w.wnd, c.row, c.col), c.taken) << c.row << "," << c.col;
        EXPECT_EQ(w.parent.clicks, c.taken ? std::vector<UINT>{601} : std::vector<UINT>{});
        EXPECT_EQ(w.grid.GetMouseRow(), c.taken ? c.row : 0);
        EXPECT_EQ(w.grid.GetMouseCol(), c.taken ? c.col : 0);
        EXPECT_EQ(w.grid.GetRow(), c.taken ? c.row : 0);
        EXPECT_EQ(w.grid.GetCol(), c.taken ? c.col : 0);
    }
    // A disabled parent disables the grid; other controls take no cell clicks.
    GridWindow w(4, 5);
    // The grid's own enabled flag stays set here; the state of the parent alone is enough to
    // refuse the click.
    w.parentState.enabled = false;
    EXPECT_FALSE(afxuser::ClickCell(w.wnd, 0, 0));
    DlgItem button = dlg::Push(603, "B");
    EXPECT_FALSE(afxuser::ClickCell(AfxCreateControl(&w.parentState, button), 0, 0));
}
