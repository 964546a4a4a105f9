// The code window of every Wendal part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace wendal {

// Command ids of the Wendal part menus.
enum : UINT {
    ID_WENDAL_SAVE_SOURCE = 40000,
    ID_WENDAL_TIMERS = 40001,
    ID_WENDAL_UART = 40002,
    ID_WENDAL_OSCILLATORS = 40003,
    ID_WENDAL_INTERRUPTS = 40004,
    ID_WENDAL_VOLTAGE_REFERENCE = 40005,
    ID_WENDAL_RESET_SOURCES = 40006,
    ID_WENDAL_SPI = 40007,
    ID_WENDAL_COMPARATORS = 40008,
    ID_WENDAL_PORTIO = 40009,
    ID_WENDAL_ADC = 40010,
    ID_WENDAL_PCA = 40011,
    ID_WENDAL_SMBUS = 40012,
    ID_WENDAL_RESET_ALL = 40013,
    ID_WENDAL_HELP = 40014,
    ID_WENDAL_CODEFORMAT_C = 40015,
    ID_WENDAL_CODEFORMAT_ASM = 40016,
};

// No resolution setting: every Wendal page has one layout. The imported values are applied at the
// first update; no Wendal register is paged, so nothing more is derived.
class CWendalView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CWendalView)
public:
    CWendalView();
};

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace wendal
