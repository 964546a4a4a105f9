#include "ComparatorPages.h"

#include "AnalogPages.h"
#include "Context.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

using pages::CComparatorPage;
using pages::ComparatorInputs;

namespace {

// The even pins on the positive input, the odd pins on the negative, code n for pins 2n and
// 2n + 1; "None" (code 0xF) last. The smaller package lacks P2.3 to P2.6.
ComparatorInputs Inputs(bool negative, bool small) {
    static const char* const kNames[2][12] = {
        {"P0.0", "P0.2", "P0.4", "P0.6", "P1.0", "P1.2", "P1.4", "P1.6", "P2.0", "P2.2", "P2.4", "P2.6"},
        {"P0.1", "P0.3", "P0.5", "P0.7", "P1.1", "P1.3", "P1.5", "P1.7", "P2.1", "P2.3", "P2.5", "P2.7"}};
    ComparatorInputs list;
    for (int n = 0; n < 12; ++n) {
        const int pin = 2 * n + (negative ? 1 : 0);
        if (small && pin >= 19 && pin <= 22) continue;
        list.push_back(pages::PortPinInput(kNames[negative ? 1 : 0][n], n));
    }
    list.push_back({"None", 0x0F, -1, "No Pin Selected"});
    return list;
}

const ComparatorInputs& InputList(int deviceId, bool negative) {
    static const ComparatorInputs lists[2][2] = {{Inputs(false, false), Inputs(true, false)},
                                                 {Inputs(false, true), Inputs(true, true)}};
    return lists[SmallPackage(deviceId) ? 1 : 0][negative ? 1 : 0];
}

// A listed code selects its entry; any other (a pin the package lacks, 0xC to 0xE) selects none.
int EntryOfCode(int deviceId, bool negative, int code) {
    const ComparatorInputs& list = InputList(deviceId, negative);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return int(i);
    return pages::kClearSelection;
}

// Both pages share the control ids; the registers, texts and status boxes are per comparator.
pages::ComparatorBinding ComparatorBinding(int n) {
    const bool first = n == 0;
    return {
        .dialogId = first ? 13049u : 13050u,
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = 13211,
        .posHystFirst = 13524,
        .negHystFirst = 13528,
        .rising = 13214,
        .falling = 13215,
        .slider = 13217,
        .configureInterrupts = 13216,
        .configurePortIO = 13240,
        .positiveList = 13285,
        .negativeList = 13286,
        .positiveStatus = 13244,
        .negativeStatus = 13246,
        .interruptStatus = first ? 13212u : 13108u,
        .crossbarStatus = first ? 13236u : 13109u,
        .crossbarAltStatus = first ? 13238u : 13110u,
        .interruptBit = BYTE(first ? 0x20 : 0x40),
        .crossbarBit = BYTE(first ? 0x10 : 0x40),
        .crossbarAltBit = BYTE(first ? 0x20 : 0x80),
        .lastPin = 23,
        .inputs = InputList,
        .entryOfCode = EntryOfCode,
        .eie1 = 1,
        .p0mdin = 0,
        .p0skip = 6,
        .xbr0 = 10,
        .highSpeed = 13213,
    };
}

const pages::ComparatorBinding kComparator0 = ComparatorBinding(0);
const pages::ComparatorBinding kComparator1 = ComparatorBinding(1);

void RunComparators(CDeviceView& view) {
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    pages::RunComparatorPages(view, "Comparator", {&page0, &page1});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_COMPARATOR, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

INT_PTR RunComparator0Sheet(Periph* comparators) {
    return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators);
}

} // namespace yelvik
