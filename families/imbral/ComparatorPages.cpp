#include "ComparatorPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"

namespace imbral {

using pages::CComparatorPage;

namespace {

// Both pages share the layout and control ids; the registers, bits and status boxes are each
// comparator's.
const pages::SingleCrossbarComparatorIds kIds = {.dialogIds = {20582, 20583},
                                                 .enable = 20646,
                                                 .configurePortIO = 20667,
                                                 .positiveList = 20671,
                                                 .positiveStatus = 20669,
                                                 .crossbarStatus = {20665, 20829}};

const pages::ComparatorBinding kComparator0 = pages::SingleCrossbarComparator<HasPort4, false>(0, kIds);
const pages::ComparatorBinding kComparator1 = pages::SingleCrossbarComparator<HasPort4, false>(1, kIds);

void AddTemplates(CResourceModule& module) {
    pages::AddComparatorTemplates(module, {&kComparator0, &kComparator1}, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_COMPARATORS, &pages::RunComparatorPair<CComparator0PropPage, CComparator1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace imbral
