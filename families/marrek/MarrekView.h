// The code window of every Marrek part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace marrek {

// Command ids of the Marrek part menus.
enum : UINT {
    ID_MARREK_SAVE_SOURCE = 55201,
    ID_MARREK_TIMERS = 55202,
    ID_MARREK_UART = 55203,
    ID_MARREK_OSCILLATORS = 55204,
    ID_MARREK_INTERRUPTS = 55205,
    ID_MARREK_VOLTAGE_REFERENCE = 55206,
    ID_MARREK_RESET_SOURCES = 55207,
    ID_MARREK_SPI = 55208,
    ID_MARREK_COMPARATOR = 55209,
    ID_MARREK_PORTIO = 55210,
    ID_MARREK_ADC = 55211,
    ID_MARREK_DAC = 55212,
    ID_MARREK_PCA = 55213,
    ID_MARREK_SMBUS = 55214,
    ID_MARREK_RESET_ALL = 55215,
    ID_MARREK_HELP = 55216,
    ID_MARREK_CODEFORMAT_C = 55217,
    ID_MARREK_CODEFORMAT_ASM = 55218,
    ID_MARREK_TEMP_SENSOR = 55219,
};

// No resolution setting: one crossbar page in one size.
class CMarrekView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CMarrekView)
public:
    CMarrekView();

    // The imported values are in: CKCON1 and the Timer 4 and 5 registers get the page switches
    // the timer pages would give them.
    void FixImport(CDeviceDocument* doc) override;

    // Print goes straight to the default printer.
    bool AsksForPrinter() const override { return false; }
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace marrek
