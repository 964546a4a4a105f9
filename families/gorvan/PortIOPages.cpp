#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarDialogs.h"
#include "GorvanDocs.h"
#include "GorvanView.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "SfrPaging.h"

namespace gorvan {

using pages::CCrossbarLoresPage;
using pages::CCrossbarPage;
using pages::CPinButtonsPage;
using pages::CPortMatchPage;

namespace {

// ---- Crossbar -------------------------------------------------------------------------------

enum : UINT {
    ID_GRID = 25998,
    ID_UART0 = 25999,
    ID_SPI1 = 26000,
    ID_SPI0 = 26009,
    ID_SMBUS = 26001,
    ID_CP0 = 26002,
    ID_CP0A = 26045,
    ID_CP1 = 26003,
    ID_CP1A = 26057,
    ID_SYSCLK = 26006,
    ID_ECI = 26049,
    ID_T0 = 26050,
    ID_T1 = 26053,
    ID_ENABLE_XBAR = 26004,
    ID_WEAK_PULLUP = 26005,
    ID_CP1_LABEL = 26264,
    ID_PCA_LABEL = 26262,
    ID_HSCROLL = 25712,
    ID_VSCROLL = 25713,
};

// Port I/O positions of the drive registers.
enum { kP0Drv = 9, kP1Drv = 10, kP2Drv = 11 };

const UINT kSkipBox[24] = {26063, 26064, 26065, 26066, 26090, 26102, 26103, 26104,
                           26036, 26037, 26038, 26039, 26040, 26041, 26042, 26043,
                           26105, 26106, 26107, 26108, 26109, 26110, 26111, 26113};
const UINT kModeButton[24] = {26007, 26008, 26011, 26013, 26016, 26018, 26020, 26022,
                              26024, 26026, 26027, 26029, 26044, 26054, 26055, 26056,
                              26028, 26030, 26031, 26032, 26033, 26034, 26035, 26052};
const UINT kOutputButton[24] = {26067, 26068, 26069, 26070, 26071, 26072, 26073, 26074,
                                26075, 26076, 26077, 26078, 26079, 26081, 26084, 26088,
                                26091, 26093, 26095, 26097, 26098, 26099, 26100, 26101};
const UINT kCexBox[6] = {26046, 26047, 26048, 26058, 26059, 26060};

// Gorvan01 to Gorvan06 put 24 pins on the crossbar, the others P0.0 to P1.7; P2.7 never takes a
// signal and counts as skipped on every part.
pages::CrossbarPart SelectPart(int deviceId) {
    pages::CrossbarPart p;
    p.lastPinSkipped = true;
    p.pinCount = HasEMI(deviceId) ? 24 : 16;
    if (p.pinCount == 16) p.absentFirst = 16, p.absentLast = 22;
    return p;
}

} // namespace

void PlaceDriveSwitches(Periph& portIO) {
    SetPageSwitches(RegsAt(portIO, {kP0Drv, kP1Drv, kP2Drv}), kLockToConfigPage, kToLegacyPage);
}

namespace {

// A Reset of the whole record takes the drive registers back too, and with them their lines.
void CrossbarAfterReset(Periph& portIO, const pages::CrossbarPart&, bool) { PlaceDriveSwitches(portIO); }

const pages::CrossbarBinding kCrossbar = {
    .dialogId = 25521,
    .loresDialogId = 25561,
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
    .hiddenTexts = {25794, 25795, 26325, 26327},
    .resetCount = 19,
    .loadDisablesPcaChain = true,
    .cexRefusal = pages::CrossbarBinding::CexRefusal::CountBefore,
    .afterReset = CrossbarAfterReset,
    .hscroll = ID_HSCROLL,
    .vscroll = ID_VSCROLL,
    .pcaLabel = ID_PCA_LABEL,
    .regionPictures = {25717, 25714, 25715, 25716},
};

// ---- Drive strength -------------------------------------------------------------------------

const pages::PinButtonsBinding kDriveStrength = {
    .dialogId = 25530,
    .rows = {{kP0Drv, {25725, 25724, 25723, 25722, 25721, 25720, 25719, 25718}, "High", "Low"},
             {kP1Drv, {25733, 25732, 25731, 25730, 25729, 25728, 25727, 25726}, "High", "Low"},
             {kP2Drv, {26155, 26154, 26153, 26152, 26151, 26150, 26149, 26148}, "High", "Low"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
    .afterEdit = PlaceDriveSwitches,
};

// ---- Port match -----------------------------------------------------------------------------

void MatchAfterEdit(Periph& portIO, int) { PlaceDriveSwitches(portIO); }

const pages::PortMatchBinding kPortMatch = {
    .dialogId = 25520,
    .cx = 379,
    .cy = 290,
    .bit7Buttons = {26132, 26140},
    .afterEdit = MatchAfterEdit,
};

// ---- The view's command ---------------------------------------------------------------------

void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    CPortIODriveStrengthPropPage drive;
    CPortIOMatchPropPage match;
    pages::RunPortIOSheet(view, hires, lores, kSPI, {&drive, &match});
}

// ---- Templates ------------------------------------------------------------------------------

void AddTemplates(CResourceModule& module) {
    pages::AddCrossbarDialogs(module, kCrossbar,
                              {.preview = kPreview,
                               .cp1Label = ID_CP1_LABEL,
                               .hiresFunctionLabels = {25794, 26325, 26327},
                               .loresFunctionLabels = {25794, 25795, 26325}});
    module.AddDialog(pages::DriveStrengthTemplate(kDriveStrength, kPreview));
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiresPropPage, CCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarLoresPropPage, CCrossbarLoresPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIODriveStrengthPropPage, CPinButtonsPage, kDriveStrength, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kPortMatch, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    return pages::RunCrossbarAlone(pages::PageOfResolution(hires, lores), portIO, kSPI, spi);
}

} // namespace gorvan
