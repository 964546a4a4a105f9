#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "MarrekDocs.h"
#include "MarrekView.h"
#include "PortIOSheet.h"

namespace marrek {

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

constexpr int kUart = 25112, kSpi = 25113, kSmb0 = 25114;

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
        {"SDA0", "SDA0(SMBus0),", kSmb0, kXbr0, 0x04, 0, 0, 0},
        {"SCL0", "SCL0(SMBus0),", kSmb0, kXbr0, 0x04, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 25115, kXbr0, 0x10, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 25116, kXbr0, 0x20, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 25117, kXbr0, 0x08, 0, 0, 0},
        {"CEX0", "CEX0  (PCA), ", 25118, kXbr1, 0x03, 1, 0, 0, false, false, nullptr, 0, 0, 0},
        {"CEX1", "CEX1  (PCA), ", 25119, kXbr1, 0x03, 2, 1, 0, false, false, nullptr, 0, 0, 1},
        {"CEX2", "CEX2  (PCA), ", 25120, kXbr1, 0x03, 3, 2, 0, false, false, nullptr, 0, 0, 2},
        {"ECI", "ECI,         ", 25121, kXbr1, 0x08, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 25122, kXbr1, 0x10, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 25123, kXbr1, 0x20, 0, 0, 0},
        {"SDA1", "SDA1(SMBus1),", 25313, kXbr0, 0x40, 0, 0, 0},
        {"SCL1", "SCL1(SMBus1),", 25313, kXbr0, 0x40, 0, 1, 0},
    };
    return rows;
}

namespace {

// Flag 1: P0.0-P2.3 on the crossbar, P2.0-P2.3 skippable, P2.4's pin column with its output button
// only; flag 0: P0.0-P1.7 on the crossbar and P2.0's column with its output button only.
CrossbarPackage Package(int packageFlag) {
    const bool large = packageFlag == 1;
    const int crossbarPins = large ? 20 : 16;
    CrossbarPackage p{crossbarPins, kRangeEnd, 16, 20, 21, 25165, 25145, 25124, {}, {}, 320};
    p.gridPins = crossbarPins + 1;
    if (large) {
        p.moreSkipPins = {16, 17, 18, 19};
        p.hiddenControls = {25226, 25227, 25333};
        p.shownControls = {25334, 25335, 25336};
    } else {
        for (const std::vector<int>& ids : {IdRange(25181, 25184), IdRange(25161, 25164), IdRange(25141, 25144),
                                            std::vector<int>{25228, 25229, 25334, 25335, 25336}})
            p.hiddenControls.insert(p.hiddenControls.end(), ids.begin(), ids.end());
        p.shownControls = {25333};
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
    r.enableBox = 25110;
    r.weakPullUpBox = 25111;
    r.usedRegs = {kXbr0, 3, 4, 5}; // XBR0 and P0MDOUT to P2MDOUT, with XBR1 bits 6-0
    r.pagedFirst = 0;
    r.pagedLast = -1;
    return r;
}

// "X" in place of the "A"/"D" button and the skip box of P2.0 (smaller package) and P2.4 (larger);
// the pin labels, "IDA1" and the EEPROM pins by package.
const std::vector<pages::xbar::PinMark> kPinMarks = {
    {25226, "X", 16, 0},       {25227, "X", 16, 2},        {25228, "X", 20, 0},     {25229, "X", 20, 2},
    {0xFFFF, "VREF", 0, 3},    {0xFFFF, "IDA0", 1, 4},     {0xFFFF, "X1", 2, 3},    {0xFFFF, "X2", 3, 4},
    {0xFFFF, "CNV STR", 6, 3}, {25333, "IDA1", 5, 4},      {25334, "IDA1", 7, 4},   {25335, " EE SDA", 9, 3},
    {25336, " EE SCL", 10, 4},
};

const pages::xbar::TableCrossbarBinding kCrossbar = {
    .dialogId = 25108,
    .cx = 522,
    .cy = 351,
    .lores = false,
    .grid = 25109,
    .gridX = 76,
    .gridY = 17,
    .rows = CrossbarRows,
    .package = TemplatePackage,
    .pinRegs = {6, 0, 3},
    .window = {},
    .rules = Rules,
    .spi0cn = 1,
    .captionTwips = 800,
    .boxes = {{kUart, "UART0", ""}, {kSpi, "SPI0", ""},   {kSmb0, "SMBus0", ""},  {25115, "CP0", ""},
              {25116, "", ""},      {25117, "SYSCLK", ""}, {25118, "PCA", ""},     {25119, "", ""},
              {25120, "", ""},      {25121, "ECI", ""},    {25122, "Timer0", ""},  {25123, "Timer1", ""},
              {25313, "SMBus1", ""}},
    .assignedBitmap = 25370, // legend bitmaps: ids no Marrek resource uses
    .skippedBitmap = 25371,
    .sizedPackage = SizedPackage,
    .pinMarks = kPinMarks,
    .bitBox = 55200,
    .bitBoxCaption = "EEPROM Pull-Up Enable",
    .bitBoxReg = kXbr0,
    .bitBoxMask = 0x80,
};

const pages::PortMatchBinding kMatch = {
    .dialogId = 25185,
    .cx = 487,
    .cy = 310,
    .bit7Buttons = {25186, 25196},
    .match = {11, 12},
    .mask = {13, 14},
    .resetCount = 15,
    // P0's buttons skip two ids.
    .portButtons = {{0, {25195, 25194, 25193, 25192, 25191, 25190, 25188, 25186}}},
    .portGroups = {0xFFFF, 25204},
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
    crossbar.packagePins = PackageFlag(doc ? doc->deviceId : 0);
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
    {Registry(), ID_MARREK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return RunSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, spi, true);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace marrek
