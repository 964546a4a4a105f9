#include "ComparatorPages.h"

#include "Context.h"
#include "TarvenDocs.h"
#include "TarvenView.h"

namespace tarven {

using pages::CComparatorPage;
using pages::ComparatorInputs;
using pages::PortPinInput;

namespace {

// Five inputs a side, codes 0 to 4; codes 5 to 7 leave the list as it was.
const ComparatorInputs& Inputs(int n, bool negative) {
    static const ComparatorInputs kLists[2][2] = {
        {{PortPinInput("P1.0", 0), PortPinInput("P1.4", 1), PortPinInput("P2.0", 2), PortPinInput("P2.4", 3),
          PortPinInput("P0.0", 4)},
         {PortPinInput("P1.1", 0), PortPinInput("P1.5", 1), PortPinInput("P2.1", 2), PortPinInput("P2.5", 3),
          PortPinInput("P0.1", 4)}},
        {{PortPinInput("P1.2", 0), PortPinInput("P1.6", 1), PortPinInput("P2.2", 2), PortPinInput("P2.6", 3),
          PortPinInput("P0.4", 4)},
         {PortPinInput("P1.3", 0), PortPinInput("P1.7", 1), PortPinInput("P2.3", 2), PortPinInput("P2.7", 3),
          PortPinInput("P0.5", 4)}}};
    return kLists[n][negative ? 1 : 0];
}

template <int N>
const ComparatorInputs& InputsOf(int, bool negative) {
    return Inputs(N, negative);
}

int EntryOfCode(int, bool, int code) { return code >= 0 && code <= 4 ? code : pages::kKeepSelection; }

// Both pages share their control ids; PnMDIN at 0, PnSKIP at 8 (none for port 3), XBR0 at 11.
pages::ComparatorBinding Comparator(int n) {
    pages::ComparatorBinding b = pages::SingleCrossbarComparatorBinding(
        n, {.dialogIds = {21552, 21553}, .enable = 21890, .configurePortIO = 21888, .positiveList = 21894,
            .positiveStatus = 21891, .crossbarStatus = {21886, 21884}},
        n == 0 ? &InputsOf<0> : &InputsOf<1>, EntryOfCode);
    b.posHystFirst = 21870;
    b.negHystFirst = 21874;
    b.rising = 21878;
    b.falling = 21879;
    b.slider = 21881;
    b.configureInterrupts = 21880;
    b.negativeList = 21895;
    b.negativeStatus = 21892;
    b.interruptStatus = 21889;
    b.crossbarAltStatus = n == 0 ? 21887 : 21885;
    b.lastPin = 23;
    b.p0skip = 8;
    b.xbr0 = 11;
    b.portsWithSkip = 3;
    return b;
}
const pages::ComparatorBinding kComparator0 = Comparator(0);
const pages::ComparatorBinding kComparator1 = Comparator(1);

void AddTemplates(CResourceModule& module) {
    pages::AddComparatorTemplates(module, {&kComparator0, &kComparator1}, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_TARVEN_COMPARATORS, &pages::RunComparatorPair<CComparator0PropPage, CComparator1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace tarven
