#include "SerialPages.h"

#include "Context.h"
#include "MarrekDocs.h"
#include "MarrekView.h"

namespace marrek {

namespace {

constexpr UINT kConfigurePortIO = 25003;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: IE 0, EIE1 3, EIE2 4. Port I/O:
// XBR0 9.
constexpr int kEie2 = 4;
constexpr pages::SerialRecords kRecords = {.eie1 = 3, .ie = 0, .xbr0 = 9};

// UART0 on SCON0, clocked by Timer 1; "External Oscillator / 8" of the Timer 1 prescaler is
// clock 4 / 8: the external oscillator frequency, not SYSCLK.
const pages::UartBinding kUart0 = {
    .dialogId = 24826, .bit8 = 24810, .bit9 = 24811, .stopIgnored = 24894, .stopChecked = 24895,
    .ninthIgnored = 24896, .ninthChecked = 24897, .reception = 24898, .configureInterrupts = 24899,
    .configureBaudRate = 24900, .configurePortIO = kConfigurePortIO, .baudRateBox = 24913,
    .interruptText = 24978, .crossbarText = 25002, .scon0 = 0, .records = kRecords,
};

// One template for both interfaces: SMBus0 on SMB0CF, SMB0ADR, SMB0ADM (0-2), SMBus1 on SMB1CF,
// SMB1ADR, SMB1ADM (3-5); SMBTC (6) holds both pin swaps and Reset leaves it alone. Timer 3
// (TMR3RLL 13, TMR3RLH 14, CKCON bit 6) times the SCL low timeout of both.
constexpr pages::SmbusBinding Smbus(UINT dialogId, const char* name, int cf, int intReg, BYTE xbarMask,
                                    BYTE pinSwapMask, const char* note) {
    return {
        .dialogId = dialogId, .enable = 25088, .inhibitSlave = 25089, .extendedHold = 25090, .sclTimeout = 25091,
        .freeTimeout = 25092, .timeoutText = 25024, .configureTimeoutTimer = 25094, .crossbarText = 25093,
        .configurePortIO = kConfigurePortIO, .interruptText = 25095, .configureInterrupts = 25097,
        .sourceFirst = 25098, .sourceLast = 25101, .bitRateBox = 24917, .minSclText = 25105, .configureBitRate = 25096,
        .hardwareAck = 24800, .ignoreGeneralCall = 25224, .recognizeGeneralCall = 25225, .addressBit7 = 24801,
        .addressBit1 = 24807, .smb0cf = cf, .smb0adr = cf + 1, .smb0adm = cf + 2, .records = kRecords,
        .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
        .xbarMask = xbarMask, .name = name, .resetFirst = cf, .resetLast = cf + 2, .intReg = intReg,
        .intMask = 0x01, .timeoutControl = 12, .smbtc = 6, .groupsByFunction = true, .pinSwap = 25349, .pinSwapMask = pinSwapMask,
        .pinSwapNote = note, .interruptsButton = "Configure SMBus Interrupts",
        .extendedHoldGroup = "SDA Extended Setup and Hold Times", .rateInSourceGroup = true,
    };
}

// SMBus0: EIE1 bit 0, XBR0 bit 2, pin swap SMBTC bit 6. SMBus1: EIE2 bit 0, XBR0 bit 6, bit 7.
const pages::SmbusBinding kSmbus0 = Smbus(24888, "SMBus0", 0, kRecords.eie1, 0x04, 0x40,
                                          "Pin swap should be enabled when using SMBUS0 with the EEPROM");
const pages::SmbusBinding kSmbus1 = Smbus(25189, "SMBus1", 3, kEie2, 0x40, 0x80,
                                          "Pin swap should be enabled when using SMBUS1 with the EEPROM");

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 24846, .sysclkBox = 24912, .targetBox = 24970, .changeClock = 24918};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 24845, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 0, .intMask = 0x40, .xbarReg = 9, .xbarMask = 0x02,
    .enable = 24973, .slave = 24965, .master = 24966, .firstEdge = 24967, .secondEdge = 24968,
    .idleLow = 24971, .idleHigh = 24972, .intText = 24981, .configureInt = 24980,
    .threeWire = 24974, .fourWireSlave = 24975, .singleMaster = 24976, .nss = 24977, .sckRate = 24970,
    .changeSck = 24969, .ckrBox = 24979, .xbarText = 25008, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus0, kPreview));
    module.AddDialog(pages::SmbusTemplate(kSmbus1, kPreview));
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_SMBUS,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSMBusPropPage, CSMBus1PropPage>(view, "SMBus", kSMBus, kTimers);
     }},
    {Registry(), ID_MARREK_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_MARREK_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus0, kContext)
IMPLEMENT_FAMILY_CLASS(CSMBus1PropPage, CSmbusPage, kSmbus1, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace marrek
