// Qt behind the framework layer. No Qt type appears here.
#pragma once

#include "CString.h"
#include "Host.h"
#include "Resources.h"

namespace qthost {

// Creates the toolkit's application object (once per process). Honors QT_QPA_PLATFORM
// (offscreen for headless runs) and sets the font substitutions of the dialog and code fonts.
void InitApplication(int& argc, char** argv);
bool IsInitialized();

// The host that shows real windows and dialogs.
CHost& Host();

// Runs the toolkit's event loop until Quit; returns its exit code.
int RunEventLoop();
void Quit(int code = 0);

// Screen metrics as the real windows use them.
int LogicalDpiX();
int LogicalDpiY();
void DialogUnitSize(const DlgTemplate* t, double& x, double& y);

// Renders a top-level window (dialog, sheet or frame) as it looks now into a PNG file.
bool GrabToPng(WndState* top, const CString& path);

// What a user sees of a top-level window as this host shows it, sized and placed in the current
// host's work area.
enum class ShownCheck {
    OnScreen,     // a frame: it and its part windows lie inside the work area and the MDI client;
                  // a dialog: it lies inside the work area, and control id (when nonzero) inside it
    FitsScreen,   // the whole dialog fits the work area without scroll bars
    TabsWhole,    // every tab caption of a sheet is shown whole
    CaptionWhole, // button id shows its caption whole and stays on its template row
    NoSideScroll, // a sheet inside the work area whose pages need no horizontal scroll bar
    PagesFill,    // a sheet's widest page fills the width its tabs give it
    GridAligned,  // grid id shows every cell and every unmerged cell text whole, and each push-like
                  // button under it stands centred under its pin column
    GridTexts,    // grid id shows every unmerged cell text whole within its cell
};
// An empty text when the check holds, else what the user would miss.
CString CheckShown(WndState* top, ShownCheck check, UINT id = 0);
// The size in pixels a top-level dialog or sheet asks for, whatever the work area: every page
// whole, without scroll bars, and no window frame.
CSize ShownSize(WndState* top);

} // namespace qthost
