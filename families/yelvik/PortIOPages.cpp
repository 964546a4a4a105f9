#include "PortIOPages.h"

#include "Context.h"
#include "Layout.h"
#include "SystemPages.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

using pages::CCrossbarLoresPage;
using pages::CCrossbarPage;
using pages::CPortMatchPage;

namespace {

// ---- Crossbar -------------------------------------------------------------------------------

enum : UINT {
    ID_GRID = 13220,
    ID_UART0 = 13221,
    ID_SPI0 = 13222,
    ID_SMBUS = 13223,
    ID_CP0 = 13224,
    ID_CP1 = 13225,
    ID_ENABLE_XBAR = 13226,
    ID_WEAK_PULLUP = 13227,
    ID_SYSCLK = 13228,
    ID_CP0A = 13267,
    ID_ECI = 13272,
    ID_T0 = 13273,
    ID_T1 = 13275,
    ID_CP1A = 13279,
    ID_HSCROLL = 13380,
    ID_VSCROLL = 13381,
    ID_PCA_LABEL = 13418,
    ID_ASSIGNED_BITMAP = 13006,
    ID_SKIPPED_BITMAP = 13007,
    ID_FIRST_REGION_BITMAP = 13009, // (H, V) = (0,0), (1,0), (0,1), (1,1)
    ID_IDA_LABEL = 13103,
    ID_CNVSTR_LABEL = 13104,
    ID_XTAL_LABEL = 13105,
};

// Port I/O positions: PnMDIN 0-2, PnMDOUT 3-5, PnSKIP 6-8, P0ODEN 9, XBR0 10, XBR1 11.
enum : int { kXbr0 = 10, kXbr1 = 11 };

constexpr int kPins = 24;

const UINT kModeButton[kPins] = {13229, 13230, 13232, 13234, 13237, 13239, 13241, 13243,
                                 13245, 13247, 13248, 13250, 13266, 13276, 13277, 13278,
                                 13249, 13251, 13252, 13253, 13254, 13255, 13256, 13257};
const UINT kOutputButton[kPins] = {13296, 13297, 13298, 13299, 13300, 13301, 13302, 13303,
                                   13304, 13305, 13306, 13307, 13308, 13310, 13312, 13314,
                                   13317, 13319, 13321, 13323, 13324, 13325, 13326, 13327};
const UINT kSkipBox[kPins] = {13290, 13291, 13292, 13294, 13316, 13328, 13329, 13330,
                              13258, 13259, 13260, 13261, 13262, 13263, 13264, 13265,
                              13331, 13332, 13333, 13334, 13336, 13338, 13340, 13342};
const UINT kCexBox[6] = {13268, 13269, 13270, 13280, 13281, 13283};

pages::CrossbarPart SelectPart(int) {
    pages::CrossbarPart p;
    p.pinCount = kPins;
    return p;
}

const pages::CrossbarBinding kCrossbar = {
    .dialogId = 13005,
    .loresDialogId = 13008,
    .grid = ID_GRID,
    .columns = kPins,
    .gridRows = 24,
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
    .cexCount = 6,
    .eci = ID_ECI,
    .t0 = ID_T0,
    .t1 = ID_T1,
    .enableCrossbar = ID_ENABLE_XBAR,
    .weakPullup = ID_WEAK_PULLUP,
    .skipBoxes = kSkipBox,
    .modeButtons = kModeButton,
    .outputButtons = kOutputButton,
    .xbr0 = kXbr0,
    .xbr1 = kXbr1,
    .enableReg = kXbr1,
    .resetCount = 16,
    .loadDisablesPcaChain = true,
    .cexRefusal = pages::CrossbarBinding::CexRefusal::CountBefore,
    .hscroll = ID_HSCROLL,
    .vscroll = ID_VSCROLL,
    .pcaLabel = ID_PCA_LABEL,
    .regionPictures = {13385, 13382, 13383, 13384},
    .lastSkipLikeOthers = true,
    .loresFirstRows = 11,
    .firstWindowTexts = {ID_IDA_LABEL, ID_CNVSTR_LABEL, ID_XTAL_LABEL},
    .enableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                      "enabled the crossbar,\n would you like to do so now?",
    .fixedColumnsOverSkip = true,
    .loresWindowBoxes = true,
};

// ---- Templates ------------------------------------------------------------------------------
// The grid's columns (800 twips, then 350 a pin) and rows fix where the boxes and buttons stand.

constexpr int kGridX = 62, kGridY = 20;
int PinX(int column) { return 100 + (column * 1535 + 50) / 100; }
int RowY(int row) { return kGridY + (row * 986 + 50) / 100; }

// The signal boxes beside their grid rows from `firstRow` on (`rows` of them shown), the boxes of
// the rows outside left out; `captions` gives the comparator boxes their names (the scrolled page).
void AddSignalBoxes(std::vector<DlgItem>& items, int firstRow, int rows, bool captions) {
    using namespace dlg;
    auto y = [&](int row) { return RowY(row - firstRow + 2); };
    auto in = [&](int row) { return row >= firstRow && row < firstRow + rows; };
    if (in(2)) items.push_back(At(Check(ID_UART0, "UART0"), 12, y(2) + 6, 48, 8));
    if (in(4)) items.push_back(At(Check(ID_SPI0, "SPI0"), 12, y(5) + 6, 48, 8));
    if (in(8)) items.push_back(At(Check(ID_SMBUS, "SMBus"), 12, y(8) + 6, 48, 8));
    const struct {
        UINT id;
        int row;
        const char* text;
    } singles[] = {{ID_CP0, 10, "CP0"}, {ID_CP0A, 11, "CP0A"}, {ID_CP1, 12, "CP1"}, {ID_CP1A, 13, "CP1A"}};
    for (const auto& s : singles)
        if (in(s.row)) items.push_back(captions ? At(Check(s.id, s.text), 12, y(s.row) + 1, 48, 8)
                                                : At(Check(s.id, ""), 50, y(s.row) + 1, 10, 8));
    if (!captions) {
        items.push_back(At(Label("CP0"), 32, y(10) + 6, 16, 8));
        items.push_back(At(Label("CP1"), 32, y(12) + 6, 16, 8));
    }
    if (in(14)) items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 12, y(14) + 1, 48, 8));
    if (in(15)) {
        items.push_back(At(Label("PCA", captions ? UINT(ID_PCA_LABEL) : 0xFFFF), 32, y(17) + 6, 16, 8));
        for (int k = 0; k < 6; ++k) items.push_back(At(Check(kCexBox[k], ""), 50, y(15 + k) + 1, 10, 8));
    }
    if (in(21)) items.push_back(At(Check(ID_ECI, "ECI"), 12, y(21) + 1, 48, 8));
    if (in(22)) items.push_back(At(Check(ID_T0, "Timer 0"), 12, y(22) + 1, 48, 8));
    if (in(23)) items.push_back(At(Check(ID_T1, "Timer 1"), 12, y(23) + 1, 48, 8));
}

// The three rows of pin buttons under the grid, the pins `first` to `first + count - 1` in the
// grid's columns from the first on, with their labels when asked.
void AddPinRows(std::vector<DlgItem>& items, int y, int first, int count, bool labels) {
    using namespace dlg;
    if (labels) {
        items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 10, y, 86, 8));
        items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 10, y + 10, 86, 8));
        items.push_back(At(Label("Pin Skip -->", 0xFFFF, SS_RIGHT), 10, y + 20, 86, 8));
    }
    for (int pin = first; pin < first + count; ++pin) {
        const int x = PinX(pin - first);
        items.push_back(At(Check(kModeButton[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, y, 10, 9));
        items.push_back(At(Check(kOutputButton[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, y + 10, 10, 9));
        items.push_back(At(Check(kSkipBox[pin], ""), x + 1, y + 20, 10, 9));
    }
}

void AddLegend(std::vector<DlgItem>& items, int x, int y) {
    using namespace dlg;
    items.push_back(At(Picture(ID_ASSIGNED_BITMAP), x, y, 10, 8));
    items.push_back(At(Label("Assigned"), x + 14, y, 44, 8));
    items.push_back(At(Picture(ID_SKIPPED_BITMAP), x, y + 13, 10, 8));
    items.push_back(At(Label("Skipped"), x + 14, y + 13, 44, 8));
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), x, y + 30, 60, 40));
}

// 542 x 367: the whole grid, the boxes beside its rows, the pin buttons under it.
DlgTemplate HiresTemplate() {
    using namespace dlg;
    std::vector<DlgItem> items;
    const int gridCy = RowY(kCrossbar.gridRows) - kGridY + 2;
    items.push_back(At(Grid(ID_GRID, kCrossbar.gridRows, kPins + 1), kGridX, kGridY, PinX(kPins) - kGridX + 4, gridCy));
    AddSignalBoxes(items, 2, 22, false);
    const int pinY = kGridY + gridCy + 3;
    AddPinRows(items, pinY, 0, kPins, true);
    items.push_back(At(Label("IDA0 IDA1"), PinX(0), pinY + 30, 40, 8));
    items.push_back(At(Label("CNVSTR"), PinX(6) - 4, pinY + 30, 30, 8));
    items.push_back(At(Label("X1    X2"), PinX(8), pinY + 30, 36, 8));
    constexpr int kSideX = 478;
    // The column right of the grid is too narrow for the switches' captions.
    pages::AddSwitchesOnTitleRow(items, 7 + 528, 7, ID_ENABLE_XBAR, ID_WEAK_PULLUP, "Disable Weak Pull-Up");
    AddLegend(items, kSideX, 20);
    DlgTemplate t;
    t.id = kCrossbar.dialogId;
    t.caption = "Priority Crossbar";
    t.cx = 542;
    t.cy = 367;
    const int groupCy = pinY + 40 - 7;
    t.items = {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, 528, groupCy),
               At(Preview(kPreview), 7, 7 + groupCy + 6, 528, t.cy - (7 + groupCy + 6) - 7)};
    return t;
}

// 371 x 255: a quarter of the grid (12 pins, 11 signal rows) with its two scroll bars; the pin
// rows close under the scroll bar, so that the preview shows three lines.
DlgTemplate LoresTemplate() {
    using namespace dlg;
    std::vector<DlgItem> items;
    constexpr int kRows = 13, kCols = 13;
    const int gridCx = PinX(12) - kGridX + 4, gridCy = RowY(kRows) - kGridY + 5;
    items.push_back(At(Grid(ID_GRID, kRows, kCols), kGridX, kGridY, gridCx, gridCy));
    AddSignalBoxes(items, 2, 11, true);
    AddSignalBoxes(items, 13, 11, true);
    items.push_back(At(Scroll(ID_HSCROLL, SBS_HORZ), kGridX, kGridY + gridCy, gridCx, 9));
    items.push_back(At(Scroll(ID_VSCROLL, SBS_VERT), kGridX + gridCx, kGridY, 10, gridCy));
    const int pinY = kGridY + gridCy + 11;
    // Twelve boxes a row: the pins of the shown window.
    AddPinRows(items, pinY, 0, 12, true);
    items.push_back(At(Label("IDA0 IDA1", ID_IDA_LABEL), PinX(0), pinY + 30, 40, 8));
    items.push_back(At(Label("CNVSTR", ID_CNVSTR_LABEL), PinX(6) - 4, pinY + 30, 30, 8));
    items.push_back(At(Label("X1    X2", ID_XTAL_LABEL), PinX(8), pinY + 30, 36, 8));
    constexpr int kSideX = 302;
    pages::AddSwitchesOnTitleRow(items, 7 + 357, 7, ID_ENABLE_XBAR, ID_WEAK_PULLUP, "Disable Weak Pull-Up");
    AddLegend(items, kSideX, 18);
    items.push_back(At(Label("Crossbar Region:"), kSideX, 138, 60, 8));
    for (int k = 0; k < 4; ++k)
        items.push_back(At(Picture(ID_FIRST_REGION_BITMAP + UINT(k), kCrossbar.regionPictures[k]), kSideX, 149, 43, 30));
    DlgTemplate t;
    t.id = kCrossbar.loresDialogId;
    t.caption = "Priority Crossbar";
    t.cx = 371;
    t.cy = 255;
    const int groupCy = pinY + 40 - 7;
    t.items = {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, 357, groupCy),
               At(Preview(kPreview), 7, 7 + groupCy + 3, 357, t.cy - (7 + groupCy + 3) - 7)};
    return t;
}

// ---- Port match -----------------------------------------------------------------------------

// P0MAT/P1MAT at 12 and 13, P0MASK/P1MASK at 14 and 15; port 0's boxes skip the id 13422.
const pages::PortMatchBinding kPortMatch = {
    .dialogId = 13000,
    .cx = 371,
    .cy = 254,
    .bit7Buttons = {13419, 13428},
    .match = {12, 13},
    .mask = {14, 15},
    .resetCount = 16,
    .portButtons = {{0, {13427, 13426, 13425, 13424, 13423, 13421, 13420, 13419}}},
};

// ---- The view's command ---------------------------------------------------------------------

void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarHiResPropPage hires;
    CPortIOCrossbarPropPage lores;
    CPortIOOverdrivePropPage overdrive;
    CPortIOMatchPropPage match;
    pages::RunPortIOSheet(view, hires, lores, kSPI, {&overdrive, &match});
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, ID_ASSIGNED_BITMAP, ID_SKIPPED_BITMAP);
    for (int quarter = 0; quarter < 4; ++quarter)
        module.AddBitmap(pages::RegionBitmap(ID_FIRST_REGION_BITMAP + UINT(quarter), quarter % 2, quarter / 2));
    module.AddDialog(HiresTemplate());
    module.AddDialog(LoresTemplate());
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiResPropPage, CCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CCrossbarLoresPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kPortMatch, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    return pages::RunCrossbarOfResolution<CPortIOCrossbarHiResPropPage, CPortIOCrossbarPropPage>(portIO, kSPI, spi);
}

} // namespace yelvik
