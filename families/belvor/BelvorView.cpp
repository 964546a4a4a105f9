#include "BelvorView.h"

namespace belvor {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CBelvorView, CFamilyView)

const pages::ViewBinding kViewBinding = {{.saveSource = ID_BELVOR_SAVE_SOURCE,
                                          .codeC = ID_BELVOR_CODEFORMAT_C,
                                          .codeAsm = ID_BELVOR_CODEFORMAT_ASM,
                                          .help = ID_BELVOR_HELP,
                                          .lowRes = ID_BELVOR_LOWRES,
                                          .highRes = ID_BELVOR_HIGHRES,
                                          .codeFormatMnemonics = true},
                                         ID_BELVOR_RESET_ALL,
                                         "Belvor01_defs",
                                         "Belvor01",
                                         Registry};

CBelvorView::CBelvorView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace belvor
