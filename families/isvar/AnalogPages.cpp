#include "AnalogPages.h"

#include "Context.h"
#include "IsvarDocs.h"
#include "IsvarView.h"

namespace isvar {

using pages::CAdc0Page;
using pages::CComparatorPage;
using pages::CReferenceControlPage;
using pages::ComparatorInputs;

namespace {

// ---- ADC0 --------------------------------------------------------------------------------------

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 1517,
    .targetBox = 1390,
    .fclkBox = 1268,
    .changeClock = 1276,
    .adc0cf = 1,
    .adc0cn = 2,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
};

// Low power track mode sets the tracking texts and the CNVSTR radio's.
const pages::Adc0Binding::CnvstrTexts kTrackTexts = {"when CNVSTR is logic low (conversion on rising edge)",
                                                     "on rising edge of CNVSTR"};

// AMX0SL bits 3-0: P0.0 to P0.7, "Temp Sensor" (8), "VDD" (9); bits 7-4: P0.0 to P0.7, "GND" (8).
// P0.7 has no skip bit: its entry tests no bit of XBR0, so it never counts as skipped.
void FillAdcInputTables(int, pages::MuxInputTable& positive, pages::MuxInputTable& negative) {
    static const char* const kPins[] = {"P0.0", "P0.1", "P0.2", "P0.3", "P0.4", "P0.5", "P0.6", "P0.7"};
    for (pages::MuxInputTable* table : {&positive, &negative})
        for (BYTE code = 0; code < 8; ++code) {
            if (code < 7)
                pages::AddMuxInput(*table, kPins[code], code, 0, 2, 1, nullptr);
            else
                table->Add(BYTE(table->Entries().size()), kPins[code], code, 0, 0x80, 2, 0);
        }
    pages::AddMuxInput(positive, "Temp Sensor", 8, 0, 2, 1, "Temp Sensor Selected");
    pages::AddMuxInput(positive, "VDD", 9, 0, 2, 1, "VDD Selected");
    pages::AddMuxInput(negative, "GND", 8, 0, 2, 1, "GND Selected");
}

// AMX0SL 0 (both inputs), ADC0CF 1 (divider bits 7-3, gain bits 1-0), ADC0CN 2, the 8-bit window
// ADC0GT 3 and ADC0LT 4. CNVSTR on P0.6 (XBR0 bit 6). ADC0 and its window on EIE1 bits 2 and 1.
pages::Adc0Binding AdcBinding() {
    pages::Adc0Binding b = {
        .dialogId = 1516,
        .enableAdc = 1381,
        .startRadios = {1406, 1408, 1410, 1409, 1411},
        .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                       "on overflow of Timer 1", "on rising edge of CNVSTR"},
        .trackingHead = 1386,
        .trackingTail = 1387,
        .cnvstrStatus = 1397,
        .ad0scBox = 1392,
        .changeSar = 1391,
        .sarClockBox = 1390,
        .inputList = 1388,
        .inputStatus = 1368,
        .configurePortIO = kConfigurePortIO,
        .configureInterrupts = 1393,
        .interruptText = 1394,
        .windowInterruptText = 1395,
        .greaterHigh = 1399,
        .greaterLow = 0,
        .lessHigh = 1248,
        .lessLow = 0,
        .adc0mx = 0,
        .adc0cf = 1,
        .adc0cn = 2,
        .adc0gth = 3,
        .adc0gtl = -1,
        .adc0lth = 4,
        .adc0ltl = -1,
        .registerCount = 5,
        .eightBitReg = -1,
        .eightBitMask = 0,
        .trackingReg = -1,
        .trackingMask = 0,
        .p0mdin = 0,
        .p0skip = 2,
        .eie1 = 1,
        .inputs = nullptr,
        .sar = &kCalculateSar,
        .inputMask = 0x0F,
        .pinCount = 8,
        .adcInterruptBit = 0x04,
        .windowInterruptBit = 0x02,
        .muxTables = FillAdcInputTables,
        .amx0n = 0,
        .negativeList = 1389,
        .negativeStatus = 1369,
        .modeText = 1396,
        .lowPowerTrack = 1384,
        .lowPowerTrackTexts = &kTrackTexts,
        .negativeShift = 4,
        .gainRadios = {1486, 1487, 1488, 1489},
    };
    b.compactGroups = true;
    return b;
}

const pages::Adc0Binding kAdc0 = AdcBinding();

// ---- Comparator0 ---------------------------------------------------------------------------

// The even pins on the positive input, the odd pins on the negative, code n for pins 2n and
// 2n + 1.
const ComparatorInputs& InputList(bool negative) {
    static const ComparatorInputs positive = {pages::PortPinInput("P0.0", 0), pages::PortPinInput("P0.2", 1),
                                              pages::PortPinInput("P0.4", 2), pages::PortPinInput("P0.6", 3)};
    static const ComparatorInputs negativeList = {pages::PortPinInput("P0.1", 0), pages::PortPinInput("P0.3", 1),
                                                  pages::PortPinInput("P0.5", 2), pages::PortPinInput("P0.7", 3)};
    return negative ? negativeList : positive;
}

int EntryOfCode(int, bool, int code) { return code >= 0 && code < 4 ? code : pages::kClearSelection; }

ComparatorInputs WithPins(ComparatorInputs list, std::initializer_list<int> pins) {
    size_t n = 0;
    for (int pin : pins) list[n++].pin = pin;
    return list;
}

const ComparatorInputs& PinnedInputs(int, bool negative) {
    static const ComparatorInputs lists[2] = {WithPins(InputList(false), {0, 2, 4, 6}),
                                              WithPins(InputList(true), {1, 3, 5, 7})};
    return lists[negative ? 1 : 0];
}

// CPT0MX: positive input bits 1-0, negative bits 5-4. The rising and falling interrupts on EIE1
// bits 5 and 4, CP0 and CP0A on XBR1 bits 4 and 5.
const pages::ComparatorBinding kComparator0 = {
    .dialogId = 1513,
    .name = "Comparator0",
    .signal = "CP0",
    .regName = "CPT0CN",
    .control = 0,
    .mux = 1,
    .mode = 2,
    .otherControl = -1,
    .enable = 1331,
    .posHystFirst = 1333,
    .negHystFirst = 1337,
    .rising = 0,
    .falling = 0,
    .slider = 1343,
    .configureInterrupts = 1342,
    .configurePortIO = 1365,
    .positiveList = 1388,
    .negativeList = 1389,
    .positiveStatus = 1368,
    .negativeStatus = 1369,
    .interruptStatus = 1341,
    .crossbarStatus = 1361,
    .crossbarAltStatus = 1363,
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
    .unskippedPinsFullText = true,
    .fallingStatus = 1332,
    .fallingBit = 0x10,
};

// ---- Reference control ----------------------------------------------------------------------

// VREF (bit 3 clear) enters on P0.0 (P0MDIN 0, XBR0 2); the temperature sensor on bit 2, the bias
// generator on bit 1.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 1515,
    .vrefPin = 1320,
    .vdd = 1321,
    .pinStatus = 1413,
    .configurePortIO = kConfigurePortIO,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 1322,
    .bias = 1323,
    .buffer = 0,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = 0,
    .pinSkip = 2,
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
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ISVAR_ADC, &pages::RunAdc0Command<CAdc0PropPage, kADC, kPortIO, kInterrupts>},
    {Registry(), ID_ISVAR_COMPARATOR, &RunComparator},
    {Registry(), ID_ISVAR_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc0Page, kAdc0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

INT_PTR RunComparatorSheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

} // namespace isvar
