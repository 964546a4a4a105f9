#include "SerialPages.h"

#include "Context.h"
#include "GorvanDocs.h"
#include "GorvanView.h"
#include "DesignCommands.h"

namespace gorvan {

using pages::CSpiPage;

namespace {

// Positions in the interrupts and port I/O records.
enum : int { kEie2 = 3, kIe = 6 };
enum : int { kXbr0 = 12, kXbr1 = 13 };

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 25525, .sysclkBox = 25887, .targetBox = 25966, .changeClock = 25891};

// Reset on either page restores all six SPI registers; no SFR page lines.
const pages::SpiBinding kSpi0 = {
    .dialogId = 25524, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 5,
    .intReg = kIe, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 25969, .slave = 25956, .master = 25960, .firstEdge = 25962, .secondEdge = 25963,
    .idleLow = 25967, .idleHigh = 25968, .intText = 25977, .configureInt = 25976,
    .threeWire = 25970, .fourWireSlave = 25971, .singleMaster = 25972, .nss = 25973, .sckRate = 25734,
    .changeSck = 25964, .ckrBox = 25975, .xbarText = 26021, .configurePortIO = 25735,
    .calculator = &kSckCalculator,
};

const pages::SpiBinding kSpi1 = {
    .dialogId = 25531, .name = "SPI1", .cfg = 3, .cn = 4, .ckr = 5, .resetFirst = 0, .resetLast = 5,
    .intReg = kEie2, .intMask = 0x08, .xbarReg = kXbr1, .xbarMask = 0x40,
    .enable = 25736, .slave = 25737, .master = 25738, .firstEdge = 25739, .secondEdge = 25740,
    .idleLow = 25741, .idleHigh = 25742, .intText = 25743, .configureInt = 25744,
    .threeWire = 25745, .fourWireSlave = 25746, .singleMaster = 25747, .nss = 25748, .sckRate = 25749,
    .changeSck = 25750, .ckrBox = 25751, .xbarText = 25752, .configurePortIO = 25753,
    .calculator = &kSckCalculator,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi1, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_SPI, &pages::RunDesignSpi<CSPI0PropPage, CSPI1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSPI0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSPI1PropPage, CSpiPage, kSpi1, kContext)

} // namespace gorvan
