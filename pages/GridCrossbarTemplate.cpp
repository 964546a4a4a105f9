#include "GridCrossbarTemplate.h"

namespace pages {

namespace {
constexpr int kGridX = 62;
}

int GridCrossbarPinX(int pin) { return 100 + (pin * 1535 + 50) / 100; } // 350 twips a column

int GridCrossbarRowY(const GridCrossbarForm& f, int row) { return f.gridY + (row * 986 + 50) / 100; }

GridCrossbarButtonRows GridCrossbarRows(const GridCrossbarForm& f) {
    const int mode = f.gridY + f.gridCy + 4;
    return {mode, mode + 10, mode + 20};
}

DlgTemplate GridCrossbarTemplate(const GridCrossbarForm& f) {
    using namespace dlg;
    std::vector<DlgItem> items;
    items.push_back(At(Grid(f.grid, f.gridRows, f.gridColumns), kGridX, f.gridY, f.gridCx, f.gridCy));
    for (const GridCrossbarSignal& s : f.signals) {
        const int y = GridCrossbarRowY(f, s.row) + s.dy;
        switch (s.kind) {
        case GridCrossbarSignal::Check:
            items.push_back(At(Check(s.id, s.text), s.x ? s.x : 12, y, s.cx ? s.cx : 48, 8));
            break;
        case GridCrossbarSignal::Box: items.push_back(At(Check(s.id, ""), s.x ? s.x : 50, y, s.cx ? s.cx : 10, 8)); break;
        case GridCrossbarSignal::Label: items.push_back(At(Label(s.text), s.x ? s.x : 32, y, s.cx ? s.cx : 16, 8)); break;
        }
    }
    items.insert(items.end(), f.gridExtras.begin(), f.gridExtras.end());
    const GridCrossbarButtonRows r = GridCrossbarRows(f);
    // The arrows end clear of the first pin column.
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 10, r.mode, 86, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 10, r.output, 86, 8));
    items.push_back(At(Label("Pin Skip -->", 0xFFFF, SS_RIGHT), 10, r.skip, 86, 8));
    for (int pin = 0; pin < f.pins; ++pin) {
        const int x = GridCrossbarPinX(pin);
        if (f.modeButtons[pin])
            items.push_back(At(Check(f.modeButtons[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, r.mode, 10, 9));
        if (f.outputButtons[pin])
            items.push_back(At(Check(f.outputButtons[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, r.output, 10, 9));
        if (f.skipBoxes[pin]) items.push_back(At(Check(f.skipBoxes[pin], ""), x + 1, r.skip, 10, 9));
    }
    items.insert(items.end(), f.buttonExtras.begin(), f.buttonExtras.end());
    items.push_back(At(Check(f.enableCrossbar, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), f.sideX, f.sideY,
                       74, 20));
    items.push_back(At(Check(f.weakPullup, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), f.sideX,
                       f.sideY + 24, 74, 20));
    items.insert(items.end(), f.sideExtras.begin(), f.sideExtras.end());
    items.push_back(At(Picture(f.assignedBitmap), f.sideX, 170, 10, 8));
    items.push_back(At(Label("Assigned"), f.sideX + 14, 170, 52, 8));
    items.push_back(At(Picture(f.skippedBitmap), f.sideX, 183, 10, 8));
    items.push_back(At(Label("Skipped"), f.sideX + 14, 183, 52, 8));
    if (f.oneLegendText) {
        items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), f.sideX, 200, 66, 40));
    } else {
        items.push_back(At(Label("D - Digital\nA - Analog"), f.sideX, 200, 66, 18));
        items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), f.sideX, 222, 66, 18));
    }
    DlgTemplate t;
    t.id = f.dialogId;
    t.caption = "Priority Crossbar";
    t.cx = f.cx;
    t.cy = f.cy;
    const int width = f.cx - 14, previewY = r.skip + 30;
    t.items = {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, width, r.skip + 16),
               At(Preview(f.preview), 7, previewY, width, f.cy - 7 - previewY)};
    return t;
}

std::vector<GridCrossbarSignal> GridCrossbarSixteenPinSignals(const CrossbarBinding& b) {
    using S = GridCrossbarSignal;
    return {{S::Check, b.uart0, "UART0", 2, 6},    {S::Check, b.spi0, "SPI0", 5, 6},
            {S::Check, b.smbus, "SMBus", 8, 6},    {S::Label, 0xFFFF, "CP0", 10, 6},
            {S::Box, b.cp0, "", 10, 1},            {S::Box, b.cp0a, "", 11, 1},
            {S::Check, b.sysclk, "SYSCLK", 12, 1}, {S::Label, 0xFFFF, "PCA", 14, 1},
            {S::Box, b.cexBoxes[0], "", 13, 1},    {S::Box, b.cexBoxes[1], "", 14, 1},
            {S::Box, b.cexBoxes[2], "", 15, 1},    {S::Check, b.eci, "ECI", 16, 1},
            {S::Check, b.t0, "Timer 0", 17, 1},    {S::Check, b.t1, "Timer 1", 18, 1}};
}

GridCrossbarForm GridCrossbarSixteenPinForm(const CrossbarBinding& b, UINT assignedBitmap, UINT skippedBitmap,
                                            UINT preview) {
    return {.dialogId = b.dialogId,
            .grid = b.grid,
            .gridRows = 19,
            .gridColumns = 18,
            .gridCx = 296,
            .gridCy = 188,
            .signals = GridCrossbarSixteenPinSignals(b),
            .pins = b.columns,
            .modeButtons = b.modeButtons,
            .outputButtons = b.outputButtons,
            .skipBoxes = b.skipBoxes,
            .sideX = 370,
            .enableCrossbar = b.enableCrossbar,
            .weakPullup = b.weakPullup,
            .assignedBitmap = assignedBitmap,
            .skippedBitmap = skippedBitmap,
            .cx = 454,
            .cy = 353,
            .preview = preview};
}

} // namespace pages
