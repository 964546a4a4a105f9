// The code window of every Belvor part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace belvor {

// Command ids of the Belvor part menus.
enum : UINT {
    ID_BELVOR_SAVE_SOURCE = 34000,
    ID_BELVOR_PORTIO = 34001,
    ID_BELVOR_HELP = 34002,
    ID_BELVOR_OSCILLATORS = 34003,
    ID_BELVOR_TIMERS = 34004,
    ID_BELVOR_SPI = 34005,
    ID_BELVOR_INTERRUPTS = 34006,
    ID_BELVOR_COMPARATORS = 34007,
    ID_BELVOR_DACS = 34008,
    ID_BELVOR_VOLTAGE_REFERENCE = 34009,
    ID_BELVOR_UARTS = 34010,
    ID_BELVOR_RESET_SOURCES = 34011,
    ID_BELVOR_CODEFORMAT_C = 34012,
    ID_BELVOR_CODEFORMAT_ASM = 34013,
    ID_BELVOR_PCA = 34014,
    ID_BELVOR_SMBUS = 34015,
    ID_BELVOR_ADCS = 34016,
    ID_BELVOR_RESET_ALL = 34017,
    ID_BELVOR_EMI = 34018,
    ID_BELVOR_HIGHRES = 34019,
    ID_BELVOR_LOWRES = 34020,
};

// Low or high resolution from the screen at the first update (the crossbar page comes in both).
// The imported values are applied at the first update; no Belvor register is paged, so nothing
// more is derived.
class CBelvorView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CBelvorView)
public:
    CBelvorView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace belvor
