/*
 * Shows and edits a CAN clock divider held in the low two bits of one register. The radios, the
 * frequency box and the check on OK all take that field from the record and SYSCLK through the
 * sysclk pointer, so nothing is cached in the page. RunCan0Sheet binds the records and sets the
 * pointer before it runs the command.
 */
#include "Can0Page.h"

#include "DeviceDocument.h"
#include "Host.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "SheetCommon.h"

namespace pages {

// The field is the shift count: 48000000 with field 2 gives 12000000. The mask keeps the shift
// within 0 to 3 for any argument.
unsigned CanClock(unsigned sysclk, int divider) { return sysclk >> (divider & 0x03); }

IMPLEMENT_DYNAMIC(CCan0Page, CStatusPage)

CCan0Page::CCan0Page(const Can0Binding& binding, const FamilyContext& context)
    : CStatusPage(binding.dialogId, binding.status, binding.cfg, context), b(binding) {
    for (int d = 0; d < 4; ++d) OnClicked(b.divider[d], [this, d] { OnDivider(d); });
    OnClicked(b.changeSysclk, [this] { OnChangeSysclk(); });
}

// With no clock bound the result is 0, so the limit warning on OK stays away too.
unsigned CCan0Page::GetCanClock() const {
    return CanClock(sysclk ? unsigned(*sysclk) : 0u, GetRegValue(b.cfg) & 0x03);
}

void CCan0Page::UpdateControls() {
    // The first and last ids are passed as a range whose other radios get cleared, so the divider
    // ids must lie between them.
    CheckRadioButton(int(b.divider[0]), int(b.divider[3]), int(b.divider[GetRegValue(b.cfg) & 0x03]));
    UpdateCanClockDisplay();
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
}

void CCan0Page::UpdateCanClockDisplay() { SetDlgItemText(int(b.clockBox), FormatString("%u", GetCanClock())); }

// A warning only: the sheet is accepted with the divider shown.
void CCan0Page::OnOK() {
    if (CanClockTooHigh(GetCanClock()))
        ::MessageBox(nullptr,
                     "CAN Clock should not exceed 25 MHz\nModify Oscillator settings or apply the CAN System Clock "
                     "Divider to reduce the CAN Clock frequency",
                     "CAN CLOCK LIMIT EXCEEDED", MB_ICONWARNING);
    CBoundPage::OnOK();
}

void CCan0Page::OnDivider(int divider) {
    // The register is written first because the frequency box is computed from it.
    SetRegField(b.cfg, 0x03, BYTE(divider));
    UpdateCanClockDisplay();
    RefreshPreview();
}

// The family's Oscillators sheet stores the oscillators on OK and puts the clocks back otherwise;
// its own crossbar sheet may have stored the port I/O record.
void CCan0Page::OnChangeSysclk() {
    CDeviceDocument* doc = GetDeviceDocument();
    // Without a document or an oscillator sheet from the family, the click does nothing.
    if (!doc || !Context().runOscillators) return;
    RunNestedDialog([&] { return Context().runOscillators(doc); });
    // Both displays are refreshed however the nested sheet was closed.
    UpdateCanClockDisplay();
    UpdateDocumentTexts();
}

void RunCan0Sheet(CDeviceView& view, CCan0Page& page, int canId) {
    CPeripheralCommand command(view, "Controller Area Network");
    BindStatusPage(command, page, canId);
    page.sysclk = command.Clock(0);
    command.AddPage(&page);
    command.Run({canId});
}

DlgTemplate Can0Template(const Can0Binding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    static const char* const kDividers[4] = {"CAN Clock is System Clock / 1", "CAN Clock is System Clock / 2",
                                             "CAN Clock is System Clock / 4", "CAN Clock is System Clock / 8"};
    std::vector<DlgItem> radios;
    for (int d = 0; d < 4; ++d)
        radios.push_back(At(Radio(b.divider[d], kDividers[d], RadioStyle(d == 0)), 15, 20 + kPitch * d, 126, kRowCy));
    std::vector<DlgItem> items = {
        At(Group("CAN System Clock Divider", std::move(radios)), 7, 7, 140, 66),
        At(Group("Clock Rate for CAN",
                 {At(Edit(b.clockBox, ES_AUTOHSCROLL | WS_DISABLED), 165, 24, 84, 12),
                  At(Label("Hz"), 253, 26, 16, 8),
                  At(Push(b.changeSysclk, "Change SYSCLK Frequency"), 165, 46, 112, kButtonCy)}),
           153, 7, 136, 66),
    };
    for (DlgItem& item : StatusRow(b.status, "Configure CAN Interrupts", 81)) items.push_back(std::move(item));
    return Page(b.dialogId, "CAN0", 296, 199, std::move(items), previewId, 115);
}

} // namespace pages
