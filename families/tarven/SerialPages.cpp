#include "SerialPages.h"

#include "CalculatorPages.h"
#include "Context.h"
#include "PeripheralCommand.h"
#include "TarvenDocs.h"
#include "TarvenView.h"

namespace tarven {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartBrgPage;
using pages::CUartPage;

namespace {

constexpr UINT kConfigurePortIO = 21711;
// Port I/O: XBR0 at 11, XBR2 at 13. Interrupts: EIE2 at 3.
constexpr int kXbr0 = 11, kXbr2 = 13, kEie2 = 3;
constexpr pages::SerialRecords kRecords = {.xbr0 = kXbr0};

// The baud rate box of the UART pages (the calculators' target box).
constexpr UINT kTargetBox = 21642;

// One interface on SMB0CF alone. The dialog carries a slave-address group, but the record has no
// address register: the group shows unset and disabled. Timer 3 times the SCL low timeout; the
// timeout text is written on every refresh. Its Port I/O sheet has the crossbar page alone.
const pages::SmbusBinding kSmbus = {
    .dialogId = 21534, .enable = 21794, .inhibitSlave = 21795, .extendedHold = 21796, .sclTimeout = 21797,
    .freeTimeout = 21798, .timeoutText = 21735, .configureTimeoutTimer = 21800, .crossbarText = 21799,
    .configurePortIO = kConfigurePortIO, .interruptText = 21801, .configureInterrupts = 21803,
    .sourceFirst = 21804, .sourceLast = 21807, .bitRateBox = 21644, .minSclText = 21811, .configureBitRate = 21802,
    .hardwareAck = 21471, .ignoreGeneralCall = 21481, .recognizeGeneralCall = 21482, .addressBit7 = 21472,
    .addressBit1 = 21478, .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = true, .portIOAlone = true, .timeoutStatusAlways = true,
    .groupsByFunction = true,
};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 21518, .bit8 = 21567, .bit9 = 21568, .stopIgnored = 21625, .stopChecked = 21626,
    .ninthIgnored = 21627, .ninthChecked = 21628, .reception = 21629, .configureInterrupts = 21630,
    .configureBaudRate = 21631, .configurePortIO = kConfigurePortIO, .baudRateBox = kTargetBox,
    .interruptText = 21693, .crossbarText = 21710, .scon0 = 0, .records = kRecords,
};

// UART1: SBRLL1 1, SBRLH1 2, SCON1 3, SMOD1 4, SBCON1 5; EIE2 bit 1, XBR2 bit 0. Reset leaves
// SCON0 alone.
const pages::UartBrgBinding kUart1 = {
    .dialogId = 21489, .reception = 21492, .extraBit = 21504, .stopOnly = 21498, .stopAndExtra = 21499,
    .stopShort = 21505, .stopLong = 21506, .parity = 21497, .parityFirst = 21493, .dataFirst = 21500,
    .brgEnable = 21509, .clockFirst = 21510, .sbrlhBox = 21507, .sbrllBox = 21508, .baudRateBox = kTargetBox,
    .interruptText = 21490, .crossbarText = 21491, .enableText = 21514, .configureInterrupts = 21630,
    .configureBaudRate = 21631, .configurePortIO = kConfigurePortIO, .calculator = &kBrgCalculator,
    .scon0 = 3, .smod0 = 4, .sbrll = 1, .sbrlh = 2, .sbcon = 5, .records = kRecords,
    .number = 1, .intReg = kEie2, .intMask = 0x02, .xbarReg = kXbr2, .xbarMask = 0x01, .resetFirst = 1,
    .captions = {.stop = "Stop Bit Length", .parity = "Parity Type", .reception = "Receive Enable",
                 .multiprocessor = "Multiprocessor Communications Enable", .generator = "Baud Rate Generator Control",
                 .extraBit = "Extra Bit Enable", .clocks = "Prescaled Clock Inputs",
                 .reload = "Baud Rate Generator Reload Value"},
};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 21528, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 21688, .slave = 21680, .master = 21681, .firstEdge = 21682, .secondEdge = 21683,
    .idleLow = 21686, .idleHigh = 21687, .intText = 21696, .configureInt = 21695,
    .threeWire = 21689, .fourWireSlave = 21690, .singleMaster = 21691, .nss = 21692, .sckRate = 21685,
    .changeSck = 21684, .ckrBox = 21694, .xbarText = 21713, .configurePortIO = kConfigurePortIO,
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
    {Registry(), ID_TARVEN_SMBUS, [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers);
     }},
    {Registry(), ID_TARVEN_UART, [](CDeviceView& view) {
         pages::RunSerialSheetOf<CUart0PropPage, CUart1PropPage>(view, "UARTs", kUART, kTimers);
     }},
    {Registry(), ID_TARVEN_SPI,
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

} // namespace tarven
