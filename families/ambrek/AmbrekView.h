// The code window of every Ambrek part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace ambrek {

// Command ids of the Ambrek part menus.
enum : UINT {
    ID_AMBREK_SAVE_SOURCE = 42500,
    ID_AMBREK_TIMERS = 42501,
    ID_AMBREK_UART = 42502,
    ID_AMBREK_OSCILLATORS = 42503,
    ID_AMBREK_INTERRUPTS = 42504,
    ID_AMBREK_VOLTAGE_REFERENCE = 42505,
    ID_AMBREK_RESET_SOURCES = 42506,
    ID_AMBREK_SPI = 42507,
    ID_AMBREK_COMPARATOR = 42508,
    ID_AMBREK_PORTIO = 42509,
    ID_AMBREK_ADC = 42510,
    ID_AMBREK_DAC = 42511,
    ID_AMBREK_PCA = 42512,
    ID_AMBREK_SMBUS = 42513,
    ID_AMBREK_RESET_ALL = 42514,
    ID_AMBREK_HELP = 42515,
    ID_AMBREK_CODEFORMAT_C = 42516,
    ID_AMBREK_CODEFORMAT_ASM = 42517,
    ID_AMBREK_VOLTAGE_REGULATOR = 42518,
};

// No resolution setting: every Ambrek page has one layout. The imported values are applied at the
// first update; no Ambrek register is paged, so nothing more is derived.
class CAmbrekView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CAmbrekView)
public:
    CAmbrekView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace ambrek
