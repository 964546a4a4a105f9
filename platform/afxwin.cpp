/*
 * Keeps windows as an in-memory tree of WndState nodes, with CWnd objects attached to them as
 * their C++ face. Calls from the program change a node directly or through SendMessage and report
 * the change to the host with AfxWindowChanged. User actions in afxuser change the same nodes,
 * then notify the parent, whose OnCommand finds the handler in the message maps. Dialogs and
 * sheets build their nodes, own them through m_ownedState and run under the host until EndDialog,
 * while the DDX functions carry values between members and controls. Posted messages wait in one
 * shared queue that is drained after a user action.
 */
#include "afxwin.h"
#include "afxfocus.h"

#include "afxdoc.h"

#include "Grid.h"
#include "Host.h"
#include "RichText.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstdlib>
#include <deque>

// ---------------------------------------------------------------------------------------------
// Window state

WndState* WndState::Child(UINT childId) const {
    // Searches direct children and returns the first match, so of two controls with one id the
    // earlier wins. One level is enough for a dialog, because CreateControls hangs the contents of
    // group boxes on the dialog itself.
    for (const auto& c : children)
        if (c->id == childId) return c.get();
    return nullptr;
}

WndState* WndState::TopLevel() {
    WndState* w = this;
    while (w->parent) w = w->parent;
    return w;
}

// One disabled ancestor is enough to block a control. The control's own flag is not touched, so
// enabling the ancestor again brings back the earlier state.
bool WndState::IsEffectivelyEnabled() const {
    for (const WndState* w = this; w; w = w->parent)
        if (!w->enabled) return false;
    return true;
}

bool WndState::IsEffectivelyVisible() const {
    for (const WndState* w = this; w; w = w->parent)
        if (!w->visible) return false;
    return true;
}

bool WndState::IsRadio() const {
    return kind == WndKind::Button && (ButtonType() == BS_RADIOBUTTON || ButtonType() == BS_AUTORADIOBUTTON);
}

bool WndState::IsCheckBox() const {
    if (kind != WndKind::Button) return false;
    int t = ButtonType();
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}

// The second argument is a set of WC_ bits, so one call can report several changes. A null handle
// is ignored.
void AfxWindowChanged(HWND wnd, UINT what) {
    if (wnd) CHost::Current().WindowChanged(wnd, what);
}

static void DestroyState(std::unique_ptr<WndState>& state);

// ---------------------------------------------------------------------------------------------
// Message maps

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The null base pointer ends the outer walk in FindEntry and the End entry ends the inner one;
    // every map needs its End entry, since no length is stored.
    static const AFX_MSGMAP_ENTRY entries[] = {{AfxMsgKind::End, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// Searches from the map of the object's own class towards the bases and takes the first match. An
// entry in a derived class therefore overrides one for the same id in its base.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(AfxMsgKind kind, int code, UINT id) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->entries; e->kind != AfxMsgKind::End; ++e) {
            // The id range includes both ends; an entry for a single id has the same first and
            // last id.
            if (id < e->firstId || id > e->lastId) continue;
            if (kind == AfxMsgKind::Command || kind == AfxMsgKind::Notify) {
                // A command is the notification with code 0 (BN_CLICKED).
                bool isCommandEntry = e->kind == AfxMsgKind::Command ||
                                      (e->kind == AfxMsgKind::Notify && e->code == CN_COMMAND);
                // A nonzero code such as EN_CHANGE matches only a Notify entry with that very
                // code, so a plain Command entry is not triggered by other notifications from a
                // control with its id.
                if (code == CN_COMMAND ? isCommandEntry : (e->kind == AfxMsgKind::Notify && e->code == code))
                    return e;
            } else if (e->kind == kind) {
                // Other kinds, such as UpdateUI, are matched by id alone; the code is not
                // compared.
                return e;
            }
        }
    }
    return nullptr;
}

// The result tells whether a handler exists, not what it did. With query set the handler isn't
// run, which lets a caller ask whether a command has a receiver.
BOOL CCmdTarget::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    AfxMsgKind kind = code == CN_UPDATE_COMMAND_UI ? AfxMsgKind::UpdateUI
                      : code == CN_COMMAND         ? AfxMsgKind::Command
                                                   : AfxMsgKind::Notify;
    const AFX_MSGMAP_ENTRY* e = FindEntry(kind, code, id);
    if (!e) return FALSE;
    if (!query) {
        // Handlers are called with an argument object in any case; a plain command gets a default
        // one.
        AFX_MSGARGS none;
        e->fn(this, id, args ? *args : none);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// CWnd

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{AfxMsgKind::End, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

// Clears the back pointer in the node, so that FromHandle can't hand out an object that has been
// destroyed.
CWnd::~CWnd() { Detach(); }

// Keeps node and object in a one-to-one link: this object lets go of its old node, and an earlier
// owner of the new node loses its handle. A null handle returns FALSE and leaves the present link
// as it was.
BOOL CWnd::Attach(HWND wnd) {
    if (!wnd) return FALSE;
    Detach();
    m_hWnd = wnd;
    if (wnd->owner && wnd->owner != this) wnd->owner->m_hWnd = nullptr;
    wnd->owner = this;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND w = m_hWnd;
    // A temporary wrapper has a handle without being the owner, so the owner is cleared only when
    // it is this object. The node itself lives on.
    if (w && w->owner == this) w->owner = nullptr;
    m_hWnd = nullptr;
    return w;
}

// The wrapper's class follows the kind of control, so that the methods of that control are there
// when GetDlgItem finds no attached object. Kinds without a case, such as a grid, get a plain
// CWnd.
static CWnd* MakeWrapper(WndKind kind, DWORD style) {
    switch (kind) {
    case WndKind::Button: return new CButton;
    case WndKind::Edit: return new CEdit;
    case WndKind::ComboBox: return new CComboBox;
    case WndKind::ListBox: return new CListBox;
    case WndKind::Static: return new CStatic;
    case WndKind::Slider: return new CSliderCtrl;
    case WndKind::ScrollBar: return new CScrollBar;
    default: return new CWnd;
    }
}

// An attached object comes first, so messages reach its overrides. Otherwise a wrapper is made on
// first request and kept in the node, which means repeated calls return the same pointer and
// nobody has to delete it.
CWnd* CWnd::FromHandle(HWND wnd) {
    if (!wnd) return nullptr;
    if (wnd->owner) return wnd->owner;
    if (!wnd->wrapper) {
        wnd->wrapper.reset(MakeWrapper(wnd->kind, wnd->style));
        wnd->wrapper->m_hWnd = wnd; // a temporary wrapper never owns the state
    }
    return wnd->wrapper.get();
}

UINT CWnd::GetDlgCtrlID() const { return m_hWnd ? m_hWnd->id : 0; }

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(m_hWnd->parent) : nullptr; }

// Calls the parent's OnCommand directly, so the handler has finished before this returns. The id
// travels in the low word, the code in the high word and the control's handle in the LPARAM.
static void NotifyParent(HWND ctl, int code) {
    if (!ctl || !ctl->parent) return;
    CWnd* parent = CWnd::FromHandle(ctl->parent);
    parent->OnCommand(MAKEWPARAM(ctl->id, UINT(code)), LPARAM(ctl));
}

// Goes through SendMessage rather than setting the text here, because WM_SETTEXT also resets
// rich-text formats and notifies the parent of an edit box.
void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, LPARAM(text ? text : "")); }

void CWnd::GetWindowText(CString& out) const { out = m_hWnd ? m_hWnd->text : CString(); }

CString CWnd::GetWindowText() const { return m_hWnd ? m_hWnd->text : CString(); }

int CWnd::GetWindowTextLength() const { return m_hWnd ? m_hWnd->text.GetLength() : 0; }

// Returns whether the window was disabled before the call, not whether the call worked. The host
// hears of it only when the flag really changes.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_hWnd) return FALSE;
    BOOL wasDisabled = !m_hWnd->enabled;
    if (m_hWnd->enabled != bool(enable)) {
        m_hWnd->enabled = enable;
        AfxWindowChanged(m_hWnd, WC_ENABLE);
    }
    return wasDisabled;
}

// Reads the window's own flag alone, unlike IsWindowVisible, which takes the ancestors into
// account.
BOOL CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->enabled; }

// Every command except SW_HIDE counts as show. The result is the window's own previous flag,
// whatever the state of its parents.
BOOL CWnd::ShowWindow(int cmdShow) {
    if (!m_hWnd) return FALSE;
    BOOL wasVisible = m_hWnd->visible;
    bool show = cmdShow != SW_HIDE;
    if (m_hWnd->visible != show) {
        m_hWnd->visible = show;
        AfxWindowChanged(m_hWnd, WC_SHOW);
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->IsEffectivelyVisible(); }

DWORD CWnd::GetStyle() const { return m_hWnd ? m_hWnd->style : 0; }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
    if (!m_hWnd) return FALSE;
    // Bits are removed before others are added, so a bit named in both arguments ends up set.
    m_hWnd->style = (m_hWnd->style & ~remove) | add;
    AfxWindowChanged(m_hWnd, WC_STYLE);
    return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const { return m_hWnd ? FromHandle(m_hWnd->Child(UINT(id))) : nullptr; }

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text);
}

// A missing control empties the output and gives length 0, the same answer as an empty control.
int CWnd::GetDlgItemText(int id, CString& out) const {
    CWnd* w = GetDlgItem(id);
    out = w ? w->GetWindowText() : CString();
    return out.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString s;
    if (isSigned)
        s.Format("%d", int(value));
    else
        s.Format("%u", value);
    SetDlgItemText(id, s);
}

// The whole trimmed text has to be a number: " 12 " gives 12, while "12a" stops at the letter and
// gives 0. The translated flag tells such a failure from a real 0.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString s;
    GetDlgItemText(id, s);
    s.Trim();
    const char* p = s.c_str();
    char* end = nullptr;
    long long v = isSigned ? std::strtoll(p, &end, 10) : (long long)std::strtoull(p, &end, 10);
    // The minus sign needs its own test, because strtoull accepts "-1" and wraps it to a huge
    // value.
    bool ok = !s.IsEmpty() && end && *end == '\0' && (isSigned || s[0] != '-');
    if (translated) *translated = ok;
    return ok ? UINT(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check); }

UINT CWnd::IsDlgButtonChecked(int id) const {
    WndState* w = m_hWnd ? m_hWnd->Child(UINT(id)) : nullptr;
    return w ? UINT(w->check) : 0;
}

// Both ends of the id range are included and ids without a control are skipped. A checkId outside
// the range clears the whole range. The parent is not notified, as it would be after a click.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    if (!m_hWnd) return;
    for (int id = firstId; id <= lastId; ++id) {
        if (WndState* w = m_hWnd->Child(UINT(id))) {
            int want = id == checkId ? BST_CHECKED : BST_UNCHECKED;
            if (w->check != want) {
                w->check = want;
                AfxWindowChanged(w, WC_CHECK);
            }
        }
    }
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id)) return id;
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM w, LPARAM l) {
    CWnd* item = GetDlgItem(id);
    return item ? item->SendMessage(message, w, l) : 0;
}

// Inserts into a list, keeping sorted lists in order (case-insensitive, then byte-wise).
static int InsertItem(WndState* s, int index, const CString& text, bool sorted) {
    // A sorted list ignores the requested index and looks for the first item that belongs after
    // the new text.
    if (sorted) {
        index = 0;
        while (index < int(s->items.size())) {
            const CString& other = s->items[size_t(index)];
            int c = other.CompareNoCase(text);
            // Texts that differ only in case are ordered by their bytes: "a" goes behind an
            // existing "A", while "A" goes before an existing "a". An exact duplicate lands behind
            // its twin.
            if (c > 0 || (c == 0 && other.Compare(text) > 0)) break;
            ++index;
        }
    } else if (index < 0 || index > int(s->items.size())) {
        // An index of -1 or one past the end means append.
        index = int(s->items.size());
    }
    s->items.insert(s->items.begin() + index, text);
    // The two vectors run in parallel and must grow and shrink together, because the item-data
    // messages use an item's index in both.
    s->itemData.insert(s->itemData.begin() + index, 0);
    // Keeps the selection on the same item: with item 2 selected, inserting at 1 moves the
    // selection to 3. No selection, -1, stays -1.
    if (s->curSel >= index) ++s->curSel;
    AfxWindowChanged(s, WC_ITEMS | WC_SELECTION);
    return index;
}

// Ignores case, starts behind startAfter and wraps round, so that item itself is tried last: with
// 3 items and startAfter 1 the order is 2, 0, 1. A negative startAfter begins at the top. An empty
// list never enters the loop, which also avoids the division by zero.
static int FindExact(const WndState* s, int startAfter, const CString& text) {
    int n = int(s->items.size());
    for (int k = 0; k < n; ++k) {
        int i = (startAfter + 1 + k) % n;
        if (startAfter < 0) i = k;
        if (s->items[size_t(i)].CompareNoCase(text) == 0) return i;
    }
    return CB_ERR;
}

// Same order of search as FindExact, but the text need only match the beginning of an item. An
// empty text therefore matches the first item tried.
static int FindPrefix(const WndState* s, int startAfter, const CString& text) {
    int n = int(s->items.size());
    for (int k = 0; k < n; ++k) {
        int i = startAfter < 0 ? k : (startAfter + 1 + k) % n;
        if (s->items[size_t(i)].Left(text.GetLength()).CompareNoCase(text) == 0) return i;
    }
    return CB_ERR;
}

// An index out of range clears the selection. In a combo box the shown text follows the selection.
// The parent is not told here; afxuser::Select sends that notification itself.
static void SetSelection(WndState* s, int index) {
    if (index < -1 || index >= int(s->items.size())) index = -1;
    s->curSel = index;
    if (s->kind == WndKind::ComboBox) s->text = index >= 0 ? s->items[size_t(index)] : CString();
    AfxWindowChanged(s, WC_SELECTION | WC_TEXT);
}

// Messages with a case here work directly on the node; the others go to the virtual OnMessage,
// where dialogs and sheets add their behaviour. Without a window the result is 0.
LRESULT CWnd::SendMessage(UINT message, WPARAM w, LPARAM l) {
    WndState* s = m_hWnd;
    if (!s) return 0;
    // Combo boxes and list boxes share their cases below. This flag turns away list messages sent
    // to any other kind of control.
    bool list = s->kind == WndKind::ComboBox || s->kind == WndKind::ListBox;
    bool sorted = (s->kind == WndKind::ComboBox && (s->style & CBS_SORT)) ||
                  (s->kind == WndKind::ListBox && (s->style & LBS_SORT));
    switch (message) {
    case WM_SETTEXT: {
        // The text is copied before the node changes, so a pointer into the window's own text
        // still reads correctly.
        CString text = reinterpret_cast<const char*>(l);
        s->text = text;
        // New text in a rich-text window starts in the default format.
        if (auto* rich = dynamic_cast<RichTextExtra*>(s->extra.get())) {
            rich->runs.clear();
            rich->selStart = rich->selEnd = 0;
        }
        // Text and host are up to date before EN_CHANGE goes out, since the handler may read the
        // text back. A handler that sets the text of the same box comes through here again.
        AfxWindowChanged(s, WC_TEXT);
        // Setting an edit box's text notifies its parent at once, as typing does.
        if (s->kind == WndKind::Edit && !(s->style & ES_MULTILINE)) NotifyParent(s, EN_CHANGE);
        return TRUE;
    }
    case WM_GETTEXTLENGTH: return s->text.GetLength();
    case BM_GETCHECK: return s->check;
    case BM_SETCHECK:
        if (s->kind == WndKind::Button && s->check != int(w)) {
            // Values above 2 count as checked; 0, 1 and 2 are stored as given. No BN_CLICKED
            // follows, so setting a check from code doesn't run the click handler.
            s->check = int(w) > 2 ? BST_CHECKED : int(w);
            AfxWindowChanged(s, WC_CHECK);
        }
        return 0;
    case CB_ADDSTRING:
    case LB_ADDSTRING:
        return list ? InsertItem(s, -1, reinterpret_cast<const char*>(l), sorted) : CB_ERR;
    case CB_INSERTSTRING:
    case LB_INSERTSTRING:
        return list ? InsertItem(s, int(w), reinterpret_cast<const char*>(l), false) : CB_ERR;
    case CB_DELETESTRING:
    case LB_DELETESTRING: {
        // The cast to int turns a -1 passed through the unsigned WPARAM back into -1, so the range
        // test catches it.
        if (!list || int(w) < 0 || int(w) >= int(s->items.size())) return CB_ERR;
        s->items.erase(s->items.begin() + long(w));
        s->itemData.erase(s->itemData.begin() + long(w));
        // Deleting the selected item leaves nothing selected; deleting an earlier one moves the
        // index down, for instance from 3 to 2 when item 1 goes.
        if (s->curSel == int(w)) s->curSel = -1;
        else if (s->curSel > int(w)) --s->curSel;
        AfxWindowChanged(s, WC_ITEMS | WC_SELECTION);
        return int(s->items.size());
    }
    case CB_RESETCONTENT:
    case LB_RESETCONTENT:
        if (!list) return 0;
        s->items.clear();
        s->itemData.clear();
        s->curSel = -1;
        if (s->kind == WndKind::ComboBox) s->text.Empty();
        AfxWindowChanged(s, WC_ITEMS | WC_SELECTION | WC_TEXT);
        return 0;
    case CB_GETCOUNT:
    case LB_GETCOUNT: return list ? int(s->items.size()) : 0;
    case CB_GETCURSEL:
    case LB_GETCURSEL: return list ? s->curSel : CB_ERR;
    case CB_SETCURSEL:
    case LB_SETCURSEL: {
        if (!list) return CB_ERR;
        int index = int(w);
        // The call is made for a bad index too, because that is how a selection is cleared: -1
        // removes it and the message then answers CB_ERR.
        SetSelection(s, index);
        return index >= 0 && index < int(s->items.size()) ? index : CB_ERR;
    }
    case CB_FINDSTRINGEXACT:
    case LB_FINDSTRINGEXACT:
        return list ? FindExact(s, int(w), reinterpret_cast<const char*>(l)) : CB_ERR;
    case CB_SELECTSTRING:
    case LB_SELECTSTRING: {
        if (!list) return CB_ERR;
        int i = FindPrefix(s, int(w), reinterpret_cast<const char*>(l));
        // Without a match the present selection stays.
        if (i != CB_ERR) SetSelection(s, i);
        return i;
    }
    case CB_GETITEMDATA:
    case LB_GETITEMDATA:
        return list && int(w) >= 0 && int(w) < int(s->items.size()) ? LRESULT(s->itemData[w]) : LRESULT(CB_ERR);
    case CB_SETITEMDATA:
    case LB_SETITEMDATA:
        if (!list || int(w) < 0 || int(w) >= int(s->items.size())) return CB_ERR;
        s->itemData[w] = DWORD_PTR(l);
        return 0;
    case TBM_GETPOS: return s->pos;
    case TBM_GETRANGEMIN: return s->rangeMin;
    case TBM_GETRANGEMAX: return s->rangeMax;
    case TBM_SETRANGEMIN:
        // Changing the range does not move the position. Set the range first and the position
        // after it, because TBM_SETPOS clamps to the range in force at that moment.
        s->rangeMin = int(l);
        AfxWindowChanged(s, WC_RANGE);
        return 0;
    case TBM_SETRANGEMAX:
        s->rangeMax = int(l);
        AfxWindowChanged(s, WC_RANGE);
        return 0;
    case TBM_SETRANGE:
        // The two limits are signed 16-bit halves; the cast to short restores the sign, so 0xFFF6
        // becomes -10.
        s->rangeMin = int(short(LOWORD(WPARAM(l))));
        s->rangeMax = int(short(HIWORD(WPARAM(l))));
        AfxWindowChanged(s, WC_RANGE);
        return 0;
    case TBM_SETPOS:
        // std::clamp requires its lower bound not to exceed the upper one. The inner max ensures
        // that: with a minimum of 0 and a maximum of -1, the position becomes 0.
        s->pos = std::clamp(int(l), s->rangeMin, std::max(s->rangeMin, s->rangeMax));
        AfxWindowChanged(s, WC_POS);
        return 0;
    case WM_CLOSE:
        return OnMessage(WM_CLOSE, w, l);
    default: return OnMessage(message, w, l);
    }
}

namespace {
// The handle is a bare pointer and may outlive its window, so it has to be checked with StateAlive
// before use.
struct Posted {
    HWND wnd;
    UINT message;
    WPARAM w;
    LPARAM l;
};
std::deque<Posted>& PostQueue() {
    static std::deque<Posted> q;
    return q;
}
} // namespace

// Stores the parameters as they are and returns at once. A pointer passed in l must still be valid
// when the queue is pumped.
BOOL CWnd::PostMessage(UINT message, WPARAM w, LPARAM l) {
    if (!m_hWnd) return FALSE;
    PostQueue().push_back({m_hWnd, message, w, l});
    return TRUE;
}

// Compares addresses without ever reading from target, so it can be asked about a node that no
// longer exists.
static bool StateAlive(WndState* target, WndState* root) {
    if (root == target) return true;
    for (auto& c : root->children)
        if (StateAlive(target, c.get())) return true;
    return false;
}

namespace {
// Roots of the window trees that exist now; a posted message is delivered only if its window is
// found under one of them.
std::vector<WndState*>& LiveTopLevels() {
    static std::vector<WndState*> v;
    return v;
}
} // namespace

static void RegisterTopLevel(WndState* s) { LiveTopLevels().push_back(s); }
// Removes the window from the list and drops messages waiting for it or its descendants. The tree
// must still be whole at this point, as StateAlive walks down from the root.
static void UnregisterTopLevel(WndState* s) {
    auto& v = LiveTopLevels();
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
    auto& q = PostQueue();
    q.erase(std::remove_if(q.begin(), q.end(), [s](const Posted& p) { return StateAlive(p.wnd, s); }), q.end());
}

void AfxPumpPostedMessages() {
    while (!PostQueue().empty()) {
        // The message is copied and removed before it is sent, because its handler may post more
        // messages or pump the queue itself. Messages posted meanwhile are delivered in this same
        // loop, which ends when the queue is empty.
        Posted p = PostQueue().front();
        PostQueue().pop_front();
        bool alive = false;
        for (WndState* top : LiveTopLevels())
            if (StateAlive(p.wnd, top)) alive = true;
        if (alive) CWnd::FromHandle(p.wnd)->SendMessage(p.message, p.w, p.l);
    }
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return CHost::Current().MessageBox(text, caption ? caption : "Error", type);
}

// TRUE moves data from the controls to the members, FALSE the other way. The result is FALSE when
// a DDX function has marked the exchange as failed, which happens while saving.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

// Here the object merely lets go of its node, which remains with its parent. CDialog and
// CPropertySheet override this to free the nodes they own.
BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    Detach();
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM w, LPARAM l) {
    UINT id = LOWORD(w);
    int code = int(HIWORD(w));
    // Undoes the cut to 16 bits in MAKEWPARAM, so that a code of -1 compares equal again.
    if (code == 0xFFFF) code = -1;
    return OnCmdMsg(id, code, nullptr);
}

LRESULT CWnd::OnMessage(UINT message, WPARAM w, LPARAM l) { return 0; }

// ---------------------------------------------------------------------------------------------
// Controls

int CButton::GetCheck() const { return m_hWnd ? m_hWnd->check : 0; }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
UINT CButton::GetButtonStyle() const { return m_hWnd ? UINT(m_hWnd->style & 0xFFFF) : 0; }
void CButton::SetButtonStyle(UINT style, BOOL) {
    if (!m_hWnd) return;
    // Replaces the low 16 bits, where the button type is kept, and preserves the general window
    // styles above them.
    m_hWnd->style = (m_hWnd->style & ~0xFFFFu) | (style & 0xFFFF);
    AfxWindowChanged(m_hWnd, WC_STYLE);
}

// The flag is passed either as the bit to remove or as the bit to add. It stops afxuser::Type,
// while SetWindowText still changes the text.
void CEdit::SetReadOnly(BOOL readOnly) { ModifyStyle(readOnly ? 0u : DWORD(ES_READONLY), readOnly ? DWORD(ES_READONLY) : 0u); }

int CComboBox::AddString(LPCTSTR text) { return int(SendMessage(CB_ADDSTRING, 0, LPARAM(text))); }
int CComboBox::InsertString(int index, LPCTSTR text) {
    return int(SendMessage(CB_INSERTSTRING, WPARAM(index), LPARAM(text)));
}
int CComboBox::DeleteString(UINT index) { return int(SendMessage(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return m_hWnd ? int(m_hWnd->items.size()) : 0; }
int CComboBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : CB_ERR; }
int CComboBox::SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
void CComboBox::GetLBText(int index, CString& out) const {
    out = m_hWnd && index >= 0 && index < int(m_hWnd->items.size()) ? m_hWnd->items[size_t(index)] : CString();
}
int CComboBox::GetLBTextLen(int index) const {
    CString s;
    GetLBText(index, s);
    return s.GetLength();
}
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return m_hWnd ? FindExact(m_hWnd, startAfter, text) : CB_ERR;
}
int CComboBox::SelectString(int startAfter, LPCTSTR text) {
    return int(SendMessage(CB_SELECTSTRING, WPARAM(startAfter), LPARAM(text)));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return int(SendMessage(CB_SETITEMDATA, WPARAM(index), LPARAM(data)));
}
// A bad index gives 0 here, whereas the CB_GETITEMDATA message answers CB_ERR.
DWORD_PTR CComboBox::GetItemData(int index) const {
    return m_hWnd && index >= 0 && index < int(m_hWnd->items.size()) ? m_hWnd->itemData[size_t(index)] : 0;
}

// Sets both ends with a single report to the host, and without the 16-bit limit of TBM_SETRANGE.
// The position is left alone.
void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL) {
    if (!m_hWnd) return;
    m_hWnd->rangeMin = minPos;
    m_hWnd->rangeMax = maxPos;
    AfxWindowChanged(m_hWnd, WC_RANGE);
}
void CSliderCtrl::SetRangeMin(int minPos, BOOL) { SendMessage(TBM_SETRANGEMIN, 0, minPos); }
void CSliderCtrl::SetRangeMax(int maxPos, BOOL) { SendMessage(TBM_SETRANGEMAX, 0, maxPos); }
int CSliderCtrl::GetRangeMin() const { return m_hWnd ? m_hWnd->rangeMin : 0; }
int CSliderCtrl::GetRangeMax() const { return m_hWnd ? m_hWnd->rangeMax : 0; }
void CSliderCtrl::SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
int CSliderCtrl::GetPos() const { return m_hWnd ? m_hWnd->pos : 0; }

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL) {
    if (!m_hWnd) return;
    m_hWnd->rangeMin = minPos;
    m_hWnd->rangeMax = maxPos;
    AfxWindowChanged(m_hWnd, WC_RANGE);
}
void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    if (minPos) *minPos = m_hWnd ? m_hWnd->rangeMin : 0;
    if (maxPos) *maxPos = m_hWnd ? m_hWnd->rangeMax : 0;
}
// Returns the previous position. The new one is clamped to the range, so the range has to be set
// beforehand.
int CScrollBar::SetScrollPos(int pos, BOOL) {
    if (!m_hWnd) return 0;
    int old = m_hWnd->pos;
    m_hWnd->pos = std::clamp(pos, m_hWnd->rangeMin, std::max(m_hWnd->rangeMin, m_hWnd->rangeMax));
    AfxWindowChanged(m_hWnd, WC_POS);
    return old;
}
int CScrollBar::GetScrollPos() const { return m_hWnd ? m_hWnd->pos : 0; }

// The parent owns the new control. The returned pointer stays valid when more children are added,
// since the vector moves the unique_ptr and not the node. The node also keeps a pointer to its
// template item, so the template must outlive it.
WndState* AfxCreateControl(WndState* parent, const DlgItem& item, WndState* groupBox) {
    auto s = std::make_unique<WndState>();
    s->kind = item.kind;
    s->id = item.id;
    s->style = item.style | WS_CHILD;
    s->enabled = !(item.style & WS_DISABLED);
    s->item = &item;
    s->groupBox = groupBox;
    s->parent = parent;
    if (item.kind == WndKind::ComboBox || item.kind == WndKind::ListBox) {
        bool sorted = (item.kind == WndKind::ComboBox && (item.style & CBS_SORT)) ||
                      (item.kind == WndKind::ListBox && (item.style & LBS_SORT));
        // Going through InsertItem puts the template's items in order when the list has a sort
        // style.
        for (const CString& t : item.items) InsertItem(s.get(), -1, t, sorted);
    } else {
        s->text = item.text;
    }
    if (item.kind == WndKind::Grid) GridExtra::Of(s.get());
    WndState* raw = s.get();
    parent->children.push_back(std::move(s));
    return raw;
}

// Controls of a template, flattened in template order: a group box, then what it holds.
static void CreateControls(WndState* parent, const std::vector<DlgItem>& items, WndState* groupBox) {
    for (const DlgItem& item : items) {
        WndState* c = AfxCreateControl(parent, item, groupBox);
        // The contents of a group box become children of the same parent, with the box noted in
        // groupBox. That keeps them within reach of Child and makes them siblings for RadioGroup.
        if (item.IsGroupBox()) CreateControls(parent, item.children, c);
    }
}

// Frees a whole window tree in a fixed order: collect the nodes, tell the host, unhook the C++
// objects, drop posted messages, then delete. An empty pointer is ignored, so a destructor may
// call this after DestroyWindow already has.
static void DestroyState(std::unique_ptr<WndState>& state) {
    if (!state) return;
    std::vector<WndState*> all;
    std::vector<WndState*> stack{state.get()};
    while (!stack.empty()) {
        WndState* s = stack.back();
        stack.pop_back();
        all.push_back(s);
        for (auto& c : s->children) stack.push_back(c.get());
    }
    for (WndState* s : all) {
        CHost::Current().WindowDestroyed(s);
        // Objects attached to the window can outlive it, such as controls that are members of a
        // dialog. Clearing their handle keeps them from pointing at a deleted node.
        if (s->owner) s->owner->m_hWnd = nullptr;
        s->owner = nullptr;
    }
    UnregisterTopLevel(state.get());
    state.reset();
}

// ---------------------------------------------------------------------------------------------
// User actions

namespace afxuser {

// Gate for the user actions: a null, disabled or hidden window, or one inside such a parent, can't
// be operated. Calls made by the program don't pass through here.
static bool Usable(HWND w) { return w && w->IsEffectivelyEnabled() && w->IsEffectivelyVisible(); }

// Radio buttons of the group a button belongs to: from the nearest control with the group style
// at or before it up to the next control with the group style.
std::vector<WndState*> RadioGroup(WndState* button) {
    std::vector<WndState*> out;
    WndState* parent = button->parent;
    if (!parent) return out;
    auto& kids = parent->children;
    size_t at = 0;
    while (at < kids.size() && kids[at].get() != button) ++at;
    // With no group style before the button, the walk ends at the parent's first control. For
    // radio buttons A (group style), B and C followed by a push button with the group style,
    // clicking C yields A, B and C.
    size_t first = at;
    while (first > 0 && !(kids[first]->style & WS_GROUP)) --first;
    for (size_t i = first; i < kids.size(); ++i) {
        if (i > first && (kids[i]->style & WS_GROUP)) break;
        if (kids[i]->IsRadio()) out.push_back(kids[i].get());
    }
    return out;
}

// Updates the check first, then sends BN_CLICKED and pumps the queue, so the handler already sees
// the new state. The handler may close the window, so w is not used after the notification.
bool Click(HWND w) {
    if (!Usable(w) || w->kind != WndKind::Button || w->ButtonType() == BS_GROUPBOX) return false;
    switch (w->ButtonType()) {
    case BS_AUTOCHECKBOX:
        // A box that is in the third state becomes checked.
        w->check = w->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        AfxWindowChanged(w, WC_CHECK);
        break;
    case BS_AUTO3STATE:
        // Steps through 0, 1, 2 and back to 0.
        w->check = (w->check + 1) % 3;
        AfxWindowChanged(w, WC_CHECK);
        break;
    case BS_AUTORADIOBUTTON:
        for (WndState* r : RadioGroup(w)) {
            int want = r == w ? BST_CHECKED : BST_UNCHECKED;
            // Plain radio buttons in the group are passed over; their owner sets them in its own
            // click handler.
            if (r->ButtonType() == BS_AUTORADIOBUTTON && r->check != want) {
                r->check = want;
                AfxWindowChanged(r, WC_CHECK);
            }
        }
        break;
    default: break;
    }
    NotifyParent(w, BN_CLICKED);
    AfxPumpPostedMessages();
    return true;
}

// Replaces the whole text rather than appending, and sends a single EN_CHANGE. A multi-line box
// notifies its parent here too, unlike in WM_SETTEXT.
bool Type(HWND w, const CString& text) {
    if (!Usable(w) || w->kind != WndKind::Edit || (w->style & ES_READONLY)) return false;
    CString t;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        // Characters that are not digits are dropped and the rest kept: "1a2" becomes "12". The
        // cast to unsigned char is needed because isdigit is undefined for negative values.
        if ((w->style & ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(c))) continue;
        if (w->style & ES_UPPERCASE) c = char(std::toupper(static_cast<unsigned char>(c)));
        t += c;
    }
    w->text = t;
    AfxWindowChanged(w, WC_TEXT);
    NotifyParent(w, EN_CHANGE);
    AfxPumpPostedMessages();
    return true;
}

bool Focus(HWND w) {
    if (!Usable(w) || w->kind != WndKind::Edit) return false;
    NotifyParent(w, EN_SETFOCUS);
    AfxPumpPostedMessages();
    return true;
}

// An index out of range is refused here, while CB_SETCURSEL would clear the selection. Choosing
// the item that is already selected notifies the parent again.
bool Select(HWND w, int index) {
    if (!Usable(w) || (w->kind != WndKind::ComboBox && w->kind != WndKind::ListBox)) return false;
    if (index < 0 || index >= int(w->items.size())) return false;
    SetSelection(w, index);
    NotifyParent(w, w->kind == WndKind::ComboBox ? CBN_SELCHANGE : LBN_SELCHANGE);
    AfxPumpPostedMessages();
    return true;
}

bool DoubleClick(HWND w) {
    if (!Usable(w) || w->kind != WndKind::ListBox) return false;
    NotifyParent(w, LBN_DBLCLK);
    AfxPumpPostedMessages();
    return true;
}

// Looks through the parent's maps itself instead of using OnCmdMsg. The first entry for the
// direction is called whatever control moved, so the handler has to tell controls apart by the id
// or the scrollBar argument.
static void SendScroll(HWND w, UINT code, int pos) {
    if (!w->parent) return;
    CWnd* parent = CWnd::FromHandle(w->parent);
    bool vertical = w->kind == WndKind::Slider ? (w->style & TBS_VERT) != 0 : (w->style & SBS_VERT) != 0;
    AFX_MSGARGS args;
    args.scrollCode = code;
    args.scrollPos = UINT(pos);
    args.scrollBar = static_cast<CScrollBar*>(CWnd::FromHandle(w));
    if (const AFX_MSGMAP_ENTRY* e = nullptr; true) {
        (void)e;
        for (const AFX_MSGMAP* map = parent->GetMessageMap(); map;
             map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
            for (const AFX_MSGMAP_ENTRY* x = map->entries; x->kind != AfxMsgKind::End; ++x) {
                if (x->kind == (vertical ? AfxMsgKind::VScroll : AfxMsgKind::HScroll)) {
                    x->fn(parent, w->id, args);
                    return;
                }
            }
        }
    }
}

bool Slide(HWND w, int pos) {
    if (!Usable(w) || w->kind != WndKind::Slider) return false;
    // The position is stored before the parent is told, so a handler can read it with GetPos. The
    // three codes that follow imitate a drag: moving, dropping and letting go.
    w->pos = std::clamp(pos, w->rangeMin, std::max(w->rangeMin, w->rangeMax));
    AfxWindowChanged(w, WC_POS);
    SendScroll(w, TB_THUMBTRACK, w->pos);
    SendScroll(w, TB_THUMBPOSITION, w->pos);
    SendScroll(w, TB_ENDTRACK, w->pos);
    AfxPumpPostedMessages();
    return true;
}

// Passes code and position on without changing the control; it is up to the parent's scroll
// handler to set the new position.
bool Scroll(HWND w, UINT code, int pos) {
    if (!Usable(w) || (w->kind != WndKind::ScrollBar && w->kind != WndKind::Slider)) return false;
    SendScroll(w, code, pos);
    AfxPumpPostedMessages();
    return true;
}

bool ClickCell(HWND w, int row, int col) {
    if (!Usable(w) || w->kind != WndKind::Grid) return false;
    GridExtra& g = GridExtra::Of(w);
    if (!g.InRange(row, col)) return false;
    // The current cell and the mouse cell are both set before the notification, so the handler
    // finds the clicked cell in either.
    g.row = g.mouseRow = row;
    g.col = g.mouseCol = col;
    NotifyParent(w, GRIDN_CLICK);
    AfxPumpPostedMessages();
    return true;
}

} // namespace afxuser

// ---------------------------------------------------------------------------------------------
// Dialogs

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId), m_pParentWnd(parent), m_pModule(CResourceModule::Current()) {}

CDialog::~CDialog() {
    // A page has an empty m_ownedState because its node belongs to the sheet; for a page,
    // detaching is what matters here.
    Detach();
    DestroyState(m_ownedState);
}

// Builds the controls from the template and attaches this object. Without a parent the dialog owns
// its node and is registered for posted messages; with one, the node goes to the sheet and stays
// hidden until SetActivePage shows it.
BOOL CDialog::CreateFromTemplate(WndState* parent, WndKind kind) {
    // Template lookups use the resource module that was current when the dialog object was
    // constructed.
    CResourceScope scope(m_pModule);
    m_pTemplate = CResourceModule::LookupDialog(m_nIDTemplate);
    if (!m_pTemplate) return FALSE;
    std::unique_ptr<WndState> s = std::make_unique<WndState>();
    s->kind = kind;
    s->id = m_nIDTemplate;
    s->text = m_pTemplate->caption;
    s->dlgTemplate = m_pTemplate;
    s->parent = parent;
    CreateControls(s.get(), m_pTemplate->items, nullptr);
    WndState* raw = s.get();
    if (parent) {
        s->style |= WS_CHILD;
        s->visible = false;
        parent->children.push_back(std::move(s));
    } else {
        m_ownedState = std::move(s);
        RegisterTopLevel(raw);
    }
    Attach(raw);
    // Resetting these lets the same object run again after it has been closed.
    m_bEnded = false;
    m_nModalResult = -1;
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    if (!CreateFromTemplate(nullptr, WndKind::Dialog)) return -1;
    CResourceScope scope(m_pModule);
    OnInitDialog();
    // OnInitDialog may already have ended the dialog; the host loop is then skipped and the result
    // returned straight away.
    if (!m_bEnded) CHost::Current().RunModal(*this);
    int result = m_nModalResult;
    // The controls are gone after this line. Callers read the results from the members that
    // UpdateData filled.
    DestroyWindow();
    return result;
}

// Loads the controls from the members and attaches the DDX_Control members. An override has to
// call this before it uses such a control.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When a field fails its check, the dialog stays open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

// Closes without UpdateData, so the members keep the values they had.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Just records the result and tells the host. The controls still exist when this returns, so a
// handler may go on reading them; DoModal destroys them later.
void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_bEnded = true;
    CHost::Current().EndModal(*this);
}

BOOL CDialog::OnCommand(WPARAM w, LPARAM l) {
    // Message map handlers come first, so a class with its own entry for IDOK or IDCANCEL takes
    // over from the defaults below and must close the dialog itself.
    if (CWnd::OnCommand(w, l)) return TRUE;
    int code = int(HIWORD(w));
    if (code != BN_CLICKED) return FALSE;
    switch (LOWORD(w)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
    }
}

BOOL CDialog::DestroyWindow() {
    Detach();
    DestroyState(m_ownedState);
    return TRUE;
}

LRESULT CDialog::OnMessage(UINT message, WPARAM w, LPARAM l) {
    // Closing the window takes the same path as Cancel, including an overridden OnCancel.
    if (message == WM_CLOSE) {
        OnCancel();
        return 0;
    }
    return CWnd::OnMessage(message, w, l);
}

// ---------------------------------------------------------------------------------------------
// Property pages and sheets

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId, nullptr), m_nIDCaption(captionId) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

// Saves and checks the page's fields when the user leaves it. FALSE keeps the page in front.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

// Takes the string resource if it loads, then the caption of the template in use. The last lookup
// serves a page that has not been created yet, since a tab needs its name before the page is first
// shown.
CString CPropertyPage::GetCaption() const {
    CResourceScope scope(m_pModule);
    if (m_nIDCaption)
        if (CString text; AfxLoadString(m_nIDCaption, text)) return text;
    if (m_pTemplate) return m_pTemplate->caption;
    const DlgTemplate* t = CResourceModule::LookupDialog(m_nIDTemplate);
    return t ? t->caption : CString();
}

// Called when the page is first activated. A page never visited has no window, and DoOK and
// DoCancel pass over it.
BOOL CPropertyPage::CreatePage(WndState* sheet) {
    if (!CreateFromTemplate(sheet, WndKind::Page)) return FALSE;
    CResourceScope scope(m_pModule);
    OnInitDialog();
    AfxWindowChanged(sheet, WC_CHILDREN);
    return TRUE;
}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption ? caption : ""), m_pParentWnd(parent), m_nStartPage(selectPage) {}

CPropertySheet::~CPropertySheet() {
    // The pages may be gone already (they are often declared after their sheet).
    Detach();
    // Living pages are unhooked through the owner pointers in the nodes, not through m_pages,
    // whose pointers may be stale by now. A page that died earlier cleared its owner pointer in
    // Detach.
    DestroyState(m_ownedState);
}

// The sheet stores the pointer and does not own the page, so the page must exist for as long as
// the sheet is in use.
void CPropertySheet::AddPage(CPropertyPage* page) {
    page->m_pSheet = this;
    m_pages.push_back(page);
    if (m_hWnd) AfxWindowChanged(m_hWnd, WC_CHILDREN);
}

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount()) return;
    m_pages.erase(m_pages.begin() + index);
    // Keeps the active index inside the list: with three pages and the last one active, removing a
    // page changes 2 to 1. When no page is left it becomes -1, for which GetPage returns null.
    if (m_nActive >= GetPageCount()) m_nActive = GetPageCount() - 1;
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[size_t(i)] == page) return i;
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActive); }

// The page in front must agree to leave and the next one must exist before anything is hidden, so
// a refusal at either step leaves the display as it was. Activating the page already in front
// returns TRUE without checking its fields.
BOOL CPropertySheet::SetActivePage(int index) {
    CPropertyPage* next = GetPage(index);
    if (!next || !m_hWnd) return FALSE;
    CPropertyPage* current = GetActivePage();
    if (current == next) return TRUE;
    if (current && current->m_hWnd && !current->OnKillActive()) return FALSE;
    if (!next->m_hWnd && !next->CreatePage(m_hWnd)) return FALSE;
    if (current && current->m_hWnd) current->ShowWindow(SW_HIDE);
    m_nActive = index;
    next->ShowWindow(SW_SHOW);
    AfxWindowChanged(m_hWnd, WC_SELECTION);
    next->OnSetActive();
    return TRUE;
}

BOOL CPropertySheet::CreateSheetWindow(DWORD style) {
    // Removes a window left from an earlier run, so the same sheet object can be shown again.
    DestroyWindow();
    m_ownedState = std::make_unique<WndState>();
    WndState* s = m_ownedState.get();
    s->kind = WndKind::Sheet;
    s->text = m_strCaption;
    s->style = style;
    RegisterTopLevel(s);
    struct Btn {
        UINT id;
        const char* text;
        DWORD style;
    } buttons[] = {{IDOK, "OK", BS_DEFPUSHBUTTON}, {IDCANCEL, "Cancel", BS_PUSHBUTTON}, {ID_APPLY_NOW, "&Apply", BS_PUSHBUTTON}};
    for (const Btn& b : buttons) {
        auto c = std::make_unique<WndState>();
        c->kind = WndKind::Button;
        c->id = b.id;
        c->text = b.text;
        c->style = b.style | WS_CHILD | WS_TABSTOP;
        c->parent = s;
        // Apply starts disabled, so a click on it has no effect until something enables it.
        if (b.id == ID_APPLY_NOW) c->enabled = false;
        s->children.push_back(std::move(c));
    }
    Attach(s);
    m_bEnded = false;
    m_nModalResult = -1;
    // With no active page, the first SetActivePage has nobody to ask for permission to leave.
    m_nActive = -1;
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog() {
    // A start page beyond the last falls back to the first.
    int start = int(m_nStartPage) < GetPageCount() ? int(m_nStartPage) : 0;
    SetActivePage(start);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
    if (!CreateSheetWindow(0)) return -1;
    // Comes before OnInitDialog, so pages added in this step can be chosen as the start page.
    BuildPropPageArray();
    OnInitDialog();
    if (!m_bEnded) CHost::Current().RunModal(*this);
    int result = m_nModalResult;
    DestroyWindow();
    return result;
}

// Returns while the sheet is still open. Its window then lives until WM_CLOSE or DestroyWindow, so
// the sheet object and its pages must outlive this call.
BOOL CPropertySheet::Create(CWnd*, DWORD style, DWORD) {
    if (!CreateSheetWindow(style)) return FALSE;
    m_bModeless = true;
    BuildPropPageArray();
    OnInitDialog();
    CHost::Current().ShowModeless(*this);
    return TRUE;
}

void CPropertySheet::EndDialog(int result) {
    m_nModalResult = result;
    m_bEnded = true;
    CHost::Current().EndModal(*this);
}

BOOL CPropertySheet::DestroyWindow() {
    // Touches every page in the list, so unlike in the destructor all of them must still exist
    // here.
    for (CPropertyPage* p : m_pages) p->Detach();
    m_nActive = -1;
    Detach();
    DestroyState(m_ownedState);
    return TRUE;
}

// Checking the active page is enough, because SetActivePage has checked the others as the user
// left them. If it refuses, nothing is applied and the sheet stays open.
void CPropertySheet::DoOK() {
    CPropertyPage* active = GetActivePage();
    if (active && active->m_hWnd && !active->OnKillActive()) return;
    for (CPropertyPage* p : m_pages)
        if (p->m_hWnd) p->OnApply();
    EndDialog(IDOK);
}

void CPropertySheet::DoCancel() {
    for (CPropertyPage* p : m_pages)
        if (p->m_hWnd) p->OnCancel();
    EndDialog(IDCANCEL);
}

// Goes through the same path as a user's click, so a disabled button returns FALSE and does
// nothing.
BOOL CPropertySheet::PressButton(int id) {
    WndState* b = m_hWnd ? m_hWnd->Child(UINT(id)) : nullptr;
    return b ? afxuser::Click(b) : FALSE;
}

BOOL CPropertySheet::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    // Commands reach the active page first.
    CPropertyPage* page = GetActivePage();
    // A handler in the active page ends the search, hiding one for the same id in the sheet.
    if (page && page->m_hWnd && page->OnCmdMsg(id, code, args, query)) return TRUE;
    return CWnd::OnCmdMsg(id, code, args, query);
}

BOOL CPropertySheet::OnCommand(WPARAM w, LPARAM l) {
    UINT id = LOWORD(w);
    int code = int(HIWORD(w));
    // OK and Cancel are taken before the message maps are searched, the reverse of
    // CDialog::OnCommand; map entries for these two clicks are not reached from here.
    if (code == BN_CLICKED) {
        if (id == IDOK) {
            DoOK();
            return TRUE;
        }
        if (id == IDCANCEL) {
            DoCancel();
            return TRUE;
        }
    }
    return CWnd::OnCommand(w, l);
}

LRESULT CPropertySheet::OnMessage(UINT message, WPARAM w, LPARAM l) {
    if (message == WM_CLOSE) {
        // A modal sheet keeps its window here, since DoModal destroys it once the host returns.
        DoCancel();
        // A modeless sheet's window goes when it is closed.
        if (m_bModeless) DestroyWindow();
        return 0;
    }
    return CWnd::OnMessage(message, w, l);
}

// ---------------------------------------------------------------------------------------------
// Dialog data exchange

static WndState* Item(CDataExchange* dx, int id) {
    // Null when the dialog has no window or no such control; the DDX functions then leave both
    // sides unchanged.
    return dx->m_pDlgWnd && dx->m_pDlgWnd->m_hWnd ? dx->m_pDlgWnd->m_hWnd->Child(UINT(id)) : nullptr;
}

// Setting an edit box sends EN_CHANGE, so the dialog's handlers can run in the middle of
// UpdateData(FALSE), before later controls have been filled.
static void SetText(WndState* w, const CString& text) { CWnd::FromHandle(w)->SetWindowText(text); }

// Does not look at m_bFailed: a text is stored even after an earlier number was refused, so some
// members may have changed when UpdateData returns FALSE.
void DDX_Text(CDataExchange* dx, int id, CString& value) {
    WndState* w = Item(dx, id);
    if (!w) return;
    if (dx->m_bSaveAndValidate)
        value = w->text;
    else
        SetText(w, value);
}

// The numeric functions return early once m_bFailed is set, so several bad numbers produce one
// message and not one each.
static void FailWith(CDataExchange* dx, const char* text) {
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    WndState* w = Item(dx, id);
    if (!w || dx->m_bFailed) return;
    if (!dx->m_bSaveAndValidate) {
        SetText(w, FormatString("%u", value));
        return;
    }
    CString t = w->text;
    t.Trim();
    char* end = nullptr;
    unsigned long long v = std::strtoull(t.c_str(), &end, 10);
    // Signs are refused by hand because strtoull would accept them. The last test keeps the value
    // within 32 bits: 4294967295 passes and 4294967296 does not. On failure the member keeps its
    // old value.
    if (t.IsEmpty() || t[0] == '-' || t[0] == '+' || *end || v > 0xFFFFFFFFull)
        FailWith(dx, "Please enter an unsigned integer.");
    else
        value = UINT(v);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    WndState* w = Item(dx, id);
    if (!w || dx->m_bFailed) return;
    if (!dx->m_bSaveAndValidate) {
        SetText(w, FormatString("%d", value));
        return;
    }
    CString t = w->text;
    t.Trim();
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    // Parsing in 64 bits lets numbers too large for an int be seen and refused. "12.5" stops at
    // the point and is refused as well.
    if (t.IsEmpty() || *end || v < INT32_MIN || v > INT32_MAX)
        FailWith(dx, "Please enter an integer.");
    else
        value = int(v);
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    WndState* w = Item(dx, id);
    if (!w || dx->m_bFailed) return;
    if (!dx->m_bSaveAndValidate) {
        // DBL_DIG is 15 significant digits, which shows 0.1 as "0.1" and not with the rounding
        // noise of its binary form.
        SetText(w, FormatString("%.*g", DBL_DIG, value));
        return;
    }
    CString t = w->text;
    t.Trim();
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // Empty text needs its own test: strtod would return 0 with nothing left over and look
    // successful.
    if (t.IsEmpty() || *end)
        FailWith(dx, "Please enter a number.");
    else
        value = v;
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    WndState* w = Item(dx, id);
    if (!w) return;
    if (dx->m_bSaveAndValidate)
        value = w->check;
    else
        CWnd::FromHandle(w)->SendMessage(BM_SETCHECK, WPARAM(value));
}

// The id names a button of the group, and the value is a position within that group, not an id. Of
// three buttons, value 1 stands for the middle one; -1 means none is checked, and loading it
// clears them all.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    WndState* first = Item(dx, id);
    if (!first) return;
    auto group = afxuser::RadioGroup(first);
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->check) value = int(i);
    } else {
        for (size_t i = 0; i < group.size(); ++i)
            CWnd::FromHandle(group[i])->SendMessage(BM_SETCHECK, int(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

// No selection is saved as -1, and loading -1 or an index past the end clears the selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
    WndState* w = Item(dx, id);
    if (!w) return;
    if (dx->m_bSaveAndValidate)
        value = w->curSel;
    else
        CWnd::FromHandle(w)->SendMessage(CB_SETCURSEL, WPARAM(value));
}

// Loading clamps to the slider's present range, so a range set after UpdateData(FALSE) comes too
// late for a value outside the old one.
void DDX_Slider(CDataExchange* dx, int id, int& value) {
    WndState* w = Item(dx, id);
    if (!w) return;
    if (dx->m_bSaveAndValidate)
        value = w->pos;
    else
        CWnd::FromHandle(w)->SendMessage(TBM_SETPOS, TRUE, value);
}

// Works the same in both directions: the first exchange attaches the member to its control, and
// the test skips later ones. From then on FromHandle returns the member instead of a temporary
// wrapper.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    WndState* w = Item(dx, id);
    if (w && control.m_hWnd != w) control.Attach(w);
}

// ---------------------------------------------------------------------------------------------
// File dialogs

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd*)
    : m_request(std::make_unique<CFileDialogRequest>()) {
    m_request->open = openFileDialog;
    m_request->defaultExt = defExt ? defExt : "";
    m_request->fileName = fileName ? fileName : "";
    m_request->flags = flags;
    m_request->filter = filter ? filter : "";
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
    // Clears the path of an earlier run, so a cancelled dialog doesn't return it again.
    m_request->chosenPath.Empty();
    // The application's folder is used only when the request names none.
    if (m_request->folder.IsEmpty() && AfxGetApp()) m_request->folder = AfxGetApp()->FileDialogFolder();
    return CHost::Current().FileDialog(*m_request) ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return m_request->chosenPath; }

CString CFileDialog::GetFileName() const {
    const CString& p = m_request->chosenPath;
    // Without a slash ReverseFind gives -1, so Mid starts at 0 and returns the whole path.
    return p.Mid(p.ReverseFind('/') + 1);
}

CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // The part behind the last dot, without the dot: "a.tar.gz" gives "gz" here and "a.tar" in
    // GetFileTitle.
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
