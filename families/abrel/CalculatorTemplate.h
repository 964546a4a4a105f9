#pragma once
// The small calculator dialogs: two number boxes in groups on the left, OK and Cancel on the right.
#include "CalculatorFrame.h"

namespace abrel {

using pages::CalculatorBox;

// With changeClock the dialog also carries "Change Clock Frequency" (id 23424).
DlgTemplate CalculatorTemplate(UINT id, const char* caption, const CalculatorBox& top, const CalculatorBox& bottom,
                               bool changeClock = true);

} // namespace abrel
