// The code window of every Galmor part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace galmor {

// Command ids of the Galmor part menus (the prefetch and EMI commands are on no menu).
enum : UINT {
    ID_GALMOR_SPI = 50500,
    ID_GALMOR_SMBUS = 50501,
    ID_GALMOR_PCA = 50502,
    ID_GALMOR_INTERRUPTS = 50503,
    ID_GALMOR_UART = 50504,
    ID_GALMOR_TIMERS = 50505,
    ID_GALMOR_OSCILLATORS = 50506,
    ID_GALMOR_RESET_SOURCES = 50507,
    ID_GALMOR_VOLTAGE_REGULATOR = 50508,
    ID_GALMOR_RESET_ALL = 50509,
    ID_GALMOR_PORTIO = 50510,
    ID_GALMOR_PREFETCH = 50512,
    ID_GALMOR_EMI = 50513,
    ID_GALMOR_SAVE_SOURCE = 50514,
    ID_GALMOR_HELP = 50515,
    ID_GALMOR_CODEFORMAT_C = 50516,
    ID_GALMOR_CODEFORMAT_ASM = 50517,
};

// No resolution setting: one crossbar page in one size. The imported values are applied at the
// first update; no Galmor register needs an SFR page switch.
class CGalmorView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CGalmorView)
public:
    CGalmorView();

protected:
    // The comparator reset-source record repeats the reset-source registers but is never
    // written by a page: an import sets only the reset-source record.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace galmor
