// The single-crossbar page line: one table-driven crossbar page for P0.0 to P3.0 (25 pins) or,
// with the port-4 flag, P0.0 to P3.7 (32 pins), TX1/RX1 by the second-UART flag, and the port 4
// page, all built from a family's ids.
#pragma once

#include "CrossbarTables.h"
#include "PinButtonsPage.h"
#include "TableCrossbarPage.h"

namespace pages::xbar {

struct SingleLineIds {
    UINT dialogId, grid;
    // The UART0 box; the other signal boxes follow in row order (UART1 at +16, SMBus1 at +17), the
    // pin-skip boxes start at +18, the "A"/"D" buttons at +50 and the "O"/"P" buttons at +82.
    int firstBox;
    int enableBox, weakPullUpBox;
    UINT assignedBitmap, skippedBitmap;
    UINT pinNoteId, port4PinNoteId;
    // The SMBus0 box text and pin texts; the SDA1/SCL1 rows and their box.
    const char *smbusBox, *sdaLabel, *sclLabel;
    bool smbus1;
    // With the port-4 flag SCK to NSS end at P3.0 to P3.3, SDA, SCL and CP0 at P3.4 to P3.6.
    bool port4Ranges;
    // The port 4 page: its dialog, the buttons of P4MDIN and P4MDOUT (bit 0 first), its labels.
    UINT port4Dialog;
    UINT port4Input[8], port4Output[8];
    UINT portLabelId, highBitsId, lowBitsId;
};

// The size of the crossbar page and of the port 4 page beside it: the crossbar's rows and a
// preview, within a 1024 x 768 screen.
constexpr int kSingleLineCx = 552, kSingleLineCy = 378;

std::vector<SignalRow> SingleLineRows(const SingleLineIds& ids, bool port4, bool secondUart);
CrossbarPackage SingleLinePackage(const SingleLineIds& ids, bool port4);
const PinRegisters& SingleLinePinRegs();
CrossbarRules SingleLineRules(const SingleLineIds& ids);
std::vector<SignalBox> SingleLineBoxes(const SingleLineIds& ids);
PinButtonsBinding SingleLinePort4(const SingleLineIds& ids);
PortModesForm SingleLinePort4Form(const SingleLineIds& ids);

// The bindings of one family's line: the tables by flag as the binding's functions.
template <const SingleLineIds& ids>
struct SingleLine {
    static const std::vector<SignalRow>& Rows(bool port4, bool secondUart) {
        static const std::vector<SignalRow> tables[2][2] = {
            {SingleLineRows(ids, false, false), SingleLineRows(ids, false, true)},
            {SingleLineRows(ids, true, false), SingleLineRows(ids, true, true)}};
        return tables[port4][secondUart];
    }
    static const std::vector<SignalRow>& AllRows() { return Rows(true, true); }
    static const CrossbarPackage& Package(bool port4) {
        static const CrossbarPackage k25 = SingleLinePackage(ids, false), k32 = SingleLinePackage(ids, true);
        return port4 ? k32 : k25;
    }
    static const CrossbarPackage& TemplatePackage(bool) { return Package(true); }
    static CrossbarRules Rules(bool, bool) { return SingleLineRules(ids); }

    static TableCrossbarBinding Crossbar() {
        return {
            .dialogId = ids.dialogId,
            .cx = kSingleLineCx,
            .cy = kSingleLineCy,
            .lores = false,
            .grid = ids.grid,
            .gridX = 76,
            .gridY = 17,
            .rows = AllRows,
            .package = TemplatePackage,
            .pinRegs = SingleLinePinRegs(),
            .window = {},
            .rules = Rules,
            .spi0cn = 1,
            .captionTwips = 800,
            .boxes = SingleLineBoxes(ids),
            .assignedBitmap = ids.assignedBitmap,
            .skippedBitmap = ids.skippedBitmap,
            .pinNote = "P0.2 - X1\nP0.3 - X2\n\nP0.6 - CNVSTR\nP0.7 - VREF",
            .flaggedRows = Rows,
            .flaggedPackage = Package,
            .pinNoteId = ids.pinNoteId,
            .port4PinNote = "P0.6 - X1\nP0.7 - X2\n\nP1.3 - ALE\nP1.4 - CNVSTR\nP1.5 - VREF\nP1.6 - /RD\nP1.7 - /WR",
            .port4PinNoteId = ids.port4PinNoteId,
            .secondUartBox = ids.firstBox + 16,
        };
    }
};

// The line's dialogs: the legend bitmaps, the crossbar page and the port 4 page.
void AddSingleLineTemplates(CResourceModule& module, const TableCrossbarBinding& crossbar,
                            const PinButtonsBinding& port4, const SingleLineIds& ids, UINT previewId);

} // namespace pages::xbar
