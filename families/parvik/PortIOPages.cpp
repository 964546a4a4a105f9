#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarPage.h"
#include "DeviceView.h"
#include "ParvikDocs.h"
#include "ParvikView.h"
#include "PortIORun.h"

#include <algorithm>
#include <iterator>

namespace parvik {

namespace {

using pages::BudgetGroup;

// Port I/O record positions.
enum : int { kP1Mdin = 0, kP0Mdout = 1, kXbr0 = 9, kXbr1 = 10, kXbr2 = 11 };

enum : UINT { kAssignedBitmap = 5494, kSkippedBitmap = 5496 };

// 32 pins on every part; P1 is the only analog port; XBR2 bit 1 takes the low-port EMI pins.
const pages::BudgetCrossbarBinding kCrossbar = {
    .dialogId = 5491,
    .grid = 5149,
    .groups =
        {
            {5150, "UART0", kXbr0, 0x04, {"TX0", "RX0"}, {"  -  TX0 (UART0), ", "  -  RX0 (UART0), "}},
            {5151,
             "SPI0",
             kXbr0,
             0x02,
             {"SCK", "MISO", "MOSI", "NSS"},
             {"  -  SCK  (SPI0), ", "  -  MISO (SPI0), ", "  -  MOSI (SPI0), ", "  -  NSS  (SPI0), "},
             BudgetGroup::Spi},
            {5152, "SMBus", kXbr0, 0x01, {"SDA", "SCL"}, {"  -  SDA (SMBus), ", "  -  SCL (SMBus), "}},
            {5157, "UART1", kXbr2, 0x04, {"TX1", "RX1"}, {"  -  TX1 (UART1), ", "  -  RX1 (UART1), "}},
            {0,
             "",
             kXbr0,
             0x38,
             {"CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "CEX5"},
             {"  -  CEX0 (PCA),  ", "  -  CEX1 (PCA),  ", "  -  CEX2 (PCA),  ", "  -  CEX3 (PCA),  ",
              "  -  CEX4 (PCA),  ", "  -  CEX5 (PCA),  "},
             BudgetGroup::Pca},
            {5173, "", kXbr0, 0x40, {"ECI"}, {"  -  ECI,         "}},
            {5153, "CP0", kXbr0, 0x80, {"CP0"}, {"  -  CP0 (Cmpr0), "}},
            {5168, "CP1", kXbr1, 0x01, {"CP1"}, {"  -  CP1 (Cmpr1), "}},
            {5174, "Timer 0", kXbr1, 0x02, {"T0"}, {"  -  T0 (Timer0), "}},
            {5189, "", kXbr1, 0x04, {"/INT0"}, {"  -  INT0 (Tmr0), "}},
            {5176, "Timer 1", kXbr1, 0x08, {"T1"}, {"  -  T1 (Timer1), "}},
            {5191, "", kXbr1, 0x10, {"/INT1"}, {"  -  INT1 (Tmr1), "}},
            {5185, "Timer 2", kXbr1, 0x20, {"T2"}, {"  -  T2 (Timer2), "}},
            {5192, "", kXbr1, 0x40, {"T2EX"}, {"  -  T2EX (Tmr2), "}},
            {5187, "Timer 4", kXbr2, 0x08, {"T4"}, {"  -  T4 (Timer4), "}},
            {5195, "", kXbr2, 0x10, {"T4EX"}, {"  -  T4EX (Tmr4), "}},
            {5154, "SYSCLK", kXbr1, 0x80, {"/SYSCLK"}, {"  -  SYSCLK,      "}},
            {5198, "CNVSTR0", kXbr2, 0x01, {"CNVSTR0"}, {"  -  CNVSTR0,     "}},
            {5197, "CNVSTR2", kXbr2, 0x20, {"CNVSTR2"}, {"  -  CNVSTR2,     "}},
        },
    .cexBoxes = {5169, 5170, 5171, 5180, 5181, 5182},
    .pcaLabel = 5310,
    .pcaShift = 3,
    .nssThreeWire = "NSS*",
    .spi0cn = 1,
    .pinCount = nullptr,
    .inputRows = {{kP1Mdin, 8, {5163, 5164, 5165, 5166, 5167, 5177, 5178, 5179}}},
    .outputRows = {{kP0Mdout, 0, {5201, 5204, 5206, 5207, 5208, 5209, 5210, 5212}},
                   {kP0Mdout + 1, 8, {5214, 5215, 5217, 5219, 5221, 5222, 5223, 5224}},
                   {kP0Mdout + 2, 16, {5227, 5230, 5232, 5234, 5237, 5240, 5243, 5245}},
                   {kP0Mdout + 3, 24, {5247, 5249, 5251, 5254, 5256, 5257, 5258, 5260}}},
    .extraButton = 0,
    .extraLabel = 0,
    .extraText = nullptr,
    .extraReg = -1,
    .extraMask = 0,
    .hideExtra = nullptr,
    .enableReg = kXbr2,
    .enableBox = 5155,
    .weakPullUpBox = 5156,
    .questionRegs = {kXbr0, kXbr1, 1, 2, 3, 4, 5, 6, 7, 8},
    .resetCount = 12,
    .cSuffix = kToConfigPage.c,
    .asmSuffix = kToConfigPage.asmText,
    // The stand-in for the dialog font draws "CNVSTR0" and "CNVSTR2" wider than 800 twips hold,
    // as on Ostrel's, Zorvan's and Nalvor's pages of the same design.
    .captionTwips = 900,
    .emiBox = 5510,
    .emiMask = 0x02,
    .emiConfig = 0,
};

// The same crossbar in a window of 16 pins by 15 signal rows (TX0 to CEX4, then CEX5 to CNVSTR2):
// the P1 buttons and the memory box show with P0/P1 only, the 16 output buttons serve P0/P1 or
// P2/P3, and each CEX box shows with its own row.
pages::BudgetCrossbarBinding ScrolledCrossbar() {
    pages::BudgetCrossbarBinding b = pages::ScrolledBudgetCrossbar(
        kCrossbar, {.dialogId = 5514,
                    .p0mdout = kP0Mdout,
                    .lowButtons = {5201, 5204, 5206, 5207, 5208, 5209, 5210, 5212},
                    .highButtons = {5214, 5215, 5217, 5219, 5221, 5222, 5223, 5224},
                    .rows = 15,
                    .hscroll = 5311,
                    .vscroll = 5312,
                    .pictures = {5316, 5313, 5314, 5315},
                    .bitmaps = {5553, 5554, 5555, 5556},
                    .windowTexts = {{5483, 5484, 5485, 5510}, {5486, 5487, 5488, 5489}}});
    return b;
}

const pages::BudgetCrossbarBinding kScrolledCrossbar = ScrolledCrossbar();

// P4MDOUT to P7MDOUT (positions 5 to 8), bit 0 first. Reset returns all 12 port I/O registers,
// the crossbar's included.
const pages::PinButtonsBinding kOutput = {
    .dialogId = 5557,
    .rows = {{5, {5450, 5449, 5448, 5447, 5446, 5445, 5444, 5443}, "P", "O"},
             {6, {5244, 5242, 5239, 5236, 5233, 5231, 5229, 5226}, "P", "O"},
             {7, {5458, 5457, 5456, 5455, 5454, 5453, 5452, 5451}, "P", "O"},
             {8, {5461, 5460, 5459, 5255, 5253, 5250, 5248, 5246}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
};

const pages::PortOutputsForm kOutputForm = {
    .caption = "Ports 4/5/6/7 Output",
    .group = "Ports 4/5/6/7 Push-Pull/Open Drain Selection",
    .cx = 424,
    .cy = 290,
    .portLabels = {"P4", "P5", "P6", "P7"},
    .missingText = "X     X      X     X     X",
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
constexpr pages::BudgetPortTexts kCrossbarTexts = {5510, "AIN2.n/An+8", 0xFFFF, 5317, 5318, 5319, 5320, 5321, 5323};
constexpr pages::BudgetPortTexts kScrolledCrossbarTexts = {5510, "AIN2.n/An+8", 5483, 5484, 5485, 5486, 5487, 5488, 5489};

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, kAssignedBitmap, kSkippedBitmap);
    for (int k = 0; k < 4; ++k)
        module.AddBitmap(pages::RegionBitmap(kScrolledCrossbar.regionBitmaps[k], k % 2, k / 2));
    module.AddDialog(pages::BudgetCrossbarTemplate(kScrolledCrossbar, 424, 290,
                                                   {0xFFFF, kAssignedBitmap, 0xFFFF, kSkippedBitmap},
                                                   pages::BudgetPortTextItems(kScrolledCrossbar, kScrolledCrossbarTexts), kPreview));
    module.AddDialog(pages::BudgetCrossbarTemplate(kCrossbar, 673, 446,
                                                   {0xFFFF, kAssignedBitmap, 0xFFFF, kSkippedBitmap},
                                                   pages::BudgetPortTextItems(kCrossbar, kCrossbarTexts), kPreview));
    module.AddDialog(pages::PortOutputsTemplate(kOutput, kOutputForm, 0)); // no code preview
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_PARVIK_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

const pages::BudgetCrossbarBinding& CrossbarBinding() { return kCrossbar; }

INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarHiResPropPage hires;
    CPortIOCrossbarPropPage lores;
    return pages::RunBudgetCrossbarAlone(hires, lores, {kSPI, kEMI}, portIO, spi);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiResPropPage, CBudgetCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CBudgetCrossbarPage, kScrolledCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOOutputPropPage, CPinButtonsPage, kOutput, kContext)

} // namespace parvik
