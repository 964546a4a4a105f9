#include "PortIOPages.h"

#include "Context.h"
#include "ForskDocs.h"
#include "ForskView.h"
#include "GridCrossbarTemplate.h"
#include "PortIORun.h"

namespace forsk {

using pages::CCrossbarPage;

namespace {

enum : UINT {
    ID_GRID = 12176,
    ID_UART0 = 12177,
    ID_SPI0 = 12178,
    ID_SMBUS = 12179,
    ID_CP0 = 12180,
    ID_SYSCLK = 12181,
    ID_ENABLE_XBAR = 12182,
    ID_WEAK_PULLUP = 12183,
    ID_CP0A = 12222,
    ID_ECI = 12227,
    ID_T0 = 12228,
    ID_T1 = 12230,
    ID_ASSIGNED_BITMAP = 12363,
    ID_SKIPPED_BITMAP = 12365,
};

// Port I/O positions: P0MDIN 0, P1MDIN 1, P0MDOUT-P2MDOUT 2-4, P0SKIP 5, P1SKIP 6, XBR0 7, XBR1 8.
enum { kXbr0 = 7, kXbr1 = 8, kColumns = 17, kPins = 16 };

const UINT kSkipBox[kColumns] = {12204, 12206, 12207, 12208, 12209, 12210, 12211, 12212, 12213,
                                 12214, 12215, 12216, 12217, 12218, 12219, 12220, 0};
const UINT kModeButton[kColumns] = {12184, 12185, 12187, 12189, 12192, 12194, 12196, 12198, 12200,
                                    12202, 12203, 12205, 12221, 12231, 12232, 12233, 0};
const UINT kOutputButton[kColumns] = {12246, 12248, 12249, 12250, 12251, 12252, 12253, 12254, 12255,
                                      12256, 12257, 12258, 12259, 12261, 12262, 12264, 12266};
const UINT kCexBox[3] = {12223, 12224, 12225};

// P0.0 to P1.7 take signals; the P2.0 column has its output mode alone.
pages::CrossbarPart SelectPart(int) {
    pages::CrossbarPart p;
    p.pinCount = kPins;
    return p;
}

const pages::CrossbarBinding kCrossbar = {
    .dialogId = 12357,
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
    .comments = {{ID_T0, "  -  T0 (Timr0),  "}, {ID_T1, "  -  T1 (Timr1),  "}},
    .enableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                      "enabled the crossbar,\n would you like to do so now?",
    // UART0's and the comparator outputs' columns stay theirs while they are on, skipped or not.
    .fixedColumnsOverSkip = true,
    // CP0 sits on P1.4 and CP0A on P1.5, in the grid, the walk and the pin table alike.
    .cp0FixedPin = 12,
    .cp0aFixedPin = 13,
};

void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarPropPage crossbar;
    pages::RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, kSPI, {});
}

// The crossbar dialog: the grid's columns and rows fix where the boxes and buttons stand.
DlgTemplate CrossbarTemplate() {
    using namespace dlg;
    using S = pages::GridCrossbarSignal;
    pages::GridCrossbarForm f = {
        .dialogId = kCrossbar.dialogId,
        .grid = ID_GRID,
        .gridRows = 19,
        .gridColumns = 18,
        .gridY = 30,
        .gridCx = 297, // the cells of all 17 pins and the frame at the sheets' scale
        .gridCy = 188,
        .signals = {{S::Check, ID_UART0, "UART0", 2, 6},
                    {S::Label, 0xFFFF, "CP0A", 4, 1, 28, 20},
                    {S::Box, ID_CP0A, "", 4, 1},
                    {S::Label, 0xFFFF, "CP0", 5, 1, 28, 20},
                    {S::Box, ID_CP0, "", 5, 1},
                    {S::Check, ID_SPI0, "SPI0", 7, 6},
                    {S::Check, ID_SMBUS, "SMBus", 10, 6},
                    {S::Check, ID_SYSCLK, "SYSCLK", 12, 1},
                    {S::Label, 0xFFFF, "PCA", 14, 1},
                    {S::Box, kCexBox[0], "", 13, 1},
                    {S::Box, kCexBox[1], "", 14, 1},
                    {S::Box, kCexBox[2], "", 15, 1},
                    {S::Check, ID_ECI, "ECI", 16, 1},
                    {S::Check, ID_T0, "Timer 0", 17, 1},
                    {S::Check, ID_T1, "Timer 1", 18, 1}},
        .pins = kColumns,
        .modeButtons = kModeButton,
        .outputButtons = kOutputButton,
        .skipBoxes = kSkipBox,
        .sideX = 370,
        .sideY = 30,
        .enableCrossbar = ID_ENABLE_XBAR,
        .weakPullup = ID_WEAK_PULLUP,
        .assignedBitmap = ID_ASSIGNED_BITMAP,
        .skippedBitmap = ID_SKIPPED_BITMAP,
        .oneLegendText = true,
        .cx = 454,
        .cy = 353,
        .preview = kPreview,
    };
    // The pin functions over the grid: crystal, conversion start and the current DAC outputs.
    auto above = [&](const char* text, int pin, int dx, int cx) {
        return At(Label(text, 0xFFFF, SS_CENTER), pages::GridCrossbarPinX(pin) + dx, f.gridY - 9, cx, 8);
    };
    f.gridExtras = {above("X1", 2, -2, 14), above("X2", 3, -2, 14), above("CNV STR", 6, -10, 34),
                    above("IDA0 IDA1", 14, -4, 36)};
    return pages::GridCrossbarTemplate(f);
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP);
    module.AddDialog(CrossbarTemplate());
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FORSK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CCrossbarPage, kCrossbar, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarPropPage page;
    return pages::RunCrossbarAlone(page, portIO, kSPI, spi);
}

} // namespace forsk
