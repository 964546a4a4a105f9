/*
 * Binds the shared four-pin comparator page to two comparators and enters it in the family's page
 * registry. Both bindings come from one id table and differ only in the number given to
 * Comparator(); page classes, templates and the menu command rest on these two constants. The
 * command opens both pages together, while RunComparator0Sheet opens the first one alone and
 * serves as kContext's runComparator0 hook.
 */
#include "ComparatorPages.h"

#include "Context.h"
#include "PortIOPages.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

using pages::CComparatorPage;

namespace {

// Both pages share their control ids.
constexpr pages::FourPinComparatorIds kIds = {.dialogIds = {9691, 9692},
                                              .enable = 9581,
                                              .configurePortIO = 9600,
                                              .positiveList = 9831,
                                              .negativeList = 9602,
                                              .positiveStatus = 9789,
                                              .negativeStatus = 9601,
                                              .crossbarStatus = {9598, 9671},
                                              .crossbarAltStatus = {9599, 9672}};
// "Configure Port I/O" opens both port I/O pages.
pages::ComparatorBinding Comparator(int n) {
    pages::ComparatorBinding b = pages::FourPinComparatorBinding(n, kIds);
    // Must follow the shared builder, which returns a complete binding; set earlier, the value
    // would be overwritten.
    b.runPortIO = OpenPortIOSheet;
    return b;
}
const pages::ComparatorBinding kComparator0 = Comparator(0);
const pages::ComparatorBinding kComparator1 = Comparator(1);

void AddTemplates(CResourceModule& module) {
    pages::AddComparatorTemplates(module, {&kComparator0, &kComparator1}, kPreview);
}

// Constructing the entries does the registering, as nothing else here refers to the array.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_COMPARATORS, &pages::RunComparatorPair<CComparator0PropPage, CComparator1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace vantor
