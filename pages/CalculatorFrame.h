// The frame of the small calculator dialogs: two number boxes in groups on the left, OK and Cancel
// on the right, and "Change Clock Frequency" below them when the family gives it an id.
#pragma once

#include "Resources.h"

namespace pages {

struct CalculatorBox {
    const char* group;
    UINT box;
    DWORD style;
    const char* unit = "Hz";
};

// changeClock 0: no "Change Clock Frequency" button; cy: the dialog's height.
DlgTemplate CalculatorTemplate(UINT id, const char* caption, const CalculatorBox& top, const CalculatorBox& bottom,
                               UINT changeClock, int cy = 69);

} // namespace pages
