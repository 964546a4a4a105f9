// Pictures of the main window: the toolbar's buttons and the program's icon.
#pragma once

#include "afxtypes.h"

#include <QIcon>

namespace qthost {

// The desktop theme's icon for a toolbar command, or a drawn picture of the same thing.
QIcon ToolIcon(UINT commandId);
// The picture drawn for a toolbar command when the theme has none.
QIcon DrawnToolIcon(UINT commandId);
// The program's own icon (main window, part windows, dialogs).
QIcon ProgramIcon();

} // namespace qthost
