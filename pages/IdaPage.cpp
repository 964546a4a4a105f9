#include "IdaPage.h"

#include "Layout.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"

namespace pages {

namespace {

constexpr BYTE kEnable = 0x80, kUpdateMask = 0x70, kCurrentMask = 0x03;

const char* const kCurrents[3] = {"0.5 mA full-scale output current", "1.0 mA full-scale output current",
                                  "2.0 mA full-scale output current"};
const char* const kUpdates[8] = {"Timer 0 overflow",      "Timer 1 overflow",       "Timer 2 overflow",
                                 "Timer 3 overflow",      "rising edge of CNVSTR",  "falling edge of CNVSTR",
                                 "any edge of CNVSTR",    "write to IDA0H"};

} // namespace

IMPLEMENT_DYNAMIC(CIdaPage, CBoundPage)

CIdaPage::CIdaPage(const IdaBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), b.position, kEnable);
        RefreshPreview();
    });
    On(BN_CLICKED, b.updateFirst, b.updateFirst + 7, [this](UINT id) {
        SetRegField(b.position, kUpdateMask, BYTE((id - b.updateFirst) << 4));
        RefreshPreview();
    });
    On(BN_CLICKED, b.currentFirst, b.currentFirst + 2, [this](UINT id) {
        SetRegField(b.position, kCurrentMask, BYTE(id - b.currentFirst));
        RefreshPreview();
    });
    OnClicked(b.configurePortIO, [this] {
        if (ConfigurePortIO(portIOPeriph)) UpdatePinStatus();
    });
    // Reset restores this DAC's register only.
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        if (Reg* r = RegAt(b.position)) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

BOOL CIdaPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    GreyUnless(Context().runCrossbar, {b.configurePortIO});
    UpdateControls();
    return TRUE;
}

BOOL CIdaPage::OnSetActive() {
    UpdatePinStatus();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

// A current value of 3 has no radio and leaves the group as it is.
void CIdaPage::UpdateControls() {
    const BYTE value = GetRegValue(b.position);
    SetCheck(b.enable, (value & kEnable) != 0);
    CheckRadioButton(int(b.updateFirst), int(b.updateFirst + 7), int(b.updateFirst + ((value & kUpdateMask) >> 4)));
    if ((value & kCurrentMask) != 3)
        CheckRadioButton(int(b.currentFirst), int(b.currentFirst + 2), int(b.currentFirst + (value & kCurrentMask)));
    UpdatePinStatus();
}

void CIdaPage::UpdatePinStatus() {
    const CString pin = b.pin, name = b.name;
    SetDlgItemText(int(b.pinStatus), (ValueAt(portIOPeriph, b.skipReg) & b.skipMask)
                                         ? pin + " is Skipped For " + name + ": Configured Properly"
                                         : pin + " is NOT Skipped For " + name + ": NOT Configured Properly");
}

void RunIdaSheet(CDeviceView& view, std::initializer_list<CIdaPage*> pages, int dacId) {
    CPeripheralCommand command(view, "DACs");
    for (CIdaPage* page : pages) {
        page->periph = command.Copy(dacId);
        page->portIOPeriph = command.Copy(page->Context().portIOId);
        command.AddPage(page);
    }
    command.Run({dacId});
}

DlgTemplate IdaTemplate(const IdaBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const CString name = b.name, enable = "Enable " + name;
    const CString status = CString(b.pin) + " is NOT Skipped For " + name + ": NOT Configured Properly";
    const int x = 7, half = 138, x2 = x + half + 6;
    std::vector<DlgItem> items;
    int y = 4;
    items.push_back(At(Group("DAC Enable", {At(Check(b.enable, enable), x + 8, y + kTitle, half - 16, kRowCy)}), x, y,
                       half, kTitle + kRowCy + 4));
    const int enableCy = items.back().cy;
    std::vector<DlgItem> currents;
    for (int i = 0; i < 3; ++i)
        currents.push_back(At(Radio(b.currentFirst + UINT(i), kCurrents[i], RadioStyle(i == 0)), x + 8,
                              y + enableCy + 3 + kTitle + kPitch * i, half - 12, kRowCy));
    items.push_back(At(Group("Output Mode", std::move(currents)), x, y + enableCy + 3, half, kTitle + 3 * kPitch + 2));
    const int leftBottom = y + enableCy + 3 + items.back().cy;
    // Eight radios at a closer pitch, so that the preview keeps room below.
    constexpr int kUpdatePitch = 11;
    std::vector<DlgItem> updates = {At(Label(b.updateLabel), x2 + 8, y + kTitle, half - 16, 8)};
    for (int i = 0; i < 8; ++i)
        updates.push_back(At(Radio(b.updateFirst + UINT(i), kUpdates[i], RadioStyle(i == 0)), x2 + 12,
                             y + kTitle + 10 + kUpdatePitch * i, half - 20, kRowCy));
    items.push_back(At(Group("Update Source Select", std::move(updates)), x2, y, half, kTitle + 10 + 8 * kUpdatePitch + 2));
    y = std::max(leftBottom, y + items.back().cy) + 3;
    const int full = 2 * half + 6;
    items.push_back(At(Group(b.crossbarGroup,
                             {At(Label(status, b.pinStatus, SS_CENTER), x + 8, y + kTitle, full - 16, 8),
                              At(Push(b.configurePortIO, "Configure Port I/O"), x + (full - 90) / 2, y + kTitle + 10,
                                 90, kButtonCy)}),
                       x, y, full, kTitle + 10 + kButtonCy + 3));
    y += items.back().cy + 5;
    return Page(b.dialogId, b.name, 296, 199, std::move(items), previewId, y);
}

} // namespace pages
