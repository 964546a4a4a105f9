#include "ComparatorPages.h"

#include "Context.h"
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
const pages::ComparatorBinding kComparator0 = pages::FourPinComparatorBinding(0, kIds);
const pages::ComparatorBinding kComparator1 = pages::FourPinComparatorBinding(1, kIds);

void AddTemplates(CResourceModule& module) {
    pages::AddComparatorTemplates(module, {&kComparator0, &kComparator1}, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_COMPARATORS, &pages::RunComparatorPair<CComparator0PropPage, CComparator1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)
IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace wendal
