#include "UartSmbusPages.h"

#include "Context.h"
#include "GorvanDocs.h"
#include "GorvanView.h"

namespace gorvan {

using pages::CSmbusPage;
using pages::CUartPage;

namespace {

constexpr UINT kConfigurePortIO = 23545;

// SCON0 at 0; IE bit 4 and XBR0 bit 0 for the status texts.
const pages::UartBinding kUart0 = {
    .dialogId = 25540, .bit8 = 23348, .bit9 = 23349,
    .stopIgnored = 23406, .stopChecked = 23408, .ninthIgnored = 23410, .ninthChecked = 23412, .reception = 23413,
    .configureInterrupts = 23414, .configureBaudRate = 23416, .configurePortIO = kConfigurePortIO,
    .baudRateBox = 23421, .interruptText = 23507, .crossbarText = 23543,
};

// SMB0CF, SMB0ADR, SMB0ADM at 0 to 2; the SCL low timeout runs on Timer 3 (TMR3RLL 13, TMR3RLH 14).
const pages::SmbusBinding kSmbus = {
    .dialogId = 25553, .enable = 23762, .inhibitSlave = 23763, .extendedHold = 23764,
    .sclTimeout = 23765, .freeTimeout = 23766,
    .timeoutText = 23726, .configureTimeoutTimer = 23768, .crossbarText = 23767, .configurePortIO = kConfigurePortIO,
    .interruptText = 23769, .configureInterrupts = 23771, .sourceFirst = 23772, .sourceLast = 23775,
    .bitRateBox = 23423, .minSclText = 23776, .configureBitRate = 23770,
    .hardwareAck = 23712, .ignoreGeneralCall = 23779, .recognizeGeneralCall = 23780,
    .addressBit7 = 23713, .addressBit1 = 23719,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
};

void RunUart(CDeviceView& view) {
    CUART0PropPage page;
    pages::RunSerialSheet(view, "UARTs", page, kUART, kTimers);
}

void RunSmbus(CDeviceView& view) {
    CSMBusPropPage page;
    pages::RunSerialSheet(view, "SMBus", page, kSMBus, kTimers);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_UART, &RunUart},
    {Registry(), ID_GORVAN_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUART0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

} // namespace gorvan
