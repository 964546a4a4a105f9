/*
 * Edits the ADC0 registers through a property page, with a nested calculator that derives the
 * clock divider and decimation from a wanted MDCLK, ratio, word rate or period. The page
 * constructor ties controls to register bits, so a click or selection goes to a register and then
 * to the preview, while UpdateControls goes the other way, from registers to controls. Registers
 * are addressed by index: 3 holds the clock divisor minus one, 5 and 4 the low and high parts of
 * the decimation ratio minus one. The calculator shares the page's register record and writes
 * registers 3 to 5 itself on OK, after which the page refills its two hex boxes. RunAdc must set
 * the page's pointers before the page is shown, because activation already reads them.
 */
#include "AdcPages.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "ForskDocs.h"
#include "ForskView.h"
#include "InterruptPages.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"
#include "afxfocus.h"

#include <cmath>

namespace forsk {

using pages::ValueAt;

namespace {

// The templates at the end of the file carry these same ids; a page or dialog finds its layout by
// id alone.
constexpr UINT kAdcDialog = 12416, kCalculatorDialog = 12417;
enum : UINT {
    kEnable = 12226, kBurnout = 12229, kUnipolar = 12356, kBipolar = 12358, kGain = 12241, kSinc3 = 12354,
    kFast = 12355, kInternalRef = 12359, kExternalRef = 12360, kPositive = 12234, kNegative = 12235,
    kPosHighBuffer = 12361, kPosLowBuffer = 12362, kPosBypass = 12368, kPosLowRange = 12370, kPosHighRange = 12371,
    kNegHighBuffer = 12364, kNegLowBuffer = 12366, kNegBypass = 12373, kNegLowRange = 12376, kNegHighRange = 12378,
    kClockBox = 12238, kDecimationBox = 12247, kChangeClock = 12237, kConfigureInterrupts = 12239,
    kInterruptText = 12240, kRatioText = 12242, kMdclkText = 12236, kWordRateText = 12245, kPeriodText = 12244,
};
// The calculator's fields.
enum : UINT {
    // 12236 and 12245 also occur on the page. That is no clash, because a control id has to be
    // unique only within its own dialog.
    kSysclkField = 12079, kMdclkField = 12236, kChangeClockFrequency = 12085, kSetMdclk = 12379,
    kOtherProperties = 12399, kRatioField = 12374, kRatioRadio = 12383, kWordRateField = 12245,
    kWordRateRadio = 12385, kPeriodField = 12377, kPeriodRadio = 12387,
};
// EIE1 in the interrupts record.
constexpr int kEie1 = 1;

const char* const kInvalidValue = "Error: Invalid Value Using Current Frequency.";

// The input codes of the list items: AIN0.0-AIN0.7, the temperature sensor, AGND.
constexpr BYTE kInputCodes[10] = {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0xF, 0x8};

// Turns a multiplexer nibble into its list index: 0x3 gives item 3, 0xF item 8 and 0x8 item 9. The
// codes 0x9 to 0xE have no list item and give -1, which callers must test before selecting.
int InputItem(BYTE nibble) {
    for (int i = 0; i < 10; ++i)
        if (kInputCodes[i] == nibble) return i;
    return -1;
}

// x rounded half up, minus one.
int RoundedLess1(double x) {
    // The result is a register value, which divides by one more than it holds. 24500000 / 2457600
    // is about 9.97: the fraction reaches one half, so the truncated 9 is already "10 minus one".
    // For 9.4 the result is 8, and for a quotient below one half it is -1.
    const double t = std::trunc(x);
    return x - t >= 0.5 ? int(t) : int(t) - 1;
}

// The cast is unchecked, so the id must belong to a combo box of this window.
CComboBox* ComboOf(CWnd* w, UINT id) { return static_cast<CComboBox*>(w->GetDlgItem(int(id))); }

} // namespace

using pages::CBoundPage;

// Creating the page by its runtime class needs the constructor without arguments.
IMPLEMENT_DYNCREATE(CAdc0PropPage, CBoundPage)

CAdc0PropPage::CAdc0PropPage() : CBoundPage(kAdcDialog, kContext) {
    // The numbers are the register index and the bit that the box controls. UpdateControls tests
    // the same pairs, so a change here has to be made there too.
    OnBitBox(kEnable, 2, 0x80);
    OnBitBox(kBurnout, 0, 0x08);
    // One handler for each radio button: `mask` covers the whole option field and `bits` is the
    // code this button stands for. The values are captured by copy because the handler runs long
    // after the constructor has returned.
    const auto field = [this](UINT id, int reg, BYTE mask, BYTE bits) {
        OnClicked(id, [this, reg, mask, bits] {
            SetRegField(reg, mask, bits);
            RefreshPreview();
        });
    };
    field(kUnipolar, 0, 0x10, 0x00);
    field(kBipolar, 0, 0x10, 0x10);
    field(kSinc3, 1, 0x10, 0x00);
    field(kFast, 1, 0x10, 0x10);
    field(kInternalRef, 1, 0x04, 0x00);
    field(kExternalRef, 1, 0x04, 0x04);
    OnBitBox(kPosHighBuffer, 6, 0x80);
    OnBitBox(kPosLowBuffer, 6, 0x40);
    // Bits 4 and 5 form one three-way choice, so each of these buttons names the full mask 0x30;
    // with a one-bit mask the code of the previous choice could remain set. The negative input
    // uses bits 0 and 1 in the same way.
    field(kPosBypass, 6, 0x30, 0x00);
    field(kPosLowRange, 6, 0x30, 0x10);
    field(kPosHighRange, 6, 0x30, 0x20);
    OnBitBox(kNegHighBuffer, 6, 0x08);
    OnBitBox(kNegLowBuffer, 6, 0x04);
    field(kNegBypass, 6, 0x03, 0x00);
    field(kNegLowRange, 6, 0x03, 0x01);
    field(kNegHighRange, 6, 0x03, 0x02);
    OnSelChanged(kGain, [this] {
        const int sel = ComboOf(this, kGain)->GetCurSel();
        // The list index is the register code, so the gain list must stay in the order 1, 2, 4 to
        // 128: index 3 is gain 8. An empty selection gives -1 and must not reach the register.
        if (sel >= 0) SetRegField(0, 0x07, BYTE(sel));
        RefreshPreview();
    });
    OnSelChanged(kPositive, [this] {
        const int sel = ComboOf(this, kPositive)->GetCurSel();
        // The positive input takes the high nibble: item 8, the temperature sensor, has code 0xF
        // and is written as 0xF0. The mask 0xF0 leaves the negative input in the low nibble alone.
        if (sel >= 0 && sel < 10) SetRegField(7, 0xF0, BYTE(kInputCodes[sel] << 4));
        RefreshPreview();
    });
    OnSelChanged(kNegative, [this] {
        const int sel = ComboOf(this, kNegative)->GetCurSel();
        if (sel >= 0 && sel < 10) SetRegField(7, 0x0F, kInputCodes[sel]);
        RefreshPreview();
    });
    OnTyped(kClockBox, [this] { OnClockBox(); });
    OnTyped(kDecimationBox, [this] { OnDecimationBox(); });
    OnClicked(kChangeClock, [this] { OnChangeClock(); });
    OnClicked(kConfigureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        // The dialog just closed may have changed the enable bit, so the text is read again from
        // the record.
        UpdateInterruptStatus();
    });
    OnClicked(pages::kResetCommand, [this] {
        // Asked before anything is touched: a refusal leaves registers and controls as they are.
        if (!ConfirmReset()) return;
        ResetRegisters(0, -1);
        // The reset changes the registers behind the controls, so they are loaded again before the
        // preview is redrawn.
        UpdateControls();
        RefreshPreview();
    });
}

// Every activation rereads the controls, not only the preview.
BOOL CAdc0PropPage::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

// Loads the controls from registers 0 to 7. It writes no register itself, so it can be called
// whenever the registers have changed by another route.
void CAdc0PropPage::UpdateControls() {
    SetCheck(kEnable, TestRegBits(2, 0x80));
    SetCheck(kBurnout, TestRegBits(0, 0x08));
    SetCheck(kNegHighBuffer, TestRegBits(6, 0x08));
    SetCheck(kNegLowBuffer, TestRegBits(6, 0x04));
    SetCheck(kPosHighBuffer, TestRegBits(6, 0x80));
    SetCheck(kPosLowBuffer, TestRegBits(6, 0x40));
    const bool bipolar = TestRegBits(0, 0x10), fast = TestRegBits(1, 0x10), external = TestRegBits(1, 0x04);
    SetCheck(kBipolar, bipolar);
    // Both buttons of a pair are set explicitly, since setting the check of one button does not
    // clear its neighbour.
    SetCheck(kUnipolar, !bipolar);
    SetCheck(kFast, fast);
    SetCheck(kSinc3, !fast);
    SetCheck(kExternalRef, external);
    SetCheck(kInternalRef, !external);
    const BYTE buf = GetRegValue(6);
    const UINT pos[3] = {kPosBypass, kPosLowRange, kPosHighRange}, neg[3] = {kNegBypass, kNegLowRange, kNegHighRange};
    for (int i = 0; i < 3; ++i) {
        // For a buffer register of 0x21 the positive field is 2, the high range, and the negative
        // field is 1, the low range. A field value of 3 matches no button and leaves its three
        // buttons clear.
        SetCheck(pos[i], ((buf >> 4) & 0x03) == i);
        SetCheck(neg[i], (buf & 0x03) == i);
    }
    const BYTE mux = GetRegValue(7);
    // A nibble without a list item leaves the list at its previous selection. A register value of
    // 0xF8 selects item 8 in the positive list and item 9, AGND, in the negative one.
    if (int item = InputItem(mux >> 4); item >= 0) ComboOf(this, kPositive)->SetCurSel(item);
    if (int item = InputItem(mux & 0x0F); item >= 0) ComboOf(this, kNegative)->SetCurSel(item);
    ComboOf(this, kGain)->SetCurSel(GetRegValue(0) & 0x07);
    FillBox(kClockBox, FormatString("%02X", GetRegValue(3)));
    // One digit from register 4 and two from register 5: 0x07 and 0x7F show as "77F".
    FillBox(kDecimationBox, FormatString("%X%02X", GetRegValue(4) & 0x0F, GetRegValue(5)));
    UpdateInterruptStatus();
    UpdateClockDisplay();
}

// Reads bit 3 of EIE1 in the page's interrupts record, not an ADC register. It therefore has to
// run again after anything that may change that record.
void CAdc0PropPage::UpdateInterruptStatus() {
    SetDlgItemText(int(kInterruptText),
                   (ValueAt(interruptPeriph, kEie1) & 0x08) ? "ADC0 Interrupt is Enabled" : "ADC0 Interrupt is Disabled");
}

// A zero SYSCLK gives MDCLK 0: the rate shows 0 and so does the period.
void CAdc0PropPage::UpdateClockDisplay() {
    // Worked example: SYSCLK 24500000 with register 3 at 9 gives an MDCLK of 2450000. A decimation
    // value of 1919 is a ratio of 1920, and a conversion takes 128 * 1920 = 245760 MDCLK cycles,
    // so the rate is 9.969 Hz and the period 100.310 ms.
    const int d = Decimation();
    // The register value plus one lies between 1 and 256, so the divisor cannot be zero.
    const UINT mdclk = Sysclk() / (UINT(GetRegValue(3)) + 1);
    SetDlgItemText(int(kRatioText), FormatString("%d", d + 1));
    SetDlgItemText(int(kMdclkText), FormatString("%d", int(mdclk)));
    SetDlgItemText(int(kWordRateText), FormatString("%.3f", double(mdclk) / (128.0 * (d + 1))));
    SetDlgItemText(int(kPeriodText), FormatString("%.3f", mdclk ? 128.0 * (d + 1) / mdclk * 1000.0 : 0.0));
}

// Takes the typed divider into register 3. Box and register are both served from the same `text`
// after validation, so they cannot drift apart when the typed text was not accepted as it stood.
void CAdc0PropPage::OnClockBox() {
    CString text;
    GetDlgItemText(int(kClockBox), text);
    if (!ValidateHex(text, 2)) SetDlgItemText(int(kClockBox), text);
    SetRegField(3, 0xFF, BYTE(HexToInt(text, 2)));
    UpdateClockDisplay();
    RefreshPreview();
}

// Takes the typed three hex digits into registers 4 and 5, held to the range 0x013 to 0x7FF, which
// means ratios of 20 to 2048.
void CAdc0PropPage::OnDecimationBox() {
    CString text;
    GetDlgItemText(int(kDecimationBox), text);
    if (!ValidateHex(text, 3)) SetDlgItemText(int(kDecimationBox), text);
    const UINT v = HexToInt(text, 3);
    // Smaller values are stored as 19, in hex 0x13, without a message.
    if (v <= 19) {
        SetRegField(5, 0xFF, 0x13);
        SetRegField(4, 0xFF, 0x00);
    } else if (v > 2047) {
        SetRegField(5, 0xFF, 0xFF);
        SetRegField(4, 0xFF, 0x07);
        FillBox(kDecimationBox, "7FF");
        MessageBox("Error: DEC[10:0] Value Too Large. Defaulting to 0x7FF", "", MB_OK | MB_ICONWARNING);
    } else {
        // The 11 bits are split over two registers: 0x77F puts 0x7F into register 5 and 0x07 into
        // register 4.
        SetRegField(5, 0xFF, BYTE(v & 0xFF));
        SetRegField(4, 0xFF, BYTE((v >> 8) & 0x0F));
    }
    UpdateClockDisplay();
    RefreshPreview();
}

// Opens the calculator with values worked out from the current registers, as in
// UpdateClockDisplay. The dialog writes the registers itself, so on return the page only has to
// show them.
void CAdc0PropPage::OnChangeClock() {
    CCalculateADC0ClockPropertiesDlg dlg(this);
    // The dialog works on the page's own record, not on a copy: what it writes before closing is
    // already in place here.
    dlg.periph = periph;
    const int d = Decimation();
    dlg.sysclk = Sysclk();
    dlg.mdclk = dlg.sysclk / (UINT(GetRegValue(3)) + 1);
    dlg.decimationRatio = d + 1;
    dlg.conversionPeriod = dlg.mdclk ? 128.0 * (d + 1) / dlg.mdclk * 1000.0 : 0.0;
    // Whole hertz only: a rate of 9.969 Hz enters the dialog as 9, while the page shows three
    // decimals.
    dlg.outputWordRate = int(dlg.mdclk / (128u * UINT(d + 1)));
    if (RunNestedDialog(dlg) == IDOK) {
        // Needed after OK because the dialog may have changed registers 3 to 5. After Cancel the
        // boxes still match the registers.
        FillBox(kClockBox, FormatString("%02X", GetRegValue(3)));
        FillBox(kDecimationBox, FormatString("%03X", Decimation()));
    }
    UpdateClockDisplay();
    UpdateInterruptStatus();
    RefreshPreview();
}

// ---- The calculator ---------------------------------------------------------------------------

CCalculateADC0ClockPropertiesDlg::CCalculateADC0ClockPropertiesDlg(CWnd* parent) : CDialog(kCalculatorDialog, parent) {}

// The base class fills the fields from the members first. The check box starts clear, so the
// second group starts disabled, with the ratio already picked for when it is enabled.
BOOL CCalculateADC0ClockPropertiesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // CheckRadioButton clears the whole id range from first to last, so the ratio, word rate and
    // period ids must stay in ascending order with no other button's id between them.
    CheckRadioButton(int(kRatioRadio), int(kPeriodRadio), int(kRatioRadio));
    EnableOtherProperties();
    return TRUE;
}

// One list serves both directions: UpdateData(TRUE) reads the fields into the members and
// UpdateData(FALSE) writes them back. The read-only SYSCLK field is read back as well, so its text
// and the member must be changed together.
void CCalculateADC0ClockPropertiesDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(kSysclkField), sysclk);
    DDX_Text(dx, int(kMdclkField), mdclk);
    DDX_Text(dx, int(kRatioField), decimationRatio);
    DDX_Text(dx, int(kPeriodField), conversionPeriod);
    DDX_Text(dx, int(kWordRateField), outputWordRate);
}

// Handles the dialog's three special buttons and the focus changes of its value fields, and passes
// the rest to the base class.
BOOL CCalculateADC0ClockPropertiesDlg::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (code == BN_CLICKED && (id == kChangeClockFrequency || id == kSetMdclk || id == kOtherProperties)) {
        // A query asks whether the command has a handler; it is answered without carrying the
        // command out.
        if (query) return TRUE;
        if (id == kChangeClockFrequency) OnChangeClockFrequency();
        if (id == kOtherProperties) EnableOtherProperties();
        if (id == kSetMdclk) {
            // The text must be in the field before OnOK runs, because OnOK reads MDCLK from there.
            // The button thus goes directly on to the confirmation questions.
            SetDlgItemText(int(kMdclkField), "2457600");
            OnOK();
        }
        return TRUE;
    }
    // Entering a field picks the property it gives.
    if (code == EN_SETFOCUS && (id == kRatioField || id == kWordRateField || id == kPeriodField)) {
        if (query) return TRUE;
        const UINT radio = id == kRatioField ? kRatioRadio : id == kWordRateField ? kWordRateRadio : kPeriodRadio;
        CheckRadioButton(int(kRatioRadio), int(kPeriodRadio), int(radio));
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code, args, query);
}

// The radios and fields follow "Calculate Other Properties".
void CCalculateADC0ClockPropertiesDlg::EnableOtherProperties() {
    // The check box itself is not in the list below, so it stays usable and can switch the group
    // on again.
    const bool on = IsDlgButtonChecked(int(kOtherProperties)) == BST_CHECKED;
    for (UINT id : {kRatioField, kRatioRadio, kWordRateField, kWordRateRadio, kPeriodField, kPeriodRadio})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(on);
}

void CCalculateADC0ClockPropertiesDlg::OnChangeClockFrequency() {
    CDeviceDocument* doc = GetDeviceDocument();
    // With no document, no oscillator handler bound, or any result other than OK, the fields keep
    // their values.
    if (!doc || !kContext.runOscillators || kContext.runOscillators(doc) != IDOK) return;
    sysclk = UINT(doc->clocks[0]);
    // The field has to follow the member: OnOK reads the fields again and would otherwise bring
    // back the old SYSCLK.
    SetDlgItemText(int(kSysclkField), FormatString("%d", doc->clocks[0]));
}

// The registers hold the ratio minus one. A ratio of 1920 becomes 1919, or 0x77F, so the low part
// is 0x7F and the high part 0x07. Only members change here, so it may run before the ratio has
// been accepted.
void CCalculateADC0ClockPropertiesDlg::SplitRatio() {
    decimationLow = (decimationRatio - 1) & 0xFF;
    decimationHigh = ((decimationRatio - 1) >> 8) & 0x0F;
}

// Works in three stages: derive the divider from SYSCLK and MDCLK, ask about the clock and, if
// wanted, the other properties, then write what was confirmed. `first` and `second` keep the two
// answers, so no register is written until the questions are over.
void CCalculateADC0ClockPropertiesDlg::OnOK() {
    // If a field cannot be read as a number, the dialog stays open and nothing is written.
    if (!UpdateData(TRUE)) return;
    // A zero clock has no divider: refused, nothing written, and the dialog ends with OK as after
    // its other refusals.
    if (sysclk == 0 || mdclk == 0) {
        MessageBox(kInvalidValue, "", MB_OK | MB_ICONWARNING);
        UpdateData(FALSE);
        CDialog::OnOK();
        return;
    }
    divider = RoundedLess1(double(sysclk) / double(mdclk));
    // The register takes up to 255: 24500000 / 95000 gives 257 and is refused. The second test
    // catches an MDCLK above SYSCLK, which can still round to 0: 1000000 / 1200000 is 0.83 and
    // gives divider 0.
    const bool dividerFits = divider <= 255 && mdclk <= sysclk;
    const CString clockMessage = FormatString("Change ADC0's Data to:\n\n ADC0CLK = %02X", divider);
    bool first = false;
    if (!dividerFits) {
        MessageBox(kInvalidValue, "", MB_OK | MB_ICONWARNING);
    } else if (sysclk > 7372799 || (sysclk >= 2400000 && sysclk <= 2500000)) {
        // At 7.3728 MHz and above, or between 2.4 and 2.5 MHz, one question is enough. Any other
        // SYSCLK, such as 5 MHz, gets the warning first and the question only after a Yes. A No to
        // either leaves `first` false, but the other properties are still handled below.
        first = MessageBox(clockMessage, "", MB_YESNO | MB_ICONQUESTION) == IDYES;
    } else if (MessageBox("Warning:\n\nSYSCLK should be a minimum of\n7.3728 MHz or a value in close range to\n"
                          "2.4576 MHz to obtain a frequency that will\nbe within range of 2.4576 MHz.\nContinue anyway?",
                          "", MB_YESNO | MB_ICONWARNING) == IDYES) {
        first = MessageBox(clockMessage, "", MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    // Runs whatever became of the clock question, even when the divider was refused.
    if (IsDlgButtonChecked(int(kOtherProperties)) == BST_CHECKED) {
        bool second = false, clockToo = true;
        if (IsDlgButtonChecked(int(kRatioRadio)) == BST_CHECKED) {
            SplitRatio();
            // The limits apply to the ratio itself, not to the register value: 20 is stored as
            // 0x013 and 2048 as 0x7FF.
            if (decimationRatio > 2048 || decimationRatio < 20)
                MessageBox("Error: Value must be between than 20 and 2048.", "", MB_OK | MB_ICONWARNING);
            else
                second = MessageBox(FormatString("Change ADC0's Data to:\n\n ADC0DECL = %02X\n ADC0DECH = %02X",
                                                 decimationLow, decimationHigh),
                                    "", MB_YESNO | MB_ICONQUESTION) == IDYES;
            // A divider that does not fit the register is not written with the ratio.
            clockToo = dividerFits;
        } else if (IsDlgButtonChecked(int(kWordRateRadio)) == BST_CHECKED ||
                   IsDlgButtonChecked(int(kPeriodRadio)) == BST_CHECKED) {
            // Rate and period share one path: both are turned into a ratio and then split the same
            // way.
            const bool byRate = IsDlgButtonChecked(int(kWordRateRadio)) == BST_CHECKED;
            bool computed = false;
            // Keeps the divisions below valid: divider + 1 is at least 1, and a rate of zero or
            // less never becomes a divisor.
            if (divider >= 0 && divider <= 255 && (!byRate || outputWordRate > 0)) {
                // The frequency the rounded divider really gives, not the typed MDCLK. With SYSCLK
                // 24500000 and divider 9 it is 2450000. A rate of 10 Hz then gives 2450000 / 1280
                // = 1914, and a period of 100 ms also gives 1914 once the fraction is cut off;
                // 0.0078125 is 1/128.
                const UINT modulator = sysclk / UINT(divider + 1);
                // In 64 bits and range-checked: a huge rate or period is refused, never divided by
                // a wrapped zero or converted out of range.
                const double ratio = byRate ? double(modulator / (static_cast<unsigned long long>(outputWordRate) * 128u))
                                            : conversionPeriod * 0.001 * modulator * 0.0078125;
                // Converting a double outside the range of int is undefined. NaN fails both
                // comparisons and infinity fails one, so they leave `computed` false and are
                // refused below.
                if (ratio > -2147483648.0 && ratio < 2147483648.0) {
                    decimationRatio = int(ratio);
                    SplitRatio();
                    computed = true;
                }
            }
            if (!dividerFits || !computed || decimationRatio < 19 || decimationRatio > 2047)
                MessageBox(kInvalidValue, "", MB_OK | MB_ICONWARNING);
            else
                second = MessageBox(FormatString("Change ADC0's Data to:\n\n ADC0CLK = %02X\n ADC0DECL = %02X\n "
                                                 "ADC0DECH = %02X",
                                                 divider, decimationLow, decimationHigh),
                                    "", MB_YESNO | MB_ICONQUESTION) == IDYES;
        }
        // All three values come from the same calculation, so after a Yes they go in together.
        if (second) {
            if (clockToo) SetRegField(3, 0xFF, BYTE(divider));
            SetRegField(5, 0xFF, BYTE(decimationLow));
            SetRegField(4, 0xFF, BYTE(decimationHigh));
        }
    }
    // Independent of the second answer: a Yes to the clock question alone changes only register 3.
    // If both were confirmed, the same divider is simply stored again.
    if (first) SetRegField(3, 0xFF, BYTE(divider));
    // Shows the calculated ratio in its field before the base class closes the dialog. MFC's own
    // OnOK reads the fields once more, and would otherwise put the typed ratio back into the
    // member.
    UpdateData(FALSE);
    CDialog::OnOK();
}

namespace {

// The "ADC" command: the page on the ADC record with an interrupts copy and SYSCLK.
void RunAdc(CDeviceView& view) {
    // Declared before the page, so it outlives the page that uses the pointers it hands out.
    CPeripheralCommand command(view, "ADC");
    CAdc0PropPage page;
    page.periph = command.Copy(kADC);
    page.interruptPeriph = command.Copy(kInterrupts);
    page.sysclk = command.Clock(0);
    // The page is added after its pointers are set and lives on this stack frame, so Run has to
    // finish before the function returns.
    command.AddPage(&page);
    command.Run({kADC});
}

// Builds the page layout. The order of the list items is part of the register coding: the gain
// index is written as it is, and the input index goes through kInputCodes.
DlgTemplate AdcTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    std::vector<CString> gains = {"1", "2", "4", "8", "16", "32", "64", "128"};
    std::vector<CString> positive, negative;
    for (int i = 0; i < 8; ++i) {
        positive.push_back(FormatString("AIN0.%d", i));
        negative.push_back(FormatString("AIN0.%d", i));
    }
    // These take items 8 and 9, matching the codes 0xF and 0x8 at the end of kInputCodes.
    positive.insert(positive.end(), {"Temp Sensor +", "AGND"});
    negative.insert(negative.end(), {"Temp Sensor -", "AGND"});
    // One layout for both inputs, which differ in caption, ids, items and position. Child
    // positions are offsets from the group's corner, so moving a group takes only its x and y.
    const auto input = [](const char* caption, UINT list, std::vector<CString> items, UINT high, UINT low, UINT bypass,
                          UINT lowRange, UINT highRange, int x, int y) {
        return At(Group(caption, {At(Combo(list, std::move(items)), x + 10, y + 12, 70, 12),
                                  At(Check(high, "High Buffer Enable"), x + 10, y + 28, 120, kRowCy),
                                  At(Check(low, "Low Buffer Enable"), x + 10, y + 40, 120, kRowCy),
                                  At(Radio(bypass, "Bypass Input Buffer", RadioStyle(true)), x + 10, y + 54, 120, kRowCy),
                                  At(Radio(lowRange, "Low Input Buffer Range", RadioStyle(false)), x + 10, y + 66, 120, kRowCy),
                                  At(Radio(highRange, "High Input Buffer Range", RadioStyle(false)), x + 10, y + 78, 120, kRowCy)}),
                  x, y, 140, 94);
    };
    // Gives a label and an edit box, plus a unit label when `unit` is not null; the hex boxes and
    // the ratio have none.
    const auto row = [](const char* label, UINT box, DWORD style, const char* unit, int x, int y) {
        std::vector<DlgItem> items = {At(Label(label), x, y + 2, 70, 8), At(Edit(box, style), x + 72, y, 56, 13)};
        if (unit) items.push_back(At(Label(unit), x + 131, y + 2, 14, 8));
        return items;
    };
    std::vector<DlgItem> clock;
    for (auto& items : {row("ADC0CLK (Hex):", kClockBox, ES_AUTOHSCROLL | ES_UPPERCASE | WS_GROUP, nullptr, 157, 118),
                        row("MDCLK:", kMdclkText, ES_AUTOHSCROLL | ES_READONLY, "Hz", 157, 133),
                        row("DECI[10:0] (Hex):", kDecimationBox, ES_AUTOHSCROLL | ES_UPPERCASE, nullptr, 157, 148),
                        row("Decimation Ratio:", kRatioText, ES_AUTOHSCROLL | ES_READONLY, nullptr, 157, 163),
                        row("Output Word Rate:", kWordRateText, ES_AUTOHSCROLL | ES_READONLY, "Hz", 157, 178),
                        row("Conversion Period:", kPeriodText, ES_AUTOHSCROLL | ES_READONLY, "ms", 157, 193)})
        clock.insert(clock.end(), items.begin(), items.end());
    clock.push_back(At(Push(kChangeClock, "Change ADC Clock"), 256, 212, 80, kButtonCy));
    std::vector<DlgItem> items = {
        At(Group("ADC0 Enable", {At(Check(kEnable, "Enable ADC0"), 17, 18, 120, kRowCy),
                                 At(Check(kBurnout, "Enable Burnout Current Sources"), 17, 30, 125, kRowCy)}),
           7, 7, 140, 38),
        At(Group("Output Code Format", {At(Radio(kUnipolar, "Unipolar (Straight Binary Result)", RadioStyle(true)), 17, 56, 125, kRowCy),
                                        At(Radio(kBipolar, "Bipolar (2's Compliment Result)", RadioStyle(false)), 17, 68, 125, kRowCy)}),
           7, 46, 140, 38),
        At(Group("PGA Gain", {At(Combo(kGain, gains), 17, 97, 60, 12)}), 7, 85, 140, 30),
        At(Group("Filter", {At(Radio(kSinc3, "SINC3 filter", RadioStyle(true)), 17, 128, 120, kRowCy),
                            At(Radio(kFast, "FAST filter", RadioStyle(false)), 17, 140, 120, kRowCy)}),
           7, 116, 140, 38),
        At(Group("Voltage Reference", {At(Radio(kInternalRef, "Internal VREF (2.5v)", RadioStyle(true)), 17, 167, 120, kRowCy),
                                       At(Radio(kExternalRef, "External VREF", RadioStyle(false)), 17, 179, 120, kRowCy)}),
           7, 155, 140, 38),
        input("Positive Input", kPositive, positive, kPosHighBuffer, kPosLowBuffer, kPosBypass, kPosLowRange, kPosHighRange, 153, 7),
        input("Negative Input", kNegative, negative, kNegHighBuffer, kNegLowBuffer, kNegBypass, kNegLowRange, kNegHighRange, 299, 7),
        At(Group("ADC0 Clock and Decimation", std::move(clock)), 153, 104, 286, 134),
        At(Group("ADC0 Interrupt", {At(Label("ADC0 Interrupt is Disabled", kInterruptText, SS_CENTER), 12, 206, 130, 8),
                                    At(Push(kConfigureInterrupts, "Configure ADC Interrupts"), 22, 218, 110, kButtonCy)}),
           7, 194, 140, 44),
    };
    return Page(kAdcDialog, "ADC0", 446, 320, std::move(items), kPreview, 244);
}

// The second group is headed by its check box, which stands in the place of the group's caption;
// the three value boxes hold the longest numbers the dialog writes ("%.15g" of a period in ms).
DlgTemplate CalculatorTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    // The columns follow from the box width: boxes start at 78 and end at 162, the units stand at
    // 165 and the radio buttons at 178. A wider box therefore moves units, buttons and the note
    // together, and the note narrows to keep its right edge.
    constexpr int kGroupCx = 314, kBoxCx = 84, kUnitX = 78 + kBoxCx + 3, kRadioX = kUnitX + 13;
    DlgTemplate t;
    t.id = kCalculatorDialog;
    t.caption = "Calculate ADC0 Clock Properties";
    // The group width plus a margin of 7 on each side, 328 in all. The OK and Cancel buttons are
    // placed around its middle, 164.
    t.cx = kGroupCx + 14;
    t.cy = 178;
    t.items = {
        At(Group("Calculate MDCLK",
                 {At(Label("SYSCLK:"), 14, 20, 40, 8), At(Edit(kSysclkField, ES_AUTOHSCROLL | ES_READONLY), 58, 18, 70, 13),
                  At(Label("Hz"), 131, 20, 12, 8), At(Label("MDCLK:"), 14, 36, 40, 8),
                  At(Edit(kMdclkField, ES_AUTOHSCROLL | ES_NUMBER | WS_GROUP), 58, 34, 70, 13), At(Label("Hz"), 131, 36, 12, 8),
                  At(Push(kChangeClockFrequency, "Change Clock Frequency"), 150, 16, 128, kButtonCy),
                  At(Push(kSetMdclk, "Set MDCLK to 2.4576 MHz"), 150, 33, 128, kButtonCy),
                  At(Label("NOTE: For optimum performance, the MDCLK frequency should be set to 2.4576 MHz."), 14, 52, 266, 18)}),
           7, 4, kGroupCx, 70),
        At(Group("C",
                 {At(Check(kOtherProperties, "Calculate Other Properties"), 7, 76, 120, kRowCy),
                  At(Label("Decimation Ratio:"), 14, 94, 62, 8), At(Edit(kRatioField, ES_AUTOHSCROLL | WS_GROUP), 78, 92, kBoxCx, 13),
                  At(Radio(kRatioRadio, "", RadioStyle(true)), kRadioX, 93, 10, 10),
                  At(Label("Output Word Rate:"), 14, 110, 62, 8), At(Edit(kWordRateField, ES_AUTOHSCROLL), 78, 108, kBoxCx, 13),
                  At(Label("Hz"), kUnitX, 110, 12, 8), At(Radio(kWordRateRadio, "", RadioStyle(false)), kRadioX, 109, 10, 10),
                  At(Label("Conversion Period:"), 14, 126, 62, 8), At(Edit(kPeriodField, ES_AUTOHSCROLL), 78, 124, kBoxCx, 13),
                  At(Label("ms"), kUnitX, 126, 12, 8), At(Radio(kPeriodRadio, "", RadioStyle(false)), kRadioX, 125, 10, 10),
                  At(Label("NOTE: Choose only one of these\nitems to calculate, the rest will be\nautomatically calculated on OK."),
                     kRadioX + 16, 92, 7 + kGroupCx - 6 - (kRadioX + 16), 34)}),
           7, 76, kGroupCx, 68),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), t.cx / 2 - 60, 156, 50, 14),
        At(Push(IDCANCEL, "Cancel"), t.cx / 2 + 10, 156, 50, 14),
    };
    return t;
}

// Both templates are needed, since the page opens the calculator by its dialog id.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(AdcTemplate());
    module.AddDialog(CalculatorTemplate());
}

// Constructing these entries at program start ties the menu command to RunAdc and the templates to
// the family's registry; no other code here calls either function.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FORSK_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

} // namespace forsk
