/*
 * Builds the two crossbar dialogs, a small one with a scrolled grid and a large one with room for
 * 24 pin columns, and adds them with their bitmaps to a resource module. Frame makes what both
 * share: the group box, the grid and the serial boxes; the small helpers then append legends, keys
 * and labels at positions given by the caller. Both dialogs take their control ids from one
 * binding, so a control keeps its id whichever dialog is opened. Coordinates are dialog units
 * measured from the dialog's corner, also for controls drawn inside the group box.
 */
#include "CrossbarDialogs.h"

#include <algorithm>
#include <cstring>

namespace pages {

namespace {

using namespace dlg;

// BS_PUSHLIKE draws a check box as a button that stays down while checked, so the A and O buttons
// keep a two-state value.
constexpr DWORD kPushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;

void AddBitmaps(CResourceModule& module, const CrossbarDialogIds& ids) {
    AddLegendBitmaps(module, ids.assignedBitmap, ids.skippedBitmap);
    // The region bitmaps need four consecutive ids. The remainder and quotient by 2 walk a two by
    // two square: quarters 0, 1, 2 and 3 give (0, 0), (1, 0), (0, 1) and (1, 1).
    for (int quarter = 0; quarter < 4; ++quarter)
        module.AddBitmap(RegionBitmap(ids.firstRegionBitmap + UINT(quarter), quarter % 2, quarter / 2));
}

// The colour samples beside the grid, the second dy below the first.
void AddLegend(std::vector<DlgItem>& items, const CrossbarDialogIds& ids, int x, int y, int labelCx, int dy) {
    items.push_back(At(Picture(ids.assignedBitmap), x, y, 10, 8));
    items.push_back(At(Label("Assigned"), x + 14, y, labelCx, 8));
    items.push_back(At(Picture(ids.skippedBitmap), x, y + dy, 10, 8));
    items.push_back(At(Label("Skipped"), x + 14, y + dy, labelCx, 8));
}

void AddKeys(std::vector<DlgItem>& items, int x, int y, int cx) {
    items.push_back(At(Label("D - Digital\nA - Analog"), x, y, cx, 18));
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), x, y + 20, cx, 18));
}

// The offsets 0, 9 and 19 repeat those of the button rows: 182, 191 and 201 in the small dialog,
// 300, 309 and 319 in the large one. Move a row and its label together.
void AddPinRowLabels(std::vector<DlgItem>& items, int y) {
    items.push_back(At(Label("Analog / Digital -->"), 38, y, 62, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->"), 14, y + 9, 86, 8));
    items.push_back(At(Label("Pin Skip -->"), 60, y + 19, 40, 8));
}

// UART0, SPI1, SPI0 and SMBus beside their grid rows, the same in both dialogs.
void AddSerialBoxes(std::vector<DlgItem>& items, const CrossbarBinding& b) {
    // Starts and widths differ with the captions, but each box ends at x = 60 (19 + 41, 23 + 37,
    // 25 + 35), just short of the grid at 62. The other peripheral boxes in both dialogs keep to
    // the same edge.
    items.push_back(At(Check(b.uart0, "UART0"), 19, 46, 41, 8));
    items.push_back(At(Check(b.spi1, "SPI1"), 23, 76, 37, 8));
    items.push_back(At(Check(b.spi0, "SPI0"), 23, 115, 37, 8));
    items.push_back(At(Check(b.smbus, "SMBus"), 25, 143, 35, 11));
}

// The pin-function labels at (x, y, cx, cy); one with a text of its own is as tall as its lines,
// from textY on.
struct Box {
    int x, y, cx, cy;
};

void AddFunctionLabels(std::vector<DlgItem>& items, const UINT (&ids)[3], const char* const (&texts)[3],
                       Box placeholder, int textY) {
    for (int k = 0; k < 3; ++k) {
        // An id of 0 means the label does not exist. A label with an id but a null text gets the
        // placeholder caption and the full placeholder box.
        if (ids[k] == 0) continue;
        if (!texts[k]) {
            items.push_back(At(Label("P0.0 - VREF", ids[k]), placeholder.x, placeholder.y, placeholder.cx, placeholder.cy));
            continue;
        }
        // One line more than there are newlines: "a\nb\nc" has two, so the label is 3 * 8 = 24
        // units tall.
        const int lines = 1 + int(std::count(texts[k], texts[k] + std::strlen(texts[k]), '\n'));
        items.push_back(At(Label(texts[k], ids[k]), placeholder.x, textY, placeholder.cx, 8 * lines));
    }
}

struct GridShape {
    int rows, cols, cx, cy;
};

// The dialog with its group box, the grid at its left top and the serial boxes beside it.
DlgTemplate Frame(const CrossbarBinding& b, UINT id, int cx, int cy, int groupCy, GridShape grid) {
    DlgTemplate t;
    t.id = id;
    t.caption = "Priority Crossbar";
    t.cx = cx;
    t.cy = cy;
    // The group's children stay empty and the grid and boxes are added beside it as items of the
    // dialog. The width cx - 14 leaves 7 units on either side: 365 of 379, or 542 of 556, the same
    // widths the previews use.
    t.items.push_back(At(Group("Crossbar Priority Decoder Setup", {}), 7, 7, cx - 14, groupCy));
    t.items.push_back(At(Grid(b.grid, grid.rows, grid.cols), 62, 20, grid.cx, grid.cy));
    AddSerialBoxes(t.items, b);
    return t;
}

void AddLoresDialog(CResourceModule& module, const CrossbarBinding& b, const CrossbarDialogIds& ids) {
    // The grid has 13 columns here against 25 in the large dialog, one more than the 12 or 24 pin
    // positions below it.
    DlgTemplate t = Frame(b, b.loresDialogId, 379, 290, 218, {15, 13, 220, 148});
    auto& items = t.items;
    items.push_back(At(Check(b.cp0, "CP0"), 27, 158, 33, 9));
    items.push_back(At(Check(b.cp0a, "CP0A"), 25, 41, 35, 9));
    items.push_back(At(Check(b.cp1, "CP1"), 25, 52, 35, 9));
    items.push_back(At(Check(b.cp1a, "CP1A"), 21, 61, 39, 9));
    items.push_back(At(Check(b.sysclk, "SYSCLK"), 9, 71, 51, 10));
    const int cexY[6] = {81, 90, 100, 110, 120, 130};
    // The second box starts further left and is 33 wide instead of 11, which leaves room for a
    // caption; its right edge is still 27 + 33 = 60.
    for (int k = 0; k < 6; ++k)
        items.push_back(k == 1 ? At(Check(b.cexBoxes[k], ""), 27, 90, 33, 9)
                               : At(Check(b.cexBoxes[k], ""), 49, cexY[k], 11, 9));
    items.push_back(At(Label("PCA", b.pcaLabel), 32, 105, 16, 8));
    items.push_back(At(Check(b.eci, "ECI"), 35, 140, 25, 9));
    items.push_back(At(Check(b.t0, "Timer 0"), 21, 149, 39, 9));
    items.push_back(At(Check(b.t1, "Timer 1"), 23, 159, 37, 10));
    // The crossbar bits take the column's width, to the group box's edge.
    items.push_back(At(Check(b.enableCrossbar, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), 303, 15, 69, 17));
    items.push_back(At(Check(b.weakPullup, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), 303, 32, 69, 16));
    // The bars frame the grid's cells and meet at its lower right corner: the horizontal one runs
    // from 96 to 281, and the vertical one stands at 281 from 40 to 168.
    items.push_back(At(Scroll(b.hscroll, SBS_HORZ), 96, 168, 185, 9));
    items.push_back(At(Scroll(b.vscroll, SBS_VERT), 281, 40, 10, 128));
    items.push_back(At(Label("Crossbar Region:"), 309, 169, 60, 8));
    // The four pictures lie over one another at almost the same spot, so they are meant to be seen
    // one at a time.
    for (int k = 0; k < 4; ++k)
        items.push_back(At(Picture(ids.firstRegionBitmap + UINT(k), b.regionPictures[k]), 302, k == 2 ? 190 : 191, 43, 30));
    AddLegend(items, ids, 303, 104, 50, 11);
    AddKeys(items, 303, 128, 65);
    AddFunctionLabels(items, ids.loresFunctionLabels, ids.loresFunctionTexts, {303, 60, 60, 30}, 50);
    // Columns are 15 or 16 units apart, so the positions are listed instead of multiplied out; a
    // change to the grid's width or column count needs new lists.
    const int buttonX[12] = {101, 116, 131, 147, 162, 177, 192, 208, 223, 238, 254, 269};
    const int skipX[12] = {101, 117, 132, 147, 162, 178, 193, 208, 224, 239, 254, 270};
    for (int pin = 0; pin < 24; ++pin) {
        // Pins 12 to 23 lie exactly over pins 0 to 11: pin 17 has place 5 and shares x = 177 with
        // pin 5. Two controls thus occupy each place, and which one shows has to follow the
        // scrolled part of the grid.
        int place = pin % 12;
        items.push_back(At(Check(b.modeButtons[pin], "A", kPushLike), buttonX[place], 182, 9, 8));
        items.push_back(At(Check(b.outputButtons[pin], "O", kPushLike), buttonX[place], 191, 9, 8));
        items.push_back(At(Check(b.skipBoxes[pin], ""), skipX[place], 201, 9, 8));
    }
    AddPinRowLabels(items, 182);
    items.push_back(At(Preview(ids.preview), 7, 231, 365, 52));
    module.AddDialog(t);
}

void AddHiresDialog(CResourceModule& module, const CrossbarBinding& b, const CrossbarDialogIds& ids) {
    // With all 24 pins side by side there are no scroll bars and no region pictures, so code that
    // serves both dialogs must allow for their absence here.
    DlgTemplate t = Frame(b, b.dialogId, 556, 390, 323, {28, 25, 404, 276});
    auto& items = t.items;
    // One label stands for a pair of boxes: it sits at 163, between the boxes at 158 and 168. In
    // the small dialog the two boxes carry captions of their own.
    items.push_back(At(Label("CP0"), 34, 163, 14, 8));
    items.push_back(At(Check(b.cp0, ""), 51, 158, 9, 9));
    items.push_back(At(Check(b.cp0a, ""), 51, 168, 9, 9));
    items.push_back(At(Label("CP1", ids.cp1Label), 34, 183, 14, 8));
    items.push_back(At(Check(b.cp1, ""), 49, 179, 11, 9));
    items.push_back(At(Check(b.cp1a, ""), 49, 188, 11, 9));
    items.push_back(At(Check(b.sysclk, "SYSCLK"), 9, 198, 51, 10));
    items.push_back(At(Label("PCA"), 32, 232, 16, 8));
    const int cexY[6] = {208, 217, 227, 237, 247, 257};
    for (int k = 0; k < 6; ++k)
        items.push_back(k == 1 ? At(Check(b.cexBoxes[k], ""), 27, 217, 33, 9)
                               : At(Check(b.cexBoxes[k], ""), 49, cexY[k], 11, 9));
    items.push_back(At(Check(b.eci, "ECI"), 35, 267, 25, 9));
    items.push_back(At(Check(b.t0, "Timer 0"), 21, 276, 39, 9));
    items.push_back(At(Check(b.t1, "Timer 1"), 23, 286, 37, 10));
    items.push_back(At(Check(b.enableCrossbar, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), 474, 15, 75, 22));
    items.push_back(At(Check(b.weakPullup, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), 474, 36, 75, 20));
    AddLegend(items, ids, 474, 261, 55, 13);
    AddKeys(items, 474, 291, 70);
    AddPinRowLabels(items, 300);
    AddFunctionLabels(items, ids.hiresFunctionLabels, ids.hiresFunctionTexts, {474, 60, 70, 100}, 60);
    const int buttonX[24] = {101, 116, 132, 147, 162, 177, 192, 208, 223, 239, 254, 270,
                             285, 300, 315, 330, 346, 362, 378, 393, 408, 423, 438, 453};
    const int skipX[24] = {101, 117, 133, 147, 163, 178, 193, 209, 224, 240, 255, 271,
                           285, 301, 316, 331, 347, 363, 379, 394, 409, 423, 438, 453};
    // Every pin has its own column here, so the index goes straight into the position lists,
    // without the remainder used in the small dialog.
    for (int pin = 0; pin < 24; ++pin) {
        items.push_back(At(Check(b.modeButtons[pin], "A", kPushLike), buttonX[pin], 300, 9, 8));
        items.push_back(At(Check(b.outputButtons[pin], "O", kPushLike), buttonX[pin], 309, 9, 8));
        // The last two skip boxes are 11 units wide instead of 9.
        items.push_back(At(Check(b.skipBoxes[pin], ""), skipX[pin], 319, pin >= 22 ? 11 : 9, 8));
    }
    items.push_back(At(Preview(ids.preview), 7, 331, 542, 52));
    module.AddDialog(t);
}

} // namespace

// The pictures in both templates name their bitmaps by id, so the module needs the bitmaps as well
// as the dialogs, and the same `ids` must be used for all three steps.
void AddCrossbarDialogs(CResourceModule& module, const CrossbarBinding& b, const CrossbarDialogIds& ids) {
    AddBitmaps(module, ids);
    AddLoresDialog(module, b, ids);
    AddHiresDialog(module, b, ids);
}

} // namespace pages
