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

} // namespace qthost
