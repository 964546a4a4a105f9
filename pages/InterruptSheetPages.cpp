/*
 * Implements the pages of the interrupt sheet from an InterruptsBinding table: handlers that turn
 * clicks into register bits, the refresh that turns bits back into control states, and the dialog
 * templates that hold the controls. Handlers and templates take their control ids from the same
 * binding, so the two agree without a separate id list. An edit goes into the Periph attached to
 * the page before the sheet runs, and the preview is refreshed after it. Pages hold the binding by
 * reference and their handlers point into its source table, so both must outlive the page.
 */
#include "InterruptSheetPages.h"

#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "Layout.h"
#include "SheetCommon.h"

#include <algorithm>

namespace pages {

namespace {

// Used for a source whose name and enableText are both null, which is how the table describes the
// global enable.
const char* const kGlobalCaption = "Enable All Interrupts   (If not checked, all interrupts are ignored)";

// enableText wins over the name; without it a source named "X" reads "Enable X Interrupt".
CString EnableCaption(const InterruptSource& s) {
    if (s.enableText) return s.enableText;
    return s.name ? "Enable " + CString(s.name) + " Interrupt" : CString(kGlobalCaption);
}

// Has no case for a null name: BoxesTemplate skips sources with priorityId 0 before it asks for a
// caption, so the nameless global enable does not get here.
CString PriorityCaption(const InterruptSource& s) {
    if (s.priorityText) return s.priorityText;
    return "Set " + CString(s.name) + " Priority High";
}

// Groups name their sources by enable id on both pages, so the priority page also looks a source
// up by that id and then takes its priorityId. Gives null for an id not in the table; the first
// match wins if an id occurs twice.
const InterruptSource* FindSource(const InterruptsBinding& b, UINT enableId) {
    for (const InterruptSource& s : b.sources)
        if (s.enableId == enableId) return &s;
    return nullptr;
}

// The registers of the interrupt peripheral back to their reset values.
void ResetInterrupts(const InterruptsBinding& b, CRegisterPageHelper& helper) {
    // The list covers enables, priorities and IT01CF alike, so a reset from one page also resets
    // what the other pages edit. A position for which RegAt gives null is skipped.
    for (int pos : {b.ip, b.eie1, b.eip1, b.eie2, b.eip2, b.it01cf, b.ie, b.iph, b.eip1h, b.eip2h})
        if (Reg* r = helper.RegAt(pos)) r->value = r->resetValue;
}

} // namespace

void ClearPagingTexts(const InterruptsBinding& b, CRegisterPageHelper& helper) {
    // The register values stay as they are. The signature is that of pagingRule, so a binding can
    // name this function there.
    for (int pos : {b.eip1, b.eip2, b.it01cf})
        if (Reg* r = helper.RegAt(pos)) {
            r->cBefore.Empty();
            r->asmBefore.Empty();
            r->cAfter.Empty();
            r->asmAfter.Empty();
        }
}

// =============================================================================================
// Enable and priority pages

IMPLEMENT_DYNAMIC(CInterruptBoxesPage, CBoundPage)

CInterruptBoxesPage::CInterruptBoxesPage(const InterruptsBinding& binding, bool priority, const FamilyContext& context)
    : CBoundPage(priority ? binding.priorityDialog : binding.enableDialog, context), b(binding), m_priority(priority) {
    // The whole table is wired on both pages, with BoxOf choosing the id. The handlers capture s
    // by reference, so the elements behind the span must stay in place while the page lives.
    for (const InterruptSource& s : b.sources) {
        auto changed = [this, &s](bool on) {
            SetRegBits(on, PositionOf(s.reg), s.mask);
            // Runs after the bit is set and before the preview is refreshed, so that the preview
            // shows the texts as the rule left them.
            if (m_priority && b.pagingRule && !s.keepsTexts) b.pagingRule(b, *this);
            RefreshPreview();
        };
        if (Lists())
            OnSelChanged(BoxOf(s), [this, &s, changed] {
                // CB_GETCURSEL gives -1 when nothing is selected, and -1 has every bit set; the
                // level > 0 tests keep that from counting as high priority. With four levels the
                // index is the two-bit priority: "Priority 2" sets the bit in the high register
                // and clears it in the low one, "Priority 3" sets both.
                const LRESULT level = SendDlgItemMessage(int(BoxOf(s)), CB_GETCURSEL);
                // Written before the low bit because changed() refreshes the preview, which would
                // otherwise show the new low bit beside the old high bit.
                if (b.fourLevels) SetRegBits(level > 0 && (level & 2), HighPositionOf(s.reg), s.mask);
                changed(level > 0 && (level & 1));
            });
        else
            OnClicked(BoxOf(s), [this, &s, changed] { changed(IsChecked(BoxOf(s))); });
    }
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        ResetInterrupts(b, *this);
        // ResetInterrupts changes registers without touching controls, so the boxes have to be
        // reloaded from them.
        UpdateControls();
        RefreshPreview();
    });
}

BOOL CInterruptBoxesPage::OnInitDialog() {
    ApplyPartVariants(*this, b.variants, DeviceId());
    return CBoundPage::OnInitDialog();
}

// One source table serves both pages because a source uses the same mask in its enable and its
// priority register. With the default positions, EIE1 gives 1 on the enable page and 2 on the
// priority page.
int CInterruptBoxesPage::PositionOf(IntReg reg) const {
    switch (reg) {
    case IntReg::IE: return m_priority ? b.ip : b.ie;
    case IntReg::EIE1: return m_priority ? b.eip1 : b.eie1;
    case IntReg::EIE2: return m_priority ? b.eip2 : b.eie2;
    }
    return -1;
}

// Callers test fourLevels first, since these positions default to -1.
int CInterruptBoxesPage::HighPositionOf(IntReg reg) const {
    switch (reg) {
    case IntReg::IE: return b.iph;
    case IntReg::EIE1: return b.eip1h;
    case IntReg::EIE2: return b.eip2h;
    }
    return -1;
}

// Hidden boxes stay hidden for the life of the page and are set like the others.
void CInterruptBoxesPage::UpdateControls() {
    const bool hide = b.hidesOptional && b.hidesOptional(DeviceId());
    for (const InterruptSource& s : b.sources) {
        const UINT id = BoxOf(s);
        // A source without a box on this page, such as the global enable on the priority page, is
        // passed over before any control is addressed.
        if (!id) continue;
        if (hide && s.optional) ShowItem(id, false);
        const bool on = TestRegBits(PositionOf(s.reg), s.mask);
        // Builds the index the way the list handler takes it apart: 1 for the low bit plus 2 for
        // the high bit. A clear low bit with a set high bit selects "Priority 2"; two-level lists
        // get 0 for "Low" and 1 for "High".
        if (Lists())
            SendDlgItemMessage(int(id), CB_SETCURSEL,
                               (on ? 1 : 0) + (b.fourLevels && TestRegBits(HighPositionOf(s.reg), s.mask) ? 2 : 0));
        else
            SetCheck(id, on);
    }
    for (const InterruptGroup& g : b.groups) {
        // Without a present function the group and its boxes keep the enabled state they have; the
        // other groups are set either way on each update.
        if (!g.present) continue;
        const bool enable = g.present(DeviceId());
        if (CWnd* w = GetDlgItem(int(m_priority ? g.priorityGroupId : g.enableGroupId))) w->EnableWindow(enable);
        for (UINT source : g.sources)
            if (const InterruptSource* s = source ? FindSource(b, source) : nullptr)
                if (CWnd* w = GetDlgItem(int(BoxOf(*s)))) w->EnableWindow(enable);
    }
}

// =============================================================================================
// INT0/INT1 page

IMPLEMENT_DYNAMIC(CInt01ConfigPage, CBoundPage)

CInt01ConfigPage::CInt01ConfigPage(const InterruptsBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.int01Dialog, context), b(binding) {
    const struct {
        UINT id;
        BYTE mask;
        bool on;
    } polarity[] = {{b.int0Low, 0x08, false}, {b.int0High, 0x08, true}, {b.int1Low, 0x80, false}, {b.int1High, 0x80, true}};
    // The lambdas copy mask and on, because the table is a local that ends with the constructor.
    for (const auto& p : polarity)
        OnClicked(p.id, [this, mask = p.mask, on = p.on] {
            SetRegBits(on, b.it01cf, mask);
            Changed();
        });
    OnSelChanged(b.int0Pin, [this] { SetPinField(b.int0Pin, 0x07, 0); });
    OnSelChanged(b.int1Pin, [this] { SetPinField(b.int1Pin, 0x70, 4); });
    // The crossbar page alone on a port I/O copy read from the document; its OK stores it there.
    for (UINT button : {b.int0PortIO, b.int1PortIO})
        OnClicked(button, [this] {
            Periph portIO;
            ConfigurePortIO(&portIO);
        });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        ResetInterrupts(b, *this);
        UpdateControls();
        RefreshPreview();
    });
}

BOOL CInt01ConfigPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    GreyUnless(Context().runCrossbar, {b.int0PortIO, b.int1PortIO});
    if (b.pinsEndOnPort1 && b.pinsEndOnPort1(DeviceId()))
        for (UINT combo : {b.int0Pin, b.int1Pin}) {
            // Entry 7 goes before entry 6: deleting 6 first would move the last entry down to 6
            // and leave nothing at 7. The two strings added next then take indexes 6 and 7, so an
            // index still equals the value of the pin field.
            SendDlgItemMessage(int(combo), CB_DELETESTRING, 7);
            SendDlgItemMessage(int(combo), CB_DELETESTRING, 6);
            SendDlgItemMessage(int(combo), CB_ADDSTRING, 0, LPARAM("P1.6"));
            SendDlgItemMessage(int(combo), CB_ADDSTRING, 0, LPARAM("P1.7"));
        }
    // Comes after the Port 1 change, so where a binding has both, the texts filled in here replace
    // it.
    if (b.pinText)
        for (UINT combo : {b.int0Pin, b.int1Pin}) {
            SendDlgItemMessage(int(combo), CB_RESETCONTENT);
            for (int n = 0; n < 8; ++n) {
                const char* text = b.pinText(DeviceId(), n);
                const CString name = text ? CString(text) : FormatString("P%c.%d", b.pinPort, n);
                SendDlgItemMessage(int(combo), CB_ADDSTRING, 0, LPARAM(name.c_str()));
            }
        }
    // Comes last because selecting a pin needs the strings already in the lists.
    UpdateControls();
    return TRUE;
}

void CInt01ConfigPage::UpdateControls() {
    const BYTE it01cf = GetRegValue(b.it01cf);
    // CheckRadioButton clears the radios in the id range from low to high before it checks one, so
    // the low id must not exceed the high id and no other radio may have an id between them.
    CheckRadioButton(int(b.int0Low), int(b.int0High), int((it01cf & 0x08) ? b.int0High : b.int0Low));
    CheckRadioButton(int(b.int1Low), int(b.int1High), int((it01cf & 0x80) ? b.int1High : b.int1Low));
    // Without pinCount the lists keep their strings, and the three-bit field, at most 7, is below
    // the 8 used here.
    const int pins = b.pinCount ? b.pinCount(DeviceId()) : 8;
    const struct {
        UINT combo;
        int index;
    } lists[] = {{b.int0Pin, it01cf & 0x07}, {b.int1Pin, (it01cf & 0x70) >> 4}};
    for (const auto& list : lists) {
        // With pinCount the strings put in by OnInitDialog are replaced on each update.
        // CB_RESETCONTENT also drops the selection, so CB_SETCURSEL has to follow it.
        if (b.pinCount) {
            SendDlgItemMessage(int(list.combo), CB_RESETCONTENT);
            for (int n = 0; n < pins; ++n)
                SendDlgItemMessage(int(list.combo), CB_ADDSTRING, 0, LPARAM(FormatString("P%c.%d", b.pinPort, n).c_str()));
        }
        // An index of -1 clears the selection. With 6 pins, a field of 7 shows a blank list while
        // the register keeps its value.
        SendDlgItemMessage(int(list.combo), CB_SETCURSEL, WPARAM(list.index < pins ? list.index : -1));
    }
}

// Common end of the polarity and pin handlers; the rule comes first so that the preview includes
// its effect.
void CInt01ConfigPage::Changed() {
    if (b.pagingRule) b.pagingRule(b, *this);
    RefreshPreview();
}

// The field takes the selected index; no selection leaves it 0.
void CInt01ConfigPage::SetPinField(UINT combo, BYTE mask, int shift) {
    const LRESULT index = SendDlgItemMessage(int(combo), CB_GETCURSEL);
    // Index 5 with shift 4 gives 0x50 for the field under mask 0x70. The index > 0 test keeps the
    // -1 of an empty selection from filling the field with ones.
    SetRegField(b.it01cf, mask, index > 0 ? BYTE((index << shift) & mask) : 0);
    Changed();
}

// =============================================================================================
// Nested sheet

INT_PTR RunInterruptsSheet(Periph* interrupts, int interruptsId, std::initializer_list<CPropertyPage*> pages) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    // With no copy to edit or no document to read, the caller gets the same result as from a
    // cancelled sheet.
    if (!interrupts || !doc) return IDCANCEL;
    doc->GetPeripheral(interrupts, interruptsId);
    // Taken after GetPeripheral, so that Cancel returns to the document's state and not to what
    // the caller passed in.
    const Periph before = *interrupts;
    CDeviceDlg sheet("Interrupts");
    for (CPropertyPage* page : pages) {
        // A page must also derive from CRegisterPageHelper, or the reference cast throws
        // std::bad_cast. The pages share one Periph, so an edit on one is seen by the others; the
        // pages belong to the caller and must live until DoModal returns.
        dynamic_cast<CRegisterPageHelper&>(*page).periph = interrupts;
        sheet.AddPage(page);
    }
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->StorePeripheral(*interrupts, interruptsId);
    } else {
        *interrupts = before;
    }
    return result;
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

// Dialog units. The left column ends at 129, four units before the right one, and the right column
// ends at 289, as does a spanning group (7 + 282).
constexpr int kLeftX = 7, kLeftCx = 122, kRightX = 133, kRightCx = 156, kFullCx = 282;
constexpr int kListPitch = 15; // rows of priority lists

// The rows of a group on the enable page: its boxes and its note.
int EnableRows(const InterruptsBinding& b, const InterruptGroup& g) {
    // Counts rows as BoxesTemplate lays them out for the enable page: three boxes and a note make
    // four.
    int rows = g.enableNote ? 1 : 0;
    for (const UINT* id = g.sources; *id && id < std::end(g.sources); ++id)
        if (const InterruptSource* s = FindSource(b, *id); s && s->enableId) ++rows;
    return rows;
}

// The groups at the usual pitch; where that leaves the preview less than three lines of the page's
// height, with their rows and groups closer.
DlgTemplate BoxesTemplate(const InterruptsBinding& b, bool priority, UINT previewId, bool compact = false) {
    // The least height, in dialog units, that the preview may have before the page is laid out
    // again in compact form.
    constexpr int kPreviewLines = 40;
    const int title = 14, pitch = compact ? 11 : layout::kPitch, gap = compact ? 2 : 3;
    DlgTemplate t;
    t.id = priority ? b.priorityDialog : b.enableDialog;
    t.caption = priority ? "Interrupt Priority" : b.enableCaption;
    const bool lists = priority && b.priorityLists;
    t.cx = 296;
    t.cy = priority ? b.priorityCy : b.enableCy;
    int top = 7, lowest = 7;
    // The spanning groups first, then both columns below them.
    for (int column : {0, 1, 2}) {
        int y = top;
        // The extra moves the border between the columns and keeps their outer edges. With 20, the
        // left width is 102, the right column starts at 113 and is 176 wide, so it still ends at
        // 289.
        const int x = column == 2 ? kRightX - b.rightColumnExtra : kLeftX,
                  cx = column == 0 ? kFullCx : column == 1 ? kLeftCx - b.rightColumnExtra : kRightCx + b.rightColumnExtra;
        for (const InterruptGroup& g : b.groups) {
            const char* caption = priority ? g.priorityCaption : g.enableCaption;
            if (g.column != column) continue;
            // Tested after the column, so that a place kept empty is added once, in the group's
            // own column.
            if (!caption) {
                // The enable page's group keeps its place empty where the boxes must line up.
                if (priority && b.priorityKeepsPlaces) y += title + EnableRows(b, g) * pitch + gap;
                continue;
            }
            std::vector<DlgItem> boxes;
            int rows = 0;
            for (const UINT* id = g.sources; *id && id < std::end(g.sources); ++id) {
                const InterruptSource* s = FindSource(b, *id);
                // Tests the id of the page being built, not the enable id used as key. It comes
                // before the row is counted, so a source without a box leaves no gap.
                if (!s || !(priority ? s->priorityId : s->enableId)) continue;
                // The first row clear of the frame line under the group's title.
                const int rowY = y + title - 1 + rows * (lists ? kListPitch : pitch);
                ++rows;
                if (lists) {
                    // Four levels take a wider list, closer to the group's edge.
                    const int listCx = b.fourLevels ? 50 : 44, margin = b.fourLevels ? 5 : 8;
                    // The label's width leaves four units before the list. In the left column with
                    // two levels and no extra, the list starts at 7 + 122 - 8 - 44 = 77 and the
                    // label runs from 13 to 73.
                    if (s->priorityLabel)
                        boxes.push_back(At(Label(s->priorityLabel, s->priorityLabelId), x + 6, rowY + 2,
                                           cx - 10 - margin - listCx, 8));
                    boxes.push_back(At(b.fourLevels ? Combo(s->priorityId, {"Priority 0", "Priority 1", "Priority 2",
                                                                            "Priority 3"})
                                                    : Combo(s->priorityId, {"Low", "High"}),
                                       x + cx - margin - listCx, rowY, listCx, 12));
                    continue;
                }
                boxes.push_back(At(Check(priority ? s->priorityId : s->enableId,
                                         priority ? PriorityCaption(*s) : EnableCaption(*s)),
                                   x + 8, rowY, cx - 12, layout::kRowCy));
            }
            if (!priority && g.enableNote) {
                boxes.push_back(At(Label(g.enableNote), x + 20, y + title - 1 + rows * pitch, cx - 28, 8));
                ++rows;
            }
            const int height = title + rows * (lists ? kListPitch : pitch);
            // A group without an id of its own gets 0xFFFF, the value of IDC_STATIC.
            const UINT groupId = priority ? g.priorityGroupId : g.enableGroupId;
            t.items.push_back(At(Group(caption, std::move(boxes), groupId ? groupId : 0xFFFF), x, y, cx, height));
            lowest = std::max(lowest, y + height);
            y += height + gap;
        }
        // Both columns start below the last spanning group; without one, top stays at 7.
        if (column == 0) top = y;
    }
    // The preview keeps clear of the lowest group's frame, shorter where the groups reach into its place.
    const int previewY = std::max(t.cy - 7 - b.previewCy, lowest + 3);
    // With a height of 311 and previewCy 64 the preview starts at 240. If the lowest frame ends at
    // 265 it starts at 268, which leaves 36 units, so the page is built again with compact set.
    // That flag also stops a second retry: the compact layout takes whatever height remains. Rows
    // of lists keep their pitch of 15 there, and just the gaps between groups shrink.
    if (!compact && t.cy - 7 - previewY < kPreviewLines) return BoxesTemplate(b, priority, previewId, true);
    t.items.push_back(At(Preview(previewId), kLeftX, previewY, kFullCx, t.cy - 7 - previewY));
    return t;
}

DlgTemplate Int01Template(const InterruptsBinding& b, UINT previewId) {
    std::vector<CString> pins;
    for (int n = 0; n < 8; ++n) pins.push_back(FormatString("P%c.%d", b.pinPort, n));
    auto polarity = [](const char* caption, UINT low, const char* lowText, UINT high, const char* highText, int x) {
        // WS_GROUP on the first radio starts a new radio group, so choosing a polarity for one
        // input does not clear the other input's choice.
        const DWORD first = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
        return At(Group(caption, {At(Radio(low, lowText, first), x + 8, 19, 120, 10),
                                  At(Radio(high, highText), x + 8, 31, 120, 10)}),
                  x, 7, 138, 38);
    };
    auto pinGroup = [&](const char* caption, UINT combo, UINT button, int x) {
        // Below the list the button ends at 96 and the frame is 50 high; beside it the button ends
        // at 79 and 36 is enough.
        if (b.pinButtonsBelow)
            return At(Group(caption, {At(Combo(combo, pins), x + 8, 66, 50, 12),
                                      At(Push(button, "Configure Port I/O"), x + 8, 82, 68, 14)}),
                      x, 52, 138, 50);
        return At(Group(caption, {At(Combo(combo, pins), x + 8, 66, 50, 12),
                                  At(Push(button, "Configure Port I/O"), x + 64, 65, 68, 14)}),
                  x, 52, 138, 36);
    };
    DlgTemplate t;
    t.id = b.int01Dialog;
    t.caption = "INT0/INT1 Configuration";
    t.cx = b.int01Cx;
    t.cy = b.int01Cy;
    t.items = {polarity("/INT0 Polarity", b.int0Low, "/INT0 Active Low", b.int0High, "/INT0 Active High", 7),
               pinGroup("/INT0 Port Pin Selection", b.int0Pin, b.int0PortIO, 7),
               polarity("/INT1 Polarity", b.int1Low, "/INT1 Active Low", b.int1High, "/INT1 Active High", 151),
               pinGroup("/INT1 Port Pin Selection", b.int1Pin, b.int1PortIO, 151),
               At(Preview(previewId), kLeftX, t.cy - 7 - b.previewCy, kFullCx, b.previewCy)};
    return t;
}

} // namespace

void AddInterruptTemplates(CResourceModule& module, const InterruptsBinding& b, UINT previewId) {
    module.AddDialog(BoxesTemplate(b, false, previewId));
    module.AddDialog(BoxesTemplate(b, true, previewId));
    if (b.int01Dialog) module.AddDialog(Int01Template(b, previewId));
}

} // namespace pages
