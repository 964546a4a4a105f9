#include "SerialPages.h"

#include "CalculatorPages.h"
#include "Context.h"
#include "KelmarDocs.h"
#include "KelmarView.h"
#include "PeripheralCommand.h"

namespace kelmar {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartBrgPage;
using pages::CUartPage;

namespace {

constexpr UINT kConfigurePortIO = 11281;
// Port I/O: XBR0 at 14. Interrupts: EIE2 at 3.
constexpr int kXbr0 = 14, kEie2 = 3;
constexpr pages::SerialRecords kRecords = {.xbr0 = kXbr0};

// The baud rate box of the UART pages (the calculators' target box).
constexpr UINT kTargetBox = 11167;

// One interface on SMB0CF alone: no slave address, start detection or SFR paging; the timeout
// text shows only while timeout detection is on. Timer 3 times the SCL low timeout.
const pages::SmbusBinding kSmbus = {
    .dialogId = 11057, .enable = 11372, .inhibitSlave = 11373, .extendedHold = 11374, .sclTimeout = 11375,
    .freeTimeout = 11376, .timeoutText = 11312, .configureTimeoutTimer = 11378, .crossbarText = 11377,
    .configurePortIO = kConfigurePortIO, .interruptText = 11379, .configureInterrupts = 11381,
    .sourceFirst = 11382, .sourceLast = 11385, .bitRateBox = 11169, .minSclText = 11389, .configureBitRate = 11380,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = false, .timeoutStatusAlways = false,
    .groupsByFunction = true,
};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 11041, .bit8 = 11091, .bit9 = 11092, .stopIgnored = 11150, .stopChecked = 11151,
    .ninthIgnored = 11152, .ninthChecked = 11153, .reception = 11154, .configureInterrupts = 11155,
    .configureBaudRate = 11156, .configurePortIO = kConfigurePortIO, .baudRateBox = kTargetBox,
    .interruptText = 11247, .crossbarText = 11280, .scon0 = 0, .records = kRecords,
};

// UART1: SBRLL1 1, SBRLH1 2, SCON1 3, SMOD1 4, SBCON1 5; EIE2 bit 1, XBR2 bit 0 (port I/O 16).
// Reset leaves SCON0 alone.
const pages::UartBrgBinding kUart1 = {
    .dialogId = 11012, .reception = 11015, .extraBit = 11027, .stopOnly = 11021, .stopAndExtra = 11022,
    .stopShort = 11028, .stopLong = 11029, .parity = 11020, .parityFirst = 11016, .dataFirst = 11023,
    .brgEnable = 11032, .clockFirst = 11033, .sbrlhBox = 11030, .sbrllBox = 11031, .baudRateBox = kTargetBox,
    .interruptText = 11013, .crossbarText = 11014, .enableText = 11037, .configureInterrupts = 11155,
    .configureBaudRate = 11156, .configurePortIO = kConfigurePortIO, .calculator = &kBrgCalculator,
    .scon0 = 3, .smod0 = 4, .sbrll = 1, .sbrlh = 2, .sbcon = 5, .records = kRecords,
    .number = 1, .intReg = kEie2, .intMask = 0x02, .xbarReg = kXbr0 + 2, .xbarMask = 0x01, .resetFirst = 1,
    .captions = {.stop = "Stop Bit Length", .parity = "Parity Type", .reception = "Receive Enable",
                 .multiprocessor = "Multiprocessor Communications Enable", .generator = "Baud Rate Generator Control",
                 .extraBit = "Extra Bit Enable", .clocks = "Prescaled Clock Inputs",
                 .reload = "Baud Rate Generator Reload Value"},
};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 11051, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 11242, .slave = 11234, .master = 11235, .firstEdge = 11236, .secondEdge = 11237,
    .idleLow = 11240, .idleHigh = 11241, .intText = 11250, .configureInt = 11249,
    .threeWire = 11243, .fourWireSlave = 11244, .singleMaster = 11245, .nss = 11246, .sckRate = 11239,
    .changeSck = 11238, .ckrBox = 11248, .xbarText = 11286, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

// The Timer 0/1 prescaler setting 11 divides SYSCLK by 8 on these parts, so the pages' "external
// / 8" clock is SYSCLK.
void BindOn(CPeripheralCommand& command, pages::CSerialPage& page, int own) {
    pages::BindSerialPage(command, page, own, kTimers);
    page.externalFrequency = page.sysclk;
}

// A sheet of one page on the record `own`; OK stores it.
template <class Page>
void RunOne(CDeviceView& view, const char* title, int own) {
    CPeripheralCommand command(view, title);
    Page page;
    BindOn(command, page, own);
    command.Run({own});
}

// The UART1 page only on the parts with a second UART.
void RunUart(CDeviceView& view) {
    CPeripheralCommand command(view, "UARTs");
    CUart0PropPage uart0;
    CUart1PropPage uart1;
    BindOn(command, uart0, kUART);
    if (command.Document() && HasUart1(command.Document()->deviceId)) BindOn(command, uart1, kUART);
    command.Run({kUART});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    pages::AddUartPairTemplates(module, kUart0, kUart1, kPreview);
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KELMAR_SMBUS, [](CDeviceView& view) { RunOne<CSMBusPropPage>(view, "SMBus", kSMBus); }},
    {Registry(), ID_KELMAR_UART, &RunUart},
    {Registry(), ID_KELMAR_SPI,
     [](CDeviceView& view) { RunOne<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)
IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CUartBrgPage, kUart1, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace kelmar
