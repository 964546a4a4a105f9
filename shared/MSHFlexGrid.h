// Wrapper of the grid control that the crossbar pages draw their pin table into; bound to the
// control by DDX_Control. Rows, columns and indexes outside the grid are ignored (reads give an
// empty text or 0). Band numbers other than 0 name no band.
#pragma once

#include "afxwin.h"

class GridExtra;

class CMSHFlexGrid : public CWnd {
public:
    long GetRows();
    long GetCols(long band);
    void SetRow(long row);
    long GetRow();
    void SetCol(long col);
    long GetCol();
    // index = row * column count + column
    void SetTextArray(long index, LPCTSTR text);
    CString GetTextMatrix(long row, long col);
    long GetColWidth(long col, long band);
    // A negative width restores the default.
    void SetColWidth(long col, long band, long twips);
    long GetRowHeight(long row);
    void SetRowHeight(long row, long twips);
    void SetColAlignment(long col, short value);
    void SetMergeCells(long value);
    void SetMergeRow(long row, BOOL on);
    // Colour (0x00BBGGRR) of the current cell.
    void SetCellBackColor(unsigned long color);
    unsigned long GetCellBackColor();
    // While off, changes are not shown; switching it on shows them at once.
    void SetRedraw(BOOL redraw);
    BOOL GetRedraw();
    // Empties every cell text and puts every cell colour back to the default.
    void Clear();
    void Refresh();
    long GetMouseRow();
    long GetMouseCol();

private:
    GridExtra* Grid() const;
    void Changed();
};

// The layout every pin grid starts from: cells cleared, the label column 800 twips wide, the pin
// columns 350 twips and centred, equal port names in row 0 merged into one header.
void ClearPinGrid(CMSHFlexGrid& grid);

