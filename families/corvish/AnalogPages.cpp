#include "AnalogPages.h"

#include "Context.h"
#include "CorvishDocs.h"
#include "CorvishView.h"
#include "PeripheralCommand.h"

#include <algorithm>

namespace corvish {

using pages::CAdc0Page;
using pages::CComparatorPage;
using pages::CIdaPage;
using pages::CReferenceControlPage;
using pages::ComparatorInputs;

namespace {

// Port I/O: P0MDIN 0, P1MDIN 1, P0SKIP 5, P1SKIP 6, XBR0 7. Interrupts: EIE1 2.
constexpr int kP0skip = 5, kXbr0 = 7, kEie1 = 2;

// ---- ADC0 -------------------------------------------------------------------------------------

// The SAR calculator's boxes are those of the family's other calculators (ours: 10131, 10132,
// 10137), the clock on top.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 10082,
    .targetBox = 10132,
    .fclkBox = 10131,
    .changeClock = 10137,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
};

// Low power track mode sets the tracking texts and the CNVSTR radio's.
const pages::Adc0Binding::CnvstrTexts kTrackTexts = {"when CNVSTR is logic low (conversion on rising edge)",
                                                     "on rising edge of CNVSTR"};

// "None" (code 1F), P0.0-P1.7 (00-0F), then the two internal inputs (10, 11).
void FillAdcInputTables(int, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    pages::FillPort2AdcInputs(false, 0, kP0skip, positive, negative);
}

// Start codes 0-4 (0 AD0BUSY, 1 Timer 0, 2 Timer 2, 3 Timer 1, 4 CNVSTR), then 5 Timer 3; the
// radios stand in the order AD0BUSY, Timer 0 to Timer 3, CNVSTR. CNVSTR is P0.6.
pages::Adc0Binding AdcBinding() {
    pages::Adc0Binding b = pages::SingleCrossbarAdc0Binding({
        .dialogId = 10076,
        .enableAdc = 10323,
        .startRadios = {10359, 10361, 10365, 10363, 10369},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "when CNVSTR is logic low (conversion on rising edge)"},
        .trackingHead = 10333,
        .trackingTail = 10334,
        .cnvstrStatus = 10344,
        .ad0scBox = 10339,
        .changeSar = 10338,
        .sarClockBox = 10337,
        .inputList = 10335,
        .inputStatus = 10295,
        .configurePortIO = 10283,
        .configureInterrupts = 10340,
        .interruptText = 10341,
        .windowInterruptText = 10342,
        .greaterHigh = 10347,
        .greaterLow = 10349,
        .lessHigh = 10088,
        .lessLow = 10091,
        .sar = &kCalculateSar,
        .inputMask = 0x1F,
        .leftJustify = 10345,
        .muxTables = FillAdcInputTables,
        .negativeList = 10336,
        .negativeStatus = 10297,
        .modeText = 10343,
        .laterStartRadios = {10367},
        .laterStartTexts = {"on overflow of Timer 3"},
        .lowPowerTrack = 10326,
        .lowPowerTrackTexts = &kTrackTexts,
    });
    b.p0skip = kP0skip;
    b.eie1 = kEie1;
    b.compactGroups = true;
    return b;
}

const pages::Adc0Binding kAdc0 = AdcBinding();

// ---- Comparator 0 -----------------------------------------------------------------------------

// Every other pin from P0.0 (positive) or P0.1 (negative) with codes 0 to 7, then "None" (0xF);
// another code selects nothing.
ComparatorInputs Inputs(bool negative) {
    ComparatorInputs list = pages::AlternatePinInputs(negative, false);
    std::rotate(list.begin(), list.begin() + 1, list.end()); // "None" last
    return list;
}

const ComparatorInputs& Comparator0Inputs(int, bool negative) {
    static const ComparatorInputs kLists[2] = {Inputs(false), Inputs(true)};
    return kLists[negative ? 1 : 0];
}

int EntryOfCode(int deviceId, bool negative, int code) {
    return pages::SingleCrossbarEntryOfCode(Comparator0Inputs(deviceId, negative), code);
}

// CPT0CN, CPT0MX, CPT0MD at 0-2; EIE1 bit 5; XBR0 bits 4 and 5.
const pages::ComparatorBinding kComparator0 = {
    .dialogId = 10057,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 10237,
    .posHystFirst = 10239,
    .negHystFirst = 10243,
    .rising = 10265,
    .falling = 10266,
    .slider = 10268,
    .configureInterrupts = 10267,
    .configurePortIO = 10290,
    .positiveList = 10335,
    .negativeList = 10336,
    .positiveStatus = 10295,
    .negativeStatus = 10297,
    .interruptStatus = 10238,
    .crossbarStatus = 10285,
    .crossbarAltStatus = 10288,
    .interruptBit = 0x20,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 15,
    .inputs = &Comparator0Inputs,
    .entryOfCode = &EntryOfCode,
    .eie1 = kEie1,
    .p0mdin = 0,
    .p0skip = kP0skip,
    .xbr0 = kXbr0,
    .resetsOwnRegisters = true,
};

void RunComparator(CDeviceView& view) {
    CPeripheralCommand command(view, "Comparator");
    CComparator0PropPage page;
    pages::BindComparatorPage(command, page);
    command.AddPage(&page);
    command.Run({kComparator});
}

// ---- IDA0 -------------------------------------------------------------------------------------

// IDA0CN at 0; the output pin P0.1 (P0SKIP bit 1).
const pages::IdaBinding kIda0 = {.dialogId = 10086, .name = "IDA0", .position = 0, .enable = 10393,
                                 .currentFirst = 10390, .updateFirst = 10382, .pinStatus = 10394,
                                 .configurePortIO = 10283, .updateLabel = "DAC output updates on:",
                                 .statusReg = kP0skip};

// ---- Voltage reference ------------------------------------------------------------------------

// REF0CN bit 3 chooses VREF (P0.0: P0MDIN 0, P0SKIP 5) or VDD; bias, sensor and buffer boxes.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 10046,
    .vrefPin = 10207,
    .vdd = 10208,
    .pinStatus = 10373,
    .configurePortIO = 10283,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 10209,
    .bias = 10210,
    .buffer = 10212,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = 0,
    .pinSkip = kP0skip,
    .pinMask = 0x01,
    .caption = "Reference Control",
    .cx = 280, // the pin status in its longest form on one line
};

void AddTemplates(CResourceModule& module) {
    pages::AddAdc0Templates(module, kAdc0, kPreview);
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::IdaTemplate(kIda0, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CORVISH_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), ID_CORVISH_COMPARATOR, &RunComparator},
    {Registry(), ID_CORVISH_DAC, [](CDeviceView& view) { pages::RunIdaSheetOf<CIda0PropPage>(view, kDAC, "DAC"); }},
    {Registry(), ID_CORVISH_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CIda0PropPage, CIdaPage, kIda0, kContext)
IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

INT_PTR RunComparator0Sheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

} // namespace corvish
