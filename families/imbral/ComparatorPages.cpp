#include "ComparatorPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"

namespace imbral {

using pages::CComparatorPage;
using pages::ComparatorInputs;

namespace {

// An input pin "Pp.b" with its multiplexer code.
pages::ComparatorInput Pin(const char* name, int code) { return {name, code, (name[1] - '0') * 8 + (name[3] - '0'), ""}; }

// The lists of comparator n, [port 4][negative]; a list position is the code but where a code is
// missing (comparator 1 without port 4 has no code 3).
const ComparatorInputs& Inputs(int n, bool port4, bool negative) {
    static const ComparatorInputs lists[2][2][2] = {
        {{{Pin("P1.0", 0), Pin("P1.4", 1), Pin("P2.0", 2), Pin("P2.4", 3), Pin("P0.0", 4)},
          {Pin("P1.1", 0), Pin("P1.5", 1), Pin("P2.1", 2), Pin("P2.5", 3), Pin("P0.1", 4)}},
         {{Pin("P2.0", 0), Pin("P2.5", 1), Pin("P3.4", 2), Pin("P4.3", 3), Pin("P0.3", 4)},
          {Pin("P2.1", 0), Pin("P2.6", 1), Pin("P3.5", 2), Pin("P4.4", 3), Pin("P0.4", 4)}}},
        {{{Pin("P1.2", 0), Pin("P1.6", 1), Pin("P2.2", 2), Pin("P0.4", 4)},
          {Pin("P1.3", 0), Pin("P1.7", 1), Pin("P2.3", 2), Pin("P0.5", 4)}},
         {{Pin("P2.2", 0), Pin("P3.0", 1), Pin("P3.7", 2), Pin("P4.5", 3), Pin("P1.1", 4)},
          {Pin("P2.3", 0), Pin("P3.1", 1), Pin("P4.0", 2), Pin("P4.6", 3), Pin("P1.2", 4)}}},
    };
    return lists[n][port4 ? 1 : 0][negative ? 1 : 0];
}

template <int N>
const ComparatorInputs& InputsOf(int deviceId, bool negative) {
    return Inputs(N, HasPort4(deviceId), negative);
}

// A code without an entry leaves the list without a selection.
template <int N>
int EntryOfCode(int deviceId, bool negative, int code) {
    const ComparatorInputs& list = InputsOf<N>(deviceId, negative);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return int(i);
    return pages::kClearSelection;
}

// Both pages share the layout and control ids; the registers, bits and status boxes are each
// comparator's.
pages::ComparatorBinding Binding(int n) {
    const bool first = n == 0;
    return {
        .dialogId = first ? 20582u : 20583u,
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = 20646,
        .posHystFirst = 20648,
        .negHystFirst = 20652,
        .rising = 20656,
        .falling = 20657,
        .slider = 20659,
        .configureInterrupts = 20658,
        .configurePortIO = 20667,
        .positiveList = 20671,
        .negativeList = 20672,
        .positiveStatus = 20669,
        .negativeStatus = 20670,
        .interruptStatus = 20647,
        .crossbarStatus = first ? 20665u : 20829u,
        .crossbarAltStatus = first ? 20666u : 20830u,
        .interruptBit = BYTE(first ? 0x20 : 0x40),
        .crossbarBit = BYTE(first ? 0x10 : 0x40),
        .crossbarAltBit = BYTE(first ? 0x20 : 0x80),
        .lastPin = 39,
        .inputs = first ? &InputsOf<0> : &InputsOf<1>,
        .entryOfCode = first ? &EntryOfCode<0> : &EntryOfCode<1>,
        .eie1 = 1,
        .p0mdin = 0,
        .p0skip = 10,
        .xbr0 = 14,
        .listsInTemplate = true,
        .positiveMask = 0x07,
        .negativeMask = 0x70,
        .portsWithSkip = 4,
    };
}

const pages::ComparatorBinding kComparator0 = Binding(0);
const pages::ComparatorBinding kComparator1 = Binding(1);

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
    {Registry(), ID_IMBRAL_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace imbral
