/*
 * Builds dialog and menu descriptions as plain values and keeps them, together with strings, icon
 * names and bitmaps, in per-module tables keyed by id. Modules join one process-wide list, and at
 * most one module is current. The static lookups ask the current module first and then the
 * registered ones, so the same id can give different results depending on which module is current.
 * Pointers returned by finds and lookups refer to the module's own tables and die with the module,
 * while string lookups hand out copies.
 */
#include "Resources.h"

#include <algorithm>

namespace dlg {

DlgItem Group(const char* text, std::vector<DlgItem> children, UINT id) {
    DlgItem g;
    g.kind = WndKind::Button;
    g.id = id;
    g.text = text;
    g.style = BS_GROUPBOX;
    g.children = std::move(children);
    return g;
}

static DlgItem Make(WndKind kind, UINT id, const char* text, DWORD style) {
    DlgItem i;
    i.kind = kind;
    i.id = id;
    i.text = text;
    i.style = style;
    return i;
}

DlgItem Label(const char* text, UINT id, DWORD style) { return Make(WndKind::Static, id, text, style); }
DlgItem Picture(UINT bitmapId, UINT id) {
    // The item has no field for a bitmap id, so it travels as decimal text: bitmap 130 is stored
    // as "130".
    return Make(WndKind::Static, id, std::to_string(bitmapId).c_str(), SS_BITMAP);
}
DlgItem Push(UINT id, const char* text, DWORD style) { return Make(WndKind::Button, id, text, style | WS_TABSTOP); }
DlgItem Check(UINT id, const char* text, DWORD style) { return Make(WndKind::Button, id, text, style | WS_TABSTOP); }
// Unlike the check box and push button, no WS_TABSTOP is added here; a caller that wants it passes
// it in `style`.
DlgItem Radio(UINT id, const char* text, DWORD style) { return Make(WndKind::Button, id, text, style); }
DlgItem Edit(UINT id, DWORD style, const char* text) { return Make(WndKind::Edit, id, text, style | WS_TABSTOP); }

DlgItem Combo(UINT id, std::vector<CString> items, DWORD style) {
    DlgItem i = Make(WndKind::ComboBox, id, "", style | WS_TABSTOP);
    i.items = std::move(items);
    return i;
}

DlgItem List(UINT id, std::vector<CString> items, DWORD style) {
    DlgItem i = Make(WndKind::ListBox, id, "", style | WS_TABSTOP);
    i.items = std::move(items);
    return i;
}

DlgItem Slider(UINT id, DWORD style) { return Make(WndKind::Slider, id, "", style | WS_TABSTOP); }
DlgItem Scroll(UINT id, DWORD style) { return Make(WndKind::ScrollBar, id, "", style); }

DlgItem Grid(UINT id, int rows, int cols) {
    DlgItem i = Make(WndKind::Grid, id, "", WS_TABSTOP);
    i.rows = rows;
    i.cols = cols;
    return i;
}

DlgItem Preview(UINT id) {
    return Make(WndKind::Edit, id, "", ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL);
}

// Takes the item by value and returns the changed copy, so it can wrap any builder call. Without
// it x and y stay -1 and the automatic layout places the control.
DlgItem At(DlgItem item, int x, int y, int cx, int cy) {
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

} // namespace dlg

namespace menu {

MenuItem Item(UINT id, const char* text, bool checked, bool grayed) {
    MenuItem m;
    m.id = id;
    m.text = text;
    m.checked = checked;
    m.grayed = grayed;
    return m;
}

// A default item has id 0, no text and no pop-up list, which is exactly what IsSeparator tests.
MenuItem Separator() { return MenuItem(); }

// The id stays 0. With an empty `items` the result does not count as a pop-up, because IsPopup
// looks only at the list.
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
    MenuItem m;
    m.text = text;
    m.popup = std::move(items);
    return m;
}

} // namespace menu

namespace {
// Never destroyed: modules unregister themselves from static destructors.
std::vector<CResourceModule*>& Modules() {
    static auto* modules = new std::vector<CResourceModule*>;
    return *modules;
}
CResourceModule* g_current = nullptr;

// The current module need not be registered to be found. If it is registered too, a miss merely
// asks it a second time.
template <class T, class Find>
const T* Lookup(Find find) {
    if (g_current)
        if (const T* t = find(g_current)) return t;
    for (CResourceModule* m : Modules())
        if (const T* t = find(m)) return t;
    return nullptr;
}
} // namespace

CResourceModule::CResourceModule(CString name) : name_(std::move(name)) {}

CResourceModule::~CResourceModule() { Unregister(this); }

// A second dialog with the same id overwrites the first in place, so pointers already handed out
// for that id then show the new contents. The other tables behave the same way.
void CResourceModule::AddDialog(DlgTemplate t) {
    UINT id = t.id;
    dialogs_[id] = std::move(t);
}
void CResourceModule::AddMenu(MenuResource m) {
    UINT id = m.id;
    menus_[id] = std::move(m);
}
void CResourceModule::AddString(UINT id, CString text) { strings_[id] = std::move(text); }
void CResourceModule::AddIcon(UINT id, CString name) { icons_[id] = std::move(name); }
void CResourceModule::AddBitmap(BitmapResource b) {
    UINT id = b.id;
    bitmaps_[id] = std::move(b);
}

// Null when the id is missing. std::map does not move its elements, so a returned pointer survives
// later additions.
template <class M>
static auto FindIn(const M& map, UINT id) -> decltype(&map.begin()->second) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

const DlgTemplate* CResourceModule::FindDialog(UINT id) const { return FindIn(dialogs_, id); }
const MenuResource* CResourceModule::FindMenu(UINT id) const { return FindIn(menus_, id); }
const CString* CResourceModule::FindString(UINT id) const { return FindIn(strings_, id); }
const CString* CResourceModule::FindIcon(UINT id) const { return FindIn(icons_, id); }
const BitmapResource* CResourceModule::FindBitmap(UINT id) const { return FindIn(bitmaps_, id); }

// Ascending order, because the map is sorted by id.
std::vector<UINT> CResourceModule::DialogIds() const {
    std::vector<UINT> ids;
    for (const auto& [id, t] : dialogs_) ids.push_back(id);
    return ids;
}

// Returns a copy of the list, so a caller can register or unregister modules while walking it.
std::vector<CResourceModule*> CResourceModule::Registered() { return Modules(); }

// Registering again changes nothing; the module keeps its first place in the search order.
void CResourceModule::Register(CResourceModule* module) {
    if (std::find(Modules().begin(), Modules().end(), module) == Modules().end()) Modules().push_back(module);
}

void CResourceModule::Unregister(CResourceModule* module) {
    auto& v = Modules();
    v.erase(std::remove(v.begin(), v.end(), module), v.end());
    // Otherwise the next lookup would go through a pointer to a destroyed module.
    if (g_current == module) g_current = nullptr;
}

CResourceModule* CResourceModule::Current() { return g_current; }

// Null is accepted and leaves only the registered modules to search.
CResourceModule* CResourceModule::SetCurrent(CResourceModule* module) {
    CResourceModule* previous = g_current;
    g_current = module;
    return previous;
}

const DlgTemplate* CResourceModule::LookupDialog(UINT id) {
    return Lookup<DlgTemplate>([id](CResourceModule* m) { return m->FindDialog(id); });
}

const MenuResource* CResourceModule::LookupMenu(UINT id) {
    return Lookup<MenuResource>([id](CResourceModule* m) { return m->FindMenu(id); });
}

// A missing string and a stored empty one look alike here; AfxLoadString tells them apart by its
// result.
CString CResourceModule::LookupString(UINT id) {
    const CString* s = Lookup<CString>([id](CResourceModule* m) { return m->FindString(id); });
    return s ? *s : CString();
}

const BitmapResource* CResourceModule::LookupBitmap(UINT id) {
    return Lookup<BitmapResource>([id](CResourceModule* m) { return m->FindBitmap(id); });
}

// On failure `out` keeps its old value.
BOOL AfxLoadString(UINT id, CString& out) {
    const CString* s = Lookup<CString>([id](CResourceModule* m) { return m->FindString(id); });
    if (!s) return FALSE;
    out = *s;
    return TRUE;
}
