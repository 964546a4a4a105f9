// The code window of every Elvrin part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace elvrin {

// Command ids of the Elvrin part menus.
enum : UINT {
    ID_ELVRIN_SAVE_SOURCE = 43500,
    ID_ELVRIN_TIMERS = 43501,
    ID_ELVRIN_UART = 43502,
    ID_ELVRIN_OSCILLATORS = 43503,
    ID_ELVRIN_INTERRUPTS = 43504,
    ID_ELVRIN_VOLTAGE_REFERENCE = 43505,
    ID_ELVRIN_RESET_SOURCES = 43506,
    ID_ELVRIN_COMPARATOR = 43507,
    ID_ELVRIN_PORTIO = 43508,
    ID_ELVRIN_ADC = 43509,
    ID_ELVRIN_PCA = 43510,
    ID_ELVRIN_SMBUS = 43511,
    ID_ELVRIN_RESET_ALL = 43512,
    ID_ELVRIN_HELP = 43513,
    ID_ELVRIN_CODEFORMAT_C = 43514,
    ID_ELVRIN_CODEFORMAT_ASM = 43515,
    ID_ELVRIN_VOLTAGE_REGULATOR = 43516,
};

// No resolution setting: one crossbar page in one size. The imported values are applied at the
// first update; no Elvrin register is paged, so nothing more is derived.
class CElvrinView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CElvrinView)
public:
    CElvrinView();

    // Print goes straight to the default printer.
    bool AsksForPrinter() const override { return false; }
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace elvrin
