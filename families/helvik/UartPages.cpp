/*
 * Sets up the UART page and its baud rate calculator from two tables and registers the command and
 * both templates. The page table points to the calculator's table, so both have to live as long as
 * the program runs.
 */
#include "UartPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"
#include "PeripheralCommand.h"

namespace helvik {

using pages::CUartBrgPage;

namespace {

// The calculator's own boxes keep the Dunmar ids.
const pages::UartBrgCalculatorBinding kBaudRateCalculator = {
    .frame = {.dialogId = 14503, .sysclkBox = 19122, .targetBox = 19254, .changeClock = 19123},
};

// xbr0 is the position of XBR0 in the port I/O table: four PnMDIN, five PnMDOUT and four PnSKIP
// registers come first, 4 + 5 + 4 = 13.
const pages::UartBrgBinding kUart = {
    .dialogId = 14150,
    .reception = 14153,
    .extraBit = 14165,
    .stopOnly = 14159,
    .stopAndExtra = 14160,
    .stopShort = 14166,
    .stopLong = 14167,
    .parity = 14158,
    .parityFirst = 14154,
    .dataFirst = 14161,
    .brgEnable = 14170,
    .clockFirst = 14171,
    .sbrlhBox = 14168,
    .sbrllBox = 14169,
    .baudRateBox = 14474,
    .interruptText = 14151,
    .crossbarText = 14152,
    .enableText = 14175,
    .configureInterrupts = 14176,
    .configureBaudRate = 14177,
    .configurePortIO = 14099,
    .calculator = &kBaudRateCalculator,
    .updatePaging = &UpdateUartPaging,
    .records = {.xbr0 = 13},
};

void RunUart(CDeviceView& view) {
    CPeripheralCommand command(view, "UART");
    CUart0PropPage page;
    // Connects the page to its UART and timer records, which has to happen before Run shows the
    // sheet.
    pages::BindSerialPage(command, page, kUART, kTimers);
    command.Run({kUART});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartBrgTemplate(kUart, kPreview));
    module.AddDialog(pages::BrgBaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_UART, &RunUart},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartBrgPage, kUart, kContext)

} // namespace helvik
