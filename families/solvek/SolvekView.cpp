#include "SolvekView.h"

namespace solvek {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CSolvekView, CFamilyView)

const pages::ViewBinding kViewBinding = {{.saveSource = ID_SOLVEK_SAVE_SOURCE,
                                          .codeC = ID_SOLVEK_CODEFORMAT_C,
                                          .codeAsm = ID_SOLVEK_CODEFORMAT_ASM,
                                          .help = ID_SOLVEK_HELP,
                                          .codeFormatMnemonics = true},
                                         ID_SOLVEK_RESET_ALL,
                                         "Solvek01_defs",
                                         "Solvek01",
                                         Registry};

CSolvekView::CSolvekView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace solvek
