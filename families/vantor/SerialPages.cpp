#include "SerialPages.h"

#include "Context.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

namespace {

constexpr UINT kConfigurePortIO = 9781;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 4. Port I/O: XBR0 11.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 11};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 9690, .bit8 = 9500, .bit9 = 9501, .stopIgnored = 9556, .stopChecked = 9557,
    .ninthIgnored = 9558, .ninthChecked = 9559, .reception = 9560, .configureInterrupts = 9561,
    .configureBaudRate = 9563, .configurePortIO = kConfigurePortIO, .baudRateBox = 9566,
    .interruptText = 9576, .crossbarText = 9597, .scon0 = 0, .records = kRecords,
};

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::UartTemplate(kUart0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

} // namespace vantor
