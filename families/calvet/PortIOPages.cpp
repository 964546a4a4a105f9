#include "PortIOPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"
#include "GridCrossbarTemplate.h"
#include "PortIORun.h"

namespace calvet {

using pages::CCrossbarPage;
using pages::CPortMatchPage;

namespace {

enum : UINT {
    ID_GRID = 20009,
    ID_UART0 = 20010,
    ID_SPI0 = 20020,
    ID_SMBUS = 20012,
    ID_CP0 = 20013,
    ID_CP0A = 20056,
    ID_SYSCLK = 20017,
    ID_ECI = 20060,
    ID_T0 = 20061,
    ID_T1 = 20064,
    ID_ENABLE_XBAR = 20015,
    ID_WEAK_PULLUP = 20016,
    ID_PIN_FUNCTIONS = 19827,
    ID_P20_NO_MODE = 20334,
    ID_P20_NO_SKIP = 20336,
    ID_ASSIGNED_BITMAP = 17001,
    ID_SKIPPED_BITMAP = 17000,
};

enum { kXbr0 = 12, kXbr1 = 13, kPins = 17 };

const UINT kSkipBox[kPins] = {20074, 20075, 20076, 20077, 20099, 20111, 20112, 20113, 20047,
                              20048, 20049, 20050, 20051, 20052, 20053, 20054, 0};
const UINT kModeButton[kPins] = {20018, 20019, 20022, 20024, 20027, 20029, 20031, 20033, 20035,
                                 20037, 20038, 20040, 20055, 20065, 20066, 20067, 0};
const UINT kOutputButton[kPins] = {20078, 20079, 20080, 20081, 20082, 20083, 20084, 20085, 20086,
                                   20087, 20088, 20089, 20090, 20092, 20094, 20097, 20100};
const UINT kCexBox[3] = {20057, 20058, 20059};

// 17 or 13 pins by part; every column keeps its controls.
pages::CrossbarPart SelectPart(int deviceId) {
    pages::CrossbarPart p;
    const CalvetPart* part = FindPart(deviceId);
    p.pinCount = part ? part->pins : kPins;
    return p;
}

// Any edit drops the page switches that an import put around the port and crossbar registers.
void ClearPortTexts(Periph& portIO, const pages::CrossbarPart&, bool) {
    pages::ClearRegisterTexts(portIO, {0, 1, 2, 3, 4, 5, 6, 7, 8, kXbr0, kXbr1});
}

const pages::CrossbarBinding kCrossbar = {
    .dialogId = 19833,
    .grid = ID_GRID,
    .columns = kPins,
    .gridRows = 28,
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
    .eci = ID_ECI,
    .t0 = ID_T0,
    .t1 = ID_T1,
    .enableCrossbar = ID_ENABLE_XBAR,
    .weakPullup = ID_WEAK_PULLUP,
    .skipBoxes = kSkipBox,
    .modeButtons = kModeButton,
    .outputButtons = kOutputButton,
    .hiddenTexts = {ID_PIN_FUNCTIONS},
    .enableReg = kXbr1,
    .resetCount = 18,
    .loadDisablesPcaChain = true,
    .afterEdit = ClearPortTexts,
};

const pages::PortMatchBinding kPortMatch = {
    .dialogId = 19829,
    .cx = 371,
    .cy = 290,
    .bit7Buttons = {20136, 20144},
    .match = {14, 15},
    .mask = {16, 17},
    .resetCount = 18,
};

void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarHiresPropPage crossbar;
    CPortIOMatchPropPage match;
    pages::RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, kSPI, {&match});
}

// The crossbar dialog: the grid's columns and rows fix where the boxes and buttons stand.
DlgTemplate CrossbarTemplate() {
    using namespace dlg;
    pages::GridCrossbarForm f =
        pages::GridCrossbarSixteenPinForm(kCrossbar, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP, kPreview);
    f.gridRows = 28;
    f.gridColumns = 25;
    f.sideExtras = {At(Label("", ID_PIN_FUNCTIONS), 370, 70, 70, 60)};
    // P2.0 has no input mode and no skip bit.
    const pages::GridCrossbarButtonRows r = pages::GridCrossbarRows(f);
    const int x = pages::GridCrossbarPinX(16);
    f.buttonExtras = {At(Label("X", ID_P20_NO_MODE, SS_CENTER), x, r.mode, 10, 9),
                      At(Label("X", ID_P20_NO_SKIP, SS_CENTER), x, r.skip, 10, 9)};
    return pages::GridCrossbarTemplate(f);
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP);
    module.AddDialog(CrossbarTemplate());
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiresPropPage, CCrossbarPage, kCrossbar, kContext)

IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kPortMatch, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarHiresPropPage page;
    return pages::RunCrossbarAlone(page, portIO, kSPI, spi);
}

} // namespace calvet
