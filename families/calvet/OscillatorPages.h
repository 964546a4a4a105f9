// The Calvet Oscillators sheet: its own internal oscillator page (HF enable, divider, "use as
// SYSCLK") and the external oscillator and SYSCLK select pages bound to the shared engines.
#pragma once

#include "FamilyClass.h"
#include "DeviceDocument.h"
#include "OscillatorSheet.h"

namespace calvet {

// The sheet on a document: OK stores the oscillator copy, anything else puts SYSCLK and the
// external frequency back. Returns the sheet's result.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// The internal and external oscillator pages in an "Oscillators" sheet on the caller's copies and
// the document's clocks (the watchdog page's "Change Clock Frequency"); stores nothing.
INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc);

// The high-frequency oscillator's enable and divider; its box selects it as SYSCLK and cannot be
// cleared (the external source is chosen on the SYSCLK page).
class COscIntPrecPropPage : public pages::COscillatorPage {
    DECLARE_DYNCREATE(COscIntPrecPropPage)
public:
    COscIntPrecPropPage();

    void UpdateControls() override;
    void UpdateSysclkFrequency();

private:
    void OnUseAsSysclk();
};

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

FAMILY_CLASS(COscSysPropPage, pages::CSysclkSelectPage);

} // namespace calvet
