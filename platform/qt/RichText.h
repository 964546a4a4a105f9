// Shows a window's text with its character formats in a Qt text widget.
#pragma once

#include "afxwin.h"

class QTextEdit;

namespace qthost {
void RenderRichText(WndState* wnd, QTextEdit* edit);
// Stores a selection made in the text widget (positions with one character per line end) as
// the window's selection (positions in its CR LF text).
void StoreRichTextSelection(WndState* wnd, int start, int end);
}
