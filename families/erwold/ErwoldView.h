// The code window of every Erwold part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace erwold {

// Command ids of the Erwold part menus.
enum : UINT {
    ID_ERWOLD_SAVE_SOURCE = 39000,
    ID_ERWOLD_HELP = 39001,
    ID_ERWOLD_CODEFORMAT_ASM = 39002,
    ID_ERWOLD_CODEFORMAT_C = 39003,
    ID_ERWOLD_ADC = 39004,
    ID_ERWOLD_CAN = 39005,
    ID_ERWOLD_COMPARATORS = 39006,
    ID_ERWOLD_EMIF = 39007,
    ID_ERWOLD_INTERRUPTS = 39008,
    ID_ERWOLD_LIN = 39009,
    ID_ERWOLD_OSCILLATORS = 39010,
    ID_ERWOLD_PORTIO = 39012,
    ID_ERWOLD_RESET_ALL = 39013,
    ID_ERWOLD_RESET_SOURCES = 39014,
    ID_ERWOLD_SMBUS = 39015,
    ID_ERWOLD_SPI = 39016,
    ID_ERWOLD_TIMERS = 39017,
    ID_ERWOLD_UART = 39018,
    ID_ERWOLD_VOLTAGE_REFERENCE = 39019,
    ID_ERWOLD_VOLTAGE_REGULATOR = 39020,
    ID_ERWOLD_HIGHRES = 39021,
    ID_ERWOLD_LOWRES = 39022,
    ID_ERWOLD_PCA0 = 39023,
    ID_ERWOLD_PCA1 = 39024,
};

class CErwoldView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CErwoldView)
public:
    CErwoldView();

    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and header names.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace erwold
