// The code window of every Quenmar part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace quenmar {

// Command ids of the Quenmar part menus.
enum : UINT {
    ID_QUENMAR_EMI = 48200,
    ID_QUENMAR_SPI = 48201,
    ID_QUENMAR_SAVE_SOURCE = 48202,
    ID_QUENMAR_TIMERS = 48203,
    ID_QUENMAR_UART = 48204,
    ID_QUENMAR_OSCILLATORS = 48205,
    ID_QUENMAR_INTERRUPTS = 48206,
    ID_QUENMAR_VOLTAGE_REFERENCE = 48207,
    ID_QUENMAR_RESET_SOURCES = 48208,
    ID_QUENMAR_COMPARATOR = 48209,
    ID_QUENMAR_PORTIO = 48210,
    ID_QUENMAR_ADC = 48211,
    ID_QUENMAR_PCA = 48212,
    ID_QUENMAR_SMBUS = 48213,
    ID_QUENMAR_RESET_ALL = 48214,
    ID_QUENMAR_HELP = 48215,
    ID_QUENMAR_CODEFORMAT_C = 48216,
    ID_QUENMAR_CODEFORMAT_ASM = 48217,
    ID_QUENMAR_DAC = 48219,
};

// No resolution setting: one crossbar page in one size.
class CQuenmarView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CQuenmarView)
public:
    CQuenmarView();

    // The imported values are in: the port match registers get the page switches their page
    // would give them.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace quenmar
