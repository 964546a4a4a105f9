#include "PortIOPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"
#include "PeripheralCommand.h"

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
    CPeripheralCommand command(view, "Port I/O");
    CPortIOCrossbarHiresPropPage crossbar;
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
    items.push_back(At(Grid(ID_GRID, 28, 25), kGridX, kGridY, kGridCx, kGridCy));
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
    for (int pin = 0; pin < kPins; ++pin) {
        const int x = pinX(pin);
        if (kModeButton[pin])
            items.push_back(At(Check(kModeButton[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, kModeY, 10, 9));
        items.push_back(At(Check(kOutputButton[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, kOutputY, 10, 9));
        if (kSkipBox[pin]) items.push_back(At(Check(kSkipBox[pin], ""), x + 1, kSkipY, 10, 9));
    }
    items.push_back(At(Label("X", ID_P20_NO_MODE, SS_CENTER), pinX(16), kModeY, 10, 9));
    items.push_back(At(Label("X", ID_P20_NO_SKIP, SS_CENTER), pinX(16), kSkipY, 10, 9));
    constexpr int kSideX = 370;
    items.push_back(At(Check(ID_ENABLE_XBAR, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), kSideX, 20, 74, 20));
    items.push_back(At(Check(ID_WEAK_PULLUP, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), kSideX, 44, 74, 20));
    items.push_back(At(Label("", ID_PIN_FUNCTIONS), kSideX, 70, 70, 60));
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
