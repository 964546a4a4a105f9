#include "ResetSourcesPage.h"

#include "DeviceDocument.h"
#include "Layout.h"
#include "PinStatus.h"
#include "SheetCommon.h"
#include "WatchdogTimerPage.h"

namespace pages {

namespace {

const char* const kLoopDeclaration = "    int i = 0;\r\n";

Reg* RegOf(Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return nullptr;
    return &p->regs[size_t(pos)];
}

Periph* PeriphOf(CDeviceDocument& doc, int id) {
    auto it = doc.deviceData.periphs.find(id);
    return it == doc.deviceData.periphs.end() ? nullptr : &it->second;
}

// The comparator reset as the page shows it: bit 5 of the comparator reset source, put into RSTSRC
// of the reset sources.
bool TakeComparatorReset(const ResetSourcesBinding& b, Reg* rstsrc, const Periph* compReset) {
    const bool on = (ValueAt(compReset, b.compRstsrc) & 0x20) != 0;
    if (rstsrc) rstsrc->value = on ? BYTE(rstsrc->value | 0x20) : BYTE(rstsrc->value & ~0x20);
    return on;
}

// What OK stores into the two records.
void StoreComparatorReset(const ResetSourcesBinding& b, Reg* rstsrc, Periph* compReset) {
    if (b.compReset && b.okHandsOverCompReset) HandOverComparatorReset(rstsrc, RegOf(compReset, b.compRstsrc));
    if (b.okClearsCompResetFirst)
        if (Reg* r = RegOf(compReset, 0)) r->value = 0;
}

} // namespace

void HandOverComparatorReset(Reg* rstsrc, Reg* compRstsrc) {
    const BYTE value = rstsrc ? rstsrc->value : 0;
    if (compRstsrc) compRstsrc->value = (value & 0x20) ? value : compRstsrc->resetValue;
    if (rstsrc) rstsrc->value &= BYTE(~0x20);
}

void ResetComparatorResetCopies(const ResetSourcesBinding& b, CDeviceDocument& doc, int compResetId) {
    Periph* compReset = PeriphOf(doc, compResetId);
    if (!compReset) return;
    for (size_t pos = 0; pos < compReset->regs.size(); ++pos) {
        Reg& r = compReset->regs[pos];
        if (int(pos) != b.compRstsrc)
            r.value = r.resetValue;
        else if (b.compReset && !b.okHandsOverCompReset)
            r.value = BYTE((r.resetValue & ~0x20) | (r.value & 0x20));
    }
}

void SplitImportedResetSources(const ResetSourcesBinding& b, CDeviceDocument& doc, int resetSourcesId, int compResetId) {
    ResetComparatorResetCopies(b, doc, compResetId);
    Periph* compReset = PeriphOf(doc, compResetId);
    Reg* rstsrc = RegOf(PeriphOf(doc, resetSourcesId), b.rstsrc);
    if (!rstsrc) return;
    if (b.compReset) TakeComparatorReset(b, rstsrc, compReset);
    StoreComparatorReset(b, rstsrc, compReset);
}

IMPLEMENT_DYNAMIC(CResetSourcesPage, CBoundPage)

CResetSourcesPage::CResetSourcesPage(const ResetSourcesBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnClicked(b.compReset, [this] {
        if (Reg* r = RegOf(compResetPeriph, b.compRstsrc))
            r->value = IsChecked(b.compReset) ? BYTE(r->value | 0x20) : BYTE(r->value & ~0x20);
        SetRegBits(IsChecked(b.compReset), b.rstsrc, 0x20);
        RefreshPreview();
    });
    BindBit(b.cnvstrReset, b.rstsrc, 0x40);
    BindBit(b.missingClock, b.rstsrc, 0x04);
    BindBit(b.vddReset, b.rstsrc, 0x02);
    BindBit(b.rtcReset, b.rstsrc, 0x80);
    BindBit(b.usbReset, b.rstsrc, 0x80);
    BindBit(b.vbatWarning, b.vdm0cn, 0x04);
    BindBit(b.vddWarning, b.vdm0cn, 0x08);
    BindBit(b.vbatAbove, b.vdm0cn, 0x10);
    OnClicked(b.vddMonitor, [this] { OnEnableVddMonitor(); });
    OnClicked(b.configureComparator, [this] { OnConfigureComparator0(); });
    // The prefix that the VDD monitor box set stays.
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        for (Reg* r : {RegAt(b.vdm0cn), RegAt(b.rstsrc), RegOf(compResetPeriph, b.compRstsrc)})
            if (r) r->value = r->resetValue;
        ResetWatchdogRegister(RegAt(b.wdtcn));
        UpdateControls();
        RefreshPreview();
    });
}

BOOL CResetSourcesPage::OnInitDialog() {
    ApplyPartVariants(*this, b.variants, DeviceId());
    GreyUnless(Context().runComparator0, {b.configureComparator});
    return CBoundPage::OnInitDialog();
}

void CResetSourcesPage::BindBit(UINT box, int reg, BYTE mask) {
    OnClicked(box, [this, box, reg, mask] {
        SetRegBits(IsChecked(box), reg, mask);
        RefreshPreview();
    });
}

// While the page is open the comparator-reset bit sits in RSTSRC of the reset sources.
void CResetSourcesPage::UpdateControls() {
    // A family without the comparator reset leaves RSTSRC bit 5 as it is.
    if (b.compReset) SetCheck(b.compReset, TakeComparatorReset(b, RegAt(b.rstsrc), compResetPeriph));
    SetCheck(b.missingClock, TestRegBits(b.rstsrc, 0x04));
    if (b.cnvstrReset) SetCheck(b.cnvstrReset, TestRegBits(b.rstsrc, 0x40));
    if (b.rtcReset) SetCheck(b.rtcReset, TestRegBits(b.rstsrc, 0x80));
    if (b.usbReset) SetCheck(b.usbReset, TestRegBits(b.rstsrc, 0x80));
    const BOOL monitor = b.vdm0cn < 0 || TestRegBits(b.vdm0cn, 0x80);
    if (b.vddMonitor) SetCheck(b.vddMonitor, monitor);
    if (b.vddReset) SetCheck(b.vddReset, TestRegBits(b.rstsrc, 0x02));
    if (CWnd* w = b.vddReset ? GetDlgItem(int(b.vddReset)) : nullptr) w->EnableWindow(monitor);
    const BOOL warnings = b.hasEarlyWarning && b.hasEarlyWarning(DeviceId());
    const std::pair<UINT, BYTE> boxes[] = {{b.vbatWarning, 0x04}, {b.vddWarning, 0x08}, {b.vbatAbove, 0x10}};
    for (const auto& [box, mask] : boxes) {
        if (!box) continue;
        SetCheck(box, TestRegBits(b.vdm0cn, mask));
        if (CWnd* w = GetDlgItem(int(box))) w->EnableWindow(warnings);
    }
    if (b.compReset) UpdateComparatorStatus();
}

void CResetSourcesPage::UpdateComparatorStatus() {
    SetDlgItemText(int(b.compStatus),
                   (ValueAt(comparatorPeriph, b.cpt0cn) & 0x80) ? "Comparator0 is Enabled" : "Comparator0 is Disabled");
}

void CResetSourcesPage::OnEnableVddMonitor() {
    const bool on = IsChecked(b.vddMonitor);
    if (periph) periph->cPrefix = on ? kLoopDeclaration : "";
    SetRegBits(on, b.vdm0cn, 0x80);
    if (!on) SetRegBits(FALSE, b.rstsrc, 0x02);
    SetCheck(b.vddReset, TestRegBits(b.rstsrc, 0x02));
    if (CWnd* w = GetDlgItem(int(b.vddReset))) w->EnableWindow(on);
    RefreshPreview();
}

// The comparator reset source is written after the comparator: it takes the whole RSTSRC then.
void CResetSourcesPage::OnOK() {
    StoreComparatorReset(b, RegAt(b.rstsrc), compResetPeriph);
    CPropertyPage::OnOK();
}

// The "Comparator" sheet on the comparators copy read afresh; OK stores it (the sheet does),
// Cancel puts the copy back as it was read.
void CResetSourcesPage::OnConfigureComparator0() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc || !comparatorPeriph || !Context().runComparator0) return;
    doc->GetPeripheral(comparatorPeriph, Context().comparatorsId);
    const Periph before = *comparatorPeriph;
    if (Context().runComparator0(comparatorPeriph) != IDOK) *comparatorPeriph = before;
    UpdateComparatorStatus();
}

DlgTemplate ResetSourcesTemplate(const ResetSourcesBinding& b, UINT previewId) {
    using namespace dlg;
    const DWORD multiLine = BS_AUTOCHECKBOX | BS_MULTILINE;
    const int gcx = b.cx - 14, in = gcx - 12;
    std::vector<DlgItem> items;
    // The groups stacked from the top, 2 units apart, the preview below them. A group's one check
    // box stands 13 units below the group's top, clear of the frame line under the title.
    int y = 4;
    if (b.cnvstrReset) {
        items.push_back(At(Group(b.cnvstrName,
                                 {At(Check(b.cnvstrReset,
                                           FormatString("Enable %s as an Active-Low Reset Source", b.cnvstrName)),
                                     15, y + 13, in, 10)}),
                           7, y, gcx, 24));
        y += 26;
    }
    // The comparator's status beside its button, under its box.
    if (b.compReset) {
        constexpr int kButtonCx = 110;
        items.push_back(At(
            Group("Comparator",
                  {At(Check(b.compReset, "Enable Comparator 0 as an Active-Low Reset Source", multiLine), 15, y + 13, in, 10),
                   At(Label("Comparator0 is Disabled", b.compStatus, SS_CENTER), 15, y + 28, in - kButtonCx - 4, 8),
                   At(Push(b.configureComparator, b.configureComparatorText), 7 + gcx - 6 - kButtonCx, y + 25, kButtonCx, 14)}),
            7, y, gcx, 42));
        y += 44;
    }
    // Without the monitor box (a page of its own) the group holds the reset source alone.
    if (b.vddMonitor) {
        items.push_back(At(Group("VDD Monitor",
                                 {At(Check(b.vddMonitor, "Enable VDD Monitor", multiLine), 15, y + 11, in, 10),
                                  At(Check(b.vddReset, "Enable VDD Monitor as a Reset Source"), 15, y + 23, in, 10)}),
                           7, y, gcx, 35));
        y += 37;
    } else if (b.vddReset) {
        items.push_back(At(Group("VDD Monitor",
                                 {At(Check(b.vddReset, "Enable VDD Monitor as a Reset Source"), 15, y + 13, in, 10)}),
                           7, y, gcx, 24));
        y += 26;
    }
    auto single = [&](const char* caption, UINT id, const char* text, UINT groupId = 0xFFFF) {
        if (!id) return;
        items.push_back(At(Group(caption, {At(Check(id, text), 15, y + 13, in, 10)}, groupId), 7, y, gcx, 24));
        y += 26;
    };
    single("Missing Clock Detector", b.missingClock, "Enable Missing Clock Detector");
    single("RTC Resets", b.rtcReset, "Enable RTC as a Reset Source");
    single("USB Resets", b.usbReset, "Enable USB Resets", b.usbResetGroup ? b.usbResetGroup : 0xFFFF);
    single("VBAT Early Warning Interrupt Enable", b.vbatWarning, "Enable VBAT Early Warning Interrupt");
    single("VDD/DC+ Early Warning Interrupt Enable", b.vddWarning, "Enable VDD/DC+ Early Warning Interrupt");
    single("VBAT Supply Status", b.vbatAbove, "VBAT is above the VBATWARN threshold");
    return layout::Page(b.dialogId, "Reset Sources", b.cx, b.cy, std::move(items), previewId, y + 1);
}

} // namespace pages
