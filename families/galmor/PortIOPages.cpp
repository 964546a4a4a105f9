#include "PortIOPages.h"

#include "Context.h"
#include "DeviceDlg.h"
#include "DeviceView.h"
#include "Layout.h"
#include "PeripheralCommand.h"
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
enum : int { kP2Mdout = 6, kP3Mdout = 7, kXbr0 = 11, kXbr1 = 12, kXbr2 = 13 };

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
    .uartColumnsOverSkip = true,
};

// P2.0's output mode; Reset returns every port I/O register but P2MDIN, P3MDIN, P3MDOUT and XBR2.
const pages::PinButtonsBinding kInOut = {
    .dialogId = 22678,
    .rows = {{kP2Mdout, {22595}, "P", "O"}},
    .resetPositions = {0, 1, 4, 5, 6, 8, 9, 10, 11, 12},
};

const pages::PortModesForm kInOutForm = {"Ports 2 Input/Output", "Port 2 Output Mode Selection", 552, 300,
                                         0xFFFF, "P2", 0xFFFF, 0xFFFF};

// The crossbar dialog: the grid's columns and rows fix where the boxes and buttons stand.
DlgTemplate CrossbarTemplate() {
    using namespace dlg;
    constexpr int kGridX = 62, kGridY = 20, kGridCx = 380, kGridCy = 230;
    auto pinX = [](int pin) { return 100 + (pin * 1535 + 50) / 100; }; // 350 twips a column
    auto rowY = [](int row) { return kGridY + (row * 986 + 50) / 100; }; // one grid row
    std::vector<DlgItem> items;
    items.push_back(At(Grid(ID_GRID, kGridRows, kGridColumns), kGridX, kGridY, kGridCx, kGridCy));
    items.push_back(At(Check(ID_UART0, "UART0"), 12, rowY(2) + 6, 48, 8));
    items.push_back(At(Check(ID_SPI0, "SPI0"), 12, rowY(5) + 6, 48, 8));
    items.push_back(At(Check(ID_SMBUS, "SMBus"), 12, rowY(8) + 6, 48, 8));
    items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 12, rowY(10) + 1, 48, 8));
    items.push_back(At(Label("PCA"), 32, rowY(12) + 1, 16, 8));
    for (int k = 0; k < 3; ++k) items.push_back(At(Check(kCexBox[k], ""), 50, rowY(11 + k) + 1, 10, 8));
    items.push_back(At(Check(ID_ECI, "ECI"), 12, rowY(14) + 1, 48, 8));
    items.push_back(At(Check(ID_T0, "Timer 0"), 12, rowY(15) + 1, 48, 8));
    items.push_back(At(Check(ID_T1, "Timer 1"), 12, rowY(16) + 1, 48, 8));
    items.push_back(At(Check(ID_UART1, "UART1"), 12, rowY(17) + 6, 48, 8));
    constexpr int kModeY = kGridY + kGridCy + 4, kOutputY = kModeY + 10, kSkipY = kOutputY + 10;
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 10, kModeY, 88, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 10, kOutputY, 88, 8));
    items.push_back(At(Label("Pin Skip -->", 0xFFFF, SS_RIGHT), 10, kSkipY, 88, 8));
    for (int pin = 0; pin < kPins; ++pin) {
        const int x = pinX(pin);
        items.push_back(At(Check(kModeButton[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, kModeY, 10, 9));
        items.push_back(At(Check(kOutputButton[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, kOutputY, 10, 9));
        items.push_back(At(Check(kSkipBox[pin], ""), x + 1, kSkipY, 10, 9));
    }
    constexpr int kSideX = 452;
    items.push_back(At(Check(ID_ENABLE_XBAR, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), kSideX, 20, 74, 20));
    items.push_back(At(Check(ID_WEAK_PULLUP, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), kSideX, 44, 74, 20));
    items.push_back(At(Picture(ID_ASSIGNED_BITMAP), kSideX, 170, 10, 8));
    items.push_back(At(Label("Assigned"), kSideX + 14, 170, 52, 8));
    items.push_back(At(Picture(ID_SKIPPED_BITMAP), kSideX, 183, 10, 8));
    items.push_back(At(Label("Skipped"), kSideX + 14, 183, 52, 8));
    items.push_back(At(Label("D - Digital\nA - Analog"), kSideX, 200, 66, 18));
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), kSideX, 222, 66, 18));
    DlgTemplate t;
    t.id = kCrossbar.dialogId;
    t.caption = "Priority Crossbar";
    t.cx = 540;
    t.cy = 400;
    t.items = {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, 526, kSkipY + 16),
               At(Preview(kPreview), 7, kSkipY + 30, 526, t.cy - 7 - (kSkipY + 30))};
    return t;
}

// The sheet on `portIO`: the crossbar page with `spi` (or the document's SPI record), then the
// port 2 page unless `alone`.
INT_PTR RunSheet(Periph* portIO, Periph* spi, bool alone) {
    CPortIOCrossbarPropPage crossbar;
    CPortIOInOutPropPage inOut;
    if (alone) return pages::RunCrossbarAlone(crossbar, portIO, kSPI, spi);
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc || !portIO) return IDCANCEL;
    Periph spiCopy;
    if (!spi) {
        doc->GetPeripheral(&spiCopy, kSPI);
        spi = &spiCopy;
    }
    crossbar.periph = inOut.periph = portIO;
    crossbar.spiPeriph = spi;
    CDeviceDlg sheet("Port I/O", nullptr, 0);
    sheet.AddPage(&crossbar);
    sheet.AddPage(&inOut);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) doc->SetPeripheral(portIO, kPortIO);
    return result;
}

void RunPortIO(CDeviceView& view) {
    CPeripheralCommand command(view, "Port I/O");
    CPortIOCrossbarPropPage crossbar;
    CPortIOInOutPropPage inOut;
    Periph* portIO = command.Copy(kPortIO);
    crossbar.periph = inOut.periph = portIO;
    crossbar.spiPeriph = command.Copy(kSPI);
    command.AddPage(&crossbar);
    command.AddPage(&inOut);
    command.Run({kPortIO});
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
