// The code window of every Kelmar part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace kelmar {

// Command ids of the Kelmar part menus.
enum : UINT {
    ID_KELMAR_PREFETCH = 43000,
    ID_KELMAR_EMI = 43001,
    ID_KELMAR_PORTIO = 43002,
    ID_KELMAR_INTERRUPTS = 43003,
    ID_KELMAR_UART = 43004,
    ID_KELMAR_SAVE_SOURCE = 43005,
    ID_KELMAR_SPI = 43006,
    ID_KELMAR_TIMERS = 43007,
    ID_KELMAR_OSCILLATORS = 43008,
    ID_KELMAR_SMBUS = 43009,
    ID_KELMAR_ADC = 43010,
    ID_KELMAR_COMPARATORS = 43011,
    ID_KELMAR_RESET_SOURCES = 43012,
    ID_KELMAR_VOLTAGE_REFERENCE = 43013,
    ID_KELMAR_VOLTAGE_REGULATOR = 43014,
    ID_KELMAR_RESET_ALL = 43015,
    ID_KELMAR_PCA = 43016,
    ID_KELMAR_HELP = 43017,
    ID_KELMAR_CODEFORMAT_C = 43018,
    ID_KELMAR_CODEFORMAT_ASM = 43019,
};

// No resolution setting: one crossbar page in one size. The imported values are applied at the
// first update; no Kelmar register needs an SFR page switch, so nothing more is derived.
class CKelmarView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CKelmarView)
public:
    CKelmarView();

    // Print goes straight to the default printer.
    bool AsksForPrinter() const override { return false; }
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace kelmar
