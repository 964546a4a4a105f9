// The code window of every Yelvik part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace yelvik {

// Command ids of the Yelvik part menus.
enum : UINT {
    ID_YELVIK_HIGHRES = 45000,
    ID_YELVIK_LOWRES = 45001,
    ID_YELVIK_VOLTAGE_REGULATOR = 45002,
    ID_YELVIK_SAVE_SOURCE = 45004,
    ID_YELVIK_HELP = 45010,
    ID_YELVIK_CODEFORMAT_C = 45014,
    ID_YELVIK_CODEFORMAT_ASM = 45015,
    ID_YELVIK_PORTIO = 45016,
    ID_YELVIK_OSCILLATORS = 45017,
    ID_YELVIK_TIMERS = 45018,
    ID_YELVIK_PCA = 45019,
    ID_YELVIK_UART = 45020,
    ID_YELVIK_SMBUS = 45021,
    ID_YELVIK_SPI = 45022,
    ID_YELVIK_ADC = 45023,
    ID_YELVIK_DACS = 45024,
    ID_YELVIK_COMPARATOR = 45025,
    ID_YELVIK_VOLTAGE_REFERENCE = 45026,
    ID_YELVIK_RESET_SOURCES = 45027,
    ID_YELVIK_INTERRUPTS = 45028,
    ID_YELVIK_RESET_ALL = 45029,
    ID_YELVIK_PREFETCH = 45030,
    ID_YELVIK_FLASH = 45031,
};

// The high-resolution flag chooses the crossbar page. The imported values are applied at the
// first update; no Yelvik register is paged, so nothing more is derived.
class CYelvikView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CYelvikView)
public:
    CYelvikView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace yelvik
