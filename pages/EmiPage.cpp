#include "EmiPage.h"

#include <algorithm>

#include "Layout.h"
#include "PinStatus.h"
#include "PeripheralCommand.h"
#include "SheetCommon.h"

namespace pages {

namespace {

enum : int { kEMI0CF = 0, kEMI0TC = 1 };

std::vector<CString> Cycles(int first, int count, const char* clock = "SYSCLK") {
    std::vector<CString> out;
    for (int n = first; n < first + count; ++n) out.push_back(FormatString("%d %s Cycle%s", n, clock, n == 1 ? "" : "s"));
    return out;
}

} // namespace

IMPLEMENT_DYNAMIC(CEmiPage, CBoundPage)

CEmiPage::CEmiPage(const EmiBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    for (int i = 0; i < 4; ++i) OnClicked(b.ModeId(i), [this, i] { SetField(kEMI0CF, 0x0C, BYTE(i << 2)); });
    OnSelChanged(b.aleWidth, [this] { SetListField(b.aleWidth, kEMI0CF, 0x03, 0); });
    OnSelChanged(b.addressSetup, [this] { SetListField(b.addressSetup, kEMI0TC, 0xC0, 6); });
    OnSelChanged(b.wrRdWidth, [this] { SetListField(b.wrRdWidth, kEMI0TC, 0x3C, 2); });
    OnSelChanged(b.addressHold, [this] { SetListField(b.addressHold, kEMI0TC, 0x03, 0); });
    OnClicked(b.multiplexed, [this] { OnMultiplex(false); });
    OnClicked(b.nonMultiplexed, [this] { OnMultiplex(true); });
    OnClicked(b.portPinsBox, [this] { SetField(kEMI0CF, 0x20, IsChecked(b.portPinsBox) ? 0x20 : 0x00); });
    OnClicked(b.portPinsLow, [this] { SetField(kEMI0CF, 0x20, 0x00); });
    OnClicked(b.portPinsHigh, [this] { SetField(kEMI0CF, 0x20, 0x20); });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

BOOL CEmiPage::OnSetActive() {
    UpdateControls();
    if (b.multiplexGroup && b.multiplexFixed && b.multiplexFixed(DeviceId()))
        for (UINT id : {b.multiplexGroup, b.multiplexed, b.nonMultiplexed}) EnableItem(id, false);
    UpdateSfrPaging();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CEmiPage::UpdateControls() {
    const BYTE cf = GetRegValue(kEMI0CF), tc = GetRegValue(kEMI0TC);
    CheckRadioButton(int(b.ModeId(0)), int(b.ModeId(3)), int(b.ModeId((cf >> 2) & 0x03)));
    SendDlgItemMessage(int(b.aleWidth), CB_SETCURSEL, WPARAM(cf & 0x03));
    SendDlgItemMessage(int(b.addressSetup), CB_SETCURSEL, WPARAM((tc >> 6) & 0x03));
    SendDlgItemMessage(int(b.wrRdWidth), CB_SETCURSEL, WPARAM((tc >> 2) & 0x0F));
    SendDlgItemMessage(int(b.addressHold), CB_SETCURSEL, WPARAM(tc & 0x03));
    if (b.multiplexed) {
        const bool nonMultiplexed = cf & 0x10;
        CheckRadioButton(int(b.multiplexed), int(b.nonMultiplexed), int(nonMultiplexed ? b.nonMultiplexed : b.multiplexed));
        if (!b.multiplexSetsBitOnly) EnableItem(b.aleWidth, !nonMultiplexed);
    }
    if (b.portPinsBox) SetCheck(b.portPinsBox, cf & 0x20);
    if (b.portPinsLow)
        CheckRadioButton(int(b.portPinsLow), int(b.portPinsHigh), int((cf & 0x20) ? b.portPinsHigh : b.portPinsLow));
}

void CEmiPage::EnableItem(UINT id, bool on) {
    if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(on);
}

// The non-multiplexed bus has no ALE: its width goes to the longest and its list is disabled.
void CEmiPage::OnMultiplex(bool nonMultiplexed) {
    if (b.multiplexLockReg >= 0 && (ValueAt(portIOPeriph, b.multiplexLockReg) & b.multiplexLockMask)) {
        MessageBox(b.multiplexRefusal, "", MB_OK | MB_ICONWARNING);
        const bool was = TestRegBits(kEMI0CF, 0x10);
        CheckRadioButton(int(b.multiplexed), int(b.nonMultiplexed), int(was ? b.nonMultiplexed : b.multiplexed));
        return;
    }
    SetRegBits(nonMultiplexed, kEMI0CF, 0x10);
    if (!b.multiplexSetsBitOnly) EnableItem(b.aleWidth, !nonMultiplexed);
    if (nonMultiplexed && !b.multiplexSetsBitOnly) {
        SetRegField(kEMI0CF, 0x03, 0x03);
        SendDlgItemMessage(int(b.aleWidth), CB_SETCURSEL, 3);
    }
    UpdateSfrPaging();
    RefreshPreview();
}

void CEmiPage::UpdateSfrPaging() {
    if (b.updatePaging && periph) b.updatePaging(*periph);
}

void CEmiPage::SetField(int position, BYTE mask, BYTE bits) {
    SetRegField(position, mask, bits);
    UpdateSfrPaging();
    RefreshPreview();
}

void CEmiPage::SetListField(UINT combo, int position, BYTE mask, int shift) {
    const int index = int(SendDlgItemMessage(int(combo), CB_GETCURSEL));
    if (index < 0) return;
    SetField(position, mask, BYTE((index << shift) & mask));
}

void CEmiPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    for (int pos : {kEMI0CF, kEMI0TC})
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    UpdateControls();
    UpdateSfrPaging();
    RefreshPreview();
}

void RunEmiSheet(CDeviceView& view, CEmiPage& page, int emiId, const char* title) {
    CPeripheralCommand command(view, title);
    page.periph = command.Copy(emiId);
    page.portIOPeriph = command.Copy(page.Context().portIOId);
    command.AddPage(&page);
    command.Run({emiId});
}

DlgTemplate EmiTemplate(const EmiBinding& b, UINT previewId) {
    using namespace dlg;
    constexpr int kTitle = 14, kPitch = 12, kRowCy = 10, kComboCy = 12, kInset = 8;
    constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
    static const char* const kModes[4] = {"Internal Only", "Split Mode w/out Bank Select", "Split Mode w/ Bank Select",
                                          "External Only"};
    const int groupCx = b.cx - 14;
    int y = 7;
    std::vector<DlgItem> radios;
    for (int i = 0; i < 4; ++i)
        radios.push_back(At(Radio(b.ModeId(i), kModes[i], i == 0 ? kFirstRadio : DWORD(BS_AUTORADIOBUTTON)),
                            7 + kInset, y + kTitle + i * kPitch, groupCx - 2 * kInset, kRowCy));
    std::vector<DlgItem> items;
    items.push_back(At(Group(b.modeGroup, std::move(radios)), 7, y, groupCx, kTitle + 4 * kPitch + 4));
    y += items.back().cy + 4;
    if (b.multiplexed) {
        DlgItem group = Group(b.multiplexCaption,
                              {At(Radio(b.multiplexed, "Multiplexed Address/Data Mode", kFirstRadio), 7 + kInset,
                                  y + kTitle, groupCx - 2 * kInset, kRowCy),
                               At(Radio(b.nonMultiplexed, "Non-multiplexed Mode", BS_AUTORADIOBUTTON), 7 + kInset,
                                  y + kTitle + kPitch, groupCx - 2 * kInset, kRowCy)},
                              b.multiplexGroup ? b.multiplexGroup : 0xFFFF);
        items.push_back(At(std::move(group), 7, y, groupCx, kTitle + 2 * kPitch + 4));
        y += items.back().cy + 4;
    }
    if (b.portPinsBox)
        items.push_back(layout::CheckBoxGroup(b.portPinsGroup, b.portPinsBox, b.portPinsText, 7, groupCx, y));
    if (b.portPinsLow) {
        items.push_back(At(Group(b.portPinsGroup,
                                 {At(Radio(b.portPinsLow, b.portPinsLowText, kFirstRadio), 7 + kInset, y + kTitle,
                                     groupCx - 2 * kInset, kRowCy),
                                  At(Radio(b.portPinsHigh, b.portPinsText, BS_AUTORADIOBUTTON), 7 + kInset,
                                     y + kTitle + kPitch, groupCx - 2 * kInset, kRowCy)}),
                           7, y, groupCx, kTitle + 2 * kPitch + 4));
        y += items.back().cy + 4;
    }
    struct Row {
        const char* label;
        UINT id;
        std::vector<CString> items;
    };
    const Row rows[] = {{"ALE High and ALE Low Pulse Width:", b.aleWidth, Cycles(1, 4)},
                        {b.setupLabel, b.addressSetup, Cycles(0, 4)},
                        {"/WR and /RD Pulse Width:", b.wrRdWidth, Cycles(1, 16)},
                        {b.holdLabel, b.addressHold, Cycles(0, 4, b.holdClock)}};
    std::vector<DlgItem> timing;
    int row = 0;
    for (const Row& r : rows) {
        const int ry = y + kTitle + row * 16;
        timing.push_back(At(Label(r.label), 15, ry + 2, 150, 8));
        timing.push_back(At(Combo(r.id, r.items, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP), 170, ry, 110, kComboCy));
        ++row;
    }
    items.push_back(At(Group("Timing", std::move(timing)), 7, y, groupCx, kTitle + row * 16 + 2));
    y += items.back().cy + 6;
    // The preview keeps some room where the groups fill the given height.
    return layout::Page(b.dialogId, b.caption, b.cx, std::max(b.cy, y + 40), std::move(items), previewId, y);
}

} // namespace pages
