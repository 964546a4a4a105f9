#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "PortIOSheet.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"
#include "SfrPaging.h"

namespace quenmar {

using pages::CPinButtonsPage;
using pages::CPortMatchPage;
using pages::xbar::CrossbarPackage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalRow;

namespace {

// Positions in the port I/O record: P0MDIN..P3MDIN, P0MDOUT..P4MDOUT, P0SKIP..P3SKIP, XBR0, XBR1,
// P0MAT..P2MAT, P0MASK..P2MASK.
constexpr BYTE kXbr0 = 13, kXbr1 = 14;
constexpr int kP4mdout = 8, kRegisterCount = 21;

// The ranges end at P3.7; a package with fewer pins ends them at its last pin.
constexpr int kRangeEnd = 31;

constexpr int kUart = 16281, kSpi = 16282, kSmbus = 16283, kUart1 = 16297;
constexpr int kSkipBase = 16298, kModeBase = 16330, kOutputBase = 16362;

// TX0 and RX0 sit on P0.1 and P0.2 on the parts with port 4, else on P0.4 and P0.5; XBR1 bits 2-0
// count the CEX pins, and a cleared CEX box leaves one pin fewer.
std::vector<SignalRow> Rows(bool port4) {
    using pages::xbar::kNoPin;
    const int tx = port4 ? 1 : 4;
    return {
        {"TX0", "TX0 (UART0), ", kUart, kXbr0, 0x01, 0, tx, 0, true},
        {"RX0", "RX0 (UART0), ", kUart, kXbr0, 0x01, 0, tx + 1, 0, true},
        {"SCK", "SCK  (SPI0), ", kSpi, kXbr0, 0x02, 0, 0, 3, false, true, nullptr, 0, 3},
        {"MISO", "MISO (SPI0), ", kSpi, kXbr0, 0x02, 0, 1, 2, false, true, nullptr, 1, 2},
        {"MOSI", "MOSI (SPI0), ", kSpi, kXbr0, 0x02, 0, 2, 1, false, true, nullptr, 2, 1},
        {"NSS", "NSS  (SPI0), ", kSpi, kXbr0, 0x02, 0, 3, 0, false, true, "NSS*", kNoPin},
        {"SDA", "SDA (SMBus), ", kSmbus, kXbr0, 0x04, 0, 0, 1},
        {"SCL", "SCL (SMBus), ", kSmbus, kXbr0, 0x04, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 16284, kXbr0, 0x10, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 16285, kXbr0, 0x20, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", 16286, kXbr0, 0x40, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", 16287, kXbr0, 0x80, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 16288, kXbr0, 0x08, 0, 0, 0},
        {"CEX0", "CEX0  (PCA), ", 16289, kXbr1, 0x07, 1, 0, 0, false, false, nullptr, 0, 0, 0},
        {"CEX1", "CEX1  (PCA), ", 16290, kXbr1, 0x07, 2, 1, 0, false, false, nullptr, 0, 0, 1},
        {"CEX2", "CEX2  (PCA), ", 16291, kXbr1, 0x07, 3, 2, 0, false, false, nullptr, 0, 0, 2},
        {"CEX3", "CEX3  (PCA), ", 16292, kXbr1, 0x07, 4, 3, 0, false, false, nullptr, 0, 0, 3},
        {"CEX4", "CEX4  (PCA), ", 16293, kXbr1, 0x07, 5, 4, 0, false, false, nullptr, 0, 0, 4},
        {"CEX5", "CEX5  (PCA), ", 16634, kXbr1, 0x07, 6, 5, 0, false, false, nullptr, 0, 0, 5},
        {"ECI", "ECI,         ", 16294, kXbr1, 0x08, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 16295, kXbr1, 0x10, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 16296, kXbr1, 0x20, 0, 0, 0},
    };
}

const std::vector<SignalRow>& FlaggedRows(bool port4, bool) {
    static const std::vector<SignalRow> k[2] = {Rows(false), Rows(true)};
    return k[port4 ? 1 : 0];
}

const std::vector<SignalRow>& AllRows() { return FlaggedRows(true, false); }

// Every pin of the package has a skip, input-mode and output-mode bit; the controls of the pins
// beyond it are hidden.
CrossbarPackage Package(int pins) {
    CrossbarPackage p{pins, kRangeEnd, pins, pins, pins, kSkipBase, kModeBase, kOutputBase, {}, {}, 250};
    for (int pin = pins; pin < 32; ++pin)
        for (int base : {kSkipBase, kModeBase, kOutputBase}) p.hiddenControls.push_back(base + pin);
    return p;
}

const CrossbarPackage& SizedPackage(int packagePins, bool) {
    static const CrossbarPackage k32 = Package(32), k29 = Package(29), k25 = Package(25);
    return packagePins == 29 ? k29 : packagePins == 25 ? k25 : k32;
}

// The template and the handlers: every control of the largest package.
const CrossbarPackage& TemplatePackage(bool) { return SizedPackage(32, false); }

pages::xbar::CrossbarRules Rules(bool, bool) {
    pages::xbar::CrossbarRules r;
    r.enableReg = kXbr1;
    r.enableBox = 16587;
    r.weakPullUpBox = 16588;
    r.usedRegs = {kXbr0, 4, 5, 6, 7, kP4mdout}; // XBR0 and P0MDOUT to P4MDOUT, with XBR1 bits 6-0
    r.pagedFirst = 0;
    r.pagedLast = -1;
    return r;
}

const pages::xbar::TableCrossbarBinding kCrossbar = {
    .dialogId = 16279,
    .cx = 512,
    .cy = 312,
    .lores = false,
    .grid = 16581,
    .gridX = 67, // narrower than the others: the side column keeps its texts
    .gridY = 17,
    .rows = AllRows,
    .package = TemplatePackage,
    .pinRegs = {9, 0, 4},
    .window = {},
    .rules = Rules,
    .spi0cn = 1,
    .captionTwips = 800,
    .boxes = {{kUart, "UART0", ""},  {kSpi, "SPI0", ""},    {kSmbus, "SMBus", ""},  {16284, "CP0", ""},
              {16285, "", ""},       {16286, "CP1", ""},    {16287, "", ""},        {16288, "SYSCLK", ""},
              {16289, "PCA", ""},    {16290, "", ""},       {16291, "", ""},        {16292, "", ""},
              {16293, "", ""},       {16634, "", ""},       {16294, "ECI", ""},     {16295, "Timer0", ""},
              {16296, "Timer1", ""}, {kUart1, "UART1", ""}},
    .assignedBitmap = 16900, // legend bitmaps: ids no Quenmar resource uses
    .skippedBitmap = 16901,
    .pinNote = "P0.2 - XTAL1\nP0.3 - XTAL2\n\nP0.0 - VREF\nP0.6 - CNVSTR",
    .rowTwips = 210, // 26 rows above the pin rows and the preview
    .flaggedRows = FlaggedRows,
    .pinNoteId = 16280,
    .port4PinNote = "P0.5 - XTAL1\nP0.6 - XTAL2\n\nP0.0 - ALE\nP0.3 - VREF\nP0.7 - CNVSTR\nP4.4 - /RD\nP4.5 - /WR",
    .port4PinNoteId = 16278,
    .sizedPackage = SizedPackage,
    .rowlessBoxHidden = true, // "UART1": no signal row, always hidden
    .switchesOnTitleRow = true, // the page's 512 units leave too little room beside the grid
};

// P0MAT..P2MAT at 15-17, P0MASK..P2MASK at 18-20, with their legacy-page switches.
const pages::PortMatchBinding kMatch = {
    .dialogId = 16209,
    .cx = 364,
    .cy = 247,
    .bit7Buttons = {16210, 16218, 16226},
    .match = {15, 16, 17},
    .mask = {18, 19, 20},
    .resetCount = kRegisterCount,
    .afterEdit = [](Periph& portIO, int) { UpdatePortMatchPaging(portIO); },
    .ports = 3,
};

std::vector<int> AllPositions() {
    std::vector<int> positions;
    for (int n = 0; n < kRegisterCount; ++n) positions.push_back(n);
    return positions;
}

// P4MDOUT bits 6 to 0; P4.7 has no button.
const pages::PinButtonsBinding kInOut = {
    .dialogId = 16796,
    .rows = {{kP4mdout, {16245, 16246, 16247, 16248, 16249, 16250, 16251, 0}, "P", "O"}},
    .resetPositions = AllPositions(),
};

// No number over the missing P4.7.
const pages::PortOutputsForm kInOutForm = {.caption = "Ports 4 Input/Output",
                                           .group = "Ports 4 Input/Output Mode Selection",
                                           .cx = 364,
                                           .cy = 160,
                                           .portLabels = {"P4"},
                                           .missingText = "",
                                           .highBitsText = "       6     5     4"};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kMatch, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, kContext)

int CrossbarPins(int deviceId) {
    switch (deviceId) {
    case 0x37: case 0x3A: case 0x3C: case 0x3E: return 29;
    case 0x38: case 0x3B: case 0x3D: case 0x3F: return 25;
    default: return 32;
    }
}

namespace {

// The record's lines run on the configuration page: the page line ends the prefix the crossbar
// page's pin table wrote, unless the prefix has a page line.
void KeepConfigPage(Periph& portIO) {
    if (portIO.cPrefix.Find("SFRPAGE") >= 0) return;
    portIO.cPrefix += Lines({kToConfigPage.c});
    portIO.asmPrefix += Lines({kToConfigPage.asmText});
}

// The sheet on `portIO`: the crossbar page of the part's package, then (not nested) the port match
// page and, on the parts with port 4 (not nested unless `port4Nested`), the port 4 page.
INT_PTR RunSheet(CDeviceDocument* doc, Periph* portIO, Periph* spi, bool nested, bool port4Nested = false) {
    const int deviceId = doc ? doc->deviceId : 0;
    CPortIOCrossbarPropPage crossbar;
    CPortIOMatchPropPage match;
    CPortIOInOutPropPage inOut;
    crossbar.packagePins = CrossbarPins(deviceId);
    crossbar.port4 = HasPort4(deviceId) ? 1 : 0;
    inOut.deviceId = deviceId;
    const pages::xbar::PortIOSheetIds ids = {kPortIO, kSPI};
    if (nested && port4Nested && HasPort4(deviceId))
        return pages::xbar::RunCrossbarSheet(doc, crossbar, {&inOut}, portIO, spi, ids, KeepConfigPage);
    if (nested) return pages::xbar::RunCrossbarSheet(doc, crossbar, {}, portIO, spi, ids, KeepConfigPage);
    if (HasPort4(deviceId))
        return pages::xbar::RunCrossbarSheet(doc, crossbar, {&match, &inOut}, portIO, spi, ids, KeepConfigPage);
    return pages::xbar::RunCrossbarSheet(doc, crossbar, {&match}, portIO, spi, ids, KeepConfigPage);
}

void RunPortIO(CDeviceView& view) {
    pages::xbar::RunFlaggedPortIOCommand(view, kPortIO, [](CDeviceDocument* doc, Periph* portIO, Periph* spi) {
        return RunSheet(doc, portIO, spi, false);
    });
}

void AddTemplates(CResourceModule& module) {
    pages::xbar::AddTableCrossbarBitmaps(module, kCrossbar);
    module.AddDialog(pages::xbar::TableCrossbarTemplate(kCrossbar, kPreview));
    module.AddDialog(pages::PortMatchTemplate(kMatch, kPreview));
    module.AddDialog(pages::PortOutputsTemplate(kInOut, kInOutForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return RunSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, spi, true);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

INT_PTR OpenCrossbarWithPort4(Periph* portIO) {
    return RunSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, nullptr, true, true);
}

} // namespace quenmar
