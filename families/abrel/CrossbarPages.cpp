#include "CrossbarPages.h"

#include "Context.h"
#include "CrossbarDialogs.h"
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
    .cexRefusal = pages::CrossbarBinding::CexRefusal::BoxesChecked,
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
// Templates

void AddCrossbarTemplates(CResourceModule& module) {
    pages::AddCrossbarDialogs(module, kCrossbar,
                              {.preview = ID_PREVIEW,
                               .cp1Label = ID_CP1_LABEL,
                               .hiresFunctionLabels = {23327, 23861, 23862},
                               .loresFunctionLabels = {23327, 23328, 23861}});
}

} // namespace abrel
