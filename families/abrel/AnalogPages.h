// The analog pages: ADC0 with its SAR calculator, the voltage reference, and the current reference
// with its Reference Current dialog.
#pragma once

#include "RegisterPageHelper.h"
#include "VoltageReferencePage.h"
#include "afxwin.h"

#include <vector>

namespace abrel {

void AddAnalogTemplates(CResourceModule& module);

namespace analog {
// The AD0SC divider for a SAR clock: x = fclk / target - 1, rounded half up. Returns -1 when an
// input is 0 or the result lies outside 0 to 31.
int SarDivider(UINT fclk, UINT target);
// The SAR clock that a divider gives: fclk / (ad0sc + 1).
UINT SarClock(UINT fclk, int ad0sc);
// The output current in microamps of IREF0CN.
int ReferenceCurrent(BYTE iref0cn);
// The IREF0DAT value for a current in microamps in the range of IREF0CN bit 6; -1 when the
// current is above the range or not a multiple of its step.
int ReferenceCurrentValue(UINT microAmps, bool highCurrent);
// The mux codes of the ADC input list of a part, entry by entry.
std::vector<int> AdcInputCodes(int deviceId);
} // namespace analog

class CADC0PropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CADC0PropPage)
public:
    CADC0PropPage();

    Periph* portIOPeriph = nullptr;
    Periph* interruptPeriph = nullptr;
    int* sysclk = nullptr;
    int pinOffset = 0;
    BOOL altPinList = FALSE;
    BOOL pagedDevice = FALSE;

    enum : int {
        kAdc0mx = 0, kAdc0cf = 1, kAdc0cn = 2, kAdc0ac = 3, kAdc0tk = 4, kAdc0pwr = 5,
        kAdc0gth = 6, kAdc0gtl = 7, kAdc0lth = 8, kAdc0ltl = 9, kRegisterCount = 10,
    };

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    void UpdateControls();
    void UpdateSarClockDisplay();
    void UpdateInterruptStatus();
    void UpdateInputStatus();
    void UpdateTrackingText();
    void UpdateSfrPaging();
    void ShowAnalogPinStatus(int pin);
    UINT Fclk() const;

    void OnEnableAdc();
    void OnEnable8Bit();
    void OnEnable12Bit();
    void OnDelayedTracking();
    void OnStartSource(UINT id);
    void OnChangeAd0sc();
    void OnChangeSar();
    void OnEnableBurst();
    void OnPowerUpTime();
    void OnTrackTime();
    void OnRepeatCount();
    void OnEnableAccumulator();
    void OnShiftJustify();
    void OnGainHalf();
    void OnGainOne();
    void OnLowPower();
    void OnInput();
    void OnConfigurePortIO();
    void OnConfigureAdcInterrupts();
    void OnChangeHexValue(UINT id);
    void OnResetDefaults();

private:
    std::vector<int> m_codes;      // mux code of each entry of the input list
    std::vector<CString> m_names; // text of each entry
    void RefreshPreview();
    void SetCheck(int id, bool on);
    bool IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    DECLARE_MESSAGE_MAP()
};

class CCalculateSARDlg : public CDialog, public CRegisterPageHelper {
public:
    explicit CCalculateSARDlg(CWnd* parent = nullptr);

    UINT targetFrequency = 0;
    UINT fclk = 0;
    int ad0sc = 0;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnChangeClockFrequency();
    DECLARE_MESSAGE_MAP()
};

// The voltage reference page of the Abrel and Brisko parts.
class CVoltageReferencePropPage : public pages::CVoltageReferencePage {
    DECLARE_DYNCREATE(CVoltageReferencePropPage)
public:
    CVoltageReferencePropPage();
};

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
