#include "SerialPages.h"

#include "Context.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

namespace {

constexpr UINT kConfigurePortIO = 8196;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 4. Port I/O: XBR0 11.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 11};

// SMB0CF alone: no slave address; the timeout text shows only while timeout detection is on.
// Timer 3 times the SCL low timeout; turning its detection off selects Timer 0. "Configure Port
// I/O" opens the crossbar page alone.
const pages::SmbusBinding kSmbus = {
    .dialogId = 8404, .enable = 8344, .inhibitSlave = 8345, .extendedHold = 8346, .sclTimeout = 8347,
    .freeTimeout = 8348, .timeoutText = 8264, .configureTimeoutTimer = 8350, .crossbarText = 8349,
    .configurePortIO = kConfigurePortIO, .interruptText = 8353, .configureInterrupts = 8355,
    .sourceFirst = 8356, .sourceLast = 8359, .bitRateBox = 8086, .minSclText = 8363, .configureBitRate = 8354,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .slaveAddress = false, .portIOAlone = true, .timeoutStatusAlways = false,
    .groupsByFunction = true, .timeoutOffSelectsTimer0 = true,
};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 8421, .bit8 = 8006, .bit9 = 8007, .stopIgnored = 8065, .stopChecked = 8066,
    .ninthIgnored = 8067, .ninthChecked = 8068, .reception = 8069, .configureInterrupts = 8070,
    .configureBaudRate = 8072, .configurePortIO = kConfigurePortIO, .baudRateBox = 8083,
    .interruptText = 8159, .crossbarText = 8194, .scon0 = 0, .records = kRecords,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_WENDAL_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

} // namespace wendal
