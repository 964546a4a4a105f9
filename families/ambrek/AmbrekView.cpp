#include "AmbrekView.h"

namespace ambrek {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CAmbrekView, CFamilyView)

// An assembler file includes "Ambrek01" for every part.
const pages::ViewBinding kViewBinding = {{.saveSource = ID_AMBREK_SAVE_SOURCE,
                                          .codeC = ID_AMBREK_CODEFORMAT_C,
                                          .codeAsm = ID_AMBREK_CODEFORMAT_ASM,
                                          .help = ID_AMBREK_HELP},
                                         ID_AMBREK_RESET_ALL,
                                         "Ambrek01_defs",
                                         "Ambrek01",
                                         Registry};

CAmbrekView::CAmbrekView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace ambrek
