// The code window of both Hennik parts and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace hennik {

// Command ids of the Hennik part menus.
enum : UINT {
    ID_HENNIK_PORTIO = 40500,
    ID_HENNIK_INTERRUPTS = 40501,
    ID_HENNIK_UART = 40502,
    ID_HENNIK_SAVE_SOURCE = 40503,
    ID_HENNIK_SPI = 40504,
    ID_HENNIK_TIMERS = 40505,
    ID_HENNIK_OSCILLATORS = 40506,
    ID_HENNIK_SMBUS = 40507,
    ID_HENNIK_ADC = 40508,
    ID_HENNIK_COMPARATORS = 40509,
    ID_HENNIK_RESET_SOURCES = 40510,
    ID_HENNIK_VOLTAGE_REFERENCE = 40511,
    ID_HENNIK_VOLTAGE_REGULATOR = 40512,
    ID_HENNIK_RESET_ALL = 40513,
    ID_HENNIK_PCA = 40514,
    ID_HENNIK_HELP = 40515,
    ID_HENNIK_CODEFORMAT_C = 40516,
    ID_HENNIK_CODEFORMAT_ASM = 40517,
};

// No resolution setting: every Hennik page has one layout. The imported values are applied at the
// first update; no Hennik register is paged, so nothing more is derived.
class CHennikView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CHennikView)
public:
    CHennikView();
};

// The view's own commands and the header names of both parts.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace hennik
