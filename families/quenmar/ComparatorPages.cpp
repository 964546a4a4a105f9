#include "ComparatorPages.h"

#include "Context.h"
#include "PortIOPages.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"

namespace quenmar {

namespace {

using pages::ComparatorInputs;
using pages::PortPinInput;

// Four inputs per multiplexer, the row is the code; Quenmar01 and 04 have their own package.
ComparatorInputs Inputs(std::initializer_list<const char*> pins) {
    ComparatorInputs list;
    int code = 0;
    for (const char* pin : pins) list.push_back(PortPinInput(pin, code++));
    return list;
}

template <int n>
const ComparatorInputs& InputsOf(int deviceId, bool negative) {
    static const ComparatorInputs k[2][2][2] = {
        {{Inputs({"P1.0", "P1.4", "P2.0", "P2.4"}), Inputs({"P1.1", "P1.5", "P2.1", "P2.5"})},
         {Inputs({"P1.4", "P2.3", "P3.1", "P3.5"}), Inputs({"P1.5", "P2.4", "P3.2", "P3.6"})}},
        {{Inputs({"P1.2", "P1.6", "P2.2", "P2.6"}), Inputs({"P1.3", "P1.7", "P2.3", "P2.7"})},
         {Inputs({"P2.0", "P2.5", "P3.3", "P3.7"}), Inputs({"P2.1", "P2.6", "P3.4", "P4.0"})}},
    };
    return k[n][HasPort4(deviceId) ? 1 : 0][negative ? 1 : 0];
}

template <int n>
int EntryOfCode(int deviceId, bool negative, int code) {
    return pages::SingleCrossbarEntryOfCode(InputsOf<n>(deviceId, negative), code);
}

// P2.6 and P2.7 count as skipped on the Comparator1 page.
constexpr int kComparator1Skipped[] = {22, 23};

// The single-crossbar comparator on Quenmar's ids and positions: mux fields on bits 1-0 and 5-4,
// PnMDIN at 0, PnSKIP at 9, XBR0 at 13; P4.0 has no pin check.
pages::ComparatorBinding Comparator(int n) {
    const pages::SingleCrossbarComparatorIds ids = {.dialogIds = {16824, 16825},
                                                     .enable = 16565,
                                                     .configurePortIO = 16601,
                                                     .positiveList = 16649,
                                                     .positiveStatus = 16605,
                                                     .crossbarStatus = {16597, 16790}};
    pages::ComparatorBinding b = pages::SingleCrossbarComparatorBinding(n, ids, n == 0 ? InputsOf<0> : InputsOf<1>,
                                                                        n == 0 ? EntryOfCode<0> : EntryOfCode<1>);
    b.negativeList = 16651;
    b.negativeStatus = 16607;
    b.crossbarAltStatus = n == 0 ? 16599 : 16791;
    b.lastPin = 31;
    b.p0skip = 9;
    b.xbr0 = 13;
    b.positiveMask = 0x03;
    b.negativeMask = 0x30;
    if (n == 1) b.skippedPins = kComparator1Skipped;
    b.compactCy = 287;
    return b;
}

const pages::ComparatorBinding kComparator0 = Comparator(0);
const pages::ComparatorBinding kComparator1 = Comparator(1);

// The comparator pages' "Configure Port I/O" adds the port 4 page on the parts with port 4.
INT_PTR RunComparatorCrossbar(Periph* portIO) { return OpenCrossbarWithPort4(portIO); }

const pages::FamilyContext kComparatorContext = [] {
    pages::FamilyContext c = kContext;
    c.runCrossbar = RunComparatorCrossbar;
    return c;
}();

// The smaller form with the "Comparator ..." groups, without the PCA group.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ComparatorPcaTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorPcaTemplate(kComparator1, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_COMPARATOR, &pages::RunComparatorPair<CComparator0PropPage, CComparator1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kComparatorContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kComparatorContext)

} // namespace quenmar
