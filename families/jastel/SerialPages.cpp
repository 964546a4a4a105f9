#include "SerialPages.h"

#include "Context.h"
#include "JastelDocs.h"
#include "JastelView.h"
#include "TimerPages.h"

namespace jastel {

using pages::CSpiPage;
using pages::CSstaUartPage;

namespace {

// Interrupt record: IE, EIE1; port I/O record: PRT0MX, PRT2MX.
constexpr int kIe = 0, kEie1 = 2, kPrt0mx = 0, kPrt2mx = 2;

// PCON and SCON; each direction on Timer 2 by T2CON bits 4 and 5 (RCAP2L 8, RCAP2H 9), else on
// Timer 1 (CKCON 0 bit 4, TH1 6); the doubler on PCON bit 7; IE bit 4 and PRT0MX bit 0.
const pages::SstaUartBinding kUart = {
    .dialogId = 1634, .modeFirst = 1653, .reception = 1635, .txFirst = 0, .rxFirst = 0, .txRate = 1633,
    .rxRate = 1637, .configureTx = 1638, .configureRx = 0, .halfRateOff = 1626, .stopIgnored = 1628,
    .stopChecked = 1629, .ninthIgnored = 1630, .ninthChecked = 1632, .interruptText = 1627,
    .configureInterrupts = 1636, .crossbarText = 1631, .configurePortIO = 1837, .scon0 = 1, .ssta0 = 0,
    .resetFirst = 0, .resetLast = 1, .ckcon = 0, .th1 = 6, .timer1SysclkBit = 0x10, .tmrcf = {-1, -1, -1},
    .rcapl = {8, -1, -1}, .rcaph = {9, -1, -1}, .intReg = kIe, .intMask = 0x10, .xbarReg = kPrt0mx,
    .xbarMask = 0x01, .runTimers = RunUartTimersSheet, .t2con = 7, .timer1TwoWay = true, .doublerReg = 0,
    .doublerBit = 0x80, .doublerText = "Enable Baud Rate Doubler", .name = "UART"};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 1720, .sysclkBox = 1721, .targetBox = 1728, .changeClock = 1722};

// EIE1 bit 0 and PRT2MX bit 0; no wire modes; master on SPI0CN bit 1, phase and polarity on
// SPI0CFG bits 7 and 6.
const pages::SpiBinding kSpi0 = {
    .dialogId = 1719, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = kEie1, .intMask = 0x01, .xbarReg = kPrt2mx, .xbarMask = 0x01,
    .enable = 1731, .slave = 1723, .master = 1724, .firstEdge = 1725, .secondEdge = 1726,
    .idleLow = 1729, .idleHigh = 1730, .intText = 1734, .configureInt = 1733,
    .threeWire = 0, .fourWireSlave = 0, .singleMaster = 0, .nss = 0, .sckRate = 1728,
    .changeSck = 1727, .ckrBox = 1732, .xbarText = 1735, .configurePortIO = 1837,
    .calculator = &kSckCalculator, .masterInCn = true, .masterBit = 0x02, .secondEdgeBit = 0x80,
    .idleHighBit = 0x40};

void RunUart(CDeviceView& view) { pages::RunSerialSheetOf<CUartPropPage>(view, "UART", kUART, kTimers); }

void RunSpi(CDeviceView& view) {
    pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SstaUartTemplate(kUart, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JASTEL_UART, &RunUart},
    {Registry(), ID_JASTEL_SPI, &RunSpi},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUartPropPage, CSstaUartPage, kUart, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace jastel
