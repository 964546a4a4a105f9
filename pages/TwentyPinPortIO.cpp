/*
 * Builds the bindings and dialog templates of a two-page port sheet from one PortIOIds record.
 * CrossbarOf and InOutOf tell the page engines which control ids belong to which register
 * positions, while CrossbarTemplate and InOutTemplate lay out controls with the same ids, so a
 * change to the grid, the pin order or the id arrays has to be made on both sides. SelectPart and
 * HiddenInOutItems adapt the pages to a device id at run time; the templates themselves contain
 * the controls for the family's fullest part. AddTemplates registers both dialogs and the legend
 * bitmaps they show.
 */
#include "TwentyPinPortIO.h"

#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "Layout.h"

#include <cstring>

namespace pages::xbar20 {

// Pins are numbered port x 8 + bit, so bits 14 and 15 of the mask are P1.6 and P1.7. A null
// smallPackage means that no part of the family locks any skip box.
CrossbarPart SelectPart(const PortIOIds& ids, int deviceId) {
    CrossbarPart p;
    p.pinCount = kPins;
    if (ids.smallPackage && ids.smallPackage(deviceId)) p.lockedSkips = (1ull << 14) | (1ull << 15);
    return p;
}

// Indexes 0 to 3 of the id arrays are P2.4 to P2.7, 4 is P3.0 and 5 to 8 are P3.1 to P3.4. The
// tests are independent and add up, so P2.6 and P2.7 are listed twice on a part that is small and
// also hides port 2.
std::vector<UINT> HiddenInOutItems(const PortIOIds& ids, int deviceId) {
    std::vector<UINT> hidden;
    // A null hasPort3Pins hides P3.1 to P3.4 on each part, unlike the other two predicates, where
    // null hides nothing. With port3Pins 1 these buttons were never created, so there is nothing
    // to hide. P3.0 is not touched here.
    if (ids.port3Pins > 1 && (!ids.hasPort3Pins || !ids.hasPort3Pins(deviceId))) {
        for (int k = 5; k < 9; ++k) hidden.insert(hidden.end(), {ids.inOutMode[k], ids.inOutOutput[k]});
        hidden.push_back(ids.port3BitsLabel);
    }
    if (ids.hidesPort2 && ids.hidesPort2(deviceId)) {
        for (int k = 0; k < 4; ++k) hidden.insert(hidden.end(), {ids.inOutMode[k], ids.inOutOutput[k]});
        hidden.insert(hidden.end(), {ids.port2Label, ids.port2BitsLabel});
    }
    if (ids.smallPackage && ids.smallPackage(deviceId))
        for (int k = 2; k < 4; ++k) hidden.insert(hidden.end(), {ids.inOutMode[k], ids.inOutOutput[k]});
    return hidden;
}

// selectPart is a plain function pointer and cannot carry ids along, which is why the PortIO
// template supplies a static function bound to its ids at compile time.
CrossbarBinding CrossbarOf(const PortIOIds& ids, CrossbarPart (*selectPart)(int)) {
    // gridRows must agree with the 23 rows of the grid in CrossbarTemplate. The numbers for mdin,
    // mdout and skip are the first positions of their register groups, in the order of the enum in
    // the header; the crossbar's enable bit is looked for in XBR1.
    return {
        .dialogId = ids.crossbarDialog,
        .grid = ids.grid,
        .columns = kPins,
        .gridRows = 23,
        .selectPart = selectPart,
        .uart0 = ids.uart0,
        .spi0 = ids.spi0,
        .smbus = ids.smbus,
        .spi0Labels = {"SCK", "MISO", "MOSI", "NSS", "NSS*"},
        .cp0 = ids.cp0,
        .cp0a = ids.cp0a,
        .cp1 = ids.cp1,
        .cp1a = ids.cp1a,
        .sysclk = ids.sysclk,
        .cexBoxes = ids.cex,
        .cexCount = 5,
        .eci = ids.eci,
        .t0 = ids.t0,
        .t1 = ids.t1,
        .enableCrossbar = ids.enableCrossbar,
        .weakPullup = ids.weakPullUp,
        .skipBoxes = ids.skip,
        .modeButtons = ids.mode,
        .outputButtons = ids.output,
        .mdin = 0,
        .mdout = 4,
        .skip = 8,
        .xbr0 = kXbr0,
        .xbr1 = kXbr1,
        .enableReg = kXbr1,
        .resetCount = kRegisters,
        .loadDisablesPcaChain = true,
        .cexRefusal = CrossbarBinding::CexRefusal::CountBefore,
        .lastSkipLikeOthers = true,
        .comments = {{ids.cp0a, "  -  CP0A (Cp0A), "}, {ids.cp1a, "  -  CP1A (Cp1A), "},
                     {ids.t0, "  -  T0 (Timr0),  "}, {ids.t1, "  -  T1 (Timr1),  "}},
        .enableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                          "enabled the crossbar,\n would you like to do so now?",
        .moreQuestionRegs = {kP3Mdout},
        .blankBeforeP2 = false,
        .fixedColumnsOverSkip = true,
    };
}

// A row describes one register with ids indexed by bit number, whereas the id arrays run on from
// P2.4 to P3.4; the loops translate between the two.
PinButtonsBinding InOutOf(const PortIOIds& ids, std::vector<UINT> (*hidden)(int)) {
    PinButtonRow p2Mode{kP2Mdin, {}, "D", "A"}, p3Mode{kP3Mdin, {}, "D", "A"};
    PinButtonRow p2Output{kP2Mdout, {}, "P", "O"}, p3Output{kP3Mdout, {}, "P", "O"};
    // Bits 0 to 3 of port 2 keep empty ids, because those pins have their buttons on the crossbar
    // page. P2.4 takes array entry 0 and P2.7 entry 3.
    for (int bit = 4; bit < 8; ++bit) {
        p2Mode.ids[bit] = ids.inOutMode[bit - 4];
        p2Output.ids[bit] = ids.inOutOutput[bit - 4];
    }
    // P3.0 starts at entry 4. The arrays have nine entries, so port3Pins must not exceed 5.
    for (int bit = 0; bit < ids.port3Pins; ++bit) {
        p3Mode.ids[bit] = ids.inOutMode[4 + bit];
        p3Output.ids[bit] = ids.inOutOutput[4 + bit];
    }
    // Lists all thirteen port I/O positions, not just the four registers shown in the rows,
    // matching the crossbar binding's resetCount.
    std::vector<int> all;
    for (int pos = 0; pos < kRegisters; ++pos) all.push_back(pos);
    return {.dialogId = ids.inOutDialog,
            .rows = {p2Mode, p3Mode, p2Output, p3Output},
            .resetPositions = all,
            .hiddenButtons = hidden};
}

namespace {

// Left and top edge of the grid in dialog units. PinX and RowY work in hundredths with 50 added to
// round: a column is 15.35 units wide, so pins 0, 1 and 19 stand at 100, 115 and 392; a row is
// 9.86 units high, so row 10 starts at 119.
constexpr int kGridX = 62, kGridY = 20;

// 350 twips a pin column, one grid row as the grid draws them.
int PinX(int pin) { return 100 + (pin * 1535 + 50) / 100; }
int RowY(int row) { return kGridY + (row * 986 + 50) / 100; }

// Places the controls from the grid outwards: signal boxes left of it at the height of their rows,
// pin buttons below it under their columns, options and legend to its right. The later positions
// and the page size derive from the grid's size, so resizing it moves them along, but the steps in
// PinX and RowY must then be adapted by hand.
DlgTemplate CrossbarTemplate(const PortIOIds& ids, UINT previewId) {
    using namespace dlg;
    constexpr int kGridCx = 346, kGridCy = 230;
    const DWORD pushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
    std::vector<DlgItem> items;
    // One grid column more than the twenty pins.
    items.push_back(At(Grid(ids.grid, 23, 21), kGridX, kGridY, kGridCx, kGridCy));
    items.push_back(At(Check(ids.uart0, "UART0"), 12, RowY(2) + 6, 48, 8));
    items.push_back(At(Check(ids.spi0, "SPI0"), 12, RowY(5) + 6, 48, 8));
    items.push_back(At(Check(ids.smbus, "SMBus"), 12, RowY(8) + 6, 48, 8));
    // The label sits 6 units into row 10, about halfway between the boxes of rows 10 and 11, so
    // that it serves both.
    items.push_back(At(Label("CP0"), 32, RowY(10) + 6, 16, 8));
    items.push_back(At(Check(ids.cp0, ""), 50, RowY(10) + 1, 10, 8));
    items.push_back(At(Check(ids.cp0a, ""), 50, RowY(11) + 1, 10, 8));
    items.push_back(At(Label("CP1"), 32, RowY(12) + 6, 16, 8));
    items.push_back(At(Check(ids.cp1, ""), 50, RowY(12) + 1, 10, 8));
    items.push_back(At(Check(ids.cp1a, ""), 50, RowY(13) + 1, 10, 8));
    items.push_back(At(Check(ids.sysclk, "SYSCLK"), 12, RowY(14) + 1, 48, 8));
    items.push_back(At(Label("PCA"), 32, RowY(17) + 1, 16, 8));
    // The five boxes take rows 15 to 19, and the PCA label above stands at the middle one, row 17.
    for (int k = 0; k < 5; ++k) items.push_back(At(Check(ids.cex[k], ""), 50, RowY(15 + k) + 1, 10, 8));
    // The comparator, CEX and ECI boxes stand in their signal rows without a text of their own.
    items.push_back(At(Label("ECI"), 32, RowY(20) + 1, 16, 8));
    items.push_back(At(Check(ids.eci, ""), 50, RowY(20) + 1, 10, 8));
    items.push_back(At(Check(ids.t0, "Timer 0"), 12, RowY(21) + 1, 48, 8));
    items.push_back(At(Check(ids.t1, "Timer 1"), 12, RowY(22) + 1, 48, 8));
    // Each line starts from the one before: modes at 254, outputs at 264, skip boxes at 274 and
    // notes at 285.
    constexpr int kModeY = kGridY + kGridCy + 4, kOutputY = kModeY + 10, kSkipY = kOutputY + 10, kNoteY = kSkipY + 11;
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 10, kModeY, 86, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 10, kOutputY, 86, 8));
    items.push_back(At(Label("Pin Skip -->", 0xFFFF, SS_RIGHT), 10, kSkipY, 86, 8));
    for (int pin = 0; pin < kPins; ++pin) {
        const int x = PinX(pin);
        items.push_back(At(Check(ids.mode[pin], "A", pushLike), x, kModeY, 10, 9));
        items.push_back(At(Check(ids.output[pin], "O", pushLike), x, kOutputY, 10, 9));
        items.push_back(At(Check(ids.skip[pin], ""), x + 1, kSkipY, 10, 9));
    }
    // A note of two lines keeps to its pin's column; the note left of it ends at its own pin.
    auto isSplit = [&](int pin) {
        // The text is tested first because unused entries of the notes array have a null text,
        // which strchr must not receive, and a pin of 0 that could match a real one.
        for (const PinNote& note : ids.notes)
            if (note.text && note.pin == pin && std::strchr(note.text, '\n')) return true;
        return false;
    };
    bool twoLines = false;
    for (const PinNote& note : ids.notes) {
        if (!note.text) continue;
        // A split note is 16 units wide, about one column. A note directly left of it is
        // right-aligned to end where the split one begins: with pin 4 split, the note of pin 3
        // ends at 146 + 12 = 158, which is also 161 - 3. Other notes have room for 36 units; these
        // and the split ones are centred on their 10-unit button.
        const bool split = isSplit(note.pin);
        twoLines = twoLines || split;
        if (split)
            items.push_back(At(Label(note.text, 0xFFFF, SS_CENTER), PinX(note.pin) - 3, kNoteY, 16, 16));
        else if (isSplit(note.pin + 1))
            items.push_back(At(Label(note.text, 0xFFFF, SS_RIGHT), PinX(note.pin) - 26, kNoteY, 38, 8));
        else
            items.push_back(At(Label(note.text, 0xFFFF, SS_CENTER), PinX(note.pin) - 13, kNoteY, 36, 8));
    }
    // Everything right of the grid hangs on this x, and the page width further down is derived
    // from it too.
    constexpr int kSideX = kGridX + kGridCx + 10;
    items.push_back(At(Check(ids.enableCrossbar, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), kSideX, 20, 74, 20));
    items.push_back(At(Check(ids.weakPullUp, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), kSideX, 44, 74, 20));
    // The two pictures use the bitmap ids that AddTemplates registers through AddLegendBitmaps.
    items.push_back(At(Picture(ids.assignedBitmap), kSideX, 150, 10, 8));
    items.push_back(At(Label("Assigned"), kSideX + 14, 150, 52, 8));
    items.push_back(At(Picture(ids.skippedBitmap), kSideX, 163, 10, 8));
    items.push_back(At(Label("Skipped"), kSideX + 14, 163, 52, 8));
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), kSideX, 180, 66, 42));
    // A two-line note is 8 units taller than a single line, so the group grows from 14 to 22 units
    // below the notes, and the last argument of Page follows it.
    const int kCx = kSideX + 84 + 7, kGroupCy = kNoteY + (twoLines ? 22 : 14);
    return layout::Page(ids.crossbarDialog, "Priority Crossbar", kCx, 376,
                        {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, kCx - 14, kGroupCy)},
                        previewId, kGroupCy + 16);
}

// P2.7 to P2.4 and P3.4 to P3.0 under their bit numbers, the mode rows beside their arrows.
DlgTemplate InOutTemplate(const PortIOIds& ids, int cx, int cy, UINT previewId) {
    using namespace dlg;
    // Bit numbers fall from left to right, so columnX counts down: P2.7 stands at 150, P2.4 at
    // 192, P3.4 at 226 and P3.0 at 282.
    constexpr int kP2X = 150, kP3X = 226, kStep = 14, kBtnCx = 12, kBtnCy = 13, kTop = 44, kRowStep = 16;
    const DWORD pushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
    // Button k: P2.4 .. P2.7, P3.0 .. P3.4.
    auto columnX = [&](int k) { return k < 4 ? kP2X + kStep * (3 - k) : kP3X + kStep * (8 - k); };
    std::vector<DlgItem> items;
    // With port3Pins 1 there are five buttons, and P3.0 keeps its place at 282 although the
    // columns to its left stay empty.
    const int buttons = 4 + ids.port3Pins;
    items.push_back(At(Label(ids.port2Text, ids.port2Label), kP2X, kTop - 24, 4 * kStep, 8));
    // The port label spans five columns when they exist; otherwise it is centred over the P3.0
    // button, reaching 4 units past it on both sides.
    if (ids.port3Pins > 1)
        items.push_back(At(Label(ids.port3Text), kP3X, kTop - 24, 5 * kStep, 8));
    else
        items.push_back(At(Label(ids.port3Text, 0xFFFF, SS_CENTER), columnX(4) - 4, kTop - 24, kBtnCx + 8, 8));
    items.push_back(At(Label(ids.port2BitsText, ids.port2BitsLabel, SS_CENTER), kP2X, kTop - 12, 3 * kStep + kBtnCx, 8));
    if (ids.port3Pins > 1)
        items.push_back(At(Label("4     3     2     1  ", ids.port3BitsLabel, SS_CENTER), kP3X, kTop - 12, 4 * kStep, 8));
    // The 0 is a label of its own so that it stays above P3.0 when HiddenInOutItems hides the
    // numbers 4 to 1.
    items.push_back(At(Label("0", 0xFFFF, SS_CENTER), columnX(4), kTop - 12, kBtnCx, 8));
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 34, kTop + 3, 110, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 34, kTop + kRowStep + 3, 110, 8));
    for (int k = 0; k < buttons; ++k) {
        items.push_back(At(Check(ids.inOutMode[k], "A", pushLike), columnX(k), kTop, kBtnCx, kBtnCy));
        items.push_back(At(Check(ids.inOutOutput[k], "O", pushLike), columnX(k), kTop + kRowStep, kBtnCx, kBtnCy));
    }
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), kP3X + 5 * kStep + 16,
                       kTop - 4, 64, 42));
    std::vector<DlgItem> page = {
        At(Group("Ports 2/3 Input/Output Mode Selection", std::move(items)), 7, 7, cx - 14, kTop + 2 * kRowStep + 18)};
    return layout::Page(ids.inOutDialog, "Ports 2/3 Input/Output", cx, cy, std::move(page), previewId, cy - 61);
}

} // namespace

// The in/out page gets the crossbar page's size, so the crossbar template has to be built first.
void AddTemplates(CResourceModule& module, const PortIOIds& ids, UINT previewId) {
    AddLegendBitmaps(module, ids.assignedBitmap, ids.skippedBitmap);
    DlgTemplate crossbar = CrossbarTemplate(ids, previewId);
    // The size is copied before the template is moved into the module, since a moved-from object
    // should not be read.
    const int cx = crossbar.cx, cy = crossbar.cy;
    module.AddDialog(std::move(crossbar));
    module.AddDialog(InOutTemplate(ids, cx, cy, previewId));
}

// The SPI record handed on belongs to the crossbar page object, so the caller must keep both pages
// alive until this returns.
INT_PTR RunBothPages(CCrossbarPage& crossbar, CPinButtonsPage& inOut, Periph* portIO, int spiId) {
    return RunPortIOPagesOn(crossbar, crossbar.spiPeriph, {&inOut}, portIO, spiId);
}

} // namespace pages::xbar20
