#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarData.h"
#include "RivaskDocs.h"
#include "RivaskView.h"

namespace rivask {

using pages::CPortMatchPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalBox;
using pages::xbar::TableCrossbarBinding;

namespace {

// The grid, scroll bars and region pictures are the dialogs' controls; the legend and region
// bitmaps are the module's own resources.
enum : UINT {
    ID_GRID = 18555,
    ID_HSCROLL = 18559,
    ID_VSCROLL = 18560,
    ID_ASSIGNED_BITMAP = 18590,
    ID_SKIPPED_BITMAP = 18591,
    ID_REGION_BITMAP = 18592, // four, (h, v) = (0, 0), (1, 0), (0, 1), (1, 1)
};

// The CP0A, CP1A and CEX1-CEX5 boxes have no text in high resolution.
const std::vector<SignalBox> kBoxes = {
    {18462, "UART0", "UART0"},   {18463, "SPI0", "SPI0"}, {18464, "SMBus", "SMBus"},   {18465, "CP0", "CP0"},
    {18466, "", "CP0A"},         {18467, "CP1", "CP1"},   {18468, "", "CP1A"},         {18469, "SYSCLK", "SYSCLK"},
    {18470, "PCA", "PCA"},       {18471, "", ""},         {18472, "", ""},             {18473, "", ""},
    {18474, "", ""},             {18558, "", ""},         {18475, "ECI", "ECI"},       {18476, "Timer0", "Timer0"},
    {18477, "Timer1", "Timer1"}, {18554, "LIN0", "LIN0"},
};

template <Package P>
const pages::xbar::CrossbarPackage& Table(bool lores) {
    return PackageTable(P, lores);
}

TableCrossbarBinding Binding(Package package, bool lores, UINT dialogId, int cx, int cy) {
    TableCrossbarBinding b{
        .dialogId = dialogId,
        .cx = cx,
        .cy = cy,
        .lores = lores,
        .grid = ID_GRID,
        .gridX = 62,
        .gridY = lores ? 20 : 17,
        .rows = SignalRows,
        .package = package == Pins24 ? Table<Pins24> : Table<Pins32>,
        .pinRegs = {8, 0, 4}, // PnSKIP, PnMDIN, PnMDOUT of port 0
        .window = Window(package, lores),
        .rules = Rules,
        .spi0cn = 1,          // SPI0CN
        .captionTwips = 850,
        .boxes = kBoxes,
        .assignedBitmap = ID_ASSIGNED_BITMAP,
        .skippedBitmap = ID_SKIPPED_BITMAP,
        .pinNote = "P0.0 - VREF\nP0.1 - CNVSTR\nP0.2 - XTAL1\nP0.3 - XTAL2",
    };
    if (lores) {
        b.hscroll = ID_HSCROLL;
        b.vscroll = ID_VSCROLL;
        // (h, v) = (0, 0), (1, 0), (0, 1), (1, 1)
        const UINT pictures[4] = {18564, 18561, 18562, 18563};
        for (int k = 0; k < 4; ++k) {
            b.regionPictures[k] = pictures[k];
            b.regionBitmaps[k] = ID_REGION_BITMAP + UINT(k);
        }
    }
    return b;
}

const TableCrossbarBinding k24Hires = Binding(Pins24, false, 18568, 531, 402);
const TableCrossbarBinding k24Lores = Binding(Pins24, true, 18569, 371, 290);
// The 32-pin pages are wider: the column right of the grid holds the crossbar switches on one
// line each.
const TableCrossbarBinding k32Hires = Binding(Pins32, false, 18461, 548, 402);
const TableCrossbarBinding k32Lores = Binding(Pins32, true, 18565, 387, 290);

void MatchPaging(Periph& portIO, int) { UpdatePortIOPaging(portIO); }

// P0 to P2 bit 7 first (port p, bit b is 18429 + 8p + 7 - b); P3 runs the other way, bit 0 at
// 18453 up to bit 7 at 18460. The 32-pin part lacks P3.1-P3.7, the 24-pin part also P2.2-P2.7
// and P3.0 with its group.
const pages::PortMatchBinding kPortMatch = {
    .dialogId = 18566,
    .cx = 371,
    .cy = 290,
    .bit7Buttons = {18429, 18437, 18445, 18460},
    .match = {15, 16, 17, 18},
    .mask = {19, 20, 21, 22},
    .resetCount = 23,
    .afterEdit = MatchPaging,
    .ports = 4,
    .portButtons = {{3, {18453, 18454, 18455, 18456, 18457, 18458, 18459, 18460}}},
    .portGroups = {0xFFFF, 0xFFFF, 0xFFFF, 18567},
    .hiddenSmall = {18454, 18455, 18456, 18457, 18458, 18459, 18460},
    .hidden24 = {18445, 18446, 18447, 18448, 18449, 18450, 18453, 18567},
    .labelOffset = 1000,
};

bool NoCan(int) { return false; }
bool HasLin(int deviceId) { return PartHasLin(deviceId) != 0; }

const pages::xbar::PortIOFamily kFamily = {{kPortIO, kSPI}, NoCan, HasLin};

template <class Page, int MatchPins>
constexpr pages::xbar::PortIOOpener kOpen = pages::xbar::OpenPortIO<Page, CPortIOPortMatchPropPage, kFamily, MatchPins>;

// The sheet of the part's package at the view's resolution.
pages::xbar::PortIOOpener ChooseOpener(int deviceId, bool highRes) {
    if (PartIs24Pin(deviceId))
        return highRes ? kOpen<CPortIOCrossbar24PinHiresPropPage, 24> : kOpen<CPortIOCrossbar24PinLoresPropPage, 24>;
    return highRes ? kOpen<CPortIOCrossbar32PinHiresPropPage, 32> : kOpen<CPortIOCrossbar32PinLoresPropPage, 32>;
}

void RunPortIO(CDeviceView& view) { pages::xbar::RunPortIOCommand(view, ChooseOpener); }

void AddTemplates(CResourceModule& module) {
    pages::xbar::AddPortIOTemplates(module, {&k24Hires, &k24Lores, &k32Hires, &k32Lores}, kPortMatch, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_RIVASK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar24PinHiresPropPage, CTableCrossbarPage, k24Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar24PinLoresPropPage, CTableCrossbarPage, k24Lores, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar32PinHiresPropPage, CTableCrossbarPage, k32Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar32PinLoresPropPage, CTableCrossbarPage, k32Lores, kContext)

IMPLEMENT_FAMILY_CLASS(CPortIOPortMatchPropPage, CPortMatchPage, kPortMatch, kContext)

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return pages::xbar::OpenNestedCrossbar(ChooseOpener, portIO, spi, kPortIO);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace rivask
