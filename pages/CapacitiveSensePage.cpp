/*
 * Edits the CS0 record through a page whose ids, register indexes and masks come from a binding.
 * Clicks and selections write a register field and then refresh the preview, while UpdateControls
 * goes the other way, from the registers to the controls. The channel lists show pin names built
 * from a table for the part, and a selection is turned back into its code by comparing names. The
 * scan registers also carry page-switch texts, which are rebuilt from the values whenever a scan
 * channel is chosen.
 */
#include "CapacitiveSensePage.h"

#include "Layout.h"
#include "PinStatus.h"
#include "SheetCommon.h"

#include <algorithm>

namespace pages {

void UpdateScanPaging(Periph& cs0, const CapacitiveSenseBinding& b) {
    // A negative index, or a record too short for either register, leaves all texts untouched and
    // keeps the two references below in range.
    if (b.cs0ss < 0 || b.cs0se < 0 || cs0.regs.size() <= size_t(std::max(b.cs0ss, b.cs0se))) return;
    Reg& ss = cs0.regs[size_t(b.cs0ss)];
    Reg& se = cs0.regs[size_t(b.cs0se)];
    // The old texts go first, so a register that has returned to its reset value loses the switch
    // it carried.
    for (Reg* r : {&ss, &se}) {
        r->cBefore.Empty();
        r->asmBefore.Empty();
        r->cAfter.Empty();
        r->asmAfter.Empty();
    }
    if (!b.pagedScan) return;
    const bool ssDiffers = ss.value != ss.resetValue, seDiffers = se.value != se.resetValue;
    // The start register is preferred for the switch in. When neither register differs from its
    // reset value, no switch is written at all.
    if (Reg* before = ssDiffers ? &ss : seDiffers ? &se : nullptr) {
        before->cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n";
        before->asmBefore = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
    }
    // The preference is reversed for the switch back. With both changed, the start register
    // carries the switch in and the end register the switch back; with only one changed, that
    // register carries both.
    if (Reg* after = seDiffers ? &se : ssDiffers ? &ss : nullptr) {
        after->cAfter = kLegacyPageC;
        after->asmAfter = kLegacyPageAsm;
    }
}

IMPLEMENT_DYNAMIC(CCapacitiveSensePage, CBoundPage)

CCapacitiveSensePage::CCapacitiveSensePage(const CapacitiveSenseBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    // Makes the click handler for a box that stands for one register bit. The arguments are
    // captured by value because they are gone when a click arrives.
    auto bit = [this](UINT box, int reg, BYTE mask) {
        OnClicked(box, [this, box, reg, mask] {
            SetRegBits(IsChecked(box), reg, mask);
            RefreshPreview();
        });
    };
    bit(b.enable, b.cs0cn, 0x80);
    bit(b.digitalComparator, b.cs0cn, 0x08);
    bit(b.disconnect, b.cs0mx, 0x80);
    for (const ValueRadio& r : b.starts)
        OnClicked(r.id, [this, value = r.value] {
            // The table holds the plain field number, which is moved up to bits 6-4 here: 5 is
            // stored as 0x50. The accumulator values below sit at bit 0 and need no shift.
            SetRegField(b.cs0cf, 0x70, BYTE(value << 4));
            RefreshPreview();
        });
    for (const ValueRadio& r : b.samples)
        OnClicked(r.id, [this, value = r.value] {
            SetRegField(b.cs0cf, b.samplesMask, BYTE(value));
            RefreshPreview();
        });
    OnClicked(b.configureInterrupts, [this] {
        // The nested dialog works on the interrupt record that the status text is read from, so
        // the text is set again afterwards.
        ConfigureInterrupts(interruptPeriph);
        UpdateInterruptStatus();
    });
    OnSelChanged(b.muxList, [this] {
        SelectChannel(b.muxList, b.cs0mx);
        RefreshPreview();
    });
    // The scan registers' page switches follow a new choice at once.
    for (auto [combo, reg] : {std::pair{b.scanStart, b.cs0ss}, std::pair{b.scanEnd, b.cs0se}})
        OnSelChanged(combo, [this, combo = combo, reg = reg] {
            // The register must hold the new code before the paging is rebuilt, because that step
            // compares the value with the reset value.
            SelectChannel(combo, reg);
            UpdateSfrPaging();
            RefreshPreview();
        });
    OnChanged(b.highByte, [this] { StoreHex(b.highByte, b.cs0thh); });
    OnChanged(b.lowByte, [this] { StoreHex(b.lowByte, b.cs0thl); });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

BOOL CCapacitiveSensePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    // Where this flag is off, the rebuild inside StoreHex is also skipped during a refresh, so
    // opening the page keeps the texts of the record.
    if (b.pagingOnOpening) UpdateSfrPaging();
    RefreshPreview();
    return TRUE;
}

void CCapacitiveSensePage::UpdateControls() {
    SetCheck(b.enable, TestRegBits(b.cs0cn, 0x80));
    SetCheck(b.digitalComparator, TestRegBits(b.cs0cn, 0x08));
    SetCheck(b.disconnect, TestRegBits(b.cs0mx, 0x80));
    // Writing the boxes runs their change handlers, which store the values back unchanged.
    m_refreshing = true;
    SetDlgItemText(int(b.highByte), FormatRegField(b.cs0thh, 0xFF, 0));
    SetDlgItemText(int(b.lowByte), FormatRegField(b.cs0thl, 0xFF, 0));
    m_refreshing = false;
    // A field value without a radio leaves its group as it is.
    auto check = [this](const ValueRadio (&group)[8], int value) {
        // A match checks its own radio and clears the others one by one, so the ids of a group
        // need not be consecutive.
        for (const ValueRadio& r : group)
            if (r.id && r.value == value)
                for (const ValueRadio& other : group)
                    if (other.id) SetCheck(other.id, other.id == r.id);
    };
    // Both groups share this register: 0x52 with a samples mask of 0x07 gives start value 5 and
    // accumulator value 2.
    const BYTE cf = GetRegValue(b.cs0cf);
    check(b.starts, (cf >> 4) & 0x07);
    check(b.samples, cf & b.samplesMask);
    // Loaded before the lists are filled, since both the names and the range check on codes depend
    // on it.
    m_channels = b.channels(DeviceId());
    FillMuxChannelList();
    FillScanChannelLists();
    UpdateInterruptStatus();
}

// With firstPort 2, code 11 gives "P3.3".
CString CCapacitiveSensePage::ChannelName(int code) const {
    return FormatString("P%d.%d", m_channels.firstPort + code / 8, code % 8);
}

// A code past the table leaves the list as it is; a name the list lacks clears its selection.
void CCapacitiveSensePage::ShowChannel(UINT combo, int reg) {
    const int code = GetRegValue(reg) & 0x1F;
    if (code >= m_channels.count) return;
    // The search covers the whole list and returns CB_ERR (-1) on a miss; passing -1 on to
    // CB_SETCURSEL is what clears the selection.
    const LRESULT index =
        SendDlgItemMessage(int(combo), CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(LPCTSTR(ChannelName(code))));
    SendDlgItemMessage(int(combo), CB_SETCURSEL, WPARAM(index));
}

void CCapacitiveSensePage::FillMuxChannelList() {
    SendDlgItemMessage(int(b.muxList), CB_RESETCONTENT);
    // The codes come from a list of their own, so a row number here need not equal the channel
    // code. That is why selections are matched by name.
    for (int code : b.muxCodes(DeviceId()))
        SendDlgItemMessage(int(b.muxList), CB_ADDSTRING, 0, LPARAM(LPCTSTR(ChannelName(code))));
    ShowChannel(b.muxList, b.cs0mx);
}

void CCapacitiveSensePage::FillScanChannelLists() {
    for (UINT combo : {b.scanStart, b.scanEnd}) {
        SendDlgItemMessage(int(combo), CB_RESETCONTENT);
        for (int code = 0; code < m_channels.count; ++code)
            SendDlgItemMessage(int(combo), CB_ADDSTRING, 0, LPARAM(LPCTSTR(ChannelName(code))));
    }
    ShowChannel(b.scanStart, b.cs0ss);
    ShowChannel(b.scanEnd, b.cs0se);
}

void CCapacitiveSensePage::UpdateInterruptStatus() {
    // The enables live in the interrupt record, not in the CS0 record this page edits.
    const BYTE eie2 = ValueAt(interruptPeriph, b.eie2);
    const bool intBit = eie2 & b.intEnable, cmpBit = eie2 & b.cmpEnable;
    const char* text = "CS0 Interrupts disabled.";
    if (intBit && cmpBit)
        text = "Enable Interrupt requests generated by CS0INT and CS0CMPF.";
    else if (intBit)
        text = "Enable Interrupt requests generated by CS0INT.";
    else if (cmpBit)
        text = "Enable Interrupt requests generated by CS0CMPF.";
    SetDlgItemText(int(b.interruptStatus), text);
}

void CCapacitiveSensePage::UpdateSfrPaging() {
    if (periph) UpdateScanPaging(*periph, b);
}

// Bits 4-0 take the code of the selected pin; no selection or an unknown text leaves them 0.
void CCapacitiveSensePage::SelectChannel(UINT combo, int reg) {
    // The mask covers bits 4-0 only, so the disconnect flag in bit 7 of the multiplexer register
    // survives a change of channel.
    SetRegField(reg, 0x1F, 0);
    const int sel = int(SendDlgItemMessage(int(combo), CB_GETCURSEL));
    if (sel < 0) return;
    CString text;
    static_cast<CComboBox*>(GetDlgItem(int(combo)))->GetLBText(sel, text);
    for (int code = 0; code < m_channels.count; ++code)
        if (ChannelName(code) == text) SetRegField(reg, 0, BYTE(code));
}

void CCapacitiveSensePage::StoreHex(UINT box, int reg) {
    CString text;
    GetDlgItemText(int(box), text);
    // A text that fails validation is written back to the box, which runs this handler again
    // through the change notification. The box is then read once more, so the register takes what
    // the box really holds.
    if (!ValidateHex(text, 2)) SetDlgItemText(int(box), text);
    GetDlgItemText(int(box), text);
    SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
    // Edits by the user rebuild the page switches in every family; a refresh does so only where
    // opening the page does too.
    if (!m_refreshing || b.pagingOnOpening) UpdateSfrPaging();
    RefreshPreview();
}

void CCapacitiveSensePage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    // Only the CS0 record goes back to its reset values; the interrupt record keeps its enables.
    if (periph)
        for (Reg& r : periph->regs) r.value = r.resetValue;
    UpdateControls();
    // Needed in addition to UpdateControls, whose threshold writes skip the rebuild where
    // pagingOnOpening is off.
    UpdateSfrPaging();
    RefreshPreview();
}

DlgTemplate CapacitiveSenseTemplate(const CapacitiveSenseBinding& b, UINT previewId) {
    using namespace dlg;
    using layout::RadioStyle;
    // Rows are placed by the number of radios already added, so table entries with id 0 leave no
    // gap.
    std::vector<DlgItem> starts, samples;
    const int startY = 61;
    for (const ValueRadio& r : b.starts)
        if (r.id)
            starts.push_back(At(Radio(r.id, r.caption, RadioStyle(starts.empty())), 15, startY + 14 + 12 * int(starts.size()), 330, 10));
    // Everything below moves down with the number of start radios: four of them give 61 + 16 + 48
    // + 4 = 129, and a group height of 64.
    const int rowY = startY + 16 + 12 * int(starts.size()) + 4;
    for (const ValueRadio& r : b.samples)
        if (r.id)
            samples.push_back(At(Radio(r.id, r.caption, RadioStyle(samples.empty())), 15, rowY + 12 + 12 * int(samples.size()), 96, 10));
    const int rowCy = std::max(62, 14 + 12 * int(samples.size()));
    // A long accumulator column leaves room for the multiplexer group under the threshold and
    // auto-scan groups; else it spans the page below them.
    constexpr int kFieldsCy = 50, kMuxCy = 30;
    // The column must be at least 50 + 4 + 30 = 84 high. Six accumulator radios give 14 + 72 = 86
    // and place the multiplexer group beside them; five give 74 and place it below.
    const bool muxBeside = rowCy >= kFieldsCy + 4 + kMuxCy;
    const int fieldsCy = muxBeside ? kFieldsCy : rowCy;
    const int muxX = muxBeside ? 123 : 7, muxCx = 353 - muxX;
    // Beside the column, the group is stretched to end level with it: a column of 86 leaves 86 -
    // 54 = 32 for its height.
    const int muxY = muxBeside ? rowY + kFieldsCy + 4 : rowY + rowCy + 4, muxCy = muxBeside ? rowY + rowCy - muxY : kMuxCy;
    const int intY = muxY + muxCy + 4, previewY = intY + 51;
    const int startCy = rowY - 4 - startY;
    std::vector<DlgItem> items = {
        At(Group("CS0 Control",
                 {At(Check(b.enable, "Enable CS0"), 15, 19, 200, 10),
                  At(Check(b.digitalComparator, "CS0 digital comparator enabled"), 15, 31, 200, 10),
                  At(Check(b.disconnect, "CS0 disconnected from port pins"), 15, 43, 200, 10)}),
           7, 7, 346, 50),
        At(Group("Start of Conversion", std::move(starts)), 7, startY, 346, startCy),
        At(Group("Accumulator Mode", std::move(samples)), 7, rowY, 112, rowCy),
        At(Group("Comparator Threshold",
                 {At(Label("High Byte:"), 131, rowY + 16, 40, 8),
                  At(Edit(b.highByte, ES_UPPERCASE | ES_AUTOHSCROLL | ES_CENTER | WS_GROUP), 175, rowY + 14, 30, 12),
                  At(Label("Low Byte:"), 131, rowY + 36, 40, 8),
                  At(Edit(b.lowByte, ES_UPPERCASE | ES_AUTOHSCROLL | ES_CENTER), 175, rowY + 34, 30, 12)}),
           123, rowY, 110, fieldsCy),
        At(Group("CS0 Auto-Scan",
                 {At(Label("Start:"), 245, rowY + 16, 24, 8),
                  At(Combo(b.scanStart), 271, rowY + 14, 60, 12),
                  At(Label("End:"), 245, rowY + 36, 24, 8),
                  At(Combo(b.scanEnd), 271, rowY + 34, 60, 12)}),
           237, rowY, 116, fieldsCy),
        At(Group("CS0 Mux",
                 {At(Label("CS0 Mux Channel Select:"), muxX + 8, muxY + 14, 90, 8),
                  At(Combo(b.muxList), muxX + 100, muxY + 12, 60, 12)}),
           muxX, muxY, muxCx, muxCy),
        At(Group("CS0 Interrupts",
                 {At(Push(b.configureInterrupts, "Configure CS0 Interrupts"), 15, intY + 12, 120, 14),
                  At(Label("CS0 Interrupts disabled.", b.interruptStatus), 15, intY + 32, 330, 9)}),
           7, intY, 346, 46),
    };
    return layout::Page(b.dialogId, "Capacitive Sense", 360, previewY + 56, std::move(items), previewId, previewY);
}

} // namespace pages
