// The code window of every Nalvor part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace nalvor {

// Command ids of the Nalvor part menus.
enum : UINT {
    ID_NALVOR_SAVE_SOURCE = 36000,
    ID_NALVOR_PORTIO = 36001,
    ID_NALVOR_HELP = 36002,
    ID_NALVOR_HIGHRES = 36003,
    ID_NALVOR_LOWRES = 36004,
    ID_NALVOR_OSCILLATORS = 36005,
    ID_NALVOR_TIMERS = 36006,
    ID_NALVOR_SPI = 36007,
    ID_NALVOR_INTERRUPTS = 36008,
    ID_NALVOR_COMPARATORS = 36009,
    ID_NALVOR_DACS = 36010,
    ID_NALVOR_VOLTAGE_REFERENCE = 36011,
    ID_NALVOR_UARTS = 36012,
    ID_NALVOR_DMA = 36013,
    ID_NALVOR_RESET_SOURCES = 36014,
    ID_NALVOR_CODEFORMAT_C = 36015,
    ID_NALVOR_CODEFORMAT_ASM = 36016,
    ID_NALVOR_PCA = 36017,
    ID_NALVOR_SMBUS = 36018,
    ID_NALVOR_ADCS = 36019,
    ID_NALVOR_RESET_ALL = 36021,
    ID_NALVOR_EMI = 36022,
};

// Low or high resolution from the screen at the first update (the crossbar pages come in both).
class CNalvorView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CNalvorView)
public:
    CNalvorView();

    // The imported values are in: every paged register group gets the switch its page or
    // command would give it.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace nalvor
