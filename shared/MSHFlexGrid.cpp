/*
 * Gives the crossbar pages access to a grid whose rows, columns, cells and flags live in the
 * GridExtra of the window state, not in this wrapper. The methods look that object up on each
 * call, check the position, then read or write it. Setters that alter what is shown finish with
 * Changed, which stays silent while redraw is off. SetRow and SetCol choose the cell that the
 * colour methods work on.
 */
#include "MSHFlexGrid.h"

#include "Grid.h"

#include <algorithm>

// Whether a position given as long lies in 0 .. n-1.
static bool Within(long v, int n) { return v >= 0 && v < n; }

// Null while no window is attached or the window is of another kind; callers test for it and then
// do nothing or return an empty value.
GridExtra* CMSHFlexGrid::Grid() const {
    WndState* s = State();
    return s && s->kind == WndKind::Grid ? &GridExtra::Of(s) : nullptr;
}

void CMSHFlexGrid::Changed() {
    GridExtra* g = Grid();
    if (g && g->redraw) AfxWindowChanged(State(), WC_CONTENT);
}

long CMSHFlexGrid::GetRows() {
    GridExtra* g = Grid();
    return g ? g->Rows() : 0;
}

long CMSHFlexGrid::GetCols(long band) {
    GridExtra* g = Grid();
    return g && band == 0 ? g->Cols() : 0;
}

// Moves the current cell without calling Changed, as no content is altered.
void CMSHFlexGrid::SetRow(long row) {
    GridExtra* g = Grid();
    if (g && Within(row, g->Rows())) g->row = int(row);
}

long CMSHFlexGrid::GetRow() {
    GridExtra* g = Grid();
    return g ? g->row : 0;
}

void CMSHFlexGrid::SetCol(long col) {
    GridExtra* g = Grid();
    if (g && Within(col, g->Cols())) g->col = int(col);
}

long CMSHFlexGrid::GetCol() {
    GridExtra* g = Grid();
    return g ? g->col : 0;
}

// With 20 columns, index 45 is row 2, column 5. The test for zero columns has to come before the
// divisions, and a null text empties the cell.
void CMSHFlexGrid::SetTextArray(long index, LPCTSTR text) {
    GridExtra* g = Grid();
    if (!g || g->Cols() == 0 || index < 0 || index / g->Cols() >= g->Rows()) return;
    g->At(int(index / g->Cols()), int(index % g->Cols()))->text = text ? text : "";
    Changed();
}

CString CMSHFlexGrid::GetTextMatrix(long row, long col) {
    GridExtra* g = Grid();
    return g && Within(row, g->Rows()) && Within(col, g->Cols()) ? g->Text(int(row), int(col)) : CString();
}

long CMSHFlexGrid::GetColWidth(long col, long band) {
    GridExtra* g = Grid();
    return g && band == 0 && Within(col, g->Cols()) ? g->ColWidth(int(col)) : 0;
}

void CMSHFlexGrid::SetColWidth(long col, long band, long twips) {
    GridExtra* g = Grid();
    if (!g || band != 0 || !Within(col, g->Cols())) return;
    // The cap at 0x7FFFFFFF keeps the value within int where long is wider.
    g->colWidths[size_t(col)] = twips < 0 ? GridExtra::kDefaultColWidth : int(std::min(twips, 0x7FFFFFFFL));
    Changed();
}

long CMSHFlexGrid::GetRowHeight(long row) {
    GridExtra* g = Grid();
    return g && Within(row, g->Rows()) ? g->RowHeight(int(row)) : 0;
}

void CMSHFlexGrid::SetRowHeight(long row, long twips) {
    GridExtra* g = Grid();
    if (!g || !Within(row, g->Rows())) return;
    g->rowHeights[size_t(row)] = twips < 0 ? GridExtra::kDefaultRowHeight : int(std::min(twips, 0x7FFFFFFFL));
    Changed();
}

void CMSHFlexGrid::SetColAlignment(long col, short value) {
    GridExtra* g = Grid();
    if (!g || !Within(col, g->Cols())) return;
    g->colAlignment[size_t(col)] = value;
    Changed();
}

void CMSHFlexGrid::SetMergeCells(long value) {
    GridExtra* g = Grid();
    if (!g) return;
    g->mergeCells = int(value);
    Changed();
}

void CMSHFlexGrid::SetMergeRow(long row, BOOL on) {
    GridExtra* g = Grid();
    if (!g || !Within(row, g->Rows())) return;
    g->mergeRows[size_t(row)] = on != FALSE;
    Changed();
}

void CMSHFlexGrid::SetCellBackColor(unsigned long color) {
    GridExtra* g = Grid();
    GridExtra::Cell* cell = g ? g->At(g->row, g->col) : nullptr;
    if (!cell) return;
    cell->backColor = COLORREF(color);
    // Colour 0 is black, a real colour, so this flag and not the value tells that one was set.
    cell->backColorSet = true;
    Changed();
}

unsigned long CMSHFlexGrid::GetCellBackColor() {
    GridExtra* g = Grid();
    return g && g->InRange(g->row, g->col) ? g->BackColor(g->row, g->col) : 0;
}

void CMSHFlexGrid::SetRedraw(BOOL redraw) {
    GridExtra* g = Grid();
    if (!g) return;
    // Stored before Changed tests it: switching on reports the changes made meanwhile, switching
    // off reports nothing.
    g->redraw = redraw != FALSE;
    Changed();
}

BOOL CMSHFlexGrid::GetRedraw() {
    GridExtra* g = Grid();
    return g && g->redraw;
}

void CMSHFlexGrid::Clear() {
    GridExtra* g = Grid();
    if (!g) return;
    g->ClearCells();
    Changed();
}

// Has no effect while redraw is off.
void CMSHFlexGrid::Refresh() { Changed(); }

long CMSHFlexGrid::GetMouseRow() {
    GridExtra* g = Grid();
    return g ? g->mouseRow : 0;
}

long CMSHFlexGrid::GetMouseCol() {
    GridExtra* g = Grid();
    return g ? g->mouseCol : 0;
}

void ClearPinGrid(CMSHFlexGrid& grid) {
    grid.Clear();
    long cols = grid.GetCols(0);
    grid.SetColWidth(0, 0, 800);
    // Starts at 1 to leave the label column its own width and alignment.
    for (long c = 1; c < cols; ++c) {
        grid.SetColWidth(c, 0, 350);
        grid.SetColAlignment(c, 4);
    }
    grid.SetMergeCells(1);
    grid.SetMergeRow(0, TRUE);
}

