#include "SerialPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"

namespace erwold {

using pages::CSmbusPage;
using pages::CSpiPage;

namespace {

constexpr UINT kConfigurePortIO = 7017;
constexpr int kXbr0 = 13;

// The timers, interrupts and port I/O positions are those of the Dunmar tables: Timer 3 (TMR3RLL
// 13, TMR3RLH 14, the fourth timer page) times the SCL low timeout, SMBus is XBR0 bit 3, and
// SMB0ADR and SMB0ADM sit on the configuration page.
const pages::SmbusBinding kSmbus = {
    .dialogId = 7707, .enable = 7710, .inhibitSlave = 7711, .extendedHold = 7712,
    .sclTimeout = 7713, .freeTimeout = 7714,
    .timeoutText = 7518, .configureTimeoutTimer = 7716, .crossbarText = 7715, .configurePortIO = kConfigurePortIO,
    .interruptText = 7717, .configureInterrupts = 7719, .sourceFirst = 7720, .sourceLast = 7723,
    .bitRateBox = 7286, .minSclText = 7724, .configureBitRate = 7718,
    .hardwareAck = 7699, .ignoreGeneralCall = 7725, .recognizeGeneralCall = 7726,
    .addressBit7 = 7700, .addressBit1 = 7706,
    .records = {.xbr0 = kXbr0},
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .xbarMask = 0x08,
    .paging = &pages::PageSmbusAddressRegisters, .timeoutControl = 12,
    .periodBitRate = true,
};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 7465, .sysclkBox = 7297, .targetBox = 7294, .changeClock = 7010};

// IE bit 6 and XBR0 bit 2; Reset restores SPI0CFG, SPI0CN and SPI0CKR.
const pages::SpiBinding kSpi0 = {
    .dialogId = 7464, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x04,
    .enable = 7111, .slave = 7354, .master = 7355, .firstEdge = 7332, .secondEdge = 7333,
    .idleLow = 7352, .idleHigh = 7353, .intText = 7430, .configureInt = 7019,
    .threeWire = 7374, .fourWireSlave = 7375, .singleMaster = 7376, .nss = 7123, .sckRate = 7294,
    .changeSck = 7009, .ckrBox = 7295, .xbarText = 7431, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator,
    .wireModeRefusal = pages::kWireModeRefusalJoined,
};

void RunSmbus(CDeviceView& view) {
    CSMBusPropPage page;
    pages::RunSerialSheet(view, "SMBus", page, kSMBus, kTimers);
}

void RunSpi(CDeviceView& view) {
    CSPI0PropPage page;
    pages::RunSerialSheet(view, "Enhanced Serial Peripheral Interface", page, kSPI, kTimers);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_SMBUS, &RunSmbus},
    {Registry(), ID_ERWOLD_SPI, &RunSpi},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CSPI0PropPage, CSpiPage, kSpi0, kContext)

} // namespace erwold
