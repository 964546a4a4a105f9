// The code window of every Jastel part and the commands of the part menus.
#pragma once

#include "FamilyView.h"

namespace jastel {

// Command ids of the Jastel part menus.
enum : UINT {
    ID_JASTEL_SAVE_SOURCE = 33600,
    ID_JASTEL_PORTIO = 33601,
    ID_JASTEL_HELP = 33602,
    ID_JASTEL_OSCILLATORS = 33603,
    ID_JASTEL_TIMERS = 33604,
    ID_JASTEL_SPI = 33605,
    ID_JASTEL_INTERRUPTS = 33606,
    ID_JASTEL_COMPARATORS = 33607,
    ID_JASTEL_VOLTAGE_REFERENCE = 33608,
    ID_JASTEL_UART = 33609,
    ID_JASTEL_RESET_SOURCES = 33610,
    ID_JASTEL_CODEFORMAT_C = 33611,
    ID_JASTEL_CODEFORMAT_ASM = 33612,
    ID_JASTEL_ADC = 33613,
    ID_JASTEL_RESET_ALL = 33614,
};

// One page form, no resolution choice. An import is applied by name at the first update, then
// the two reset records are given what their pages would store.
class CJastelView : public pages::CFamilyView {
    DECLARE_DYNCREATE(CJastelView)
public:
    CJastelView();

    void FixImport(CDeviceDocument* doc) override;
};

// The import fix-up on a document's records: the comparator reset record's WDTCN and second
// RSTSRC (never written by its pages) back to reset, its RSTSRC from the reset sources' bit 5 as
// the reset sources page hands it over, and an imported watchdog disable or lockout as the
// watchdog page gives it.
void FixImportedResetRecords(CDeviceDocument& doc);

// The view's own commands and the header names of every part.
extern const pages::ViewBinding kViewBinding;

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace jastel
