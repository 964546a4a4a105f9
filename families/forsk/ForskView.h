// The code window of every Forsk part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace forsk {

// Command ids of the Forsk part menus.
enum : UINT {
    ID_FORSK_SAVE_SOURCE = 44001,
    ID_FORSK_HELP = 44002,
    ID_FORSK_CODEFORMAT_C = 44004,
    ID_FORSK_CODEFORMAT_ASM = 44005,
    ID_FORSK_PORTIO = 44006,
    ID_FORSK_OSCILLATORS = 44007,
    ID_FORSK_TIMERS = 44008,
    ID_FORSK_PCA = 44009,
    ID_FORSK_UART = 44010,
    ID_FORSK_SMBUS = 44011,
    ID_FORSK_SPI = 44012,
    ID_FORSK_ADC = 44013,
    ID_FORSK_DACS = 44014,
    ID_FORSK_COMPARATOR = 44015,
    ID_FORSK_VOLTAGE_REFERENCE = 44016,
    ID_FORSK_RESET_SOURCES = 44017,
    ID_FORSK_INTERRUPTS = 44018,
    ID_FORSK_RESET_ALL = 44019,
    ID_FORSK_PREFETCH = 44020,
};

// No resolution setting: every Forsk page has one layout. The imported values are applied at the
// first update; no Forsk register is paged, so nothing more is derived.
class CForskView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CForskView)
public:
    CForskView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace forsk
