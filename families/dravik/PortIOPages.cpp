#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "DravikDocs.h"
#include "DravikView.h"
#include "PortIOSheet.h"

namespace dravik {

using pages::CPortMatchPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::CrossbarPackage;
using pages::xbar::IdRange;
using pages::xbar::SignalRow;

namespace {

// Positions in the port I/O record (P0MDIN..P2MDIN, P0MDOUT..P2MDOUT, P0SKIP..P2SKIP, XBR0, XBR1,
// then P0MAT, P1MAT, P0MASK, P1MASK).
constexpr BYTE kXbr0 = 9, kXbr1 = 10;

// Every range but TX0's and RX0's ends at P2.3; the pin table stops at the package's last crossbar pin.
constexpr int kRangeEnd = 19;

constexpr int kUart = 9336, kSpi = 9337, kSmbus = 9338;

} // namespace

const std::vector<SignalRow>& CrossbarRows() {
    using pages::xbar::kNoPin;
    // The SYSCLK row follows CP0A although its bit lies below theirs; XBR1 bits 1-0 count the CEX
    // pins, and a cleared CEX box leaves one pin fewer.
    static const std::vector<SignalRow> rows = {
        {"TX0", "TX0 (UART0), ", kUart, kXbr0, 0x01, 0, 4, 0, true},
        {"RX0", "RX0 (UART0), ", kUart, kXbr0, 0x01, 0, 5, 0, true},
        {"SCK", "SCK  (SPI0), ", kSpi, kXbr0, 0x02, 0, 0, 0, false, true, nullptr, 0},
        {"MISO", "MISO (SPI0), ", kSpi, kXbr0, 0x02, 0, 1, 0, false, true, nullptr, 1},
        {"MOSI", "MOSI (SPI0), ", kSpi, kXbr0, 0x02, 0, 2, 0, false, true, nullptr, 2},
        {"NSS", "NSS  (SPI0), ", kSpi, kXbr0, 0x02, 0, 3, 0, false, true, "NSS*", kNoPin},
        {"SDA", "SDA (SMBus), ", kSmbus, kXbr0, 0x04, 0, 0, 0},
        {"SCL", "SCL (SMBus), ", kSmbus, kXbr0, 0x04, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 9339, kXbr0, 0x10, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 9340, kXbr0, 0x20, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 9341, kXbr0, 0x08, 0, 0, 0},
        {"CEX0", "CEX0  (PCA), ", 9342, kXbr1, 0x03, 1, 0, 0, false, false, nullptr, 0, 0, 0},
        {"CEX1", "CEX1  (PCA), ", 9343, kXbr1, 0x03, 2, 1, 0, false, false, nullptr, 0, 0, 1},
        {"CEX2", "CEX2  (PCA), ", 9344, kXbr1, 0x03, 3, 2, 0, false, false, nullptr, 0, 0, 2},
        {"ECI", "ECI,         ", 9345, kXbr1, 0x08, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 9346, kXbr1, 0x10, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 9347, kXbr1, 0x20, 0, 0, 0},
    };
    return rows;
}

namespace {

// Flag 1: P0.0-P2.3 on the crossbar, P2.0-P2.3 skippable, P2.4's pin column with its output button
// only; flag 0: P0.0-P1.7 on the crossbar and P2.0's column with its output button only. Skip boxes
// from 9389, input-mode buttons from 9369, output-mode buttons from 9348.
CrossbarPackage Package(int packageFlag) {
    const bool large = packageFlag == 1;
    const int crossbarPins = large ? 20 : 16;
    CrossbarPackage p{crossbarPins, kRangeEnd, 16, 20, 21, 9389, 9369, 9348, {}, {}, 350};
    p.gridPins = crossbarPins + 1;
    if (large) {
        p.moreSkipPins = {16, 17, 18, 19};
        p.hiddenControls = {9450, 9451};
    } else {
        for (const std::vector<int>& ids :
             {IdRange(9405, 9408), IdRange(9385, 9388), IdRange(9365, 9368), std::vector<int>{9452, 9453}})
            p.hiddenControls.insert(p.hiddenControls.end(), ids.begin(), ids.end());
    }
    return p;
}

} // namespace

const CrossbarPackage& CrossbarPackageOf(int packageFlag) {
    static const CrossbarPackage k[2] = {Package(0), Package(1)};
    return k[packageFlag == 1 ? 1 : 0];
}

namespace {

// The template and the handlers: every control of the larger package.
const CrossbarPackage& TemplatePackage(bool) { return CrossbarPackageOf(1); }

const CrossbarPackage& SizedPackage(int packageFlag, bool) { return CrossbarPackageOf(packageFlag); }

pages::xbar::CrossbarRules Rules(bool, bool) {
    pages::xbar::CrossbarRules r;
    r.enableReg = kXbr1;
    r.enableBox = 9334;
    r.weakPullUpBox = 9335;
    r.usedRegs = {kXbr0, 3, 4, 5}; // XBR0 and P0MDOUT to P2MDOUT, with XBR1 bits 6-0
    r.pagedFirst = 0;
    r.pagedLast = -1;
    return r;
}

// "X" in place of the "A"/"D" button and the skip box of P2.0 (16 pins) and P2.4 (20 pins); the
// pin labels under the first P0 columns.
const std::vector<pages::xbar::PinMark> kPinMarks = {
    {9450, "X", 16, 0},     {9451, "X", 16, 2},    {9452, "X", 20, 0},    {9453, "X", 20, 2},
    {0xFFFF, "VREF", 0, 3}, {0xFFFF, "IDA", 1, 4}, {0xFFFF, "X1", 2, 3},  {0xFFFF, "X2", 3, 4},
    {0xFFFF, "CNV STR", 6, 3},
};

const pages::xbar::TableCrossbarBinding kCrossbar = {
    .dialogId = 9332,
    .cx = 522,
    .cy = 351,
    .lores = false,
    .grid = 9333,
    .gridX = 76,
    .gridY = 17,
    .rows = CrossbarRows,
    .package = TemplatePackage,
    .pinRegs = {6, 0, 3},
    .window = {},
    .rules = Rules,
    .spi0cn = 1,
    .captionTwips = 800,
    .boxes = {{kUart, "UART0", ""},  {kSpi, "SPI0", ""},    {kSmbus, "SMBus", ""}, {9339, "CP0", ""},
              {9340, "", ""},        {9341, "SYSCLK", ""},  {9342, "PCA", ""},     {9343, "", ""},
              {9344, "", ""},        {9345, "ECI", ""},     {9346, "Timer0", ""},  {9347, "Timer1", ""}},
    .assignedBitmap = 9410,
    .skippedBitmap = 9409,
    .sizedPackage = SizedPackage,
    .pinMarks = kPinMarks,
    .assignedPicture = 9410,
    .skippedPicture = 9409,
};

// P0 bits 7 to 0 on 9412 to 9419, P1 on 9420 to 9427; Reset also empties XBR0's before-texts.
const pages::PortMatchBinding kMatch = {
    .dialogId = 9411,
    .cx = 487,
    .cy = 310,
    .bit7Buttons = {9412, 9420},
    .match = {11, 12},
    .mask = {13, 14},
    .resetCount = 15,
    .resetEmptiesBefore = kXbr0,
    .bitLabelIds = {{}, {}},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kMatch, kContext)

namespace {

// The sheet on `portIO`: the crossbar page of the part's package, with the port match page unless nested.
INT_PTR RunSheet(CDeviceDocument* doc, Periph* portIO, Periph* spi, bool nested) {
    CPortIOCrossbarPropPage crossbar;
    CPortIOMatchPropPage match;
    crossbar.packagePins = PartHasPort2Pins(doc ? doc->deviceId : 0) ? 1 : 0;
    return pages::xbar::RunCrossbarSheet(doc, crossbar, nested ? nullptr : &match, portIO, spi, {kPortIO, kSPI});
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
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DRAVIK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return RunSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, spi, true);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace dravik
