/*
 * Binds the shared four-pin comparator engine to the Wendal dialogs, one property page per
 * comparator. Both bindings come from one id table and differ only in the comparator number. The
 * registry entries tie the menu command to the pair of pages and add their dialog templates to the
 * module. Other sheets can open comparator 0 by itself through RunComparator0Sheet.
 */
#include "ComparatorPages.h"

#include "Context.h"
#include "PortIOPages.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

using pages::CComparatorPage;

namespace {

// Both pages share their control ids; the negative list and status lie two ids above the
// positive ones, CP0A's text two above CP0's.
constexpr pages::FourPinComparatorIds kIds = {.dialogIds = {8424, 8425},
                                              .enable = 8167,
                                              .configurePortIO = 8203,
                                              .positiveList = 8250,
                                              .negativeList = 8252,
                                              .positiveStatus = 8207,
                                              .negativeStatus = 8209,
                                              .crossbarStatus = {8199, 8388},
                                              .crossbarAltStatus = {8201, 8389}};
// "Configure Port I/O" opens both port I/O pages.
pages::ComparatorBinding Comparator(int n) {
    // The engine's binding is complete but for the port I/O sheet, which is this family's own and
    // is set afterwards.
    pages::ComparatorBinding b = pages::FourPinComparatorBinding(n, kIds);
    b.runPortIO = OpenPortIOSheet;
    return b;
}
const pages::ComparatorBinding kComparator0 = Comparator(0);
const pages::ComparatorBinding kComparator1 = Comparator(1);

void AddTemplates(CResourceModule& module) {
    pages::AddComparatorTemplates(module, {&kComparator0, &kComparator1}, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_COMPARATORS, &pages::RunComparatorPair<CComparator0PropPage, CComparator1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

// Shows the first page alone on the record the caller passes, where the menu command runs both.
INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace wendal
