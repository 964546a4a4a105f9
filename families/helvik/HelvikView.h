// The code window of every Helvik part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace helvik {

// Command ids of the Helvik part menus.
enum : UINT {
    ID_HELVIK_LIN = 46000,
    ID_HELVIK_CAN = 46001,
    ID_HELVIK_UART = 46002,
    ID_HELVIK_EMIF = 46003,
    ID_HELVIK_OSCILLATORS = 46004,
    ID_HELVIK_INTERRUPTS = 46005,
    ID_HELVIK_SPI = 46006,
    ID_HELVIK_VOLTAGE_REFERENCE = 46007,
    ID_HELVIK_ADC = 46008,
    ID_HELVIK_VOLTAGE_REGULATOR = 46009,
    ID_HELVIK_PORTIO = 46010,
    ID_HELVIK_RESET_ALL = 46011,
    ID_HELVIK_LOWRES = 46012,
    ID_HELVIK_HIGHRES = 46013,
    ID_HELVIK_COMPARATORS = 46014,
    ID_HELVIK_TIMERS = 46015,
    ID_HELVIK_RESET_SOURCES = 46016,
    ID_HELVIK_SAVE_SOURCE = 46017,
    ID_HELVIK_HELP = 46018,
    ID_HELVIK_CODEFORMAT_C = 46019,
    ID_HELVIK_CODEFORMAT_ASM = 46020,
    ID_HELVIK_PCA = 46021,
    ID_HELVIK_SMBUS = 46022,
};

class CHelvikView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CHelvikView)
public:
    CHelvikView();

    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and header names.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace helvik
