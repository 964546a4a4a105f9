/*
 * Sets up the crossbar and port match pages for three packages at two resolutions. A template
 * builds the six crossbar bindings, each of which has its own page class and opener. The device id
 * and the view's resolution select an opener; the opener creates its page, and a common runner
 * adds the port match page and shows the sheet. Opened from another page, the crossbar takes the
 * same route but works on the register records of that page's owner.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarData.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"
#include "Paging.h"

namespace erwold {

using pages::CPortMatchPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalBox;
using pages::xbar::TableCrossbarBinding;

namespace {

// Shared by the six crossbar dialogs, so the page code finds the grid under the same number
// whatever the package.
enum : UINT {
    ID_GRID = 7320,
    ID_HSCROLL = 7423,
    ID_VSCROLL = 7422,
    ID_ASSIGNED_BITMAP = 7000,
    ID_SKIPPED_BITMAP = 7001,
};

// The boxes beside the grid in row order; `pca` captions CEX0's box, `cex5` is CEX5's box.
std::vector<SignalBox> Boxes(const char* pca, int cex5) {
    // Order carries meaning here, as the boxes are matched to grid rows. The CEX boxes of the
    // first array run from 7069 to 7073 and then break off: the sixth is 7074 or 7075 depending on
    // the resolution, which is why it comes in as a parameter. An empty string leaves that text
    // blank but must keep its place.
    return {
        {7270, "UART0", "UART0"},   {7066, "CAN0", "CAN0"},     {7245, "SPI0", "SPI0"},   {7244, "SMBus", "SMBus"},
        {7083, "CP0", "CP0"},       {7086, "", "CP0A"},         {7087, "CP1", "CP1"},     {7090, "", "CP1A"},
        {7248, "SYSCLK", "SYSCLK"}, {7069, pca, pca},           {7070, "", ""},           {7071, "", ""},
        {7072, "", ""},             {7073, "", ""},             {cex5, "", ""},           {7098, "ECI0", "ECI0"},
        {7263, "Timer0", "Timer0"}, {7264, "Timer1", "Timer1"}, {7120, "LIN0", "LIN0"},   {7277, "UART1", "UART1"},
        {7091, "CP2", "CP2"},       {7094, "", ""},             {7077, "PCA1", "PCA1"},   {7078, "", ""},
        {7079, "", ""},             {7080, "", ""},             {7081, "", ""},           {7082, "", ""},
        {7099, "ECI1", "ECI1"},     {7265, "Timer4", "Timer4"}, {7266, "", ""},           {7267, "Timer5", "Timer5"},
        {7268, "", ""},
    };
}

// The package and resolution are template arguments because the binding stores a plain function
// without parameters for its rows; every combination thus becomes a function of its own.
template <Package P, bool Lores>
const std::vector<SignalRow>& Rows() {
    return SignalRows(P, Lores);
}

// The resolution stays a run-time argument here, unlike in Rows, so one function serves both
// bindings of a package.
template <Package P>
const pages::xbar::CrossbarPackage& Table(bool lores) {
    return PackageTable(P, lores);
}

// Collects what the six dialogs have in common and leaves the dialog number, the size and, where
// needed, the grid's left edge to the caller. Differences between the resolutions are decided from
// Lores inside.
template <Package P, bool Lores>
TableCrossbarBinding Binding(UINT dialogId, int cx, int cy, int gridX = 62) {
    TableCrossbarBinding b{
        .dialogId = dialogId,
        .cx = cx,
        .cy = cy,
        .lores = Lores,
        .grid = ID_GRID,
        .gridX = gridX,
        .gridY = Lores ? 20 : 17,
        .rows = Rows<P, Lores>,
        .package = Table<P>,
        .pinRegs = PinRegs(),
        .window = Window(P, Lores),
        .rules = Rules,
        .spi0cn = kSpi0cnPos,
        .captionTwips = kCaptionTwips,
        .boxes = Boxes(P == Pins48 && !Lores ? "PCA0" : "PCA", Lores ? 7075 : 7074),
        .assignedBitmap = ID_ASSIGNED_BITMAP,
        .skippedBitmap = ID_SKIPPED_BITMAP,
        .pinNote = "P0.0 - VREF\nP0.1 - CNVSTR\nP0.2 - XTAL1\nP0.3 - XTAL2",
    };
    // Low resolution shows a window onto the grid, so it needs scroll bars and four region
    // pictures. A high resolution binding keeps the defaults of these fields.
    if (Lores) {
        b.hscroll = ID_HSCROLL;
        b.vscroll = ID_VSCROLL;
        // Controls and bitmaps advance together: k = 3 pairs picture control 7429 with bitmap
        // 7005.
        for (int k = 0; k < 4; ++k) {
            b.regionPictures[k] = UINT(7426 + k);
            b.regionBitmaps[k] = UINT(7002 + k);
        }
        b.rowTwips = 210; // 23 rows above the pin rows and the preview
    }
    return b;
}

// The 32-pin grid's wide columns leave the notes beside it little room: boxes a little closer.
const TableCrossbarBinding k32Hires = Binding<Pins32, false>(7457, 518, 549, 56);
// At low resolution the height stays at 325 for all packages and just the width changes.
const TableCrossbarBinding k32Lores = Binding<Pins32, true>(7458, 371, 325);
const TableCrossbarBinding k40Hires = Binding<Pins40, false>(7459, 538, 548);
const TableCrossbarBinding k40Lores = Binding<Pins40, true>(7460, 378, 325);
// The one binding whose first CEX box is captioned "PCA0"; the other five say "PCA".
const TableCrossbarBinding k48Hires = Binding<Pins48, false>(7461, 624, 549);
const TableCrossbarBinding k48Lores = Binding<Pins48, true>(7462, 421, 325);

// The button of port n, bit b is 7172 + 8n + b.
std::array<UINT, 8> Buttons(int port) {
    std::array<UINT, 8> ids{};
    // Port 3, bit 1 gives 7172 + 24 + 1 = 7197, the first number in the port match binding's
    // hiddenSmall list; bit 7 gives 7203, the last.
    for (int bit = 0; bit < 8; ++bit) ids[size_t(bit)] = UINT(7172 + 8 * port + bit);
    return ids;
}

// Fits UpdatePortIOPaging to the callback's signature; the second argument is not needed. The
// update covers positions 0 to 16, so the match and mask registers being edited keep their own
// switches.
void MatchPaging(Periph& portIO, int) { UpdatePortIOPaging(portIO); }

// The match registers take positions 17 to 20 of the port record and the masks 21 to 24, in port
// order. A register inserted ahead of them in the port table would shift these numbers, and the
// range in UpdatePortIOPaging with them.
const pages::PortMatchBinding kPortMatch = {
    .dialogId = 7463,
    .cx = 371,
    .cy = 290,
    .bit7Buttons = {0, 0, 0, 0},
    .match = {17, 18, 19, 20},
    .mask = {21, 22, 23, 24},
    .resetCount = 25,
    .afterEdit = MatchPaging,
    .ports = 4,
    .portButtons = {{0, Buttons(0)}, {1, Buttons(1)}, {2, Buttons(2)}, {3, Buttons(3)}},
    .hiddenSmall = {7197, 7198, 7199, 7200, 7201, 7202, 7203},
    .labelOffset = 1000,
};

// The sheet of every opener; a 32-pin sheet hides P3.1 to P3.7 on the port match page.
INT_PTR RunPortIOSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, bool pins32, BOOL sheetOnly, Periph* spi) {
    // Lives on this stack frame next to the opener's crossbar page, so both outlast the sheet that
    // uses them.
    CPortIOPortMatchPropPage match;
    // Without a document the id becomes 0, which is not in the CAN/LIN list, so both signals count
    // as absent. Set before the sheet runs, because the page is constructed without knowing the
    // device.
    crossbar.hasCAN = crossbar.hasLIN = IsCanLinDevice(doc ? doc->deviceId : 0) ? 1 : 0;
    match.SetPackage32Pin(pins32 ? TRUE : FALSE);
    return pages::xbar::RunPortIOSheet(doc, crossbar, match, sheetOnly, spi, {kPortIO, kSPI});
}

using Opener = pages::xbar::PortIOOpener;

// The opener of the part's package at the view's resolution.
Opener ChooseOpener(int deviceId, bool highRes) {
    // The package tests exclude each other, and an id that passes neither gets the 32-pin opener:
    // 98 does, and so does 0.
    if (Is48PinDevice(deviceId)) return highRes ? OpenCrossbar48PinHires : OpenCrossbar48PinLores;
    if (Is40PinDevice(deviceId)) return highRes ? OpenCrossbar40PinHires : OpenCrossbar40PinLores;
    return highRes ? OpenCrossbar32PinHires : OpenCrossbar32PinLores;
}

// Passes the chooser and not a finished choice, so that the shared command can ask for the opener
// that suits the view.
void RunPortIO(CDeviceView& view) { pages::xbar::RunPortIOCommand(view, ChooseOpener); }

void AddTemplates(CResourceModule& module) {
    // One low resolution binding is enough: the bitmap numbers do not depend on the package, and
    // the high resolution bindings have no region bitmaps.
    pages::xbar::AddTableCrossbarBitmaps(module, k32Lores);
    // A new package or resolution has to join this list, or its dialog template would not be added
    // to the module.
    for (const TableCrossbarBinding* b : {&k32Hires, &k32Lores, &k40Hires, &k40Lores, &k48Hires, &k48Lores})
        module.AddDialog(pages::xbar::TableCrossbarTemplate(*b, kPreview));
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

// One class per binding. A further package needs a binding, a class, an opener and a branch in
// ChooseOpener; the flag given to the opener says whether the port match page hides P3.1 to P3.7.
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar32PinHiresPropPage, CTableCrossbarPage, k32Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar32PinLoresPropPage, CTableCrossbarPage, k32Lores, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar40PinHiresPropPage, CTableCrossbarPage, k40Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar40PinLoresPropPage, CTableCrossbarPage, k40Lores, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar48PinHiresPropPage, CTableCrossbarPage, k48Hires, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbar48PinLoresPropPage, CTableCrossbarPage, k48Lores, kContext)

IMPLEMENT_FAMILY_CLASS(CPortIOPortMatchPropPage, CPortMatchPage, kPortMatch, kContext)

#define OPENER(name, cls, pins32)                                                                              \
    INT_PTR name(CDeviceDocument* doc, BOOL sheetOnly, Periph* spi) {                                          \
        cls page;                                                                                              \
        return RunPortIOSheet(doc, page, pins32, sheetOnly, spi);                                              \
    }

OPENER(OpenCrossbar32PinHires, CPortIOCrossbar32PinHiresPropPage, true)
OPENER(OpenCrossbar32PinLores, CPortIOCrossbar32PinLoresPropPage, true)
OPENER(OpenCrossbar40PinHires, CPortIOCrossbar40PinHiresPropPage, false)
OPENER(OpenCrossbar40PinLores, CPortIOCrossbar40PinLoresPropPage, false)
OPENER(OpenCrossbar48PinHires, CPortIOCrossbar48PinHiresPropPage, false)
OPENER(OpenCrossbar48PinLores, CPortIOCrossbar48PinLoresPropPage, false)

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    // Uses the same chooser as the menu command, so a nested crossbar follows the same package and
    // resolution rules. The SPI record may be null, as the call below shows.
    return pages::xbar::OpenNestedCrossbar(ChooseOpener, portIO, spi, kPortIO);
}

// For callers that have a port record to edit but no SPI record to go with it.
INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace erwold
