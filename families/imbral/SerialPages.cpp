#include "SerialPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "PeripheralCommand.h"

namespace imbral {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartBrgPage;
using pages::CUartPage;

namespace {

constexpr UINT kConfigurePortIO = 20547;
// Timers record: CKCON1 at 17, TMR3RLL/H 13-14, TMR4RLL/H 19-20, TMR5RLL 24. Interrupts: EIE2 at
// 3. Port I/O: XBR0 at 14, XBR2 at 16.
constexpr int kCkcon1 = 17, kEie2 = 3, kXbr0 = 14, kXbr2 = 16;
constexpr pages::SerialRecords kRecords = {.xbr0 = kXbr0};

// Calculator boxes shared by the three calculators.
constexpr UINT kSysclkBox = 20601, kChangeClock = 20603;

} // namespace

const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 20903,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = 20968,
                                                          .changeClock = kChangeClock,
                                                          .regs = {.count = 28}};


namespace {

// The same dialog on the UART record: SBRLH1:SBRLL1 and the SBCON1 prescaler of UART1.
const pages::UartBrgCalculatorBinding kBrgCalculator = {
    .frame = {.dialogId = 20903, .sysclkBox = kSysclkBox, .targetBox = 20968, .changeClock = kChangeClock},
    .sbrll = 1, .sbrlh = 2, .sbcon = 5, .clockName = "SYSCLK", .number = 1};

// Both interfaces share one record (SMB0CF, SMB0ADR, SMB0ADM, SMB1CF, SMB1ADR, SMB1ADM, SMBTC);
// Reset on either page restores all seven, and every preview keeps the SMBus1 page lines.
const pages::SmbusBinding kSmbus0 = {
    .dialogId = 21005, .enable = 21006, .inhibitSlave = 21007, .extendedHold = 21008, .sclTimeout = 21009,
    .freeTimeout = 21010, .timeoutText = 21050, .configureTimeoutTimer = 21012, .crossbarText = 21011,
    .configurePortIO = kConfigurePortIO, .interruptText = 21013, .configureInterrupts = 21015,
    .sourceFirst = 21016, .sourceLast = 21019, .bitRateBox = 20969, .minSclText = 21020, .configureBitRate = 21014,
    .hardwareAck = 20997, .ignoreGeneralCall = 21021, .recognizeGeneralCall = 21022,
    .addressBit7 = 20998, .addressBit1 = 21004,
    .smb0cf = 0, .smb0adr = 1, .smb0adm = 2, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .xbarMask = 0x04, .paging = &UpdateSmbus1Paging,
    .name = "SMBus0", .resetFirst = 0, .resetLast = 6, .timeoutControl = 12,
    .startWindow = 20995, .smbtc = 6, .startWindowShift = 0, .groupsByFunction = true,
};

// SMBus1: EIE2 bit 3, XBR2 bit 1; timeout on Timer 4 (CKCON1 bit 0); clock source 01 is Timer 5's
// low byte (TMR5RLL, CKCON1 bit 2); address bits 7..1 on 20993 down to 20987; SMBTC bits 3:2.
const pages::SmbusBinding kSmbus1 = {
    .dialogId = 20984, .enable = 21006, .inhibitSlave = 21007, .extendedHold = 21008, .sclTimeout = 21009,
    .freeTimeout = 21010, .timeoutText = 21050, .configureTimeoutTimer = 20994, .crossbarText = 21011,
    .configurePortIO = kConfigurePortIO, .interruptText = 21013, .configureInterrupts = 21015,
    .sourceFirst = 21016, .sourceLast = 21019, .bitRateBox = 20969, .minSclText = 21020, .configureBitRate = 21014,
    .hardwareAck = 21111, .ignoreGeneralCall = 20985, .recognizeGeneralCall = 20986,
    .addressBit7 = 20993, .addressBit1 = 20987,
    .smb0cf = 3, .smb0adr = 4, .smb0adm = 5, .records = kRecords,
    .timeoutReloadLow = 19, .timeoutReloadHigh = 20, .timeoutTimer = "Timer 4", .timeoutTimerPage = 4,
    .xbarMask = 0x02, .paging = &UpdateSmbus1Paging,
    .name = "SMBus1", .resetFirst = 0, .resetLast = 6, .intReg = kEie2, .intMask = 0x08, .xbarReg = kXbr2,
    .timeoutClockReg = kCkcon1, .timeoutClockBit = 0x01, .timeoutButton = "Configure Timer 4", .timeoutControl = 18,
    .source1Reload = 24, .source1ClockReg = kCkcon1, .source1ClockBit = 0x04, .source1TimerPage = 5,
    .source1Text = "Timer 5 Overflow",
    .startWindow = 20996, .smbtc = 6, .startWindowShift = 2, .groupsByFunction = true,
};

// UART0 on SCON0 (position 0), clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 20898, .bit8 = 20592, .bit9 = 20593, .stopIgnored = 20957, .stopChecked = 20958,
    .ninthIgnored = 20959, .ninthChecked = 20960, .reception = 20961, .configureInterrupts = 20962,
    .configureBaudRate = 20963, .configurePortIO = kConfigurePortIO, .baudRateBox = 20968, .interruptText = 20971,
    .crossbarText = 20976, .scon0 = 0, .records = kRecords,
};

// UART1: SBRLL1 1, SBRLH1 2, SCON1 3, SMOD1 4, SBCON1 5; EIE2 bit 1, XBR2 bit 0. Reset leaves
// SCON0 alone.
const pages::UartBrgBinding kUart1 = {
    .dialogId = 20872, .reception = 20875, .extraBit = 20887, .stopOnly = 20881, .stopAndExtra = 20882,
    .stopShort = 20888, .stopLong = 20889, .parity = 20880, .parityFirst = 20876, .dataFirst = 20883,
    .brgEnable = 20892, .clockFirst = 20893, .sbrlhBox = 20890, .sbrllBox = 20891, .baudRateBox = 20968,
    .interruptText = 20873, .crossbarText = 20874, .enableText = 20897, .configureInterrupts = 20962,
    .configureBaudRate = 20963, .configurePortIO = kConfigurePortIO, .calculator = &kBrgCalculator,
    .scon0 = 3, .smod0 = 4, .sbrll = 1, .sbrlh = 2, .sbcon = 5, .records = kRecords,
    .number = 1, .intReg = kEie2, .intMask = 0x02, .xbarReg = kXbr2, .xbarMask = 0x01, .resetFirst = 1,
    .captions = {.stop = "Stop Bit Length", .parity = "Parity Type", .reception = "Receive Enable",
                 .multiprocessor = "Multiprocessor Communications Enable", .generator = "Baud Rate Generator Control",
                 .extraBit = "Extra Bit Enable", .clocks = "Prescaled Clock Inputs",
                 .reload = "Baud Rate Generator Reload Value"},
};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 20571, .sysclkBox = kSysclkBox, .targetBox = 20635, .changeClock = kChangeClock};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 20570, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 20638, .slave = 20630, .master = 20631, .firstEdge = 20632, .secondEdge = 20633,
    .idleLow = 20636, .idleHigh = 20637, .intText = 20645, .configureInt = 20644,
    .threeWire = 20639, .fourWireSlave = 20640, .singleMaster = 20641, .nss = 20642, .sckRate = 20635,
    .changeSck = 20634, .ckrBox = 20643, .xbarText = 20668, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

// On these parts the Timer 0/1 prescaler setting 11 divides SYSCLK by 8, so what the pages divide
// by 8 there is SYSCLK.
void Bind(CPeripheralCommand& command, pages::CSerialPage& page, int own) {
    pages::BindSerialPage(command, page, own, kTimers);
    page.externalFrequency = page.sysclk;
}

// A sheet of two pages sharing the command's copy of `own`; OK stores it.
template <class First, class Second>
void RunTwoPages(CDeviceView& view, const char* title, int own) {
    CPeripheralCommand command(view, title);
    First first;
    Second second;
    Bind(command, first, own);
    Bind(command, second, own);
    command.Run({own});
}

void RunSmbus(CDeviceView& view) { RunTwoPages<CSMBus0PropPage, CSMBus1PropPage>(view, "SMBus", kSMBus); }

void RunUart(CDeviceView& view) { RunTwoPages<CUart0PropPage, CUart1PropPage>(view, "UARTs", kUART); }

void RunSpi(CDeviceView& view) {
    CPeripheralCommand command(view, "Enhanced Serial Peripheral Interface");
    CSpi0PropPage spi0;
    Bind(command, spi0, kSPI);
    command.Run({kSPI});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus0, kPreview));
    module.AddDialog(pages::SmbusTemplate(kSmbus1, kPreview));
    pages::AddUartPairTemplates(module, kUart0, kUart1, kPreview);
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_SMBUS, &RunSmbus},
    {Registry(), ID_IMBRAL_UART, &RunUart},
    {Registry(), ID_IMBRAL_SPI, &RunSpi},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBus0PropPage, CSmbusPage, kSmbus0, kContext)
IMPLEMENT_FAMILY_CLASS(CSMBus1PropPage, CSmbusPage, kSmbus1, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)
IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CUartBrgPage, kUart1, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace imbral
