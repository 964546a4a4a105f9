#include "T2conTimerPage.h"

#include "DeviceDocument.h"
#include "Layout.h"
#include "PinStatus.h"

#include <algorithm>

namespace pages {

namespace {

// T2CON bits.
constexpr BYTE kCapture = 0x01, kCounter = 0x02, kRun = 0x04, kExEnable = 0x08, kTransmitClock = 0x10,
               kReceiveClock = 0x20, kClocks = kTransmitClock | kReceiveClock;

} // namespace

IMPLEMENT_DYNAMIC(CT2conTimerPage, CTimerPage)

CT2conTimerPage::CT2conTimerPage(const T2conTimerBinding& binding, const FamilyContext& context)
    : CTimerPage(binding.dialogId, context, binding.regs, binding.configureInterrupts, nullptr), b(binding) {
    FollowDocument([this] { return &m_portIO; }, context.portIOId);
    // Mode radio: (capture bit, receive and transmit clocks).
    const std::pair<UINT, std::pair<bool, BYTE>> modes[] = {
        {b.autoReload, {false, 0}}, {b.capture, {true, 0}}, {b.baudGenerator, {false, kClocks}}};
    for (const auto& [id, mode] : modes)
        OnClicked(id, [this, mode = mode] {
            SetRegBits(mode.first, b.t2con, kCapture);
            SetRegField(b.t2con, kClocks, mode.second);
            ShowClockBoxes();
            RefreshPreview();
        });
    for (const auto& [id, counter] : {std::pair{b.timerFunction, false}, std::pair{b.counterFunction, true}})
        OnClicked(id, [this, counter = counter] {
            SetRegBits(counter, b.t2con, kCounter);
            RefreshPreview();
        });
    for (const auto& [id, onSysclk] : {std::pair{b.sysclk, true}, std::pair{b.div12, false}})
        OnClicked(id, [this, onSysclk = onSysclk] {
            SetRegBits(onSysclk, r.ckcon, b.sysclkBit);
            UpdateBaudRateDisplay();
            RefreshPreview();
        });
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), b.t2con, kRun);
        RefreshPreview();
    });
    OnClicked(b.enableEx, [this] {
        SetRegBits(IsChecked(b.enableEx), b.t2con, kExEnable);
        UpdateT2exStatus();
        RefreshPreview();
    });
    OnClicked(b.receiveClock, [this] { OnClockBox(b.receiveClock, kReceiveClock); });
    OnClicked(b.transmitClock, [this] { OnClockBox(b.transmitClock, kTransmitClock); });
    const std::pair<UINT, int> boxes[] = {{b.thBox, b.th}, {b.tlBox, b.tl}, {b.rcaphBox, b.rcaph}, {b.rcaplBox, b.rcapl}};
    for (auto [box, reg] : boxes)
        OnChanged(box, [this, box = box, reg = reg] {
            StoreHexBox(box, reg);
            UpdateBaudRateDisplay();
            RefreshPreview();
        });
    OnClicked(b.changeBaud, [this] { OnChangeBaudRate(); });
    OnClicked(b.configureEx, [this] {
        ConfigurePortIO(&m_portIO);
        UpdateDocumentTexts();
    });
}

BOOL CT2conTimerPage::OnInitDialog() {
    CTimerPage::OnInitDialog();
    GreyUnless(Context().runCrossbar, {b.configureEx});
    return TRUE;
}

BOOL CT2conTimerPage::OnSetActive() {
    // The crossbar sheets of the other pages store the port I/O record; start from the document's.
    if (CDeviceDocument* doc = GetDeviceDocument()) doc->GetPeripheral(&m_portIO, Context().portIOId);
    return CTimerPage::OnSetActive();
}

void CT2conTimerPage::CheckMode() {
    const BYTE t2con = GetRegValue(b.t2con);
    const UINT mode = (t2con & kClocks) ? b.baudGenerator : (t2con & kCapture) ? b.capture : b.autoReload;
    for (UINT id : {b.autoReload, b.capture, b.baudGenerator}) SetCheck(id, id == mode);
}

void CT2conTimerPage::ShowClockBoxes() {
    SetCheck(b.receiveClock, TestRegBits(b.t2con, kReceiveClock));
    SetCheck(b.transmitClock, TestRegBits(b.t2con, kTransmitClock));
}

void CT2conTimerPage::OnClockBox(UINT box, BYTE bit) {
    SetRegBits(IsChecked(box), b.t2con, bit);
    if (TestRegBits(b.t2con, kClocks)) SetRegBits(FALSE, b.t2con, kCapture);
    CheckMode();
    RefreshPreview();
}

void CT2conTimerPage::UpdateControls() {
    CheckMode();
    CheckRadioButton(int(b.timerFunction), int(b.counterFunction),
                     int(TestRegBits(b.t2con, kCounter) ? b.counterFunction : b.timerFunction));
    const bool onSysclk = TestRegBits(r.ckcon, b.sysclkBit);
    SetCheck(b.sysclk, onSysclk);
    SetCheck(b.div12, !onSysclk);
    SetCheck(b.enableEx, TestRegBits(b.t2con, kExEnable));
    SetCheck(b.enable, TestRegBits(b.t2con, kRun));
    ShowClockBoxes();
    for (auto [box, reg] : {std::pair{b.tlBox, b.tl}, std::pair{b.thBox, b.th}, std::pair{b.rcaplBox, b.rcapl},
                            std::pair{b.rcaphBox, b.rcaph}})
        ShowHexBox(box, reg);
    UpdateBaudRateDisplay();
    UpdateInterruptStatus();
    UpdateT2exStatus();
}

void CT2conTimerPage::UpdateInterruptStatus() {
    ShowInterruptStatus(b.interruptText, b.timer, b.interruptReg, b.interruptBit);
}

int CT2conTimerPage::GetBaudRate() const {
    const UINT reload = UINT(GetRegValue(b.rcaph)) * 256 + GetRegValue(b.rcapl);
    return int(Sysclk() / (b.baudDivisor * (65536 - reload)));
}

void CT2conTimerPage::UpdateBaudRateDisplay() { SetDlgItemText(int(b.baudBox), FormatString("%d", GetBaudRate())); }

void CT2conTimerPage::UpdateT2exStatus() {
    const char* text = "";
    if (TestRegBits(b.t2con, kExEnable))
        text = (ValueAt(&m_portIO, b.crossbarReg) & b.crossbarBit) ? "T%dEX is Enabled" : "T%dEX is Not Enabled";
    SetDlgItemText(int(b.exText), *text ? FormatString(text, b.timer) : CString());
}

void CT2conTimerPage::OnChangeBaudRate() {
    if (!b.baudCalculator) return;
    CCalculateBaudRateDlg dlg(*b.baudCalculator, Context());
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    dlg.reloadTimer = true;
    dlg.timerName = FormatString("T%d", b.timer);
    if (RunNestedDialog(dlg) == IDOK) {
        ShowHexBox(b.rcaphBox, b.rcaph);
        ShowHexBox(b.rcaplBox, b.rcapl);
        SetRegBits(TRUE, b.t2con, kClocks);
        SetRegBits(FALSE, b.t2con, kCapture);
        CheckMode();
        ShowClockBoxes();
        SetCheck(b.sysclk, TestRegBits(r.ckcon, b.sysclkBit));
        SetCheck(b.div12, !TestRegBits(r.ckcon, b.sysclkBit));
        RefreshPreview();
    }
    UpdateDocumentTexts();
}

void CT2conTimerPage::UpdateDocumentTexts() {
    UpdateBaudRateDisplay();
    UpdateInterruptStatus();
    UpdateT2exStatus();
}

// =============================================================================================
// Template

namespace {

using namespace dlg;
using namespace layout;

constexpr int kPageCx = 296, kLx = 7, kLcx = 130, kRx = 141, kRcx = 148;

int GroupCy(int rows, int extra = 0) { return kTitle + rows * kPitch + extra + 4; }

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

DlgTemplate T2conTimerTemplate(const T2conTimerBinding& b, UINT previewId) {
    const int n = b.timer;
    const std::string ex = FormatString("Enable T%dEX Transitions", n).str(), rx = FormatString("Use Timer %d for Receive Clock", n).str(),
                      tx = FormatString("Use Timer %d for Transmit Clock", n).str(), cfg = FormatString("Configure T%dEX", n).str(),
                      th = FormatString("TH%d:", n).str(), tl = FormatString("TL%d:", n).str(),
                      rcaph = FormatString("RCAP%dH:", n).str(), rcapl = FormatString("RCAP%dL:", n).str(),
                      caption = FormatString("Timer %d", n).str();
    std::vector<DlgItem> items;
    int y = 4;
    items.push_back(Radios("Timer Mode",
                           {{b.autoReload, "Auto-Reload Mode"}, {b.capture, "Capture Mode"}, {b.baudGenerator, "Baud Rate Generator"}},
                           y));
    y += items.back().cy + 2;
    items.push_back(Radios("Timer Function", {{b.timerFunction, "Timer Function"}, {b.counterFunction, "Counter Function"}}, y));
    y += items.back().cy + 2;
    items.push_back(Radios("Clock Source", {{b.sysclk, "SYSCLK"}, {b.div12, "SYSCLK / 12"}}, y));
    y += items.back().cy + 2;
    items.push_back(At(Group("Timer Interrupt",
                             {At(Label("", b.interruptText), kLx + 8, y + kTitle + 1, kLcx - 14, 8),
                              At(Push(b.configureInterrupts, "Configure Timer Interrupts"), kLx + 8, y + kTitle + kPitch,
                                 kLcx - 16, kButtonCy)}),
                       kLx, y, kLcx, GroupCy(1, kButtonCy)));
    const int leftBottom = y + items.back().cy;

    const int x = kRx + 8, cx = kRcx - 16;
    y = 4;
    const int top = y + kTitle;
    items.push_back(At(Group("Timer Control",
                             {At(Check(b.enable, "Enable Timer"), x, top, cx, kRowCy),
                              At(Check(b.enableEx, ex.c_str()), x, top + kPitch, cx, kRowCy),
                              At(Check(b.receiveClock, rx.c_str()), x, top + 2 * kPitch, cx, kRowCy),
                              At(Check(b.transmitClock, tx.c_str()), x, top + 3 * kPitch, cx, kRowCy),
                              At(Label("", b.exText), x, top + 4 * kPitch + 1, cx, 8),
                              At(Push(b.configureEx, cfg.c_str()), x, top + 5 * kPitch, 90, kButtonCy)}),
                       kRx, y, kRcx, GroupCy(5, kButtonCy)));
    y += items.back().cy + 2;
    auto pair = [&](const char* caption, const char* first, UINT firstBox, const char* second, UINT secondBox) {
        std::vector<DlgItem> fields;
        const std::pair<const char*, UINT> boxes[2] = {{first, firstBox}, {second, secondBox}};
        for (int i = 0; i < 2; ++i) {
            const int bx = x + i * 68;
            fields.push_back(At(Label(boxes[i].first), bx, y + kTitle + 2, 38, 8));
            fields.push_back(At(Edit(boxes[i].second, kHexStyle), bx + 40, y + kTitle, 24, 12));
        }
        return At(Group(caption, std::move(fields)), kRx, y, kRcx, GroupCy(1, 2));
    };
    items.push_back(pair("Timer Initial Value (Hex)", th.c_str(), b.thBox, tl.c_str(), b.tlBox));
    y += items.back().cy + 2;
    items.push_back(pair("Timer Reload Value (Hex)", rcaph.c_str(), b.rcaphBox, rcapl.c_str(), b.rcaplBox));
    y += items.back().cy + 2;
    items.push_back(At(Group("Baud Rate for UART",
                             {At(Edit(b.baudBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED), x, y + kTitle + 1, 44, 12),
                              At(Label("bps"), x + 47, y + kTitle + 3, 14, 8),
                              At(Push(b.changeBaud, "Change Baud Rate"), x + cx - 70, y + kTitle, 70, kButtonCy)}),
                       kRx, y, kRcx, GroupCy(1, 4)));
    y += items.back().cy + 2;
    const int previewY = std::max(y, leftBottom) + 4;
    // The height of the other timer pages; the preview takes the rest.
    return Page(b.dialogId, caption.c_str(), kPageCx, 316, std::move(items), previewId, previewY);
}

} // namespace pages
