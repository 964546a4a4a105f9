// The code window of every Corvish part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace corvish {

// Command ids of the Corvish part menus.
enum : UINT {
    ID_CORVISH_SAVE_SOURCE = 42000,
    ID_CORVISH_TIMERS = 42002,
    ID_CORVISH_UART = 42003,
    ID_CORVISH_OSCILLATORS = 42004,
    ID_CORVISH_INTERRUPTS = 42005,
    ID_CORVISH_VOLTAGE_REFERENCE = 42006,
    ID_CORVISH_RESET_SOURCES = 42007,
    ID_CORVISH_SPI = 42008,
    ID_CORVISH_COMPARATOR = 42009,
    ID_CORVISH_PORTIO = 42010,
    ID_CORVISH_ADC = 42011,
    ID_CORVISH_DAC = 42012,
    ID_CORVISH_PCA = 42013,
    ID_CORVISH_SMBUS = 42014,
    ID_CORVISH_RESET_ALL = 42015,
    ID_CORVISH_HELP = 42016,
    ID_CORVISH_CODEFORMAT_C = 42017,
    ID_CORVISH_CODEFORMAT_ASM = 42018,
};

// No resolution setting: every Corvish page has one layout. The imported values are applied at the
// first update; no Corvish register is paged, so nothing more is derived.
class CCorvishView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CCorvishView)
public:
    CCorvishView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace corvish
