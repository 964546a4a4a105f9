#include "TimerPages.h"

#include "Context.h"
#include "Host.h"
#include "Layout.h"
#include "SolvekDocs.h"
#include "SolvekView.h"

namespace solvek {

using pages::CT2conTimerPage;
using pages::CTimer01Page;
using pages::CTimerPage;

namespace {

// CKCON, TCON, TMOD, the Timer 0/1 bytes, T2CON .. TH2, TMR3CN .. TMR3H; Reset on any timer page
// restores all 17.
constexpr pages::TimerRegisters kTimerRegs = {.tcon = 1, .tmod = 2, .ckcon = 0, .count = 17};
constexpr int kT2con = 7, kRcap2l = 8, kRcap2h = 9, kTl2 = 10, kTh2 = 11;
constexpr int kTmr3cn = 12, kTmr3rll = 13, kTmr3rlh = 14, kTmr3l = 15, kTmr3h = 16;

// Interrupt record: IE, EIE2; port I/O record: XBR1; UART record: PCON.
constexpr int kIe = 0, kEie2 = 3, kXbr1 = 5, kPcon = 0;

constexpr pages::RcapTimerRegisters kTimer2Regs[1] = {
    {.cn = kT2con, .cf = -1, .rcapl = kRcap2l, .rcaph = kRcap2h, .l = kTl2, .h = kTh2}};

// "T1" on TH1 with the PCON doubler, "T2" on RCAP2 and CKCON bit 5.
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 15222,
                                                          .sysclkBox = 15184,
                                                          .targetBox = 15251,
                                                          .changeClock = 15185,
                                                          .regs = kTimerRegs,
                                                          .timer1SysclkBit = 0x10,
                                                          .reloadTimers = kTimer2Regs,
                                                          .reloadTimerCount = 1,
                                                          .uartDoublerReg = kPcon,
                                                          .uartDoublerBit = 0x80,
                                                          .timer2SysclkBit = 0x20};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 15219,
    .timer = 0,
    .modeFirst = 15225,
    .prescalerFirst = 0,
    .sourceSysclk = 0,
    .sourcePrescaled = 15236,
    .sourceExternal = 15237,
    .configureExternal = 15244,
    .configureInterrupts = 15241,
    .interruptText = 15252,
    .enable = 15231,
    .gate = 15232,
    .level = 15233,
    .edge = 15234,
    .pinText = 15254,
    .configureInt = 15247,
    .enableTH0 = 15249,
    .thBox = 15248,
    .tlBox = 15238,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = -1,
    .ie = kIe,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x04,
    .sysclkBit = 0x08,
    .prescalerSysclk = 15230,
    .prescalerDiv12 = 15229,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 15221,
    .timer = 1,
    .modeFirst = 15225,
    .prescalerFirst = 0,
    .sourceSysclk = 0,
    .sourcePrescaled = 15236,
    .sourceExternal = 15237,
    .configureExternal = 15243,
    .configureInterrupts = 15241,
    .interruptText = 15253,
    .enable = 15246,
    .gate = 15245,
    .level = 15239,
    .edge = 15240,
    .pinText = 15255,
    .configureInt = 15242,
    .thBox = 15161,
    .tlBox = 15164,
    .baudBox = 15251,
    .changeBaud = 15250,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = -1,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x10,
    .uartId = kUART,
    .sysclkBit = 0x10,
    .prescalerSysclk = 15230,
    .prescalerDiv12 = 15229,
    .uartDoublerReg = kPcon,
    .uartDoublerBit = 0x80,
};

const pages::T2conTimerBinding kTimer2 = {.dialogId = 15223,
                                          .t2con = kT2con,
                                          .rcapl = kRcap2l,
                                          .rcaph = kRcap2h,
                                          .tl = kTl2,
                                          .th = kTh2,
                                          .autoReload = 15225,
                                          .capture = 15226,
                                          .baudGenerator = 15227,
                                          .timerFunction = 15256,
                                          .counterFunction = 15257,
                                          .sysclk = 15236,
                                          .div12 = 15235,
                                          .sysclkBit = 0x20,
                                          .enable = 15213,
                                          .enableEx = 15262,
                                          .receiveClock = 15211,
                                          .transmitClock = 15212,
                                          .thBox = 15258,
                                          .tlBox = 15259,
                                          .rcaphBox = 15260,
                                          .rcaplBox = 15261,
                                          .baudBox = 15251,
                                          .changeBaud = 15250,
                                          .interruptText = 15263,
                                          .configureInterrupts = 15241,
                                          .exText = 15264,
                                          .configureEx = 15265,
                                          .interruptReg = kIe,
                                          .interruptBit = 0x20,
                                          .crossbarReg = kXbr1,
                                          .crossbarBit = 0x40,
                                          .regs = kTimerRegs,
                                          .baudCalculator = &kBaudRateCalculator};

// Timer 3's controls.
constexpr UINT kT3Sysclk = 15230, kT3Div12 = 15229, kT3Enable = 15220, kT3HBox = 15215, kT3LBox = 15216,
               kT3ReloadHBox = 15218, kT3ReloadLBox = 15217, kT3Set25ms = 15341, kT3Timeout = 15340,
               kT3Interrupt = 15214, kConfigureInterrupts = 15241;
constexpr BYTE kT3OnSysclk = 0x02, kT3Run = 0x04;

DlgTemplate Timer3Template() {
    using namespace dlg;
    using namespace pages::layout;
    constexpr int cx = 296, lx = 7, lcx = 130, rx = 141, rcx = 148;
    const int x = rx + 8;
    auto hexPair = [&](const char* caption, int y, const char* first, UINT firstBox, const char* second, UINT secondBox) {
        return At(Group(caption, {At(Label(first), x, y + kTitle + 2, 40, 8), At(Edit(firstBox, kHexStyle), x + 42, y + kTitle, 24, 12),
                                  At(Label(second), x + 70, y + kTitle + 2, 40, 8),
                                  At(Edit(secondBox, kHexStyle), x + 110, y + kTitle, 24, 12)}),
                  rx, y, rcx, kTitle + kPitch + 6);
    };
    const int clockCy = kTitle + 2 * kPitch + 4, controlY = 4 + clockCy + 2, controlCy = kTitle + kPitch + 4;
    const int interruptY = controlY + controlCy + 2, interruptCy = kTitle + kPitch + kButtonCy + 4;
    const int pairCy = kTitle + kPitch + 6, reloadY = 4 + pairCy + 2, timeoutY = reloadY + pairCy + 2;
    std::vector<DlgItem> items = {
        At(Group("Clock Source", {At(Radio(kT3Sysclk, "SYSCLK", RadioStyle(true)), lx + 8, 4 + kTitle, lcx - 14, kRowCy),
                                  At(Radio(kT3Div12, "SYSCLK / 12"), lx + 8, 4 + kTitle + kPitch, lcx - 14, kRowCy)}),
           lx, 4, lcx, clockCy),
        At(Group("Timer Control", {At(Check(kT3Enable, "Enable Timer"), lx + 8, controlY + kTitle, lcx - 14, kRowCy)}), lx,
           controlY, lcx, controlCy),
        At(Group("Timer Interrupt",
                 {At(Label("", kT3Interrupt), lx + 8, interruptY + kTitle + 1, lcx - 14, 8),
                  At(Push(kConfigureInterrupts, "Configure Timer Interrupts"), lx + 8, interruptY + kTitle + kPitch,
                     lcx - 16, kButtonCy)}),
           lx, interruptY, lcx, interruptCy),
        hexPair("Timer Initial Value (Hex)", 4, "TMR3H:", kT3HBox, "TMR3L:", kT3LBox),
        hexPair("Timer Reload Value (Hex)", reloadY, "TMR3RLH:", kT3ReloadHBox, "TMR3RLL:", kT3ReloadLBox),
        At(Group("SMBus Timeout",
                 {At(Label("Timer 3 will NOT overflow at 25 ms", kT3Timeout), x, timeoutY + kTitle + 1, rcx - 16, 8),
                  At(Push(kT3Set25ms, "Set Overflow to 25ms"), x, timeoutY + kTitle + kPitch, 90, kButtonCy)}),
           rx, timeoutY, rcx, kTitle + kPitch + kButtonCy + 4),
    };
    // The height of the other timer pages; the preview takes the rest.
    return pages::layout::Page(15224, "Timer 3", cx, 316, std::move(items), kPreview, interruptY + interruptCy + 6);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::T2conTimerTemplate(kTimer2, kPreview));
    module.AddDialog(Timer3Template());
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_TIMERS,
     [](CDeviceView& view) {
         pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(view, kTimers,
                                                                                                       kContext);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CT2conTimerPage, kTimer2, kContext)

IMPLEMENT_DYNCREATE(CTimer3PropPage, CTimerPage)

CTimer3PropPage::CTimer3PropPage() : CTimerPage(15224, kContext, kTimerRegs, kConfigureInterrupts, nullptr) {
    for (const auto& [id, onSysclk] : {std::pair{kT3Sysclk, true}, std::pair{kT3Div12, false}})
        OnClicked(id, [this, onSysclk = onSysclk] {
            SetRegBits(onSysclk, kTmr3cn, kT3OnSysclk);
            UpdateTimeoutStatus();
            RefreshPreview();
        });
    OnClicked(kT3Enable, [this] {
        SetRegBits(IsChecked(kT3Enable), kTmr3cn, kT3Run);
        RefreshPreview();
    });
    const std::pair<UINT, int> boxes[] = {
        {kT3HBox, kTmr3h}, {kT3LBox, kTmr3l}, {kT3ReloadHBox, kTmr3rlh}, {kT3ReloadLBox, kTmr3rll}};
    for (auto [box, reg] : boxes)
        OnChanged(box, [this, box = box, reg = reg] {
            StoreHexBox(box, reg);
            if (reg == kTmr3rlh || reg == kTmr3rll) UpdateTimeoutStatus();
            RefreshPreview();
        });
    OnClicked(kT3Set25ms, [this] { OnSetOverflowTo25ms(); });
}

void CTimer3PropPage::UpdateControls() {
    const bool onSysclk = TestRegBits(kTmr3cn, kT3OnSysclk);
    SetCheck(kT3Sysclk, onSysclk);
    SetCheck(kT3Div12, !onSysclk);
    SetCheck(kT3Enable, TestRegBits(kTmr3cn, kT3Run));
    for (auto [box, reg] : {std::pair{kT3LBox, kTmr3l}, std::pair{kT3HBox, kTmr3h}, std::pair{kT3ReloadLBox, kTmr3rll},
                            std::pair{kT3ReloadHBox, kTmr3rlh}})
        ShowHexBox(box, reg);
    UpdateTimeoutStatus();
    UpdateInterruptStatus();
}

void CTimer3PropPage::UpdateInterruptStatus() { ShowInterruptStatus(kT3Interrupt, 3, kEie2, 0x01); }

// 65535 - reload ticks of SYSCLK or SYSCLK / 12 last 24 to 26 ms (never at 0 Hz).
void CTimer3PropPage::UpdateTimeoutStatus() {
    const int reload = GetRegValue(kTmr3rlh) * 256 + GetRegValue(kTmr3rll);
    const bool at25 = pages::timerrate::OverflowsAt25ms(Sysclk(), TestRegBits(kTmr3cn, kT3OnSysclk), reload, 65535);
    SetDlgItemText(int(kT3Timeout), at25 ? "Timer 3 will overflow at 25 ms" : "Timer 3 will NOT overflow at 25 ms");
}

// A clock too fast for 25 ms even on SYSCLK / 12, or too slow for one tick, is refused.
void CTimer3PropPage::OnSetOverflowTo25ms() {
    using pages::timerrate::Clock;
    const pages::timerrate::Proposal p = pages::timerrate::Reload25msCounts(Sysclk(), 65535);
    if (p.reload < 0 || p.reload > 65535) {
        ::MessageBox(nullptr, "Error: Invalid SMBus Timeout Using Current Frequency.", "", MB_OK | MB_ICONWARNING);
        return;
    }
    const bool onSysclk = p.clock == Clock::Sysclk;
    const CString text =
        FormatString("Change Timer 3's Data to:\n\n TMR3RLH = %02X\n TMR3RLL = %02X\n Clock Source: SYSCLK%s",
                     unsigned(p.reload >> 8), unsigned(p.reload & 0xFF), onSysclk ? "" : " / 12");
    if (::MessageBox(nullptr, text, "", MB_YESNO | (onSysclk ? MB_ICONWARNING : MB_ICONQUESTION)) != IDYES) return;
    SetRegBits(onSysclk, kTmr3cn, kT3OnSysclk);
    SetCheck(kT3Sysclk, onSysclk);
    SetCheck(kT3Div12, !onSysclk);
    SetRegField(kTmr3rlh, 0xFF, BYTE(p.reload >> 8));
    SetRegField(kTmr3rll, 0xFF, BYTE(p.reload & 0xFF));
    ShowHexBox(kT3ReloadHBox, kTmr3rlh);
    ShowHexBox(kT3ReloadLBox, kTmr3rll);
    UpdateTimeoutStatus();
    RefreshPreview();
}

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    return pages::RunTimerSheet({&timer1, &timer2}, kTimers, kContext, timers, interrupts, portIO, uart);
}

} // namespace solvek
