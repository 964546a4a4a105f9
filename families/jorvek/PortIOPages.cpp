/*
 * Describes the Port I/O dialogs to the shared page engines and opens them in two ways. The menu
 * command runs a sheet with both crossbar resolutions, drive strength and port match, while the
 * nested openers run just the crossbar on a record handed in by the caller. Pin controls are found
 * through tables indexed by pin number, and registers through their position in the Port I/O or
 * SPI record. After a drive strength edit or an import, PlaceDriveSwitches sets the page switches
 * around the drive registers again.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarDialogs.h"
#include "JorvekDocs.h"
#include "JorvekView.h"
#include "SfrPaging.h"

namespace jorvek {

using pages::CCrossbarLoresPage;
using pages::CCrossbarPage;
using pages::CPinButtonsPage;
using pages::CPortMatchPage;

namespace {

// ---- Crossbar -------------------------------------------------------------------------------

enum : UINT {
    ID_GRID = 24328,
    ID_UART0 = 24329,
    ID_SPI1 = 24330,
    ID_SPI0 = 24339,
    ID_SMBUS = 24331,
    ID_CP0 = 24332,
    ID_CP0A = 24375,
    ID_CP1 = 24333,
    ID_CP1A = 24386,
    ID_SYSCLK = 24336,
    ID_ECI = 24379,
    ID_T0 = 24380,
    ID_T1 = 24382,
    ID_ENABLE_XBAR = 24334,
    ID_WEAK_PULLUP = 24335,
    ID_PIN_FUNCTIONS = 24099,
    ID_PIN_FUNCTIONS_P2 = 24101,
    ID_HSCROLL = 24004,
    ID_VSCROLL = 24005,
    // The "CP1" and "PCA" labels, and P2.7's skip box and mode button that every part hides.
    ID_CP1_LABEL = 24592,
    ID_PCA_LABEL = 24590,
    // The SYSCLK divider in OscillatorPages.cpp uses 24441 too; control ids need to be unique only
    // within one dialog.
    ID_P27_SKIP = 24441,
    ID_P27_MODE = 24381,
};

// Port I/O positions of the drive registers.
enum { kP0Drv = 9, kP1Drv = 10, kP2Drv = 11 };

// The index is port times 8 plus bit, the same in all three pin tables: P1.3 is 1 * 8 + 3 = 11,
// giving skip box 24369. The ids have gaps, so they cannot be computed from a first id.
const UINT kSkipBox[24] = {24392, 24393, 24394, 24395, 24419, 24431, 24432, 24433,
                           24366, 24367, 24368, 24369, 24370, 24371, 24372, 24373,
                           24434, 24435, 24436, 24437, 24438, 24439, 24440, ID_P27_SKIP};
// P2.7 keeps its entry at index 23 although its button is hidden, so that the table still covers
// all 24 pins.
const UINT kModeButton[24] = {24337, 24338, 24341, 24343, 24346, 24348, 24350, 24352,
                              24354, 24356, 24357, 24359, 24374, 24383, 24384, 24385,
                              24358, 24360, 24361, 24362, 24363, 24364, 24365, ID_P27_MODE};
// Here P2.7 has an ordinary id, 24430, since just its skip box and mode button are hidden.
const UINT kOutputButton[24] = {24396, 24397, 24398, 24399, 24400, 24401, 24402, 24403,
                                24404, 24405, 24406, 24407, 24408, 24410, 24413, 24417,
                                24420, 24422, 24424, 24426, 24427, 24428, 24429, 24430};
// One box for each of the six PCA modules; cexCount in kCrossbar is given separately and must
// match the length.
const UINT kCexBox[6] = {24376, 24377, 24378, 24387, 24388, 24389};

// Every part puts 24 pins on the crossbar, P2.7 always skipped; Jorvek07 to Jorvek12 keep P2.0 to
// P2.6 on it but show no skip box or analog/digital button for them.
pages::CrossbarPart SelectPart(int deviceId) {
    pages::CrossbarPart p;
    p.pinCount = 24;
    p.lastPinSkipped = true;
    // Bit n of the mask stands for pin n. 0x7F shifted by 16 sets bits 16 to 22, which are P2.0 to
    // P2.6; bit 23 stays clear because P2.7 is covered by lastPinSkipped.
    if (!HasEMI(deviceId)) p.hiddenPinControls = 0x7Full << 16;
    return p;
}

// One binding serves both resolutions and all twelve parts, with selectPart supplying the
// differences by device id. resetCount 19 covers positions 0 to 18, the same registers that the
// drive strength page lists in resetPositions, so a longer Port I/O record needs both changed.
const pages::CrossbarBinding kCrossbar = {
    .dialogId = 24113,
    .loresDialogId = 24537,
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
    .spi0cn = 2,
    .spi1cn = 3,
    .resetCount = 19,
    .loadDisablesPcaChain = true,
    .cexRefusal = pages::CrossbarBinding::CexRefusal::CountBefore,
    .hscroll = ID_HSCROLL,
    .vscroll = ID_VSCROLL,
    .pcaLabel = ID_PCA_LABEL,
    .regionPictures = {24009, 24006, 24007, 24008},
    .windowTexts = {ID_PIN_FUNCTIONS, ID_PIN_FUNCTIONS_P2},
    .threeWireFourthSkipEnabled = true,
};

// The low resolution dialog shows its pin functions in two labels, this text in the first and the
// port 2 text in the second.
const char kPort0Functions[] = "P0.0 - VREF\nP0.1 - AGND\nP0.2 - XTAL1\nP0.3 - XTAL2\nP0.6 - CNVSTR\nP0.7 - IREF0";
const char kPort2Functions[] = "P2.4 - ALE\nP2.5 - RD\nP2.6 - WR";
const char kAllFunctions[] = "P0.0 - VREF\nP0.1 - AGND\nP0.2 - XTAL1\nP0.3 - XTAL2\nP0.6 - CNVSTR\nP0.7 - IREF0\n\n"
                             "P1.0 - AD0\nP1.1 - AD1\nP1.2 - AD2\nP1.3 - AD3\nP1.4 - AD4\nP1.5 - AD5\nP1.6 - AD6\n"
                             "P1.7 - AD7\n\nP2.0 - AD8\nP2.1 - AD9\nP2.2 - AD10\nP2.3 - AD11\nP2.4 - ALE\nP2.5 - RD\n"
                             "P2.6 - WR";

// ---- Drive strength -------------------------------------------------------------------------

const pages::PinButtonsBinding kDriveStrength = {
    .dialogId = 24127,
    .rows = {{kP0Drv, {24027, 24025, 24023, 24021, 24019, 24017, 24015, 24013}, "High", "Low"},
             {kP1Drv, {24037, 24036, 24035, 24034, 24033, 24032, 24031, 24029}, "High", "Low"},
             {kP2Drv, {24483, 24482, 24481, 24480, 24479, 24478, 24477, 24476}, "High", "Low"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
    .afterEdit = PlaceDriveSwitches,
};

// ---- Port match -----------------------------------------------------------------------------

const pages::PortMatchBinding kPortMatch = {
    .dialogId = 24108,
    .cx = 379,
    .cy = 290,
    .bit7Buttons = {24460, 24468},
};

// ---- The view's command ---------------------------------------------------------------------

void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarHiresPropPage hires;
    CPortIOCrossbarLoresPropPage lores;
    CPortIODriveStrengthPropPage drive;
    CPortIOMatchPropPage match;
    // kSPI names the record that holds SPI0CN and SPI1CN, which the crossbar finds at positions 2
    // and 3.
    pages::RunPortIOSheet(view, hires, lores, kSPI, {&drive, &match});
}

// ---- Templates ------------------------------------------------------------------------------

void AddTemplates(CResourceModule& module) {
    // Function labels and texts pair up by position, so each label list must be as long as its
    // text list: one for high resolution, two for low.
    pages::AddCrossbarDialogs(module, kCrossbar,
                              {.preview = kPreview,
                               .cp1Label = ID_CP1_LABEL,
                               .hiresFunctionLabels = {ID_PIN_FUNCTIONS},
                               .loresFunctionLabels = {ID_PIN_FUNCTIONS, ID_PIN_FUNCTIONS_P2},
                               .hiresFunctionTexts = {kAllFunctions},
                               .loresFunctionTexts = {kPort0Functions, kPort2Functions}});
    module.AddDialog(pages::DriveStrengthTemplate(kDriveStrength, kPreview));
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JORVEK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

// The switches depend on the current register values, so they are worked out anew each time. If
// P1DRV alone has changed, the switch to the configuration page and the switch back both belong to
// its line.
void PlaceDriveSwitches(Periph& portIO) {
    SetPageSwitches(RegsAt(portIO, {kP0Drv, kP1Drv, kP2Drv}), kLockToConfigPage, kToLegacyPage);
}

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiresPropPage, CCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarLoresPropPage, CCrossbarLoresPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIODriveStrengthPropPage, CPinButtonsPage, kDriveStrength, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kPortMatch, kContext)

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

// A null spi selects the document's SPI record through kSPI. A caller that is editing its own copy
// passes it, so that the crossbar works from those settings instead of the stored ones.
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    return pages::RunCrossbarOfResolution<CPortIOCrossbarHiresPropPage, CPortIOCrossbarLoresPropPage>(portIO, kSPI, spi);
}

} // namespace jorvek
