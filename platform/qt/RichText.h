// Shows a window's text with its character formats in a Qt text widget.
#pragma once

#include "afxwin.h"

class QTextEdit;

namespace qthost {
void RenderRichText(WndState* wnd, QTextEdit* edit);
}
