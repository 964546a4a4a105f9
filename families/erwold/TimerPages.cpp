#include "TimerPages.h"

#include "CalculatorFrame.h"
#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"
#include "Layout.h"
#include "Paging.h"
#include "PinStatus.h"

#include <string>

namespace erwold {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;
using pages::CTimerPage;
namespace timerrate = pages::timerrate;

namespace {

// TCON .. TMR5H at positions 0 to 28; Reset on any timer page restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 29};

const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

constexpr UINT kSysclkBox = 7297, kChangeClock = 7010;

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 7449,
                                                         .sysclkBox = kSysclkBox,
                                                         .targetBox = 7286,
                                                         .changeClock = kChangeClock,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

// The baud-rate dialog on the timers record: a Timer 1 reload for UART1.
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 7448,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = 7285,
                                                          .changeClock = kChangeClock,
                                                          .regs = kTimerRegs};

const pages::RateCalculatorBinding kSquareWaveCalculator = {.dialogId = 7466,
                                                            .sysclkBox = kSysclkBox,
                                                            .targetBox = 7296,
                                                            .changeClock = kChangeClock,
                                                            .regs = kTimerRegs};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 7467,
    .timer = 0,
    .modeFirst = 7360,
    .prescalerFirst = 7377,
    .sourceSysclk = 7321,
    .sourcePrescaled = 7322,
    .sourceExternal = 7323,
    .configureExternal = 7011,
    .configureInterrupts = 7020,
    .interruptText = 7434,
    .enable = 7104,
    .gate = 7113,
    .level = 7344,
    .edge = 7345,
    .pinText = 7424,
    .configureInt = 7015,
    .enableTH0 = 7105,
    .th0Sysclk = 7384,
    .th0Prescaled = 7385,
    .thBox = 7298,
    .tlBox = 7299,
    .bitRateBox = 7286,
    .changeBitRate = 7006,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .pinPort = 1,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 7468,
    .timer = 1,
    .modeFirst = 7360,
    .prescalerFirst = 7377,
    .sourceSysclk = 7321,
    .sourcePrescaled = 7322,
    .sourceExternal = 7323,
    .configureExternal = 7012,
    .configureInterrupts = 7020,
    .interruptText = 7435,
    .enable = 7106,
    .gate = 7114,
    .level = 7348,
    .edge = 7349,
    .pinText = 7425,
    .configureInt = 7016,
    .thBox = 7300,
    .tlBox = 7301,
    .baudBox = 7285,
    .changeBaud = 7487,
    .bitRateBox = 7286,
    .changeBitRate = 7006,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .pinPort = 1,
    .baudGroup = "Baud Rate for UART1",
};

const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 7469,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 7360,
    .split = 7361,
    .low = {.sysclk = 7392, .div12 = 7393, .alt0 = 7394},
    .high = {.sysclk = 7386, .div12 = 7387, .alt0 = 7388},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 7107,
    .overflow = 7254,
    .interruptText = 7436,
    .configureInterrupts = 7020,
    .capture = 7119,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 7302,
    .lBox = 7303,
    .rlhBox = 7304,
    .rllBox = 7305,
    .highRateBox = 7287,
    .lowRateBox = 7288,
    .changeHighRate = 7007,
    .changeLowRate = 7008,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .externalByteClock = true,
    .highDiv12In16Bit = true,
};

const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 7470,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 7360,
    .split = 7361,
    .low = {.sysclk = 7395, .div12 = 7396, .alt0 = 7397},
    .high = {.sysclk = 7389, .div12 = 7390, .alt0 = 7391},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 7108,
    .overflow = 7257,
    .interruptText = 7437,
    .configureInterrupts = 7020,
    .capture = 7119,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 7306,
    .lBox = 7307,
    .rlhBox = 7308,
    .rllBox = 7309,
    .timeoutText = 7440,
    .setOverflow25ms = 7023,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = 1, .interruptBit = 0x40}, // EIE1 bit 6
    .regs = kTimerRegs,
    .timeoutTop = 65535,
    .highDiv12In16Bit = true,
};

const Timer45Binding kTimer4 = {.dialogId = 7471, .timer = 4, .cn = 17, .cf = 18, .capl = 19, .caph = 20, .l = 21,
                                .h = 22, .enable = 7109, .pinText = 7432, .configurePin = 7013, .hBox = 7310,
                                .lBox = 7311, .caphBox = 7312, .caplBox = 7313, .interruptText = 7438,
                                .interruptBit = 0x40, .crossbarBit = 0x20};

const Timer45Binding kTimer5 = {.dialogId = 7472, .timer = 5, .cn = 23, .cf = 24, .capl = 25, .caph = 26, .l = 27,
                                .h = 28, .enable = 7110, .pinText = 7433, .configurePin = 7014, .hBox = 7314,
                                .lBox = 7315, .caphBox = 7316, .caplBox = 7317, .interruptText = 7439,
                                .interruptBit = 0x80, .crossbarBit = 0x80};

// Controls both Timer 4 and Timer 5 pages have under the same ids.
enum : UINT {
    kAutoReload = 7360, kCapture = 7361, kTimerFunction = 7342, kCounterFunction = 7343, kClockFirst = 7321,
    kEnableEx = 7112, kUpDown = 7095, kToggleOutput = 7269, kChangeSquareWave = 7024, kConfigureInterrupts = 7020,
    kSquareWaveBox = 7296,
};

constexpr int kEie2 = 3, kXbr3 = 16;
// TMRnCN and TMRnCF bits.
constexpr BYTE kCaptureMode = 0x01, kCounterMode = 0x02, kRun = 0x04, kExEnable = 0x08;
constexpr BYTE kUpDownBit = 0x01, kToggleBit = 0x02, kClockMask = 0x18;

// Clock of Timer 4 or 5 by TMRnCF bits 4-3: SYSCLK / 12, SYSCLK, external oscillator / 8, SYSCLK / 2.
UINT Timer45Clock(int code, UINT sysclk, UINT external) {
    switch (code & 3) {
    case 0: return sysclk / 12;
    case 1: return sysclk;
    case 2: return timerrate::ExternalDiv8(external);
    default: return UINT(sysclk * 0.5);
    }
}

} // namespace

// =============================================================================================
// Timer 4 and Timer 5

IMPLEMENT_DYNAMIC(CTimer45Page, CTimerPage)

CTimer45Page::CTimer45Page(const Timer45Binding& binding, const pages::FamilyContext& context)
    : CTimerPage(binding.dialogId, context, kTimerRegs, kConfigureInterrupts, nullptr), b(binding) {
    const std::pair<UINT, std::pair<BYTE, bool>> controlRadios[] = {{kAutoReload, {kCaptureMode, false}},
                                                                    {kCapture, {kCaptureMode, true}},
                                                                    {kTimerFunction, {kCounterMode, false}},
                                                                    {kCounterFunction, {kCounterMode, true}}};
    for (const auto& [id, bit] : controlRadios)
        OnClicked(id, [this, bit = bit] {
            SetRegBits(bit.second, b.cn, bit.first);
            Changed();
        });
    On(BN_CLICKED, kClockFirst, kClockFirst + 3, [this](UINT id) {
        SetRegField(b.cf, kClockMask, BYTE((id - kClockFirst) << 3));
        UpdateSquareWaveDisplay();
        Changed();
    });
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), b.cn, kRun);
        Changed();
    });
    OnClicked(kEnableEx, [this] {
        SetRegBits(IsChecked(kEnableEx), b.cn, kExEnable);
        UpdatePinStatus();
        Changed();
    });
    OnClicked(kUpDown, [this] {
        SetRegBits(IsChecked(kUpDown), b.cf, kUpDownBit);
        Changed();
    });
    OnClicked(kToggleOutput, [this] {
        SetRegBits(IsChecked(kToggleOutput), b.cf, kToggleBit);
        Changed();
    });
    const std::pair<UINT, int> boxes[] = {{b.hBox, b.h}, {b.lBox, b.l}, {b.caphBox, b.caph}, {b.caplBox, b.capl}};
    for (auto [box, reg] : boxes)
        OnChanged(box, [this, box = box, reg = reg] {
            StoreHexBox(box, reg);
            UpdateSquareWaveDisplay();
            Changed();
        });
    OnClicked(b.configurePin, [this] {
        ConfigurePortIO(&m_portIO);
        UpdatePinStatus();
    });
    OnClicked(kChangeSquareWave, [this] { OnChangeSquareWave(); });
}

BOOL CTimer45Page::OnSetActive() {
    // The crossbar sheets of the other pages store the port I/O record; start from the document's.
    if (CDeviceDocument* doc = GetDeviceDocument()) doc->GetPeripheral(&m_portIO, Context().portIOId);
    return CTimerPage::OnSetActive();
}

void CTimer45Page::CheckClockRadio(int code) {
    CheckRadioButton(int(kClockFirst), int(kClockFirst + 3), int(kClockFirst + UINT(code & 3)));
}

void CTimer45Page::UpdateControls() {
    CheckRadioButton(int(kAutoReload), int(kCapture), int(TestRegBits(b.cn, kCaptureMode) ? kCapture : kAutoReload));
    CheckRadioButton(int(kTimerFunction), int(kCounterFunction),
                     int(TestRegBits(b.cn, kCounterMode) ? kCounterFunction : kTimerFunction));
    CheckClockRadio((GetRegValue(b.cf) & kClockMask) >> 3);
    SetCheck(kEnableEx, TestRegBits(b.cn, kExEnable));
    SetCheck(b.enable, TestRegBits(b.cn, kRun));
    SetCheck(kUpDown, TestRegBits(b.cf, kUpDownBit));
    SetCheck(kToggleOutput, TestRegBits(b.cf, kToggleBit));
    ShowHexBox(b.lBox, b.l);
    ShowHexBox(b.hBox, b.h);
    ShowHexBox(b.caplBox, b.capl);
    ShowHexBox(b.caphBox, b.caph);
    UpdateSquareWaveDisplay();
    UpdateInterruptStatus();
    UpdatePinStatus();
    if (periph) UpdateTimer45Paging(*periph);
}

void CTimer45Page::UpdateInterruptStatus() { ShowInterruptStatus(b.interruptText, b.timer, kEie2, b.interruptBit); }

void CTimer45Page::UpdatePinStatus() {
    CString text;
    if (TestRegBits(b.cn, kExEnable))
        text = FormatString((pages::ValueAt(&m_portIO, kXbr3) & b.crossbarBit) ? "T%dEX is Enabled" : "T%dEX is Not Enabled",
                            b.timer);
    SetDlgItemText(int(b.pinText), text);
}

int CTimer45Page::GetSquareWaveFrequency() const {
    CDeviceDocument* doc = GetDeviceDocument();
    const UINT external = doc ? UINT(doc->clocks[3]) : 0;
    const unsigned long long clock = Timer45Clock((GetRegValue(b.cf) & kClockMask) >> 3, Sysclk(), external);
    const unsigned long long n = 65536 - (GetRegValue(b.caph) * 256u + GetRegValue(b.capl));
    // Rounded half up; the sum is taken in 64 bits so that a clock near 2^32 does not wrap.
    return int((clock + n) / (2 * n));
}

void CTimer45Page::UpdateSquareWaveDisplay() {
    SetDlgItemText(int(kSquareWaveBox), FormatString("%d", GetSquareWaveFrequency()));
}

void CTimer45Page::Changed() {
    if (periph) UpdateTimer45Paging(*periph);
    RefreshPreview();
}

void CTimer45Page::OnChangeSquareWave() {
    CCalculateSquareWaveFrequencyDlg dlg;
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    dlg.timerName = FormatString("T%d", b.timer);
    if (dlg.DoModal() == IDOK) {
        ShowHexBox(b.caphBox, b.caph);
        ShowHexBox(b.caplBox, b.capl);
        const int code = (GetRegValue(b.cf) & kClockMask) >> 3;
        if (code != 2) CheckClockRadio(code);
        SetRegBits(TRUE, b.cf, kToggleBit);
        SetCheck(kToggleOutput, true);
        SetRegBits(FALSE, b.cn, kCaptureMode);
        CheckRadioButton(int(kAutoReload), int(kCapture), int(kAutoReload));
        SetRegBits(FALSE, b.cn, kCounterMode);
        CheckRadioButton(int(kTimerFunction), int(kCounterFunction), int(kTimerFunction));
        Changed();
    }
    UpdateSquareWaveDisplay();
}

// =============================================================================================
// Square-wave calculator

CCalculateSquareWaveFrequencyDlg::CCalculateSquareWaveFrequencyDlg(CWnd* parent)
    : CRateCalculatorDlg(kSquareWaveCalculator, kContext, parent) {}

void CCalculateSquareWaveFrequencyDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(kSysclkBox), sysclkHz);
    DDX_Text(dx, int(kSquareWaveBox), targetRate);
}

int CCalculateSquareWaveFrequencyDlg::ClockCode() const {
    const double f = targetRate, full = double(sysclkHz) / 131072;
    if (f >= full) return 1;
    if (f >= full * 0.5) return 3;
    return 0;
}

timerrate::Proposal CCalculateSquareWaveFrequencyDlg::Propose() const {
    const int code = ClockCode();
    const double clock = code == 1 ? double(sysclkHz) : code == 3 ? sysclkHz * 0.5 : sysclkHz * (1.0 / 12);
    const double r = 65536 - clock / (2.0 * targetRate);
    long long v = (long long)r;
    if (r - double(v) >= 0.5) ++v;
    timerrate::Proposal p;
    p.clock = code == 0 ? timerrate::Clock::Div12 : timerrate::Clock::Sysclk;
    p.reload = v;
    return p;
}

CString CCalculateSquareWaveFrequencyDlg::ProposalText(timerrate::Proposal p) const {
    const int code = ClockCode();
    const char* clock = code == 1 ? "SYSCLK" : code == 3 ? "SYSCLK / 2" : "SYSCLK / 12";
    const char n = timerName.IsEmpty() ? ' ' : timerName.str().back();
    return FormatString("Change %s's Data to:\n\n TMR%cCAPH = %02X\n TMR%cCAPL = %02X\n Clock Source: %s",
                        static_cast<const char*>(timerName), n, unsigned(p.reload >> 8), n,
                        unsigned(p.reload & 0xFF), clock);
}

void CCalculateSquareWaveFrequencyDlg::Write(timerrate::Proposal p) {
    const Timer45Binding* t = timerName == "T4" ? &kTimer4 : timerName == "T5" ? &kTimer5 : nullptr;
    if (!t) return;
    SetRegField(t->caph, 0xFF, BYTE(p.reload >> 8));
    SetRegField(t->capl, 0xFF, BYTE(p.reload & 0xFF));
    SetRegField(t->cf, kClockMask, BYTE(ClockCode() << 3));
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;
using namespace pages::layout;

constexpr int kPageCx = 296, kPageCy = 316, kPreviewY = 262;
constexpr int kLx = 7, kLcx = 118, kRx = 129, kRcx = 160, kFullCx = 282;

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

DlgTemplate Timer45Template(const Timer45Binding& b, UINT previewId) {
    const std::string n = std::to_string(b.timer), ex = "T" + n + "EX", tmr = "TMR" + n;
    const std::string enableEx = "Enable " + ex + " Transitions", upDown = "Count up/down depending on " + ex + " state";
    const std::string configure = "Configure " + ex;
    std::vector<DlgItem> items;
    // The control group spans the page: its check box captions are long.
    int y = 4;
    const int fx = kLx + 8, fcx = kFullCx - 16, top = y + kTitle;
    items.push_back(At(Group("Timer Control",
                             {At(Check(b.enable, "Enable Timer"), fx, top, 120, kRowCy),
                              At(Check(kEnableEx, enableEx.c_str()), kRx + 8, top, kRcx - 16, kRowCy),
                              At(Check(kUpDown, upDown.c_str()), fx, top + kPitch, fcx, kRowCy),
                              At(Check(kToggleOutput, "Make toggle output available at assigned port pin"), fx,
                                 top + 2 * kPitch, fcx, kRowCy),
                              At(Label("", b.pinText), fx, top + 3 * kPitch + 4, 120, 8),
                              At(Push(b.configurePin, configure.c_str()), kRx + 8, top + 3 * kPitch + 1, 90, kButtonCy)}),
                       kLx, y, kFullCx, GroupCy(3, kButtonCy + 2)));
    y += items.back().cy + 2;
    const int columnsY = y;
    items.push_back(Radios("Timer Mode", {{kAutoReload, "Auto-Reload Mode"}, {kCapture, "Capture Mode"}}, y));
    y += items.back().cy + 2;
    items.push_back(Radios("Timer Function", {{kTimerFunction, "Timer Function"}, {kCounterFunction, "Counter Function"}}, y));
    y += items.back().cy + 2;
    items.push_back(Radios("Clock Source",
                           {{kClockFirst, "SYSCLK / 12"},
                            {kClockFirst + 1, "SYSCLK"},
                            {kClockFirst + 2, "External Oscillator / 8"},
                            {kClockFirst + 3, "SYSCLK / 2"}},
                           y));

    const int x = kRx + 8, cx = kRcx - 16;
    y = columnsY;
    auto pair = [&](const char* caption, const std::string& first, UINT firstBox, const std::string& second,
                    UINT secondBox) {
        std::vector<DlgItem> fields;
        const std::pair<std::string, UINT> boxes[2] = {{tmr + first + ":", firstBox}, {tmr + second + ":", secondBox}};
        for (int i = 0; i < 2; ++i) {
            const int bx = x + i * 74;
            fields.push_back(At(Label(boxes[i].first.c_str()), bx, y + kTitle + 2, 45, 8));
            fields.push_back(At(Edit(boxes[i].second, kHexStyle), bx + 47, y + kTitle, 24, 12));
        }
        return At(Group(caption, std::move(fields)), kRx, y, kRcx, GroupCy(1, 2));
    };
    items.push_back(pair("Timer Initial Value (Hex)", "H", b.hBox, "L", b.lBox));
    y += items.back().cy + 2;
    items.push_back(pair("Capture/Reload Value (Hex)", "CAPH", b.caphBox, "CAPL", b.caplBox));
    y += items.back().cy + 2;
    items.push_back(At(Group("Square Wave Frequency",
                             {At(Edit(kSquareWaveBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED), x, y + kTitle + 1, 44, 12),
                              At(Label("Hz"), x + 47, y + kTitle + 3, 12, 8),
                              At(Push(kChangeSquareWave, "Change Square Wave"), x + cx - 84, y + kTitle, 84, kButtonCy)}),
                       kRx, y, kRcx, GroupCy(1, 4)));
    y += items.back().cy + 2;
    items.push_back(At(Group("Timer Interrupt",
                             {At(Label("", b.interruptText), x, y + kTitle + 1, cx, 8),
                              At(Push(kConfigureInterrupts, "Configure Timer Interrupts"), x, y + kTitle + kPitch, 110,
                                 kButtonCy)}),
                       kRx, y, kRcx, GroupCy(1, kButtonCy)));
    return Page(b.dialogId, ("Timer " + n).c_str(), kPageCx, kPageCy, std::move(items), previewId, kPreviewY);
}

void RunTimers(CDeviceView& view) {
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    CTimer4PropPage timer4;
    CTimer5PropPage timer5;
    pages::RunTimersCommand(view, kTimers, kContext, {&timer0, &timer1, &timer2, &timer3, &timer4, &timer5});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer3, kPreview));
    module.AddDialog(Timer45Template(kTimer4, kPreview));
    module.AddDialog(Timer45Template(kTimer5, kPreview));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::CalculatorTemplate(
        kSquareWaveCalculator.dialogId, "Calculate Square Wave Frequency",
        {"SYSCLK Frequency", kSysclkBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED},
        {"Target Square Wave Frequency", kSquareWaveBox, ES_NUMBER | ES_AUTOHSCROLL, "Hz"}, kChangeClock));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer4PropPage, CTimer45Page, kTimer4, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer5PropPage, CTimer45Page, kTimer5, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage,
                                  CTimer4PropPage, CTimer5PropPage>(page, kTimers, kContext, timers, interrupts,
                                                                    portIO);
}

} // namespace erwold
