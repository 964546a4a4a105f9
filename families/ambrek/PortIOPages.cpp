#include "PortIOPages.h"

#include "AmbrekDocs.h"
#include "AmbrekView.h"
#include "Context.h"
#include "PeripheralCommand.h"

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
    .comments = {{ID_CP0A, "  -  CP0A (Cp0A), "}, {ID_T0, "  -  T0 (Timr0),  "}, {ID_T1, "  -  T1 (Timr1),  "}},
    .enableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                      "enabled the crossbar,\n would you like to do so now?",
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
    CPeripheralCommand command(view, "Port I/O");
    CPortIOCrossbarPropPage crossbar;
    CPortIOMatchPropPage match;
    Periph* portIO = command.Copy(kPortIO);
    crossbar.periph = match.periph = portIO;
    crossbar.spiPeriph = command.Copy(kSPI);
    command.AddPage(&crossbar);
    command.AddPage(&match);
    command.Run({kPortIO});
}

// The crossbar dialog: the grid's columns and rows fix where the boxes and buttons stand.
DlgTemplate CrossbarTemplate() {
    using namespace dlg;
    constexpr int kGridX = 62, kGridY = 20, kGridCx = 296, kGridCy = 188;
    auto pinX = [](int pin) { return 100 + (pin * 1535 + 50) / 100; }; // 350 twips a column
    auto rowY = [](int row) { return kGridY + (row * 986 + 50) / 100; }; // one grid row
    std::vector<DlgItem> items;
    items.push_back(At(Grid(ID_GRID, 19, 18), kGridX, kGridY, kGridCx, kGridCy));
    items.push_back(At(Check(ID_UART0, "UART0"), 12, rowY(2) + 6, 48, 8));
    items.push_back(At(Check(ID_SPI0, "SPI0"), 12, rowY(5) + 6, 48, 8));
    items.push_back(At(Check(ID_SMBUS, "SMBus"), 12, rowY(8) + 6, 48, 8));
    items.push_back(At(Label("CP0"), 32, rowY(10) + 6, 16, 8));
    items.push_back(At(Check(ID_CP0, ""), 50, rowY(10) + 1, 10, 8));
    items.push_back(At(Check(ID_CP0A, ""), 50, rowY(11) + 1, 10, 8));
    items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 12, rowY(12) + 1, 48, 8));
    items.push_back(At(Label("PCA"), 32, rowY(14) + 1, 16, 8));
    for (int k = 0; k < 3; ++k) items.push_back(At(Check(kCexBox[k], ""), 50, rowY(13 + k) + 1, 10, 8));
    items.push_back(At(Check(ID_ECI, "ECI"), 12, rowY(16) + 1, 48, 8));
    items.push_back(At(Check(ID_T0, "Timer 0"), 12, rowY(17) + 1, 48, 8));
    items.push_back(At(Check(ID_T1, "Timer 1"), 12, rowY(18) + 1, 48, 8));
    constexpr int kModeY = kGridY + kGridCy + 4, kOutputY = kModeY + 10, kSkipY = kOutputY + 10;
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 10, kModeY, 88, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 10, kOutputY, 88, 8));
    items.push_back(At(Label("Pin Skip -->", 0xFFFF, SS_RIGHT), 10, kSkipY, 88, 8));
    for (int pin = 0; pin < kColumns; ++pin) {
        const int x = pinX(pin);
        if (kModeButton[pin])
            items.push_back(At(Check(kModeButton[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, kModeY, 10, 9));
        items.push_back(At(Check(kOutputButton[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, kOutputY, 10, 9));
        if (kSkipBox[pin]) items.push_back(At(Check(kSkipBox[pin], ""), x + 1, kSkipY, 10, 9));
    }
    constexpr int kSideX = 370;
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
    t.cx = 454;
    t.cy = 353;
    t.items = {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, 440, kSkipY + 16),
               At(Preview(kPreview), 7, kSkipY + 30, 440, 353 - 7 - (kSkipY + 30))};
    return t;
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
