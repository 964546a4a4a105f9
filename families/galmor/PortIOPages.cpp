#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "GridCrossbarTemplate.h"
#include "Layout.h"
#include "PortIORun.h"
#include "GalmorDocs.h"
#include "GalmorView.h"

namespace galmor {

using pages::CCrossbarPage;
using pages::CPinButtonsPage;

namespace {

enum : UINT {
    ID_GRID = 22797,
    ID_UART0 = 22798,
    ID_SPI0 = 22799,
    ID_SMBUS = 22800,
    ID_SYSCLK = 22802,
    ID_ENABLE_XBAR = 22803,
    ID_WEAK_PULLUP = 22804,
    ID_ECI = 22813,
    ID_T0 = 22814,
    ID_T1 = 22815,
    ID_UART1 = 22956,
    ID_ASSIGNED_BITMAP = 22953,
    ID_SKIPPED_BITMAP = 22954,
};

// Port I/O positions: PnMDIN 0-3, PnMDOUT 4-7, PnSKIP 8-10, XBR0-XBR2 11-13.
enum : int { kP2Mdin = 2, kP2Mdout = 6, kP3Mdout = 7, kXbr0 = 11, kXbr1 = 12, kXbr2 = 13 };

constexpr int kPins = 16;
// The grid control as laid out in the dialog: 23 rows and 21 columns; the page uses columns 1 to 16
// and rows 2 to 18.
constexpr int kGridRows = 23, kGridColumns = 21;

const UINT kSkipBox[kPins] = {22517, 22519, 22520, 22521, 22523, 22525, 22527, 22529,
                              22531, 22533, 22535, 22537, 22539, 22541, 22543, 22545};
const UINT kModeButton[kPins] = {22506, 22507, 22508, 22509, 22510, 22511, 22512, 22513,
                                 22514, 22515, 22516, 22518, 22547, 22549, 22551, 22553};
const UINT kOutputButton[kPins] = {22571, 22573, 22575, 22577, 22578, 22579, 22580, 22582,
                                   22584, 22586, 22588, 22590, 22591, 22592, 22593, 22594};
const UINT kCexBox[3] = {22810, 22811, 22812};

// Every part routes P0.0 to P1.7.
pages::CrossbarPart SelectPart(int) {
    pages::CrossbarPart p;
    p.pinCount = kPins;
    return p;
}

// Three PCA outputs in XBR1 bits 2-0 (a loaded count above 3 is shown as it was and not counted);
// UART1 last in XBR2; P3MDOUT also asks the crossbar-enable question, XBR2 does not. While UART0
// is routed its two columns keep their TX0 and RX0 cells even under a loaded skip bit.
const pages::CrossbarBinding kCrossbar = {
    .dialogId = 22603,
    .grid = ID_GRID,
    .columns = kPins,
    .gridRows = kGridRows,
    .selectPart = SelectPart,
    .uart0 = ID_UART0,
    .spi0 = ID_SPI0,
    .smbus = ID_SMBUS,
    .spi0Labels = {"SCK", "MISO", "MOSI", "NSS", "NSS*"},
    .sysclk = ID_SYSCLK,
    .cexBoxes = kCexBox,
    .cexCount = 3,
    .eci = ID_ECI,
    .t0 = ID_T0,
    .t1 = ID_T1,
    .enableCrossbar = ID_ENABLE_XBAR,
    .weakPullup = ID_WEAK_PULLUP,
    .skipBoxes = kSkipBox,
    .modeButtons = kModeButton,
    .outputButtons = kOutputButton,
    .mdin = 0,
    .mdout = 4,
    .skip = 8,
    .xbr0 = kXbr0,
    .xbr1 = kXbr1,
    .enableReg = kXbr1,
    .loadDisablesPcaChain = true,
    .cexRefusal = pages::CrossbarBinding::CexRefusal::CountBefore,
    .lastSkipLikeOthers = true,
    .resetPositions = {0, 1, 4, 5, 6, 8, 9, 10, 11, 12, 13},
    .uart1 = ID_UART1,
    .uart1Reg = kXbr2,
    .uart1Mask = 0x01,
    .comments = {{ID_T0, "  -  T0 (Timr0),  "}, {ID_T1, "  -  T1 (Timr1),  "}},
    .enableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                      "enabled the crossbar,\n would you like to do so now?",
    .moreQuestionRegs = {kP3Mdout},
    .blankBeforeP2 = false,
    .fixedColumnsOverSkip = true,
};

// P2.0's output mode, on the output-mode row (the input-mode row has no button); Reset returns
// every port I/O register but P2MDIN, P3MDIN, P3MDOUT and XBR2.
const pages::PinButtonsBinding kInOut = {
    .dialogId = 22678,
    .rows = {{kP2Mdin, {}, "D", "A"}, {kP2Mdout, {22595}, "P", "O"}},
    .resetPositions = {0, 1, 4, 5, 6, 8, 9, 10, 11, 12},
};

// The crossbar dialog's size, which the port 2 page shares: the grid as wide as its 21 columns,
// the enable boxes and legend beside it, the preview under the pin buttons.
constexpr int kPageCx = 505, kPageCy = 351;

const pages::PortModesForm kInOutForm = {"Ports 2 Input/Output", "Port 2 Output Mode Selection", kPageCx, kPageCy,
                                         0xFFFF, "P2", 0xFFFF, 0xFFFF};

// The crossbar dialog: the grid's columns and rows fix where the boxes and buttons stand.
DlgTemplate CrossbarTemplate() {
    using S = pages::GridCrossbarSignal;
    return pages::GridCrossbarTemplate({
        .dialogId = kCrossbar.dialogId,
        .grid = ID_GRID,
        .gridRows = kGridRows,
        .gridColumns = kGridColumns,
        .gridCx = 345,
        .gridCy = 230,
        .signals = {{S::Check, ID_UART0, "UART0", 2, 6},
                    {S::Check, ID_SPI0, "SPI0", 5, 6},
                    {S::Check, ID_SMBUS, "SMBus", 8, 6},
                    {S::Check, ID_SYSCLK, "SYSCLK", 10, 1},
                    {S::Label, 0xFFFF, "PCA", 12, 1},
                    {S::Box, kCexBox[0], "", 11, 1},
                    {S::Box, kCexBox[1], "", 12, 1},
                    {S::Box, kCexBox[2], "", 13, 1},
                    {S::Check, ID_ECI, "ECI", 14, 1},
                    {S::Check, ID_T0, "Timer 0", 15, 1},
                    {S::Check, ID_T1, "Timer 1", 16, 1},
                    {S::Check, ID_UART1, "UART1", 17, 6}},
        .pins = kPins,
        .modeButtons = kModeButton,
        .outputButtons = kOutputButton,
        .skipBoxes = kSkipBox,
        .sideX = 417,
        .enableCrossbar = ID_ENABLE_XBAR,
        .weakPullup = ID_WEAK_PULLUP,
        .assignedBitmap = ID_ASSIGNED_BITMAP,
        .skippedBitmap = ID_SKIPPED_BITMAP,
        .cx = kPageCx,
        .cy = kPageCy,
        .preview = kPreview,
    });
}

// The sheet on `portIO`: the crossbar page with `spi` (or the document's SPI record), then the
// port 2 page unless `alone`.
INT_PTR RunSheet(Periph* portIO, Periph* spi, bool alone) {
    CPortIOCrossbarPropPage crossbar;
    CPortIOInOutPropPage inOut;
    if (alone) return pages::RunCrossbarAlone(crossbar, portIO, kSPI, spi);
    return pages::RunPortIOPagesOn(crossbar, crossbar.spiPeriph, {&inOut}, portIO, kSPI, spi);
}

void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarPropPage crossbar;
    CPortIOInOutPropPage inOut;
    pages::RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, kSPI, {&inOut});
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP);
    module.AddDialog(CrossbarTemplate());
    module.AddDialog(pages::PortModesTemplate(kInOut, kInOutForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GALMOR_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, kContext)

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) { return RunSheet(portIO, spi, false); }

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunSheet(portIO, nullptr, false); }

INT_PTR RunCrossbarAlone(Periph* portIO) { return RunSheet(portIO, nullptr, true); }

} // namespace galmor
