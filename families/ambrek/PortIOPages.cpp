#include "PortIOPages.h"

#include "AmbrekDocs.h"
#include "AmbrekView.h"
#include "Context.h"
#include "GridCrossbarTemplate.h"
#include "PortIORun.h"

namespace ambrek {

using pages::CCrossbarPage;
using pages::CPortMatchPage;

namespace {

enum : UINT {
    ID_GRID = 10621,
    ID_UART0 = 10622,
    ID_SPI0 = 10623,
    ID_SMBUS = 10624,
    ID_CP0 = 10625,
    ID_CP0A = 10667,
    ID_SYSCLK = 10626,
    ID_ECI = 10671,
    ID_T0 = 10672,
    ID_T1 = 10673,
    ID_ENABLE_XBAR = 10627,
    ID_WEAK_PULLUP = 10628,
    ID_ASSIGNED_BITMAP = 10730,
    ID_SKIPPED_BITMAP = 10733,
};

// Port I/O: P0MDIN 0, P0MDOUT 2, P0SKIP 5, XBR0 7, XBR1 8, P0MAT 9, P1MAT 10, P0MASK 11, P1MASK 12.
enum { kXbr0 = 7, kXbr1 = 8, kColumns = 17, kPins = 16 };

// P0.0 to P1.7, then P2.0, which has only its output mode.
const UINT kSkipBox[kColumns] = {10649, 10651, 10652, 10653, 10654, 10655, 10656, 10657, 10658,
                                 10659, 10660, 10661, 10662, 10663, 10664, 10665, 0};
const UINT kModeButton[kColumns] = {10629, 10630, 10632, 10634, 10637, 10639, 10641, 10643, 10645,
                                    10647, 10648, 10650, 10666, 10674, 10675, 10676, 0};
const UINT kOutputButton[kColumns] = {10679, 10680, 10681, 10682, 10683, 10684, 10685, 10686, 10687,
                                      10688, 10689, 10690, 10691, 10693, 10695, 10697, 10698};
const UINT kCexBox[3] = {10668, 10669, 10670};

// Sixteen pins to claim or skip; P2.0 is never assigned.
pages::CrossbarPart SelectPart(int) {
    pages::CrossbarPart p;
    p.pinCount = kPins;
    return p;
}

const pages::CrossbarBinding kCrossbar = {
    .dialogId = 10751,
    .grid = ID_GRID,
    .columns = kColumns,
    .gridRows = 19,
    .selectPart = SelectPart,
    .uart0 = ID_UART0,
    .spi0 = ID_SPI0,
    .smbus = ID_SMBUS,
    .spi0Labels = {"SCK", "MISO", "MOSI", "NSS", "NSS*"},
    .cp0 = ID_CP0,
    .cp0a = ID_CP0A,
    .sysclk = ID_SYSCLK,
    .cexBoxes = kCexBox,
    .cexCount = 3,
    .cexMask = 0x03,
    .eci = ID_ECI,
    .t0 = ID_T0,
    .t1 = ID_T1,
    .enableCrossbar = ID_ENABLE_XBAR,
    .weakPullup = ID_WEAK_PULLUP,
    .skipBoxes = kSkipBox,
    .modeButtons = kModeButton,
    .outputButtons = kOutputButton,
    .mdin = 0,
    .mdout = 2,
    .skip = 5,
    .xbr0 = kXbr0,
    .xbr1 = kXbr1,
    .enableReg = kXbr1,
    .resetCount = 13,
    .loadDisablesPcaChain = true,
    .cexRefusal = pages::CrossbarBinding::CexRefusal::BoxesChecked,
    .comments = {{ID_CP0A, "  -  CP0A (Cp0A), "}, {ID_T0, "  -  T0 (Timr0),  "}, {ID_T1, "  -  T1 (Timr1),  "}},
    .enableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                      "enabled the crossbar,\n would you like to do so now?",
    .fixedColumnsOverSkip = true,
};

// P0.7 .. P0.0 from 10735, P1.7 .. P1.0 from 10743.
const pages::PortMatchBinding kPortMatch = {
    .dialogId = 10734,
    .cx = 296,
    .cy = 220,
    .bit7Buttons = {10735, 10743},
    .match = {9, 10},
    .mask = {11, 12},
    .resetCount = 13,
};

void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarPropPage crossbar;
    CPortIOMatchPropPage match;
    pages::RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, kSPI, {&match});
}

// The crossbar dialog: the grid's columns and rows fix where the boxes and buttons stand.
DlgTemplate CrossbarTemplate() {
    return pages::GridCrossbarTemplate(
        pages::GridCrossbarSixteenPinForm(kCrossbar, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP, kPreview));
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP);
    module.AddDialog(CrossbarTemplate());
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_AMBREK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CCrossbarPage, kCrossbar, kContext)

IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kPortMatch, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarPropPage page;
    return pages::RunCrossbarAlone(page, portIO, kSPI, spi);
}

} // namespace ambrek
