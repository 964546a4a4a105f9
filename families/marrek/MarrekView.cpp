/*
 * Ties the shared family view to the Marrek command ids and header name, pages the timer record
 * after an import and owns the registry that the page files fill.
 */
#include "MarrekView.h"

#include "MarrekDocs.h"
#include "StandardTables.h"

namespace marrek {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CMarrekView, CFamilyView)

// The same header name in both formats.
const pages::ViewBinding kViewBinding = {
    {ID_MARREK_SAVE_SOURCE, ID_MARREK_CODEFORMAT_C, ID_MARREK_CODEFORMAT_ASM, ID_MARREK_HELP},
    ID_MARREK_RESET_ALL, "Marrek05_defs", "Marrek05_defs", Registry};

CMarrekView::CMarrekView() : CFamilyView(kViewBinding) {}

void CMarrekView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kTimers, UpdateCrossbarLineTimerPaging}});
}

pages::PageRegistry& Registry() {
    // A local static is built on the first call, so entries in other files can register during
    // static initialization in whatever order the files come.
    static pages::PageRegistry registry;
    return registry;
}

} // namespace marrek
