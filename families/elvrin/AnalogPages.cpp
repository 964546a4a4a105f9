#include "AnalogPages.h"

#include "Context.h"
#include "ElvrinDocs.h"
#include "ElvrinView.h"

namespace elvrin {

using pages::CAdc0Page;
using pages::CComparatorPage;
using pages::CReferenceControlPage;
using pages::CSupplyFormPage;
using pages::ComparatorInputs;

namespace {

// ---- ADC0 --------------------------------------------------------------------------------------

// AMX0SL bits 3-0: P0.0 to P0.7, then the temperature sensor (8) and VDD (9).
pages::AdcInputList AdcInputs(int) { return pages::PinsThenInternal(8, {"Temp Sensor", "VDD"}); }

// The dialog has no id of its own: 11812, with the family's calculator boxes; it divides the
// system clock.
const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 11812,
    .targetBox = 11621,
    .fclkBox = 11620,
    .changeClock = 11624,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
};

// AMX0SL, ADC0CF, ADC0CN and the window registers at 0 to 6; 8-bit mode on ADC0CF bit 2, the gain
// in its bits 1-0 (codes 2 and 3 check neither radio); P0.6 (XBR0 bit 6) for CNVSTR; P0.7 has no
// skip bit. ADC0 and its window on EIE1 bits 2 and 1.
const pages::Adc0Binding kAdc0 = {
    .dialogId = 11811,
    .enableAdc = 11792,
    .enable8Bit = 11790,
    .delayedTracking = 11793,
    .startRadios = {11804, 11805, 11807, 11806, 11808},
    .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                   "on overflow of Timer 1", "when CNVSTR is logic low"},
    .trackingHead = 11794,
    .trackingTail = 11795,
    .cnvstrStatus = 11673,
    .ad0scBox = 11798,
    .changeSar = 11797,
    .sarClockBox = 11796,
    .gainHalf = 11809,
    .gainOne = 11810,
    .inputList = 11774,
    .inputStatus = 11772,
    .configurePortIO = kConfigurePortIO,
    .configureInterrupts = 11799,
    .interruptText = 11800,
    .windowInterruptText = 11801,
    .greaterHigh = 11802,
    .greaterLow = 11803,
    .lessHigh = 11788,
    .lessLow = 11791,
    .adc0mx = 0,
    .adc0cf = 1,
    .adc0cn = 2,
    .adc0gth = 3,
    .adc0gtl = 4,
    .adc0lth = 5,
    .adc0ltl = 6,
    .registerCount = 7,
    .eightBitReg = 1,
    .eightBitMask = 0x04,
    .trackingReg = 2,
    .trackingMask = 0x40,
    .p0mdin = 0,
    .p0skip = 2,
    .inputs = AdcInputs,
    .sar = &kCalculateSar,
    .inputMask = 0x0F,
    .pinCount = 8,
    .adcInterruptBit = 0x04,
    .windowInterruptBit = 0x02,
    .selectedAfterName = true,
    .firstPinWithoutSkip = 7,
    .gainField = 0x03,
};

// ---- Comparator0 ---------------------------------------------------------------------------

// The even pins on the positive input, the odd pins on the negative, code n for pins 2n and
// 2n + 1; on Elvrin07 the positive list names P0.0 and P0.6 "N/A".
const ComparatorInputs& InputList(int deviceId, bool negative) {
    static const ComparatorInputs positive = {pages::PortPinInput("P0.0", 0), pages::PortPinInput("P0.2", 1),
                                              pages::PortPinInput("P0.4", 2), pages::PortPinInput("P0.6", 3)};
    static const ComparatorInputs positive07 = {pages::PortPinInput("N/A", 0), pages::PortPinInput("P0.2", 1),
                                                pages::PortPinInput("P0.4", 2), pages::PortPinInput("N/A", 3)};
    static const ComparatorInputs negativeList = {pages::PortPinInput("P0.1", 0), pages::PortPinInput("P0.3", 1),
                                                  pages::PortPinInput("P0.5", 2), pages::PortPinInput("P0.7", 3)};
    if (negative) return negativeList;
    return IsElvrin07(deviceId) ? positive07 : positive;
}

int EntryOfCode(int, bool, int code) { return code >= 0 && code < 4 ? code : pages::kClearSelection; }

ComparatorInputs WithPins(ComparatorInputs list, std::initializer_list<int> pins) {
    size_t n = 0;
    for (int pin : pins) list[n++].pin = pin;
    return list;
}

const ComparatorInputs& PinnedInputs(int deviceId, bool negative) {
    static const ComparatorInputs lists[3] = {WithPins(InputList(0, false), {0, 2, 4, 6}),
                                              WithPins(InputList(kElvrin07Id, false), {0, 2, 4, 6}),
                                              WithPins(InputList(0, true), {1, 3, 5, 7})};
    return lists[negative ? 2 : IsElvrin07(deviceId) ? 1 : 0];
}

// CPT0MX: positive input bits 1-0, negative bits 5-4. The rising and falling interrupts on EIE1
// bits 5 and 4, CP0 and CP0A on XBR1 bits 4 and 5.
const pages::ComparatorBinding kComparator0 = {
    .dialogId = 11776,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 11756,
    .posHystFirst = 11758,
    .negHystFirst = 11762,
    .rising = 0,
    .falling = 0,
    .slider = 11768,
    .configureInterrupts = 11767,
    .configurePortIO = 11771,
    .positiveList = 11774,
    .negativeList = 11775,
    .positiveStatus = 11772,
    .negativeStatus = 11773,
    .interruptStatus = 11766,
    .crossbarStatus = 11769,
    .crossbarAltStatus = 11770,
    .interruptBit = 0x20,
    .crossbarBit = 0x10,
    .crossbarAltBit = 0x20,
    .lastPin = 7,
    .inputs = PinnedInputs,
    .entryOfCode = EntryOfCode,
    .eie1 = 1,
    .p0mdin = 0,
    .p0skip = 2,
    .xbr0 = 3,
    .positiveMask = 0x03,
    .negativeMask = 0x30,
    .firstPinWithoutSkip = 7,
    .fallingStatus = 11757,
    .fallingBit = 0x10,
};

// ---- Reference control and voltage regulator --------------------------------------------

// VREF (bit 3 clear) enters on P0.0 (P0MDIN 0, XBR0 2); the temperature sensor and the internal
// regulator as the reference (bit 4), which greys the select while it is checked.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 11787,
    .vrefPin = 11783,
    .vdd = 11784,
    .pinStatus = 11786,
    .configurePortIO = kConfigurePortIO,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 11785,
    .bias = 0,
    .buffer = 0,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = 0,
    .pinSkip = 2,
    .pinMask = 0x01,
    .regulatorRef = 11789,
    .caption = "Reference Control",
    .cx = 280, // the pin status in its longest form on one line
    .regulatorRefText = "Internal Regulator",
    .regulatorGreysSelect = true,
};

// REG0CN: STOP mode (bit 7), bypass (bit 6, with its warning) and the OTP power controller's
// low-power mode (bit 0). The dialog and its radios have no ids of their own: 11813 to 11819.
constexpr pages::SupplyRadioPair kRegulatorPairs[] = {
    {0xFFFF, "Bypass Internal Regulator", 11816, 11817, "Regulator operates in Normal mode",
     "Regulator operates in Bypass mode", 0x40, pages::kBypassWarning, "IMPORTANT WARNING"},
    {0xFFFF, "OTP Power Controller", 11818, 11819, "Regulator operates in Normal mode",
     "Regulator operates in Low Power mode", 0x01},
};

const pages::SupplyFormBinding kRegulator = {.dialogId = 11813,
                                             .caption = "Voltage Regulator",
                                             .reg = 0,
                                             .box = 0,
                                             .boxGroup = nullptr,
                                             .boxText = nullptr,
                                             .boxMask = 0,
                                             .off = 11814,
                                             .on = 11815,
                                             .radioGroup = "STOP Mode",
                                             .offText = "Regulator is active in STOP mode",
                                             .onText = "Regulator is shut down in STOP mode",
                                             .radioMask = 0x80,
                                             .morePairs = kRegulatorPairs};

void RunComparator(CDeviceView& view) {
    CComparator0PropPage page;
    pages::RunComparatorPages(view, "Comparator", {&page});
}

void AddTemplates(CResourceModule& module) {
    pages::AddAdc0Templates(module, kAdc0, kPreview);
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kRegulator, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ELVRIN_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), ID_ELVRIN_COMPARATOR, &RunComparator},
    {Registry(), ID_ELVRIN_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), ID_ELVRIN_VOLTAGE_REGULATOR,
     [](CDeviceView& view) { pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kRegulator, kContext)

INT_PTR RunComparatorSheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

} // namespace elvrin
