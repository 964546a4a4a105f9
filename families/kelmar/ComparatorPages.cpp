#include "ComparatorPages.h"

#include "Context.h"
#include "KelmarDocs.h"
#include "KelmarView.h"

namespace kelmar {

using pages::CComparatorPage;

namespace {

// Both pages share the layout and control ids; comparator 1 without port 4 lists five inputs.
const pages::SingleCrossbarComparatorIds kIds = {.dialogIds = {11075, 11076},
                                                 .enable = 11255,
                                                 .configurePortIO = 11285,
                                                 .positiveList = 11300,
                                                 .positiveStatus = 11287,
                                                 .crossbarStatus = {11283, 11434}};

const pages::ComparatorBinding kComparator0 = pages::SingleCrossbarComparator<HasPort4, true>(0, kIds);
const pages::ComparatorBinding kComparator1 = pages::SingleCrossbarComparator<HasPort4, true>(1, kIds);

void AddTemplates(CResourceModule& module) {
    pages::AddComparatorTemplates(module, {&kComparator0, &kComparator1}, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KELMAR_COMPARATORS, &pages::RunComparatorPair<CComparator0PropPage, CComparator1PropPage>},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparators); }

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace kelmar
