#include "StatusPage.h"

#include "Layout.h"
#include "PeripheralCommand.h"
#include "SheetCommon.h"

namespace pages {

namespace {

bool BitSet(const Periph* p, int pos, BYTE mask) {
    return p && pos >= 0 && pos < int(p->regs.size()) && (p->regs[size_t(pos)].value & mask);
}

} // namespace

IMPLEMENT_DYNAMIC(CStatusPage, CBoundPage)

void BindStatusPage(CPeripheralCommand& command, CStatusPage& page, int id) {
    page.periph = command.Copy(id);
    page.interruptPeriph = command.Copy(page.Context().interruptsId);
    page.portIOPeriph = command.Copy(page.Context().portIOId);
}

CStatusPage::CStatusPage(UINT dialogId, const PeripheralStatus& status, int cfg, const FamilyContext& context)
    : CBoundPage(dialogId, context), s(status) {
    FollowDocument([this] { return interruptPeriph; }, context.interruptsId);
    FollowDocument([this] { return portIOPeriph; }, context.portIOId);
    OnClicked(s.configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(s.configurePortIO, [this] {
        ConfigurePortIO(portIOPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(kResetCommand, [this, cfg] {
        if (!ConfirmReset()) return;
        if (Reg* r = RegAt(cfg)) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

void CStatusPage::UpdateInterruptStatus() {
    const bool on = BitSet(interruptPeriph, s.interruptEnable, s.interruptMask);
    SetDlgItemText(int(s.interruptStatus), FormatString("%s Interrupt is %s", s.name, on ? "Enabled" : "Disabled"));
}

void CStatusPage::UpdateCrossbarStatus() {
    const bool on = BitSet(portIOPeriph, s.crossbar, s.crossbarMask);
    SetDlgItemText(int(s.crossbarStatus), FormatString("%s is %s on the Crossbar", s.name, on ? "Enabled" : "Disabled"));
}

std::vector<DlgItem> StatusRow(const PeripheralStatus& s, const char* interruptsCaption, int y) {
    using namespace dlg;
    using namespace layout;
    const CString interrupt = FormatString("%s Interrupt is Disabled", s.name);
    const CString crossbar = FormatString("%s is Disabled on the Crossbar", s.name);
    return {
        At(Label(interrupt, s.interruptStatus, SS_CENTER), 7, y, 140, 8),
        At(Push(s.configureInterrupts, interruptsCaption), 21, y + 12, 112, kButtonCy),
        At(Label(crossbar, s.crossbarStatus, SS_CENTER), 153, y, 136, 8),
        At(Push(s.configurePortIO, "Configure Port I/O"), 165, y + 12, 112, kButtonCy),
    };
}

} // namespace pages
