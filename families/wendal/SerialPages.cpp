#include "SerialPages.h"

#include "Context.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

namespace {

constexpr UINT kConfigurePortIO = 8196;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 4. Port I/O: XBR0 11.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 11};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 8421, .bit8 = 8006, .bit9 = 8007, .stopIgnored = 8065, .stopChecked = 8066,
    .ninthIgnored = 8067, .ninthChecked = 8068, .reception = 8069, .configureInterrupts = 8070,
    .configureBaudRate = 8072, .configurePortIO = kConfigurePortIO, .baudRateBox = 8083,
    .interruptText = 8159, .crossbarText = 8194, .scon0 = 0, .records = kRecords,
};

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::UartTemplate(kUart0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

} // namespace wendal
