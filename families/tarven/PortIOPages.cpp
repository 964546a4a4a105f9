#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "GridCrossbarTemplate.h"
#include "Layout.h"
#include "PortIORun.h"
#include "TarvenDocs.h"
#include "TarvenView.h"

namespace tarven {

using pages::CCrossbarPage;
using pages::CPinButtonsPage;

namespace {

enum : UINT {
    ID_GRID = 21701,
    ID_UART0 = 21702,
    ID_SPI0 = 21703,
    ID_SMBUS = 21704,
    ID_CP0 = 21705,
    ID_SYSCLK = 21706,
    ID_ENABLE_XBAR = 21707,
    ID_WEAK_PULLUP = 21708,
    ID_CP1 = 21709,
    ID_CP0A = 21714,
    ID_ECI = 21719,
    ID_T0 = 21720,
    ID_T1 = 21722,
    ID_CP1A = 21730,
    ID_UART1 = 21936,
    ID_ASSIGNED_BITMAP = 21990,
    ID_SKIPPED_BITMAP = 21991,
};

// Port I/O positions: PnMDIN 0-3, PnMDOUT 4-7, PnSKIP 8-10, XBR0-XBR2 11-13.
enum : int { kP3Mdin = 3, kP3Mdout = 7, kXbr0 = 11, kXbr1 = 12, kXbr2 = 13 };

constexpr int kPins = 24;

const UINT kSkipBox[kPins] = {21411, 21413, 21414, 21415, 21416, 21417, 21418, 21419,
                              21420, 21421, 21422, 21423, 21424, 21425, 21426, 21427,
                              21432, 21433, 21434, 21438, 21935, 21937, 21938, 21939};
const UINT kModeButton[kPins] = {21400, 21401, 21402, 21403, 21404, 21405, 21406, 21407,
                                 21408, 21409, 21410, 21412, 21428, 21429, 21430, 21431,
                                 21435, 21436, 21437, 21439, 21463, 21462, 21461, 21460};
const UINT kOutputButton[kPins] = {21440, 21441, 21442, 21443, 21444, 21445, 21446, 21447,
                                   21448, 21449, 21450, 21451, 21452, 21453, 21454, 21455,
                                   21456, 21457, 21458, 21459, 21467, 21466, 21465, 21468};
const UINT kCexBox[5] = {21715, 21716, 21717, 21726, 21728};

// Tarven02 and Tarven04 lack P2.4 to P2.7: their controls are hidden, their columns grey, and the
// 24-pin limit leaves 20 pins to claim or skip.
pages::CrossbarPart SelectPart(int deviceId) {
    pages::CrossbarPart p;
    p.pinCount = kPins;
    if (LacksUpperP2(deviceId)) {
        p.pinCount = 20;
        p.absentFirst = 20;
        p.absentLast = 23;
    }
    return p;
}

const pages::CrossbarBinding kCrossbar = {
    .dialogId = 21464,
    .grid = ID_GRID,
    .columns = kPins,
    .gridRows = 25,
    .selectPart = SelectPart,
    .uart0 = ID_UART0,
    .spi0 = ID_SPI0,
    .smbus = ID_SMBUS,
    .spi0Labels = {"SCK", "MISO", "MOSI", "NSS", "NSS*"},
    .cp0 = ID_CP0,
    .cp0a = ID_CP0A,
    .cp1 = ID_CP1,
    .cp1a = ID_CP1A,
    .sysclk = ID_SYSCLK,
    .cexBoxes = kCexBox,
    .cexCount = 5,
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
    .resetCount = 14,
    .loadDisablesPcaChain = true,
    .cexRefusal = pages::CrossbarBinding::CexRefusal::BoxesChecked,
    .lastSkipLikeOthers = true,
    .uart1 = ID_UART1,
    .uart1Reg = kXbr2,
    .uart1Mask = 0x01,
    .comments = {{ID_CP0A, "  -  CP0A (Cp0A), "}, {ID_CP1A, "  -  CP1A (Cp1A), "},
                 {ID_T0, "  -  T0 (Timr0),  "}, {ID_T1, "  -  T1 (Timr1),  "}},
    .enableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                      "enabled the crossbar,\n would you like to do so now?",
    .moreQuestionRegs = {kXbr2, kP3Mdout},
    .blankBeforeP2 = false,
    .tableListsEveryColumn = true,
    // The enable rules leave the skip boxes of P2.4 to P2.7 alone.
    .switchedSkipBoxes = 20,
    .fixedColumnsOverSkip = true,
};

// P3.0 only; Reset returns all 14 port I/O registers.
const pages::PinButtonsBinding kInOut = {
    .dialogId = 21535,
    .rows = {{kP3Mdin, {21469}, "D", "A"}, {kP3Mdout, {21470}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
};

// The crossbar dialog's size, which the port 3 page shares: the grid as wide as its 25 columns,
// the enable boxes and legend beside it, the preview under the pin buttons.
constexpr int kPageCx = 564, kPageCy = 371;

const pages::PortModesForm kInOutForm = {"Port 3 Input/Output", "Port 3 Input/Output Mode Selection", kPageCx,
                                         kPageCy, 0xFFFF, "P3", 0xFFFF, 0xFFFF};

// The crossbar dialog: the grid's columns and rows fix where the boxes and buttons stand.
DlgTemplate CrossbarTemplate() {
    using S = pages::GridCrossbarSignal;
    return pages::GridCrossbarTemplate({
        .dialogId = kCrossbar.dialogId,
        .grid = ID_GRID,
        .gridRows = 25,
        .gridColumns = 25,
        .gridCx = 406,
        .gridCy = 250,
        .signals = {{S::Check, ID_UART0, "UART0", 2, 6},
                    {S::Check, ID_SPI0, "SPI0", 5, 6},
                    {S::Check, ID_SMBUS, "SMBus", 8, 6},
                    {S::Label, 0xFFFF, "CP0", 10, 6},
                    {S::Box, ID_CP0, "", 10, 1},
                    {S::Box, ID_CP0A, "", 11, 1},
                    {S::Label, 0xFFFF, "CP1", 12, 6},
                    {S::Box, ID_CP1, "", 12, 1},
                    {S::Box, ID_CP1A, "", 13, 1},
                    {S::Check, ID_SYSCLK, "SYSCLK", 14, 1},
                    {S::Label, 0xFFFF, "PCA", 17, 1},
                    {S::Box, kCexBox[0], "", 15, 1},
                    {S::Box, kCexBox[1], "", 16, 1},
                    {S::Box, kCexBox[2], "", 17, 1},
                    {S::Box, kCexBox[3], "", 18, 1},
                    {S::Box, kCexBox[4], "", 19, 1},
                    {S::Check, ID_ECI, "ECI", 20, 1},
                    {S::Check, ID_T0, "Timer 0", 21, 1},
                    {S::Check, ID_T1, "Timer 1", 22, 1},
                    {S::Check, ID_UART1, "UART1", 23, 6}},
        .pins = kPins,
        .modeButtons = kModeButton,
        .outputButtons = kOutputButton,
        .skipBoxes = kSkipBox,
        .sideX = 476,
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
// port 3 page unless `alone`.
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
    {Registry(), ID_TARVEN_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, kContext)

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) { return RunSheet(portIO, spi, false); }

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunSheet(portIO, nullptr, false); }

INT_PTR RunCrossbarAlone(Periph* portIO) { return RunSheet(portIO, nullptr, true); }

} // namespace tarven
