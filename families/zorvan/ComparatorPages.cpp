/*
 * Describes the two Zorvan comparator pages by one function that fills a binding from a table row
 * and from the comparator's number. What differs irregularly, such as ids, names and bits, is in
 * the table; register positions are computed. The two bindings then serve both the dialog
 * templates and the page classes. The pages open together from the menu command, or Comparator0
 * opens alone on a peripheral supplied by the caller.
 */
#include "ComparatorPages.h"

#include "Context.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"

namespace zorvan {

namespace {

using pages::CComparatorPage;
using pages::ComparatorBinding;

constexpr int kEie1 = 2, kXbr0 = 9, kXbr1 = 10;

struct ComparatorRow {
    UINT dialogId;
    const char* name;
    const char* signal;
    const char* regName;
    UINT fallingStatus, risingStatus, crossbarStatus;
    // The four masks of the two rows lie in the same register, EIE1, so they must not overlap:
    // 0x10 and 0x20 for CP0, 0x40 and 0x80 for CP1.
    BYTE fallingBit, risingBit;
    // Kept per row because the outputs are enabled in different registers: CP0 by bit 7 of XBR0,
    // CP1 by bit 0 of XBR1.
    int crossbarPos;
    BYTE crossbarBit;
};

const ComparatorRow kRows[2] = {
    {6051, "Comparator0", "CP0", "CPT0CN", 6180, 6189, 6205, 0x10, 0x20, kXbr0, 0x80},
    {6052, "Comparator1", "CP1", "CPT1CN", 6497, 6498, 6499, 0x40, 0x80, kXbr1, 0x01},
};

// Comparator n on CPTnCN (2n) and CPTnMD (2n + 1); the wait loop's variable serves both.
ComparatorBinding Binding(int n) {
    // n must be 0 or 1. For n = 1 the control register is at 2, the mode register at 3 and the
    // other comparator's control at 2 * (1 - 1) = 0.
    const ComparatorRow& r = kRows[n];
    return {
        .dialogId = r.dialogId,
        .name = r.name,
        .signal = r.signal,
        .regName = r.regName,
        .control = 2 * n,
        .mux = -1,
        .mode = 2 * n + 1,
        .otherControl = 2 * (1 - n),
        .enable = 6179,
        .posHystFirst = 6181,
        .negHystFirst = 6185,
        .rising = 0,
        .falling = 0,
        .slider = 6191,
        .configureInterrupts = 6190,
        .configurePortIO = 6206,
        .positiveList = 0,
        .negativeList = 0,
        .positiveStatus = 0,
        .negativeStatus = 0,
        .interruptStatus = r.risingStatus,
        .crossbarStatus = r.crossbarStatus,
        .crossbarAltStatus = 0,
        .interruptBit = r.risingBit,
        .crossbarBit = r.crossbarBit,
        .crossbarAltBit = 0,
        .lastPin = -1,
        .inputs = nullptr,
        .entryOfCode = nullptr,
        .eie1 = kEie1,
        .xbr0 = r.crossbarPos,
        .updatePaging = UpdateComparatorGroupPaging,
        .settlingLoops = 60,
        .settlingTime = "20us",
        // Comparator 1 also sets CPT1MD bits 5-4 after its wait.
        .settlingTailC = n == 1 ? "    CPT1MD    |= 0x30;\r\n" : nullptr,
        .settlingTailAsm = n == 1 ? "    orl  CPT1MD,    #030h\r\n" : nullptr,
        .fallingStatus = r.fallingStatus,
        .fallingBit = r.fallingBit,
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
        module.AddDialog(pages::ComparatorStatusTemplate(*b, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ZORVAN_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

// Works on the peripheral passed in and needs no view, unlike RunComparators.
INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace zorvan
