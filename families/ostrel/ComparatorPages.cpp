/*
 * Serves three comparators with one page class and one dialog, switching each page instance to a
 * binding computed from a small table. The menu command shows three pages in a sheet, and a nested
 * sheet shows comparator 0 alone. Since the control ids are common to all the bindings, a single
 * template is enough, and a page must be given its comparator before its sheet runs.
 */
#include "ComparatorPages.h"

#include "Context.h"
#include "OstrelDocs.h"
#include "OstrelView.h"

namespace ostrel {

namespace {

using pages::ComparatorBinding;

// Positions of P2MDIN and P2MDOUT in the port record and of EIE1 in the interrupt record; they
// follow the order in which those records are built.
constexpr int kP2mdin = 1, kP2mdout = 5, kEie1 = 2;

// Holds what differs between comparators; crossbarPos is a position in the port record, and the
// BYTE members are single-bit masks.
struct ComparatorRow {
    const char* name;     // interrupt text
    const char* boxText;  // the enable box once shown
    const char* signal;
    const char* regName;
    BYTE interruptBit;
    int crossbarPos;
    BYTE crossbarBit, positivePin, negativePin;
};

// The crossbar bits lie in three different registers: 11 is XBR0, 12 is XBR1 and 13 is XBR3. The
// pin masks are bits of port 2, so 0x40 and 0x80 put comparator 0 on P2.6 and P2.7.
const ComparatorRow kRows[3] = {
    {"Comparator 0", "Comparator0", "CP0", "CPT0CN", 0x10, 11, 0x80, 0x40, 0x80},
    {"Comparator 1", "Comparator1", "CP1", "CPT1CN", 0x20, 12, 0x01, 0x04, 0x08},
    {"Comparator 2", "Comparator2", "CP2", "CPT2CN", 0x40, 13, 0x08, 0x10, 0x20},
};

// Comparator n on CPTnCN (2n) and CPTnMD (2n + 1), on the one dialog's controls; the wait loop's
// variable is shared by all three.
ComparatorBinding Binding(int n) {
    const ComparatorRow& r = kRows[n];
    // The remainder by 3 walks round to the other two comparators. For n = 1 the control is at 2
    // and the mode at 3, while the other controls are at 4 and 0.
    return {
        .dialogId = 3096,
        .name = "Comparator0",
        .signal = r.signal,
        .regName = r.regName,
        .control = 2 * n,
        .mux = -1,
        .mode = 2 * n + 1,
        .otherControl = 2 * ((n + 1) % 3),
        .enable = 3186,
        .posHystFirst = 3188,
        .negHystFirst = 3192,
        .rising = 3196,
        .falling = 3197,
        .slider = 3591,
        .configureInterrupts = 3198,
        .configurePortIO = 3223,
        .positiveList = 0,
        .negativeList = 0,
        .positiveStatus = 3465,
        .negativeStatus = 3466,
        .interruptStatus = 3592,
        .crossbarStatus = 3593,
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
        .caption = "Comparator %d",
        .interruptName = r.name,
        .lowerCaseStates = true,
        .activeEnableText = r.boxText,
    };
}

const ComparatorBinding kBindings[3] = {Binding(0), Binding(1), Binding(2)};

void RunComparators(CDeviceView& view) {
    // The arguments are string ids for the page captions, not comparator numbers.
    CComparatorPropPage page0(3595), page1(3596), page2(3597);
    page0.SelectComparator(0);
    page1.SelectComparator(1);
    page2.SelectComparator(2);
    pages::RunComparatorPages(view, "Comparator", {&page0, &page1, &page2});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ComparatorFixedPinsTemplate(kBindings[0], kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

using pages::CComparatorPage;

IMPLEMENT_DYNCREATE(CComparatorPropPage, CComparatorPage)

CComparatorPropPage::CComparatorPropPage() : CComparatorPage(kBindings[0], kContext) { SelectComparator(0); }

CComparatorPropPage::CComparatorPropPage(UINT captionId) : CComparatorPage(kBindings[0], kContext, captionId) {
    SelectComparator(0);
}

void CComparatorPropPage::SelectComparator(int number) {
    // A number outside 0 to 2 changes nothing, so the page stays on its previous comparator and
    // kBindings is not indexed out of bounds.
    if (number < 0 || number > 2) return;
    m_number = number;
    SelectBinding(kBindings[number]);
}

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparatorPropPage page(3595);
    page.SelectComparator(0);
    return pages::RunComparatorSheet(page, comparators);
}

} // namespace ostrel
