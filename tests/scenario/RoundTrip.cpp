// roundtrip-pages / roundtrip-family: each page of every Peripherals sheet of a part is set, on
// its own, to other states than it shows (check boxes toggled, another radio of each group,
// another list item, another number in each edit box, a slider moved), stored with OK and its
// sheet reopened; each control must show what the page showed right before OK. Each page goes
// through this three times: with every check box toggled, then with every other one, then with
// the first two of every four, so that boxes loaded from a register's bits in another order than
// they store them show it (a pattern the same read from both ends would hide it: all boxes, or
// every other one of an odd count). Then the project is saved, closed and opened again, and every
// page must show what it showed before the save. Message boxes get the declining answer, dialogs
// that a change opens are cancelled. roundtrip-except names controls, the aspects of them and the
// parts for which a page's own rule makes them show otherwise on reopening; a control or an aspect
// of an exception that no round trip of the file needs fails the file.
#include "Grid.h"
#include "NewProjectDlg.h"
#include "QtHost.h"
#include "Runner.h"
#include "DeviceDocument.h"
#include "DeviceTables.h"
#include "RegisterPageHelper.h"
#include "afxdoc.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace scenario {

namespace {

using Commands = std::vector<std::pair<UINT, std::string>>;

// What one control shows, aspect by aspect, to compare and to report.
struct Shown {
    UINT id = 0;
    bool visible = true, enabled = true;
    std::string checked;   // a radio's or check box's state ("" for other controls)
    std::string text;      // the window text (buttons, edit boxes, labels)
    std::string selection; // a list's choice, a slider's position, a grid's cells
    bool preview = false;  // a read-only code box: some pages leave it empty until the first change
};

struct ShownPage {
    std::string caption;
    std::vector<Shown> controls;
};

using ShownSheet = std::vector<ShownPage>;

// The aspects a round-trip exception names.
constexpr unsigned kChecked = 1, kEnabled = 2, kText = 4, kSelection = 8, kShownAspect = 16;

constexpr std::pair<const char*, unsigned> kAspectNames[] = {
    {"checked", kChecked}, {"enabled", kEnabled}, {"text", kText}, {"selection", kSelection}, {"shown", kShownAspect}};

void AddPeripheralCommands(const std::vector<MenuItem>& items, Commands& out) {
    for (const MenuItem& m : items) {
        if (m.IsPopup())
            AddPeripheralCommands(m.popup, out);
        else if (m.id && m.text != "Reset All")
            out.emplace_back(m.id, m.text.str());
    }
}

// The commands of the active menu's Peripherals popup, but Reset All.
Commands PeripheralCommands(CMDIFrameWnd& main) {
    Commands commands;
    CMenu menu = main.BuildDisplayMenu();
    for (const MenuItem& m : menu.Items())
        if (m.text == "&Peripherals") AddPeripheralCommands(m.popup, commands);
    return commands;
}

bool Named(const WndState* w) { return w->id != 0 && w->id != 0xFFFF; }

Shown Look(const WndState* w) {
    Shown c;
    c.id = w->id;
    c.visible = w->visible;
    c.enabled = w->enabled;
    switch (w->kind) {
    case WndKind::Button:
        if (w->IsRadio() || w->IsCheckBox())
            c.checked = w->check == BST_CHECKED ? "checked" : w->check == BST_INDETERMINATE ? "indeterminate" : "unchecked";
        c.text = w->text.str();
        break;
    case WndKind::ComboBox:
    case WndKind::ListBox:
        c.selection = "item " + std::to_string(w->curSel) + " of " + std::to_string(w->items.size());
        if (w->curSel >= 0 && w->curSel < int(w->items.size())) c.selection += " " + Quote(w->items[size_t(w->curSel)].str());
        break;
    case WndKind::Slider:
    case WndKind::ScrollBar: c.selection = "position " + std::to_string(w->pos); break;
    case WndKind::Grid:
        if (const GridExtra* g = GridExtra::Find(w)) {
            std::string cells;
            for (int r = 0; r < g->Rows(); ++r)
                for (int col = 0; col < g->Cols(); ++col) cells += (r || col ? "|" : "") + g->Text(r, col).str();
            c.selection = "cells " + Quote(cells);
        }
        break;
    default: c.text = w->text.str(); break;
    }
    return c;
}

std::string Describe(const Shown& c) {
    if (!c.visible) return "hidden";
    std::string s = c.checked.empty() ? "" : c.checked + " ";
    s += c.selection.empty() ? Quote(c.text) : c.selection;
    if (!c.enabled) s += " disabled";
    return s;
}

// The aspects in which two looks at one control differ; a hidden control shows nothing else.
unsigned Differing(const Shown& a, const Shown& b) {
    if (a.visible != b.visible) return kShownAspect;
    if (!a.visible) return 0;
    return (a.enabled != b.enabled ? kEnabled : 0) | (a.checked != b.checked ? kChecked : 0) |
           (a.text != b.text ? kText : 0) | (a.selection != b.selection ? kSelection : 0);
}

std::string AspectNames(unsigned what) {
    std::string s;
    for (const auto& [name, aspect] : kAspectNames)
        if (what & aspect) s += (s.empty() ? "" : ",") + std::string(name);
    return s;
}

bool IsPreview(const WndState* w) {
    return w->kind == WndKind::Edit && (w->style & (ES_MULTILINE | ES_READONLY)) == (ES_MULTILINE | ES_READONLY);
}

void Look(const WndState* parent, std::vector<Shown>& out) {
    for (const auto& child : parent->children) {
        if (Named(child.get())) {
            out.push_back(Look(child.get()));
            out.back().preview = IsPreview(child.get());
        }
        Look(child.get(), out);
    }
}

void Controls(WndState* parent, std::vector<WndState*>& out) {
    for (const auto& child : parent->children) {
        out.push_back(child.get());
        Controls(child.get(), out);
    }
}

// Another number than the edit box shows (decimal, hexadecimal or with a point): its last digit
// moved by one, away from 0 and 1 and from A.
bool OtherNumber(std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789ABCDEFabcdefxX.") != std::string::npos) return false;
    char& d = text.back();
    if (d == '.' || d == 'x' || d == 'X') return false;
    d = d <= '1' ? char(d + 1) : d == 'A' || d == 'a' ? '9' : char(d - 1);
    return true;
}

bool Usable(const WndState* w) { return w->IsEffectivelyVisible() && w->IsEffectivelyEnabled(); }

// A radio that the page has no handler for stores nothing (a choice the page never shows again).
bool Handled(WndState* page, const WndState* radio) {
    return !page->owner || page->owner->OnCmdMsg(radio->id, BN_CLICKED, nullptr, true);
}

// Which check boxes one change toggles, by their place among the page's check boxes in template
// order.
enum class Boxes { All, EveryOther, Pairs };
constexpr Boxes kBoxPatterns[] = {Boxes::All, Boxes::EveryOther, Boxes::Pairs};

bool Toggled(Boxes pattern, size_t place) {
    switch (pattern) {
    case Boxes::EveryOther: return place % 2 == 0;
    case Boxes::Pairs: return place % 4 < 2;
    default: return true;
    }
}

// One change of every control the page lets the user change, in template order; push buttons
// (which open dialogs) and grids are left alone, check boxes only as `boxes` picks them.
// `variant` picks which other radio of a group and which other item of a list is chosen, so that
// runs with other variants reach other choices.
void ChangeControls(WndState* page, int variant, Boxes boxes) {
    std::vector<WndState*> all;
    Controls(page, all);
    std::vector<UINT> ids;
    std::map<UINT, size_t> boxPlace;
    for (WndState* w : all)
        if (Named(w)) {
            ids.push_back(w->id);
            if (w->kind == WndKind::Button && w->IsCheckBox()) boxPlace.emplace(w->id, boxPlace.size());
        }
    auto pick = [variant](size_t count) { return size_t(variant) % count; };
    std::set<UINT> radiosDone;
    for (UINT id : ids) {
        WndState* w = page->Child(id);
        if (!w || !Usable(w) || radiosDone.count(id)) continue;
        switch (w->kind) {
        case WndKind::Button:
            if (w->IsCheckBox()) {
                if (Toggled(boxes, boxPlace[id])) afxuser::Click(w);
            } else if (w->IsRadio()) {
                std::vector<WndState*> group = afxuser::RadioGroup(w), others;
                size_t checked = 0;
                for (size_t i = 0; i < group.size(); ++i) {
                    radiosDone.insert(group[i]->id);
                    if (group[i]->check == BST_CHECKED) checked = i;
                }
                for (size_t step = 1; step < group.size(); ++step)
                    if (WndState* r = group[(checked + step) % group.size()]; Usable(r) && Handled(page, r))
                        others.push_back(r);
                if (!others.empty()) afxuser::Click(others[pick(others.size())]);
            }
            break;
        case WndKind::Edit:
            if (!(w->style & ES_READONLY)) {
                std::string text = w->text.str();
                if (OtherNumber(text)) afxuser::Type(w, text.c_str());
            }
            break;
        case WndKind::ComboBox:
        case WndKind::ListBox:
            if (size_t n = w->items.size(); n > 1)
                afxuser::Select(w, int((size_t(std::max(w->curSel, 0)) + 1 + pick(n - 1)) % n));
            break;
        case WndKind::Slider:
            if (w->rangeMax > w->rangeMin) afxuser::Slide(w, w->pos < w->rangeMax ? w->pos + 1 : w->pos - 1);
            break;
        default: break;
        }
    }
}

// A control a user changes on its own: a check box, a radio, an edit box, a list of several items.
bool Touchable(const WndState* w) {
    if (!Named(w) || !Usable(w)) return false;
    switch (w->kind) {
    case WndKind::Button: return w->IsCheckBox() || w->IsRadio();
    case WndKind::Edit: return !(w->style & ES_READONLY);
    case WndKind::ComboBox:
    case WndKind::ListBox: return w->items.size() > 1;
    default: return false;
    }
}

// One change of the control, as ChangeControls makes it: a box or radio clicked, another number
// typed, the next item chosen.
void Touch(WndState* w) {
    if (!w || !Touchable(w)) return;
    switch (w->kind) {
    case WndKind::Button: afxuser::Click(w); break;
    case WndKind::Edit: {
        std::string text = w->text.str();
        if (OtherNumber(text)) afxuser::Type(w, text.c_str());
        break;
    }
    default: afxuser::Select(w, int((size_t(std::max(w->curSel, 0)) + 1) % w->items.size())); break;
    }
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A disabled control that shows no choice after reopening stores none: a page may leave the last
// choice on it while it is disabled (a list or radio that the register does not select then).
unsigned ClearedWhileDisabled(const Shown& before, const Shown& after) {
    if (before.enabled || after.enabled) return 0;
    return (after.checked == "unchecked" ? kChecked : 0) | (after.selection.rfind("item -1 ", 0) == 0 ? kSelection : 0);
}

// A chosen input's status text words the choice otherwise once the page shows the stored state
// ("LDO Selected" when chosen, "Selected:\nLDO" on reopening).
bool ChoiceReworded(const std::string& before, const std::string& after) {
    const std::string end = " Selected";
    return before.size() > end.size() && EndsWith(before, end) &&
           after == "Selected:\n" + before.substr(0, before.size() - end.size());
}

// The mismatches of `after` against `before`; the aspects that one of `exceptions` names for a
// control of a page of the part with this device id are not compared, and the exception notes
// them as needed for that control.
std::string Differences(const std::string& where, const ShownSheet& before, const ShownSheet& after, bool previews,
                        long deviceId = 0, std::vector<RoundTripException>* exceptions = nullptr) {
    std::string out;
    if (before.size() != after.size())
        return where + ": " + std::to_string(before.size()) + " pages before, " + std::to_string(after.size()) + " after\n";
    for (size_t p = 0; p < before.size(); ++p) {
        std::map<UINT, const Shown*> was;
        for (const Shown& c : before[p].controls) was[c.id] = &c;
        for (const Shown& c : after[p].controls) {
            if (c.preview && !previews) continue;
            auto it = was.find(c.id);
            if (it == was.end()) {
                out += where + " > " + before[p].caption + ": control " + std::to_string(c.id) + " showed absent, shows " +
                       Describe(c) + "\n";
                continue;
            }
            const Shown& old = *it->second;
            unsigned differs = Differing(old, c);
            if (differs & (kChecked | kSelection)) differs &= ~ClearedWhileDisabled(old, c);
            if ((differs & kText) && ChoiceReworded(old.text, c.text)) differs &= ~kText;
            if (exceptions)
                for (RoundTripException& e : *exceptions) {
                    if (!differs) break;
                    if (e.page != before[p].caption || !e.ids.count(c.id) || !(e.what & differs)) continue;
                    if (e.firstPart >= 0 && (deviceId < e.firstPart || deviceId > e.lastPart)) continue;
                    e.needed[c.id] |= e.what & differs;
                    differs &= ~e.what;
                }
            if (differs)
                out += where + " > " + before[p].caption + ": control " + std::to_string(c.id) + " showed " + Describe(old) +
                       ", shows " + Describe(c) + " (" + AspectNames(differs) + ")\n";
        }
    }
    return out;
}

} // namespace

struct Runner::Drive {
    // Change: the page's controls changed, then OK; Look: every page looked at, then Cancel;
    // Keep: every page looked at, then OK; Measure: the sheet's size taken, then Cancel.
    // Activate: every other page changed, then the page shown again and looked at, then OK;
    // ActivateReset: the page changed, Reset on every other page, the page shown again and looked
    // at, then OK. Nested: the page's push button `button` clicked (its dialogs driven as
    // DriveNested says), the page looked at, then Cancel. ResetBehind: the registers of the page's
    // record set to their reset values (as another page's Reset may set them), the page activated
    // again and looked at, then OK. Touch: the page's control `button` changed on its own as a
    // user changes it (a box clicked, a radio chosen, another number typed, another item chosen),
    // then OK.
    enum class Mode { Change, Look, Keep, Measure, Activate, ActivateReset, Nested, ResetBehind, Touch } mode = Mode::Look;
    int page = -1;        // the page to change or look at; -1: look at every page
    UINT button = 0;      // Nested: the push button of the page; Touch: the control
    int depth = 0;        // Nested: the dialogs open above the driven sheet
    int opened = 0;       // Nested: the dialogs the button opened, nested ones included
    int variant = 0;      // which other choices the changes make
    Boxes boxes = Boxes::All; // which check boxes the changes toggle
    int pages = 0;        // the pages of the sheet
    ShownSheet shown;
    int sheets = 0;       // top-level dialogs opened by the command
    bool inSheet = false; // the driven sheet is running
    std::vector<std::vector<std::pair<UINT, std::string>>> buttons; // Look: each page's push buttons
    std::vector<std::vector<UINT>> touchable; // Look: each page's controls a user can change
    std::string answered; // message boxes and nested dialogs answered, for the failure text
    std::string fault;    // why the sheet could not be driven
    CSize size;           // Measure: the size the sheet asks for, every page created
    std::string shots;    // Measure: each page's picture goes to SHOTS-PAGE.png when set
    std::string templates; // Measure: the pages' template sizes, for the failure text
    bool agree = false;    // message boxes get the agreeing answer (Yes, OK) instead
    bool checkGrids = false; // each page's grid texts checked as the Qt host shows them
    std::string gridFaults;  // what that check found, a line each
    bool checkTexts = false; // Measure: then each page's status texts (StatusTexts.h)
    std::string textFaults;  // what that check found, a line each
};

void Runner::WindowChanged(WndState* wnd, UINT what) {
    if (meter_) meter_->Changed(wnd, what);
}

void Runner::WindowDestroyed(WndState* wnd) {
    if (meter_) meter_->Destroyed(wnd);
}

int Runner::DriveMessageBox(const CString& text, UINT type) {
    drive_->answered += "  message " + Quote(text.str()) + "\n";
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return drive_->agree ? IDYES : IDNO;
    case MB_OKCANCEL:
    case MB_RETRYCANCEL: return drive_->agree ? IDOK : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return IDIGNORE;
    default: return IDOK;
    }
}

namespace {

bool IsPushButton(const WndState* w) {
    return w->kind == WndKind::Button && (w->ButtonType() == BS_PUSHBUTTON || w->ButtonType() == BS_DEFPUSHBUTTON);
}

// The page's push buttons that a user can press, in template order; a dialog's own OK, Cancel
// and Help are not among them.
std::vector<UINT> PushButtons(WndState* page) {
    std::vector<WndState*> all;
    Controls(page, all);
    std::vector<UINT> ids;
    for (WndState* w : all)
        if (Named(w) && IsPushButton(w) && Usable(w) && w->id != IDOK && w->id != IDCANCEL && w->id != IDHELP)
            ids.push_back(w->id);
    return ids;
}

} // namespace

// Nested mode: the dialog that the page's button opened gets each push button of each of its pages
// pressed, then Cancel; a dialog that one of those opens gets every page changed, then OK (Cancel
// when OK does not close it); deeper dialogs are cancelled.
void Runner::DriveNested(CWnd& dialog) {
    Drive& drive = *drive_;
    ++drive.opened;
    const int level = ++drive.depth;
    drive.answered += "  dialog " + Quote(Caption(dialog)) + " at depth " + std::to_string(level) + "\n";
    auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
    const int pages = level > 2 ? 0 : sheet ? sheet->GetPageCount() : 1;
    for (int i = 0; i < pages; ++i) {
        WndState* page = dialog.m_hWnd;
        if (sheet) {
            if (!sheet->SetActivePage(i) || sheet->GetActiveIndex() != i) continue;
            AfxPumpPostedMessages();
            page = sheet->GetPage(i)->m_hWnd;
        }
        if (!page) continue;
        if (level == 2) {
            ChangeControls(page, drive.variant, Boxes::All);
            continue;
        }
        for (UINT id : PushButtons(page))
            if (WndState* b = page->Child(id); b && Usable(b) && !Ended(dialog)) afxuser::Click(b);
    }
    if (!Ended(dialog)) PressButton(dialog, level == 2 ? IDOK : IDCANCEL, level == 2 ? "OK" : "Cancel");
    if (!Ended(dialog)) PressButton(dialog, IDCANCEL, "Cancel");
    if (!Ended(dialog)) {
        drive.fault = "the nested dialog " + Quote(Caption(dialog)) + " cannot be closed";
        if (auto* d = dynamic_cast<CDialog*>(&dialog)) d->EndDialog(IDCANCEL);
        if (sheet) sheet->EndDialog(IDCANCEL);
    }
    --drive.depth;
}

void Runner::DriveModal(CWnd& dialog) {
    Drive& drive = *drive_;
    if (drive.inSheet && drive.mode == Drive::Mode::Nested) return DriveNested(dialog);
    if (drive.inSheet || drive.sheets++ > 0) {
        // A dialog that a control or OK opens is cancelled.
        drive.answered += "  dialog " + Quote(Caption(dialog)) + " cancelled\n";
        std::string refusal = PressButton(dialog, IDCANCEL, "Cancel");
        if (!refusal.empty() || !Ended(dialog)) {
            drive.fault = "the nested dialog " + Quote(Caption(dialog)) + " cannot be cancelled " + refusal;
            if (auto* d = dynamic_cast<CDialog*>(&dialog)) d->EndDialog(IDCANCEL);
            if (auto* s = dynamic_cast<CPropertySheet*>(&dialog)) s->EndDialog(IDCANCEL);
        }
        return;
    }
    drive.inSheet = true;
    auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
    int pages = sheet ? sheet->GetPageCount() : 1;
    auto show = [&](int index) -> WndState* {
        if (!sheet) return dialog.m_hWnd;
        if (!sheet->SetActivePage(index) || sheet->GetActiveIndex() != index) {
            drive.fault = "the page " + Quote(sheet->GetPage(index)->GetCaption().str()) + " cannot be shown";
            return nullptr;
        }
        AfxPumpPostedMessages();
        return sheet->GetPage(index)->m_hWnd;
    };
    auto caption = [&](int index) { return sheet ? sheet->GetPage(index)->GetCaption().str() : Caption(dialog); };
    drive.pages = pages;
    auto lookAt = [&](int index, WndState* page) {
        drive.shown.push_back({caption(index), {}});
        Look(page, drive.shown.back().controls);
    };
    const bool activate = drive.mode == Drive::Mode::Activate || drive.mode == Drive::Mode::ActivateReset;
    const bool single = activate || drive.mode == Drive::Mode::Nested || drive.mode == Drive::Mode::ResetBehind ||
                        drive.mode == Drive::Mode::Touch;
    if (single && drive.page >= 0 && drive.page < pages) {
        WndState* target = show(drive.page);
        CPropertyPage* page = sheet ? sheet->GetPage(drive.page) : nullptr;
        auto* helper = dynamic_cast<CRegisterPageHelper*>(page);
        if (target && drive.mode == Drive::Mode::ResetBehind) {
            if (helper && helper->periph) {
                for (Reg& r : helper->periph->regs) r.value = r.resetValue;
                page->OnSetActive();
                AfxPumpPostedMessages();
            }
        } else if (target && drive.mode == Drive::Mode::Touch) {
            Touch(target->Child(drive.button));
            AfxPumpPostedMessages();
        } else if (target && drive.mode == Drive::Mode::Nested) {
            if (WndState* b = target->Child(drive.button); b && Usable(b)) afxuser::Click(b);
            AfxPumpPostedMessages();
        } else if (target) {
            if (drive.mode == Drive::Mode::ActivateReset) ChangeControls(target, drive.variant, drive.boxes);
            for (int other = 0; other < pages && drive.fault.empty(); ++other) {
                WndState* page = other == drive.page ? nullptr : show(other);
                if (!page) continue;
                if (drive.mode == Drive::Mode::Activate) {
                    ChangeControls(page, drive.variant, drive.boxes);
                } else {
                    // Yes to the Reset question.
                    drive.agree = true;
                    PressButton(dialog, 8888, "Reset");
                    drive.agree = false;
                }
            }
            target = drive.fault.empty() ? show(drive.page) : nullptr;
        }
        if (target && drive.fault.empty()) lookAt(drive.page, target);
    }
    int first = drive.page < 0 ? 0 : drive.page, last = drive.page < 0 ? pages - 1 : std::min(drive.page, pages - 1);
    if (single) first = last + 1;
    for (int i = first; i <= last && drive.fault.empty(); ++i) {
        if (WndState* page = show(i)) {
            if (drive.mode == Drive::Mode::Change) ChangeControls(page, drive.variant, drive.boxes);
            drive.shown.push_back({caption(i), {}});
            Look(page, drive.shown.back().controls);
            drive.buttons.emplace_back();
            for (UINT id : PushButtons(page)) drive.buttons.back().emplace_back(id, page->Child(id)->text.str());
            std::vector<WndState*> all;
            Controls(page, all);
            drive.touchable.emplace_back();
            for (WndState* w : all)
                if (Touchable(w)) drive.touchable.back().push_back(w->id);
            if (drive.checkGrids)
                for (auto& c : page->children)
                    if (GridExtra::Find(c.get())) {
                        const CString fault = qthost::CheckShown(dialog.m_hWnd, qthost::ShownCheck::GridTexts, c->id);
                        if (!fault.IsEmpty()) drive.gridFaults += caption(i) + ": " + fault.str() + "\n";
                    }
            if (!drive.shots.empty()) qthost::GrabToPng(dialog.m_hWnd, (drive.shots + "-" + std::to_string(i + 1) + ".png").c_str());
        }
    }
    if (drive.mode == Drive::Mode::Measure && drive.fault.empty()) {
        drive.size = qthost::ShownSize(dialog.m_hWnd);
        for (int i = 0; sheet && i < pages; ++i)
            if (const DlgTemplate* t = sheet->GetPage(i)->GetTemplate())
                drive.templates += (i ? ", " : "") + sheet->GetPage(i)->GetCaption().str() + " " + std::to_string(t->cx) +
                                   "x" + std::to_string(t->cy);
        if (drive.checkTexts) {
            // The pages again, each shown and its radios chosen in turn.
            StatusTextMeter meter(dialog);
            meter_ = &meter;
            struct Following {
                StatusTextMeter*& meter;
                ~Following() { meter = nullptr; }
            } following{meter_};
            for (int i = 0; i < pages && drive.fault.empty(); ++i) {
                if (!show(i)) continue;
                const std::string faults = meter.PageFaults(Caption(dialog), [&] { return Ended(dialog); });
                if (Ended(dialog))
                    drive.fault = faults;
                else
                    drive.textFaults += faults;
            }
        }
    }
    const bool ok = drive.mode == Drive::Mode::Change || drive.mode == Drive::Mode::Keep || activate ||
                    drive.mode == Drive::Mode::ResetBehind || drive.mode == Drive::Mode::Touch;
    UINT end = ok && drive.fault.empty() ? IDOK : IDCANCEL;
    std::string refusal = PressButton(dialog, end, end == IDOK ? "OK" : "Cancel");
    if (!Ended(dialog)) {
        if (drive.fault.empty())
            drive.fault = (end == IDOK ? "OK" : "Cancel") + std::string(" does not close the sheet ") + refusal;
        PressButton(dialog, IDCANCEL, "Cancel");
        if (!Ended(dialog)) {
            if (sheet) sheet->EndDialog(IDCANCEL);
            if (auto* d = dynamic_cast<CDialog*>(&dialog)) d->EndDialog(IDCANCEL);
        }
    }
    drive.inSheet = false;
}

void Runner::DriveCommand(const Line& line, UINT id, const std::string& name, Drive& drive) {
    drive_ = &drive;
    try {
        RouteCommand(line, id);
    } catch (...) {
        drive_ = nullptr;
        throw;
    }
    drive_ = nullptr;
    if (drive.sheets == 0) drive.fault = "no dialog was shown";
    if (!drive.fault.empty())
        Fail(line, name + " (" + std::to_string(id) + "): " + drive.fault +
                       (drive.answered.empty() ? "" : "; answered:\n" + drive.answered));
}

std::string Runner::RoundTripPart(const Line& line, int variant, const std::set<UINT>& greyed,
                                  const std::vector<UINT>& offMenu) {
    CMDIFrameWnd& main = Main(line);
    if (!main.GetActiveDocument()) Fail(line, "no part window is open");
    const auto* document = dynamic_cast<const CDeviceDocument*>(main.GetActiveDocument());
    const long deviceId = document ? long(unsigned(document->deviceId)) : 0;
    Commands commands = PeripheralCommands(main);
    if (commands.empty()) Fail(line, "the active menu has no Peripherals commands");
    // Commands the scenario names as greyed (sheets not there yet) are left out, while greyed;
    // a family may have none built yet.
    std::erase_if(commands, [&](const auto& c) {
        if (!greyed.count(c.first)) return false;
        if (!main.IsCommandGreyed(c.first)) Fail(line, "the command " + std::to_string(c.first) + " is not greyed");
        return true;
    });
    for (UINT id : offMenu) commands.emplace_back(id, "command " + std::to_string(id));

    std::string faults;
    auto run = [&](UINT id, const std::string& name, Drive::Mode mode, int page, int* pages = nullptr,
                   Boxes boxes = Boxes::All) {
        Drive drive;
        drive.mode = mode;
        drive.page = page;
        drive.variant = variant;
        drive.boxes = boxes;
        DriveCommand(line, id, name, drive);
        if (pages) *pages = drive.pages;
        return drive.shown;
    };

    // Each page on its own changed and stored, then its sheet reopened; once for each pattern of
    // toggled check boxes. The code of each configuration writes no register of a counter array
    // watchdog while it runs.
    for (const auto& [id, name] : commands) {
        int pages = 1;
        for (int page = 0; page < pages; ++page)
            for (Boxes boxes : kBoxPatterns) {
                ShownSheet before = run(id, name, Drive::Mode::Change, page, &pages, boxes);
                const std::string running = RunningWatchdogWrites(line);
                if (!running.empty())
                    faults += name + " changed (page " + std::to_string(page) +
                              "): the watchdog's registers written while it runs:\n" + running;
                faults += Differences(name + " reopened", before, run(id, name, Drive::Mode::Look, page), false,
                                      deviceId, &roundTripExceptions_);
            }
    }
    // What every sheet shows now, and again after the project was saved and opened.
    std::map<UINT, ShownSheet> saved;
    for (const auto& [id, name] : commands) saved[id] = run(id, name, Drive::Mode::Look, -1);
    static int projects = 0;
    std::string path = "roundtrip-" + std::to_string(++projects) + ".tqn";
    for (UINT command : {57604u, 57602u, 57601u}) {
        if (command != 57602) {
            autoPath_ = path;
            autoFile_ = true;
        }
        RouteCommand(line, command);
        if (autoFile_) {
            autoFile_ = false;
            Fail(line, "no file dialog was shown for " + path);
        }
    }
    for (const auto& [id, name] : commands)
        faults += Differences(name + " after the project was opened", saved[id], run(id, name, Drive::Mode::Look, -1), true);
    return faults;
}

namespace {

// The command=ID options of a round trip line: commands on no menu whose sheets are driven too.
std::vector<UINT> OffMenuCommands(const Line& line) {
    std::vector<UINT> ids;
    for (const Arg& a : line.args)
        if (a.key == "command") ids.push_back(UINT(std::strtoul(a.value.c_str(), nullptr, 0)));
    return ids;
}

} // namespace

void Runner::RoundTripExcept(const Line& line) {
    RoundTripException e;
    e.line = line.number;
    for (size_t i = 0; i < line.args.size(); ++i) {
        const Arg& a = line.args[i];
        if (i == 0) {
            if (a.kind != Arg::Text || !a.key.empty()) Fail(line, "roundtrip-except needs a page caption first");
            e.page = a.value;
        } else if (a.key == "what") {
            for (size_t at = 0; at <= a.value.size();) {
                size_t end = std::min(a.value.find(',', at), a.value.size());
                const std::string name = a.value.substr(at, end - at);
                unsigned aspect = 0;
                for (const auto& [n, bit] : kAspectNames)
                    if (name == n) aspect = bit;
                if (!aspect) Fail(line, "roundtrip-except: no aspect " + Quote(name));
                e.what |= aspect;
                at = end + 1;
            }
        } else if (a.key == "parts") {
            char* end = nullptr;
            e.firstPart = std::strtol(a.value.c_str(), &end, 0);
            e.lastPart = *end == '-' ? std::strtol(end + 1, &end, 0) : e.firstPart;
            if (*end || e.lastPart < e.firstPart) Fail(line, "roundtrip-except: parts=FIRST-LAST takes two device ids");
        } else if (a.key.empty()) {
            e.ids.insert(UINT(Number(line, i)));
        } else {
            Fail(line, "roundtrip-except: unknown option " + a.key);
        }
    }
    if (e.ids.empty()) Fail(line, "roundtrip-except needs a page caption and control ids");
    if (!e.what) Fail(line, "roundtrip-except needs what=ASPECT (checked, enabled, text, selection or shown)");
    roundTripExceptions_.push_back(std::move(e));
}

// Every control of every exception, in every aspect it names, must be needed by a round trip.
void Runner::CheckRoundTripExceptionsUsed() {
    for (const RoundTripException& e : roundTripExceptions_) {
        if (e.needed.empty())
            throw Failure{e.line, "the exception for " + Quote(e.page) +
                                      " is not needed: no round trip of the file shows its controls otherwise in " +
                                      AspectNames(e.what)};
        std::string unneeded;
        int count = 0;
        for (UINT id : e.ids) {
            auto it = e.needed.find(id);
            if (const unsigned idle = e.what & ~(it == e.needed.end() ? 0u : it->second))
                unneeded += (count++ ? ", " : "") + std::to_string(id) + " in " + AspectNames(idle);
        }
        if (count)
            throw Failure{e.line, "the exception for " + Quote(e.page) + " is not needed for " +
                                      (count > 1 ? "controls " : "control ") + unneeded +
                                      ": no round trip of the file shows " + (count > 1 ? "them" : "it") + " otherwise"};
    }
}

// The Peripherals commands of the active part's menu that are not greyed, then those of
// `offMenu`; `deviceId` is the part's.
Runner::Commands Runner::WalkedCommands(const Line& line, const std::vector<UINT>& offMenu, long& deviceId) {
    CMDIFrameWnd& main = Main(line);
    const auto* document = dynamic_cast<const CDeviceDocument*>(main.GetActiveDocument());
    if (!document) Fail(line, "no part window is open");
    deviceId = long(unsigned(document->deviceId));
    Commands commands = PeripheralCommands(main);
    std::erase_if(commands, [&](const auto& c) { return main.IsCommandGreyed(c.first); });
    for (UINT id : offMenu) commands.emplace_back(id, "command " + std::to_string(id));
    return commands;
}

// activation-pages / activation-family: a page shows what its record holds whenever it
// becomes active. For each page of each Peripherals sheet: the page is changed and stored, then
// its sheet opened on it, the registers of its record put back to their reset values behind its
// back (as another page's Reset may put them), the page activated again and looked at, the sheet
// ended with OK and opened again on that page, which must show what it showed before OK. Where
// the sheet has more pages: every other page is changed (as the round trip changes a page), the
// page shown again and looked at, and compared in the same way; then the same with the page
// changed first and Reset (answered Yes) pressed on every other page.
std::string Runner::ActivationPart(const Line& line, int variant, const std::vector<UINT>& offMenu) {
    long deviceId = 0;
    const Commands commands = WalkedCommands(line, offMenu, deviceId);
    std::string faults;
    for (const auto& [id, name] : commands) {
        Drive look;
        DriveCommand(line, id, name, look);
        // A page whose sheet is its own shows a register that another page put back only on
        // activation too.
        for (int page = 0; page < look.pages; ++page) {
            Drive change, reset, again;
            change.mode = Drive::Mode::Change;
            reset.mode = Drive::Mode::ResetBehind;
            change.page = reset.page = again.page = page;
            change.variant = variant;
            DriveCommand(line, id, name, change);
            DriveCommand(line, id, name, reset);
            DriveCommand(line, id, name, again);
            faults += Differences(name + " active again after its registers were put back to their reset values",
                                  reset.shown, again.shown, false, deviceId, &roundTripExceptions_);
        }
        for (int page = 0; look.pages > 1 && page < look.pages; ++page)
            for (Drive::Mode mode : {Drive::Mode::Activate, Drive::Mode::ActivateReset}) {
                Drive shown, again;
                shown.mode = mode;
                shown.page = again.page = page;
                shown.variant = variant;
                DriveCommand(line, id, name, shown);
                DriveCommand(line, id, name, again);
                const char* how = mode == Drive::Mode::Activate ? " shown again after changes on the other pages"
                                                                : " shown again after Reset on the other pages";
                faults += Differences(name + how + ", then reopened", shown.shown, again.shown, false, deviceId,
                                      &roundTripExceptions_);
            }
    }
    return faults;
}

// nested-pages / nested-family: an opener shows what the document holds after its nested
// dialog, whatever that dialog's result. For each push button of each page of each Peripherals
// sheet: the button is pressed; in the dialog it opens, each push button of each page is pressed,
// and the dialog each of those opens gets every page changed and OK (it may store a record into
// the document); then the first dialog is cancelled. The page is looked at, its sheet cancelled
// and opened again on that page, which must show what the page showed before. All this on the
// sheet as it opens, then again after each of its pages was changed and stored (buttons that
// the first state greys are pressed then).
std::string Runner::NestedPart(const Line& line, int variant, const std::vector<UINT>& offMenu) {
    long deviceId = 0;
    const Commands commands = WalkedCommands(line, offMenu, deviceId);
    std::string faults;
    auto pressEach = [&](UINT id, const std::string& name) {
        Drive look;
        DriveCommand(line, id, name, look);
        for (int page = 0; page < int(look.buttons.size()); ++page)
            for (const auto& [button, text] : look.buttons[size_t(page)]) {
                Drive shown, again;
                shown.mode = Drive::Mode::Nested;
                shown.page = again.page = page;
                shown.button = button;
                shown.variant = variant;
                DriveCommand(line, id, name, shown);
                if (shown.opened == 0) continue;
                DriveCommand(line, id, name, again);
                faults += Differences(name + " after " + Quote(text) + " (" + std::to_string(button) +
                                          ") and its dialogs, then reopened",
                                      shown.shown, again.shown, true, deviceId, &roundTripExceptions_);
            }
        return look.pages;
    };
    for (const auto& [id, name] : commands) {
        const int pages = pressEach(id, name);
        for (int page = 0; page < pages; ++page) {
            Drive change;
            change.mode = Drive::Mode::Change;
            change.page = page;
            change.variant = variant;
            DriveCommand(line, id, name, change);
        }
        pressEach(id, name);
    }
    return faults;
}

// The walk on each part the New Project dialog lists for the family, made new (the N-th part with
// variant N) and closed; what the walk stored is dropped.
void Runner::WalkFamily(const Line& line, const std::string& family, const char* what,
                        const std::function<std::string(int variant)>& walk) {
    std::vector<CString> parts = CNewProjectDlg::PartsOf(family.c_str());
    if (parts.empty()) Fail(line, "the New Project dialog lists no part of " + Quote(family));
    std::string faults;
    for (size_t n = 0; n < parts.size(); ++n) {
        const CString& part = parts[n];
        New(line, family, part.str());
        if (!Main(line).GetActiveDocument()) Fail(line, "no part window for " + Quote(part.str()));
        std::string found;
        try {
            found = walk(int(n));
        } catch (const Failure& f) {
            throw Failure{f.line, part.str() + ": " + f.message};
        }
        size_t at = 0;
        for (size_t end; (end = found.find('\n', at)) != std::string::npos; at = end + 1)
            faults += part.str() + " (variant " + std::to_string(n) + "): " + found.substr(at, end - at + 1);
        if (CDocument* doc = Main(line).GetActiveDocument()) doc->SetModifiedFlag(FALSE);
        RouteCommand(line, 57602);
        if (Main(line).GetActiveDocument()) Fail(line, part.str() + ": the part window did not close");
    }
    if (!faults.empty()) Fail(line, what + std::string(":\n") + faults);
}

void Runner::Walk(const Line& line, const std::string& action) {
    const bool family = action.size() > 7 && action.compare(action.size() - 7, 7, "-family") == 0;
    const bool activation = action.rfind("activation-", 0) == 0;
    const auto walk = activation ? &Runner::ActivationPart : &Runner::NestedPart;
    const char* what = activation ? "pages do not show their records when they become active again"
                                  : "pages do not show the document after their nested dialogs";
    const std::vector<UINT> offMenu = OffMenuCommands(line);
    if (family)
        return WalkFamily(line, Text(line, 0), what, [&](int variant) { return (this->*walk)(line, variant, offMenu); });
    const bool variantGiven = !line.args.empty() && line.args[0].key.empty();
    const std::string faults = (this->*walk)(line, variantGiven ? int(Number(line, 0)) : 0, offMenu);
    if (!faults.empty()) Fail(line, what + std::string(":\n") + faults);
}

// expect-watchdog-stop-kept: on each part of the families named, in each Peripherals sheet
// with an "Enable Watchdog Timer" box (a counter array's watchdog), the box is unticked and the
// sheet ended with OK; then each control of each page that a user can change, but the watchdog's
// own boxes, is changed on its own in a sheet of its own, ended with OK: the code keeps `stop`.
void Runner::WatchdogStopKept(const Line& line, const std::string& stop, const std::vector<std::string>& families) {
    std::string faults;
    for (const std::string& family : families) {
        bool found = false;
        WalkFamily(line, family, "", [&](int) {
            long deviceId = 0;
            const CString title = Main(line).GetActiveDocument()->GetTitle();
            for (const auto& [id, name] : WalkedCommands(line, {}, deviceId)) {
                Drive look;
                DriveCommand(line, id, name, look);
                bool watchdog = false, turnedOff = false;
                std::set<UINT> own;
                for (size_t p = 0; p < look.shown.size(); ++p)
                    for (const Shown& c : look.shown[p].controls) {
                        if (c.text == "Enable Watchdog Timer" && !c.checked.empty()) {
                            watchdog = true;
                            own.insert(c.id);
                            if (c.checked == "checked") {
                                Drive off;
                                off.mode = Drive::Mode::Touch;
                                off.page = int(p);
                                off.button = c.id;
                                DriveCommand(line, id, name, off);
                                turnedOff = true;
                            }
                        }
                        if (c.text == "Lock Watchdog Timer") own.insert(c.id);
                    }
                if (!watchdog) continue;
                found = true;
                // A watchdog that a new part starts with turned off: the sheet ended with OK as it opens.
                if (!turnedOff) {
                    Drive keep;
                    keep.mode = Drive::Mode::Keep;
                    DriveCommand(line, id, name, keep);
                }
                // A stop ending in "*" is the start of a line.
                const bool prefix = !stop.empty() && stop.back() == '*';
                const std::string start = prefix ? stop.substr(0, stop.size() - 1) : stop;
                const std::string& command = name; // clang 14 cannot capture a structured binding
                auto stopped = [&](const std::string& after) {
                    const std::vector<std::string> code = CodeLines(line);
                    if (std::none_of(code.begin(), code.end(), [&](const std::string& l) {
                            return prefix ? l.rfind(start, 0) == 0 : l == stop;
                        }))
                        faults += title.str() + ": " + command + " " + after + ": no code line " + Quote(stop) + "\n";
                };
                stopped("with the watchdog turned off");
                for (size_t p = 0; p < look.touchable.size(); ++p)
                    for (UINT control : look.touchable[p]) {
                        if (own.count(control)) continue;
                        Drive touch;
                        touch.mode = Drive::Mode::Touch;
                        touch.page = int(p);
                        touch.button = control;
                        DriveCommand(line, id, name, touch);
                        stopped("after control " + std::to_string(control) + " of " + Quote(look.shown[p].caption) +
                                " was changed");
                    }
            }
            return std::string();
        });
        if (!found) faults += family + ": no sheet has an \"Enable Watchdog Timer\" box\n";
    }
    if (!faults.empty()) Fail(line, "a turned-off watchdog loses its stop line:\n" + faults);
}

namespace {

const MenuItem* FindItem(const std::vector<MenuItem>& items, const char* text) {
    for (const MenuItem& m : items) {
        if (m.text == text && !m.IsPopup()) return &m;
        if (const MenuItem* found = m.IsPopup() ? FindItem(m.popup, text) : nullptr) return found;
    }
    return nullptr;
}

} // namespace

// Each part the New Project dialog lists, of every family or of those named, made new, handed to
// `drive` and closed.
void Runner::ForEachPart(const Line& line, const std::set<std::string>& families,
                         const std::function<void(const CString& family, const CString& part)>& drive) {
    for (const CString& family : CNewProjectDlg::Families()) {
        if (!families.empty() && !families.count(family.str())) continue;
        for (const CString& part : CNewProjectDlg::PartsOf(family)) {
            New(line, family.str(), part.str());
            drive(family, part);
            RouteCommand(line, 57602);
        }
    }
}

// The sheet of each Peripherals command of each part (of every family or of those named), ended
// with OK as it opened, every page looked at: the project stays unmodified, but for the sheets
// that `marking` names by family or part, which mark it.
void Runner::UnchangedOk(const Line& line, const std::set<std::string>& families,
                         const std::set<std::pair<std::string, UINT>>& marking) {
    std::string faults;
    std::set<std::pair<std::string, UINT>> marked;
    ForEachPart(line, families, [&](const CString& family, const CString& part) {
        CMDIFrameWnd& main = Main(line);
        CDocument* doc = main.GetActiveDocument();
        if (!doc) Fail(line, "no part window for " + Quote(part.str()));
        for (const auto& [id, name] : PeripheralCommands(main)) {
            if (main.IsCommandGreyed(id)) continue;
            Drive drive;
            drive.mode = Drive::Mode::Keep;
            DriveCommand(line, id, part.str() + ": " + name, drive);
            const std::pair<std::string, UINT> byFamily = {family.str(), id}, byPart = {part.str(), id};
            const bool marks = marking.count(byFamily) || marking.count(byPart);
            if (doc->IsModified() != marks)
                faults += part.str() + ": " + name + " (" + std::to_string(id) + ")" +
                          (marks ? " leaves it unmodified" : "") +
                          (drive.answered.empty() ? "\n" : ", answered:\n" + drive.answered);
            if (doc->IsModified()) marked.insert(marking.count(byPart) ? byPart : byFamily);
            // Each sheet on its own; the project closes without a question.
            doc->SetModifiedFlag(FALSE);
        }
    });
    for (const auto& m : marking)
        if (!marked.count(m)) faults += m.first + ":" + std::to_string(m.second) + " is named but was not driven\n";
    if (!faults.empty()) Fail(line, "OK on a sheet as it opened marks the project modified:\n" + faults);
}

namespace {

bool IsPageSwitch(const std::string& line) {
    return line.find("SFRPAGE") != std::string::npos || line.find("SFR paging") != std::string::npos;
}

// A line that writes nothing: empty, a brace or a comment.
bool WritesNothing(const std::string& line) {
    const size_t at = line.find_first_not_of(' ');
    return at == std::string::npos || line == "{" || line.compare(at, 2, "//") == 0 || line[at] == ';';
}

// The SFR page switch lines of the code, each with the function it is in and where it stands:
// at the function's start (before anything the function writes, its prologue), or before the
// next line that is no switch.
std::vector<std::string> PageSwitches(const std::vector<std::string>& code) {
    std::vector<std::string> out;
    std::string function;
    bool start = false;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i].rfind("void ", 0) == 0) function = code[i];
        if (code[i] == "{") start = true;
        if (!IsPageSwitch(code[i])) {
            if (!WritesNothing(code[i])) start = false;
            continue;
        }
        size_t next = i + 1;
        while (next < code.size() && IsPageSwitch(code[next])) ++next;
        out.push_back(function + ": " + Quote(code[i]) +
                      (start ? " at its start" : " before " + (next < code.size() ? Quote(code[next]) : "the end")));
    }
    return out;
}

// The entries of `a` that `b` lacks, one a line after `mark`.
std::string Missing(const std::vector<std::string>& a, std::vector<std::string> b, const char* mark) {
    std::string out;
    for (const std::string& entry : a) {
        auto it = std::find(b.begin(), b.end(), entry);
        if (it == b.end())
            out += std::string("  ") + mark + " " + entry + "\n";
        else
            b.erase(it);
    }
    return out;
}

} // namespace

// The sheet of each command given (each Peripherals command of the active part when none is),
// ended with OK as it opened, every page looked at: the code keeps its SFR page switch lines,
// each in its function before the same line.
void Runner::OkKeepsPaging(const Line& line) {
    CMDIFrameWnd& main = Main(line);
    Commands commands;
    for (size_t i = 0; i < line.args.size(); ++i)
        commands.emplace_back(UINT(Number(line, i)), "command " + std::to_string(Number(line, i)));
    const bool all = commands.empty();
    if (all) commands = PeripheralCommands(main);
    std::string faults;
    for (const auto& [id, name] : commands) {
        if (main.IsCommandGreyed(id)) {
            if (!all) Fail(line, "the command " + std::to_string(id) + " is greyed");
            continue;
        }
        const std::vector<std::string> before = PageSwitches(CodeLines(line));
        Drive drive;
        drive.mode = Drive::Mode::Keep;
        DriveCommand(line, id, name, drive);
        const std::vector<std::string> after = PageSwitches(CodeLines(line));
        const std::string changed = Missing(before, after, "lost") + Missing(after, before, "added");
        if (!changed.empty())
            faults += name + " (" + std::to_string(id) + "):\n" + changed +
                      (drive.answered.empty() ? "" : "  answered:\n" + drive.answered);
    }
    if (!faults.empty()) Fail(line, "OK on a sheet as it opened changes the SFR page switch lines:\n" + faults);
}

namespace {

// The register a code line writes: its first word ("    PCA0MD    |= 0x40;" writes PCA0MD), or in
// assembler the word after the instruction ("    mov  RSTSRC,    #002h" writes RSTSRC; a call
// "    lcall PCA_Init" names the function it calls, as "    PCA_Init();" does).
std::string WrittenRegister(const std::string& line) {
    auto word = [&line](size_t from) {
        const size_t first = line.find_first_not_of(' ', from);
        if (first == std::string::npos) return std::pair<std::string, size_t>{"", line.size()};
        size_t end = first;
        while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
        return std::pair<std::string, size_t>{line.substr(first, end - first), end};
    };
    const auto [first, end] = word(0);
    for (const char* instruction : {"mov", "orl", "anl", "clr", "setb", "lcall"})
        if (first == instruction) return word(end).first;
    return first;
}

// Each line of the code that writes something, with the function it is in: in C the function's
// head ("void PCA_Init()"), in assembler "assembler" and the function's label ("assembler
// PCA_Init"): Init_Device and each label it calls, not the labels of wait loops within a function.
// A function's end ("}", "    ret") is no line of its own.
std::vector<std::string> LinesInFunctions(const std::vector<std::string>& code) {
    std::set<std::string> labels = {"Init_Device:"};
    for (const std::string& l : code)
        if (l.rfind("    lcall ", 0) == 0) labels.insert(l.substr(10) + ":");
    std::vector<std::string> out;
    std::string function;
    for (const std::string& l : code) {
        if (l.rfind("void ", 0) == 0)
            function = l;
        else if (labels.count(l))
            function = "assembler " + l.substr(0, l.size() - 1);
        if (!WritesNothing(l) && l != "}" && l != "    ret") out.push_back(function + ": " + Quote(l));
    }
    return out;
}

// The register a LinesInFunctions entry writes (a call: the function it calls).
std::string EntryRegister(const std::string& entry) {
    const size_t quote = entry.find(": \"");
    return quote == std::string::npos ? "" : WrittenRegister(entry.substr(quote + 3));
}

// The name of the function of a LinesInFunctions entry ("void Reset_Sources_Init()" and
// "assembler Reset_Sources_Init" give Reset_Sources_Init).
std::string EntryFunction(const std::string& entry) {
    const std::string assembler = "assembler ";
    if (entry.rfind(assembler, 0) == 0) return entry.substr(assembler.size(), entry.find(": \"") - assembler.size());
    const size_t head = entry.find("void ");
    const size_t open = entry.find('(', head);
    return head == std::string::npos || open == std::string::npos ? "" : entry.substr(head + 5, open - head - 5);
}

// The entries (LinesInFunctions lines, one a line after a mark) that no exception covers, one a
// line: `covers` tells whether the lines of a register are excepted; in the functions of those
// lines the page switches follow them and, where a function comes or goes with them, its head and
// its call.
std::string Uncovered(const std::vector<std::string>& entries, const std::function<bool(const std::string&)>& covers) {
    std::set<std::string> touched;
    std::vector<bool> kept(entries.size());
    for (size_t e = 0; e < entries.size(); ++e)
        if (covers(EntryRegister(entries[e]))) {
            kept[e] = true;
            touched.insert(EntryFunction(entries[e]));
        }
    std::string out;
    for (size_t e = 0; e < entries.size(); ++e) {
        const std::string reg = EntryRegister(entries[e]), function = EntryFunction(entries[e]);
        const bool follows = touched.count(function) && (reg == "SFRPAGE" || reg == "void");
        const bool call = touched.count(reg) != 0;
        if (!kept[e] && !follows && !call) out += "  " + entries[e] + "\n";
    }
    return out;
}

} // namespace

void Runner::ImportOkKeepsCode(const Line& line) {
    const std::string named = Text(line, 0);
    std::vector<std::string> values;
    bool alone = false;
    // An exception: the command, the register (a name ending in "*" covers every register it
    // begins), the part ("": every part), as the line wrote it.
    struct Exception {
        UINT command;
        std::string reg, part, text;
        bool Covers(UINT id, const std::string& r, const std::string& p) const {
            const bool prefix = !reg.empty() && reg.back() == '*';
            return id == command && (part.empty() || part == p) &&
                   (prefix ? r.compare(0, reg.size() - 1, reg, 0, reg.size() - 1) == 0 && r.size() >= reg.size() - 1
                           : r == reg);
        }
    };
    std::vector<Exception> excepted;
    std::set<size_t> used;
    for (size_t i = 1; i < line.args.size(); ++i) {
        const Arg& arg = line.args[i];
        if (arg.key == "except") {
            const size_t colon = arg.value.find(':'), second = arg.value.find(':', colon + 1);
            if (colon == std::string::npos || colon + 1 == arg.value.size())
                Fail(line, "an exception is except=COMMAND:REGISTER or except=COMMAND:REGISTER:PART");
            const bool hasPart = second != std::string::npos;
            excepted.push_back({UINT(std::strtoul(arg.value.c_str(), nullptr, 10)),
                                arg.value.substr(colon + 1, hasPart ? second - colon - 1 : std::string::npos),
                                hasPart ? arg.value.substr(second + 1) : "", arg.value});
        } else if (arg.key.empty() && arg.value == "alone") {
            alone = true;
        } else if (arg.key.empty()) {
            const bool flip = !arg.value.empty() && arg.value[0] == '^';
            char* end = nullptr;
            std::strtoul(arg.value.c_str() + (flip ? 1 : 0), &end, 0);
            if (arg.value.size() <= size_t(flip) || *end) Fail(line, "not a value: " + Quote(arg.value));
            values.push_back(arg.value);
        } else {
            Fail(line, "expect-import-ok-keeps-code takes values, alone and except=COMMAND:REGISTER");
        }
    }
    if (values.empty()) Fail(line, "expect-import-ok-keeps-code needs a value");
    std::vector<std::string> parts = {named};
    const std::vector<CString>& families = CNewProjectDlg::Families();
    if (std::find(families.begin(), families.end(), CString(named.c_str())) != families.end()) {
        parts.clear();
        // The parts an XML configuration can name.
        for (const CString& part : CNewProjectDlg::PartsOf(named.c_str()))
            if (!DeviceTables::FamilyForPart(part).IsEmpty()) parts.push_back(part.str());
    }
    auto closeImport = [&] {
        if (CDocument* doc = Main(line).GetActiveDocument()) doc->SetModifiedFlag(FALSE);
        RouteCommand(line, 57602);
    };
    std::string faults;
    for (const std::string& part : parts) {
        // The part's tables, from an import of nothing.
        Import(line, part, {});
        std::vector<std::pair<std::string, BYTE>> tables;
        if (const auto* doc = dynamic_cast<const CDeviceDocument*>(Main(line).GetActiveDocument()))
            for (const auto& [id, p] : doc->deviceData.periphs)
                for (const Reg& r : p.regs)
                    if (std::none_of(tables.begin(), tables.end(),
                                     [&](const auto& t) { return t.first == r.name.str(); }))
                        tables.emplace_back(r.name.str(), r.resetValue);
        closeImport();
        using Sfrs = std::vector<std::pair<std::string, unsigned long>>;
        std::vector<std::pair<std::string, Sfrs>> imports;
        for (const std::string& v : values) {
            const bool flip = v[0] == '^';
            const unsigned long n = std::strtoul(v.c_str() + (flip ? 1 : 0), nullptr, 0) & 0xFF;
            Sfrs all;
            for (const auto& [name, reset] : tables) {
                const unsigned long value = flip ? (reset ^ n) : n;
                if (value == reset) continue;
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02lX", value);
                if (alone) imports.push_back({name + "=" + hex, {{name, value}}});
                else all.emplace_back(name, value);
            }
            if (!alone) imports.push_back({"every register at " + v, all});
        }
        for (const auto& [what, sfrs] : imports) {
            Import(line, part, sfrs);
            CMDIFrameWnd& main = Main(line);
            std::string found;
            std::string running = RunningWatchdogWrites(line);
            for (const auto& [id, name] : PeripheralCommands(main)) {
                if (main.IsCommandGreyed(id)) continue;
                const std::vector<std::string> before = LinesInBothLanguages(line);
                Drive drive;
                drive.mode = Drive::Mode::Keep;
                DriveCommand(line, id, part + " " + what + ": " + name, drive);
                const std::vector<std::string> after = LinesInBothLanguages(line);
                std::vector<std::string> entries;
                for (const auto& [mark, from, to] :
                     {std::tuple{"lost", &before, &after}, std::tuple{"added", &after, &before}}) {
                    std::istringstream lines(Missing(*from, *to, mark));
                    for (std::string entry; std::getline(lines, entry);) entries.push_back(entry);
                }
                const UINT command = id;
                const std::string changed = Uncovered(entries, [&](const std::string& reg) {
                    bool covered = false;
                    for (size_t x = 0; x < excepted.size() && !covered; ++x)
                        if (excepted[x].Covers(command, reg, part)) {
                            used.insert(x);
                            covered = true;
                        }
                    return covered;
                });
                if (!changed.empty())
                    found += "  " + name + " (" + std::to_string(id) + "):\n" + changed +
                             (drive.answered.empty() ? "" : "   answered:\n" + drive.answered);
            }
            if (running.empty()) running = RunningWatchdogWrites(line);
            if (!running.empty()) found += "  the watchdog's registers written while it runs:\n" + running;
            if (!found.empty()) faults += part + ", " + what + ":\n" + found;
            closeImport();
        }
    }
    for (size_t x = 0; x < excepted.size(); ++x)
        if (!used.count(x)) faults += "except=" + excepted[x].text + " is never needed\n";
    if (!faults.empty()) Fail(line, "OK on a sheet as it opened after an import changes the code:\n" + faults);
}

namespace {

// The page switch lines of a record's texts, each with the text it stands in.
std::vector<std::string> RecordPageSwitches(const Periph& p) {
    std::vector<std::string> out;
    auto add = [&out](const std::string& where, const CString& text) {
        std::istringstream in(text.str());
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            if (IsPageSwitch(l)) out.push_back(where + ": " + Quote(l));
        }
    };
    add("C prefix", p.cPrefix);
    add("assembler prefix", p.asmPrefix);
    for (const Reg& r : p.regs)
        for (const auto& [what, text] : {std::pair{" C before", &r.cBefore}, std::pair{" assembler before", &r.asmBefore},
                                         std::pair{" C after", &r.cAfter}, std::pair{" assembler after", &r.asmAfter}})
            add(r.name.str() + what, *text);
    return out;
}

} // namespace

// The records the active part window's import gave no value keep the page switch lines of a new
// document of the family and part named (an import pages only the records it reached), but the
// records of the exceptions (except=ID), whose texts a family's import fix-up writes.
void Runner::UnreachedPagingAsNew(const Line& line) {
    std::set<int> excepted;
    for (size_t i = 2; i < line.args.size(); ++i) {
        if (line.args[i].key != "except") Fail(line, "expect-unreached-paging-as-new takes except=ID after the part");
        excepted.insert(int(std::strtol(line.args[i].value.c_str(), nullptr, 10)));
    }
    CMDIFrameWnd& main = Main(line);
    const auto* imported = dynamic_cast<const CDeviceDocument*>(main.GetActiveDocument());
    if (!imported || !imported->importedSFRs) Fail(line, "the active part window holds no import");
    New(line, Text(line, 0), Text(line, 1));
    const auto* fresh = dynamic_cast<const CDeviceDocument*>(main.GetActiveDocument());
    if (!fresh || fresh == imported) Fail(line, "no new part window is active");
    std::string faults;
    bool reached = false;
    for (const auto& [id, p] : imported->deviceData.periphs) {
        if (imported->ReceivedImport(p)) {
            reached = true;
            continue;
        }
        if (excepted.count(id)) continue;
        const auto it = fresh->deviceData.periphs.find(id);
        const std::vector<std::string> got = RecordPageSwitches(p),
                                       want = it == fresh->deviceData.periphs.end() ? std::vector<std::string>{}
                                                                                    : RecordPageSwitches(it->second);
        const std::string changed = Missing(want, got, "lost") + Missing(got, want, "added");
        if (!changed.empty()) faults += "record " + std::to_string(id) + " " + Quote(p.cHeader.str()) + ":\n" + changed;
    }
    RouteCommand(line, 57602);
    if (!reached) Fail(line, "the import reached no record");
    if (!faults.empty()) Fail(line, "records the import did not reach differ from a new document's:\n" + faults);
}

// The sheet of each command given (each Peripherals command of the active part when none is),
// opened and ended with OK at once, and again with each other page shown alone before OK: the
// code keeps every line, in C and in assembler, each in its function (a look may add what the sheet's rules derive,
// such as an ARSEL run, but drops no line and changes no value).
std::string Runner::LookKeepsCode(const Line& line, const Commands& given) {
    CMDIFrameWnd& main = Main(line);
    const Commands commands = given.empty() ? PeripheralCommands(main) : given;
    std::string faults;
    for (const auto& [id, name] : commands) {
        if (main.IsCommandGreyed(id)) {
            if (!given.empty()) Fail(line, "the command " + std::to_string(id) + " is greyed");
            continue;
        }
        for (int page = 0, pages = 1; page < pages; ++page) {
            const std::vector<std::string> before = LinesInBothLanguages(line);
            Drive drive;
            drive.mode = Drive::Mode::Keep;
            drive.page = page;
            DriveCommand(line, id, name, drive);
            pages = drive.pages;
            std::vector<std::string> entries;
            std::istringstream lines(Missing(before, LinesInBothLanguages(line), "lost"));
            for (std::string entry; std::getline(lines, entry);) entries.push_back(entry);
            const std::string lost = Uncovered(entries, [](const std::string&) { return false; });
            if (lost.empty()) continue;
            const std::string shown = drive.shown.empty() ? "" : drive.shown.back().caption;
            faults += name + " (" + std::to_string(id) + "), " +
                      (page == 0 ? "OK at once" : "\"" + shown + "\" shown, OK") + ":\n" + lost +
                      (drive.answered.empty() ? "" : "  answered:\n" + drive.answered);
        }
    }
    return faults;
}

std::vector<std::string> Runner::LinesInBothLanguages(const Line& line) {
    std::vector<std::string> lines = LinesInFunctions(CodeLines(line));
    auto* doc = dynamic_cast<CDeviceDocument*>(Main(line).GetActiveDocument());
    if (!doc) Fail(line, "no part window is open");
    const int shown = doc->deviceData.codeFormat;
    doc->deviceData.codeFormat = shown == 0 ? 1 : 0;
    const CString other = doc->GenerateCode();
    doc->deviceData.codeFormat = shown;
    for (std::string& entry : LinesInFunctions(SplitCodeLines(other.str()))) lines.push_back(std::move(entry));
    return lines;
}

// The families whose watchdog lives in the counter array: its module (a second one where two
// modules can be the watchdog) and whether it is off at reset.
struct CounterWatchdog {
    const char* family;
    int module, second = -1;
    bool startsOff = false;
};
const std::vector<CounterWatchdog> kCounterWatchdogs = {
    {"Abrel", 5},  {"Ambrek", 2}, {"Brisko", 5}, {"Calvet", 2}, {"Corvish", 2}, {"Dravik", 2},
    {"Dunmar", 5}, {"Elvrin", 2}, {"Erwold", 5}, {"Forsk", 2},  {"Galmor", 2},  {"Gorvan", 5},
    {"Helvik", 5}, {"Hennik", 4}, {"Imbral", 4}, {"Isvar", 2},  {"Jorvek", 5},  {"Kelmar", 4},
    {"Marrek", 2}, {"Quenmar", 4, 5, true},      {"Rivask", 5}, {"Tarven", 4},  {"Ulvric", 2},
    {"Vantor", 4}, {"Wendal", 4}, {"Yelvik", 5},
};

// The lines (LinesInFunctions entries of one language, in Init_Device's call order) that write the
// counter array watchdog's mode register, its counter, its module's mode or its compare while the
// watchdog runs: from reset (unless it starts off) until a line clears the enable bit, and again
// once a line sets the enable or the lock bit (a lock for good).
std::string WatchdogRunningWrites(const std::vector<std::string>& entries, const CounterWatchdog& w) {
    std::map<std::string, std::vector<std::string>> functions;
    for (const std::string& e : entries) {
        const size_t quote = e.find(": \"");
        if (quote != std::string::npos) functions[EntryFunction(e)].push_back(e.substr(quote + 3, e.size() - quote - 4));
    }
    // Of two modules that can be the watchdog, those whose compare the enable or lock line follows
    // (both when neither is followed).
    std::set<int> modules = {w.module, w.second};
    if (w.second >= 0) {
        std::set<int> followed;
        for (const auto& [function, lines] : functions)
            for (size_t i = 0; i + 1 < lines.size(); ++i)
                for (int m : modules)
                    if (WrittenRegister(lines[i]) == "PCA0CPL" + std::to_string(m) &&
                        WrittenRegister(lines[i + 1]) == "PCA0MD" &&
                        (lines[i + 1].find("|=") != std::string::npos || lines[i + 1].find("orl") != std::string::npos))
                        followed.insert(m);
        if (!followed.empty()) modules = followed;
    }
    std::set<std::string> counted = {"PCA0MD", "PCA0L", "PCA0H"};
    for (int m : modules)
        if (m >= 0) {
            counted.insert("PCA0CPL" + std::to_string(m));
            counted.insert("PCA0CPM" + std::to_string(m));
        }
    bool running = !w.startsOff, locked = false;
    std::string out;
    std::function<void(const std::string&, int)> run = [&](const std::string& function, int depth) {
        for (const std::string& l : functions[function]) {
            const std::string reg = WrittenRegister(l);
            if (depth < 4 && reg != function && functions.count(reg)) {
                run(reg, depth + 1);
                continue;
            }
            if (!counted.count(reg)) continue;
            // The operation and its value, in C ("REG = 0x48;", "|=", "&= ~0x40") or assembler
            // ("mov REG, #048h", "orl", "anl").
            std::string op = l.find("|=") != std::string::npos ? "|" : l.find("&=") != std::string::npos ? "&" : "=";
            const std::string word = l.substr(l.find_first_not_of(' '), 3);
            if (word == "orl") op = "|";
            if (word == "anl") op = "&";
            unsigned value = 0;
            const size_t hash = l.find('#'), hex = l.find("0x");
            if (hash != std::string::npos)
                value = unsigned(std::strtoul(l.c_str() + hash + 1, nullptr, 16));
            else if (hex != std::string::npos)
                value = unsigned(std::strtoul(l.c_str() + hex, nullptr, 16));
            if (hash == std::string::npos && l.find('~') != std::string::npos) value = ~value & 0xFF;
            // A locked watchdog cannot be stopped.
            if (reg == "PCA0MD" && op == "&") {
                running = running && (locked || (value & 0x40));
                continue;
            }
            if (reg == "PCA0MD" && op == "|") {
                running = running || (value & 0x60);
                locked = locked || (value & 0x20);
                continue;
            }
            if (running) out += "  " + function + ": " + Quote(l) + "\n";
            if (reg == "PCA0MD") {
                running = locked || (value & 0x60);
                locked = locked || (value & 0x20);
            }
        }
    };
    run("Init_Device", 0);
    return out;
}

std::string Runner::RunningWatchdogWrites(const Line& line) {
    auto* doc = dynamic_cast<CDeviceDocument*>(Main(line).GetActiveDocument());
    if (!doc) Fail(line, "no part window is open");
    std::string file = ModulePath(line, *doc);
    file = file.substr(file.rfind('/') + 1);
    const auto w = std::find_if(kCounterWatchdogs.begin(), kCounterWatchdogs.end(),
                                [&](const CounterWatchdog& c) { return file == "Dev" + std::string(c.family) + ".so"; });
    std::vector<std::string> c, assembler;
    for (std::string& e : LinesInBothLanguages(line)) (e.rfind("assembler ", 0) == 0 ? assembler : c).push_back(std::move(e));
    if (w != kCounterWatchdogs.end()) return WatchdogRunningWrites(c, *w) + WatchdogRunningWrites(assembler, *w);
    // A family the table leaves out writes no counter array watchdog's stop line.
    for (const std::string& e : c)
        if (e.find("\"    PCA0MD    &= ~0x40;\"") != std::string::npos)
            Fail(line, file + " stops a counter array watchdog, and the check knows no watchdog module of its family");
    return "";
}

void Runner::ExpectLookKeepsCode(const Line& line) {
    Commands commands;
    for (size_t i = 0; i < line.args.size(); ++i)
        commands.emplace_back(UINT(Number(line, i)), "command " + std::to_string(Number(line, i)));
    const std::string faults = LookKeepsCode(line, commands);
    if (!faults.empty()) Fail(line, "a look at a sheet drops code lines:\n" + faults);
}

// The sheet of each Peripherals command of each part of each family, measured as the Qt host
// shows it on this scenario's screen, in the resolution the view starts in and, where the view has
// "&High Res" and starts without it, again after choosing it (and Yes to its question); with
// --shots each page's picture is written too, as PART/COMMAND-PAGE.png (PART-high/... at high
// resolution).
void Runner::ForEachSheet(const Line& line,
                          const std::function<void(const CString& family, const CString& part, bool high, UINT id,
                                                   const std::string& name)>& drive) {
    ForEachPart(line, {}, [&](const CString& family, const CString& part) {
        CMDIFrameWnd& main = Main(line);
        auto each = [&](bool high) {
            for (const auto& [id, name] : PeripheralCommands(main))
                if (!main.IsCommandGreyed(id)) drive(family, part, high, id, name);
        };
        each(false);
        const CMenu menu = main.BuildDisplayMenu();
        if (const MenuItem* high = FindItem(menu.Items(), "&High Res"); high && !high->checked) {
            Drive yes;
            yes.agree = true;
            drive_ = &yes;
            try {
                RouteCommand(line, high->id);
            } catch (...) {
                drive_ = nullptr;
                throw;
            }
            drive_ = nullptr;
            const CMenu after = main.BuildDisplayMenu();
            const MenuItem* now = FindItem(after.Items(), "&High Res");
            if (!now || !now->checked) Fail(line, part.str() + ": \"&High Res\" does not switch to high resolution");
            each(true);
        }
    });
}

void Runner::SheetsFit(const Line& line, CSize most, const std::map<SheetKey, CSize>& allowed, bool texts) {
    std::string faults, cut;
    ForEachSheet(line, [&](const CString& family, const CString& part, bool high, UINT id, const std::string& name) {
        Drive drive;
        drive.mode = Drive::Mode::Measure;
        drive.checkTexts = texts && !high;
        if (!shotsFolder_.empty()) {
            std::string folderName = part.str() + (high ? "-high" : "");
            std::replace(folderName.begin(), folderName.end(), '/', '-');
            std::filesystem::path folder = std::filesystem::path(shotsFolder_) / name_ / folderName;
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            drive.shots = (folder / std::to_string(id)).string();
        }
        const std::string where = part.str() + (high ? " at high resolution" : "") + ": " + name;
        DriveCommand(line, id, where, drive);
        auto it = allowed.find({family.str(), id, high});
        const CSize room = it == allowed.end() ? most : it->second;
        if (drive.size.cx > room.cx || drive.size.cy > room.cy)
            faults += where + " (" + std::to_string(id) + ") is " + std::to_string(drive.size.cx) + "x" +
                      std::to_string(drive.size.cy) + " (" + drive.templates + " dialog units)\n";
        std::istringstream lines(drive.textFaults);
        for (std::string fault; std::getline(lines, fault);) cut += part.str() + " " + fault + "\n";
    });
    if (!faults.empty())
        faults = "sheets larger than " + std::to_string(most.cx) + "x" + std::to_string(most.cy) + ":\n" + faults;
    if (!cut.empty()) faults += "status texts cut:\n" + cut;
    if (!faults.empty()) Fail(line, faults);
}

// Every grid of every page of every Peripherals sheet of every part, at both resolutions, as the
// page fills it on opening: every unmerged cell text whole within its cell.
// A family's cell text named in `excused` may be cut (each must be).
void Runner::GridsWhole(const Line& line, const std::set<std::pair<std::string, std::string>>& excused) {
    std::string faults;
    std::set<std::pair<std::string, std::string>> used;
    ForEachSheet(line, [&](const CString& family, const CString& part, bool high, UINT id, const std::string& name) {
        Drive drive;
        drive.checkGrids = true;
        const std::string where = part.str() + (high ? " at high resolution" : "") + ": " + name;
        DriveCommand(line, id, where, drive);
        std::istringstream lines(drive.gridFaults);
        for (std::string fault; std::getline(lines, fault);) {
            bool excuse = false;
            for (const auto& e : excused)
                if (e.first == family.str() && fault.find("cuts \"" + e.second + "\"") != std::string::npos) {
                    excuse = true;
                    used.insert(e);
                }
            if (!excuse) faults += where + " (" + std::to_string(id) + "): " + fault + "\n";
        }
    });
    for (const auto& e : excused)
        if (!used.count(e)) faults += e.first + " shows \"" + e.second + "\" whole: drop it from the exceptions\n";
    if (!faults.empty()) Fail(line, "grids that cut their texts:\n" + faults);
}

void Runner::RoundTripPages(const Line& line) {
    const bool variantGiven = !line.args.empty() && line.args[0].key.empty();
    std::string faults = RoundTripPart(line, variantGiven ? int(Number(line, 0)) : 0, {}, OffMenuCommands(line));
    if (!faults.empty()) Fail(line, "pages do not show again what they stored:\n" + faults);
}

// Each part the New Project dialog lists for the family, made new, driven and closed.
// Ids after the family name are commands that its parts grey; command=ID drives a command that no
// menu carries as well.
void Runner::RoundTripFamily(const Line& line, const std::string& family) {
    std::set<UINT> greyed;
    for (size_t i = 1; i < line.args.size(); ++i)
        if (line.args[i].key.empty()) greyed.insert(UINT(Number(line, i)));
    const std::vector<UINT> offMenu = OffMenuCommands(line);
    WalkFamily(line, family, "pages do not show again what they stored",
               [&](int variant) { return RoundTripPart(line, variant, greyed, offMenu); });
}

} // namespace scenario

namespace scenario {

std::string Runner::CloseAnsweringNo(const Line& line) {
    Drive close;
    drive_ = &close;
    try {
        RouteCommand(line, 57602);
    } catch (...) {
        drive_ = nullptr;
        throw;
    }
    drive_ = nullptr;
    return close.answered;
}

void Runner::ChangesMark(const Line& line) {
    std::set<std::string> families;
    for (size_t i = 0; i < line.args.size(); ++i) families.insert(Text(line, i));
    if (!families.empty()) return ForEachPart(line, families, [&](const CString&, const CString&) { ChangesMarkPart(line); });
    ChangesMarkPart(line);
}

void Runner::ChangesMarkPart(const Line& line) {
    CMDIFrameWnd& main = Main(line);
    if (!main.GetActiveDocument()) Fail(line, "no part window is open");
    const std::string title = main.GetActiveDocument()->GetTitle().str();
    const std::string path = Path("changes-mark.tqn");
    auto file = [&](UINT command) {
        autoPath_ = path;
        autoFile_ = true;
        RouteCommand(line, command);
        if (autoFile_) {
            autoFile_ = false;
            Fail(line, "no file dialog was shown for " + path);
        }
    };
    file(57604);
    const Commands commands = PeripheralCommands(main);
    UINT resetAll = 0;
    {
        CMenu menu = main.BuildDisplayMenu();
        for (const MenuItem& m : menu.Items())
            if (m.text == "&Peripherals")
                if (const MenuItem* r = FindItem(m.popup, "Reset All")) resetAll = r->id;
    }
    if (!resetAll) Fail(line, "the active menu has no Reset All");
    CloseAnsweringNo(line);
    std::string saved;
    {
        std::ifstream in(path, std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (saved.empty()) Fail(line, "the project was not saved");

    auto open = [&]() -> CDeviceDocument* {
        file(57601);
        auto* doc = dynamic_cast<CDeviceDocument*>(Main(line).GetActiveDocument());
        if (!doc) Fail(line, "the saved project did not open");
        return doc;
    };
    // What the save question must do after an action: come when the code or a clock changed and
    // not while the project's bytes are its file's; come always; never come.
    enum class Question { ByChange, Always, Never };
    std::string faults;
    // Opens the project, runs `act` (which returns what it answered), then closes it.
    auto check = [&](const std::string& what, Question expected, const std::function<std::string()>& act) {
        CDeviceDocument* doc = open();
        const std::vector<std::string> code = CodeLines(line);
        const CDeviceDocument::ClockValues clocks = doc->Clocks();
        const std::string answered = act();
        CArchive ar;
        doc->Serialize(ar);
        const bool same = std::string(ar.Bytes().begin(), ar.Bytes().end()) == saved;
        const bool changed = CodeLines(line) != code || doc->Clocks() != clocks;
        const std::string question = "  message " + Quote("Save changes to " + doc->GetTitle().str() + "?") + "\n";
        const std::string asked = CloseAnsweringNo(line);
        const std::string after = answered.empty() ? "\n" : ", answered:\n" + answered;
        if (!asked.empty() && asked != question)
            faults += what + ": closing shows\n" + asked;
        else if (asked.empty() && (expected == Question::Always || (expected == Question::ByChange && changed)))
            faults += what + (expected == Question::Always ? "" : ": the code or a clock changed") +
                      ": closing asks nothing" + after;
        else if (!asked.empty() && (expected == Question::Never || (expected == Question::ByChange && same)))
            faults += what + (expected == Question::Never ? "" : ": the project is as saved") + ": closing asks" + after;
    };
    for (const auto& [id, name] : commands) {
        if (main.IsCommandGreyed(id)) continue;
        int pages = 1;
        for (int page = -1; page < pages; ++page) {
            const std::string what = name + " (" + std::to_string(id) + ")" +
                                     (page < 0 ? " as it opened" : ", page " + std::to_string(page + 1) + " changed");
            check(what, Question::ByChange, [&, id = id, name = name] {
                Drive drive;
                drive.mode = page < 0 ? Drive::Mode::Keep : Drive::Mode::Change;
                drive.page = page;
                DriveCommand(line, id, name, drive);
                pages = drive.pages;
                return drive.answered;
            });
        }
    }
    // Reset All answered Yes is a change whatever the project held.
    for (bool yes : {true, false})
        check(std::string("Reset All answered ") + (yes ? "Yes" : "No"), yes ? Question::Always : Question::Never, [&] {
            Drive reset;
            reset.agree = yes;
            drive_ = &reset;
            try {
                RouteCommand(line, resetAll);
            } catch (...) {
                drive_ = nullptr;
                throw;
            }
            drive_ = nullptr;
            if (reset.answered != "  message " + Quote("Reset all peripheral data to default?") + "\n")
                faults += "Reset All asked:\n" + reset.answered;
            return reset.answered;
        });
    if (!faults.empty())
        Fail(line, "the save question of " + Quote(title) + " saved and opened again:\n" + faults);
    open();
}

} // namespace scenario
