// The layout kit of the engines' dialog templates (dialog units).
#pragma once

#include "Resources.h"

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
