// The code window of every Gorvan part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace gorvan {

// Command ids of the Gorvan part menus.
enum : UINT {
    ID_GORVAN_RESET_ALL = 55301,
    ID_GORVAN_LOWRES = 55302,
    ID_GORVAN_HIGHRES = 55303,
    ID_GORVAN_IREF = 55304,
    ID_GORVAN_DCDC = 55305,
    ID_GORVAN_COMPARATORS = 55306,
    ID_GORVAN_EMI = 55307,
    ID_GORVAN_PORTIO = 55310,
    ID_GORVAN_OSCILLATORS = 55311,
    ID_GORVAN_TIMERS = 55312,
    ID_GORVAN_UART = 55313,
    ID_GORVAN_SPI = 55314,
    ID_GORVAN_VOLTAGE_REFERENCE = 55315,
    ID_GORVAN_RESET_SOURCES = 55316,
    ID_GORVAN_INTERRUPTS = 55317,
    ID_GORVAN_SAVE_SOURCE = 55318,
    ID_GORVAN_HELP = 55319,
    ID_GORVAN_CODEFORMAT_C = 55320,
    ID_GORVAN_CODEFORMAT_ASM = 55321,
    ID_GORVAN_ADC = 55322,
    ID_GORVAN_PCA = 55323,
    ID_GORVAN_SMBUS = 55324,
};

class CGorvanView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CGorvanView)
public:
    CGorvanView();

    // Gorvan07 to Gorvan12 name their own header.
    void HeaderNames(int deviceId, CString& cName, CString& asmName) const override;

    // The imported values are in: the drive registers and ADC0TK/ADC0PWR get the SFR page lines
    // their pages would give them.
    void FixImport(CDeviceDocument* doc) override;
};

// The view's own commands and the header names of Gorvan01 to Gorvan06.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace gorvan
