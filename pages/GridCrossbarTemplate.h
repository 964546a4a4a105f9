// The dialog of the single priority crossbar on one grid: the signal boxes beside the grid's rows,
// the rows of pin buttons under it, the enable boxes and the legend beside it, the code preview
// below. A family gives its ids and rows as data.
#pragma once

#include "CrossbarPage.h"
#include "Resources.h"

#include <vector>

namespace pages {

// One control left of the grid, placed on a grid row.
struct GridCrossbarSignal {
    enum Kind { Check, Box, Label };
    Kind kind;
    UINT id;          // Label: 0xFFFF
    const char* text; // Box: ""
    int row;
    int dy;           // from the row's top
    int x = 0, cx = 0; // 0: the kind's own (Check 12/48, Box 50/10, Label 32/16)
};

struct GridCrossbarForm {
    UINT dialogId;
    UINT grid;
    int gridRows, gridColumns;
    int gridY = 20, gridCx, gridCy;
    std::vector<GridCrossbarSignal> signals = {};
    std::vector<DlgItem> gridExtras = {}; // after the signal boxes
    // The pin columns' buttons under the grid (an id 0: none in that column).
    int pins;
    const UINT* modeButtons;
    const UINT* outputButtons;
    const UINT* skipBoxes;
    std::vector<DlgItem> buttonExtras = {}; // after the pin buttons
    int sideX, sideY = 20;
    UINT enableCrossbar, weakPullup;
    std::vector<DlgItem> sideExtras = {}; // after the two enable boxes
    UINT assignedBitmap, skippedBitmap;
    bool oneLegendText = false; // the digital/analog and drain legends in one text
    int cx, cy;
    UINT preview;
};

// Where a pin column and a grid row start, and the y of the three button rows.
int GridCrossbarPinX(int pin);
int GridCrossbarRowY(const GridCrossbarForm& f, int row);
struct GridCrossbarButtonRows {
    int mode, output, skip;
};
GridCrossbarButtonRows GridCrossbarRows(const GridCrossbarForm& f);

DlgTemplate GridCrossbarTemplate(const GridCrossbarForm& f);

// The signal boxes of the 19-row grid of sixteen pins with three CEX rows, from the binding's ids:
// UART0, SPI0, SMBus, CP0/CP0A under one "CP0" label, SYSCLK, the CEX boxes under "PCA", ECI,
// Timer 0 and Timer 1.
std::vector<GridCrossbarSignal> GridCrossbarSixteenPinSignals(const CrossbarBinding& b);
// The whole 454 x 353 dialog of that grid (its columns and pin buttons, enable boxes and ids from
// the binding) with the two legend pictures and the preview.
GridCrossbarForm GridCrossbarSixteenPinForm(const CrossbarBinding& b, UINT assignedBitmap, UINT skippedBitmap,
                                            UINT preview);

} // namespace pages
