#include "UartPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"
#include "DunmarTables.h"
#include "PeripheralCommand.h"

namespace dunmar {

using pages::CUartBrgPage;

namespace {

const pages::UartBrgCalculatorBinding kBaudRateCalculator = {
    .frame = {.dialogId = 19268, .sysclkBox = 19122, .targetBox = 19254, .changeClock = 19123},
};

const pages::UartBrgBinding kUart = {
    .dialogId = 19155,
    .reception = 19158,
    .extraBit = 19170,
    .stopOnly = 19164,
    .stopAndExtra = 19165,
    .stopShort = 19171,
    .stopLong = 19172,
    .parity = 19163,
    .parityFirst = 19159,
    .dataFirst = 19166,
    .brgEnable = 19175,
    .clockFirst = 19176,
    .sbrlhBox = 19173,
    .sbrllBox = 19174,
    .baudRateBox = 19254,
    .interruptText = 19156,
    .crossbarText = 19157,
    .enableText = 19180,
    .configureInterrupts = 19181,
    .configureBaudRate = 19182,
    .configurePortIO = 19110,
    .calculator = &kBaudRateCalculator,
    .updatePaging = &UpdateUartPaging,
    .records = {.xbr0 = 13},
};

void RunUart(CDeviceView& view) {
    CPeripheralCommand command(view, "UART");
    CUart0PropPage page;
    pages::BindSerialPage(command, page, kUART, kTimers);
    command.Run({kUART});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartBrgTemplate(kUart, kPreview));
    module.AddDialog(pages::BrgBaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_UART, &RunUart},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartBrgPage, kUart, kContext)

} // namespace dunmar
