// Focus notifications of edit boxes: EN_SETFOCUS goes to the parent when a box gains the focus.
#pragma once

#include "afxwin.h"

enum : int { EN_SETFOCUS = 0x0100 };

namespace afxuser {
// The user moves the focus into an edit box.
bool Focus(HWND wnd);
} // namespace afxuser
