#include "SerialPages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"
#include "PeripheralCommand.h"
#include "TimerPages.h"

namespace nalvor {

using pages::CSmbusCrPage;
using pages::CSstaUartPage;
using pages::CUartPage;
using pages::CSpiPage;

namespace {

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 4384, .sysclkBox = 4058, .targetBox = 4118, .changeClock = 4067};

// EIE1 bit 0 and XBR0 bit 1; the record carries its SPI0_PAGE switch, so the page adds none.
const pages::SpiBinding kSpi0 = {
    .dialogId = 4350, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 2, .intMask = 0x01, .xbarReg = 10, .xbarMask = 0x02,
    .enable = 4121, .slave = 4113, .master = 4114, .firstEdge = 4115, .secondEdge = 4116,
    .idleLow = 4119, .idleHigh = 4120, .intText = 4129, .configureInt = 4128,
    .threeWire = 4122, .fourWireSlave = 4123, .singleMaster = 4124, .nss = 4125, .sckRate = 4118,
    .changeSck = 4117, .ckrBox = 4127, .xbarText = 4169, .configurePortIO = 4161,
    .calculator = &kSckCalculator,
    .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

const pages::SckCalculatorBinding kSclCalculator = {
    .dialogId = 4421, .sysclkBox = 4058, .targetBox = 4530, .changeClock = 4067, .caption = "Calculate SCL",
    .targetGroup = "Target SCL Frequency", .rangeError = "Error: Invalid SCL Value Using Current SYSCLK Frequency."};

// The SCL timeout runs on Timer 4 (TMR4CF 20, RCAP4L 21, RCAP4H 22); EIE1 bit 1 and XBR0 bit 0.
const pages::SmbusCrBinding kSmbus = {
    .dialogId = 4419, .enable = 4326, .sclTimeout = 4327, .freeTimeout = 4328, .timeoutText = 4226,
    .configureTimer = 4330, .interruptText = 4331, .configureInterrupts = 4333, .crBox = 4529, .bitRateBox = 4065,
    .lowTimeText = 4334, .highTimeText = 4336, .configureBitRate = 4332, .crossbarText = 4329,
    .configurePortIO = 4161, .calculator = &kSclCalculator};

const pages::SstaUartBinding kUart0 = {
    .dialogId = 4388, .modeFirst = 4008, .reception = 4047, .txFirst = 4482, .rxFirst = 4495, .txRate = 4486,
    .rxRate = 4488, .configureTx = 4050, .configureRx = 4051, .halfRateOff = 4487, .stopIgnored = 4491,
    .stopChecked = 4492, .ninthIgnored = 4493, .ninthChecked = 4494, .interruptText = 4490,
    .configureInterrupts = 4048, .crossbarText = 4489, .configurePortIO = 4161,
    .runTimers = RunUartTimersSheet};

// SCON1 with the Timer 1 baud rate (CKCON bit 4 for SYSCLK); EIE2 bit 6 and XBR2 bit 2; Reset
// restores all three registers of the record.
const pages::UartBinding kUart1 = {
    .dialogId = 4386, .bit8 = 4008, .bit9 = 4009, .stopIgnored = 4043, .stopChecked = 4044, .ninthIgnored = 4045,
    .ninthChecked = 4046, .reception = 4047, .configureInterrupts = 4048, .configureBaudRate = 4499,
    .configurePortIO = 4161, .baudRateBox = 4059, .interruptText = 4126, .crossbarText = 4159, .scon0 = 2,
    .number = 1, .intReg = 3, .intMask = 0x40, .xbarReg = 13, .xbarMask = 0x04, .resetFirst = 0, .resetLast = 2,
    .baudRateCaption = "Configure Baud Rate", .timer1SysclkBit = 0x10};

// Both pages on one copy; OK gives SCON0/SSTA0 their UART0_PAGE switch.
void RunUarts(CDeviceView& view) {
    pages::RunUartsCommandOf<CUart0PropPage, CUart1PropPage>(view, kUART, kTimers, UpdateUartPaging);
}

void RunSpi(CDeviceView& view) {
    pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
}

void RunSmbus(CDeviceView& view) { pages::RunSerialSheetOf<CSmbusPropPage>(view, "SMBus", kSMBus, kTimers); }

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SstaUartTemplate(kUart0, kPreview));
    module.AddDialog(pages::UartTemplate(kUart1, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::SmbusCrTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSclCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_UARTS, &RunUarts},
    {Registry(), ID_NALVOR_SPI, &RunSpi},
    {Registry(), ID_NALVOR_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSmbusPropPage, CSmbusCrPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CSstaUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CUartPage, kUart1, kContext)

} // namespace nalvor
