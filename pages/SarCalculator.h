// The "Calculate SAR" dialog: the SAR divider (bits 7-3 of the converter's ADCnCF) for a target
// SAR clock from FCLK, and "Change Clock Frequency" through the family's Oscillators sheet.
#pragma once

#include "BoundPage.h"

namespace pages {

// The AD0SC divider for a SAR clock: x = fclk / (factor x target) - 1, rounded half up. Returns
// -1 when an input is 0 or the result lies outside 0 to 31.
int SarDivider(UINT fclk, UINT target, int factor = 1);
// The SAR clock that a divider gives: fclk / (ad0sc + 1).
UINT SarClock(UINT fclk, int ad0sc);

struct SarCalculatorBinding {
    UINT dialogId;
    UINT targetBox, fclkBox;
    UINT changeClock = 0; // 0: no "Change Clock Frequency"
    int adc0cf = 1, adc0cn = 2;
    // ADC0CN bit 6 is burst mode, whose FCLK is not SYSCLK: "Change Clock Frequency" refuses then.
    bool burstMode = false;
    const char* fclkLabel = "FCLK Frequency";
    // The clock's group on top and its box greyed, as in the other rate calculators (false: the
    // target on top, the clock box read-only).
    bool clockOnTop = false;
    // The divider's name in the question ("Change AD0SC Data to: ...").
    const char* fieldName = "AD0SC";
    // The converter's SAR clock is fclk / (clockFactor x (divider + 1)).
    int clockFactor = 1;
};

class CCalculateSARDlg : public CDialog, public CRegisterPageHelper {
public:
    CCalculateSARDlg(const SarCalculatorBinding& binding, const FamilyContext& context, CWnd* parent = nullptr);

    UINT targetFrequency = 0;
    UINT fclk = 0;
    int ad0sc = 0;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    void OnChangeClockFrequency();

private:
    const SarCalculatorBinding& b;
    const FamilyContext& m_context;
};

DlgTemplate SarCalculatorTemplate(const SarCalculatorBinding& b);

} // namespace pages
