/*
 * Describes two SPI pages that run on the same engine and share one six-register record. Each
 * binding picks its own registers, interrupt bit, crossbar bit and control ids, while both point
 * to one clock rate calculator. The menu command opens the pair, and the registered template
 * function supplies their dialogs.
 */
#include "SpiPages.h"

#include "Context.h"
#include "JorvekDocs.h"
#include "JorvekView.h"
#include "DesignCommands.h"

namespace jorvek {

using pages::CSpiPage;

namespace {

// Positions in the interrupts and port I/O records.
enum : int { kEie2 = 3, kIe = 6 };
// These positions come right after the drive registers at 9 to 11, so a change to the Port I/O
// record's layout must be carried over here.
enum : int { kXbr0 = 12, kXbr1 = 13 };

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 24119, .sysclkBox = 24217, .targetBox = 24296, .changeClock = 24221};

// SPI0CFG, SPI1CFG, SPI0CN, SPI1CN, SPI0CKR, SPI1CKR: Reset on either page restores all six.
const pages::SpiBinding kSpi0 = {
    .dialogId = 24118, .name = "SPI0", .cfg = 0, .cn = 2, .ckr = 4, .resetFirst = 0, .resetLast = 5,
    .intReg = kIe, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 24299, .slave = 24286, .master = 24290, .firstEdge = 24292, .secondEdge = 24293,
    .idleLow = 24297, .idleHigh = 24298, .intText = 24307, .configureInt = 24306,
    .threeWire = 24300, .fourWireSlave = 24301, .singleMaster = 24302, .nss = 24303, .sckRate = 24038,
    .changeSck = 24294, .ckrBox = 24305, .xbarText = 24351, .configurePortIO = 24039,
    .calculator = &kSckCalculator,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

// SPI1 takes the odd positions 1, 3 and 5. Its interrupt bit is 0x08 in EIE2, matching the SPI1
// row in SystemPages.cpp, where SPI0 uses 0x40 in IE.
const pages::SpiBinding kSpi1 = {
    .dialogId = 24128, .name = "SPI1", .cfg = 1, .cn = 3, .ckr = 5, .resetFirst = 0, .resetLast = 5,
    .intReg = kEie2, .intMask = 0x08, .xbarReg = kXbr1, .xbarMask = 0x40,
    .enable = 24040, .slave = 24041, .master = 24042, .firstEdge = 24043, .secondEdge = 24044,
    .idleLow = 24045, .idleHigh = 24046, .intText = 24047, .configureInt = 24048,
    .threeWire = 24049, .fourWireSlave = 24050, .singleMaster = 24051, .nss = 24052, .sckRate = 24053,
    .changeSck = 24054, .ckrBox = 24055, .xbarText = 24056, .configurePortIO = 24057,
    .calculator = &kSckCalculator,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi1, kPreview));
    // Added once, because both bindings refer to the same calculator dialog.
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JORVEK_SPI, &pages::RunDesignSpi<CSPI0PropPage, CSPI1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSPI0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSPI1PropPage, CSpiPage, kSpi1, kContext)

} // namespace jorvek
