// The code window of every Parvik part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace parvik {

// Command ids of the Parvik part menus.
enum : UINT {
    ID_PARVIK_SAVE_SOURCE = 37000,
    ID_PARVIK_PORTIO = 37001,
    ID_PARVIK_HELP = 37002,
    ID_PARVIK_HIGHRES = 37003,
    ID_PARVIK_LOWRES = 37004,
    ID_PARVIK_OSCILLATORS = 37005,
    ID_PARVIK_TIMERS = 37006,
    ID_PARVIK_SPI = 37007,
    ID_PARVIK_INTERRUPTS = 37008,
    ID_PARVIK_COMPARATORS = 37009,
    ID_PARVIK_DACS = 37010,
    ID_PARVIK_VOLTAGE_REFERENCE = 37011,
    ID_PARVIK_UARTS = 37012,
    ID_PARVIK_RESET_SOURCES = 37013,
    ID_PARVIK_CODEFORMAT_C = 37014,
    ID_PARVIK_CODEFORMAT_ASM = 37015,
    ID_PARVIK_PCA = 37016,
    ID_PARVIK_SMBUS = 37017,
    ID_PARVIK_ADCS = 37018,
    ID_PARVIK_RESET_ALL = 37019,
    ID_PARVIK_EMI = 37020,
};

// Low or high resolution from the screen at the first update (the crossbar pages come in both).
class CParvikView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CParvikView)
public:
    CParvikView();

    // The imported values are in: every paged register group gets the switch its page or
    // command would give it.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace parvik
