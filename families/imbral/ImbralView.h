// The code window of every Imbral part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace imbral {

// Command ids of the Imbral part menus.
enum : UINT {
    ID_IMBRAL_PREFETCH = 50300,
    ID_IMBRAL_EMI = 50301,
    ID_IMBRAL_PORTIO = 50302,
    ID_IMBRAL_INTERRUPTS = 50303,
    ID_IMBRAL_UART = 50304,
    ID_IMBRAL_SAVE_SOURCE = 50305,
    ID_IMBRAL_SPI = 50306,
    ID_IMBRAL_TIMERS = 50307,
    ID_IMBRAL_OSCILLATORS = 50308,
    ID_IMBRAL_SMBUS = 50309,
    ID_IMBRAL_ADC = 50310,
    ID_IMBRAL_COMPARATORS = 50311,
    ID_IMBRAL_RESET_SOURCES = 50312,
    ID_IMBRAL_VOLTAGE_REFERENCE = 50313,
    ID_IMBRAL_VOLTAGE_REGULATORS = 50314,
    ID_IMBRAL_RESET_ALL = 50315,
    ID_IMBRAL_PCA = 50316,
    ID_IMBRAL_HELP = 50317,
    ID_IMBRAL_CODEFORMAT_C = 50318,
    ID_IMBRAL_CODEFORMAT_ASM = 50319,
};

// No resolution setting: one crossbar page in one size.
class CImbralView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CImbralView)
public:
    CImbralView();

    // The imported values are in: the paged registers get the switches their pages would give them.
    void FixImport(CDeviceDocument* doc) override;

    // Print goes straight to the default printer.
    bool AsksForPrinter() const override { return false; }
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace imbral
