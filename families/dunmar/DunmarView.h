// The code window of every Dunmar part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace dunmar {

// Command ids of the Dunmar part menus.
enum : UINT {
    ID_DUNMAR_LIN = 50100,
    ID_DUNMAR_CAN = 50101,
    ID_DUNMAR_UART = 50102,
    ID_DUNMAR_EMIF = 50103,
    ID_DUNMAR_OSCILLATORS = 50104,
    ID_DUNMAR_INTERRUPTS = 50105,
    ID_DUNMAR_SPI = 50106,
    ID_DUNMAR_VOLTAGE_REFERENCE = 50107,
    ID_DUNMAR_ADC = 50108,
    ID_DUNMAR_VOLTAGE_REGULATOR = 50109,
    ID_DUNMAR_PORTIO = 50110,
    ID_DUNMAR_RESET_ALL = 50111,
    ID_DUNMAR_LOWRES = 50112,
    ID_DUNMAR_HIGHRES = 50113,
    ID_DUNMAR_COMPARATORS = 50114,
    ID_DUNMAR_TIMERS = 50115,
    ID_DUNMAR_RESET_SOURCES = 50116,
    ID_DUNMAR_SAVE_SOURCE = 50117,
    ID_DUNMAR_HELP = 50118,
    ID_DUNMAR_CODEFORMAT_C = 50119,
    ID_DUNMAR_CODEFORMAT_ASM = 50120,
    ID_DUNMAR_PCA = 50121,
    ID_DUNMAR_SMBUS = 50122,
};

class CDunmarView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CDunmarView)
public:
    CDunmarView();

    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and header names.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace dunmar
