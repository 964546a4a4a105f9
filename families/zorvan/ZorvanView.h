// The code window of every Zorvan part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace zorvan {

// Command ids of the Zorvan part menus.
enum : UINT {
    ID_ZORVAN_SAVE_SOURCE = 38000,
    ID_ZORVAN_PORTIO = 38001,
    ID_ZORVAN_HELP = 38002,
    ID_ZORVAN_HIGHRES = 38003,
    ID_ZORVAN_LOWRES = 38004,
    ID_ZORVAN_OSCILLATORS = 38005,
    ID_ZORVAN_TIMERS = 38006,
    ID_ZORVAN_SPI = 38007,
    ID_ZORVAN_INTERRUPTS = 38008,
    ID_ZORVAN_COMPARATORS = 38009,
    ID_ZORVAN_VOLTAGE_REFERENCE = 38011,
    ID_ZORVAN_UARTS = 38012,
    ID_ZORVAN_RESET_SOURCES = 38013,
    ID_ZORVAN_CODEFORMAT_C = 38014,
    ID_ZORVAN_CODEFORMAT_ASM = 38015,
    ID_ZORVAN_PCA = 38016,
    ID_ZORVAN_SMBUS = 38017,
    ID_ZORVAN_ADC = 38018,
    ID_ZORVAN_RESET_ALL = 38019,
    ID_ZORVAN_EMI = 38020,
};

// Low or high resolution from the screen at the first update (the crossbar pages come in both).
class CZorvanView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CZorvanView)
public:
    CZorvanView();

    // The imported values are in: every paged register group gets the switch its page or
    // command would give it.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace zorvan
