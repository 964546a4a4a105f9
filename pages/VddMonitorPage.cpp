/*
 * Edits the VDD monitor's enable and threshold bits in the register record and builds the page's
 * template. Handlers write registers and refresh the preview; UpdateControls reads the registers
 * back into the controls after a reset.
 */
#include "VddMonitorPage.h"

#include "Layout.h"
#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CVddMonitorPage, CBoundPage)

CVddMonitorPage::CVddMonitorPage(const VddMonitorBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnClicked(b.enable, [this] {
        const bool on = IsChecked(b.enable);
        SetRegBits(on, b.vdm0cn, 0x80);
        // Switching the monitor off also clears this RSTSRC bit; switching it on again does not
        // set it.
        if (!on) SetRegBits(FALSE, b.rstsrc, 0x02);
        RefreshPreview();
    });
    OnClicked(b.low, [this] {
        SetRegBits(FALSE, b.vdm0cn, 0x20);
        RefreshPreview();
    });
    OnClicked(b.high, [this] {
        SetRegBits(TRUE, b.vdm0cn, 0x20);
        RefreshPreview();
    });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        // Stays null if that record is absent or too short for the index, and the loop below then
        // skips it.
        Reg* compRstsrc = compResetPeriph && b.compRstsrc < int(compResetPeriph->regs.size())
                              ? &compResetPeriph->regs[size_t(b.compRstsrc)]
                              : nullptr;
        for (Reg* r : {RegAt(b.vdm0cn), RegAt(b.rstsrc), compRstsrc})
            if (r) r->value = r->resetValue;
        // The loop changed registers without touching the controls, so they are reloaded before
        // the preview.
        UpdateControls();
        RefreshPreview();
    });
}

void CVddMonitorPage::UpdateControls() {
    SetCheck(b.enable, TestRegBits(b.vdm0cn, 0x80));
    // One bit decides both radios, so exactly one is checked.
    const bool high = TestRegBits(b.vdm0cn, 0x20);
    SetCheck(b.high, high);
    SetCheck(b.low, !high);
}

DlgTemplate VddMonitorTemplate(const VddMonitorBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = 221, x = 7, gcx = cx - 14, i = x + 8, in = gcx - 16;
    int y = 7;
    std::vector<DlgItem> items;
    items.push_back(At(Group("VDD Monitor", {At(Check(b.enable, "Enable VDD Monitor"), i, y + kTitle, in, kRowCy)}),
                       x, y, gcx, kTitle + 13));
    // Takes the height of the group just added, so resizing a group moves what follows.
    y += items.back().cy + 3;
    items.push_back(At(Group("VDD Level Select",
                             {At(Radio(b.low, "VDD Threshold is set to VRST-LOW", RadioStyle(true)), i, y + kTitle, in, kRowCy),
                              At(Radio(b.high, "VDD Threshold is set to VRST-HIGH", RadioStyle(false)), i,
                                 y + kTitle + kPitch, in, kRowCy)}),
                       x, y, gcx, kTitle + kPitch + 13));
    y += items.back().cy + 6;
    return Page(b.dialogId, "Power-Fail Reset/VDD Monitor", cx, y + 56, std::move(items), previewId, y);
}

} // namespace pages
