#include "CrossbarPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "PageCommon.h"
#include "PortIOPaging.h"


namespace abrel {

namespace {

enum : UINT {
    ID_UART0 = 23532,
    ID_SPI1 = 23533,
    ID_SPI0 = 23542,
    ID_SMBUS = 23534,
    ID_CP0 = 23535,
    ID_CP0A = 23578,
    ID_CP1 = 23536,
    ID_CP1A = 23589,
    ID_SYSCLK = 23539,
    ID_ECI = 23582,
    ID_T0 = 23583,
    ID_T1 = 23585,
    ID_ENABLE_XBAR = 23537,
    ID_WEAK_PULLUP = 23538,
    ID_GRID = 23531,
    ID_PREVIEW = 23368,
    ID_CP1_LABEL = 23795,
    ID_HSCROLL = 23245,
    ID_VSCROLL = 23246,
    ID_PCA_LABEL = 23793,
};

const UINT kSkipBox[24] = {23595, 23596, 23597, 23598, 23622, 23634, 23635, 23636,
                           23569, 23570, 23571, 23572, 23573, 23574, 23575, 23576,
                           23637, 23638, 23639, 23640, 23641, 23642, 23643, 23644};
const UINT kModeButton[24] = {23540, 23541, 23544, 23546, 23549, 23551, 23553, 23555,
                              23557, 23559, 23560, 23562, 23577, 23586, 23587, 23588,
                              23561, 23563, 23564, 23565, 23566, 23567, 23568, 23584};
const UINT kOutputButton[24] = {23599, 23600, 23601, 23602, 23603, 23604, 23605, 23606,
                                23607, 23608, 23609, 23610, 23611, 23613, 23616, 23620,
                                23623, 23625, 23627, 23629, 23630, 23631, 23632, 23633};
const UINT kCexBox[6] = {23579, 23580, 23581, 23590, 23591, 23592};
const UINT kRegionBitmaps[4] = {23250, 23247, 23248, 23249}; // (H, V) = (0,0), (1,0), (0,1), (1,1)

pages::CrossbarPart SelectPart(int id) {
    pages::CrossbarPart p;
    const CrossbarPartKind kind = SelectCrossbarPartKind(id);
    p.paged = kind == CrossbarPartKind::KindPagedOdd || kind == CrossbarPartKind::KindPagedEven;
    p.lastPinSkipped = !p.paged;
    p.noSpi1 = kind == CrossbarPartKind::Kind16NoSpi1 || kind == CrossbarPartKind::Kind17NoSpi1;
    if (kind == CrossbarPartKind::Kind16 || p.noSpi1) p.absentFirst = 16, p.absentLast = 22;
    p.spi1FirstPin = p.paged ? 16 : 8;
    switch (kind) {
    case CrossbarPartKind::Kind16:
    case CrossbarPartKind::Kind16NoSpi1:
    case CrossbarPartKind::Kind16Port2: p.pinCount = 16; break;
    case CrossbarPartKind::Kind17NoSpi1: p.pinCount = 17; break;
    default: p.pinCount = 24; break; // parts outside the table: every pin
    }
    if (id == 0x2000007) p.lockedSkips = (1ull << 14) | (1ull << 15);
    return p;
}

// The paged parts keep the page lines of their paged port registers; the low-resolution page
// leaves those of P2SKIP alone.
void PagingAfterEdit(Periph& portIO, const pages::CrossbarPart& part, bool lores) {
    if (part.paged) UpdateSfrPaging(portIO, !lores);
}

} // namespace

CrossbarPartKind SelectCrossbarPartKind(int id) {
    if (id >= 230 && id <= 233) return CrossbarPartKind::Kind16;
    if (id == 0x2000000 || id == 0x2000001) return CrossbarPartKind::Kind16NoSpi1;
    if (id == 0x2000006 || id == 0x2000007) return CrossbarPartKind::Kind17NoSpi1;
    if (id == 220 || id == 222) return CrossbarPartKind::Kind24;
    if (id == 221 || id == 223) return CrossbarPartKind::Kind16Port2;
    if (IsBriskoId(id)) return id % 2 ? CrossbarPartKind::KindPagedOdd : CrossbarPartKind::KindPagedEven;
    return CrossbarPartKind::None;
}

const pages::CrossbarBinding kCrossbar = {
    .dialogId = 23054,
    .loresDialogId = 23094,
    .grid = ID_GRID,
    .columns = 24,
    .gridRows = 28,
    .selectPart = SelectPart,
    .uart0 = ID_UART0,
    .spi1 = ID_SPI1,
    .spi0 = ID_SPI0,
    .smbus = ID_SMBUS,
    .spi0Labels = {"SCK0", "MISO0", "MOSI0", "NSS0", "NSS0*"},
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
    .hiddenTexts = {23327, 23328, 23861, 23862},
    .secondGroup = {ID_CP1, ID_CP1A, ID_SPI1, ID_CP1_LABEL},
    .enableReg = 14,
    .resetCount = 19,
    .afterEdit = PagingAfterEdit,
    .afterReset = PagingAfterEdit,
    .hscroll = ID_HSCROLL,
    .vscroll = ID_VSCROLL,
    .pcaLabel = ID_PCA_LABEL,
    .regionPictures = {kRegionBitmaps[0], kRegionBitmaps[1], kRegionBitmaps[2], kRegionBitmaps[3]},
};

IMPLEMENT_DYNCREATE(CPortIOCrossbarHiresPropPage, CCrossbarPage)
IMPLEMENT_DYNCREATE(CPortIOCrossbarLoresPropPage, CCrossbarLoresPage)

CPortIOCrossbarHiresPropPage::CPortIOCrossbarHiresPropPage() : CCrossbarPage(kCrossbar, kContext) {}
CPortIOCrossbarLoresPropPage::CPortIOCrossbarLoresPropPage() : CCrossbarLoresPage(kCrossbar, kContext) {}

// ---------------------------------------------------------------------------------------------
// The nested sheet

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    return pages::RunCrossbarAlone(pages::PageOfResolution(hires, lores), portIO, kSPI, spi);
}

// ---------------------------------------------------------------------------------------------
// Template

namespace {

// The legend's colour samples and the four pictures of the visible quarter of the crossbar.
void AddCrossbarBitmaps(CResourceModule& module) {
    pages::AddLegendBitmaps(module, 23055, 23056);
    for (int quarter = 0; quarter < 4; ++quarter)
        module.AddBitmap(pages::RegionBitmap(UINT(23020 + quarter), quarter % 2, quarter / 2));
}

void AddLoresTemplate(CResourceModule& module) {
    using namespace dlg;
    DlgTemplate t;
    t.id = 23094;
    t.caption = "Priority Crossbar";
    t.cx = 379;
    t.cy = 290;
    auto& items = t.items;
    items.push_back(At(Group("Crossbar Priority Decoder Setup", {}), 7, 7, 365, 218));
    items.push_back(At(Grid(ID_GRID, 15, 13), 62, 20, 220, 148));
    items.push_back(At(Check(ID_UART0, "UART0"), 19, 46, 41, 8));
    items.push_back(At(Check(ID_SPI1, "SPI1"), 23, 76, 37, 8));
    items.push_back(At(Check(ID_SPI0, "SPI0"), 23, 115, 37, 8));
    items.push_back(At(Check(ID_SMBUS, "SMBus"), 25, 143, 35, 11));
    items.push_back(At(Check(ID_CP0, "CP0"), 27, 158, 33, 9));
    items.push_back(At(Check(ID_CP0A, "CP0A"), 25, 41, 35, 9));
    items.push_back(At(Check(ID_CP1, "CP1"), 25, 52, 35, 9));
    items.push_back(At(Check(ID_CP1A, "CP1A"), 21, 61, 39, 9));
    items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 9, 71, 51, 10));
    const int cexY[6] = {81, 90, 100, 110, 120, 130};
    for (int k = 0; k < 6; ++k)
        items.push_back(k == 1 ? At(Check(kCexBox[k], ""), 27, 90, 33, 9)
                               : At(Check(kCexBox[k], ""), 49, cexY[k], 11, 9));
    items.push_back(At(Label("PCA", ID_PCA_LABEL), 32, 105, 16, 8));
    items.push_back(At(Check(ID_ECI, "ECI"), 35, 140, 25, 9));
    items.push_back(At(Check(ID_T0, "Timer 0"), 21, 149, 39, 9));
    items.push_back(At(Check(ID_T1, "Timer 1"), 23, 159, 37, 10));
    items.push_back(At(Check(ID_ENABLE_XBAR, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), 303, 15, 42, 17));
    items.push_back(At(Check(ID_WEAK_PULLUP, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), 303, 32, 60, 16));
    items.push_back(At(Scroll(ID_HSCROLL, SBS_HORZ), 96, 168, 185, 9));
    items.push_back(At(Scroll(ID_VSCROLL, SBS_VERT), 281, 40, 10, 128));
    items.push_back(At(Label("Crossbar Region:"), 309, 169, 60, 8));
    for (int k = 0; k < 4; ++k)
        items.push_back(At(Picture(UINT(23020 + k), kRegionBitmaps[k]), 302, k == 2 ? 190 : 191, 43, 30));
    items.push_back(At(Picture(23055), 303, 104, 10, 8));
    items.push_back(At(Label("Assigned"), 317, 104, 50, 8));
    items.push_back(At(Picture(23056), 303, 115, 10, 8));
    items.push_back(At(Label("Skipped"), 317, 115, 50, 8));
    items.push_back(At(Label("D - Digital\nA - Analog"), 303, 128, 65, 18));
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), 303, 148, 65, 18));
    for (UINT legend : {23327u, 23328u, 23861u}) items.push_back(At(Label("P0.0 - VREF", legend), 303, 60, 60, 30));
    const int buttonX[12] = {101, 116, 131, 147, 162, 177, 192, 208, 223, 238, 254, 269};
    const int skipX[12] = {101, 117, 132, 147, 162, 178, 193, 208, 224, 239, 254, 270};
    for (int pin = 0; pin < 24; ++pin) {
        int place = pin % 12;
        items.push_back(At(Check(kModeButton[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), buttonX[place], 182, 9, 8));
        items.push_back(At(Check(kOutputButton[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), buttonX[place], 191, 9, 8));
        items.push_back(At(Check(kSkipBox[pin], ""), skipX[place], 201, 9, 8));
    }
    items.push_back(At(Label("Analog / Digital -->"), 38, 182, 62, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->"), 14, 191, 86, 8));
    items.push_back(At(Label("Pin Skip -->"), 60, 201, 40, 8));
    items.push_back(At(Preview(ID_PREVIEW), 7, 231, 365, 52));
    module.AddDialog(t);
}


} // namespace

void AddCrossbarTemplates(CResourceModule& module) {
    AddCrossbarBitmaps(module);
    AddLoresTemplate(module);
    using namespace dlg;
    DlgTemplate t;
    t.id = 23054;
    t.caption = "Priority Crossbar";
    t.cx = 556;
    t.cy = 390;
    auto& items = t.items;
    items.push_back(At(Group("Crossbar Priority Decoder Setup", {}), 7, 7, 542, 323));
    items.push_back(At(Grid(ID_GRID, 28, 25), 62, 20, 404, 276));
    items.push_back(At(Check(ID_UART0, "UART0"), 19, 46, 41, 8));
    items.push_back(At(Check(ID_SPI1, "SPI1"), 23, 76, 37, 8));
    items.push_back(At(Check(ID_SPI0, "SPI0"), 23, 115, 37, 8));
    items.push_back(At(Check(ID_SMBUS, "SMBus"), 25, 143, 35, 11));
    items.push_back(At(Label("CP0"), 34, 163, 14, 8));
    items.push_back(At(Check(ID_CP0, ""), 51, 158, 9, 9));
    items.push_back(At(Check(ID_CP0A, ""), 51, 168, 9, 9));
    items.push_back(At(Label("CP1", ID_CP1_LABEL), 34, 183, 14, 8));
    items.push_back(At(Check(ID_CP1, ""), 49, 179, 11, 9));
    items.push_back(At(Check(ID_CP1A, ""), 49, 188, 11, 9));
    items.push_back(At(Check(ID_SYSCLK, "SYSCLK"), 9, 198, 51, 10));
    items.push_back(At(Label("PCA"), 32, 232, 16, 8));
    const int cexY[6] = {208, 217, 227, 237, 247, 257};
    for (int k = 0; k < 6; ++k)
        items.push_back(k == 1 ? At(Check(kCexBox[k], ""), 27, 217, 33, 9)
                               : At(Check(kCexBox[k], ""), 49, cexY[k], 11, 9));
    items.push_back(At(Check(ID_ECI, "ECI"), 35, 267, 25, 9));
    items.push_back(At(Check(ID_T0, "Timer 0"), 21, 276, 39, 9));
    items.push_back(At(Check(ID_T1, "Timer 1"), 23, 286, 37, 10));
    items.push_back(At(Check(ID_ENABLE_XBAR, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), 474, 15, 42, 22));
    items.push_back(At(Check(ID_WEAK_PULLUP, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), 474, 36, 60, 20));
    items.push_back(At(Picture(23055), 474, 261, 10, 8));
    items.push_back(At(Label("Assigned"), 488, 261, 55, 8));
    items.push_back(At(Picture(23056), 474, 274, 10, 8));
    items.push_back(At(Label("Skipped"), 488, 274, 55, 8));
    items.push_back(At(Label("D - Digital\nA - Analog"), 474, 291, 70, 18));
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), 474, 311, 70, 18));
    items.push_back(At(Label("Analog / Digital -->"), 38, 300, 62, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->"), 14, 309, 86, 8));
    items.push_back(At(Label("Pin Skip -->"), 60, 319, 40, 8));
    for (UINT legend : {23327u, 23861u, 23862u}) items.push_back(At(Label("P0.0 - VREF", legend), 474, 60, 70, 100));
    const int buttonX[24] = {101, 116, 132, 147, 162, 177, 192, 208, 223, 239, 254, 270,
                             285, 300, 315, 330, 346, 362, 378, 393, 408, 423, 438, 453};
    const int skipX[24] = {101, 117, 133, 147, 163, 178, 193, 209, 224, 240, 255, 271,
                           285, 301, 316, 331, 347, 363, 379, 394, 409, 423, 438, 453};
    for (int pin = 0; pin < 24; ++pin) {
        items.push_back(At(Check(kModeButton[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), buttonX[pin], 300, 9, 8));
        items.push_back(At(Check(kOutputButton[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), buttonX[pin], 309, 9, 8));
        items.push_back(At(Check(kSkipBox[pin], ""), skipX[pin], 319, pin >= 22 ? 11 : 9, 8));
    }
    items.push_back(At(Preview(ID_PREVIEW), 7, 331, 542, 52));
    module.AddDialog(t);
}

} // namespace abrel
