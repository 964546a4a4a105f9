// The Marrek temperature sensor pages: the precision sensor's conversion length on TS0CN, and the
// ADC's built-in sensor reported from the voltage reference and ADC records.
#pragma once

#include "BoundPage.h"
#include "FamilyClass.h"

namespace marrek {

using pages::CBoundPage;

// What both pages share: the temperature sensor record and Reset of TS0CN.
class CTempSensorPage : public CBoundPage {
    DECLARE_DYNAMIC(CTempSensorPage)
protected:
    explicit CTempSensorPage(UINT dialogId);
};

// "Precision Temperature Sensor": TS0CN bits 2-0 and the PTS interrupt (EIE2 bit 3).
class CPtsPropPage : public CTempSensorPage {
    DECLARE_DYNCREATE(CPtsPropPage)
public:
    CPtsPropPage();

    Periph* interruptPeriph = nullptr;

    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdateInterruptStatus();
};

// "ADC Temperature Sensor": whether REF0CN enables the sensor and AMX0P selects it, with the
// voltage reference and ADC sheets to change that.
class CPtsADCPropPage : public CTempSensorPage {
    DECLARE_DYNCREATE(CPtsADCPropPage)
public:
    CPtsADCPropPage();

    Periph* referencePeriph = nullptr;
    Periph* adcPeriph = nullptr;
    Periph* portIOPeriph = nullptr;
    Periph* interruptPeriph = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void UpdateControls() override;
};

} // namespace marrek
