// The code window of every Jorvek part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace jorvek {

// Command ids of the Jorvek part menus.
enum : UINT {
    ID_JORVEK_RESET_ALL = 55100,
    ID_JORVEK_LOWRES = 55101,
    ID_JORVEK_HIGHRES = 55102,
    ID_JORVEK_IREF = 55103,
    ID_JORVEK_DCDC = 55104,
    ID_JORVEK_COMPARATORS = 55105,
    ID_JORVEK_EMI = 55106,
    ID_JORVEK_PORTIO = 55109,
    ID_JORVEK_OSCILLATORS = 55110,
    ID_JORVEK_TIMERS = 55111,
    ID_JORVEK_UART = 55112,
    ID_JORVEK_SPI = 55113,
    ID_JORVEK_VOLTAGE_REFERENCE = 55114,
    ID_JORVEK_RESET_SOURCES = 55115,
    ID_JORVEK_INTERRUPTS = 55116,
    ID_JORVEK_SAVE_SOURCE = 55117,
    ID_JORVEK_HELP = 55118,
    ID_JORVEK_CODEFORMAT_C = 55119,
    ID_JORVEK_CODEFORMAT_ASM = 55120,
    ID_JORVEK_ADC = 55121,
    ID_JORVEK_PCA = 55122,
    ID_JORVEK_SMBUS = 55123,
};

class CJorvekView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CJorvekView)
public:
    CJorvekView();

    // Jorvek07 to Jorvek12 name their own header.
    void HeaderNames(int deviceId, CString& cName, CString& asmName) const override;

    // The imported values are in: the pin table of the port I/O function is rebuilt from them.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and the header names of Jorvek01 to Jorvek06.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace jorvek
