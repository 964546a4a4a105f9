#include "AnalogPages.h"

#include "Context.h"
#include "DravikDocs.h"
#include "DravikView.h"

namespace dravik {

using pages::CAdc0Page;
using pages::CComparatorPage;
using pages::CIdaPage;
using pages::CReferenceControlPage;
using pages::ComparatorInputs;

namespace {

// Port I/O: PnMDIN at 0, PnSKIP at 6, ports 0 to 2; interrupts: EIE1 at 2; XBR0 at 9.
constexpr int kP0mdin = 0, kP0skip = 6, kEie1 = 2, kXbr0 = 9;

// The lists with P2.0 to P2.3: Dravik03 (and the template); Dravik01 drops them.
bool WithPort2(int deviceId) { return deviceId == 0 || PartHasPort2Pins(deviceId); }

// ---- ADC0 --------------------------------------------------------------------------------------

// The SAR calculator's boxes as the family's other calculators': SYSCLK 9116, target 9118,
// "Change Clock Frequency" 9112.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 9071,
    .targetBox = 9118,
    .fclkBox = 9116,
    .changeClock = 9112,
    .adc0cf = 2,
    .adc0cn = 3,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
};

// Low power track mode sets the tracking texts and the CNVSTR radio's.
const pages::Adc0Binding::CnvstrTexts kTrackTexts = {"when CNVSTR is logic low (conversion on rising edge)",
                                                     "on rising edge of CNVSTR"};

// Start codes 0-4 (0 AD0BUSY, 1 Timer 0, 2 Timer 2, 3 Timer 1, 4 CNVSTR), then 5 Timer 3. CNVSTR is
// P0.6 (P0SKIP bit 6).
pages::Adc0Binding AdcBinding() {
    pages::Adc0Binding b = pages::SingleCrossbarAdc0Binding({
        .dialogId = 9065,
        .enableAdc = 9229,
        .startRadios = {9246, 9247, 9249, 9248, 9251},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "when CNVSTR is logic low (conversion on rising edge)"},
        .trackingHead = 9231,
        .trackingTail = 9232,
        .cnvstrStatus = 9242,
        .ad0scBox = 9237,
        .changeSar = 9236,
        .sarClockBox = 9235,
        .inputList = 9233,
        .inputStatus = 9227,
        .configurePortIO = 9221,
        .configureInterrupts = 9238,
        .interruptText = 9239,
        .windowInterruptText = 9240,
        .greaterHigh = 9244,
        .greaterLow = 9245,
        .lessHigh = 9077,
        .lessLow = 9080,
        .sar = &kCalculateSar,
        .inputMask = 0x1F,
        .leftJustify = 9243,
        .muxTables = FillAdcInputTables,
        .negativeList = 9234,
        .negativeStatus = 9228,
        .modeText = 9241,
        .laterStartRadios = {9250},
        .laterStartTexts = {"on overflow of Timer 3"},
        .lowPowerTrack = 9230,
        .lowPowerTrackTexts = &kTrackTexts,
    });
    b.p0skip = kP0skip;
    b.eie1 = kEie1;
    b.compactGroups = true;
    return b;
}

const pages::Adc0Binding kAdc0 = AdcBinding();

// ---- Comparator0 -------------------------------------------------------------------------------

// "None" (0xF), then every other pin from P0.0 (positive) or P0.1 (negative) with codes from 0;
// Dravik01 and Dravik02 end at P1.6 / P1.7.
ComparatorInputs Inputs(bool negative, bool port2) { return pages::AlternatePinInputs(negative, port2); }

// [port2][negative]
const ComparatorInputs kInputs[2][2] = {{Inputs(false, false), Inputs(true, false)},
                                        {Inputs(false, true), Inputs(true, true)}};

const ComparatorInputs& Comparator0Inputs(int deviceId, bool negative) {
    return kInputs[WithPort2(deviceId) ? 1 : 0][negative ? 1 : 0];
}

// "None" at 0xF, pins from code 0; a code the list lacks selects nothing.
int EntryOfCode(int deviceId, bool negative, int code) {
    return pages::SingleCrossbarEntryOfCode(Comparator0Inputs(deviceId, negative), code);
}

// CPT0CN, CPT0MX, CPT0MD at 0-2; EIE1 bit 5; XBR0 bits 4 and 5.
const pages::ComparatorBinding kComparator0 = {
    .dialogId = 9051,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 9204,
    .posHystFirst = 9206,
    .negHystFirst = 9210,
    .rising = 9214,
    .falling = 9215,
    .slider = 9217,
    .configureInterrupts = 9216,
    .configurePortIO = 9225,
    .positiveList = 9233,
    .negativeList = 9234,
    .positiveStatus = 9227,
    .negativeStatus = 9228,
    .interruptStatus = 9205,
    .crossbarStatus = 9222,
    .crossbarAltStatus = 9224,
    .interruptBit = 0x20,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 19,
    .inputs = &Comparator0Inputs,
    .entryOfCode = &EntryOfCode,
    .eie1 = kEie1,
    .p0mdin = kP0mdin,
    .p0skip = kP0skip,
    .xbr0 = kXbr0,
    .listsInTemplate = true,
    .resetsOwnRegisters = true,
};

// ---- IDA0 and Reference Control ----------------------------------------------------------------

// The current DAC's controls as the Marrek page's, under Dravik ids: enable 9183, the current
// radios from 9184, the update radios from 9190, the P0.1 status 9199.
const pages::IdaBinding kIda0 = {.dialogId = 9075, .name = "IDA0", .position = 0, .enable = 9183,
                                 .currentFirst = 9184, .updateFirst = 9190, .pinStatus = 9199,
                                 .configurePortIO = 9221, .updateLabel = "DAC output updates on:"};

// REF0CN bit 3: VREF on P0.0 (clear) or VDD (set); bias bit 1, sensor bit 2, buffer bit 0.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 9042,
    .vrefPin = 9174,
    .vdd = 9175,
    .pinStatus = 9253,
    .configurePortIO = 9221,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 9176,
    .bias = 9177,
    .buffer = 9179,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = kP0mdin,
    .pinSkip = kP0skip,
    .pinMask = 0x01,
    .caption = "Reference Control",
    .cx = 280, // the pin status in its longest form on one line
};

void RunComparator(CDeviceView& view) {
    CComparator0PropPage page;
    pages::RunComparatorPages(view, "Comparator", {&page});
}

void AddTemplates(CResourceModule& module) {
    pages::AddAdc0Templates(module, kAdc0, kPreview);
    module.AddDialog(pages::ComparatorPcaTemplate(kComparator0, kPreview));
    module.AddDialog(pages::IdaTemplate(kIda0, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DRAVIK_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), ID_DRAVIK_COMPARATOR, &RunComparator},
    {Registry(), ID_DRAVIK_DAC, [](CDeviceView& view) { pages::RunIdaSheetOf<CIda0PropPage>(view, kDAC, "DAC"); }},
    {Registry(), ID_DRAVIK_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &AddTemplates},
};

} // namespace

// "None" (code 1F), P0.0-P1.7 (00-0F), the two internal inputs (10, 11), then P2.0-P2.3 (12-15)
// on Dravik03.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    pages::FillPort2AdcInputs(WithPort2(deviceId), kP0mdin, kP0skip, positive, negative);
}

INT_PTR RunComparatorSheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CIda0PropPage, CIdaPage, kIda0, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

} // namespace dravik
