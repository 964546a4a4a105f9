#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "LorvinDocs.h"
#include "LorvinView.h"
#include "PortIOSheet.h"

namespace lorvin {

using pages::CPortMatchPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::CrossbarPackage;
using pages::xbar::IdRange;
using pages::xbar::SignalRow;

namespace {

// Positions in the port I/O record (P0MDIN..P2MDIN, P0MDOUT..P2MDOUT, P0SKIP..P2SKIP, XBR0..XBR2,
// then the port match registers).
constexpr BYTE kXbr0 = 9, kXbr1 = 10, kXbr2 = 11;

// Every range but TX0's and RX0's ends at P2.3; the pin table stops at the package's last crossbar pin.
constexpr int kRangeEnd = 19;

// A CEX row: XBR1 bits 1-0 count the CEX pins; a cleared box leaves one pin fewer.
SignalRow Cex(const char* name, const char* label, int box, BYTE count) {
    return {name, label, box, kXbr1, 0x03, count, count - 1, 0, false, false, nullptr, 0, 0, count - 1};
}

SignalRow Spi(const char* name, const char* label, int first, const char* threeWireName = nullptr,
              int threeWireFirst = 0) {
    return {name, label, 26889, kXbr0, 0x02, 0, first, 0, false, true, threeWireName,
            threeWireFirst ? threeWireFirst : first, 0};
}

} // namespace

const std::vector<SignalRow>& CrossbarRows() {
    static const std::vector<SignalRow> rows = {
        {"TX0", "TX0 (UART0), ", 26888, kXbr0, 0x01, 0, 4, 0, true},
        {"RX0", "RX0 (UART0), ", 26888, kXbr0, 0x01, 0, 5, 0, true},
        Spi("SCK", "SCK  (SPI0), ", 0),
        Spi("MISO", "MISO (SPI0), ", 1),
        Spi("MOSI", "MOSI (SPI0), ", 2),
        Spi("NSS", "NSS  (SPI0), ", 3, "NSS*", pages::xbar::kNoPin),
        {"SDA0", "SDA0(SMBus0),", 26890, kXbr0, 0x04, 0, 0, 0},
        {"SCL0", "SCL0(SMBus0),", 26890, kXbr0, 0x04, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 26891, kXbr0, 0x08, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 26892, kXbr0, 0x10, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", 26893, kXbr0, 0x20, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", 26894, kXbr0, 0x40, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 26895, kXbr0, 0x80, 0, 0, 0},
        Cex("CEX0", "CEX0  (PCA), ", 26896, 1),
        Cex("CEX1", "CEX1  (PCA), ", 26897, 2),
        Cex("CEX2", "CEX2  (PCA), ", 26898, 3),
        {"ECI", "ECI,         ", 26899, kXbr1, 0x04, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 27058, kXbr1, 0x08, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 27059, kXbr1, 0x10, 0, 0, 0},
        {"T2", "T2  (Timr2), ", 27106, kXbr1, 0x20, 0, 0, 0},
    };
    return rows;
}

namespace {

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The "X" marks of the pins a package lacks: P1.4-P1.6 under the "A"/"D" buttons (27142-27144),
// the "O"/"P" buttons (27145-27147) and the skip boxes (27148-27150); P1.7 in the same rows
// (27138, 27139, 27140); P2.1's "O"/"P" button (27141). P2.0 and P2.1 have no skip box and no
// "A"/"D" button in any package (26999, 27000, 27125, 27126).
const std::vector<int> kP17Marks = {27138, 27139, 27140, 27141};
const std::vector<int> kP14Marks = IdRange(27142, 27150);

// Every package: the second "IDA1" and the EEPROM pin labels stay hidden.
const std::vector<int> kAlwaysHidden = {27001, 27002, 27079, 27080, 27081};

// Tables per package pins (24, 20, 16) and P2-skip flag.
CrossbarPackage Package(int packagePins, bool p2Skip) {
    const int crossbarPins = packagePins == 20 ? 15 : packagePins == 16 ? 12 : 16;
    CrossbarPackage p{crossbarPins, kRangeEnd, crossbarPins, 20, 21, 26941, 26921, 26900, {}, {}, 350};
    if (p2Skip) p.moreSkipPins = {16, 17, 18, 19};
    p.gridPins = 18;
    const std::vector<int> p2Buttons = Join({IdRange(26957, 26960), IdRange(26937, 26940)});
    if (packagePins == 20) {
        p.absentPins = {15, 17};
        p.hiddenControls = Join({{26915}, IdRange(26956, 26960), IdRange(26936, 26940), IdRange(26917, 26920), kP14Marks});
        p.shownControls = kP17Marks;
    } else if (packagePins == 16) {
        p.absentPins = {12, 13, 14, 15, 17};
        p.hiddenControls = Join({IdRange(26933, 26936), IdRange(26912, 26915), IdRange(26953, 26960), IdRange(26937, 26940),
                                 IdRange(26917, 26920)});
        p.shownControls = Join({kP17Marks, kP14Marks});
    } else {
        p.hiddenControls = Join({p2Buttons, IdRange(26918, 26920), kP17Marks, kP14Marks});
    }
    p.hiddenControls.insert(p.hiddenControls.end(), kAlwaysHidden.begin(), kAlwaysHidden.end());
    p.shownControls.push_back(27078);
    return p;
}

} // namespace

const CrossbarPackage& CrossbarPackageOf(int packagePins, bool p2Skip) {
    static const CrossbarPackage k[3][2] = {{Package(24, false), Package(24, true)},
                                            {Package(20, false), Package(20, true)},
                                            {Package(16, false), Package(16, true)}};
    return k[packagePins == 20 ? 1 : packagePins == 16 ? 2 : 0][p2Skip ? 1 : 0];
}

namespace {

// The template and the handlers: every control of the largest form.
const CrossbarPackage& TemplatePackage(bool) { return CrossbarPackageOf(24, true); }

pages::xbar::CrossbarRules Rules(bool, bool) {
    pages::xbar::CrossbarRules r;
    r.enableReg = kXbr2;
    r.enableBox = 26886;
    r.weakPullUpBox = 26887;
    r.usedRegs = {kXbr0, 3, 4, 5}; // XBR0 and P0MDOUT to P2MDOUT; XBR1 asks nothing
    r.pagedFirst = 0;
    r.pagedLast = -1;
    return r;
}

std::vector<pages::xbar::PinMark> PinMarks() {
    std::vector<pages::xbar::PinMark> marks = {
        {26999, "X", 16, 0}, {27000, "X", 17, 0}, {27125, "X", 16, 2}, {27126, "X", 17, 2},
        {27001, "X", 16, 1}, {27002, "X", 17, 1}, {27138, "X", 15, 0}, {27139, "X", 15, 1},
        {27140, "X", 15, 2}, {27141, "X", 17, 1},
        {0xFFFF, "VREF", 0, 3}, {0xFFFF, "IDA0", 1, 4}, {0xFFFF, "X1", 2, 3}, {0xFFFF, "X2", 3, 4},
        {0xFFFF, "CNV STR", 6, 3}, {27078, "IDA1", 5, 4}, {27079, "IDA1", 4, 4}, {27080, " EE SDA", 8, 3},
        {27081, " EE SCL", 9, 4},
    };
    for (int pin = 12; pin < 15; ++pin)
        for (int row = 0; row < 3; ++row) marks.push_back({UINT(27142 + 3 * row + pin - 12), "X", pin, row});
    return marks;
}

const pages::xbar::TableCrossbarBinding kCrossbar = {
    .dialogId = 26531,
    .cx = 500,
    .cy = 351,
    .lores = false,
    .grid = 26885,
    .gridX = 76,
    .gridY = 17,
    .rows = CrossbarRows,
    .package = TemplatePackage,
    .pinRegs = {6, 0, 3},
    .window = {},
    .rules = Rules,
    .spi0cn = 1,
    .captionTwips = 800,
    .boxes = {{26888, "UART0", ""}, {26889, "SPI0", ""},   {26890, "SMBus0", ""}, {26891, "CP0", ""},
              {26892, "", ""},      {26893, "CP1", ""},    {26894, "", ""},       {26895, "SYSCLK", ""},
              {26896, "PCA", ""},   {26897, "", ""},       {26898, "", ""},       {26899, "ECI", ""},
              {27058, "Timer0", ""}, {27059, "Timer1", ""}, {27106, "Timer2", ""}},
    .assignedBitmap = 26547,
    .skippedBitmap = 26546,
    .sizedPackage = CrossbarPackageOf,
    .pinMarks = PinMarks(),
    .assignedPicture = 27116,
    .skippedPicture = 27115,
};

const pages::PortMatchBinding kMatch = {
    .dialogId = 26532,
    .cx = 465,
    .cy = 310,
    .bit7Buttons = {26961, 26969},
    .match = {12, 13},
    .mask = {14, 15},
    .resetCount = 16,
    .portGroups = {0xFFFF, 26977},
    .resetEmptiesBefore = kXbr0,
    .bitLabelIds = {{26986, 26987, 0, 0, 0, 0, 0, 0, 0},
                    {26978, 26979, 26980, 26981, 26982, 26983, 26984, 26985, 26988}},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kMatch, kContext)

namespace {

// The sheet on `portIO`: the crossbar page sized for the part, with the port match page unless nested.
INT_PTR RunSheet(CDeviceDocument* doc, Periph* portIO, Periph* spi, bool nested) {
    CPortIOCrossbarPropPage crossbar;
    CPortIOMatchPropPage match;
    crossbar.packagePins = PackagePins(doc ? doc->deviceId : 0);
    crossbar.p2Skip = 0;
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
    {Registry(), ID_LORVIN_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return RunSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, spi, true);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace lorvin
