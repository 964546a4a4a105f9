#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarPage.h"
#include "ElvrinDocs.h"
#include "ElvrinView.h"

namespace elvrin {

using pages::CSkipRegisterCrossbarPage;

namespace {

constexpr UINT kAssignedBitmap = 11826, kSkippedBitmap = 11827;

// P0MDIN 0, P0MDOUT 1, XBR0 2 (skip bits of P0.0 to P0.6), XBR1 3, XBR2 4. On Elvrin07 P0.0 and
// P0.6 are not bonded out, and the VREF and CNVSTR labels go.
const pages::SkipRegisterCrossbarBinding kCrossbar = {
    .dialogId = 11572,
    .grid = 11520,
    .tx0 = 11521,
    .rx0 = 11531,
    .smbus = 11537,
    .cp0 = 11538,
    .cp0a = 11557,
    .sysclk = 11539,
    .cex = {11558, 11559, 11560},
    .eci = 11561,
    .t0 = 11562,
    .t1 = 11563,
    .enableCrossbar = 11540,
    .weakPullUp = 11541,
    .modeButtons = {11542, 11543, 11544, 11545, 11546, 11547, 11548, 11549},
    .outputButtons = {11564, 11565, 11566, 11567, 11568, 11569, 11570, 11571},
    .skipBoxes = {11550, 11551, 11552, 11553, 11554, 11555, 11556, 0},
    .lockedPart = IsElvrin07,
    .lockedPins = 0x41,
    .lockedHidden = {11786, 11824},
    .pinLabels = {{"VREF", 11786, 0}, {"EXT\nCLK", 0xFFFF, 3}, {"CNV STR", 11824, 6}},
    .assignedPicture = kAssignedBitmap,
    .skippedPicture = kSkippedBitmap,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SkipRegisterCrossbarTemplate(kCrossbar, kPreview));
    pages::AddLegendBitmaps(module, kAssignedBitmap, kSkippedBitmap);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ELVRIN_PORTIO,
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

} // namespace elvrin
