#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "PortIOSheet.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

using pages::CPortMatchPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::CrossbarPackage;
using pages::xbar::IdRange;
using pages::xbar::SignalRow;

namespace {

// Positions in the port I/O record: P0MDIN, P1MDIN, P0MDOUT, P1MDOUT, P0SKIP, P1SKIP, XBR0, XBR1,
// then the port match registers.
constexpr BYTE kXbr0 = 6, kXbr1 = 7;
constexpr int kLinBox = 12594;

// The upper ends of the ranges count back from P1.7; the pin count cuts them on six pins.
constexpr int kRangeEnd = 15;

// A CEX row: XBR1 bits 2-0 count the CEX pins; a cleared box leaves one pin fewer.
SignalRow Cex(const char* name, const char* label, int box, BYTE count) {
    return {name, label, box, kXbr1, 0x07, count, count - 1, 0, false, false, nullptr, 0, 0, count - 1};
}

// The same ranges in three-wire mode, where NSS takes no pin.
SignalRow Spi(const char* name, const char* label, int first, int back, const char* threeWireName = nullptr,
              int threeWireFirst = 0) {
    return {name, label, 12593, kXbr0, 0x02, 0, first, back, false, true, threeWireName,
            threeWireName ? threeWireFirst : first, back};
}

SignalRow Bit(const char* name, const char* label, int box, BYTE reg, BYTE mask, int first = 0, int back = 0) {
    return {name, label, box, reg, mask, 0, first, back};
}

} // namespace

const std::vector<SignalRow>& CrossbarRows() {
    static const std::vector<SignalRow> rows = {
        {"TX", "TX   (UART), ", 12592, kXbr0, 0x01, 0, 4, 0, true},
        {"RX", "RX   (UART), ", 12592, kXbr0, 0x01, 0, 5, 0, true},
        Spi("SCK", "SCK  (SPI0), ", 0, 2),
        Spi("MISO", "MISO (SPI0), ", 1, 1),
        Spi("MOSI", "MOSI (SPI0), ", 2, 0),
        Spi("NSS", "NSS  (SPI0), ", 3, 0, "NSS*", pages::xbar::kNoPin),
        Bit("LIN-TX", "TX    (LIN), ", kLinBox, kXbr0, 0x04, 0, 1),
        Bit("LIN-RX", "RX    (LIN), ", kLinBox, kXbr0, 0x04, 1, 0),
        Bit("CP0", "CP0  (Cmp0), ", 12595, kXbr0, 0x10),
        Bit("CP0A", "CP0A (Cmp0), ", 12596, kXbr0, 0x20),
        Bit("SYSCLK", "SYSCLK,      ", 12597, kXbr0, 0x08),
        Cex("CEX0", "CEX0  (PCA), ", 12598, 1),
        Cex("CEX1", "CEX1  (PCA), ", 12599, 2),
        Cex("CEX2", "CEX2  (PCA), ", 12600, 3),
        Bit("ECI", "ECI,         ", 12601, kXbr1, 0x08),
        Bit("T0", "T0   (Tmr0), ", 12602, kXbr1, 0x10),
        Bit("T1", "T1   (Tmr1), ", 12603, kXbr1, 0x20),
    };
    return rows;
}

namespace {

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The pin labels: X1, X2 and CNVSTR under P0.2, P0.3 and P0.5 on six pins (12832, 12834, 12836),
// under P0.7, P1.0 and P1.2 on sixteen (12838, 12840, 12842).
const std::vector<int> kSixPinLabels = {12832, 12834, 12836};
const std::vector<int> kSixteenPinLabels = {12838, 12840, 12842};

// Skip boxes 12638 + n, "A"/"D" 12621 + n, "O"/"P" 12604 + n; the controls of pins 6 to 15 hidden on
// six pins.
CrossbarPackage Package(int pins) {
    CrossbarPackage p{pins, kRangeEnd, pins, pins, pins, 12638, 12621, 12604, {}, {}, 350};
    p.gridPins = pins;
    if (pins == 6) {
        p.hiddenControls = Join({IdRange(12604 + 6, 12619), IdRange(12621 + 6, 12636), IdRange(12638 + 6, 12653), kSixteenPinLabels});
        p.shownControls = kSixPinLabels;
    } else {
        p.hiddenControls = kSixPinLabels;
        p.shownControls = kSixteenPinLabels;
    }
    return p;
}

} // namespace

const CrossbarPackage& CrossbarPackageOf(int packagePins, bool) {
    static const CrossbarPackage k[2] = {Package(16), Package(6)};
    return k[packagePins == 6 ? 1 : 0];
}

namespace {

// The template and the handlers: every control of the sixteen-pin form.
const CrossbarPackage& TemplatePackage(bool) { return CrossbarPackageOf(16, false); }

// XBR1 holds the enable and weak pull-up bits; XBR0 and the output modes ask to enable the crossbar.
// UART0 skips its pins P0.4 and P0.5 just before XBR0. No paged registers.
pages::xbar::CrossbarRules Rules(bool, bool hasLIN) {
    pages::xbar::CrossbarRules r;
    r.enableReg = kXbr1;
    r.enableBox = 12654;
    r.weakPullUpBox = 12637;
    r.weakPullUpText = "Disable Weak Pull-up";
    r.usedRegs = {kXbr0, 2, 3};
    r.pagedFirst = 0;
    r.pagedLast = -1;
    if (!hasLIN) r.unavailableBoxes = {kLinBox};
    r.beforeLinesReg = kXbr0;
    r.beforeLinesMask = 0x01;
    r.beforeLinesC = "    P0SKIP    |= 0x30;\r\n";
    r.beforeLinesAsm = "    orl  P0SKIP,    #030h\r\n";
    return r;
}

std::vector<pages::xbar::PinMark> PinMarks() {
    return {{0xFFFF, "VREF", 0, 3},  {12832, "X1", 2, 3},  {12834, "X2", 3, 4},  {12836, "CNV\nSTR", 5, 3},
            {12838, "X1", 7, 3},     {12840, "X2", 8, 4},  {12842, "CNV\nSTR", 10, 3}};
}

const pages::xbar::TableCrossbarBinding kCrossbar = {
    .dialogId = 12590,
    .cx = 440,
    .cy = 351,
    .lores = false,
    .grid = 12591,
    .gridX = 76,
    .gridY = 17,
    .rows = CrossbarRows,
    .package = TemplatePackage,
    .pinRegs = {4, 0, 2},
    .window = {},
    .rules = Rules,
    .spi0cn = 1,
    .captionTwips = 800,
    .boxes = {{12592, "UART0", ""}, {12593, "SPI0", ""},   {12594, "LIN", ""},    {12595, "CP0", ""},
              {12596, "", ""},      {12597, "SYSCLK", ""}, {12598, "PCA", ""},    {12599, "", ""},
              {12600, "", ""},      {12601, "ECI", ""},    {12602, "Timer0", ""}, {12603, "Timer1", ""}},
    .assignedBitmap = 12588,
    .skippedBitmap = 12589,
    .sizedPackage = CrossbarPackageOf,
    .pinMarks = PinMarks(),
};

// P0 bits 7 and 6 and the whole P1 group are hidden on six pins.
const pages::PortMatchBinding kMatch = {
    .dialogId = 12559,
    .cx = 465,
    .cy = 310,
    .bit7Buttons = {12560, 12568},
    .match = {8, 9},
    .mask = {10, 11},
    .resetCount = 12,
    .portGroups = {0xFFFF, 12912},
    .hiddenSmall = {12560, 12561, 12923, 12924, 12912, 12925, 12915, 12916, 12917, 12918, 12919, 12920, 12921,
                    12922, 12568, 12569, 12570, 12571, 12572, 12573, 12574, 12575},
    .resetEmptiesBefore = kXbr0,
    .bitLabelIds = {{12923, 12924, 0, 0, 0, 0, 0, 0, 0},
                    {12915, 12916, 12917, 12918, 12919, 12920, 12921, 12922, 12925}},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kMatch, kContext)

namespace {

// The sheet on `portIO`: the crossbar page sized for the part, with the port match page unless nested.
INT_PTR RunSheet(CDeviceDocument* doc, Periph* portIO, Periph* spi, bool nested) {
    CPortIOCrossbarPropPage crossbar;
    CPortIOMatchPropPage match;
    const int deviceId = doc ? doc->deviceId : 0;
    crossbar.packagePins = PackagePins(deviceId);
    crossbar.hasLIN = PartHasLin(deviceId);
    match.SetPackage32Pin(IsSixPinPart(deviceId));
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
    {Registry(), ID_ULVRIC_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return RunSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, spi, true);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace ulvric
