// The code window of every Lorvin part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace lorvin {

// Command ids of the Lorvin part menus.
enum : UINT {
    ID_LORVIN_SAVE_SOURCE = 55401,
    ID_LORVIN_TIMERS = 55402,
    ID_LORVIN_UART = 55403,
    ID_LORVIN_OSCILLATORS = 55404,
    ID_LORVIN_INTERRUPTS = 55405,
    ID_LORVIN_VOLTAGE_REFERENCE = 55406,
    ID_LORVIN_RESET_SOURCES = 55407,
    ID_LORVIN_SPI = 55408,
    ID_LORVIN_COMPARATORS = 55409,
    ID_LORVIN_PORTIO = 55410,
    ID_LORVIN_ADC = 55411,
    ID_LORVIN_PCA = 55413,
    ID_LORVIN_SMBUS = 55414,
    ID_LORVIN_RESET_ALL = 55415,
    ID_LORVIN_HELP = 55416,
    ID_LORVIN_CODEFORMAT_C = 55417,
    ID_LORVIN_CODEFORMAT_ASM = 55418,
    ID_LORVIN_WATCHDOG = 55420,
};

// No resolution setting: one crossbar page in one size. The imported values are applied at the
// first update; no Lorvin register needs an SFR page switch, so nothing more is derived.
class CLorvinView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CLorvinView)
public:
    CLorvinView();

    // Print goes straight to the default printer.
    bool AsksForPrinter() const override { return false; }
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace lorvin
