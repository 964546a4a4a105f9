#include "PortIOPages.h"

#include "Context.h"
#include "CorvishDocs.h"
#include "CorvishView.h"
#include "GridCrossbarTemplate.h"
#include "PortIORun.h"

#include <string_view>

namespace corvish {

using pages::CCrossbarPage;

namespace {

enum : UINT {
    ID_GRID = 10271,
    ID_UART0 = 10272,
    ID_SPI0 = 10273,
    ID_SMBUS = 10274,
    ID_CP0 = 10275,
    ID_SYSCLK = 10276,
    ID_ENABLE_XBAR = 10277,
    ID_WEAK_PULLUP = 10278,
    ID_CP0A = 10319,
    ID_ECI = 10324,
    ID_T0 = 10325,
    ID_T1 = 10327,
    ID_ASSIGNED_BITMAP = 10072,
    ID_SKIPPED_BITMAP = 10074,
};

// Port I/O positions: P0MDIN 0, P1MDIN 1, P0MDOUT-P2MDOUT 2-4, P0SKIP 5, P1SKIP 6, XBR0 7, XBR1 8.
enum { kXbr0 = 7, kXbr1 = 8, kColumns = 17, kPins = 16 };

const UINT kSkipBox[kColumns] = {10301, 10303, 10304, 10305, 10306, 10307, 10308, 10309, 10310,
                                 10311, 10312, 10313, 10314, 10315, 10316, 10317, 0};
const UINT kModeButton[kColumns] = {10279, 10280, 10282, 10284, 10287, 10289, 10291, 10294, 10296,
                                    10298, 10300, 10302, 10318, 10328, 10329, 10330, 0};
const UINT kOutputButton[kColumns] = {10346, 10348, 10350, 10352, 10355, 10357, 10358, 10360, 10362,
                                      10364, 10366, 10368, 10370, 10372, 10374, 10376, 10378};
const UINT kCexBox[3] = {10320, 10321, 10322};

// P0.0 to P1.7 take signals; the P2.0 column has its output mode alone.
pages::CrossbarPart SelectPart(int) {
    pages::CrossbarPart p;
    p.pinCount = kPins;
    return p;
}

const pages::CrossbarBinding kCrossbar = {
    .dialogId = 10064,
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
    .resetCount = 9,
    .loadDisablesPcaChain = true,
    .comments = {{ID_CP0A, "  -  CP0A (Cp0A), "}, {ID_T0, "  -  T0 (Timr0),  "}, {ID_T1, "  -  T1 (Timr1),  "}},
    .enableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                      "enabled the crossbar,\n would you like to do so now?",
    .fixedColumnsOverSkip = true,
};

void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarPropPage crossbar;
    pages::RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, kSPI, {});
}

// The crossbar dialog: the grid's columns and rows fix where the boxes and buttons stand.
DlgTemplate CrossbarTemplate() {
    using S = pages::GridCrossbarSignal;
    pages::GridCrossbarForm f =
        pages::GridCrossbarSixteenPinForm(kCrossbar, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP, kPreview);
    f.gridCx = 297; // the cells of all 17 pins and the frame at the sheets' scale
    // One "PCA" label for the three CEX boxes and the ECI box.
    for (S& s : f.signals) {
        if (s.kind == S::Label && std::string_view(s.text) == "PCA") s.dy = 6;
        if (s.id == ID_ECI) s = {S::Box, ID_ECI, "", 16, 1};
    }
    return pages::GridCrossbarTemplate(f);
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP);
    module.AddDialog(CrossbarTemplate());
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CORVISH_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CCrossbarPage, kCrossbar, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarPropPage page;
    return pages::RunCrossbarAlone(page, portIO, kSPI, spi);
}

} // namespace corvish
