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
    {Registry(), ID_KELMAR_COMPARATORS, &RunComparators},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

IMPLEMENT_FAMILY_CLASS(CComparator0PropPage, CComparatorPage, kComparator0, kContext)

IMPLEMENT_FAMILY_CLASS(CComparator1PropPage, CComparatorPage, kComparator1, kContext)

} // namespace kelmar
