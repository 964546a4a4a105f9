// The small calculator dialogs: two number boxes in groups on the left, OK and Cancel on the right.
#pragma once

#include "Resources.h"

namespace pages {

struct CalculatorBox {
    const char* group;
    UINT box;
    DWORD style;
    const char* unit = "Hz";
};

// With a non-zero changeClock id the dialog also carries "Change Clock Frequency".
DlgTemplate CalculatorTemplate(UINT id, const char* caption, const CalculatorBox& top, const CalculatorBox& bottom,
                               UINT changeClock);

} // namespace pages
