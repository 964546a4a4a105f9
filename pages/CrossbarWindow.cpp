/*
 * Maps pins and signal rows to grid cells and control visibility for one window position.
 * LayoutGrid, PaintGrid and ControlVisibility all filter through PinVisible and RowVisible, then
 * shift by Column and GridRow, so captions, marks and controls stay aligned. They must therefore
 * be given the same window, h and v.
 */
#include "CrossbarWindow.h"

#include <algorithm>

namespace pages::xbar {

int CrossbarWindow::Columns(const CrossbarSignalList& list) const {
    return pinColumns ? pinColumns : std::max(list.pinCount, list.gridPins);
}

int CrossbarWindow::Rows(const CrossbarSignalList& list) const {
    return rowCount ? rowCount : int(list.signals.size());
}

bool CrossbarWindow::PinVisible(int pin, int h) const {
    // With pinStep and pinColumns 16, h = 1 shows pins 16 to 31, and Column puts pin 16 in column
    // 1; column 0 holds the signal names.
    return pinColumns == 0 || (pin >= h * pinStep && pin < h * pinStep + pinColumns);
}

int CrossbarWindow::Column(int pin, int h) const { return pin - h * pinStep + 1; }

bool CrossbarWindow::RowVisible(int gridRow, int v) const {
    return rowCount == 0 || (gridRow >= v * rowStep && gridRow < v * rowStep + rowCount);
}

int CrossbarWindow::GridRow(int gridRow, int v) const { return gridRow - v * rowStep + 2; }

GridLayout LayoutGrid(const CrossbarSignalList& list, const CrossbarWindow& window, int h, int v) {
    GridLayout g;
    g.columns = window.Columns(list) + 1;
    g.rows = window.Rows(list) + 2;
    g.cells.push_back({1, 0, "Pin I/O"});
    for (int pin = 0, pins = std::max(list.pinCount, list.gridPins); pin < pins; ++pin) {
        if (!window.PinVisible(pin, h)) continue;
        g.cells.push_back({0, window.Column(pin, h), FormatString("P%d", pin / 8)});
        g.cells.push_back({1, window.Column(pin, h), FormatString("%d", pin % 8)});
    }
    for (const CrossbarSignal& s : list.signals)
        if (window.RowVisible(s.gridRow, v)) g.cells.push_back({window.GridRow(s.gridRow, v), 0, s.name});
    return g;
}

GridPaint PaintGrid(const GridMarks& marks, const CrossbarWindow& window, int h, int v) {
    GridPaint p;
    for (int pin : marks.skippedPins)
        if (window.PinVisible(pin, h)) p.skippedColumns.push_back(window.Column(pin, h));
    for (auto [row, pin] : marks.assigned)
        if (window.PinVisible(pin, h) && window.RowVisible(row, v))
            p.assignedCells.emplace_back(window.GridRow(row, v), window.Column(pin, h));
    return p;
}

namespace {

// A control without a twin follows `visible` alone. Of a twin pair at most one is shown: the first
// control in half 0, the other in half 1. Id 0 means no control and adds nothing.
void Show(std::vector<std::pair<int, bool>>& out, const CrossbarPackage& package, int id, bool visible, int half) {
    if (!id) return;
    const int twin = TwinOf(package, id);
    out.emplace_back(id, visible && (!twin || half == 0));
    if (twin) out.emplace_back(twin, visible && half == 1);
}

} // namespace

std::vector<std::pair<int, bool>> ControlVisibility(const CrossbarSignalList& list, const CrossbarPackage& package,
                                                    const CrossbarWindow& window, int h, int v) {
    std::vector<std::pair<int, bool>> out;
    for (const auto* records : {&list.skipBits, &list.inputModeBits, &list.outputModeBits}) {
        for (size_t i = 0; i < records->size(); ++i) {
            const CrossbarSignal& s = (*records)[i];
            // Skip records may jump over pins (moreSkipPins), so their pin is read from the
            // record; for the mode records the index is the pin.
            const int pin = records == &list.skipBits ? s.firstPin : int(i);
            Show(out, package, s.controlId, window.PinVisible(pin, h), h);
        }
    }
    for (size_t i = 0; i < list.signals.size(); ++i) {
        const CrossbarSignal& s = list.signals[i];
        // Neighbouring records can share one box, such as the steps of a count field. Only the
        // first of a run places it; a later record in another row half could otherwise contradict
        // that.
        if (i > 0 && list.signals[i - 1].controlId == s.controlId) continue;
        Show(out, package, s.controlId, window.RowVisible(s.gridRow, v), v);
    }
    return out;
}

int RecordControl(const CrossbarPackage& package, int id) {
    for (auto [first, second] : package.twins)
        if (second == id) return first;
    return id;
}

int TwinOf(const CrossbarPackage& package, int id) {
    for (auto [first, second] : package.twins) {
        if (first == id) return second;
        if (second == id) return first;
    }
    return 0;
}

// The codes are the Windows SB_ values. SB_ENDSCROLL (8) follows a finished scroll and lands in
// the default, so it does not undo the move just made.
int ScrollPosition(int code, int thumb, int current) {
    switch (code) {
    case 1: case 3: case 7: return 1;
    case 4: case 5: return thumb;
    case 0: case 2: case 6: return 0;
    default: return current;
    }
}

} // namespace pages::xbar
