#include "PortMatchPage.h"

#include "Resources.h"
#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CPortMatchPage, CBoundPage)

CPortMatchPage::CPortMatchPage(const PortMatchBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    for (int port = 0; port < b.ports; ++port)
        for (int bit = 0; bit < 8; ++bit) {
            const BYTE mask = BYTE(1u << bit);
            OnClicked(Button(port, bit), [this, port, bit, mask] {
                ToggleTriStateButton(int(Button(port, bit)), b.match[port], b.mask[port], mask, mask);
            });
        }
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        std::vector<int> positions = b.resetPositions;
        if (positions.empty())
            for (int pos = 0; pos < b.resetCount; ++pos) positions.push_back(pos);
        for (int pos : positions)
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        if (Reg* r = RegAt(b.resetEmptiesBefore)) {
            r->cBefore.Empty();
            r->asmBefore.Empty();
        }
        AfterEdit();
        UpdateControls();
    });
}

UINT PortMatchButton(const PortMatchBinding& b, int port, int bit) {
    for (const auto& [p, ids] : b.portButtons)
        if (p == port) return ids[size_t(bit)];
    return b.bit7Buttons[port] + UINT(7 - bit);
}

UINT CPortMatchPage::Button(int port, int bit) const { return PortMatchButton(b, port, bit); }

BOOL CPortMatchPage::OnInitDialog() {
    CBoundPage::OnInitDialog();
    auto hide = [this](UINT id) {
        ShowItem(id, false);
        if (b.labelOffset) ShowItem(id + b.labelOffset, false);
    };
    if (package32Pin || package24Pin)
        for (UINT id : b.hiddenSmall) hide(id);
    if (package24Pin)
        for (UINT id : b.hidden24) hide(id);
    return TRUE;
}

BOOL CPortMatchPage::OnSetActive() {
    UpdateControls();
    return CPropertyPage::OnSetActive();
}

void CPortMatchPage::UpdateControls() {
    for (int port = 0; port < b.ports; ++port)
        for (int bit = 0; bit < 8; ++bit)
            LoadTriStateButton(int(Button(port, bit)), b.match[port], b.mask[port], BYTE(1u << bit), BYTE(1u << bit));
    RefreshPreview();
}

void CPortMatchPage::LoadTriStateButton(int control, int matchPosition, int maskPosition, BYTE matchBit, BYTE maskBit) {
    if (!TestRegBits(maskPosition, maskBit)) {
        SetDlgItemText(control, "X");
        CheckDlgButton(control, BST_INDETERMINATE);
    } else if (TestRegBits(matchPosition, matchBit)) {
        SetDlgItemText(control, "1");
        CheckDlgButton(control, BST_CHECKED);
    } else {
        SetDlgItemText(control, "0");
        CheckDlgButton(control, BST_UNCHECKED);
    }
}

void CPortMatchPage::ToggleTriStateButton(int control, int matchPosition, int maskPosition, BYTE matchBit,
                                          BYTE maskBit) {
    switch (IsDlgButtonChecked(control)) {
    case BST_UNCHECKED:
        SetDlgItemText(control, "0");
        SetRegBits(FALSE, matchPosition, matchBit);
        SetRegBits(TRUE, maskPosition, maskBit);
        break;
    case BST_CHECKED:
        SetDlgItemText(control, "1");
        SetRegBits(TRUE, matchPosition, matchBit);
        SetRegBits(TRUE, maskPosition, maskBit);
        break;
    default: {
        SetDlgItemText(control, "X");
        const Reg* match = RegAt(matchPosition);
        SetRegBits(match && (match->resetValue & matchBit), matchPosition, matchBit);
        SetRegBits(FALSE, maskPosition, maskBit);
        break;
    }
    }
    AfterEdit();
    RefreshPreview();
}

void CPortMatchPage::AfterEdit() {
    if (b.afterEdit && periph) b.afterEdit(*periph, DeviceId());
}

DlgTemplate PortMatchTemplate(const PortMatchBinding& b, UINT previewId) {
    using namespace dlg;
    constexpr int kStep = 28, kWidth = 24, kGroupCx = 254;
    // Two ports stand 62 units apart; more ports closer, so that four fit above the preview.
    const bool compact = b.ports > 2;
    const int pitch = compact ? 49 : 62, groupCy = compact ? 45 : 56;
    const int labelY = compact ? 11 : 16, buttonY = compact ? 21 : 28, buttonCy = compact ? 14 : 16;
    const bool bitLabels = !b.bitLabelIds.empty();
    auto labelId = [&](int port, int slot) {
        const UINT id = size_t(port) < b.bitLabelIds.size() ? b.bitLabelIds[size_t(port)][size_t(slot)] : 0;
        return id ? id : 0xFFFF;
    };
    auto portGroup = [&](int port, int x, int y) {
        std::vector<DlgItem> items;
        if (bitLabels)
            items.push_back(At(Label(FormatString("P%d", port), labelId(port, 8)), x + 3, y + buttonY + 4, 12, 8));
        for (int bit = 7; bit >= 0; --bit) {
            const int bx = x + 17 + kStep * (7 - bit);
            const UINT label = bitLabels      ? labelId(port, 7 - bit)
                               : b.labelOffset ? PortMatchButton(b, port, bit) + b.labelOffset
                                               : 0xFFFF;
            const CString text = bitLabels ? FormatString("%d", bit) : FormatString("P%d.%d", port, bit);
            items.push_back(At(Label(text.c_str(), label, SS_CENTER), bx, y + labelY, kWidth, 8));
            items.push_back(At(Check(PortMatchButton(b, port, bit), "0", BS_AUTO3STATE | BS_PUSHLIKE), bx, y + buttonY,
                               kWidth, buttonCy));
        }
        const CString caption = FormatString("When P%d Is Not Equal To", port);
        return At(Group(caption.c_str(), std::move(items), b.portGroups[port]), x, y, kGroupCx, groupCy);
    };
    std::vector<DlgItem> groups;
    // The first port's caption stands clear below the outer group's frame line.
    for (int port = 0; port < b.ports; ++port) groups.push_back(portGroup(port, 19, 22 + pitch * port));
    DlgTemplate t;
    t.id = b.dialogId;
    t.caption = "Port Match";
    t.cx = b.cx;
    t.cy = b.cy;
    t.items = {At(Group("Port Match Event", std::move(groups)), 7, 7, b.cx - 14, compact ? 22 + pitch * b.ports : 146),
               At(Preview(previewId), 7, b.cy - 59, b.cx - 14, 52)};
    return t;
}

} // namespace pages
