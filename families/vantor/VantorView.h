// The code window of every Vantor part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace vantor {

// Command ids of the Vantor part menus.
enum : UINT {
    ID_VANTOR_SAVE_SOURCE = 41500,
    ID_VANTOR_TIMERS = 41501,
    ID_VANTOR_UART = 41502,
    ID_VANTOR_OSCILLATORS = 41503,
    ID_VANTOR_INTERRUPTS = 41504,
    ID_VANTOR_VOLTAGE_REFERENCE = 41505,
    ID_VANTOR_RESET_SOURCES = 41506,
    ID_VANTOR_SPI = 41507,
    ID_VANTOR_COMPARATORS = 41508,
    ID_VANTOR_PORTIO = 41509,
    ID_VANTOR_ADC = 41510,
    ID_VANTOR_PCA = 41511,
    ID_VANTOR_SMBUS = 41512,
    ID_VANTOR_RESET_ALL = 41513,
    ID_VANTOR_HELP = 41514,
    ID_VANTOR_CODEFORMAT_C = 41515,
    ID_VANTOR_CODEFORMAT_ASM = 41516,
    ID_VANTOR_VOLTAGE_REGULATOR = 41517,
};

// No resolution setting: every Vantor page has one layout. The imported values are applied at the
// first update; no Vantor register is paged, so nothing more is derived.
class CVantorView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CVantorView)
public:
    CVantorView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace vantor
