#include "SerialPages.h"

#include "Context.h"
#include "ElvrinDocs.h"
#include "ElvrinView.h"

namespace elvrin {

namespace {

// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 4. Port I/O: the
// UART and SMBus bits are in XBR1 (3).
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 3};

// UART0 on SCON0, clocked by Timer 1 (SYSCLK on CKCON bit 4).
const pages::UartBinding kUart0 = {
    .dialogId = 11699, .bit8 = 11573, .bit9 = 11574, .stopIgnored = 11690, .stopChecked = 11691,
    .ninthIgnored = 11692, .ninthChecked = 11693, .reception = 11694, .configureInterrupts = 11695,
    .configureBaudRate = 11696, .configurePortIO = kConfigurePortIO, .baudRateBox = 11621,
    .interruptText = 11697, .crossbarText = 11698, .scon0 = 0, .records = kRecords,
    .timer1SysclkBit = 0x10,
};

// SMB0CF alone, no slave address group. Timer 2 times the SCL low timeout (on SYSCLK by CKCON
// bit 5, else SYSCLK / 12); its status shows only while timeout detection is on. The timers run on
// SYSCLK by CKCON bits 3 to 6.
const pages::SmbusBinding kSmbus = {
    .dialogId = 11689, .enable = 11674, .inhibitSlave = 11675, .extendedHold = 11676, .sclTimeout = 11677,
    .freeTimeout = 11678, .timeoutText = 11673, .configureTimeoutTimer = 11680, .crossbarText = 11679,
    .configurePortIO = kConfigurePortIO, .interruptText = 11681, .configureInterrupts = 11683,
    .sourceFirst = 11684, .sourceLast = 11687, .bitRateBox = 11622, .minSclText = 11688, .configureBitRate = 11682,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 8, .timeoutReloadHigh = 9, .timeoutTimer = "Timer 2", .timeoutTimerPage = 2,
    .resetFirst = 0, .resetLast = 0, .timeoutClockBit = 0x20, .timeoutButton = "Configure Timer 2", .timeoutControl = 7,
    .slaveAddress = false, .timeoutStatusAlways = false, .sourceClockBits = {0x08, 0x10, 0x20, 0x40},
    .rateColumnExtra = 8, // the SCL low time of a 10 kHz SYSCLK
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ELVRIN_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_ELVRIN_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

} // namespace elvrin
