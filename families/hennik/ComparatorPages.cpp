/*
 * Builds one binding per comparator from a shared set of control ids and registers the pages and
 * their templates with the family. The binding's callbacks look up the selectable pins: Inputs
 * gives the list for a part and side, and EntryOfCode searches that same list for a register code.
 * The menu command runs both pages, while RunComparator0Sheet opens the first one alone.
 */
#include "ComparatorPages.h"

#include "Context.h"
#include "HennikDocs.h"
#include "HennikView.h"
#include "PortIOPages.h"

#include <array>

namespace hennik {

using pages::CComparatorPage;

namespace {

using pages::ComparatorInputs;
using pages::PortPinInput;

// Both pages share their control ids; CP0A's text two above CP0's.
constexpr pages::FourPinComparatorIds kIds = {.dialogIds = {8938, 8939},
                                              .enable = 8667,
                                              .configurePortIO = 8703,
                                              .positiveList = 8750,
                                              .negativeList = 8752,
                                              .positiveStatus = 8707,
                                              .negativeStatus = 8709,
                                              .crossbarStatus = {8699, 8928},
                                              .crossbarAltStatus = {8701, 8930}};

// Three pins a side on Hennik02; Hennik01 adds its P2.4 to P2.7 pin as the fourth.
template <int N>
const ComparatorInputs& Inputs(int deviceId, bool negative) {
    // Indexed by comparator, side and code. A list starts at P1.(2N + side) and moves four pins
    // per code: comparator 1, negative, code 2 is P1.3 plus eight pins, P2.3.
    static const char* const kNames[2][2][4] = {{{"P1.0", "P1.4", "P2.0", "P2.4"}, {"P1.1", "P1.5", "P2.1", "P2.5"}},
                                                {{"P1.2", "P1.6", "P2.2", "P2.6"}, {"P1.3", "P1.7", "P2.3", "P2.7"}}};
    // Built once per comparator on the first call and never changed, so the references handed out
    // stay valid.
    static const auto lists = [] {
        std::array<std::array<ComparatorInputs, 2>, 2> l; // [Hennik01][negative]
        for (int part = 0; part < 2; ++part)
            for (int neg = 0; neg < 2; ++neg)
                for (int code = 0; code < (part ? 4 : 3); ++code)
                    l[part][neg].push_back(PortPinInput(kNames[N][neg][code], code));
        return l;
    }();
    return lists[IsHennik01(deviceId) ? 1 : 0][negative ? 1 : 0];
}

// A code without an entry (3 on Hennik02) selects nothing; its status reads analog and not
// skipped.
template <int N>
int EntryOfCode(int deviceId, bool negative, int code) {
    // Only the low two bits select a pin: 0x32 is looked up as code 2.
    return pages::SingleCrossbarEntryOfCode(Inputs<N>(deviceId, negative), code & 0x03);
}

pages::ComparatorBinding Comparator(int n) {
    pages::ComparatorBinding b = pages::FourPinComparatorBinding(n, kIds);
    // The callbacks receive the part and side but no comparator number, so the number is fixed by
    // the template instance.
    b.inputs = n == 0 ? &Inputs<0> : &Inputs<1>;
    b.entryOfCode = n == 0 ? &EntryOfCode<0> : &EntryOfCode<1>;
    b.runPortIO = OpenPortIOSheet; // both port I/O pages
    b.noSelectionStatus = "Pin is Analog and Not Skipped: NOT Configured Properly";
    return b;
}

const pages::ComparatorBinding kComparator0 = Comparator(0);
const pages::ComparatorBinding kComparator1 = Comparator(1);

void AddTemplates(CResourceModule& module) {
    pages::AddComparatorTemplates(module, {&kComparator0, &kComparator1}, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HENNIK_COMPARATORS, &pages::RunComparatorPair<CComparator0PropPage, CComparator1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace hennik
