#include "PortIOPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"
#include "CrossbarPage.h"
#include "DeviceView.h"
#include "PortIORun.h"

#include <algorithm>
#include <iterator>

namespace belvor {

namespace {

// Port I/O record positions.
enum : int { kP1Mdin = 0, kP0Mdout = 1, kP74Out = 5, kXbr0 = 6, kXbr1 = 7, kXbr2 = 8 };

// The legend's and the region pictures' bitmaps take ids of their own.
enum : UINT { kAssignedBitmap = 2530, kSkippedBitmap = 2531 };

// 32 pins on every part; P1 is the only analog port; XBR2 bit 1 takes the low-port EMI pins.
const pages::BudgetCrossbarBinding kCrossbar = {
    .dialogId = 2008,
    .grid = 2215,
    .groups =
        {
            {2216, "UART0", kXbr0, 0x04, {"TX0", "RX0"}, {"  -  TX0 (UART0), ", "  -  RX0 (UART0), "}},
            {2217,
             "SPI0",
             kXbr0,
             0x02,
             {"SCK", "MISO", "MOSI", "NSS"},
             {"  -  SCK  (SPI0), ", "  -  MISO (SPI0), ", "  -  MOSI (SPI0), ", "  -  NSS  (SPI0), "}},
            {2218, "SMBus", kXbr0, 0x01, {"SDA", "SCL"}, {"  -  SDA (SMBus), ", "  -  SCL (SMBus), "}},
            {2223, "UART1", kXbr2, 0x04, {"TX1", "RX1"}, {"  -  TX1 (UART1), ", "  -  RX1 (UART1), "}},
            {0,
             "",
             kXbr0,
             0x38,
             {"CEX0", "CEX1", "CEX2", "CEX3", "CEX4"},
             {"  -  CEX0 (PCA),  ", "  -  CEX1 (PCA),  ", "  -  CEX2 (PCA),  ", "  -  CEX3 (PCA),  ",
              "  -  CEX4 (PCA),  "},
             pages::BudgetGroup::Pca},
            {2239, "", kXbr0, 0x40, {"ECI"}, {"  -  ECI,         "}},
            {2219, "CP0", kXbr0, 0x80, {"CP0"}, {"  -  CP0 (Cmpr0), "}},
            {2234, "CP1", kXbr1, 0x01, {"CP1"}, {"  -  CP1 (Cmpr1), "}},
            {2240, "Timer 0", kXbr1, 0x02, {"T0"}, {"  -  T0 (Timer0), "}},
            {2254, "", kXbr1, 0x04, {"/INT0"}, {"  -  INT0 (Tmr0), "}},
            {2242, "Timer 1", kXbr1, 0x08, {"T1"}, {"  -  T1 (Timer1), "}},
            {2256, "", kXbr1, 0x10, {"/INT1"}, {"  -  INT1 (Tmr1), "}},
            {2250, "Timer 2", kXbr1, 0x20, {"T2"}, {"  -  T2 (Timer2), "}},
            {2257, "", kXbr1, 0x40, {"T2EX"}, {"  -  T2EX (Tmr2), "}},
            {2252, "Timer 4", kXbr2, 0x08, {"T4"}, {"  -  T4 (Timer4), "}},
            {2260, "", kXbr2, 0x10, {"T4EX"}, {"  -  T4EX (Tmr4), "}},
            {2220, "SYSCLK", kXbr1, 0x80, {"/SYSCLK"}, {"  -  SYSCLK,      "}},
            {2263, "CNVSTR", kXbr2, 0x01, {"CNVSTR"}, {"  -  CNVSTR,     "}},
        },
    .cexBoxes = {2235, 2236, 2237, 2246, 2247, 0},
    .pcaLabel = 2364,
    .pcaShift = 3,
    .nssThreeWire = "NSS",
    .spi0cn = 1,
    .pinCount = nullptr,
    .inputRows = {{kP1Mdin, 8, {2229, 2230, 2231, 2232, 2233, 2243, 2244, 2245}}},
    .outputRows = {{kP0Mdout, 0, {2266, 2268, 2270, 2271, 2272, 2273, 2274, 2276}},
                   {kP0Mdout + 1, 8, {2278, 2279, 2281, 2439, 2285, 2286, 2287, 2288}},
                   {kP0Mdout + 2, 16, {2291, 2293, 2294, 2295, 2298, 2300, 2302, 2303}},
                   {kP0Mdout + 3, 24, {2305, 2306, 2307, 2309, 2311, 2312, 2313, 2315}}},
    .extraButton = 0,
    .extraLabel = 0,
    .extraText = nullptr,
    .extraReg = -1,
    .extraMask = 0,
    .hideExtra = nullptr,
    .enableReg = kXbr2,
    .enableBox = 2221,
    .weakPullUpBox = 2222,
    .questionRegs = {kXbr0, kXbr1, 1, 2, 3, 4, kP74Out},
    .resetCount = 9,
    .cSuffix = nullptr,
    .asmSuffix = nullptr,
    .emiBox = 2488,
    .emiMask = 0x02,
    .emiConfig = 0,
    .switchesOnTitleRow = true, // the column right of the grid is too narrow for their captions
};

// The same crossbar in a window of 16 pins by 14 signal rows (TX0 to CEX3, then CEX4 to CNVSTR):
// the P1 buttons and the memory box show with P0/P1 only, the 16 output buttons serve P0/P1 or
// P2/P3, and each CEX box shows with its own row.
pages::BudgetCrossbarBinding ScrolledCrossbar() {
    pages::BudgetCrossbarBinding b = pages::ScrolledBudgetCrossbar(
        kCrossbar, {.dialogId = 2025,
                    .p0mdout = kP0Mdout,
                    .lowButtons = {2266, 2268, 2270, 2271, 2272, 2273, 2274, 2276},
                    .highButtons = {2278, 2279, 2281, 2439, 2285, 2286, 2287, 2288},
                    .rows = 14,
                    .hscroll = 2365,
                    .vscroll = 2366,
                    .pictures = {2370, 2367, 2368, 2369},
                    .bitmaps = {2532, 2533, 2534, 2535},
                    .windowTexts = {{2476, 2477, 2478, 2488}, {2479, 2480, 2481, 2482}}});
    return b;
}

const pages::BudgetCrossbarBinding kScrolledCrossbar = ScrolledCrossbar();

// P74OUT: bit 2n the low nibble of port 4 + n, bit 2n + 1 its high nibble. Reset returns all
// nine port I/O registers, the crossbar's included.
const pages::PinButtonsBinding kOutput = {
    .dialogId = 2077,
    .rows = {{kP74Out, {2459, 2458, 2297, 2290, 2461, 2460, 2310, 2304}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8},
};

const pages::PortOutputsForm kOutputForm = {
    .caption = "Ports 4/5/6/7 Output",
    .group = "Ports 4/5/6/7 Push-Pull/Open Drain Selection",
    .cx = 360,
    .cy = 250,
    .portLabels = {"P4", "P5", "P6", "P7"},
    .missingText = "",
    .firstRowNote = "WR  RD  ALE",
};

// The view's sheet: the crossbar page, then the output page on the parts that have it, on one
// port I/O copy.
void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarHiResPropPage hires;
    CPortIOCrossbarPropPage lores;
    CPortIOOutputPropPage output;
    pages::RunBudgetPortIOSheet(view, hires, lores, {kSPI, kEMI}, output, HasPortOutputPage);
}

// The texts under the pin buttons: the EMI pins of P0 and the analog functions of P1 to P3, in
// the full-size page and in the window.
constexpr pages::BudgetPortTexts kCrossbarTexts = {2488, "AIN1.n/An+8", 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
constexpr pages::BudgetPortTexts kScrolledCrossbarTexts = {2488, "AIN1.n/An+8", 2476, 2477, 2478, 2479, 2480, 2481, 2482};

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, kAssignedBitmap, kSkippedBitmap);
    for (int k = 0; k < 4; ++k)
        module.AddBitmap(pages::RegionBitmap(kScrolledCrossbar.regionBitmaps[k], k % 2, k / 2));
    module.AddDialog(pages::BudgetCrossbarTemplate(kScrolledCrossbar, 424, 290,
                                                   {2011, kAssignedBitmap, 2013, kSkippedBitmap},
                                                   pages::BudgetPortTextItems(kScrolledCrossbar, kScrolledCrossbarTexts), kPreview));
    module.AddDialog(pages::BudgetCrossbarTemplate(kCrossbar, 673, 446, {2011, kAssignedBitmap, 2013, kSkippedBitmap},
                                                   pages::BudgetPortTextItems(kCrossbar, kCrossbarTexts), kPreview));
    module.AddDialog(pages::PortNibbleOutputsTemplate(kOutput, kOutputForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

const pages::BudgetCrossbarBinding& CrossbarBinding() { return kCrossbar; }

INT_PTR RunNestedCrossbar(Periph* portIO) {
    CPortIOCrossbarHiResPropPage hires;
    CPortIOCrossbarPropPage lores;
    return pages::RunBudgetCrossbarAlone(hires, lores, {kSPI, kEMI}, portIO, nullptr);
}

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiResPropPage, CBudgetCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CBudgetCrossbarPage, kScrolledCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOOutputPropPage, CPinButtonsPage, kOutput, kContext)

} // namespace belvor
