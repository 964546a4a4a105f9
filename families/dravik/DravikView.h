// The code window of every Dravik part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace dravik {

// Command ids of the Dravik part menus.
enum : UINT {
    ID_DRAVIK_SAVE_SOURCE = 41000,
    ID_DRAVIK_TIMERS = 41001,
    ID_DRAVIK_UART = 41002,
    ID_DRAVIK_OSCILLATORS = 41003,
    ID_DRAVIK_INTERRUPTS = 41004,
    ID_DRAVIK_VOLTAGE_REFERENCE = 41005,
    ID_DRAVIK_RESET_SOURCES = 41006,
    ID_DRAVIK_SPI = 41007,
    ID_DRAVIK_COMPARATOR = 41008,
    ID_DRAVIK_PORTIO = 41009,
    ID_DRAVIK_ADC = 41010,
    ID_DRAVIK_DAC = 41011,
    ID_DRAVIK_PCA = 41012,
    ID_DRAVIK_SMBUS = 41013,
    ID_DRAVIK_RESET_ALL = 41014,
    ID_DRAVIK_HELP = 41015,
    ID_DRAVIK_CODEFORMAT_C = 41016,
    ID_DRAVIK_CODEFORMAT_ASM = 41017,
};

// No resolution setting: every Dravik page has one layout. The imported values are applied at the
// first update; no Dravik register is paged, so nothing more is derived.
class CDravikView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CDravikView)
public:
    CDravikView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace dravik
