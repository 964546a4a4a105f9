// The code window of every Isvar part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace isvar {

// Command ids of the Isvar part menus.
enum : UINT {
    ID_ISVAR_SAVE_SOURCE = 33200,
    ID_ISVAR_TIMERS = 33201,
    ID_ISVAR_UART = 33202,
    ID_ISVAR_OSCILLATORS = 33203,
    ID_ISVAR_INTERRUPTS = 33204,
    ID_ISVAR_VOLTAGE_REFERENCE = 33205,
    ID_ISVAR_RESET_SOURCES = 33206,
    ID_ISVAR_COMPARATOR = 33207,
    ID_ISVAR_PORTIO = 33208,
    ID_ISVAR_ADC = 33209,
    ID_ISVAR_PCA = 33210,
    ID_ISVAR_SMBUS = 33211,
    ID_ISVAR_RESET_ALL = 33212,
    ID_ISVAR_HELP = 33213,
    ID_ISVAR_CODEFORMAT_C = 33214,
    ID_ISVAR_CODEFORMAT_ASM = 33215,
};

// No resolution setting: one crossbar page in one size. The imported values are applied at the
// first update; no Isvar register is paged.
class CIsvarView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CIsvarView)
public:
    CIsvarView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace isvar
