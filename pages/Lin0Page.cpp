#include "Lin0Page.h"

#include "Layout.h"
#include "SheetCommon.h"

namespace pages {

bool LinIsMaster(BYTE cf, bool modeBitIsMaster) { return bool(cf & kLinMode) == modeBitIsMaster; }

BYTE LinModeValue(BYTE cf, bool master, bool modeBitIsMaster) {
    const bool bitSet = master == modeBitIsMaster;
    cf = BYTE(bitSet ? cf | kLinMode : cf & ~kLinMode);
    if (master) cf = BYTE(cf & ~kLinAutoBaud);
    return cf;
}

IMPLEMENT_DYNAMIC(CLin0Page, CBoundPage)

CLin0Page::CLin0Page(const Lin0Binding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), b.cfg, kLinEnable);
        RefreshPreview();
    });
    OnClicked(b.master, [this] { OnMode(true); });
    OnClicked(b.slave, [this] { OnMode(false); });
    OnClicked(b.manualBaud, [this] {
        SetRegBits(FALSE, b.cfg, kLinAutoBaud);
        RefreshPreview();
    });
    OnClicked(b.automaticBaud, [this] {
        SetRegBits(TRUE, b.cfg, kLinAutoBaud);
        RefreshPreview();
    });
    OnClicked(b.configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateInterruptStatus();
    });
    OnClicked(b.configurePortIO, [this] {
        ConfigurePortIO(portIOPeriph);
        UpdateCrossbarStatus();
    });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        if (Reg* r = RegAt(b.cfg)) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

void CLin0Page::EnableBaudRadios(bool on) {
    for (UINT id : {b.manualBaud, b.automaticBaud})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(on);
}

// In slave mode the baud radios keep the enabled state they have.
void CLin0Page::UpdateControls() {
    const BYTE cf = GetRegValue(b.cfg);
    SetCheck(b.enable, cf & kLinEnable);
    const bool master = LinIsMaster(cf, b.modeBitIsMaster);
    CheckRadioButton(int(b.master), int(b.slave), int(master ? b.master : b.slave));
    if (master) EnableBaudRadios(false);
    CheckRadioButton(int(b.manualBaud), int(b.automaticBaud), int(cf & kLinAutoBaud ? b.automaticBaud : b.manualBaud));
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
}

void CLin0Page::UpdateInterruptStatus() {
    const bool on = interruptPeriph && b.interruptEnable < int(interruptPeriph->regs.size()) &&
                    (interruptPeriph->regs[size_t(b.interruptEnable)].value & b.interruptMask);
    SetDlgItemText(int(b.interruptStatus), on ? "LIN0 Interrupt is Enabled" : "LIN0 Interrupt is Disabled");
}

void CLin0Page::UpdateCrossbarStatus() {
    const bool on = portIOPeriph && b.crossbar < int(portIOPeriph->regs.size()) &&
                    (portIOPeriph->regs[size_t(b.crossbar)].value & b.crossbarMask);
    SetDlgItemText(int(b.crossbarStatus), on ? "LIN0 is Enabled on the Crossbar" : "LIN0 is Disabled on the Crossbar");
}

void CLin0Page::OnMode(bool master) {
    SetRegField(b.cfg, 0xFF, LinModeValue(GetRegValue(b.cfg), master, b.modeBitIsMaster));
    if (master) CheckRadioButton(int(b.manualBaud), int(b.automaticBaud), int(b.manualBaud));
    EnableBaudRadios(!master);
    RefreshPreview();
}

DlgTemplate Lin0Template(const Lin0Binding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    std::vector<DlgItem> items = {
        At(Group("LIN Interface Enable", {At(Check(b.enable, "Enable LIN0"), 15, 20, 126, kRowCy)}), 7, 7, 282, 28),
        At(Group("LIN Mode Selection",
                 {At(Radio(b.master, "LIN0 Operates in Master Mode", RadioStyle(true)), 15, 54, 126, kRowCy),
                  At(Radio(b.slave, "LIN0 Operates in Slave Mode", RadioStyle(false)), 15, 54 + kPitch, 126, kRowCy)}),
           7, 41, 140, 42),
        At(Group("LIN Baud Rate Selection",
                 {At(Radio(b.manualBaud, "Manual baud rate selection", RadioStyle(true)), 161, 54, 122, kRowCy),
                  At(Radio(b.automaticBaud, "Automatic baud rate selection", RadioStyle(false)), 161, 54 + kPitch, 122,
                     kRowCy)}),
           153, 41, 136, 42),
        At(Label("LIN0 Interrupt is Disabled", b.interruptStatus, SS_CENTER), 7, 91, 140, 8),
        At(Push(b.configureInterrupts, "Configure LIN Interrupts"), 21, 103, 112, kButtonCy),
        At(Label("LIN0 is Disabled on the Crossbar", b.crossbarStatus, SS_CENTER), 153, 91, 136, 8),
        At(Push(b.configurePortIO, "Configure Port I/O"), 165, 103, 112, kButtonCy),
    };
    return Page(b.dialogId, "LIN0", 296, 199, std::move(items), previewId, 125);
}

} // namespace pages
