// The code window of both Kovrin parts and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace kovrin {

// Command ids of the Kovrin part menus.
enum : UINT {
    ID_KOVRIN_INTERRUPTS = 35700,
    ID_KOVRIN_UART = 35701,
    ID_KOVRIN_SAVE_SOURCE = 35702,
    ID_KOVRIN_TIMERS = 35703,
    ID_KOVRIN_OSCILLATORS = 35704,
    ID_KOVRIN_RESET_SOURCES = 35705,
    ID_KOVRIN_VOLTAGE_REGULATOR = 35706,
    ID_KOVRIN_RESET_ALL = 35707,
    ID_KOVRIN_HELP = 35708,
    ID_KOVRIN_CODEFORMAT_C = 35709,
    ID_KOVRIN_CODEFORMAT_ASM = 35710,
    ID_KOVRIN_PORTIO = 35711,
};

// No resolution setting: every Kovrin page has one layout. The imported values are applied at the
// first update; no Kovrin register is paged, so nothing more is derived.
class CKovrinView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CKovrinView)
public:
    CKovrinView();
};

// The view's own commands and the header names of both parts.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace kovrin
