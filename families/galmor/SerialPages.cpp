#include "SerialPages.h"

#include "CalculatorPages.h"
#include "Context.h"
#include "PeripheralCommand.h"
#include "GalmorDocs.h"
#include "GalmorView.h"

namespace galmor {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartBrgPage;
using pages::CUartPage;

namespace {

constexpr UINT kConfigurePortIO = 22742;
// Port I/O: XBR0 at 11, XBR2 at 13. Interrupts: EIE2 at 3.
constexpr int kXbr0 = 11, kXbr2 = 13, kEie2 = 3;
constexpr pages::SerialRecords kRecords = {.xbr0 = kXbr0};

// The baud rate box of the UART pages (the calculators' target box).
constexpr UINT kTargetBox = 22728;

// One interface on SMB0CF alone. The dialog carries a slave-address group, but the record has no
// address register: the group shows unset and disabled. Timer 3 times the SCL low timeout; the
// timeout text is written on every refresh. Its Port I/O sheet has the crossbar page alone.
const pages::SmbusBinding kSmbus = {
    .dialogId = 22676, .enable = 22866, .inhibitSlave = 22867, .extendedHold = 22868, .sclTimeout = 22869,
    .freeTimeout = 22870, .timeoutText = 22819, .configureTimeoutTimer = 22872, .crossbarText = 22871,
    .configurePortIO = kConfigurePortIO, .interruptText = 22873, .configureInterrupts = 22875,
    .sourceFirst = 22876, .sourceLast = 22879, .bitRateBox = 22729, .minSclText = 22880, .configureBitRate = 22874,
    .hardwareAck = 22610, .ignoreGeneralCall = 22620, .recognizeGeneralCall = 22621, .addressBit7 = 22611,
    .addressBit1 = 22617, .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = true, .portIOAlone = true, .timeoutStatusAlways = true,
    .groupsByFunction = true,
    .rateColumnExtra = 8, // 256 ticks of SYSCLK / 48 from the L-F oscillator / 8 take 1230.7692 ms
};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 22581, .bit8 = 22626, .bit9 = 22627, .stopIgnored = 22709, .stopChecked = 22710,
    .ninthIgnored = 22711, .ninthChecked = 22713, .reception = 22715, .configureInterrupts = 22717,
    .configureBaudRate = 22719, .configurePortIO = kConfigurePortIO, .baudRateBox = kTargetBox,
    .interruptText = 22731, .crossbarText = 22740, .scon0 = 0, .records = kRecords,
};

// UART1: SBRLL1 1, SBRLH1 2, SCON1 3, SMOD1 4, SBCON1 5; EIE2 bit 1, XBR2 bit 0. Reset leaves
// SCON0 alone.
const pages::UartBrgBinding kUart1 = {
    .dialogId = 22526, .reception = 22532, .extraBit = 22556, .stopOnly = 22544, .stopAndExtra = 22546,
    .stopShort = 22558, .stopLong = 22560, .parity = 22542, .parityFirst = 22534, .dataFirst = 22548,
    .brgEnable = 22566, .clockFirst = 22568, .sbrlhBox = 22562, .sbrllBox = 22564, .baudRateBox = kTargetBox,
    .interruptText = 22528, .crossbarText = 22530, .enableText = 22576, .configureInterrupts = 22717,
    .configureBaudRate = 22719, .configurePortIO = kConfigurePortIO, .calculator = &kBrgCalculator,
    .scon0 = 3, .smod0 = 4, .sbrll = 1, .sbrlh = 2, .sbcon = 5, .records = kRecords,
    .clockRadios = {22568, 22570, 22572, 22574}, .radioStep = 2, .number = 1, .intReg = kEie2, .intMask = 0x02, .xbarReg = kXbr2, .xbarMask = 0x01, .resetFirst = 1,
    .captions = {.stop = "Stop Bit Length", .parity = "Parity Type", .reception = "Receive Enable",
                 .multiprocessor = "Multiprocessor Communications Enable", .generator = "Baud Rate Generator Control",
                 .extraBit = "Extra Bit Enable", .clocks = "Prescaled Clock Inputs",
                 .reload = "Baud Rate Generator Reload Value"},
};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 22664, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 22789, .slave = 22781, .master = 22782, .firstEdge = 22783, .secondEdge = 22784,
    .idleLow = 22787, .idleHigh = 22788, .intText = 22796, .configureInt = 22795,
    .threeWire = 22790, .fourWireSlave = 22791, .singleMaster = 22792, .nss = 22793, .sckRate = 22786,
    .changeSck = 22785, .ckrBox = 22794, .xbarText = 22808, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    pages::AddUartPairTemplates(module, kUart0, kUart1, kPreview);
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GALMOR_SMBUS, [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers);
     }},
    {Registry(), ID_GALMOR_UART, [](CDeviceView& view) {
         pages::RunSerialSheetOf<CUart0PropPage, CUart1PropPage>(view, "UARTs", kUART, kTimers);
     }},
    {Registry(), ID_GALMOR_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)
IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CUartBrgPage, kUart1, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace galmor
