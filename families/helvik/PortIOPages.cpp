/*
 * Describes the crossbar page of each package and resolution as a data table and picks the
 * matching sheet at run time. Binding builds the six tables during static initialization, and the
 * page classes at the end each take one of them. ChooseOpener maps device id and resolution to an
 * opener; both the Port I/O command and the nested sheet opened from other pages go through it, so
 * they show the same page for the same part.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarData.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CPortMatchPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalBox;
using pages::xbar::TableCrossbarBinding;

namespace {

// These ids are shared by the crossbar dialogs; the two scroll bars are bound for the low
// resolution ones only.
enum : UINT {
    ID_GRID = 14418,
    ID_HSCROLL = 14485,
    ID_VSCROLL = 14486,
    ID_ASSIGNED_BITMAP = 14256,
    ID_SKIPPED_BITMAP = 14257,
};

// Control ids do not follow list order (14319 stands second, 14421 between 14315 and 14316), so an
// id cannot be worked out from a box's position.
const std::vector<SignalBox> kBoxes = {
    {14303, "UART0", "UART0"},   {14319, "CAN0", "CAN0"}, {14304, "SPI0", "SPI0"},        {14305, "SMBus", "SMBus"},
    {14306, "CP0", "CP0"},       {14307, "", "CP0A"},     {14308, "CP1", "CP1"},          {14309, "", "CP1A"},
    {14310, "SYSCLK", "SYSCLK"}, {14311, "PCA", "PCA"},   {14312, "", ""},                {14313, "", ""},
    {14314, "", ""},             {14315, "", ""},         {14421, "", ""},                {14316, "ECI", "ECI"},
    {14317, "Timer0", "Timer0"}, {14318, "Timer1", "Timer1"}, {14416, "LIN0", "LIN0"},
};

// Fixing the package at compile time leaves a function of the resolution alone, which is what the
// binding's package field receives: Table<Pins40>(true) gives PackageTable(Pins40, true).
template <Package P>
const pages::xbar::CrossbarPackage& Table(bool lores) {
    return PackageTable(P, lores);
}

// The arguments are what differs between the six pages; the rest is common. In the package choice,
// a value other than Pins32 or Pins40 ends up with the 48-pin table.
TableCrossbarBinding Binding(Package package, bool lores, UINT dialogId, int cx, int cy, int gridY) {
    TableCrossbarBinding b{
        .dialogId = dialogId,
        .cx = cx,
        .cy = cy,
        .lores = lores,
        .grid = ID_GRID,
        .gridX = 62,
        .gridY = gridY,
        .rows = SignalRows,
        .package = package == Pins32 ? Table<Pins32> : package == Pins40 ? Table<Pins40> : Table<Pins48>,
        .pinRegs = {9, 0, 4}, // PnSKIP, PnMDIN, PnMDOUT of port 0
        .window = Window(package, lores),
        .rules = Rules,
        .spi0cn = 1,           // SPI0CN
        .captionTwips = 1000, // "UART_TX" in full
        .boxes = kBoxes,
        .assignedBitmap = ID_ASSIGNED_BITMAP,
        .skippedBitmap = ID_SKIPPED_BITMAP,
        .pinNote = "P0.0 - VREF\nP0.1 - CNVSTR\nP0.2 - XTAL1\nP0.3 - XTAL2",
    };
    // A low resolution page also gets scroll bars and four pictures, one for each scroll position.
    // The high resolution tables leave these fields at their defaults.
    if (lores) {
        b.hscroll = ID_HSCROLL;
        b.vscroll = ID_VSCROLL;
        // (h, v) = (0, 0), (1, 0), (0, 1), (1, 1)
        const UINT pictures[4] = {14490, 14487, 14488, 14489}, bitmaps[4] = {14424, 14023, 14025, 14422};
        // The index is k = h + 2v, so h = 0, v = 1 is entry 2: picture 14488 with bitmap 14025.
        // Both arrays have to keep this order.
        for (int k = 0; k < 4; ++k) {
            b.regionPictures[k] = pictures[k];
            b.regionBitmaps[k] = bitmaps[k];
        }
    }
    return b;
}

// Binding uses kBoxes, a vector filled at run time. Initialization within one file follows the
// order of definition, so these tables must stay below it.
const TableCrossbarBinding k32Hires = Binding(Pins32, false, 14302, 531, 402, 17);
const TableCrossbarBinding k32Lores = Binding(Pins32, true, 14626, 371, 290, 20);
const TableCrossbarBinding k40Hires = Binding(Pins40, false, 14718, 538, 405, 18);
const TableCrossbarBinding k40Lores = Binding(Pins40, true, 14716, 378, 290, 20);
const TableCrossbarBinding k48Hires = Binding(Pins48, false, 14301, 624, 405, 18);
const TableCrossbarBinding k48Lores = Binding(Pins48, true, 14625, 421, 290, 20);

// Fits UpdatePortIOPaging to the afterEdit signature; the int is dropped because the update works
// from the whole record.
void MatchPaging(Periph& portIO, int) { UpdatePortIOPaging(portIO); }

// P0 to P3, bit 7 first: port p, bit b is 14730 + 8p + 7 - b; a 32-pin part lacks P3.1 to P3.7.
const pages::PortMatchBinding kPortMatch = {
    .dialogId = 14628,
    .cx = 371,
    .cy = 290,
    .bit7Buttons = {14730, 14738, 14746, 14754},
    .match = {16, 17, 18, 19},
    .mask = {20, 21, 22, 23},
    .resetCount = 24,
    .afterEdit = MatchPaging,
    .ports = 4,
    .hiddenSmall = {14754, 14755, 14756, 14757, 14758, 14759, 14760},
    .labelOffset = 1000,
};

// One predicate fills both part tests, since a part here has CAN and LIN together or neither:
// device 199 passes, 200 does not.
const pages::xbar::PortIOFamily kFamily = {{kPortIO, kSPI}, IsCanLinPart, IsCanLinPart};

// The match page class is the same for every package, so the pin count travels along as MatchPins
// and must agree with the package of Page.
template <class Page, int MatchPins>
constexpr pages::xbar::PortIOOpener kOpen = pages::xbar::OpenPortIO<Page, CPortIOPortMatchPropPage, kFamily, MatchPins>;

// The sheet of the part's package at the view's resolution; the 32-pin match page lacks P3.1-P3.7.
pages::xbar::PortIOOpener ChooseOpener(int deviceId, bool highRes) {
    if (Is48PinPart(deviceId))
        return highRes ? kOpen<CPortIOCrossbar48PinHiresPropPage, 48> : kOpen<CPortIOCrossbar48PinLoresPropPage, 48>;
    if (Is40PinPart(deviceId))
        return highRes ? kOpen<CPortIOCrossbar40PinHiresPropPage, 40> : kOpen<CPortIOCrossbar40PinLoresPropPage, 40>;
    // The fallback: an id that fails both tests gets the 32-pin sheet, whether it is a 32-pin part
    // such as 201 or an id the family does not know.
    return highRes ? kOpen<CPortIOCrossbar32PinHiresPropPage, 32> : kOpen<CPortIOCrossbar32PinLoresPropPage, 32>;
}

void RunPortIO(CDeviceView& view) { pages::xbar::RunPortIOCommand(view, ChooseOpener); }

void AddTemplates(CResourceModule& module) {
    // The six crossbar templates are added whatever the part, because the choice falls only when a
    // sheet opens. The match page has a single template for all packages and resolutions.
    pages::xbar::AddPortIOTemplates(module, {&k32Hires, &k32Lores, &k40Hires, &k40Lores, &k48Hires, &k48Lores},
                                    kPortMatch, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar32PinHiresPropPage, CTableCrossbarPage, k32Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar32PinLoresPropPage, CTableCrossbarPage, k32Lores, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar40PinHiresPropPage, CTableCrossbarPage, k40Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar40PinLoresPropPage, CTableCrossbarPage, k40Lores, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar48PinHiresPropPage, CTableCrossbarPage, k48Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar48PinLoresPropPage, CTableCrossbarPage, k48Lores, kContext)

IMPLEMENT_FAMILY_CLASS(CPortIOPortMatchPropPage, CPortMatchPage, kPortMatch, kContext)

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return pages::xbar::OpenNestedCrossbar(ChooseOpener, portIO, spi, kPortIO);
}

// For callers without an SPI record of their own; the null pointer is handed on as it is.
INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace helvik
