// The code window of every Ostrel part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace ostrel {

// Command ids of the Ostrel part menus.
enum : UINT {
    ID_OSTREL_LOWRES = 35000,
    ID_OSTREL_HIGHRES = 35001,
    ID_OSTREL_SAVE_SOURCE = 35002,
    ID_OSTREL_PORTIO = 35003,
    ID_OSTREL_HELP = 35004,
    ID_OSTREL_OSCILLATORS = 35007,
    ID_OSTREL_TIMERS = 35008,
    ID_OSTREL_SPI = 35009,
    ID_OSTREL_INTERRUPTS = 35010,
    ID_OSTREL_COMPARATORS = 35011,
    ID_OSTREL_DACS = 35012,
    ID_OSTREL_VOLTAGE_REFERENCE = 35013,
    ID_OSTREL_UARTS = 35014,
    ID_OSTREL_RESET_SOURCES = 35016,
    ID_OSTREL_CODEFORMAT_C = 35017,
    ID_OSTREL_CODEFORMAT_ASM = 35018,
    ID_OSTREL_PCA = 35019,
    ID_OSTREL_SMBUS = 35020,
    ID_OSTREL_ADCS = 35021,
    ID_OSTREL_RESET_ALL = 35022,
    ID_OSTREL_EMI = 35023,
};

// Low or high resolution from the screen at the first update (the crossbar pages come in both).
class COstrelView : public pages::CFamilyView {
    DECLARE_DYNCREATE(COstrelView)
public:
    COstrelView();

    // The imported values are in: every paged register group gets the switch its page or
    // command would give it.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace ostrel
