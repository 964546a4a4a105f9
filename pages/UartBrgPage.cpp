/*
 * Connects the controls of a UART page to the SMOD0, SCON0, SBCON0 and reload registers held in a
 * peripheral record, and builds the dialog templates for it. Click and edit handlers write a
 * register first and then refresh the texts and preview that depend on it, while UpdateControls
 * goes the other way, from registers to controls. The baud rate is not stored: it is computed from
 * the current clock, prescaler and reload whenever it is shown. The calculator dialog works on the
 * page's own record, so after IDOK the page just reads its registers again. The template function
 * and the page class take control ids from the same binding and must pick them by the same rules.
 */
#include "UartBrgPage.h"

#include <cstring>

#include "Layout.h"
#include "PinStatus.h"
#include "SheetCommon.h"

#include <string>

namespace pages {

namespace {
// SBCON bit 6, which Write sets once a proposal is accepted; the page's enable check box works on
// the same bit.
constexpr BYTE kBrgEnable = 0x40;
} // namespace

// Inverse of the kDivider table in BrgBaudRate: code 3 divides by 1, 1 by 4, 0 by 12 and 2 by 48.
// A change to one needs the same change in the other. Div2 and ExtDiv8 have no code in this
// generator and end at 3, like Sysclk.
BYTE BrgClockCode(timerrate::Clock c) {
    switch (c) {
    case timerrate::Clock::Sysclk: return 3;
    case timerrate::Clock::Div4: return 1;
    case timerrate::Clock::Div12: return 0;
    case timerrate::Clock::Div48: return 2;
    case timerrate::Clock::Div2:
    case timerrate::Clock::ExtDiv8: break;
    }
    return 3;
}

// The reload is shown as four hex digits, high byte first, as it will be split over the two
// registers: a reload of 65432 reads FF98. The prescaler follows the clock name as a divisor.
CString BrgProposalText(timerrate::Proposal p, const char* clockName, int number) {
    return FormatString("Change SBRL%d's Data to:\n\n SBRLH%d:SBRLL%d = %04X\n Clock Source: %s / %u", number, number,
                        number, unsigned(p.reload), clockName, timerrate::Prescaler(p.clock));
}

BOOL CCalculateBrgBaudRateDlg::OnInitDialog() {
    // Must come before the base call, because MFC's dialog initialisation runs DoDataExchange,
    // which copies sysclkHz into the box. The caller's sysclkHz is replaced only when the
    // generator runs on the alternate clock and the binding can supply its frequency.
    if (onAlternateClock && g.alternateClock) sysclkHz = g.alternateClock();
    return CRateCalculatorDlg::OnInitDialog();
}

// A generator on the alternate clock shows that clock after the oscillators changed.
void CCalculateBrgBaudRateDlg::ClockChanged() {
    if (!onAlternateClock || !g.alternateClock) return;
    sysclkHz = g.alternateClock();
    // The box has to follow the member, since DoDataExchange would otherwise read the old
    // frequency back from it.
    SetDlgItemText(int(b.sysclkBox), FormatString("%d", int(sysclkHz)));
}

void CCalculateBrgBaudRateDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(b.targetBox), targetRate);
    DDX_Text(dx, int(b.sysclkBox), sysclkHz);
}

// Uses the members as the last data exchange left them, so the dialog's boxes must have been
// transferred before this is called.
timerrate::Proposal CCalculateBrgBaudRateDlg::Propose() const { return timerrate::BrgReload(sysclkHz, targetRate); }

CString CCalculateBrgBaudRateDlg::ProposalText(timerrate::Proposal p) const { return BrgProposalText(p, g.clockName, g.number); }

// Splits the reload over two registers, for example 0xFF98 into FF for SBRLH and 98 for SBRLL. The
// clock code replaces just bits 1-0 of SBCON, so bit 7, the choice of generator clock, keeps its
// value. The generator is enabled as the last step.
void CCalculateBrgBaudRateDlg::Write(timerrate::Proposal p) {
    SetRegField(g.sbrlh, 0xFF, BYTE(p.reload >> 8));
    SetRegField(g.sbrll, 0xFF, BYTE(p.reload & 0xFF));
    SetRegField(g.sbcon, 0x03, BrgClockCode(p.clock));
    SetRegBits(TRUE, g.sbcon, kBrgEnable);
}

DlgTemplate BrgBaudRateCalculatorTemplate(const UartBrgCalculatorBinding& b) { return BaudRateCalculatorTemplate(b.frame); }

namespace {
constexpr BYTE kReception = 0x10;
// SMOD0 layout: kDataMask and kParityMask cover two-bit codes, shifted by 2 and 5, and the other
// constants are single bits. The fields don't overlap, so each handler can change its own without
// disturbing the rest.
constexpr BYTE kStopLong = 0x01, kExtraBit = 0x02, kDataMask = 0x0C, kParity = 0x10, kParityMask = 0x60,
               kStopAndExtra = 0x80;
constexpr BYTE kClockMask = 0x03;
} // namespace

// Example: 24000000 Hz, clock code 3 and reload FF98 give n = 65536 - 65432 = 104, and 24000000 /
// 208 = 115384.6, which is returned as 115385.
int BrgBaudRate(UINT sysclk, BYTE sbcon, BYTE sbrlh, BYTE sbrll) {
    static const UINT kDivider[4] = {12, 4, 48, 1};
    // Integer division, so a remainder of the prescaler is dropped before the rate is worked out.
    const UINT clock = sysclk / kDivider[sbcon & kClockMask];
    // Lies between 1 (reload FFFF) and 65536 (reload 0000), so the division below never meets
    // zero.
    const UINT n = 65536u - (UINT(sbrlh) * 256u + sbrll);
    const double baud = clock / (2.0 * n);
    int v = int(baud);
    if (baud - v >= 0.5) ++v;
    return v;
}

IMPLEMENT_DYNAMIC(CUartBrgPage, CSerialPage)

CUartBrgPage::CUartBrgPage(const UartBrgBinding& binding, const FamilyContext& context)
    : CSerialPage(binding.dialogId, context, nullptr, binding.configureInterrupts, binding.configurePortIO,
                  binding.resetFirst >= 0 ? binding.resetFirst : binding.scon0,
                  binding.resetLast >= 0 ? binding.resetLast : binding.sbcon),
      b(binding) {
    // EnableMultiprocessor runs first because unticking the extra bit also withdraws the
    // stop-and-extra choice and clears its register bit. Changed comes last so that the preview
    // shows both results.
    OnClicked(b.extraBit, [this] {
        EnableMultiprocessor();
        SetRegBits(IsChecked(b.extraBit), b.smod0, kExtraBit);
        Changed();
    });
    // This radio and the next drive the same bit with opposite sense: stopOnly checked clears it,
    // stopAndExtra checked sets it. The two stop-length radios below work the same way on
    // kStopLong.
    OnClicked(b.stopOnly, [this] {
        SetRegBits(!IsChecked(b.stopOnly), b.smod0, kStopAndExtra);
        Changed();
    });
    OnClicked(b.stopAndExtra, [this] {
        SetRegBits(IsChecked(b.stopAndExtra), b.smod0, kStopAndExtra);
        Changed();
    });
    OnClicked(b.stopShort, [this] {
        SetRegBits(!IsChecked(b.stopShort), b.smod0, kStopLong);
        Changed();
    });
    OnClicked(b.stopLong, [this] {
        SetRegBits(IsChecked(b.stopLong), b.smod0, kStopLong);
        Changed();
    });
    // The code is captured by value, as the loop variable no longer exists when a click arrives.
    // It is also the register value itself, so the radio order must stay / 12, / 4, / 48, / 1.
    for (int code = 0; code < 4; ++code)
        OnClicked(ClockRadio(code), [this, code] {
            SetRegField(b.sbcon, kClockMask, BYTE(code));
            UpdateBaudRateDisplay();
            Changed();
        });
    OnClicked(b.generatorClockFirst, [this] { OnGeneratorClock(false); });
    // The test keeps a missing pair (first id 0) from turning into id 1, which is the value of
    // IDOK.
    OnClicked(b.generatorClockFirst ? b.generatorClockFirst + 1 : 0, [this] { OnGeneratorClock(true); });
    OnClicked(b.brgEnable, [this] {
        SetRegBits(IsChecked(b.brgEnable), b.sbcon, 0x40);
        Changed();
        UpdateEnableStatus();
    });
    // Reception feeds the status text as well: with global digital inputs off, it decides between
    // "MUST be Enabled" and plain "Disabled".
    OnClicked(b.reception, [this] {
        SetRegBits(IsChecked(b.reception), b.scon0, kReception);
        Changed();
        UpdateStatus();
    });
    // Parity and the stop-and-extra choice exclude each other, so EnableMultiprocessor has to run
    // here too. The parity kind radios are greyed without parity, but their code in SMOD0 is kept
    // and applies again when parity returns.
    OnClicked(b.parity, [this] {
        EnableMultiprocessor();
        const bool on = IsChecked(b.parity);
        for (int n = 0; n < 4; ++n)
            if (CWnd* w = GetDlgItem(int(ParityRadio(n)))) w->EnableWindow(on);
        SetRegBits(on, b.smod0, kParity);
        Changed();
    });
    for (int n = 0; n < 4; ++n) {
        OnClicked(ParityRadio(n), [this, n] {
            // The radio index is the field's code: Mark, n = 2, becomes 0x40 within the 0x60 mask.
            SetRegField(b.smod0, kParityMask, BYTE(n << 5));
            Changed();
        });
        OnClicked(DataRadio(n), [this, n] {
            // Index 0 to 3 stands for 5 to 8 data bits, so 8-bit data, n = 3, becomes 0x0C.
            SetRegField(b.smod0, kDataMask, BYTE(n << 2));
            Changed();
        });
    }
    // The byte must be stored before the display is refreshed, because GetBaudRate reads the
    // registers and not the boxes.
    OnChanged(b.sbrlhBox, [this] {
        StoreHex(b.sbrlhBox, b.sbrlh);
        UpdateBaudRateDisplay();
        Changed();
    });
    OnChanged(b.sbrllBox, [this] {
        StoreHex(b.sbrllBox, b.sbrll);
        UpdateBaudRateDisplay();
        Changed();
    });
    OnClicked(b.configureBaudRate, [this] {
        if (b.calculator) {
            // The dialog gets the page's own periph, so its Write lands directly in the registers
            // shown here. After IDOK the controls are therefore reloaded from them instead of
            // being copied from the dialog.
            CCalculateBrgBaudRateDlg dlg(*b.calculator, Context());
            dlg.periph = periph;
            dlg.sysclkHz = Sysclk();
            // Makes the dialog replace the Sysclk() value set above. It asks its own binding for
            // the alternate frequency, while GeneratorClock asks the page's, so both bindings must
            // name the same clock for the two rates to agree.
            dlg.onAlternateClock = b.generatorClockFirst && TestRegBits(b.sbcon, 0x80);
            if (RunNestedDialog(dlg) == IDOK) {
                UpdateControls();
                RefreshPreview();
            }
        }
        // Runs however the dialog ended, since the clock frequency may have been changed from
        // within it even when no proposal was accepted.
        UpdateDocumentTexts();
    });
}

// The rate and status depend on data outside this page's registers, such as the system clock and
// the port I/O record, so they are worked out again each time the page is shown.
BOOL CUartBrgPage::OnSetActive() {
    UpdateBaudRateDisplay();
    UpdateStatus();
    UpdateSfrPaging();
    return CSerialPage::OnSetActive();
}

// Reads registers and sets controls to match; it does not refresh the preview, which is left to
// the caller.
void CUartBrgPage::UpdateControls() {
    const bool extra = TestRegBits(b.smod0, kExtraBit);
    SetCheck(b.extraBit, extra);
    const bool stopLong = TestRegBits(b.smod0, kStopLong);
    // CheckRadioButton clears the whole id range between its two limits, so stopShort must be the
    // lower id and no unrelated button may lie between them. The same holds for stopOnly and
    // stopAndExtra below.
    CheckRadioButton(int(b.stopShort), int(b.stopLong), int(stopLong ? b.stopLong : b.stopShort));
    SetCheck(b.reception, TestRegBits(b.scon0, kReception));
    CheckClockRadio(GetRegValue(b.sbcon) & kClockMask);
    const bool both = TestRegBits(b.smod0, kStopAndExtra);
    CheckRadioButton(int(b.stopOnly), int(b.stopAndExtra), int(both ? b.stopAndExtra : b.stopOnly));
    const bool parity = TestRegBits(b.smod0, kParity);
    SetCheck(b.parity, parity);
    // As the extra-bit rule leaves it: the choice needs the extra bit without parity.
    if (CWnd* w = GetDlgItem(int(b.stopAndExtra))) w->EnableWindow(extra && !parity);
    // For SMOD0 = 0x5C the parity code is 0x40 >> 5 = 2, Mark, and the data code is 0x0C >> 2 = 3,
    // 8-bit data.
    const int parityCode = (GetRegValue(b.smod0) & kParityMask) >> 5, dataCode = (GetRegValue(b.smod0) & kDataMask) >> 2;
    for (int n = 0; n < 4; ++n) {
        // Checked one by one and not as a range, because with a radioStep above 1 the ids in
        // between can belong to other controls.
        SetCheck(ParityRadio(n), n == parityCode);
        if (CWnd* w = GetDlgItem(int(ParityRadio(n)))) w->EnableWindow(parity);
        SetCheck(DataRadio(n), n == dataCode);
    }
    SetCheck(b.brgEnable, TestRegBits(b.sbcon, 0x40));
    if (b.generatorClockFirst) {
        const bool alternate = TestRegBits(b.sbcon, 0x80);
        SetCheck(b.generatorClockFirst, !alternate);
        SetCheck(b.generatorClockFirst + 1, alternate);
    }
    // Filling a box can raise its change handler. Each handler stores just its own byte, so the
    // first box cannot overwrite the other register before that one has been shown.
    SetDlgItemText(int(b.sbrllBox), FormatRegField(b.sbrll, 0xFF, 0));
    SetDlgItemText(int(b.sbrlhBox), FormatRegField(b.sbrlh, 0xFF, 0));
    UpdateBaudRateDisplay();
    UpdateStatus();
    UpdateEnableStatus();
    UpdateSfrPaging();
}

// Sets each radio separately, as the ids from clockRadios need not be consecutive.
void CUartBrgPage::CheckClockRadio(int code) {
    for (int n = 0; n < 4; ++n) SetCheck(ClockRadio(n), n == code);
}

// SYSCLK, or the alternate clock while SBCON0 bit 7 chooses it.
UINT CUartBrgPage::GeneratorClock() const {
    // Bit 7 counts only if the binding has both the clock radios and a frequency function;
    // otherwise the rate is based on SYSCLK even with the bit set.
    if (b.generatorClockFirst && b.alternateClock && TestRegBits(b.sbcon, 0x80)) return b.alternateClock();
    return Sysclk();
}

// The alternate clock may be refused; the SYSCLK radio is then chosen again.
void CUartBrgPage::OnGeneratorClock(bool alternate) {
    SetRegBits(alternate, b.sbcon, 0x80);
    // A refusal is asked for only when switching to the alternate clock; going back to SYSCLK
    // always succeeds.
    if (const char* refusal = alternate && b.alternateClockRefusal ? b.alternateClockRefusal() : nullptr) {
        MessageBox(refusal, "", MB_OK | MB_ICONWARNING);
        SetCheck(b.generatorClockFirst + 1, false);
        SetCheck(b.generatorClockFirst, true);
        // The bit was already set above, so it is cleared along with the radios; otherwise the
        // rate below would still be worked out from the alternate clock.
        SetRegBits(false, b.sbcon, 0x80);
    }
    UpdateBaudRateDisplay();
    Changed();
}

int CUartBrgPage::GetBaudRate() const {
    return BrgBaudRate(GeneratorClock(), GetRegValue(b.sbcon), GetRegValue(b.sbrlh), GetRegValue(b.sbrll));
}

void CUartBrgPage::UpdateBaudRateDisplay() { SetDlgItemText(int(b.baudRateBox), FormatString("%d", GetBaudRate())); }

void CUartBrgPage::UpdateStatus() {
    ShowUartStatus(b.interruptText, b.crossbarText, b.records, b.number, b.intReg, b.intMask, b.xbarReg, b.xbarMask);
    if (!b.digitalInputText) return;
    // The global enable bit is tested first, so the "MUST be Enabled" text appears only when the
    // inputs are off while reception is on.
    const char* text = (ValueAt(portIOPeriph, b.gpiocn) & 0x40) ? "Global Digital Inputs are\nEnabled"
                       : TestRegBits(b.scon0, kReception)     ? "Global Digital Inputs MUST be\nEnabled to use RX"
                                                              : "Global Digital Inputs are\nDisabled";
    SetDlgItemText(int(b.digitalInputText), text);
}

void CUartBrgPage::UpdateEnableStatus() {
    SetDlgItemText(int(b.enableText),
                   FormatString(TestRegBits(b.sbcon, 0x40) ? "UART%d is Enabled" : "UART%d is Disabled", b.number));
}

void CUartBrgPage::UpdateSfrPaging() {
    if (b.updatePaging && periph) b.updatePaging(*periph);
}

// Last step of the handlers that change a register. Paging is updated first because its callback
// receives the record itself and may alter what the preview then shows.
void CUartBrgPage::Changed() {
    UpdateSfrPaging();
    RefreshPreview();
}

// The "stop bit and extra bit" choice needs the extra bit without parity.
void CUartBrgPage::EnableMultiprocessor() {
    // Reads the check boxes and not SMOD0, since the click handlers call this before they write
    // the new bit and the register would still hold the old state.
    const bool allowed = !IsChecked(b.parity) && IsChecked(b.extraBit);
    if (CWnd* w = GetDlgItem(int(b.stopAndExtra))) w->EnableWindow(allowed);
    if (allowed) return;
    // A choice that is no longer allowed must not stay selected behind a greyed radio, so both the
    // radio and its bit fall back to "stop bit only". When it is allowed, the current choice is
    // left alone.
    CheckRadioButton(int(b.stopOnly), int(b.stopAndExtra), int(b.stopOnly));
    SetRegBits(FALSE, b.smod0, kStopAndExtra);
}

void CUartBrgPage::StoreHex(UINT box, int reg) {
    CString text;
    GetDlgItemText(int(box), text);
    // If validation fails, the box is rewritten from text and then read again, so that the
    // register receives what the box really shows.
    if (!ValidateHex(text, 2)) SetDlgItemText(int(box), text);
    GetDlgItemText(int(box), text);
    SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
}

namespace {

using namespace dlg;
using namespace layout;

DlgItem RadioAt(UINT id, const char* text, bool first, int x, int y, int cx, int cy = kRowCy, DWORD extra = 0) {
    return At(Radio(id, text, RadioStyle(first) | extra), x, y, cx, cy);
}

} // namespace

DlgTemplate UartBrgTemplate(const UartBrgBinding& b, UINT previewId) {
    // Two columns of 138 units with a gap of 6: 7 + 138 + 6 = 151, and both the right column and a
    // full-width group end at 289, leaving a margin of 7 in the 296-wide page.
    constexpr int lx = 7, rx = 151, half = 138, full = 282;
    // The string n is hidden by an int n inside the loops below; outside them it is the UART
    // number for the register labels.
    const std::string n = std::to_string(b.number), name = "UART" + n;
    const std::string reception = "Enable " + name + " Reception";
    std::vector<DlgItem> items;

    int y = 4;
    static const char* const kData[4] = {"5-bit data", "6-bit data", "7-bit data", "8-bit data"};
    std::vector<DlgItem> data;
    // Two columns, filled row by row: n % 2 picks the column and n / 2 the row, so 8-bit data (n =
    // 3) stands at the lower right.
    for (int n = 0; n < 4; ++n)
        data.push_back(RadioAt(b.dataFirst + UINT(n) * b.radioStep, kData[n], n == 0, lx + 8 + (n % 2) * 62,
                               y + kTitle + (n / 2) * kPitch, 58));
    items.push_back(At(Group("Data Length", std::move(data)), lx, y, half, 49));
    items.push_back(At(Group(b.captions.stop,
                             {RadioAt(b.stopShort, "Short - one bit time", true, rx + 8, y + kTitle, half - 16),
                              RadioAt(b.stopLong, "Long - 2 bit times (6-bit, 7-bit, 8-bit) or 1.5 bit times (5-bit)",
                                      false, rx + 8, y + kTitle + kPitch, half - 16, 18, BS_MULTILINE)}),
                       rx, y, half, 49));
    y += 53;

    static const char* const kParityNames[4] = {"Odd", "Even", "Mark", "Space"};
    std::vector<DlgItem> parity = {At(Check(b.parity, "Enable Parity", BS_AUTOCHECKBOX | WS_GROUP), lx + 8, y + kTitle,
                                      half - 16, kRowCy)};
    for (int n = 0; n < 4; ++n)
        parity.push_back(RadioAt(b.parityFirst + UINT(n) * b.radioStep, kParityNames[n], n == 0, lx + 16 + (n % 2) * 58,
                                 y + kTitle + (1 + n / 2) * kPitch, 54));
    // The reload caption alone selects the layout with separate groups. A binding that sets it
    // needs extraBit and clocks as well, because that layout uses them as captions.
    const bool ownGroups = b.captions.reload != nullptr;
    // With separate groups, parity is as tall as the two boxes stacked beside it plus the gap of 4
    // between them, so both columns end level.
    const int boxCy = kTitle + kRowCy + 5, parityCy = ownGroups ? 2 * boxCy + 4 : 53;
    items.push_back(At(Group(b.captions.parity, std::move(parity)), lx, y, half, parityCy));
    const DlgItem receptionBox =
        At(Check(b.reception, reception.c_str(), BS_AUTOCHECKBOX | WS_GROUP), rx + 8, y + kTitle, half - 16, kRowCy);
    if (ownGroups) {
        items.push_back(At(Group(b.captions.reception, {receptionBox}), rx, y, half, boxCy));
        items.push_back(At(Group(b.captions.extraBit,
                                 {At(Check(b.extraBit, "Enable extra bit", BS_AUTOCHECKBOX | WS_GROUP), rx + 8,
                                     y + boxCy + 4 + kTitle, half - 16, kRowCy)}),
                           rx, y + boxCy + 4, half, boxCy));
    } else {
        items.push_back(At(Group(b.captions.reception,
                                 {receptionBox, At(Check(b.extraBit, "Enable extra bit", BS_AUTOCHECKBOX | WS_GROUP),
                                                   rx + 8, y + kTitle + kPitch, half - 16, kRowCy)}),
                           rx, y, half, 53));
    }
    y += parityCy + 4;

    items.push_back(At(Group(b.captions.multiprocessor,
                             {RadioAt(b.stopOnly, "RI will only be activated if stop bit is logic level 1", true, lx + 8,
                                      y + kTitle, full - 16),
                              RadioAt(b.stopAndExtra,
                                      "RI will only be activated if stop bit and extra bit are logic level 1", false,
                                      lx + 8, y + kTitle + kPitch, full - 16)}),
                       lx, y, full, 41));
    y += 45;

    const char* const* kClocks = b.clockTexts;
    const DlgItem enable =
        At(Check(b.brgEnable, "Enable Baud Rate Generator", BS_AUTOCHECKBOX | WS_GROUP), lx + 8, y + kTitle, 120, kRowCy);
    const DlgItem enableText = At(Label((name + " is Disabled").c_str(), b.enableText), lx + 150, y + kTitle + 1, 120, 8);
    // The four radios across the group, as wide as their captions (about 4.5 units a letter and 13
    // for the mark) and equally far apart.
    auto clockRadios = [&](int top) {
        int widths[4], sum = 0;
        // For the default captions the widths are 62, 58, 62 and 58, together 240 of the 266 units
        // inside the group, which gives a gap of 26 / 3 = 8.
        for (int n = 0; n < 4; ++n) sum += widths[n] = 13 + int(std::strlen(kClocks[n])) * 9 / 2;
        const int inner = full - 16, gap = std::max(4, (inner - sum) / 3);
        std::vector<DlgItem> radios;
        // The first three radios stop 4 units before the next one and the last takes what is left:
        // with the default captions they start at 15, 85, 151 and 221, the last being 60 wide. The
        // id choice must match ClockRadio, or the handlers would be tied to other ids.
        for (int n = 0, x = lx + 8; n < 4; x += widths[n] + gap, ++n)
            radios.push_back(RadioAt(b.clockRadios[0] ? b.clockRadios[n] : b.clockFirst + UINT(n), kClocks[n], n == 0, x, top,
                                     n < 3 ? widths[n] + gap - 4 : lx + 8 + inner - x));
        return radios;
    };
    if (ownGroups) {
        items.push_back(At(Group(b.captions.generator, {enable, enableText}), lx, y, full, boxCy));
        y += boxCy + 4;
        items.push_back(At(Group(b.captions.clocks, clockRadios(y + kTitle)), lx, y, full, boxCy));
        y += boxCy + 4;
        const std::string high = "SBRLH" + n + " (High Byte):", low = "SBRLL" + n + " (Low Byte):";
        const int reloadCy = kTitle + 2 * 15 + 3;
        items.push_back(At(Group(b.captions.reload,
                                 {At(Label(high.c_str()), lx + 8, y + kTitle + 2, 74, 8),
                                  At(Edit(b.sbrlhBox, kHexStyle | WS_GROUP), lx + 86, y + kTitle, 20, 12),
                                  At(Label(low.c_str()), lx + 8, y + kTitle + 17, 74, 8),
                                  At(Edit(b.sbrllBox, kHexStyle | WS_GROUP), lx + 86, y + kTitle + 15, 20, 12)}),
                           lx, y, half, reloadCy));
        // The rate box is disabled because it is output only; the rate changes through the clock,
        // the prescaler, the reload bytes or the calculator.
        items.push_back(At(Group("UART Baud Rate",
                                 {At(Edit(b.baudRateBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED), rx + 30, y + kTitle, 56, 12),
                                  At(Label("bps"), rx + 90, y + kTitle + 2, 14, 8),
                                  At(Push(b.configureBaudRate, "Configure UART Baud Rate", WS_GROUP), rx + 16,
                                     y + kTitle + 15, half - 32, kButtonCy)}),
                           rx, y, half, reloadCy));
        y += reloadCy + 4;
    } else {
        std::vector<DlgItem> brg = {enable, enableText};
        for (DlgItem& radio : clockRadios(y + kTitle + kPitch)) brg.push_back(std::move(radio));
        // Each reload box under its label; the rate right of the labels, the calculator under it.
        const int labels = y + kTitle + 2 * kPitch + 1, row = labels + 11;
        const std::string high = "SBRLH" + n + " (High Byte):", low = "SBRLL" + n + " (Low Byte):";
        brg.push_back(At(Label(high.c_str()), lx + 8, labels, 70, 8));
        brg.push_back(At(Edit(b.sbrlhBox, kHexStyle | WS_GROUP), lx + 8, row, 20, 12));
        brg.push_back(At(Label(low.c_str()), lx + 86, labels, 68, 8));
        brg.push_back(At(Edit(b.sbrllBox, kHexStyle | WS_GROUP), lx + 86, row, 20, 12));
        brg.push_back(At(Edit(b.baudRateBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED), lx + 203, labels - 2, 54, 12));
        brg.push_back(At(Label("bps"), lx + 260, labels, 14, 8));
        brg.push_back(At(Push(b.configureBaudRate, "Configure UART Baud Rate", WS_GROUP), lx + 166, row, 104, kButtonCy));
        // Derived from the lowest control, the calculator button, so the group grows with the rows
        // above it.
        const int generatorCy = row + kButtonCy + 4 - y;
        items.push_back(At(Group(b.captions.generator, std::move(brg)), lx, y, full, generatorCy));
        y += generatorCy + 4;
    }
    // Uses the same condition and the same two ids, first and first + 1, as the page's handlers.
    if (b.generatorClockFirst) {
        const int cy = kTitle + kRowCy + 5;
        items.push_back(At(Group("Baud Rate Generator Clock Source",
                                 {RadioAt(b.generatorClockFirst, b.generatorClockTexts[0], true, lx + 8, y + kTitle, 62),
                                  RadioAt(b.generatorClockFirst + 1, b.generatorClockTexts[1], false, lx + 74,
                                          y + kTitle, 62)}),
                           lx, y, full, cy));
        y += cy + 4;
    }

    constexpr int statusCy = kTitle + 8 + 3 + kButtonCy + 6;
    // Grows by 8 along with its neighbour when that one shows two lines of text, so the pair ends
    // at the same height.
    items.push_back(At(Group("UART Interrupt",
                             {At(Label((name + " Interrupt is Disabled").c_str(), b.interruptText, SS_CENTER), lx + 8, y + kTitle,
                                 half - 16, 8),
                              At(Push(b.configureInterrupts, "Configure UART Interrupts"), lx + 16, y + kTitle + 11,
                                 half - 32, kButtonCy)}),
                       lx, y, half, statusCy + (b.digitalInputText ? 8 : 0)));
    if (b.digitalInputText) {
        // Two lines of status above the button.
        items.push_back(At(Group("Digital Inputs",
                                 {At(Label("Global Digital Inputs are\nEnabled", b.digitalInputText, SS_CENTER), rx + 8,
                                     y + kTitle, half - 16, 16),
                                  At(Push(b.configurePortIO, "Configure Port I/O"), rx + 16, y + kTitle + 19, half - 32,
                                     kButtonCy)}),
                           rx, y, half, statusCy + 8));
    } else {
        items.push_back(At(Group("UART on the Crossbar",
                                 {At(Label((name + " is Disabled on the Crossbar").c_str(), b.crossbarText, SS_CENTER),
                                     rx + 8, y + kTitle, half - 16, 8),
                                  At(Push(b.configurePortIO, "Configure Port I/O"), rx + 16, y + kTitle + 11, half - 32,
                                     kButtonCy)}),
                           rx, y, half, statusCy));
    }
    // The 14 is the usual gap of 6 plus the 8 units both groups gained.
    y += statusCy + (b.digitalInputText ? 14 : 6);
    // The groups of their own take more room: a shorter preview keeps the page within a 1024 x 768
    // screen.
    return Page(b.dialogId, name.c_str(), 296, y + (ownGroups ? 46 : 56), std::move(items), previewId, y);
}

void AddUartPairTemplates(CResourceModule& module, const UartBinding& uart0, const UartBrgBinding& uart1,
                          UINT previewId) {
    // Built first because its height is passed to the UART0 template. It is moved into the module
    // last, after cy has been read.
    DlgTemplate second = UartBrgTemplate(uart1, previewId);
    module.AddDialog(UartTemplate(uart0, previewId, second.cy));
    module.AddDialog(std::move(second));
}

} // namespace pages
