// The code window of every Solvek part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace solvek {

// Command ids of the Solvek part menus.
enum : UINT {
    ID_SOLVEK_SAVE_SOURCE = 47000,
    ID_SOLVEK_PORTIO = 47001,
    ID_SOLVEK_HELP = 47002,
    ID_SOLVEK_OSCILLATORS = 47003,
    ID_SOLVEK_TIMERS = 47004,
    ID_SOLVEK_SPI = 47005,
    ID_SOLVEK_INTERRUPTS = 47006,
    ID_SOLVEK_COMPARATORS = 47007,
    ID_SOLVEK_DACS = 47008,
    ID_SOLVEK_VOLTAGE_REFERENCE = 47009,
    ID_SOLVEK_UART = 47010,
    ID_SOLVEK_RESET_SOURCES = 47011,
    ID_SOLVEK_CODEFORMAT_C = 47012,
    ID_SOLVEK_CODEFORMAT_ASM = 47013,
    ID_SOLVEK_PCA = 47014,
    ID_SOLVEK_SMBUS = 47015,
    ID_SOLVEK_ADC = 47016,
    ID_SOLVEK_RESET_ALL = 47017,
};

// One crossbar page form: no resolution choice.
class CSolvekView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CSolvekView)
public:
    CSolvekView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace solvek
