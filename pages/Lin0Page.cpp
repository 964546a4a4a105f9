/*
 * Edits the LIN0 mode, enable and baud selection bits of one configuration register and builds the
 * dialog for them. Handlers write the bits and refresh the preview; UpdateControls goes the other
 * way, from register to controls. LinIsMaster and LinModeValue hold the meaning of the mode bit,
 * which depends on the binding, so the rest of the page deals in master and slave only.
 */
#include "Lin0Page.h"

#include "Layout.h"
#include "PeripheralCommand.h"
#include "SheetCommon.h"

namespace pages {

// Reads back what LinModeValue writes, given the same modeBitIsMaster: a clear bit means master
// when the flag is false.
bool LinIsMaster(BYTE cf, bool modeBitIsMaster) { return bool(cf & kLinMode) == modeBitIsMaster; }

BYTE LinModeValue(BYTE cf, bool master, bool modeBitIsMaster) {
    // For master with modeBitIsMaster false this is false, so the mode bit is cleared.
    const bool bitSet = master == modeBitIsMaster;
    cf = BYTE(bitSet ? cf | kLinMode : cf & ~kLinMode);
    // Master mode always goes with manual baud selection; a change to slave leaves the bit as it
    // was.
    if (master) cf = BYTE(cf & ~kLinAutoBaud);
    return cf;
}

IMPLEMENT_DYNAMIC(CLin0Page, CStatusPage)

CLin0Page::CLin0Page(const Lin0Binding& binding, const FamilyContext& context)
    : CStatusPage(binding.dialogId, binding.status, binding.cfg, context), b(binding) {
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
    // CheckRadioButton works on an id range, so the master id must not exceed the slave id, with
    // no other radio between them; the same holds for the two baud radios.
    CheckRadioButton(int(b.master), int(b.slave), int(master ? b.master : b.slave));
    if (master) EnableBaudRadios(false);
    CheckRadioButton(int(b.manualBaud), int(b.automaticBaud), int(cf & kLinAutoBaud ? b.automaticBaud : b.manualBaud));
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
}

void CLin0Page::OnMode(bool master) {
    // The mask covers the whole register because a change to master can alter two bits at once;
    // LinModeValue carries the other bits over.
    SetRegField(b.cfg, 0xFF, LinModeValue(GetRegValue(b.cfg), master, b.modeBitIsMaster));
    // LinModeValue has just cleared the automatic baud bit, so the radios must follow. For slave
    // the bit is unchanged and so are they.
    if (master) CheckRadioButton(int(b.manualBaud), int(b.automaticBaud), int(b.manualBaud));
    // The baud choice is open to the user in slave mode only.
    EnableBaudRadios(!master);
    RefreshPreview();
}

void RunLin0Sheet(CDeviceView& view, CLin0Page& page, int linId) {
    CPeripheralCommand command(view, "Local Interconnect Network");
    // The page is bound and added before Run, and as the caller owns it, it must live until Run
    // returns.
    BindStatusPage(command, page, linId);
    command.AddPage(&page);
    command.Run({linId});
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
    };
    for (DlgItem& item : StatusRow(b.status, "Configure LIN Interrupts", 91)) items.push_back(std::move(item));
    // The preview starts at 125, below the status row placed at 91, and is 67 units high.
    return Page(b.dialogId, "LIN0", 296, 199, std::move(items), previewId, 125);
}

} // namespace pages
