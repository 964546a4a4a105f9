#pragma once
// The small calculator dialogs: two number boxes in groups on the left, OK and Cancel on the right.
#include "Resources.h"

namespace pages {

struct CalculatorBox {
    const char* group;
    UINT box;
    DWORD style;
    const char* unit = "Hz";
};

// With changeClock the dialog also carries "Change Clock Frequency" (id 23424).
DlgTemplate CalculatorTemplate(UINT id, const char* caption, const CalculatorBox& top, const CalculatorBox& bottom,
                               bool changeClock = true);

} // namespace pages
