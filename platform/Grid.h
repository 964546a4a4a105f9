// State of a grid control: a table of cell texts and colours with column widths and row
// heights in twips, column alignment, merging of equal neighbours and a current cell.
#pragma once

#include "afxwin.h"

#include <utility>
#include <vector>

class GridExtra : public WndExtra {
public:
    static constexpr COLORREF kDefaultBackColor = 0xFFFFFF;
    static constexpr int kDefaultColWidth = 960;  // twips
    static constexpr int kDefaultRowHeight = 240; // twips
    static constexpr short kAlignGeneral = 9;     // left for text, right for numbers
    static constexpr short kAlignCenterCenter = 4;

    struct Cell {
        CString text;
        COLORREF backColor = kDefaultBackColor;
        bool backColorSet = false;
    };

    GridExtra(int rows, int cols);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool InRange(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    // nullptr outside the table.
    Cell* At(int row, int col);
    const Cell* At(int row, int col) const;
    CString Text(int row, int col) const;
    // The colour a cell shows: the default where none was set.
    COLORREF BackColor(int row, int col) const;
    int ColWidth(int col) const;
    int RowHeight(int row) const;
    short ColAlignment(int col) const;
    bool MergeRow(int row) const;
    // Runs of two or more equal, non-empty neighbouring texts of a row that merge into one
    // cell: (first column, length). None unless merging is on and allowed in the row.
    std::vector<std::pair<int, int>> MergedRuns(int row) const;
    // Empties every text and puts every colour back to the default.
    void ClearCells();

    std::vector<int> colWidths;   // twips
    std::vector<int> rowHeights;  // twips
    std::vector<short> colAlignment;
    std::vector<bool> mergeRows;
    int mergeCells = 0;           // 0: no merging
    int row = 0, col = 0;         // the current cell
    bool redraw = true;           // off: changes are not shown until it is on again
    int mouseRow = 0, mouseCol = 0; // the cell of the last click

    // The grid state of a window, created on first use with the template's size.
    static GridExtra& Of(WndState* wnd);
    static const GridExtra* Find(const WndState* wnd);

private:
    int rows_, cols_;
    std::vector<Cell> cells_; // row by row
};
