#include "SerialPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "SfrPaging.h"

namespace faskin {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartPage;

namespace {

constexpr UINT kConfigurePortIO = 17348;

// XBR0 sits at position 24 of the Faskin port I/O record.
constexpr pages::SerialRecords kRecords = {.xbr0 = 24};

const pages::UartBinding kUart0 = {
    .dialogId = 17179, .bit8 = 17181, .bit9 = 17182,
    .stopIgnored = 17226, .stopChecked = 17227, .ninthIgnored = 17228, .ninthChecked = 17229, .reception = 17230,
    .configureInterrupts = 17231, .configureBaudRate = 17233, .configurePortIO = kConfigurePortIO,
    .baudRateBox = 17238, .interruptText = 17310, .crossbarText = 17346, .records = kRecords,
};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 17161, .sysclkBox = 17237, .targetBox = 17238, .changeClock = 17241};

const pages::SpiBinding kSpi0 = {
    .dialogId = 17160, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = 24, .xbarMask = 0x02,
    .enable = 17305, .slave = 17295, .master = 17297, .firstEdge = 17299, .secondEdge = 17300,
    .idleLow = 17303, .idleHigh = 17304, .intText = 17313, .configureInt = 17312,
    .threeWire = 17306, .fourWireSlave = 17307, .singleMaster = 17308, .nss = 17309, .sckRate = 17134,
    .changeSck = 17301, .ckrBox = 17311, .xbarText = 17357, .configurePortIO = 17135,
    .calculator = &kSckCalculator,
};

// The SCL low timeout is timed by Timer 3 (TMR3RLL 13, TMR3RLH 14).
const pages::SmbusBinding kSmbus = {
    .dialogId = 17651, .enable = 17652, .inhibitSlave = 17653, .extendedHold = 17654,
    .sclTimeout = 17655, .freeTimeout = 17656,
    .timeoutText = 17563, .configureTimeoutTimer = 17658, .crossbarText = 17657, .configurePortIO = kConfigurePortIO,
    .interruptText = 17659, .configureInterrupts = 17661, .sourceFirst = 17662, .sourceLast = 17665,
    .bitRateBox = 17240, .minSclText = 17666, .configureBitRate = 17660,
    .hardwareAck = 17643, .ignoreGeneralCall = 17667, .recognizeGeneralCall = 17668,
    .addressBit7 = 17644, .addressBit1 = 17650, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .paging = UpdateSmbusSfrPaging, .timeoutControl = 12,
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
    {Registry(), ID_FASKIN_UART, &RunUart},
    {Registry(), ID_FASKIN_SPI, &RunSpi},
    {Registry(), ID_FASKIN_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

void UpdateSmbusSfrPaging(Periph& smbus) {
    SetRangePageSwitches(smbus, 1, smbus.regs.size(), kToConfigPage, kToLegacyPage);
}

IMPLEMENT_FAMILY_CLASS(CUART0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSPI0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

} // namespace faskin
