#include "SerialPages.h"

#include "Context.h"
#include "IsvarDocs.h"
#include "IsvarView.h"

namespace isvar {

namespace {

// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 4. Port I/O: the
// UART and SMBus bits are in XBR1 (3).
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 3};

// UART0 on SCON0, clocked by Timer 1 (SYSCLK on CKCON bit 4).
const pages::UartBinding kUart0 = {
    .dialogId = 1499, .bit8 = 1206, .bit9 = 1207, .stopIgnored = 1252, .stopChecked = 1253,
    .ninthIgnored = 1254, .ninthChecked = 1255, .reception = 1256, .configureInterrupts = 1257,
    .configureBaudRate = 1258, .configurePortIO = kConfigurePortIO, .baudRateBox = 1269,
    .interruptText = 1327, .crossbarText = 1356, .scon0 = 0, .records = kRecords,
    .timer1SysclkBit = 0x10,
};

// SMB0CF alone, no slave address group. Timer 2 times the SCL low timeout (on SYSCLK by CKCON
// bit 5, else SYSCLK / 12); its status shows only while timeout detection is on, and switching it off
// keeps the clock source. The timers run on SYSCLK by CKCON bits 3 to 6.
const pages::SmbusBinding kSmbus = {
    .dialogId = 1498, .enable = 1462, .inhibitSlave = 1463, .extendedHold = 1464, .sclTimeout = 1465,
    .freeTimeout = 1466, .timeoutText = 1397, .configureTimeoutTimer = 1468, .crossbarText = 1467,
    .configurePortIO = kConfigurePortIO, .interruptText = 1472, .configureInterrupts = 1474,
    .sourceFirst = 1475, .sourceLast = 1478, .bitRateBox = 1272, .minSclText = 1482, .configureBitRate = 1473,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 8, .timeoutReloadHigh = 9, .timeoutTimer = "Timer 2", .timeoutTimerPage = 2,
    .resetFirst = 0, .resetLast = 0, .timeoutClockBit = 0x20, .timeoutButton = "Configure Timer 2", .timeoutControl = 7,
    .slaveAddress = false, .timeoutStatusAlways = false, .sourceClockBits = {0x08, 0x10, 0x20, 0x40},
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ISVAR_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_ISVAR_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

} // namespace isvar
