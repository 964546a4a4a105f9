// The analog pages: ADC0 with its SAR calculator, the voltage reference, and the current reference
// with its Reference Current dialog.
#pragma once

#include "FamilyClass.h"
#include "Adc0Page.h"
#include "RegisterPageHelper.h"
#include "VoltageReferencePage.h"
#include "afxwin.h"

#include <vector>

namespace abrel {

void AddAnalogTemplates(CResourceModule& module);

namespace analog {
using pages::SarClock;
using pages::SarDivider;
// The output current in microamps of IREF0CN.
int ReferenceCurrent(BYTE iref0cn);
// The IREF0DAT value for a current in microamps in the range of IREF0CN bit 6; -1 when the
// current is above the range or not a multiple of its step.
int ReferenceCurrentValue(UINT microAmps, bool highCurrent);
// The mux codes of the ADC input list of a part, entry by entry.
std::vector<int> AdcInputCodes(int deviceId);
} // namespace analog

// The ADC0 page of the Abrel and Brisko parts.
FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

// The voltage reference page of the Abrel and Brisko parts.
FAMILY_CLASS(CVoltageReferencePropPage, pages::CVoltageReferencePage);

class CCurrentReference0PropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CCurrentReference0PropPage)
public:
    CCurrentReference0PropPage();

    Periph* portIOPeriph = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    void UpdateControls();
    void UpdateCurrentDisplay();
    void UpdateValueDisplay();
    void UpdatePinStatus();

    void OnCurrentSource();
    void OnCurrentSink();
    void OnLowPower();
    void OnHighCurrent();
    void OnChangeValue();
    void OnChangeCurrent();
    void OnEnhancedOn();
    void OnEnhancedOff();
    void OnPwmSource();
    void OnConfigurePortIO();
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()
};

class CReferenceCurrentDlg : public CDialog, public CRegisterPageHelper {
public:
    explicit CReferenceCurrentDlg(CWnd* parent = nullptr);

    UINT targetCurrent = 0;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

} // namespace abrel
