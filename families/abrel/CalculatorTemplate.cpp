/*
 * Builds a calculator dialog on the shared frame, passing control id 23424 for the clock button or
 * 0 without it.
 */
#include "CalculatorTemplate.h"

namespace abrel {

DlgTemplate CalculatorTemplate(UINT id, const char* caption, const CalculatorBox& top, const CalculatorBox& bottom,
                               bool changeClock) {
    return pages::CalculatorTemplate(id, caption, top, bottom, changeClock ? 23424 : 0);
}

} // namespace abrel
