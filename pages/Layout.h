// The layout kit of the engines' dialog templates (dialog units).
#pragma once

#include "Resources.h"

#include <initializer_list>
#include <utility>

namespace pages::layout {

constexpr DWORD kHexStyle = ES_CENTER | ES_UPPERCASE | ES_AUTOHSCROLL;
constexpr DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY;
constexpr int kTitle = 13;    // a group box's first row below its top
constexpr int kPitch = 12;    // rows of check boxes and radios
constexpr int kRowCy = 10;
constexpr int kButtonCy = 14;

inline DWORD RadioStyle(bool first) { return BS_AUTORADIOBUTTON | (first ? DWORD(WS_GROUP) : 0); }

// A page of this size with the code preview box below previewY.
DlgTemplate Page(UINT id, const char* caption, int cx, int cy, std::vector<DlgItem> items, UINT previewId, int previewY);

} // namespace pages::layout

namespace pages::layout {

// Stacked group boxes of one column (14 units of title, rows 12 apart): each builder places its
// group at (x, y) and moves y below it.
// A group of radios, one per row; the first starts the radio group.
DlgItem RadioStack(const char* caption, std::initializer_list<std::pair<UINT, const char*>> radios, int x, int cx,
                   int& y, UINT groupId = 0xFFFF);
// A group holding one check box.
DlgItem CheckBoxGroup(const char* caption, UINT id, const char* text, int x, int cx, int& y);
// A group with one list, optionally after a label on the same row.
DlgItem ComboGroup(const char* caption, DlgItem combo, int comboCx, int x, int cx, int& y, const char* label = nullptr,
                   int labelCx = 0);

} // namespace pages::layout
