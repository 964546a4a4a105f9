#include "SerialPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"
#include "PeripheralCommand.h"

namespace calvet {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartPage;

namespace {

constexpr UINT kConfigurePortIO = 20023;

const pages::UartBinding kUart0 = {
    .dialogId = 19854, .bit8 = 19856, .bit9 = 19857,
    .stopIgnored = 19901, .stopChecked = 19902, .ninthIgnored = 19903, .ninthChecked = 19904, .reception = 19905,
    .configureInterrupts = 19906, .configureBaudRate = 19908, .configurePortIO = kConfigurePortIO,
    .baudRateBox = 19913, .interruptText = 19985, .crossbarText = 20021,
};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 19837, .sysclkBox = 19912, .targetBox = 19977, .changeClock = 19916};

// IE bit 6 and XBR0 bit 1 as on the Abrel parts; Reset restores SPI0CFG, SPI0CN and SPI0CKR.
const pages::SpiBinding kSpi0 = {
    .dialogId = 19836, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = 12, .xbarMask = 0x02,
    .enable = 19980, .slave = 19970, .master = 19972, .firstEdge = 19974, .secondEdge = 19975,
    .idleLow = 19978, .idleHigh = 19979, .intText = 19988, .configureInt = 19987,
    .threeWire = 19981, .fourWireSlave = 19982, .singleMaster = 19983, .nss = 19984, .sckRate = 19809,
    .changeSck = 19976, .ckrBox = 19986, .xbarText = 20032, .configurePortIO = 19810,
    .calculator = &kSckCalculator,
};

// The SCL low timeout is timed by Timer 2 (TMR2RLL 8, TMR2RLH 9); the parts have no Timer 3, so
// "Configure Timer 3" opens nothing.
const pages::SmbusBinding kSmbus = {
    .dialogId = 20356, .enable = 20357, .inhibitSlave = 20358, .extendedHold = 20359,
    .sclTimeout = 20360, .freeTimeout = 20361,
    .timeoutText = 20238, .configureTimeoutTimer = 20363, .crossbarText = 20362, .configurePortIO = kConfigurePortIO,
    .interruptText = 20364, .configureInterrupts = 20366, .sourceFirst = 20367, .sourceLast = 20370,
    .bitRateBox = 19915, .minSclText = 20371, .configureBitRate = 20365,
    .hardwareAck = 20348, .ignoreGeneralCall = 20372, .recognizeGeneralCall = 20373,
    .addressBit7 = 20349, .addressBit1 = 20355,
    .timeoutReloadLow = 8, .timeoutReloadHigh = 9, .timeoutTimer = "Timer 2", .timeoutTimerPage = -1, .timeoutControl = 7,
};

template <class Page>
void RunSheet(CDeviceView& view, const char* title, int own) {
    Page page;
    pages::RunSerialSheet(view, title, page, own, kTimers);
}

void RunUart(CDeviceView& view) { RunSheet<CUART0PropPage>(view, "UARTs", kUART); }
void RunSpi(CDeviceView& view) { RunSheet<CSPI0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI); }
void RunSmbus(CDeviceView& view) { RunSheet<CSMBusPropPage>(view, "SMBus", kSMBus); }

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_UART, &RunUart},
    {Registry(), ID_CALVET_SPI, &RunSpi},
    {Registry(), ID_CALVET_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUART0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSPI0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

} // namespace calvet
