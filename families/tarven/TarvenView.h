// The code window of every Tarven part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace tarven {

// Command ids of the Tarven part menus (the prefetch and EMI commands are on no menu).
enum : UINT {
    ID_TARVEN_PREFETCH = 50400,
    ID_TARVEN_EMI = 50401,
    ID_TARVEN_PORTIO = 50402,
    ID_TARVEN_INTERRUPTS = 50403,
    ID_TARVEN_UART = 50404,
    ID_TARVEN_SPI = 50405,
    ID_TARVEN_TIMERS = 50406,
    ID_TARVEN_OSCILLATORS = 50407,
    ID_TARVEN_SMBUS = 50408,
    ID_TARVEN_ADC = 50409,
    ID_TARVEN_COMPARATORS = 50410,
    ID_TARVEN_RESET_SOURCES = 50411,
    ID_TARVEN_VOLTAGE_REFERENCE = 50412,
    ID_TARVEN_VOLTAGE_REGULATOR = 50413,
    ID_TARVEN_RESET_ALL = 50414,
    ID_TARVEN_PCA = 50415,
    ID_TARVEN_SAVE_SOURCE = 50416,
    ID_TARVEN_HELP = 50417,
    ID_TARVEN_CODEFORMAT_C = 50418,
    ID_TARVEN_CODEFORMAT_ASM = 50419,
};

// No resolution setting: one crossbar page in one size. The imported values are applied at the
// first update; no Tarven register needs an SFR page switch, so nothing more is derived.
class CTarvenView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CTarvenView)
public:
    CTarvenView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace tarven
