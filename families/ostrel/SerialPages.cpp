/*
 * Provides the UART, SPI and SMBus sheets, each a thin command over shared page classes that take
 * their registers and control ids from the constants here. Two small calculator dialogs hang off
 * the SPI and SMBus bindings by pointer, and the timer, oscillator and port pages are reached from
 * buttons. The XBR0 and XBR2 positions and masks repeat those of the crossbar table in the port
 * pages, so both places must agree or a page would report the wrong pins as routed.
 */
#include "SerialPages.h"

#include "Context.h"
#include "OscillatorPages.h"
#include "OstrelDocs.h"
#include "OstrelView.h"
#include "PeripheralCommand.h"
#include "TimerPages.h"

namespace ostrel {

using pages::CSmbusCrPage;
using pages::CSpiPage;
using pages::CSstaUartPage;
using pages::CUartPage;

namespace {

// Port I/O record: XBR0, XBR2; interrupts record: IE, EIE1, EIE2.
constexpr int kXbr0 = 11, kXbr2 = 14, kIe = 0, kEie1 = 2, kEie2 = 3;
// Several dialogs use these ids for the same kind of control, which works because a control id has
// to be unique just within its own dialog.
constexpr UINT kSysclkBox = 3114, kChangeClock = 3122, kConfigurePortIO = 3217;

// Its address goes into kSpi0, so it has to be an object that lives as long as the program. The
// target box has the same id as the SPI page's rate box, but sits in another dialog.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 3011, .sysclkBox = kSysclkBox, .targetBox = 3172, .changeClock = kChangeClock};

// EIE1 bit 0 and XBR0 bit 1; the record carries its SPI0_PAGE switch, so the page adds none.
const pages::SpiBinding kSpi0 = {
    .dialogId = 3009, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = kEie1, .intMask = 0x01, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 3175, .slave = 3167, .master = 3168, .firstEdge = 3169, .secondEdge = 3170,
    .idleLow = 3173, .idleHigh = 3174, .intText = 3183, .configureInt = 3182,
    .threeWire = 3176, .fourWireSlave = 3177, .singleMaster = 3178, .nss = 3179, .sckRate = 3172,
    .changeSck = 3171, .ckrBox = 3181, .xbarText = 3224, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator,
    .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

// Same calculator type as for SCK, with its own caption, group and error texts. It also names the
// function that opens the oscillator sheet, which the SCK binding leaves at its default.
const pages::SckCalculatorBinding kSclCalculator = {
    .dialogId = 3077, .sysclkBox = kSysclkBox, .targetBox = 3520, .changeClock = kChangeClock,
    .caption = "Calculate SCL", .targetGroup = "Target SCL Frequency",
    .rangeError = "Error: Invalid SCL Value Using Current SYSCLK Frequency.",
    .runOscillators = RunOscillatorsSheet};

// The SCL timeout runs on Timer 4 (TMR4CF 20, RCAP4L 21, RCAP4H 22); EIE1 bit 1 and XBR0 bit 0.
const pages::SmbusCrBinding kSmbus = {
    .dialogId = 3076, .enable = 3391, .sclTimeout = 3392, .freeTimeout = 3393, .timeoutText = 3292,
    .configureTimer = 3395, .interruptText = 3396, .configureInterrupts = 3398, .crBox = 3519, .bitRateBox = 3121,
    .lowTimeText = 3399, .highTimeText = 3401, .configureBitRate = 3397, .crossbarText = 3394,
    .configurePortIO = kConfigurePortIO, .calculator = &kSclCalculator, .intReg = kEie1, .intMask = 0x02,
    .xbarReg = kXbr0, .xbarMask = 0x01};

// IE bit 4 and XBR0 bit 2; the transmit radios skip an id.
const pages::SstaUartBinding kUart0 = {
    .dialogId = 3041, .modeFirst = 3007, .reception = 3103, .txFirst = 3481, .rxFirst = 3495, .txRate = 3486,
    .rxRate = 3488, .configureTx = 3105, .configureRx = 3107, .halfRateOff = 3487, .stopIgnored = 3491,
    .stopChecked = 3492, .ninthIgnored = 3493, .ninthChecked = 3494, .interruptText = 3490,
    .configureInterrupts = 3104, .crossbarText = 3489, .configurePortIO = kConfigurePortIO,
    .intReg = kIe, .intMask = 0x10, .xbarReg = kXbr0, .xbarMask = 0x04,
    .runTimers = RunUartTimersSheet, .modeIds = {3007, 3008, 3010, 3012}, .txIds = {3481, 3483, 3484, 3485},
    .receiveLabel = "Receive:"};

// SCON1 with the Timer 1 baud rate (CKCON bit 4 for SYSCLK); EIE2 bit 6 and XBR2 bit 2; Reset
// restores all three registers of the record.
const pages::UartBinding kUart1 = {
    .dialogId = 3042, .bit8 = 3007, .bit9 = 3008, .stopIgnored = 3099, .stopChecked = 3100, .ninthIgnored = 3101,
    .ninthChecked = 3102, .reception = 3103, .configureInterrupts = 3104, .configureBaudRate = 3499,
    .configurePortIO = kConfigurePortIO, .baudRateBox = 3115, .interruptText = 3180, .crossbarText = 3215,
    .scon0 = 2, .number = 1, .intReg = kEie2, .intMask = 0x40, .xbarReg = kXbr2, .xbarMask = 0x04,
    .resetFirst = 0, .resetLast = 2, .baudRateCaption = "Configure Baud Rate", .timer1SysclkBit = 0x10};

// Both pages on one copy; OK gives SCON0/SSTA0 their UART0_PAGE switch.
void RunUarts(CDeviceView& view) {
    // Passes the same paging function that FixImport applies to imported UART values, so edited
    // and imported records follow one rule. The timers record goes along because the baud rates
    // come from timers.
    pages::RunUartsCommandOf<CUart0PropPage, CUart1PropPage>(view, kUART, kTimers, UpdateUartPaging);
}

void RunSpi(CDeviceView& view) {
    // No paging function is needed: the record already holds its page switch, and FixImport has no
    // SPI rule either.
    pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
}

// The timers record is needed here for the SCL timeout on Timer 4.
void RunSmbus(CDeviceView& view) { pages::RunSerialSheetOf<CSmbusPropPage>(view, "SMBus", kSMBus, kTimers); }

// Six templates for four pages, as each calculator is a dialog of its own. A page or calculator
// added above needs its template here too, since Windows cannot open a dialog without one.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SstaUartTemplate(kUart0, kPreview));
    module.AddDialog(pages::UartTemplate(kUart1, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::SmbusCrTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSclCalculator));
}

// Three commands cover four pages, because both UART pages sit in one sheet and are stored by one
// OK.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_UARTS, &RunUarts},
    {Registry(), ID_OSTREL_SPI, &RunSpi},
    {Registry(), ID_OSTREL_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

// Each class must name the binding type its base expects: the two UARTs differ here, UART0 using
// the SSTA0 kind and UART1 the plain one.
IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSmbusPropPage, CSmbusCrPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CSstaUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CUartPage, kUart1, kContext)

} // namespace ostrel
