/*
 * Builds and runs the port sheet from three constant tables: the full crossbar, a scrolled variant
 * made from it by code, and the output buttons of the upper ports. Signals, registers and masks
 * are written once, in the full table; the variant replaces just ids and layout. The tables feed
 * both the dialog templates and the page classes, so the ids in CrossbarTexts have to match those
 * in the tables. Other pages reach the same crossbar through the nested runners, which work on the
 * caller's port record.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarPage.h"
#include "DeviceView.h"
#include "OstrelDocs.h"
#include "OstrelView.h"
#include "PortIORun.h"

#include <algorithm>
#include <iterator>

namespace ostrel {

namespace {

using pages::BudgetGroup;

// Port I/O record positions.
enum : int { kP1Mdin = 0, kP2Mdin = 1, kP3Mdin = 2, kP0Mdout = 3, kXbr0 = 11, kXbr1 = 12, kXbr3 = 13, kXbr2 = 14 };

// The memory box id is shared by the binding, where the page finds it, and by CrossbarTexts, which
// creates the control.
enum : UINT { kAssignedBitmap = 3033, kSkippedBitmap = 3035, kEmiBox = 3585 };

// A group row gives the label id, button name, register position, mask, pin names and source
// comment texts. No two groups share a register bit. The PCA row differs in that its mask 0x38
// holds a count and not a switch: XBR0 = 0x1C gives (0x1C & 0x38) >> 3 = 3, so CEX0 to CEX2, while
// bit 2 belongs to UART0. A pin row gives the register position, the number of its first pin (P2
// starts at 16) and eight button ids.
const pages::BudgetCrossbarBinding kCrossbar = {
    .dialogId = 3030,
    .grid = 3205,
    .groups =
        {
            {3206, "UART0", kXbr0, 0x04, {"TX0", "RX0"}, {"  -  TX0 (UART0), ", "  -  RX0 (UART0), "}},
            {3207,
             "SPI0",
             kXbr0,
             0x02,
             {"SCK", "MISO", "MOSI", "NSS"},
             {"  -  SCK  (SPI0), ", "  -  MISO (SPI0), ", "  -  MOSI (SPI0), ", "  -  NSS  (SPI0), "},
             BudgetGroup::Spi},
            {3208, "SMBus", kXbr0, 0x01, {"SDA", "SCL"}, {"  -  SDA (SMBus), ", "  -  SCL (SMBus), "}},
            {3213, "UART1", kXbr2, 0x04, {"TX1", "RX1"}, {"  -  TX1 (UART1), ", "  -  RX1 (UART1), "}},
            {0,
             "",
             kXbr0,
             0x38,
             {"CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "CEX5"},
             {"  -  CEX0 (PCA),  ", "  -  CEX1 (PCA),  ", "  -  CEX2 (PCA),  ", "  -  CEX3 (PCA),  ",
              "  -  CEX4 (PCA),  ", "  -  CEX5 (PCA),  "},
             BudgetGroup::Pca},
            {3253, "", kXbr0, 0x40, {"ECI"}, {"  -  ECI,         "}},
            {3209, "CP0", kXbr0, 0x80, {"CP0"}, {"  -  CP0 (Cmpr0), "}},
            {3248, "CP1", kXbr1, 0x01, {"CP1"}, {"  -  CP1 (Cmpr1), "}},
            {3272, "CP2", kXbr3, 0x08, {"CP2"}, {"  -  CP2 (Cmpr2), "}},
            {3255, "Timer 0", kXbr1, 0x02, {"T0"}, {"  -  T0 (Timer0), "}},
            {3281, "", kXbr1, 0x04, {"/INT0"}, {"  -  INT0 (Tmr0), "}},
            {3258, "Timer 1", kXbr1, 0x08, {"T1"}, {"  -  T1 (Timer1), "}},
            {3283, "", kXbr1, 0x10, {"/INT1"}, {"  -  INT1 (Tmr1), "}},
            {3274, "Timer 2", kXbr1, 0x20, {"T2"}, {"  -  T2 (Timer2), "}},
            {3284, "", kXbr1, 0x40, {"T2EX"}, {"  -  T2EX (Tmr2), "}},
            {3276, "Timer 3", kXbr3, 0x01, {"T3"}, {"  -  T3 (Timer3), "}},
            {3286, "", kXbr3, 0x02, {"T3EX"}, {"  -  T3EX (Tmr3), "}},
            {3278, "Timer 4", kXbr2, 0x08, {"T4"}, {"  -  T4 (Timer4), "}},
            {3288, "", kXbr2, 0x10, {"T4EX"}, {"  -  T4EX (Tmr4), "}},
            {3210, "SYSCLK", kXbr1, 0x80, {"/SYSCLK"}, {"  -  SYSCLK,      "}},
            {3291, "CNVSTR0", kXbr2, 0x01, {"CNVSTR0"}, {"  -  CNVSTR0,     "}},
            {3290, "CNVSTR2", kXbr3, 0x04, {"CNVSTR2"}, {"  -  CNVSTR2,     "}},
        },
    .cexBoxes = {3249, 3250, 3251, 3266, 3268, 3270},
    .pcaLabel = 3402,
    .pcaShift = 3,
    .nssThreeWire = "NSS*",
    .spi0cn = 1,
    .pinCount = nullptr,
    .inputRows = {{kP1Mdin, 8, {3227, 3228, 3229, 3231, 3247, 3260, 3262, 3264}},
                  {kP2Mdin, 16, {3230, 3232, 3233, 3234, 3235, 3236, 3237, 3238}},
                  {kP3Mdin, 24, {3239, 3240, 3241, 3242, 3243, 3244, 3245, 3246}}},
    .outputRows = {{kP0Mdout, 0, {3294, 3297, 3299, 3300, 3301, 3302, 3303, 3305}},
                   {kP0Mdout + 1, 8, {3307, 3308, 3310, 3312, 3314, 3315, 3316, 3317}},
                   {kP0Mdout + 2, 16, {3320, 3323, 3325, 3328, 3331, 3334, 3336, 3338}},
                   {kP0Mdout + 3, 24, {3340, 3342, 3345, 3347, 3349, 3350, 3352, 3353}}},
    .extraButton = 3566,
    .extraLabel = 0xFFFF,
    .extraText = "CAN Transmit Pin",
    .extraReg = kXbr3,
    .extraMask = 0x80,
    .hideExtra = nullptr,
    .extraDy = 11, // beside the memory box, under the P3 texts
    .enableReg = kXbr2,
    .enableBox = 3211,
    .weakPullUpBox = 3212,
    .questionRegs = {kXbr0, kXbr1, kXbr3, 3, 4, 5, 6, 7, 8, 9, 10},
    .resetCount = 15,
    .cSuffix = kToConfigPage.c,
    .asmSuffix = kToConfigPage.asmText,
    .captionTwips = 900, // "CNVSTR0" in full
    .emiBox = kEmiBox,
    .emiMask = 0x02,
    .emiConfig = 0,
};

// The same crossbar in a window of 16 pins by 17 signal rows (TX0 to ECI, then CP0 to CNVSTR2 and
// a grey row): the P2 input buttons show with P2/P3 only, the P1 ones serve P3 there, and the 16
// output buttons serve P0/P1 or P2/P3.
pages::BudgetCrossbarBinding ScrolledCrossbar() {
    // Starting from a copy keeps the signal groups, masks and reset rules equal on both pages; a
    // new signal goes into kCrossbar, and the row window below may then need a new size.
    pages::BudgetCrossbarBinding b = kCrossbar;
    b.dialogId = 3048;
    const pages::BudgetPinRow p1 = {kP1Mdin, 8, {3227, 3228, 3229, 3231, 3247, 3260, 3262, 3264}};
    b.inputRows = {p1, {kP2Mdin, 16, {3214, 3216, 3218, 3219, 3221, 3222, 3225, 3226}}, {kP3Mdin, 24, {}}};
    // P3 takes the ids of P1 because both fall on the same columns of the 16-pin window: pin 8 in
    // the first position and pin 24 in the second are column 8. P2 has ids of its own, since P0,
    // which shares its columns, has no input row.
    std::copy(std::begin(p1.ids), std::end(p1.ids), b.inputRows[2].ids);
    const pages::BudgetPinRow low = {kP0Mdout, 0, {3294, 3297, 3299, 3300, 3301, 3302, 3303, 3305}},
                              high = {kP0Mdout + 1, 8, {3307, 3308, 3310, 3312, 3314, 3315, 3316, 3317}};
    b.outputRows = {low, high, {kP0Mdout + 2, 16, {}}, {kP0Mdout + 3, 24, {}}};
    // Each output button likewise stands for two pins 16 apart: id 3294 serves pin 0 and pin 16,
    // id 3307 pin 8 and pin 24. The register position and first pin of the row tell them apart, so
    // those must stay different.
    std::copy(std::begin(low.ids), std::end(low.ids), b.outputRows[2].ids);
    std::copy(std::begin(high.ids), std::end(high.ids), b.outputRows[3].ids);
    // Two steps of 16 cover the 32 pins. The groups hold 17 signals up to ECI and 16 after it,
    // which with the grey row makes two steps of 17.
    b.window = {.pinStep = 16, .pinColumns = 16, .rowStep = 17, .rowCount = 17};
    b.hscroll = 3403;
    b.vscroll = 3404;
    b.extraDy = 0;
    // Two pin positions by two row positions make four regions, one picture control and one bitmap
    // each. The control ids are not in rising order, so both lists must keep the same region
    // order.
    const UINT pictures[4] = {3408, 3405, 3406, 3407}, bitmaps[4] = {3054, 3049, 3051, 3053};
    std::copy(std::begin(pictures), std::end(pictures), b.regionPictures);
    std::copy(std::begin(bitmaps), std::end(bitmaps), b.regionBitmaps);
    // These are the ids CrossbarTexts gives its low resolution labels: the first set belongs to
    // P0/P1, the second to P2/P3. A label left out here would not be switched with its columns.
    b.windowTexts[0] = {3573, 3574, 3575};
    b.windowTexts[1] = {3576, 3577, 3578, 3579};
    return b;
}

// Has to stay below kCrossbar: constants of one file are initialised in order of definition, and
// the function copies that table.
const pages::BudgetCrossbarBinding kScrolledCrossbar = ScrolledCrossbar();

// P4MDOUT to P7MDOUT (positions 7 to 10), bit 0 first. Reset returns all 15 port I/O registers,
// the crossbar's included.
const pages::PinButtonsBinding kOutput = {
    .dialogId = 3037,
    .rows = {{7, {3550, 3549, 3548, 3547, 3546, 3545, 3544, 3543}, "P", "O"},
             {8, {3337, 3335, 3332, 3329, 3326, 3324, 3321, 3319}, "P", "O"},
             {9, {3558, 3557, 3556, 3555, 3554, 3553, 3552, 3551}, "P", "O"},
             {10, {3561, 3560, 3559, 3348, 3346, 3343, 3341, 3339}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
};

// The port labels follow the order of the rows in kOutput, P4 at position 7 to P7 at position 10.
const pages::PortOutputsForm kOutputForm = {
    .caption = "Ports 4/5/6/7 Output",
    .group = "Ports 4/5/6/7 Push-Pull/Open Drain Selection",
    .cx = 424,
    .cy = 290,
    .portLabels = {"P4", "P5", "P6", "P7"},
    .missingText = "",
    .firstRowNote = "WR  RD  ALE",
};

// The full size page goes first and the scrolled one second. Both share a base class, so a swap
// may still compile. The pages live on the stack and must outlast the sheet, which ends before
// this function returns.
void RunPortIO(CDeviceView& view) {
    CPortIOCrossbarHiResPropPage hires;
    CPortIOCrossbarPropPage lores;
    CPortIOOutputPropPage output;
    pages::RunBudgetPortIOSheet(view, hires, lores, {kSPI, kEMI}, output, HasPortOutputPage);
}

// The texts under the pin columns: the external memory's control pins under P0.5 to P0.7, each
// port's analog or memory use in the gap of a bracket under its columns. The window's texts of
// P2/P3 take the line below those of P0/P1, which share their columns, beside the memory box.
std::vector<DlgItem> CrossbarTexts(const pages::BudgetCrossbarBinding& b, bool lores) {
    using namespace dlg;
    using pages::BudgetColumnX;
    using pages::BudgetColumnsCx;
    const int y = pages::BudgetTextY(b);
    std::vector<DlgItem> items;
    // Lays two labels on one line: the bracket over eight columns and the text centred in its gap.
    // With cx = 160 and textCx = 44 the text starts 58 units in. Columns count from 1, so P1,
    // whose first pin is 8, starts at column 9. The parameter y hides the outer one, which lets a
    // caller pass a lower line.
    auto bracket = [&](const char* line, UINT lineId, const char* text, UINT textId, int first, int textCx, int y) {
        const int x = BudgetColumnX(b, first), cx = BudgetColumnsCx(b, first, first + 7);
        items.push_back(At(Label(line, lineId, SS_CENTER), x, y, cx, 8));
        items.push_back(At(Label(text, textId, SS_CENTER), x + (cx - textCx) / 2, y, textCx, 8));
    };
    // Columns 6 to 8 are P0.5 to P0.7; two extra units on either side keep the text centred. The
    // low resolution label needs a real id because it is hidden and shown with its window, the
    // other one can be a plain static.
    items.push_back(At(Label("ALE /RD /WR", lores ? 3573 : 0xFFFF, SS_CENTER), BudgetColumnX(b, 6) - 2, y,
                       BudgetColumnsCx(b, 6, 8) + 4, 8));
    if (lores) {
        bracket("|_______                          _______|", 3574, "AIN2.n/An+8", 3575, 9, 44, y);
        // In the second window position P2 begins at column 17 - 16 = 1 and P3 at 25 - 16 = 9, the
        // same column as P1 above.
        bracket("|________                      ________|", 3576, "An+8m/An", 3577, 1, 36, y + 9);
        bracket("|_________                   _________|", 3578, "ADn/Dn", 3579, 9, 28, y + 9);
    } else {
        bracket("|_______                         _______|", 3409, "AIN2.n/An+8", 3410, 9, 44, y);
        bracket("|________                      ________|", 3411, "An+8m/An", 3412, 17, 36, y);
        bracket("|_________                   _________|", 3413, "ADn/Dn", 3415, 25, 28, y);
    }
    // The 11 of the full page equals extraDy in kCrossbar, which puts the extra button on the same
    // line; change the two together.
    items.push_back(At(Check(kEmiBox, "Enable Low Port EMI"), lores ? 10 : 14, y + (lores ? 9 : 11), 90, 10));
    return items;
}

void AddTemplates(CResourceModule& module) {
    pages::AddLegendBitmaps(module, kAssignedBitmap, kSkippedBitmap);
    // k runs over the regions in the order of regionBitmaps: (0, 0), (1, 0), (0, 1), (1, 1).
    // Another order would put a picture of the wrong pins or signals behind the buttons.
    for (int k = 0; k < 4; ++k)
        module.AddBitmap(pages::RegionBitmap(kScrolledCrossbar.regionBitmaps[k], k % 2, k / 2));
    const pages::BudgetLegend legend = {0xFFFF, kAssignedBitmap, 0xFFFF, kSkippedBitmap};
    module.AddDialog(pages::BudgetCrossbarTemplate(kCrossbar, 673, 474, legend, CrossbarTexts(kCrossbar, false), kPreview));
    module.AddDialog(pages::BudgetCrossbarTemplate(kScrolledCrossbar, 424, 313, legend,
                                                   CrossbarTexts(kScrolledCrossbar, true), kPreview));
    module.AddDialog(pages::PortOutputsTemplate(kOutput, kOutputForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

// Refers to a constant of this file, so it must not be used from another file's static
// initialiser, which may run before the table is built.
const pages::BudgetCrossbarBinding& CrossbarBinding() { return kCrossbar; }

const pages::BudgetCrossbarBinding& ScrolledCrossbarBinding() { return kScrolledCrossbar; }

// The SPI record counts here because the binding ties the NSS pin to SPI0CN (`spi0cn`,
// `nssThreeWire`). A caller that is editing SPI passes its own copy, so that the crossbar goes by
// the settings not yet stored.
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi) {
    CPortIOCrossbarHiResPropPage hires;
    CPortIOCrossbarPropPage lores;
    return pages::RunBudgetCrossbarAlone(hires, lores, {kSPI, kEMI}, portIO, spi);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return RunNestedCrossbarWithSpi(portIO, nullptr); }

// Both crossbar classes have the same behaviour and differ in their binding alone; each must get
// the table whose template carries its dialog id.
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarHiResPropPage, CBudgetCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CBudgetCrossbarPage, kScrolledCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOOutputPropPage, CPinButtonsPage, kOutput, kContext)

} // namespace ostrel
