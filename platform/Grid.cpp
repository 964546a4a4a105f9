/*
 * Keeps a grid's cells in one vector, row by row, with separate vectors for column and row
 * properties. The size is set at construction, and reads outside it give neutral defaults instead
 * of failing. Of attaches the state to a window when it is first needed, Find only looks for it,
 * and MergedRuns works out merging from the current texts on each call.
 */
#include "Grid.h"

#include <algorithm>

GridExtra::GridExtra(int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)) {
    // The accessors check an index against rows_ and cols_ alone, so these public vectors must
    // keep the lengths given here.
    colWidths.assign(size_t(cols_), kDefaultColWidth);
    colAlignment.assign(size_t(cols_), kAlignGeneral);
    rowHeights.assign(size_t(rows_), kDefaultRowHeight);
    mergeRows.assign(size_t(rows_), false);
    // Widening before the multiplication avoids int overflow.
    cells_.resize(size_t(rows_) * size_t(cols_));
}

GridExtra::Cell* GridExtra::At(int r, int c) {
    // With 10 columns, row 2, column 3 is element 23.
    return InRange(r, c) ? &cells_[size_t(r) * size_t(cols_) + size_t(c)] : nullptr;
}

const GridExtra::Cell* GridExtra::At(int r, int c) const {
    return InRange(r, c) ? &cells_[size_t(r) * size_t(cols_) + size_t(c)] : nullptr;
}

CString GridExtra::Text(int r, int c) const {
    const Cell* cell = At(r, c);
    return cell ? cell->text : CString();
}

COLORREF GridExtra::BackColor(int r, int c) const {
    const Cell* cell = At(r, c);
    return cell && cell->backColorSet ? cell->backColor : kDefaultBackColor;
}

int GridExtra::ColWidth(int c) const { return c >= 0 && c < cols_ ? colWidths[size_t(c)] : 0; }

int GridExtra::RowHeight(int r) const { return r >= 0 && r < rows_ ? rowHeights[size_t(r)] : 0; }

short GridExtra::ColAlignment(int c) const { return c >= 0 && c < cols_ ? colAlignment[size_t(c)] : kAlignGeneral; }

bool GridExtra::MergeRow(int r) const { return r >= 0 && r < rows_ && mergeRows[size_t(r)]; }

std::vector<std::pair<int, int>> GridExtra::MergedRuns(int r) const {
    std::vector<std::pair<int, int>> runs;
    // MergeRow is false for a row outside the table, so the At calls below cannot return null.
    if (mergeCells == 0 || !MergeRow(r)) return runs;
    int c = 0;
    while (c < cols_) {
        const CString& text = At(r, c)->text;
        int end = c + 1;
        while (!text.IsEmpty() && end < cols_ && At(r, end)->text == text) ++end;
        // The texts A, A, empty, empty, B, B, B give (0, 2) and (4, 3); empty cells stay single.
        if (end - c >= 2) runs.emplace_back(c, end - c);
        c = end;
    }
    return runs;
}

void GridExtra::ClearCells() {
    // Sizes, alignment and merge settings are left as they are.
    for (Cell& cell : cells_) cell = Cell();
}

GridExtra& GridExtra::Of(WndState* wnd) {
    if (auto* g = dynamic_cast<GridExtra*>(wnd->extra.get())) return *g;
    int rows = wnd->item ? wnd->item->rows : 0, cols = wnd->item ? wnd->item->cols : 0;
    // Replaces any extra state of another type, destroying it. A window without a template item
    // gets a 0 by 0 grid.
    wnd->extra = std::make_unique<GridExtra>(rows, cols);
    return *static_cast<GridExtra*>(wnd->extra.get());
}

const GridExtra* GridExtra::Find(const WndState* wnd) {
    return wnd ? dynamic_cast<const GridExtra*>(wnd->extra.get()) : nullptr;
}
