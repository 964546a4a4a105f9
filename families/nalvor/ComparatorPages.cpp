#include "ComparatorPages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"

namespace nalvor {

namespace {

using pages::ComparatorBinding;
using pages::CComparatorPage;

constexpr int kP2mdin = 1, kP2mdout = 4, kEie1 = 2;

struct ComparatorRow {
    UINT dialogId;
    const char* caption;
    const char* name;
    const char* signal;
    const char* regName;
    UINT interruptStatus, crossbarStatus;
    BYTE interruptBit;
    int crossbarPos;
    BYTE crossbarBit, positivePin, negativePin;
};

const ComparatorRow kRows[3] = {
    {4358, "Comparator 0", "Comparator0", "CP0", "CPT0CN", 4133, 4163, 0x10, 10, 0x80, 0x40, 0x80},
    {4359, "Comparator 1", "Comparator1", "CP1", "CPT1CN", 4470, 4469, 0x20, 11, 0x01, 0x04, 0x08},
    {4360, "Comparator 2", "Comparator2", "CP2", "CPT2CN", 4471, 4472, 0x40, 12, 0x08, 0x10, 0x20},
};

// Comparator n on CPTnCN (2n) and CPTnMD (2n + 1); the wait loop's variable is shared by all three.
ComparatorBinding Binding(int n) {
    const ComparatorRow& r = kRows[n];
    return {
        .dialogId = r.dialogId,
        .name = r.name,
        .signal = r.signal,
        .regName = r.regName,
        .control = 2 * n,
        .mux = -1,
        .mode = 2 * n + 1,
        .otherControl = 2 * ((n + 1) % 3),
        .enable = 4132,
        .posHystFirst = 4134,
        .negHystFirst = 4138,
        .rising = 4142,
        .falling = 4143,
        .slider = 4145,
        .configureInterrupts = 4144,
        .configurePortIO = 4167,
        .positiveList = 0,
        .negativeList = 0,
        .positiveStatus = 4467,
        .negativeStatus = 4468,
        .interruptStatus = r.interruptStatus,
        .crossbarStatus = r.crossbarStatus,
        .crossbarAltStatus = 0,
        .interruptBit = r.interruptBit,
        .crossbarBit = r.crossbarBit,
        .crossbarAltBit = 0,
        .lastPin = -1,
        .inputs = nullptr,
        .entryOfCode = nullptr,
        .eie1 = kEie1,
        .xbr0 = r.crossbarPos,
        .otherControl2 = 2 * ((n + 2) % 3),
        .updatePaging = UpdateComparatorPaging,
        .pinMdin = kP2mdin,
        .pinMdout = kP2mdout,
        .positivePinBit = r.positivePin,
        .negativePinBit = r.negativePin,
        .caption = r.caption,
    };
}

const ComparatorBinding kComparator0 = Binding(0);
const ComparatorBinding kComparator1 = Binding(1);
const ComparatorBinding kComparator2 = Binding(2);

void RunComparators(CDeviceView& view) {
    CComparator0PropPage page0;
    CComparator1PropPage page1;
    CComparator2PropPage page2;
    pages::RunComparatorPages(view, "Comparator", {&page0, &page1, &page2});
}

void AddTemplates(CResourceModule& module) {
    for (const ComparatorBinding* b : {&kComparator0, &kComparator1, &kComparator2})
        module.AddDialog(pages::ComparatorFixedPinsTemplate(*b, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator2PropPage, CComparatorPage, kComparator2, kContext)

} // namespace nalvor
