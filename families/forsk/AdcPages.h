// The Forsk ADC0 page of the delta-sigma converter and its clock calculator.
#pragma once

#include "BoundPage.h"

namespace forsk {

// ADC0CN 0, ADC0CF 1, ADC0MD 2, ADC0CLK 3, ADC0DECH 4, ADC0DECL 5, ADC0BUF 6, ADC0MUX 7.
class CAdc0PropPage : public pages::CBoundPage {
    DECLARE_DYNCREATE(CAdc0PropPage)
public:
    CAdc0PropPage();

    Periph* interruptPeriph = nullptr;
    int* sysclk = nullptr;

    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdateInterruptStatus();
    void UpdateClockDisplay();

private:
    void OnClockBox();
    void OnDecimationBox();
    void OnChangeClock();
    UINT Sysclk() const { return sysclk ? UINT(*sysclk) : 0u; }
    int Decimation() const { return GetRegValue(4) * 256 + GetRegValue(5); }
};

// "Calculate ADC0 Clock Properties": ADC0CLK for a wanted MDCLK and, on request, the decimation
// ratio for a wanted ratio, output word rate or conversion period.
class CCalculateADC0ClockPropertiesDlg : public CDialog, public CRegisterPageHelper {
public:
    explicit CCalculateADC0ClockPropertiesDlg(CWnd* parent = nullptr);

    int divider = 0;
    int decimationLow = 0;
    int decimationHigh = 0;
    UINT sysclk = 0;
    UINT mdclk = 0;
    int decimationRatio = 0;
    double conversionPeriod = 0.0;
    int outputWordRate = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;

private:
    void OnChangeClockFrequency();
    void EnableOtherProperties();
    // The decimation registers from a ratio (DECI = ratio - 1).
    void SplitRatio();
};

} // namespace forsk
