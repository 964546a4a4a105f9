#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarData.h"
#include "DunmarDocs.h"
#include "DunmarView.h"
#include "DunmarTables.h"

namespace dunmar {

using pages::CPortMatchPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalBox;
using pages::xbar::TableCrossbarBinding;

namespace {

enum : UINT {
    ID_GRID = 19609,
    ID_HSCROLL = 19613,
    ID_VSCROLL = 19614,
    ID_ASSIGNED_BITMAP = 19450,
    ID_SKIPPED_BITMAP = 19451,
};

const std::vector<SignalBox> kBoxes = {
    {19495, "UART0", "UART0"}, {19511, "CAN0", "CAN0"}, {19496, "SPI0", "SPI0"},    {19497, "SMBus", "SMBus"},
    {19498, "CP0", "CP0"},     {19499, "", "CP0A"},     {19500, "CP1", "CP1"},      {19501, "", "CP1A"},
    {19502, "SYSCLK", "SYSCLK"}, {19503, "PCA", "PCA"}, {19504, "", ""},            {19505, "", ""},
    {19506, "", ""},           {19507, "", ""},         {19612, "", ""},            {19508, "ECI", "ECI"},
    {19509, "Timer0", "Timer0"}, {19510, "Timer1", "Timer1"}, {19608, "LIN0", "LIN0"},
};

template <Package P>
const pages::xbar::CrossbarPackage& Table(bool lores) {
    return PackageTable(P, lores);
}

TableCrossbarBinding Binding(Package package, bool lores, UINT dialogId, int cx, int cy, int gridX, int gridY) {
    TableCrossbarBinding b{
        .dialogId = dialogId,
        .cx = cx,
        .cy = cy,
        .lores = lores,
        .grid = ID_GRID,
        .gridX = gridX,
        .gridY = gridY,
        .rows = SignalRows,
        .package = package == Pins24 ? Table<Pins24> : package == Pins32 ? Table<Pins32> : Table<Pins40>,
        .pinRegs = PinRegs(),
        .window = Window(package, lores),
        .rules = Rules,
        .spi0cn = kSpi0cnPos,
        .captionTwips = kCaptionTwips,
        .boxes = kBoxes,
        .assignedBitmap = ID_ASSIGNED_BITMAP,
        .skippedBitmap = ID_SKIPPED_BITMAP,
        .pinNote = "P0.0 - VREF\nP0.1 - CNVSTR\nP0.2 - XTAL1\nP0.3 - XTAL2",
    };
    if (lores) {
        b.hscroll = ID_HSCROLL;
        b.vscroll = ID_VSCROLL;
        const UINT pictures[4] = {19618, 19615, 19616, 19617}, bitmaps[4] = {19452, 19453, 19454, 19455};
        for (int k = 0; k < 4; ++k) {
            b.regionPictures[k] = pictures[k];
            b.regionBitmaps[k] = bitmaps[k];
        }
    }
    return b;
}

const TableCrossbarBinding k24Hires = Binding(Pins24, false, 19631, 430, 402, 62, 17);
const TableCrossbarBinding k24Lores = Binding(Pins24, true, 19632, 371, 290, 62, 20);
const TableCrossbarBinding k32Hires = Binding(Pins32, false, 19494, 531, 402, 62, 17);
const TableCrossbarBinding k32Lores = Binding(Pins32, true, 19619, 371, 290, 62, 20);
const TableCrossbarBinding k40Hires = Binding(Pins40, false, 19629, 538, 405, 62, 18);
const TableCrossbarBinding k40Lores = Binding(Pins40, true, 19628, 378, 290, 62, 20);

void MatchPaging(Periph& portIO, int) { UpdatePortIOPaging(portIO); }

const pages::PortMatchBinding kPortMatch = {
    .dialogId = 19620,
    .cx = 371,
    .cy = 290,
    .bit7Buttons = {19462, 19470, 19478, 0},
    .match = {16, 17, 18, 19},
    .mask = {20, 21, 22, 23},
    .resetCount = 24,
    .afterEdit = MatchPaging,
    .ports = 4,
    .portButtons = {{3, {19486, 19487, 19488, 19489, 19490, 19491, 19492, 19493}}},
    .portGroups = {0xFFFF, 0xFFFF, 0xFFFF, 19630},
    .hiddenSmall = {19487, 19488, 19489, 19490, 19491, 19492, 19493},
    .hidden24 = {19478, 19479, 19480, 19481, 19482, 19483, 19486, 19630},
    .labelOffset = 1000,
};

// The sheet of every opener: `pins` gives the port match page its package flag (40: none).
INT_PTR RunPortIOSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, int pins, BOOL nested, Periph* spi) {
    CPortIOPortMatchPropPage match;
    const int deviceId = doc ? doc->deviceId : 0;
    crossbar.hasCAN = HasCAN(deviceId);
    crossbar.hasLIN = HasLIN(deviceId);
    if (pins == 24) match.SetPackage24Pin(TRUE);
    if (pins == 32) match.SetPackage32Pin(TRUE);
    return pages::xbar::RunPortIOSheet(doc, crossbar, match, nested, spi, {kPortIO, kSPI});
}

using Opener = pages::xbar::PortIOOpener;

// The opener of the part's package at the view's resolution.
Opener ChooseOpener(int deviceId, bool highRes) {
    if (Is24PinPackage(deviceId)) return highRes ? OpenPortIOSheet24PinHires : OpenPortIOSheet24PinLores;
    if (Is40PinPackage(deviceId)) return highRes ? OpenPortIOSheet40PinHires : OpenPortIOSheet40PinLores;
    return highRes ? OpenPortIOSheet32PinHires : OpenPortIOSheet32PinLores;
}

void RunPortIO(CDeviceView& view) { pages::xbar::RunPortIOCommand(view, ChooseOpener); }

void AddTemplates(CResourceModule& module) {
    pages::xbar::AddTableCrossbarBitmaps(module, k24Lores);
    for (const TableCrossbarBinding* b : {&k24Hires, &k24Lores, &k32Hires, &k32Lores, &k40Hires, &k40Lores})
        module.AddDialog(pages::xbar::TableCrossbarTemplate(*b, kPreview));
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar24PinHiresPropPage, CTableCrossbarPage, k24Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar24PinLoresPropPage, CTableCrossbarPage, k24Lores, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar32PinHiresPropPage, CTableCrossbarPage, k32Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar32PinLoresPropPage, CTableCrossbarPage, k32Lores, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar40PinHiresPropPage, CTableCrossbarPage, k40Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar40PinLoresPropPage, CTableCrossbarPage, k40Lores, kContext)

IMPLEMENT_FAMILY_CLASS(CPortIOPortMatchPropPage, CPortMatchPage, kPortMatch, kContext)

#define OPENER(name, cls, pins)                                                                                \
    INT_PTR name(CDeviceDocument* doc, BOOL nested, Periph* spi) {                                             \
        cls page;                                                                                              \
        return RunPortIOSheet(doc, page, pins, nested, spi);                                                   \
    }

OPENER(OpenPortIOSheet24PinHires, CPortIOCrossbar24PinHiresPropPage, 24)
OPENER(OpenPortIOSheet24PinLores, CPortIOCrossbar24PinLoresPropPage, 24)
OPENER(OpenPortIOSheet32PinHires, CPortIOCrossbar32PinHiresPropPage, 32)
OPENER(OpenPortIOSheet32PinLores, CPortIOCrossbar32PinLoresPropPage, 32)
OPENER(OpenPortIOSheet40PinHires, CPortIOCrossbar40PinHiresPropPage, 40)
OPENER(OpenPortIOSheet40PinLores, CPortIOCrossbar40PinLoresPropPage, 40)

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return pages::xbar::OpenNestedCrossbar(ChooseOpener, portIO, spi, kPortIO);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace dunmar
