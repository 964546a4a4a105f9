#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarPage.h"
#include "DeviceView.h"
#include "NalvorDocs.h"
#include "NalvorView.h"
#include "PortIORun.h"

#include <algorithm>
#include <iterator>

namespace nalvor {

namespace {

using pages::BudgetGroup;

// Port I/O record positions.
enum : int { kP1Mdin = 0, kP2Mdin = 1, kP0Mdout = 2, kXbr0 = 10, kXbr1 = 11, kXbr3 = 12, kXbr2 = 13 };

enum : UINT { kAssignedBitmap = 4339, kSkippedBitmap = 4340, kCanPinLabel = 4602 };

// The comparator and ADC texts under the pin columns.
enum : UINT { kAin2Bracket = 4377, kAin2 = 4379, kCpInputs = 4383, kCpBracket = 4381, kCp = 4385 };

bool HidesCanPin(int deviceId) { return deviceId >= 1 && deviceId <= 4; }

const pages::BudgetCrossbarBinding kCrossbar = {
    .dialogId = 4345,
    .grid = 4148,
    .groups =
        {
            {4149, "UART0", kXbr0, 0x04, {"TX0", "RX0"}, {"  -  TX0 (UART0), ", "  -  RX0 (UART0), "}},
            {4150,
             "SPI0",
             kXbr0,
             0x02,
             {"SCK", "MISO", "MOSI", "NSS"},
             {"  -  SCK  (SPI0), ", "  -  MISO (SPI0), ", "  -  MOSI (SPI0), ", "  -  NSS  (SPI0), "},
             BudgetGroup::Spi},
            {4151, "SMBus", kXbr0, 0x01, {"SDA", "SCL"}, {"  -  SDA (SMBus), ", "  -  SCL (SMBus), "}},
            {4156, "UART1", kXbr2, 0x04, {"TX1", "RX1"}, {"  -  TX1 (UART1), ", "  -  RX1 (UART1), "}},
            {0,
             "",
             kXbr0,
             0x38,
             {"CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "CEX5"},
             {"  -  CEX0 (PCA),  ", "  -  CEX1 (PCA),  ", "  -  CEX2 (PCA),  ", "  -  CEX3 (PCA),  ",
              "  -  CEX4 (PCA),  ", "  -  CEX5 (PCA),  "},
             BudgetGroup::Pca},
            {4194, "", kXbr0, 0x40, {"ECI"}, {"  -  ECI,         "}},
            {4152, "CP0", kXbr0, 0x80, {"CP0"}, {"  -  CP0 (Cmpr0), "}},
            {4189, "CP1", kXbr1, 0x01, {"CP1"}, {"  -  CP1 (Cmpr1), "}},
            {4205, "CP2", kXbr3, 0x08, {"CP2"}, {"  -  CP2 (Cmpr2), "}},
            {4195, "Timer 0", kXbr1, 0x02, {"T0"}, {"  -  T0 (Timer0), "}},
            {4213, "", kXbr1, 0x04, {"/INT0"}, {"  -  INT0 (Tmr0), "}},
            {4197, "Timer 1", kXbr1, 0x08, {"T1"}, {"  -  T1 (Timer1), "}},
            {4215, "", kXbr1, 0x10, {"/INT1"}, {"  -  INT1 (Tmr1), "}},
            {4207, "Timer 2", kXbr1, 0x20, {"T2"}, {"  -  T2 (Timer2), "}},
            {4217, "", kXbr1, 0x40, {"T2EX"}, {"  -  T2EX (Tmr2), "}},
            {4208, "Timer 3", kXbr3, 0x01, {"T3"}, {"  -  T3 (Timer3), "}},
            {4219, "", kXbr3, 0x02, {"T3EX"}, {"  -  T3EX (Tmr3), "}},
            {4210, "Timer 4", kXbr2, 0x08, {"T4"}, {"  -  T4 (Timer4), "}},
            {4221, "", kXbr2, 0x10, {"T4EX"}, {"  -  T4EX (Tmr4), "}},
            {4153, "SYSCLK", kXbr1, 0x80, {"/SYSCLK"}, {"  -  SYSCLK,      "}},
            {4223, "CNVSTR2", kXbr3, 0x04, {"CNVSTR2"}, {"  -  CNVSTR2,     "}},
        },
    .cexBoxes = {4190, 4191, 4192, 4201, 4202, 4203},
    .pcaLabel = 4337,
    .pcaShift = 3,
    .nssThreeWire = "NSS*",
    .spi0cn = 1,
    .pinCount = CrossbarPins,
    .inputRows = {{kP1Mdin, 8, {4171, 4172, 4173, 4175, 4187, 4198, 4199, 4200}},
                  {kP2Mdin, 16, {4174, 4176, 4177, 4178, 4179, 4180, 4181, 4182}}},
    .outputRows = {{kP0Mdout, 0, {4229, 4231, 4233, 4234, 4235, 4236, 4237, 4239}},
                   {kP0Mdout + 1, 8, {4241, 4242, 4244, 4246, 4248, 4249, 4250, 4251}},
                   {kP0Mdout + 2, 16, {4255, 4258, 4260, 4262, 4265, 4268, 4271, 4273}},
                   {kP0Mdout + 3, 24, {4275, 4277, 4279, 4282, 4284, 4285, 4286, 4288}}},
    .extraButton = 4598,
    .extraLabel = kCanPinLabel,
    .extraText = "CAN Transmit Pin",
    .extraReg = kXbr3,
    .extraMask = 0x80,
    .hideExtra = HidesCanPin,
    .enableReg = kXbr2,
    .enableBox = 4154,
    .weakPullUpBox = 4155,
    .questionRegs = {kXbr0, kXbr1, kXbr3, 2, 3, 4, 5, 6, 7, 8, 9},
    .resetCount = 14,
    .cSuffix = kToConfigPage.c,
    .asmSuffix = kToConfigPage.asmText,
    .captionTwips = 900, // "CNVSTR2" in full
};

// The same crossbar in a window of 16 pins by 16 signal rows: P1 and P2 have input buttons of
// their own, the 16 output buttons serve P0/P1 or P2/P3.
pages::BudgetCrossbarBinding ScrolledCrossbar() {
    pages::BudgetCrossbarBinding b = kCrossbar;
    b.dialogId = 4338;
    b.inputRows = {{kP1Mdin, 8, {4171, 4172, 4173, 4175, 4187, 4198, 4199, 4200}},
                   {kP2Mdin, 16, {4157, 4158, 4160, 4162, 4165, 4166, 4168, 4170}}};
    const pages::BudgetPinRow low = {kP0Mdout, 0, {4229, 4231, 4233, 4234, 4235, 4236, 4237, 4239}},
                              high = {kP0Mdout + 1, 8, {4241, 4242, 4244, 4246, 4248, 4249, 4250, 4251}};
    b.outputRows = {low, high, {kP0Mdout + 2, 16, {}}, {kP0Mdout + 3, 24, {}}};
    std::copy(std::begin(low.ids), std::end(low.ids), b.outputRows[2].ids);
    std::copy(std::begin(high.ids), std::end(high.ids), b.outputRows[3].ids);
    b.window = {.pinStep = 16, .pinColumns = 16, .rowStep = 16, .rowCount = 16};
    b.hscroll = 4363;
    b.vscroll = 4365;
    const UINT pictures[4] = {4375, 4368, 4371, 4373}, bitmaps[4] = {4341, 4344, 4342, 4343};
    std::copy(std::begin(pictures), std::end(pictures), b.regionPictures);
    std::copy(std::begin(bitmaps), std::end(bitmaps), b.regionBitmaps);
    b.windowTexts[0] = {kAin2Bracket, kAin2};
    b.windowTexts[1] = {kCpInputs, kCpBracket, kCp};
    return b;
}

const pages::BudgetCrossbarBinding kScrolledCrossbar = ScrolledCrossbar();

// P4MDOUT to P7MDOUT (positions 6 to 9), bit 0 first; P4 has bits 7-5 only. Reset returns all 14
// port I/O registers, the crossbar's included.
const pages::PinButtonsBinding kOutput = {
    .dialogId = 4441,
    .rows = {{6, {0, 0, 0, 0, 0, 4576, 4575, 4574}, "P", "O"},
             {7, {4272, 4270, 4267, 4264, 4261, 4259, 4257, 4254}, "P", "O"},
             {8, {4589, 4588, 4587, 4586, 4585, 4584, 4583, 4582}, "P", "O"},
             {9, {4592, 4591, 4590, 4283, 4281, 4278, 4276, 4274}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
};

const pages::PortOutputsForm kOutputForm = {
    .caption = "Ports 4/5/6/7 Output",
    .group = "Ports 4/5/6/7 Push-Pull/Open Drain Selection",
    .cx = 424,
    .cy = 302,
    .portLabels = {"P4", "P5", "P6", "P7"},
    .missingText = "X     X      X     X     X",
};

// The view's sheet: the crossbar page of the view's resolution, then the output page, on one
// port I/O copy.
void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarHiResPropPage hires;
    CPortIOCrossbarPropPage lores;
    CPortIOOutputPropPage output;
    pages::RunBudgetPortIOSheet(view, hires, lores, {kSPI, -1}, output, nullptr);
}

// The comparator inputs under the P2 columns, the ADC2 inputs under the P1 columns; each label
// in the gap of its bracket.
std::vector<DlgItem> CrossbarTexts(const pages::BudgetCrossbarBinding& b, int p1Column, int p2Column) {
    using namespace dlg;
    using pages::BudgetColumnX;
    using pages::BudgetColumnsCx;
    const int y = pages::BudgetTextY(b);
    const int ainX = BudgetColumnX(b, p1Column), ainCx = BudgetColumnsCx(b, p1Column, p1Column + 7);
    const int cpX = BudgetColumnX(b, p2Column), cpCx = BudgetColumnsCx(b, p2Column, p2Column + 5);
    return {At(Label("|___________            __________|", kAin2Bracket, SS_CENTER), ainX, y, ainCx, 8),
            At(Label("AIN2", kAin2, SS_CENTER), ainX + ainCx / 2 - 11, y, 24, 8),
            At(Label("1+   1-    2+    2-     0+    0-", kCpInputs), cpX + 2, y, cpCx, 8),
            At(Label("|_______            ______|", kCpBracket, SS_CENTER), cpX, y + 9, cpCx, 8),
            At(Label("CP", kCp, SS_CENTER), cpX + cpCx / 2 - 7, y + 9, 16, 8)};
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, kAssignedBitmap, kSkippedBitmap);
    for (int k = 0; k < 4; ++k)
        module.AddBitmap(pages::RegionBitmap(kScrolledCrossbar.regionBitmaps[k], k % 2, k / 2));
    const pages::BudgetLegend legend = {0xFFFF, kAssignedBitmap, 0xFFFF, kSkippedBitmap};
    module.AddDialog(pages::BudgetCrossbarTemplate(kCrossbar, 673, 455, legend, CrossbarTexts(kCrossbar, 9, 17), kPreview));
    // The window shows the P1 texts with P0/P1, the P2 texts with P2/P3 (in the first columns).
    module.AddDialog(pages::BudgetCrossbarTemplate(kScrolledCrossbar, 424, 302, legend,
                                                   CrossbarTexts(kScrolledCrossbar, 9, 1), kPreview));
    module.AddDialog(pages::PortOutputsTemplate(kOutput, kOutputForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

const pages::BudgetCrossbarBinding& CrossbarBinding() { return kCrossbar; }

const pages::BudgetCrossbarBinding& ScrolledCrossbarBinding() { return kScrolledCrossbar; }

// The page of the view's resolution.
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarHiResPropPage hires;
    CPortIOCrossbarPropPage lores;
    return pages::RunBudgetCrossbarAlone(hires, lores, {kSPI, -1}, portIO, spi);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiResPropPage, CBudgetCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CBudgetCrossbarPage, kScrolledCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOOutputPropPage, CPinButtonsPage, kOutput, kContext)

} // namespace nalvor
