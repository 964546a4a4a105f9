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
