#include "AnalogPages.h"

#include "Context.h"
#include "JastelDocs.h"
#include "JastelView.h"

namespace jastel {

namespace {

using pages::CComparatorPage;
using pages::CReferenceControlPage;
using pages::ComparatorBinding;

constexpr int kEie1 = 2, kPrt1mx = 1;
const char* const kHysteresis[4] = {"Disabled", "2 mV", "4 mV", "10 mV"};

// Comparator n on CPTnCN (position n); no mode or multiplexer register; EIE1 bits 4 and 5
// (comparator 0) or 6 and 7 (comparator 1); CP0 and CP1 on PRT1MX bits 0 and 1.
ComparatorBinding Binding(int n) {
    return {
        .dialogId = n ? 1695u : 1694u,
        .name = n ? "Comparator1" : "Comparator0",
        .signal = n ? "CP1" : "CP0",
        .regName = n ? "CPT1CN" : "CPT0CN",
        .control = n,
        .mux = -1,
        .mode = -1,
        .otherControl = 1 - n,
        .enable = 1696,
        .posHystFirst = 1698,
        .negHystFirst = 1702,
        .rising = 0,
        .falling = 0,
        .slider = 0,
        .configureInterrupts = 1707,
        .configurePortIO = 1709,
        .positiveList = 0,
        .negativeList = 0,
        .positiveStatus = 0,
        .negativeStatus = 0,
        .interruptStatus = n ? 1711u : 1706u,
        .crossbarStatus = n ? 1712u : 1708u,
        .crossbarAltStatus = 0,
        .interruptBit = BYTE(n ? 0x80 : 0x20),
        .crossbarBit = BYTE(n ? 0x02 : 0x01),
        .crossbarAltBit = 0,
        .lastPin = -1,
        .inputs = nullptr,
        .entryOfCode = nullptr,
        .eie1 = kEie1,
        .xbr0 = kPrt1mx,
        .hysteresisTexts = kHysteresis,
        .settlingLoops = 60,
        .settlingTime = "20us",
        .fallingStatus = n ? 1710u : 1697u,
        .fallingBit = BYTE(n ? 0x40 : 0x10),
    };
}

const ComparatorBinding kComparator0 = Binding(0);
const ComparatorBinding kComparator1 = Binding(1);

void RunComparators(CDeviceView& view) {
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    pages::RunComparatorPages(view, "Comparator", {&page0, &page1});
}

// REF0CN bits 1-0: the VREF pin (0) or VDD (3); no other bits.
constexpr pages::ReferenceChoice kReferences[] = {
    {1897, "External VREF", 0x00, 0x03, false},
    {1898, "VDD", 0x03, 0x03, false},
};

const pages::ReferenceControlBinding kRef0 = {
    .dialogId = 1896,
    .vrefPin = 1897,
    .vdd = 1898,
    .pinStatus = 0,
    .configurePortIO = 0,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 0,
    .bias = 0,
    .buffer = 0,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = nullptr,
    .initialStatus = nullptr,
    .ref0cn = 0,
    .caption = "Reference Control 0",
    .choices = kReferences,
    .cx = 242,
    .cy = 150,
    .choiceMask = 0x03,
};

void AddTemplates(CResourceModule& module) {
    for (const ComparatorBinding* b : {&kComparator0, &kComparator1})
        module.AddDialog(pages::ComparatorHysteresisTemplate(*b, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kRef0, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JASTEL_COMPARATORS, &RunComparators},
    {Registry(), ID_JASTEL_VOLTAGE_REFERENCE,
     [](CDeviceView& view) {
         pages::RunReferenceControlCommand<CVoltageRef0PropPage>(view, kVoltageRef, kPortIO);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)
IMPLEMENT_FAMILY_CLASS(CVoltageRef0PropPage, CReferenceControlPage, kRef0, kContext)

} // namespace jastel
