/*
 * Builds the port I/O sheet: a crossbar page that shows which signal takes which pin, and a page
 * for the output modes of port 3. Tables made by Rows and PinTables describe the signals and pins
 * for packages of 24, 16 and 8 crossbar pins. The dialog template is made once for the full 24
 * pins, and smaller packages hide what they lack. RunSheet chooses the tables from the device id
 * and serves both the menu command and the nested sheet of other pages.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "PortIOSheet.h"
#include "SolvekDocs.h"
#include "SolvekView.h"

namespace solvek {

using pages::CPinButtonsPage;
using pages::xbar::CrossbarPackage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalRow;

namespace {

// Positions in the port I/O record.
constexpr BYTE kXbr0 = 4, kXbr1 = 5, kXbr2 = 6;
constexpr int kPrt3cf = 3;

// The output buttons need consecutive ids, since PinTables computes them by adding the pin number:
// 15112 to 15135 covers 24 pins.
enum : UINT {
    ID_GRID = 15082,
    ID_ENABLE_CROSSBAR = 15083,
    ID_WEAK_PULLUP = 15084,
    ID_CP1 = 15103,
    ID_FIRST_OUTPUT = 15112,
    ID_LAST_OUTPUT = 15135,
    ID_ASSIGNED_BITMAP = 15390,
    ID_SKIPPED_BITMAP = 15391,
};

// Signal `row` may take pins first..row (the range end is 0, so last = 0 - back).
SignalRow Row(const char* name, const char* label, int box, BYTE reg, BYTE mask, int first, int row) {
    // RX is row 7 with first = 1: it can land on pin 1 when UART alone is routed, and on pin 7
    // when SMBus and SPI0 take the six pins before TX.
    return {name, label, box, reg, mask, 0, first, -row};
}

// XBR0[5:3] counts the CEX pins: CEXn is on from n + 1; a cleared box leaves n.
SignalRow Cex(const char* name, const char* label, int box, int n, int row) {
    // For CEX2 this is 3 << 3 = 0x18. Clearing its box writes 0x18 - 0x08 = 0x10, a count of 2, so
    // CEX0 and CEX1 stay routed while CEX3 and CEX4 go with it.
    const BYTE minimum = BYTE((n + 1) << 3);
    return {name, label, box, kXbr0, 0x38, minimum, n, -row, false, false, nullptr, 0, 0, minimum - 0x08};
}

std::vector<SignalRow> Rows(bool eightPins) {
    // The order is the crossbar priority, and the last argument must equal the row's index because
    // it sets the highest pin. Signals of one peripheral share a box and a bit: SDA and SCL are
    // routed together.
    std::vector<SignalRow> rows = {
        Row("SDA", "SDA (SMBUS), ", 15093, kXbr0, 0x01, 0, 0),
        Row("SCL", "SCL (SMBUS), ", 15093, kXbr0, 0x01, 1, 1),
        Row("SCK", "SCK  (SPI0), ", 15094, kXbr0, 0x02, 0, 2),
        Row("MISO", "MISO (SPI0), ", 15094, kXbr0, 0x02, 1, 3),
        Row("MOSI", "MOSI (SPI0), ", 15094, kXbr0, 0x02, 2, 4),
        Row("NSS", "NSS  (SPI0), ", 15094, kXbr0, 0x02, 3, 5),
        Row("TX", "TX   (UART), ", 15095, kXbr0, 0x04, 0, 6),
        Row("RX", "RX   (UART), ", 15095, kXbr0, 0x04, 1, 7),
        Cex("CEX0", "CEX0  (PCA), ", 15096, 0, 8),
        Cex("CEX1", "CEX1  (PCA), ", 15097, 1, 9),
        Cex("CEX2", "CEX2  (PCA), ", 15098, 2, 10),
        Cex("CEX3", "CEX3  (PCA), ", 15099, 3, 11),
        Cex("CEX4", "CEX4  (PCA), ", 15100, 4, 12),
        Row("ECI", "ECI,         ", 15101, kXbr0, 0x40, 0, 13),
        Row("CP0", "CP0  (Cmp0), ", 15102, kXbr0, 0x80, 0, 14),
        Row("CP1", "CP1  (Cmp1), ", ID_CP1, kXbr1, 0x01, 0, 15),
        Row("T0", "T0   (Tmr0), ", 15104, kXbr1, 0x02, 0, 16),
        Row("/INT0", "INT0 (Tmr0), ", 15105, kXbr1, 0x04, 0, 17),
        Row("T1", "T1   (Tmr1), ", 15106, kXbr1, 0x08, 0, 18),
        Row("/INT1", "INT1 (Tmr1), ", 15107, kXbr1, 0x10, 0, 19),
        Row("T2", "T2   (Tmr2), ", 15108, kXbr1, 0x20, 0, 20),
        Row("T2EX", "T2EX (Tmr2), ", 15109, kXbr1, 0x40, 0, 21),
        Row("SYSCLK", "SYSCLK,      ", 15110, kXbr1, 0x80, 0, 22),
        Row("CNVSTR", "CNVSTR,      ", 15111, kXbr2, 0x01, 0, 23),
    };
    // Index 15 is CP1, so a row inserted above it would make this change the wrong signal. With
    // eight pins CP1 gets no pin but keeps its row, which leaves the indices of later rows intact.
    if (eightPins) {
        rows[15].name = "CP1*";
        rows[15].first = pages::xbar::kNoPin;
    }
    return rows;
}

// One "O"/"P" button per crossbar pin; the buttons and (8 pins) the CP1 box past the package hidden.
CrossbarPackage PinTables(int pins) {
    CrossbarPackage p{pins, 0, 0, 0, pins, 0, 0, ID_FIRST_OUTPUT, {}, {}, 350};
    // With 24 pins the loop does not run; with 16 it hides 15128 to 15135, with 8 it hides 15120
    // to 15135.
    for (UINT id = ID_FIRST_OUTPUT + UINT(pins); id <= ID_LAST_OUTPUT; ++id) p.hiddenControls.push_back(int(id));
    if (pins == 8) p.hiddenControls.push_back(ID_CP1);
    return p;
}

// The index must follow the order of the array in CrossbarPackageOf. A pin count other than 8 or
// 16 gets the 24-pin tables.
int SizeIndex(int pins) { return pins == 8 ? 2 : pins == 16 ? 1 : 0; }

} // namespace

const std::vector<SignalRow>& CrossbarRowsOf(int packagePins) {
    // Built on the first call and kept, so the returned references stay valid for later use. The
    // 16-pin package shares the full signal list.
    static const std::vector<SignalRow> all = Rows(false), eight = Rows(true);
    return packagePins == 8 ? eight : all;
}

const CrossbarPackage& CrossbarPackageOf(int packagePins) {
    static const CrossbarPackage k[3] = {PinTables(24), PinTables(16), PinTables(8)};
    return k[SizeIndex(packagePins)];
}

namespace {

// The template needs a control for every signal and pin of the largest package, because smaller
// ones can hide controls but not add them.
const std::vector<SignalRow>& TemplateRows() { return CrossbarRowsOf(24); }
const CrossbarPackage& TemplatePackage(bool) { return CrossbarPackageOf(24); }
const CrossbarPackage& SizedPackage(int packagePins, bool) { return CrossbarPackageOf(packagePins); }

pages::xbar::CrossbarRules Rules(bool, bool) {
    pages::xbar::CrossbarRules r;
    r.enableReg = kXbr2;
    r.enableBox = ID_ENABLE_CROSSBAR;
    r.weakPullUpBox = ID_WEAK_PULLUP;
    // XBR2 is left out here and named as enableReg instead. The paged range 0 to -1 below is
    // empty.
    r.usedRegs = {0, 1, 2, kPrt3cf, kXbr0, kXbr1};
    r.pagedFirst = 0;
    r.pagedLast = -1;
    r.pushPullText = "Push-Pull   ";
    r.openDrainText = "Open-Drain  ";
    r.fixedInputText = "";
    return r;
}

// The 24 signal rows share 19 boxes, one entry for each box id used in Rows. Of the five CEX boxes
// just the first has a label, which serves the whole group.
const pages::xbar::TableCrossbarBinding kCrossbar = {
    .dialogId = 15080,
    .cx = 574, // the column right of the grid holds the crossbar switches on one line each
    .cy = 352,
    .lores = false,
    .grid = ID_GRID,
    .gridX = 66,
    .gridY = 17,
    .rows = TemplateRows,
    .package = TemplatePackage,
    .pinRegs = {0, 0, 0}, // PRT0CF..PRT2CF at 0..2
    .window = {},
    .rules = Rules,
    .spi0cn = 1,
    .captionTwips = 800,
    .boxes = {{15093, "SMBus", ""},   {15094, "SPI0", ""},    {15095, "UART", ""},    {15096, "PCA", ""},
              {15097, "", ""},        {15098, "", ""},        {15099, "", ""},        {15100, "", ""},
              {15101, "ECI", ""},     {15102, "CP0", ""},     {ID_CP1, "CP1", ""},    {15104, "Timer 0", ""},
              {15105, "", ""},        {15106, "Timer 1", ""}, {15107, "", ""},        {15108, "Timer 2", ""},
              {15109, "", ""},        {15110, "SYSCLK", ""},  {15111, "CNVSTR", ""}},
    .assignedBitmap = ID_ASSIGNED_BITMAP,
    .skippedBitmap = ID_SKIPPED_BITMAP,
    .sizedPackage = SizedPackage,
    .modeAndSkipRows = false,
    .sizedRows = CrossbarRowsOf,
};

// PRT3CF bits 0 to 7.
const pages::PinButtonsBinding kInOut = {
    .dialogId = 15081,
    .rows = {{kPrt3cf, {15086, 15087, 15088, 15089, 15090, 15091, 15092, 15085}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6},
};

const pages::PortOutputsForm kInOutForm = {"Ports 3 Output", "Port 3 Output Mode Selection", 364, 160, {"P3"}, ""};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, kContext)

namespace {

// The sheet on `portIO`: the crossbar page of the part's package, with the port 3 page on the
// group A parts unless nested.
INT_PTR RunSheet(CDeviceDocument* doc, Periph* portIO, bool nested) {
    // A null document gives device id 0, so the lookups below still receive a value.
    const int deviceId = doc ? doc->deviceId : 0;
    CPortIOCrossbarPropPage crossbar;
    CPortIOInOutPropPage inOut;
    crossbar.packagePins = CrossbarPins(deviceId);
    inOut.deviceId = deviceId;
    // The port 3 page object exists in either case, but its pointer is passed on just for group A
    // parts outside a nested sheet.
    const bool port3 = !nested && PackageOf(deviceId) == Package::A;
    return pages::xbar::RunCrossbarSheet(doc, crossbar, port3 ? &inOut : nullptr, portIO, nullptr, {kPortIO, kSPI});
}

void RunPortIO(CDeviceView& view) {
    pages::xbar::RunFlaggedPortIOCommand(view, kPortIO, [](CDeviceDocument* doc, Periph* portIO, Periph*) {
        return RunSheet(doc, portIO, false);
    });
}

void AddTemplates(CResourceModule& module) {
    pages::xbar::AddTableCrossbarBitmaps(module, kCrossbar);
    module.AddDialog(pages::xbar::TableCrossbarTemplate(kCrossbar, kPreview));
    module.AddDialog(pages::PortOutputsTemplate(kInOut, kInOutForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

// The caller supplies a record but no document, so the current one is fetched here to find the
// package.
INT_PTR RunNestedCrossbar(Periph* portIO) { return RunSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, true); }

} // namespace solvek
