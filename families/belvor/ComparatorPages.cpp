#include "ComparatorPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"

namespace belvor {

namespace {

using pages::CComparatorPage;
using pages::ComparatorBinding;

constexpr int kEie1 = 2, kXbr0 = 6, kXbr1 = 7;
const char* const kHysteresis[4] = {"Disabled", "2 mV", "4 mV", "10 mV"};

// Comparator n on CPTnCN (position n); no mode or multiplexer register; EIE1 bits 4 and 5
// (comparator 0) or 6 and 7 (comparator 1); CP0 on XBR0 bit 7, CP1 on XBR1 bit 0.
ComparatorBinding Binding(int n) {
    return {
        .dialogId = n ? 2047u : 2045u,
        .name = n ? "Comparator1" : "Comparator0",
        .signal = n ? "CP1" : "CP0",
        .regName = n ? "CPT1CN" : "CPT0CN",
        .control = n,
        .mux = -1,
        .mode = -1,
        .otherControl = 1 - n,
        .enable = 2201,
        .posHystFirst = 2203,
        .negHystFirst = 2207,
        .rising = 0,
        .falling = 0,
        .slider = 0,
        .configureInterrupts = 2212,
        .configurePortIO = 2227,
        .positiveList = 0,
        .negativeList = 0,
        .positiveStatus = 0,
        .negativeStatus = 0,
        .interruptStatus = n ? 2474u : 2211u,
        .crossbarStatus = n ? 2475u : 2226u,
        .crossbarAltStatus = 0,
        .interruptBit = BYTE(n ? 0x80 : 0x20),
        .crossbarBit = BYTE(n ? 0x01 : 0x80),
        .crossbarAltBit = 0,
        .lastPin = -1,
        .inputs = nullptr,
        .entryOfCode = nullptr,
        .eie1 = kEie1,
        .xbr0 = n ? kXbr1 : kXbr0,
        .hysteresisTexts = kHysteresis,
        .settlingLoops = 60,
        .settlingTime = "20us",
        .fallingStatus = n ? 2473u : 2202u,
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

void AddTemplates(CResourceModule& module) {
    for (const ComparatorBinding* b : {&kComparator0, &kComparator1})
        module.AddDialog(pages::ComparatorHysteresisTemplate(*b, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace belvor
