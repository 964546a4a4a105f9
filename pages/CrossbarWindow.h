// What a table-driven crossbar page shows of its grid and controls: the whole table (high
// resolution) or one of two pin halves and one of two signal halves chosen by two scroll bars
// (low resolution), with twin controls for a pin or box that both halves show.
#pragma once

#include "CrossbarTables.h"

namespace pages::xbar {

// A window of pinColumns pins starting at h * pinStep and rowCount signal rows starting at
// v * rowStep; 0 columns or rows: all of them (high resolution, h = v = 0).
struct CrossbarWindow {
    int pinStep = 0, pinColumns = 0;
    int rowStep = 0, rowCount = 0;

    int Columns(const CrossbarSignalList& list) const; // pin columns
    int Rows(const CrossbarSignalList& list) const;    // signal rows
    bool PinVisible(int pin, int h) const;
    int Column(int pin, int h) const;      // grid column of a visible pin
    bool RowVisible(int gridRow, int v) const;
    int GridRow(int gridRow, int v) const; // grid row of a visible signal (two header rows above)
};

struct GridCell {
    int row, column;
    CString text;
    bool operator==(const GridCell&) const = default;
};

// The grid's size and captions: "Pin I/O" at (1, 0), "P<port>" and "<bit>" above each pin
// column, the signal names down column 0.
struct GridLayout {
    int rows = 0, columns = 0;
    std::vector<GridCell> cells;
};
GridLayout LayoutGrid(const CrossbarSignalList& list, const CrossbarWindow& window, int h, int v);

// The decode's marks that fall into the window: skipped columns and assigned (row, column) cells.
struct GridPaint {
    std::vector<int> skippedColumns;
    std::vector<std::pair<int, int>> assignedCells;
    bool operator==(const GridPaint&) const = default;
};
GridPaint PaintGrid(const GridMarks& marks, const CrossbarWindow& window, int h, int v);

// Shown state of every pin control and signal box at the window position; a twin pair shows its
// first control in the first half and its twin in the second.
std::vector<std::pair<int, bool>> ControlVisibility(const CrossbarSignalList& list, const CrossbarPackage& package,
                                                    const CrossbarWindow& window, int h, int v);

// The control whose record a click on `id` applies (the first of a twin pair), and the other
// control of its pair (0 when it has none).
int RecordControl(const CrossbarPackage& package, int id);
int TwinOf(const CrossbarPackage& package, int id);

// The scroll bar position after a scroll notification: line/page down and bottom 1, thumb position
// and track the thumb, line/page up and top 0; any other code keeps `current`.
int ScrollPosition(int code, int thumb, int current);

} // namespace pages::xbar
