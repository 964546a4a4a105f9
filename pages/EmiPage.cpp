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

// The radio groups stacked down the page and the timing lists below them, each label before its
// list; where that leaves the preview less than three lines of the page's height, the radio
// groups down the left and the timing lists down the right, each label above its list.
DlgTemplate EmiTemplate(const EmiBinding& b, UINT previewId) {
    using namespace dlg;
    constexpr int kTitle = 13, kPitch = 12, kRowCy = 10, kComboCy = 12, kInset = 8, kGap = 3, kPreviewCy = 40;
    constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
    static const char* const kModes[4] = {"Internal Only", "Split Mode w/out Bank Select", "Split Mode w/ Bank Select",
                                          "External Only"};
    struct Row {
        const char* label;
        UINT id;
        std::vector<CString> items;
    };
    const Row rows[] = {{"ALE High and ALE Low Pulse Width:", b.aleWidth, Cycles(1, 4)},
                        {b.setupLabel, b.addressSetup, Cycles(0, 4)},
                        {"/WR and /RD Pulse Width:", b.wrRdWidth, Cycles(1, 16)},
                        {b.holdLabel, b.addressHold, Cycles(0, 4, b.holdClock)}};
    auto build = [&](bool columns, int& bottom) {
        const int fullCx = b.cx - 14, leftCx = columns ? (fullCx - 4) / 2 : fullCx;
        std::vector<DlgItem> items;
        int y = 7;
        auto radios = [&](const char* caption, std::vector<std::pair<UINT, const char*>> list, UINT groupId) {
            std::vector<DlgItem> c;
            for (size_t i = 0; i < list.size(); ++i)
                c.push_back(At(Radio(list[i].first, list[i].second, i == 0 ? kFirstRadio : DWORD(BS_AUTORADIOBUTTON)),
                               7 + kInset, y + kTitle + int(i) * kPitch, leftCx - 2 * kInset, kRowCy));
            const int cy = kTitle + (int(list.size()) - 1) * kPitch + kRowCy + 3;
            items.push_back(At(Group(caption, std::move(c), groupId), 7, y, leftCx, cy));
            y += cy + kGap;
        };
        radios(b.modeGroup, {{b.ModeId(0), kModes[0]}, {b.ModeId(1), kModes[1]}, {b.ModeId(2), kModes[2]}, {b.ModeId(3), kModes[3]}},
               0xFFFF);
        if (b.multiplexed)
            radios(b.multiplexCaption, {{b.multiplexed, "Multiplexed Address/Data Mode"}, {b.nonMultiplexed, "Non-multiplexed Mode"}},
                   b.multiplexGroup ? b.multiplexGroup : 0xFFFF);
        if (b.portPinsBox) {
            const int cy = kTitle + kRowCy + 5;
            items.push_back(At(Group(b.portPinsGroup, {At(Check(b.portPinsBox, b.portPinsText, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP),
                                                          7 + kInset, y + kTitle + 1, leftCx - 2 * kInset, kRowCy)}),
                               7, y, leftCx, cy));
            y += cy + kGap;
        }
        if (b.portPinsLow) radios(b.portPinsGroup, {{b.portPinsLow, b.portPinsLowText}, {b.portPinsHigh, b.portPinsText}}, 0xFFFF);
        // The timing lists: beside the radio groups, or below them.
        const int tx = columns ? 7 + leftCx + 4 : 7, tcx = columns ? fullCx - leftCx - 4 : fullCx;
        int ty = columns ? 7 : y;
        const int rowPitch = columns ? 23 : 14;
        std::vector<DlgItem> timing;
        int rowY = ty + kTitle;
        for (const Row& r : rows) {
            if (columns) {
                timing.push_back(At(Label(r.label), tx + kInset, rowY, tcx - 2 * kInset, 8));
                timing.push_back(At(Combo(r.id, r.items, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP), tx + kInset, rowY + 9, 110, kComboCy));
            } else {
                timing.push_back(At(Label(r.label), tx + kInset, rowY + 2, 150, 8));
                timing.push_back(At(Combo(r.id, r.items, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP), 170, rowY, 110, kComboCy));
            }
            rowY += rowPitch;
        }
        const int timingCy = rowY - rowPitch + (columns ? 9 : 0) + kComboCy + 3 - ty;
        items.push_back(At(Group("Timing", std::move(timing)), tx, ty, tcx, timingCy));
        bottom = std::max(y - kGap, ty + timingCy);
        return items;
    };
    int bottom = 0;
    std::vector<DlgItem> items = build(false, bottom);
    if (b.cy - 7 - bottom - 2 < kPreviewCy) items = build(true, bottom);
    return layout::Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, bottom + 2);
}

} // namespace pages
