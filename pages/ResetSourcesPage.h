// The reset sources page: comparator 0, the VDD monitor, the missing clock detector and, where the
// dialog has them, the RTC reset and the supply early-warning bits. The comparator-reset bit
// lives in RSTSRC of the reset sources while the page is open and moves to the comparator
// reset-source record on OK, which the generated file writes after the comparator.
#pragma once

#include "BoundPage.h"
#include "PartVariant.h"
#include "PeripheralCommand.h"
#include "Registry.h"

class CResourceModule;

namespace pages {

struct ResetSourcesBinding {
    UINT dialogId;
    int cx, cy;
    UINT compReset, compStatus, configureComparator;
    // vddMonitor 0: the monitor is on a page of its own; vddReset 0 as well: the dialog has no
    // VDD monitor group.
    UINT vddMonitor, vddReset, missingClock;
    // 0: the dialog has no such box.
    UINT rtcReset = 0, vbatWarning = 0, vddWarning = 0, vbatAbove = 0;
    int vdm0cn = 0, rstsrc = 1; // in the reset sources record
    int compRstsrc = 1;         // in the comparator reset-source record
    int cpt0cn = 0;             // in the comparators record
    // Parts on which the early-warning boxes are enabled (null: none).
    bool (*hasEarlyWarning)(int deviceId) = nullptr;
    // "Enable USB Resets" (RSTSRC bit 7) in its group (0: the dialog has no such box).
    UINT usbReset = 0, usbResetGroup = 0;
    // Controls hidden or renamed on some parts when the page opens.
    std::span<const PartVariant> variants = {};
    // "Enable CNVSTR2 as an Active-Low Reset Source" (RSTSRC bit 6) in a group above the others
    // (0: none).
    UINT cnvstrReset = 0;
    // WDTCN in the reset sources record, which Reset also brings back with its texts (-1: none).
    // With vdm0cn -1 the family has no VDD monitor register and its reset box is always enabled.
    int wdtcn = -1;
    // The CNVSTR input's name in its group and box ("CNVSTR2") and the comparator button's text.
    const char* cnvstrName = "CNVSTR2";
    const char* configureComparatorText = "Configure Comparator0";
    // With compReset 0 the dialog has no comparator group and RSTSRC bit 5 stays as it is; OK
    // then sets the first register of the comparator reset-source record to 0 when this is set.
    bool okClearsCompResetFirst = false;
    // OK moves the comparator reset into the comparator reset-source record (RSTSRC bit 5 cleared
    // in the reset sources); clear: both records keep the bit as the box set it.
    bool okHandsOverCompReset = true;
};

class CResetSourcesPage : public CBoundPage {
    DECLARE_DYNAMIC(CResetSourcesPage)
public:
    CResetSourcesPage(const ResetSourcesBinding& binding, const FamilyContext& context);

    Periph* comparatorPeriph = nullptr;
    Periph* compResetPeriph = nullptr;

    BOOL OnInitDialog() override;
    void OnOK() override;

    void UpdateControls() override;
    void UpdateComparatorStatus();
    void OnEnableVddMonitor();
    void OnConfigureComparator0();

private:
    void BindBit(UINT box, int reg, BYTE mask);

    const ResetSourcesBinding& b;
};

// Moves the comparator-reset bit out of RSTSRC of the reset sources: the comparator reset-source
// RSTSRC takes the whole value when the bit is set (and the bit leaves the reset sources), else its
// reset value.
void HandOverComparatorReset(Reg* rstsrc, Reg* compRstsrc);

// The comparator reset source's registers that no page edits back to their reset values, as in a
// new document: every one but the page's RSTSRC (the copies of the reset sources' VDM0CN or VDDMON,
// WDTCN and RSTSRC) and, where OK leaves the comparator bit in both records, every bit of that
// RSTSRC but the comparator bit, the one bit its box sets there.
void ResetComparatorResetCopies(const ResetSourcesBinding& b, CDeviceDocument& doc, int compResetId);

// An import gives RSTSRC to both records: they get the split that the sheet's OK gives them (the
// bit as the page shows it, from the comparator reset source, then OK's hand-over), so that OK at
// once changes neither. Of the comparator reset source, only what its page edits keeps an
// imported value.
void SplitImportedResetSources(const ResetSourcesBinding& b, CDeviceDocument& doc, int resetSourcesId, int compResetId);
// That rule for a family's binding, as its page registry's import rule.
template <const ResetSourcesBinding& B, int ResetSourcesId, int CompResetId>
void ImportedResetSourcesRule(CDeviceDocument& doc) {
    SplitImportedResetSources(B, doc, ResetSourcesId, CompResetId);
}
// A project opened from a file (an import of an earlier version filled the comparator reset
// source's copies) keeps there, likewise, only what the page edits; as its page registry's open rule.
template <const ResetSourcesBinding& B, int CompResetId>
constexpr PageRegistry::OpenRule OpenedResetSourcesRule{
    [](CDeviceDocument& doc) { ResetComparatorResetCopies(B, doc, CompResetId); }};

// The view's "Reset Sources" command: the page on copies of the reset sources, comparators and
// comparator reset source; OK stores the reset sources and then the comparator reset source.
// Further pages of the family's sheet (on the same copies) come from `addPages`.
template <class Page, class AddPages = void (*)(CPeripheralCommand&)>
void RunResetSourcesCommand(CDeviceView& view, int resetSourcesId, int comparatorsId, int compResetId,
                            AddPages addPages = [](CPeripheralCommand&) {}) {
    CPeripheralCommand command(view, "Reset Sources");
    Page page;
    page.periph = command.Copy(resetSourcesId);
    page.compResetPeriph = command.Copy(compResetId);
    page.comparatorPeriph = command.Copy(comparatorsId);
    command.AddPage(&page);
    addPages(command);
    command.Run({resetSourcesId, compResetId});
}

// The same with the watchdog page after it on the same copies of the reset sources and the
// comparator reset source, handed the document's SYSCLK.
template <class Page, class WatchdogPage>
void RunResetSourcesWithWatchdogCommand(CDeviceView& view, int resetSourcesId, int comparatorsId, int compResetId) {
    WatchdogPage watchdog;
    RunResetSourcesCommand<Page>(view, resetSourcesId, comparatorsId, compResetId, [&](CPeripheralCommand& command) {
        watchdog.periph = command.Copy(resetSourcesId);
        watchdog.compResetPeriph = command.Copy(compResetId);
        watchdog.sysclk = command.Clock(0);
        command.AddPage(&watchdog);
    });
}

// The same with the VDD monitor page after it on the same copies.
template <class Page, class MonitorPage>
void RunResetSourcesWithMonitorCommand(CDeviceView& view, int resetSourcesId, int comparatorsId, int compResetId) {
    CPeripheralCommand command(view, "Reset Sources");
    Page page;
    MonitorPage monitor;
    page.periph = monitor.periph = command.Copy(resetSourcesId);
    page.compResetPeriph = monitor.compResetPeriph = command.Copy(compResetId);
    if (comparatorsId >= 0) page.comparatorPeriph = command.Copy(comparatorsId); // < 0: no comparator
    command.AddPage(&page);
    command.AddPage(&monitor);
    command.Run({resetSourcesId, compResetId});
}

DlgTemplate ResetSourcesTemplate(const ResetSourcesBinding& b, UINT previewId);

} // namespace pages
