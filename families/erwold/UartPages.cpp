#include "UartPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"
#include "Paging.h"
#include "PeripheralCommand.h"

namespace erwold {

using pages::CUartBrgPage;
using pages::CUartPage;

namespace {

// The baud-rate dialog on the UART record: the generator reload of UART0.
const pages::UartBrgCalculatorBinding kBaudRateCalculator = {
    .frame = {.dialogId = 7448, .sysclkBox = 7297, .targetBox = 7285, .changeClock = 7010},
    .clockName = "SYSCLK",
};

const pages::UartBrgBinding kUart0 = {
    .dialogId = 7473,
    .reception = 7274,
    .extraBit = 7276,
    .stopOnly = 7398,
    .stopAndExtra = 7399,
    .stopShort = 7412,
    .stopLong = 7413,
    .parity = 7272,
    .parityFirst = 7404,
    .dataFirst = 7400,
    .brgEnable = 7275,
    .clockFirst = 7408,
    .sbrlhBox = 7318,
    .sbrllBox = 7319,
    .baudRateBox = 7285,
    .interruptText = 7443,
    .crossbarText = 7442,
    .enableText = 7441,
    .configureInterrupts = 7022,
    .configureBaudRate = 7021,
    .configurePortIO = 7017,
    .calculator = &kBaudRateCalculator,
    .updatePaging = &UpdateUartPaging,
    .records = {.xbr0 = 13},
    .resetLast = 5, // SCON1 too
    .clockRadios = {7410, 7409, 7411, 7408},
};

// UART1 on SCON1 (position 5); its baud rate is Timer 1's.
const pages::UartBinding kUart1 = {
    .dialogId = 7474,
    .bit8 = 7360,
    .bit9 = 7361,
    .stopIgnored = 7356,
    .stopChecked = 7357,
    .ninthIgnored = 7358,
    .ninthChecked = 7359,
    .reception = 7280,
    .configureInterrupts = 7022,
    .configureBaudRate = 7021,
    .configurePortIO = 7017,
    .baudRateBox = 7285,
    .interruptText = 7444,
    .crossbarText = 7445,
    .scon0 = 5,
    .number = 1,
    .intReg = 3, // EIE2 bit 3
    .intMask = 0x08,
    .xbarReg = 15, // XBR2 bit 1
    .xbarMask = 0x02,
    .resetFirst = 0, // UART0's registers too
    .resetLast = 5,
    .paging = &UpdateUartPaging,
    .baudRateCaption = "Configure Baud Rate",
};

void RunUart(CDeviceView& view) {
    CPeripheralCommand command(view, "UART");
    CUart0PropPage uart0;
    CUart1PropPage uart1;
    pages::BindSerialPage(command, uart0, kUART, kTimers);
    pages::BindSerialPage(command, uart1, kUART, kTimers);
    command.Run({kUART});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartBrgTemplate(kUart0, kPreview));
    module.AddDialog(pages::UartTemplate(kUart1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_UART, &RunUart},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartBrgPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CUartPage, kUart1, kContext)

} // namespace erwold
