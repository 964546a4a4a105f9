/*
 * Runs one dialog page for a 16-bit reload timer, taking control ids, registers and optional parts
 * from a binding table. The constructor ties controls to handlers that write register bits and
 * then refresh the texts depending on them, usually ending in Changed. UpdateControls goes the
 * other way, from registers to controls. Rates and the 25 ms verdict are computed from the clock
 * field, the reload bytes and the document's clocks. RcapTimerTemplate builds the dialog from the
 * same binding, so the ids it places are the ones the handlers listen to.
 */
#include "RcapTimerPage.h"

#include "DeviceDocument.h"
#include "Host.h"
#include "Layout.h"
#include "PinStatus.h"

#include <algorithm>
#include <string>

namespace pages {

namespace {

// TMRnCN and TMRnCF bits.
constexpr BYTE kCaptureMode = 0x01, kCounterMode = 0x02, kRun = 0x04, kExEnable = 0x08;
// Both registers use the same low values: 0x01 is capture mode in b.t.cn but up/down counting in
// b.t.cf. Passing the wrong register would compile and silently change another setting. The clock
// code sits in bits 4-3, so code 2 is stored as 0x10.
constexpr BYTE kUpDownBit = 0x01, kToggleBit = 0x02, kClockMask = 0x18;

} // namespace

IMPLEMENT_DYNAMIC(CRcapTimerPage, CTimerPage)

CRcapTimerPage::CRcapTimerPage(const RcapTimerBinding& binding, const FamilyContext& context)
    : CTimerPage(binding.dialogId, context, binding.regs, binding.configureInterrupts, nullptr), b(binding) {
    FollowDocument([this] { return &m_portIO; }, context.portIOId);
    const std::pair<UINT, std::pair<BYTE, bool>> controlRadios[] = {{b.autoReload, {kCaptureMode, false}},
                                                                    {b.capture, {kCaptureMode, true}},
                                                                    {b.timerFunction, {kCounterMode, false}},
                                                                    {b.counterFunction, {kCounterMode, true}}};
    // The handlers run after the constructor has returned, so each copies its bit; a reference
    // into the local array would dangle.
    for (const auto& [id, bit] : controlRadios)
        OnClicked(id, [this, bit = bit] {
            SetRegBits(bit.second, b.t.cn, bit.first);
            Changed();
        });
    for (int i = 0; i < 4; ++i)
        OnClicked(b.ClockId(i), [this, i] {
            SetRegField(b.t.cf, kClockMask, BYTE(i << 3));
            UpdateRates();
            UpdateTimeoutStatus();
            Changed();
        });
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), b.t.cn, kRun);
        Changed();
    });
    OnClicked(b.enableEx, [this] {
        SetRegBits(IsChecked(b.enableEx), b.t.cn, kExEnable);
        UpdatePinStatus();
        Changed();
    });
    OnClicked(b.upDown, [this] {
        SetRegBits(IsChecked(b.upDown), b.t.cf, kUpDownBit);
        Changed();
    });
    OnClicked(b.toggleOutput, [this] {
        SetRegBits(IsChecked(b.toggleOutput), b.t.cf, kToggleBit);
        Changed();
    });
    const std::pair<UINT, int> boxes[] = {{b.hBox, b.t.h}, {b.lBox, b.t.l}, {b.reloadHBox, b.t.rcaph}, {b.reloadLBox, b.t.rcapl}};
    for (auto [box, reg] : boxes)
        OnChanged(box, [this, box = box, reg = reg] {
            StoreHexBox(box, reg);
            UpdateRates();
            // OverflowsAt25ms reads the reload and not the count bytes, so an edit of b.t.h or
            // b.t.l cannot change its verdict.
            if (reg == b.t.rcaph || reg == b.t.rcapl) UpdateTimeoutStatus();
            Changed();
        });
    OnClicked(b.configurePin, [this] {
        ConfigurePortIO(&m_portIO);
        UpdateDocumentTexts();
    });
    OnClicked(b.changeSquareWave, [this] { OnChangeSquareWave(); });
    OnClicked(b.changeBaud, [this] { OnChangeBaudRate(); });
    OnClicked(b.setOverflow25ms, [this] { OnSetOverflow25ms(); });
}

// Fetches the record before the base class runs, so that a pin text drawn from there on reflects
// it. Without a document m_portIO keeps its previous content.
BOOL CRcapTimerPage::OnSetActive() {
    // The crossbar sheets of the other pages store the port I/O record; start from the document's.
    if (CDeviceDocument* doc = GetDeviceDocument()) doc->GetPeripheral(&m_portIO, Context().portIOId);
    return CTimerPage::OnSetActive();
}

// Windows clears the buttons whose ids lie between the first two arguments, so where clockIds is
// used, entries 0 and 3 must enclose the other two. The mask keeps the index within the four
// entries.
void CRcapTimerPage::CheckClockRadio(int code) {
    CheckRadioButton(int(b.ClockId(0)), int(b.ClockId(3)), int(b.ClockId(code & 3)));
}

void CRcapTimerPage::UpdateControls() {
    CheckRadioButton(int(b.autoReload), int(b.capture), int(TestRegBits(b.t.cn, kCaptureMode) ? b.capture : b.autoReload));
    CheckRadioButton(int(b.timerFunction), int(b.counterFunction),
                     int(TestRegBits(b.t.cn, kCounterMode) ? b.counterFunction : b.timerFunction));
    CheckClockRadio((GetRegValue(b.t.cf) & kClockMask) >> 3);
    SetCheck(b.enableEx, TestRegBits(b.t.cn, kExEnable));
    SetCheck(b.enable, TestRegBits(b.t.cn, kRun));
    SetCheck(b.upDown, TestRegBits(b.t.cf, kUpDownBit));
    SetCheck(b.toggleOutput, TestRegBits(b.t.cf, kToggleBit));
    ShowHexBox(b.lBox, b.t.l);
    ShowHexBox(b.hBox, b.t.h);
    ShowReload();
    UpdateRates();
    UpdateInterruptStatus();
    GreyUnless(Context().runCrossbar != nullptr, {b.configurePin});
    UpdatePinStatus();
    UpdateTimeoutStatus();
    if (periph && b.updatePaging) b.updatePaging(*periph);
}

void CRcapTimerPage::UpdateInterruptStatus() {
    ShowInterruptStatus(b.interruptText, b.timer, b.interruptReg, b.interruptBit);
}

// Redraws what can change while the timer's own registers stay the same: clocks, interrupt enable
// and crossbar bits live outside them.
void CRcapTimerPage::UpdateDocumentTexts() {
    UpdateRates();
    UpdateInterruptStatus();
    UpdatePinStatus();
    UpdateTimeoutStatus();
}

// With the transitions disabled an empty string is written, which clears an earlier text. For
// timer 4 with exTimer 2 the text names T2EX.
void CRcapTimerPage::UpdatePinStatus() {
    CString text;
    if (TestRegBits(b.t.cn, kExEnable))
        text = FormatString((ValueAt(&m_portIO, b.crossbarReg) & b.crossbarBit) ? "T%dEX is Enabled" : "T%dEX is Not Enabled",
                            b.exTimer ? b.exTimer : b.timer);
    SetDlgItemText(int(b.pinText), text);
}

// Without a document the external clock counts as 0, so the result can be zero and must be tested
// before dividing by it.
UINT CRcapTimerPage::TimerClock() const {
    CDeviceDocument* doc = GetDeviceDocument();
    const UINT external = doc ? UINT(doc->clocks[3]) : 0;
    return timerrate::RcapTimerClock((GetRegValue(b.t.cf) & kClockMask) >> 3, Sysclk(), external);
}

int CRcapTimerPage::GetSquareWaveFrequency() const {
    const unsigned long long clock = TimerClock();
    // n is the number of ticks from reload to overflow, from 1 at 0xFFFF to 65536 at 0, so the
    // divisions below never meet zero. The output toggles once per overflow, hence the factor 2.
    // With a 24,500,000 Hz clock and reload 0xFF00, n is 256; the truncated result is 47851, the
    // rounded one 47852.
    const unsigned long long n = 65536 - (GetRegValue(b.t.rcaph) * 256u + GetRegValue(b.t.rcapl));
    if (b.squareWaveTruncated) return int(clock / (2 * n));
    // Rounded half up; the sum is taken in 64 bits so that a clock near 2^32 does not wrap.
    return int((clock + n) / (2 * n));
}

// The quotient is truncated. A 22,118,400 Hz clock with reload 0xFFF4 gives n = 12 and 22118400 /
// 192 = 115200. The divisor is at most 16 x 65536, which fits easily in 32 bits.
int CRcapTimerPage::GetBaudRate() const {
    const UINT n = 65536 - (GetRegValue(b.t.rcaph) * 256u + GetRegValue(b.t.rcapl));
    return int(TimerClock() / (16 * n));
}

// Counts 65535 - reload ticks, one fewer than the rate functions. With SYSCLK at 24.5 MHz, clock
// code 0 and reload 0x389D (14493), 51042 ticks at about 2,041,667 Hz last 25.0 ms, so the answer
// is true.
bool CRcapTimerPage::OverflowsAt25ms() const {
    // SYSCLK / 12 and SYSCLK / 2 as fractions, not truncated as the rate displays take them.
    const int code = (GetRegValue(b.t.cf) & kClockMask) >> 3;
    const double clock = code == 0 ? Sysclk() * (1.0 / 12) : code == 3 ? Sysclk() * 0.5 : double(TimerClock());
    // A zero clock would turn the division below into infinity, or into NaN for reload 0xFFFF.
    if (clock <= 0) return false;
    const double ms = (65535 - (GetRegValue(b.t.rcaph) * 256.0 + GetRegValue(b.t.rcapl))) / clock * 1000;
    return ms >= 24 && ms <= 26;
}

void CRcapTimerPage::UpdateRates() {
    if (b.squareWaveBox) SetDlgItemText(int(b.squareWaveBox), FormatString("%d", GetSquareWaveFrequency()));
    if (b.baudBox) SetDlgItemText(int(b.baudBox), FormatString("%d", GetBaudRate()));
}

void CRcapTimerPage::UpdateTimeoutStatus() {
    if (!b.timeoutText) return;
    SetDlgItemText(int(b.timeoutText), FormatString(OverflowsAt25ms() ? "Timer %d will overflow at 25 ms"
                                                                      : "Timer %d will NOT overflow at 25 ms",
                                                    b.timer));
}

void CRcapTimerPage::ShowReload() {
    ShowHexBox(b.reloadHBox, b.t.rcaph);
    ShowHexBox(b.reloadLBox, b.t.rcapl);
}

void CRcapTimerPage::ShowCalculatedClock() {
    const int code = (GetRegValue(b.t.cf) & kClockMask) >> 3;
    if (code != 2) CheckClockRadio(code);
}

// Paging comes first because it receives a mutable record and may change what the preview shows.
void CRcapTimerPage::Changed() {
    if (periph && b.updatePaging) b.updatePaging(*periph);
    RefreshPreview();
}

void CRcapTimerPage::OnChangeSquareWave() {
    if (!b.calculator) return;
    CCalculateSquareWaveFrequencyDlg dlg(*b.calculator, Context());
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    dlg.timerName = FormatString("T%d", b.timer);
    if (RunNestedDialog(dlg) == IDOK) {
        ShowReload();
        ShowCalculatedClock();
        // A steady square wave needs a timer that reloads itself and counts its clock, so capture
        // and counter mode are switched off. Each register write is paired with its control, which
        // would otherwise go on showing the old mode.
        if (!b.calculatorKeepsMode) {
            SetRegBits(TRUE, b.t.cf, kToggleBit);
            SetCheck(b.toggleOutput, true);
            SetRegBits(FALSE, b.t.cn, kCaptureMode);
            CheckRadioButton(int(b.autoReload), int(b.capture), int(b.autoReload));
            SetRegBits(FALSE, b.t.cn, kCounterMode);
            CheckRadioButton(int(b.timerFunction), int(b.counterFunction), int(b.timerFunction));
        }
        Changed();
    }
    UpdateDocumentTexts();
}

void CRcapTimerPage::OnChangeBaudRate() {
    if (!b.baudCalculator) return;
    CCalculateBaudRateDlg dlg(*b.baudCalculator, Context());
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    dlg.reloadTimer = true;
    dlg.timerName = FormatString("T%d", b.timer);
    if (RunNestedDialog(dlg) == IDOK) {
        ShowReload();
        ShowCalculatedClock();
        // Clears capture mode alone: unlike after the square-wave dialog, the counter function and
        // the toggle output keep their settings.
        if (!b.calculatorKeepsMode) {
            SetRegBits(FALSE, b.t.cn, kCaptureMode);
            CheckRadioButton(int(b.autoReload), int(b.capture), int(b.autoReload));
        }
    }
    UpdateDocumentTexts();
    Changed();
}

void CRcapTimerPage::OnSetOverflow25ms() {
    CDeviceDocument* doc = GetDeviceDocument();
    const UINT external = doc ? UINT(doc->clocks[3]) : 0;
    // p is a proposal holding a reload and a clock. Nothing is written until the user agrees, so
    // both early returns below leave the timer as it was.
    const timerrate::Proposal p = b.externalTimeoutClock ? timerrate::Reload25msWithExternal(Sysclk(), external)
                                                         : timerrate::Reload25msThreeClocks(Sysclk());
    // A clock too fast for 25 ms even on SYSCLK / 12 (or too slow for one tick) is refused.
    if (p.reload < 0 || p.reload > 65535) {
        ::MessageBox(nullptr, "Error: Invalid SMBus Timeout Using Current Frequency.", "", MB_OK | MB_ICONWARNING);
        return;
    }
    // The reload is shown split into the two bytes that will be stored: 0x389D appears as H = 38
    // and L = 9D.
    const CString text =
        FormatString("Change Timer %d's Data to:\n\n RCAP%dH = %02X\n RCAP%dL = %02X\n Clock Source: %s%s", b.timer,
                     b.timer, unsigned(p.reload >> 8), b.timer, unsigned(p.reload & 0xFF),
                     p.clock == timerrate::Clock::ExtDiv8 ? "EXTCLK / 8" : "SYSCLK", timerrate::ClockSuffix(p.clock));
    const UINT icon = p.clock == timerrate::Clock::Sysclk ? MB_ICONWARNING : MB_ICONQUESTION;
    if (::MessageBox(nullptr, text, "", MB_YESNO | icon) != IDYES) return;
    // The 25 ms figure assumes a timer that reloads and counts its clock, so both mode bits are
    // cleared in one write.
    SetRegBits(FALSE, b.t.cn, kCaptureMode | kCounterMode);
    CheckRadioButton(int(b.autoReload), int(b.capture), int(b.autoReload));
    CheckRadioButton(int(b.timerFunction), int(b.counterFunction), int(b.timerFunction));
    // The register takes the code shifted into bits 4-3, while CheckClockRadio takes it unshifted.
    SetRegField(b.t.cf, kClockMask, BYTE(timerrate::RcapClockCode(p.clock) << 3));
    CheckClockRadio(timerrate::RcapClockCode(p.clock));
    SetRegField(b.t.rcaph, 0xFF, BYTE(p.reload >> 8));
    SetRegField(b.t.rcapl, 0xFF, BYTE(p.reload & 0xFF));
    ShowReload();
    UpdateRates();
    UpdateTimeoutStatus();
    Changed();
}

// =============================================================================================
// Template

namespace {

using namespace dlg;
using namespace layout;

// The columns are 4 units apart and end flush with the full-width group: 7 + 118 + 4 = 129, and
// 129 + 160 = 7 + 282 = 289, leaving a margin of 7 on a page 296 wide.
constexpr int kPageCx = 296, kPageCy = 316, kPreviewY = 262;
constexpr int kLx = 7, kLcx = 118, kRx = 129, kRcx = 160, kFullCx = 282;

int GroupCy(int rows, int extra = 0) { return kTitle + rows * kPitch + extra + 4; }

// Row 0 starts a new radio group, so a choice here does not clear the radios of a neighbouring
// frame. Callers read the resulting height back from cy to place the next group.
DlgItem Radios(const char* caption, std::initializer_list<std::pair<UINT, const char*>> radios, int y) {
    std::vector<DlgItem> items;
    int row = 0;
    for (const auto& [id, text] : radios) {
        items.push_back(At(Radio(id, text, RadioStyle(row == 0)), kLx + 8, y + kTitle + row * kPitch, kLcx - 14, kRowCy));
        ++row;
    }
    return At(Group(caption, std::move(items)), kLx, y, kLcx, GroupCy(row));
}

} // namespace

DlgTemplate RcapTimerTemplate(const RcapTimerBinding& b, UINT previewId) {
    const std::string n = std::to_string(b.timer), ex = FormatString("T%dEX", b.exTimer ? b.exTimer : b.timer).str();
    const std::string enableEx = "Enable " + ex + " Transitions", upDown = "Count up/down depending on " + ex + " state";
    const std::string configure = "Configure " + ex;
    std::vector<DlgItem> items;
    // The control group spans the page: its check box captions are long. With its own group the
    // enable box goes to the left column.
    int y = 4;
    const int fx = kLx + 8, fcx = kFullCx - 16, top = y + kTitle;
    std::vector<DlgItem> control;
    if (!b.enableGroup) control.push_back(At(Check(b.enable, "Enable Timer"), fx, top, 120, kRowCy));
    control.push_back(At(Check(b.enableEx, enableEx.c_str()), b.enableGroup ? fx : kRx + 8, top, kRcx - 16, kRowCy));
    control.push_back(At(Check(b.upDown, upDown.c_str()), fx, top + kPitch, fcx, kRowCy));
    control.push_back(
        At(Check(b.toggleOutput, "Make toggle output available at assigned port pin"), fx, top + 2 * kPitch, fcx, kRowCy));
    control.push_back(At(Label("", b.pinText, b.statusStyle), fx, top + 3 * kPitch + 4, 120, 8));
    control.push_back(At(Push(b.configurePin, configure.c_str()), kRx + 8, top + 3 * kPitch + 1, 90, kButtonCy));
    items.push_back(At(Group(b.controlGroup, std::move(control)), kLx, y, kFullCx, GroupCy(3, kButtonCy + 2)));
    y += items.back().cy + 2;
    // Kept so that the right column can start at this height after the left one has moved y down.
    const int columnsY = y;
    if (b.enableGroup && !b.squareWaveWithEnable) {
        items.push_back(At(Group(b.enableGroup, {At(Check(b.enable, "Enable Timer"), kLx + 8, y + kTitle, kLcx - 14, kRowCy)}),
                           kLx, y, kLcx, GroupCy(1)));
        y += items.back().cy + 2;
    }
    items.push_back(Radios("Timer Mode", {{b.autoReload, "Auto-Reload Mode"}, {b.capture, "Capture Mode"}}, y));
    y += items.back().cy + 2;
    items.push_back(
        Radios("Timer Function", {{b.timerFunction, "Timer Function"}, {b.counterFunction, "Counter Function"}}, y));
    y += items.back().cy + 2;
    // The order of the captions is fixed by the clock code: position i uses ClockId(i), whose
    // handler stores i in bits 4-3. Swapping two captions would make a radio select the wrong
    // clock.
    items.push_back(Radios(b.clockGroup, {{b.ClockId(0), "SYSCLK / 12"},
                                          {b.ClockId(1), "SYSCLK"},
                                          {b.ClockId(2), "External Oscillator / 8"},
                                          {b.ClockId(3), "SYSCLK / 2"}},
                           y));
    const int leftBottom = y + items.back().cy;

    const int x = kRx + 8, cx = kRcx - 16;
    y = columnsY;
    // Captures y by reference, so each call uses the current top edge. The captions are formats
    // taking the timer number: "TMR%dH:" gives "TMR2H:" for timer 2. Fields are 74 units apart,
    // enough for a box that ends at 47 + 24 = 71.
    auto pair = [&](const char* caption, const char* first, UINT firstBox, const char* second, UINT secondBox) {
        std::vector<DlgItem> fields;
        const std::pair<CString, UINT> boxes[2] = {{FormatString(first, b.timer), firstBox},
                                                   {FormatString(second, b.timer), secondBox}};
        for (int i = 0; i < 2; ++i) {
            const int bx = x + i * 74;
            fields.push_back(At(Label(boxes[i].first), bx, y + kTitle + 2, 45, 8));
            fields.push_back(At(Edit(boxes[i].second, kHexStyle), bx + 47, y + kTitle, 24, 12));
        }
        return At(Group(caption, std::move(fields)), kRx, y, kRcx, GroupCy(1, 2));
    };
    items.push_back(pair("Timer Initial Value (Hex)", "TMR%dH:", b.hBox, "TMR%dL:", b.lBox));
    y += items.back().cy + 2;
    items.push_back(pair(b.reloadGroup, b.reloadHLabel, b.reloadHBox, b.reloadLLabel, b.reloadLBox));
    y += items.back().cy + 2;
    // A rate box with its unit and button; more rows may follow.
    auto rateGroup = [&](const char* caption, UINT box, const char* unit, UINT button, const char* buttonText,
                         std::vector<DlgItem> more = {}, int moreCy = 0) {
        // The box is disabled because its rate is derived from the registers; the calculator
        // behind the button changes it.
        std::vector<DlgItem> rate = {At(Edit(box, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED), x, y + kTitle + 1, 40, 12),
                                     At(Label(unit), x + 43, y + kTitle + 3, 14, 8)};
        if (button) rate.push_back(At(Push(button, buttonText), x + cx - 84, y + kTitle, 84, kButtonCy));
        for (DlgItem& m : more) rate.push_back(std::move(m));
        return At(Group(caption, std::move(rate)), kRx, y, kRcx, GroupCy(1, 4 + moreCy));
    };
    if (b.squareWaveWithEnable) {
        // The enable box above the square-wave row.
        const int ry = y + kTitle + kPitch + 2;
        items.push_back(At(Group(b.enableGroup ? b.enableGroup : "Timer Enable",
                                 {At(Check(b.enable, "Enable Timer"), x, y + kTitle, cx, kRowCy),
                                  At(Edit(b.squareWaveBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED), x, ry + 1, 40, 12),
                                  At(Label("Hz"), x + 43, ry + 3, 14, 8),
                                  At(Push(b.changeSquareWave, "Change Square Wave"), x + cx - 84, ry, 84, kButtonCy)}),
                           kRx, y, kRcx, GroupCy(2, 6)));
        y += items.back().cy + 2;
    } else if (b.squareWaveBox) {
        items.push_back(rateGroup("Square Wave Frequency", b.squareWaveBox, "Hz", b.changeSquareWave, "Change Square Wave"));
        y += items.back().cy + 2;
    }
    items.push_back(At(Group("Timer Interrupt",
                             {At(Label("", b.interruptText, b.statusStyle), x, y + kTitle + 1, cx, 8),
                              At(Push(b.configureInterrupts, "Configure Timer Interrupts"), x, y + kTitle + kPitch, 110,
                                 kButtonCy)}),
                       kRx, y, kRcx, GroupCy(1, kButtonCy)));
    y += items.back().cy + 2;
    // The 25 ms text and button are rows of the baud group, so a binding without baudBox gets
    // neither.
    if (b.baudBox) {
        std::vector<DlgItem> timeout;
        int timeoutCy = 0;
        if (b.timeoutText) {
            const int ty = y + kTitle + kPitch + 6;
            timeout.push_back(At(Label("Timer 3 Will NOT Overflow at 25 ms", b.timeoutText, b.statusStyle), x, ty, cx, 8));
            timeout.push_back(At(Push(b.setOverflow25ms, "Set Overflow to 25ms"), x, ty + 11, 90, kButtonCy));
            timeoutCy = 27;
        }
        items.push_back(
            rateGroup(b.baudGroup, b.baudBox, "bps", b.changeBaud, "Change Baud Rate", std::move(timeout), timeoutCy));
        y += items.back().cy + 2;
    }
    // The preview starts at 262 or lower down, and the page grows by as much as it moves. If the
    // left column is the longer and ends at 270, the preview starts at 274 and the page is 316 +
    // 12 = 328 high, so the 54 units from the preview's top to the page's bottom stay the same.
    const int previewY = std::max({kPreviewY, y + 2, leftBottom + 4});
    return Page(b.dialogId, ("Timer " + n).c_str(), kPageCx, kPageCy + previewY - kPreviewY, std::move(items), previewId,
                previewY);
}

} // namespace pages
