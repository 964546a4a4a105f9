#include "SerialPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CSmbusPage;
using pages::CSpiPage;

namespace {

// The dialogs carry the Helvik template ids; their controls keep the ids of the Dunmar pages
// they are laid out from.
constexpr UINT kConfigurePortIO = 19110;
constexpr int kXbr0 = 13;

// Timer 3 (TMR3RLL 13, TMR3RLH 14, the fourth timer page) times the SCL low timeout; SMBus is
// XBR0 bit 3; SMB0ADR and SMB0ADM sit on the configuration page.
const pages::SmbusBinding kSmbus = {
    .dialogId = 14619, .enable = 19433, .inhibitSlave = 19434, .extendedHold = 19435,
    .sclTimeout = 19436, .freeTimeout = 19437,
    .timeoutText = 19324, .configureTimeoutTimer = 19439, .crossbarText = 19438, .configurePortIO = kConfigurePortIO,
    .interruptText = 19440, .configureInterrupts = 19442, .sourceFirst = 19443, .sourceLast = 19446,
    .bitRateBox = 19255, .minSclText = 19447, .configureBitRate = 19441,
    .hardwareAck = 19422, .ignoreGeneralCall = 19448, .recognizeGeneralCall = 19449,
    .addressBit7 = 19423, .addressBit1 = 19429,
    .records = {.xbr0 = kXbr0},
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .xbarMask = 0x08,
    .paging = &pages::PageSmbusAddressRegisters, .timeoutControl = 12,
    .periodBitRate = true,
};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 14179, .sysclkBox = 19122, .targetBox = 19129, .changeClock = 19123};

// IE bit 6 and XBR0 bit 2; Reset restores SPI0CFG, SPI0CN and SPI0CKR.
const pages::SpiBinding kSpi0 = {
    .dialogId = 14178, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x04,
    .enable = 19132, .slave = 19124, .master = 19125, .firstEdge = 19126, .secondEdge = 19127,
    .idleLow = 19130, .idleHigh = 19131, .intText = 19139, .configureInt = 19138,
    .threeWire = 19133, .fourWireSlave = 19134, .singleMaster = 19135, .nss = 19136, .sckRate = 19129,
    .changeSck = 19128, .ckrBox = 19137, .xbarText = 19140, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator,
    .wireModeRefusal = pages::kWireModeRefusalJoined,
};

void RunSmbus(CDeviceView& view) {
    CSMBusPropPage page;
    pages::RunSerialSheet(view, "SMBus", page, kSMBus, kTimers);
}

void RunSpi(CDeviceView& view) {
    CSpi0PropPage page;
    pages::RunSerialSheet(view, "Enhanced Serial Peripheral Interface", page, kSPI, kTimers);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_SMBUS, &RunSmbus},
    {Registry(), ID_HELVIK_SPI, &RunSpi},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace helvik
