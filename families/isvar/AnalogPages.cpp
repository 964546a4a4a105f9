#include "AnalogPages.h"

#include "Context.h"
#include "IsvarDocs.h"
#include "IsvarView.h"

namespace isvar {

using pages::CComparatorPage;
using pages::CReferenceControlPage;
using pages::ComparatorInputs;

namespace {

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
};

void RunComparator(CDeviceView& view) {
    CComparator0PropPage page;
    pages::RunComparatorPages(view, "Comparator", {&page});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ISVAR_COMPARATOR, &RunComparator},
    {Registry(), ID_ISVAR_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

INT_PTR RunComparatorSheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

} // namespace isvar
