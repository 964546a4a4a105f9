#pragma once
// The small calculator dialogs of this module, on the shared frame.
#include "CalculatorFrame.h"

namespace abrel {

using pages::CalculatorBox;

// With changeClock the dialog also carries "Change Clock Frequency" (id 23424).
inline DlgTemplate CalculatorTemplate(UINT id, const char* caption, const CalculatorBox& top,
                                      const CalculatorBox& bottom, bool changeClock = true) {
    return pages::CalculatorTemplate(id, caption, top, bottom, changeClock ? 23424 : 0);
}

} // namespace abrel
