#include "AnalogPages.h"

#include "AmbrekDocs.h"
#include "AmbrekView.h"
#include "Context.h"

namespace ambrek {

using pages::CAdc0Page;
using pages::CComparatorPage;
using pages::CIdaPage;
using pages::ComparatorInputs;
using pages::CReferenceControlPage;
using pages::CSupplyFormPage;

namespace {

constexpr UINT kConfigurePortIO = 10633;
// Port I/O: P0MDIN 0, P0SKIP 5, XBR0 7. Interrupts: EIE1 2.
constexpr int kP0mdin = 0, kP0skip = 5, kXbr0 = 7, kEie1 = 2;

// ---- ADC0 ----

// "None" first, then P0.0 to P1.7 (codes 0 to 15), the temperature sensor and VDD.
pages::AdcInputList AdcInputs(int) {
    pages::AdcInputList list = pages::PinsThenInternal(16, {"TmpSensor", "VDD"});
    list.names.insert(list.names.begin(), "None");
    list.codes.insert(list.codes.begin(), 0x1F);
    return list;
}

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 10809,
    .targetBox = kCalcTargetBox,
    .fclkBox = kCalcSysclkBox,
    .changeClock = kCalcChangeClock,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
};

// AMX0P, ADC0CF, ADC0CN, the window registers at 0 to 6; gain on ADC0CF bit 0, 8-bit mode on bit
// 1, left justify on bit 2; start values 0 to 5 (5: Timer 3); CNVSTR on P0.6.
const pages::Adc0Binding kAdc0 = {
    .dialogId = 10804,
    .enableAdc = 10850,
    .enable8Bit = 10729,
    .delayedTracking = 10851,
    .startRadios = {10864, 10865, 10867, 10866, 10869},
    .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                   "on overflow of Timer 1", "on rising edge of CNVSTR (Tracking occurs when CNVSTR is low)"},
    .trackingHead = 10852,
    .trackingTail = 10853,
    .cnvstrStatus = 10860,
    .ad0scBox = 10856,
    .changeSar = 10855,
    .sarClockBox = 10854,
    .gainHalf = 10731,
    .gainOne = 10732,
    .inputList = 10677,
    .inputStatus = 10644,
    .configurePortIO = kConfigurePortIO,
    .configureInterrupts = 10857,
    .interruptText = 10858,
    .windowInterruptText = 10859,
    .greaterHigh = 10862,
    .greaterLow = 10863,
    .lessHigh = 10815,
    .lessLow = 10818,
    .adc0mx = 0,
    .adc0cf = 1,
    .adc0cn = 2,
    .adc0gth = 3,
    .adc0gtl = 4,
    .adc0lth = 5,
    .adc0ltl = 6,
    .registerCount = 7,
    .eightBitReg = 1,
    .eightBitMask = 0x02,
    .trackingReg = 2,
    .trackingMask = 0x40,
    .p0mdin = kP0mdin,
    .p0skip = kP0skip,
    .eie1 = kEie1,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
    .pinCount = 16,
    .leftJustify = 10861,
    .laterStartRadios = {10868},
    .laterStartTexts = {"on overflow of Timer 3"},
    .leftJustifyReg = 1,
    .eightBitSetsLowWindow = false,
    .inputTexts = {{"None", "No Pin Selected"}, {"TmpSensor", "Temp Sensor Selected"}, {"VDD", "VDD Selected"}},
};

// ---- Comparator 0 ----

// The even pins (positive) or the odd pins (negative) with codes 0 to 7, then "None" (0xF).
ComparatorInputs Inputs(bool negative) {
    static const char* const kPositive[] = {"P0.0", "P0.2", "P0.4", "P0.6", "P1.0", "P1.2", "P1.4", "P1.6"};
    static const char* const kNegative[] = {"P0.1", "P0.3", "P0.5", "P0.7", "P1.1", "P1.3", "P1.5", "P1.7"};
    ComparatorInputs list;
    for (int code = 0; code < 8; ++code) list.push_back(pages::PortPinInput((negative ? kNegative : kPositive)[code], code));
    list.push_back({"None", 0xF, -1, "No Pin Selected"});
    return list;
}

const ComparatorInputs& Comparator0Inputs(int, bool negative) {
    static const ComparatorInputs k[2] = {Inputs(false), Inputs(true)};
    return k[negative ? 1 : 0];
}

// A code the list lacks leaves the selection.
int EntryOfCode(int deviceId, bool negative, int code) {
    return pages::SingleCrossbarEntryOfCode(Comparator0Inputs(deviceId, negative), code, pages::kKeepSelection);
}

// CPT0CN, CPT0MX, CPT0MD at 0 to 2; EIE1 bit 5; XBR0 bits 4 and 5.
const pages::ComparatorBinding kComparator0 = {
    .dialogId = 10513,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 10605,
    .posHystFirst = 10607,
    .negHystFirst = 10611,
    .rising = 10615,
    .falling = 10616,
    .slider = 10618,
    .configureInterrupts = 10617,
    .configurePortIO = 10640,
    .positiveList = 10677,
    .negativeList = 10678,
    .positiveStatus = 10644,
    .negativeStatus = 10646,
    .interruptStatus = 10606,
    .crossbarStatus = 10635,
    .crossbarAltStatus = 10638,
    .interruptBit = 0x20,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 15,
    .inputs = &Comparator0Inputs,
    .entryOfCode = &EntryOfCode,
    .eie1 = kEie1,
    .p0mdin = kP0mdin,
    .p0skip = kP0skip,
    .xbr0 = kXbr0,
    .listsInTemplate = true,
    .resetsOwnRegisters = true,
};

// ---- Current DAC ----

// IDA0CN at 0; the output P0.1 needs its skip bit.
const pages::IdaBinding kIda0 = {.dialogId = 10514,
                                 .name = "IDA0",
                                 .position = 0,
                                 .enable = 10711,
                                 .currentFirst = 10708,
                                 .updateFirst = 10700,
                                 .pinStatus = 10712,
                                 .configurePortIO = kConfigurePortIO,
                                 .updateLabel = "DAC output updates on:",
                                 .pin = "P0.1",
                                 .statusReg = kP0skip,
                                 .statusMask = 0x02};

// ---- Voltage reference ----

// VREF on P0.0; the internal regulator as reference on bit 4, the gain on bit 7.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 10507,
    .vrefPin = 10579,
    .vdd = 10580,
    .pinStatus = 10694,
    .configurePortIO = kConfigurePortIO,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 10581,
    .bias = 10582,
    .buffer = 10584,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = kP0mdin,
    .pinSkip = kP0skip,
    .pinMask = 0x01,
    .gain2x = 10726,
    .gain1x = 10727,
    .gain2xText = "2x Gain",
    .gain1xText = "1x Gain",
    .regulatorRef = 10724,
    .caption = "Reference Control",
    .cx = 280, // the pin status in its longest form on one line
    .regulatorRefText = "Internal Regulator",
    .regulatorGreysSelect = true,
};

// ---- Voltage regulator ----

constexpr const char* kBypassWarning =
    "Bypass mode is for use with an external regulator as the supply\n"
    "voltage only. Never place the regulator in bypass mode when\n"
    "the VDD supply voltage is greater than the specifications\n"
    "given in the datasheet. Doing so may cause permanent damage\n"
    "to the device.";

// REG0CN bits 7, 6 and 0, each a pair of radios; bypass mode warns.
constexpr pages::SupplyRadioPair kRegulatorPairs[] = {
    {0xFFFF, "STOP Mode", 10752, 10753, "Regulator is active in STOP mode", "Regulator is shut down in STOP mode",
     0x80},
    {0xFFFF, "Bypass Internal Regulator", 10754, 10755, "Regulator operates in Normal mode",
     "Regulator operates in Bypass mode", 0x40, kBypassWarning, "IMPORTANT WARNING"},
    {0xFFFF, "OTP Power Controller", 10948, 10949, "Regulator operates in Normal mode",
     "Regulator operates in Low Power mode", 0x01},
};

const pages::SupplyFormBinding kRegulator = {.dialogId = 10756,
                                             .caption = "Voltage Regulator",
                                             .reg = 0,
                                             .box = 0,
                                             .boxGroup = nullptr,
                                             .boxText = nullptr,
                                             .boxMask = 0,
                                             .off = 0,
                                             .on = 0,
                                             .radioGroup = nullptr,
                                             .offText = nullptr,
                                             .onText = nullptr,
                                             .radioMask = 0,
                                             .morePairs = kRegulatorPairs};

void RunAdc(CDeviceView& view) {
    CAdc0PropPage page;
    pages::RunAdc0Sheet(view, page, {kADC, kPortIO, kInterrupts});
}

void RunComparator(CDeviceView& view) {
    CComparator0PropPage page;
    pages::RunComparatorPages(view, "Comparator", {&page});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
    module.AddDialog(pages::ComparatorPcaTemplate(kComparator0, kPreview));
    module.AddDialog(pages::IdaTemplate(kIda0, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kRegulator, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_AMBREK_ADC, &RunAdc},
    {Registry(), ID_AMBREK_COMPARATOR, &RunComparator},
    {Registry(), ID_AMBREK_DAC, [](CDeviceView& view) { pages::RunIdaSheetOf<CIda0PropPage>(view, kDAC, "DAC"); }},
    {Registry(), ID_AMBREK_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), ID_AMBREK_VOLTAGE_REGULATOR,
     [](CDeviceView& view) { pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg); }},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CIda0PropPage, CIdaPage, kIda0, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kRegulator, kContext)

} // namespace ambrek
