#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarPage.h"
#include "IsvarDocs.h"
#include "IsvarView.h"

namespace isvar {

using pages::CSkipRegisterCrossbarPage;

namespace {

constexpr UINT kAssignedBitmap = 1491, kSkippedBitmap = 1492;

// P0MDIN 0, P0MDOUT 1, XBR0 2 (skip bits of P0.0 to P0.6; P0.7 has none), XBR1 3, XBR2 4. TX0
// and RX0 sit on P0.4 and P0.5.
const pages::SkipRegisterCrossbarBinding kCrossbar = {
    .dialogId = 1490,
    .grid = 1346,
    .tx0 = 1347,
    .rx0 = 1348,
    .smbus = 1349,
    .cp0 = 1350,
    .cp0a = 1377,
    .sysclk = 1351,
    .cex = {1378, 1379, 1380},
    .eci = 1382,
    .t0 = 1383,
    .t1 = 1385,
    .enableCrossbar = 1352,
    .weakPullUp = 1353,
    .modeButtons = {1354, 1355, 1357, 1359, 1362, 1364, 1366, 1367},
    .outputButtons = {1398, 1400, 1401, 1402, 1403, 1404, 1405, 1407},
    .skipBoxes = {1370, 1371, 1372, 1373, 1374, 1375, 1376, 0},
    .pinLabels = {{"VREF", 0xFFFF, 0}, {"X1", 0xFFFF, 2}, {"X2", 0xFFFF, 3}, {"CNV STR", 0xFFFF, 6}},
    .assignedPicture = kAssignedBitmap,
    .skippedPicture = kSkippedBitmap,
    .groupText = "Crossbar Priority Decoder Setup",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SkipRegisterCrossbarTemplate(kCrossbar, kPreview));
    pages::AddLegendBitmaps(module, kAssignedBitmap, kSkippedBitmap);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ISVAR_PORTIO,
     [](CDeviceView& view) {
         CPortIOCrossbarPropPage page;
         pages::RunSkipRegisterCrossbarCommand(view, page);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CSkipRegisterCrossbarPage, kCrossbar, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) {
    CPortIOCrossbarPropPage page;
    return pages::RunSkipRegisterCrossbarSheet(page, portIO);
}

} // namespace isvar
