#include "PortMatchPage.h"

#include "Resources.h"
#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CPortMatchPage, CBoundPage)

CPortMatchPage::CPortMatchPage(const PortMatchBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    for (int port = 0; port < 2; ++port) {
        const UINT first = b.bit7Buttons[port];
        On(BN_CLICKED, first, first + 7, [this, port, first](UINT id) {
            const BYTE bit = BYTE(1u << (7 - (id - first)));
            ToggleTriStateButton(int(id), b.match[port], b.mask[port], bit, bit);
        });
    }
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        for (int pos = 0; pos < b.resetCount; ++pos)
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        AfterEdit();
        UpdateControls();
    });
}

BOOL CPortMatchPage::OnSetActive() {
    UpdateControls();
    return CPropertyPage::OnSetActive();
}

void CPortMatchPage::UpdateControls() {
    for (int port = 0; port < 2; ++port)
        for (int bit = 0; bit < 8; ++bit)
            LoadTriStateButton(int(b.bit7Buttons[port] + UINT(7 - bit)), b.match[port], b.mask[port], BYTE(1u << bit),
                               BYTE(1u << bit));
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
    auto portGroup = [&](const char* caption, int port, int x, int y) {
        std::vector<DlgItem> items;
        for (int bit = 7; bit >= 0; --bit) {
            const int bx = x + 17 + kStep * (7 - bit);
            items.push_back(At(Label(FormatString("P%d.%d", port, bit), 0xFFFF, SS_CENTER), bx, y + 16, kWidth, 8));
            items.push_back(
                At(Check(b.bit7Buttons[port] + UINT(7 - bit), "0", BS_AUTO3STATE | BS_PUSHLIKE), bx, y + 28, kWidth, 16));
        }
        return At(Group(caption, std::move(items)), x, y, kGroupCx, 56);
    };
    DlgTemplate t;
    t.id = b.dialogId;
    t.caption = "Port Match";
    t.cx = b.cx;
    t.cy = b.cy;
    t.items = {At(Group("Port Match Event",
                        {portGroup("When P0 Is Not Equal To", 0, 19, 22), portGroup("When P1 Is Not Equal To", 1, 19, 84)}),
                  7, 7, b.cx - 14, 146),
               At(Preview(previewId), 7, b.cy - 59, b.cx - 14, 52)};
    return t;
}

} // namespace pages
