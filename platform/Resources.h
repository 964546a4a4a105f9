// Resources as data: dialog templates, menus, strings and icons, registered per module.
#pragma once

#include "CString.h"
#include "afxtypes.h"

#include <map>
#include <memory>
#include <vector>

// Window styles the layer understands.
enum : DWORD {
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000,
    WS_BORDER = 0x00800000,
    WS_VSCROLL = 0x00200000,
    WS_HSCROLL = 0x00100000,
    WS_GROUP = 0x00020000,
    WS_TABSTOP = 0x00010000,
    WS_MINIMIZE = 0x20000000,
    WS_OVERLAPPEDWINDOW = 0x00CF0000,

    // Buttons (low 4 bits: kind).
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_3STATE = 0x5,
    BS_AUTO3STATE = 0x6,
    BS_GROUPBOX = 0x7,
    BS_AUTORADIOBUTTON = 0x9,
    BS_TYPEMASK = 0xF,
    BS_PUSHLIKE = 0x1000,
    BS_MULTILINE = 0x2000,

    // Edit boxes.
    ES_LEFT = 0x0,
    ES_CENTER = 0x1,
    ES_RIGHT = 0x2,
    ES_MULTILINE = 0x4,
    ES_UPPERCASE = 0x8,
    ES_AUTOVSCROLL = 0x40,
    ES_AUTOHSCROLL = 0x80,
    ES_READONLY = 0x800,
    ES_NUMBER = 0x2000,

    // Combo boxes.
    CBS_SIMPLE = 0x1,
    CBS_DROPDOWN = 0x2,
    CBS_DROPDOWNLIST = 0x3,
    CBS_SORT = 0x100,

    // List boxes.
    LBS_NOTIFY = 0x1,
    LBS_SORT = 0x2,

    // Static texts.
    SS_LEFT = 0x0,
    SS_CENTER = 0x1,
    SS_RIGHT = 0x2,
    SS_ICON = 0x3,
    SS_BITMAP = 0xE, // the text names the bitmap resource by its id
    SS_TYPEMASK = 0x1F,
    SS_SUNKEN = 0x1000,

    // Sliders.
    TBS_HORZ = 0x0,
    TBS_VERT = 0x2,
    TBS_AUTOTICKS = 0x1,

    // Scroll bars.
    SBS_HORZ = 0x0,
    SBS_VERT = 0x1,
};

enum class WndKind { Window, Frame, Dialog, Page, Sheet, Button, Edit, ComboBox, ListBox, Static, Slider, ScrollBar, Grid };

// One control of a dialog template. Group boxes hold the controls drawn inside them.
struct DlgItem {
    WndKind kind = WndKind::Static;
    UINT id = 0;            // 0xFFFF for unnamed static texts
    CString text;
    DWORD style = 0;
    int x = -1, y = -1;     // dialog units; -1: placed by the automatic layout
    int cx = 0, cy = 0;
    std::vector<CString> items;     // initial list items of combo and list boxes
    std::vector<DlgItem> children;  // controls inside a group box
    int rows = 0, cols = 0;         // grid controls: the design-time size

    bool IsGroupBox() const { return kind == WndKind::Button && (style & BS_TYPEMASK) == BS_GROUPBOX; }
};

struct DlgTemplate {
    UINT id = 0;
    CString caption;
    int cx = 0, cy = 0;             // dialog units
    CString fontFace = "MS Sans Serif";
    int fontSize = 8;
    std::vector<DlgItem> items;
};

// Builders for compact template tables.
namespace dlg {
DlgItem Group(const char* text, std::vector<DlgItem> children, UINT id = 0xFFFF);
DlgItem Label(const char* text, UINT id = 0xFFFF, DWORD style = 0);
DlgItem Push(UINT id, const char* text, DWORD style = 0);
DlgItem Check(UINT id, const char* text, DWORD style = BS_AUTOCHECKBOX);
DlgItem Radio(UINT id, const char* text, DWORD style = BS_AUTORADIOBUTTON); // add WS_GROUP for a group's first
DlgItem Edit(UINT id, DWORD style = ES_AUTOHSCROLL, const char* text = "");
DlgItem Combo(UINT id, std::vector<CString> items = {}, DWORD style = CBS_DROPDOWNLIST);
DlgItem List(UINT id, std::vector<CString> items = {}, DWORD style = LBS_NOTIFY);
DlgItem Slider(UINT id, DWORD style = TBS_HORZ);
DlgItem Scroll(UINT id, DWORD style = SBS_HORZ);
DlgItem Grid(UINT id, int rows, int cols);
DlgItem Preview(UINT id); // read-only multi-line code preview box
DlgItem Picture(UINT bitmapId, UINT id = 0xFFFF); // a static showing a bitmap resource
DlgItem At(DlgItem item, int x, int y, int cx, int cy);
} // namespace dlg

// A small picture, scaled to the control that shows it: pixels row by row, top row first.
struct BitmapResource {
    UINT id = 0;
    int cx = 0, cy = 0;
    std::vector<COLORREF> pixels;
};

struct MenuItem {
    UINT id = 0;          // 0 for separators and pop-ups
    CString text;         // empty for separators
    bool checked = false;
    bool grayed = false;
    std::vector<MenuItem> popup;

    bool IsSeparator() const { return id == 0 && text.IsEmpty() && popup.empty(); }
    bool IsPopup() const { return !popup.empty(); }
};

struct MenuResource {
    UINT id = 0;
    std::vector<MenuItem> items; // the menu bar's pop-ups
};

namespace menu {
MenuItem Item(UINT id, const char* text, bool checked = false, bool grayed = false);
MenuItem Separator();
MenuItem Popup(const char* text, std::vector<MenuItem> items);
} // namespace menu

// The resources of one module (the main program or a family module).
class CResourceModule {
public:
    explicit CResourceModule(CString name);
    ~CResourceModule();
    CResourceModule(const CResourceModule&) = delete;
    CResourceModule& operator=(const CResourceModule&) = delete;
    const CString& Name() const { return name_; }

    void AddDialog(DlgTemplate t);
    void AddMenu(MenuResource m);
    void AddString(UINT id, CString text);
    void AddIcon(UINT id, CString name);
    void AddBitmap(BitmapResource b);

    const DlgTemplate* FindDialog(UINT id) const;
    const MenuResource* FindMenu(UINT id) const;
    const CString* FindString(UINT id) const;
    const CString* FindIcon(UINT id) const;
    const BitmapResource* FindBitmap(UINT id) const;
    std::vector<UINT> DialogIds() const;

    // Modules are searched: the current one first, then every registered one in registration order.
    static void Register(CResourceModule* module);
    static void Unregister(CResourceModule* module);
    static CResourceModule* Current();
    static std::vector<CResourceModule*> Registered();
    static CResourceModule* SetCurrent(CResourceModule* module); // returns the previous one

    static const DlgTemplate* LookupDialog(UINT id);
    static const MenuResource* LookupMenu(UINT id);
    static CString LookupString(UINT id);
    static const BitmapResource* LookupBitmap(UINT id);

private:
    CString name_;
    std::map<UINT, DlgTemplate> dialogs_;
    std::map<UINT, MenuResource> menus_;
    std::map<UINT, CString> strings_;
    std::map<UINT, CString> icons_;
    std::map<UINT, BitmapResource> bitmaps_;
};

// Makes a module current for the lifetime of the scope.
class CResourceScope {
public:
    explicit CResourceScope(CResourceModule* module) : previous_(CResourceModule::SetCurrent(module ? module : CResourceModule::Current())) {}
    ~CResourceScope() { CResourceModule::SetCurrent(previous_); }
    CResourceScope(const CResourceScope&) = delete;
    CResourceScope& operator=(const CResourceScope&) = delete;

private:
    CResourceModule* previous_;
};

BOOL AfxLoadString(UINT id, CString& out);
