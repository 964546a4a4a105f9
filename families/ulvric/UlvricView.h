// The code window of every Ulvric part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace ulvric {

// Command ids of the Ulvric part menus.
enum : UINT {
    ID_ULVRIC_SPI = 44500,
    ID_ULVRIC_SAVE_SOURCE = 44501,
    ID_ULVRIC_TIMERS = 44502,
    ID_ULVRIC_UART = 44503,
    ID_ULVRIC_OSCILLATORS = 44504,
    ID_ULVRIC_INTERRUPTS = 44505,
    ID_ULVRIC_VOLTAGE_REFERENCE = 44506,
    ID_ULVRIC_RESET_SOURCES = 44507,
    ID_ULVRIC_COMPARATOR = 44508,
    ID_ULVRIC_PORTIO = 44509,
    ID_ULVRIC_ADC = 44510,
    ID_ULVRIC_PCA = 44511,
    ID_ULVRIC_RESET_ALL = 44512,
    ID_ULVRIC_HELP = 44513,
    ID_ULVRIC_CODEFORMAT_C = 44514,
    ID_ULVRIC_CODEFORMAT_ASM = 44515,
    ID_ULVRIC_VOLTAGE_REGULATOR = 44516,
};

// No resolution setting: one crossbar page in one size. The imported values are applied at the
// first update; no Ulvric register is paged, so nothing more is derived.
class CUlvricView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CUlvricView)
public:
    CUlvricView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace ulvric
