// The code window of every Rivask part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace rivask {

// Command ids of the Rivask part menus.
enum : UINT {
    ID_RIVASK_LIN = 50000,
    ID_RIVASK_UART = 50001,
    ID_RIVASK_OSCILLATORS = 50002,
    ID_RIVASK_INTERRUPTS = 50003,
    ID_RIVASK_SPI = 50004,
    ID_RIVASK_VOLTAGE_REFERENCE = 50005,
    ID_RIVASK_ADC = 50006,
    ID_RIVASK_VOLTAGE_REGULATOR = 50007,
    ID_RIVASK_PORTIO = 50008,
    ID_RIVASK_RESET_ALL = 50009,
    ID_RIVASK_LOWRES = 50010,
    ID_RIVASK_HIGHRES = 50011,
    ID_RIVASK_COMPARATORS = 50012,
    ID_RIVASK_TIMERS = 50013,
    ID_RIVASK_RESET_SOURCES = 50014,
    ID_RIVASK_SAVE_SOURCE = 50015,
    ID_RIVASK_HELP = 50016,
    ID_RIVASK_CODEFORMAT_C = 50017,
    ID_RIVASK_CODEFORMAT_ASM = 50018,
    ID_RIVASK_PCA = 50019,
    ID_RIVASK_SMBUS = 50020,
};

class CRivaskView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CRivaskView)
public:
    CRivaskView();

    // The imported values are in; the registers that the pages write between configuration-page
    // switches get those switches as their pages would give them.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and header names.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace rivask
