/*
 * Works out the converter's clock divider for a wanted SAR clock and writes it to the register.
 * SarDivider does the arithmetic; the dialog's OnOK checks the two inputs, asks the user and
 * stores the result in the record it was given, and OnChangeClockFrequency renews FCLK through the
 * family's Oscillators sheet. SarCalculatorTemplate builds the matching dialog from the same
 * binding, so the control ids agree.
 */
#include "SarCalculator.h"

#include "CalculatorFrame.h"
#include "DeviceDocument.h"

#include <cmath>

namespace pages {

int SarDivider(UINT fclk, UINT target, int factor) {
    if (fclk == 0 || target == 0) return -1;
    // Example: FCLK 24500000, target 3000000 and factor 1 give x = 7.17 and a divider of 7. 31.4
    // still gives 31, while 31.5 rounds to 32 and is refused below.
    const double x = double(fclk) / (double(factor) * double(target)) - 1.0;
    if (x >= 32.0) return -1; // also keeps the conversion below defined
    const double whole = std::trunc(x);
    const int ad0sc = int(whole) + (x - whole >= 0.5 ? 1 : 0);
    return ad0sc >= 0 && ad0sc <= 31 ? ad0sc : -1;
}

// ad0sc must be 0 to 31, as SarDivider's -1 would make the divisor zero. A divider of 7 turns
// 24500000 Hz into 3062500 Hz.
UINT SarClock(UINT fclk, int ad0sc) { return fclk / UINT(ad0sc + 1); }

CCalculateSARDlg::CCalculateSARDlg(const SarCalculatorBinding& binding, const FamilyContext& context, CWnd* parent)
    : CDialog(binding.dialogId, parent), b(binding), m_context(context) {}

void CCalculateSARDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(b.targetBox), targetFrequency);
    DDX_Text(dx, int(b.fclkBox), fclk);
}

// "Change Clock Frequency" greyed while the family has no Oscillators sheet.
BOOL CCalculateSARDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* w = b.changeClock && !m_context.runOscillators ? GetDlgItem(int(b.changeClock)) : nullptr)
        w->EnableWindow(FALSE);
    return TRUE;
}

BOOL CCalculateSARDlg::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (code == BN_CLICKED && b.changeClock != 0 && id == b.changeClock) {
        // A query asks just whether the command has a handler, so it is answered with TRUE and the
        // sheet stays closed.
        if (!query) OnChangeClockFrequency();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code, args, query);
}

void CCalculateSARDlg::OnOK() {
    // A box that holds no whole number has been refused with its message; nothing else happens.
    if (!UpdateData(TRUE)) return;
    if (targetFrequency == 0 || fclk == 0) {
        MessageBox("Error: Invalid Input Values.", "", MB_OK | MB_ICONWARNING);
    } else {
        const int value = SarDivider(fclk, targetFrequency, b.clockFactor);
        if (value < 0) {
            MessageBox("Error: Invalid SAR Value Using Current SYSCLK Frequency.", "", MB_OK | MB_ICONWARNING);
        } else {
            ad0sc = value;
            if (MessageBox(FormatString("Change %s Data to:\n\n %s = %02X", b.fieldName, b.fieldName, ad0sc), "",
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
                // Bits 2-0 of the register keep their value; a divider of 7 goes in as 0x38.
                SetRegField(b.adc0cf, 0xF8, BYTE(ad0sc << 3));
                EndDialog(IDOK);
            }
        }
    }
    UpdateData(FALSE);
}

// The family's sheet keeps or puts back the clocks itself; without one the button does nothing.
void CCalculateSARDlg::OnChangeClockFrequency() {
    if (b.burstMode && periph && TestRegBits(b.adc0cn, 0x40)) {
        MessageBox("In Burst mode the SAR input clock (FCLK) is the 20 MHz Low Power Oscillator.\n"
                   "You must disable Burst Mode before changes to SYSCLK will affect FCLK.",
                   "", MB_OK | MB_ICONWARNING);
        return;
    }
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc || !m_context.runOscillators || m_context.runOscillators(doc) != IDOK) return;
    // Member and box both take the new clock, because OnOK's UpdateData reads the box back over
    // the member.
    fclk = UINT(doc->clocks[0]);
    SetDlgItemText(int(b.fclkBox), FormatString("%d", doc->clocks[0]));
}

DlgTemplate SarCalculatorTemplate(const SarCalculatorBinding& b) {
    const CalculatorBox target = {"Target SAR Frequency", b.targetBox, ES_NUMBER | ES_AUTOHSCROLL};
    if (b.clockOnTop)
        return CalculatorTemplate(b.dialogId, "Calculate SAR", {b.fclkLabel, b.fclkBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED},
                                  target, b.changeClock);
    return CalculatorTemplate(b.dialogId, "Calculate SAR", target,
                              {b.fclkLabel, b.fclkBox, ES_NUMBER | ES_AUTOHSCROLL | ES_READONLY}, b.changeClock);
}

} // namespace pages
