#include "PortIOPages.h"

#include "Context.h"
#include "CorvishDocs.h"
#include "CorvishView.h"
#include "PeripheralCommand.h"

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
};

void RunPortIO(CDeviceView& view) {
    CPeripheralCommand command(view, "Port I/O");
    CPortIOCrossbarPropPage crossbar;
    crossbar.periph = command.Copy(kPortIO);
    crossbar.spiPeriph = command.Copy(kSPI);
    command.AddPage(&crossbar);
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
    // One "PCA" label for the three CEX boxes and the ECI box.
    items.push_back(At(Label("PCA"), 32, rowY(14) + 6, 16, 8));
    for (int k = 0; k < 3; ++k) items.push_back(At(Check(kCexBox[k], ""), 50, rowY(13 + k) + 1, 10, 8));
    items.push_back(At(Check(ID_ECI, ""), 50, rowY(16) + 1, 10, 8));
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
