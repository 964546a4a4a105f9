#include "SerialPages.h"

#include "Context.h"
#include "DunmarTables.h"
#include "PeripheralCommand.h"
#include "RivaskDocs.h"
#include "RivaskView.h"

namespace rivask {

using pages::CLin0Page;
using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartBrgPage;

namespace {

constexpr UINT kConfigurePortIO = 18259;
constexpr int kXbr0 = 12, kXbr2 = 14;

const pages::UartBrgCalculatorBinding kBaudRateCalculator = {
    .frame = {.dialogId = 18143, .sysclkBox = 18269, .targetBox = 18129, .changeClock = 18270},
};

// SBRLL0, SBRLH0 and SBCON0 sit on the configuration page.
const pages::UartBrgBinding kUart = {
    .dialogId = 18030,
    .reception = 18033,
    .extraBit = 18045,
    .stopOnly = 18039,
    .stopAndExtra = 18040,
    .stopShort = 18046,
    .stopLong = 18047,
    .parity = 18038,
    .parityFirst = 18034,
    .dataFirst = 18041,
    .brgEnable = 18050,
    .clockFirst = 18051,
    .sbrlhBox = 18048,
    .sbrllBox = 18049,
    .baudRateBox = 18129,
    .interruptText = 18031,
    .crossbarText = 18032,
    .enableText = 18055,
    .configureInterrupts = 18056,
    .configureBaudRate = 18057,
    .configurePortIO = kConfigurePortIO,
    .calculator = &kBaudRateCalculator,
    .updatePaging = &dunmar::UpdateUartPaging,
    .records = {.xbr0 = kXbr0},
};

// Timer 3 (TMR3RLL 13, TMR3RLH 14, the fourth timer page) times the SCL low timeout; SMBus is
// XBR0 bit 3; SMB0ADR and SMB0ADM sit on the configuration page.
const pages::SmbusBinding kSmbus = {
    .dialogId = 18398, .enable = 18400, .inhibitSlave = 18401, .extendedHold = 18402,
    .sclTimeout = 18403, .freeTimeout = 18404,
    .timeoutText = 18306, .configureTimeoutTimer = 18406, .crossbarText = 18405, .configurePortIO = kConfigurePortIO,
    .interruptText = 18407, .configureInterrupts = 18409, .sourceFirst = 18410, .sourceLast = 18413,
    .bitRateBox = 18130, .minSclText = 18414, .configureBitRate = 18408,
    .hardwareAck = 18390, .ignoreGeneralCall = 18415, .recognizeGeneralCall = 18416,
    .addressBit7 = 18391, .addressBit1 = 18397,
    .records = {.xbr0 = kXbr0},
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .xbarMask = 0x08,
    .paging = &pages::PageSmbusAddressRegisters, .timeoutControl = 12,
    .periodBitRate = true,
};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 18016, .sysclkBox = 18269, .targetBox = 18276, .changeClock = 18270};

// IE bit 6 and XBR0 bit 2; Reset restores SPI0CFG, SPI0CN and SPI0CKR.
const pages::SpiBinding kSpi0 = {
    .dialogId = 18015, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x04,
    .enable = 18279, .slave = 18271, .master = 18272, .firstEdge = 18273, .secondEdge = 18274,
    .idleLow = 18277, .idleHigh = 18278, .intText = 18286, .configureInt = 18285,
    .threeWire = 18280, .fourWireSlave = 18281, .singleMaster = 18282, .nss = 18283, .sckRate = 18276,
    .changeSck = 18275, .ckrBox = 18284, .xbarText = 18287, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator,
    .wireModeRefusal = pages::kWireModeRefusalJoined,
};

// EIE1 bit 7 and XBR2 bit 0.
const pages::Lin0Binding kLin0 = {
    .dialogId = 18399,
    .enable = 18382,
    .master = 18386,
    .slave = 18387,
    .manualBaud = 18388,
    .automaticBaud = 18389,
    .status = {.name = "LIN0",
               .interruptStatus = 18384,
               .configureInterrupts = 18383,
               .crossbarStatus = 18385,
               .configurePortIO = kConfigurePortIO,
               .interruptEnable = 1, // EIE1
               .interruptMask = 0x80,
               .crossbar = kXbr2,
               .crossbarMask = 0x01},
    .cfg = 0,
};

void RunUart(CDeviceView& view) {
    CPeripheralCommand command(view, "UART");
    CUart0PropPage page;
    pages::BindSerialPage(command, page, kUART, kTimers);
    command.Run({kUART});
}

void RunSmbus(CDeviceView& view) {
    CSMBusPropPage page;
    pages::RunSerialSheet(view, "SMBus", page, kSMBus, kTimers);
}

void RunSpi(CDeviceView& view) {
    CSpi0PropPage page;
    pages::RunSerialSheet(view, "Enhanced Serial Peripheral Interface", page, kSPI, kTimers);
}

void RunLin(CDeviceView& view) {
    CLIN0PropPage page;
    pages::RunLin0Sheet(view, page, kLIN);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartBrgTemplate(kUart, kPreview));
    module.AddDialog(pages::BrgBaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::Lin0Template(kLin0, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_RIVASK_UART, &RunUart},
    {Registry(), ID_RIVASK_SMBUS, &RunSmbus},
    {Registry(), ID_RIVASK_SPI, &RunSpi},
    {Registry(), ID_RIVASK_LIN, &RunLin},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartBrgPage, kUart, kContext)

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CLIN0PropPage, CLin0Page, kLin0, kContext)

} // namespace rivask
