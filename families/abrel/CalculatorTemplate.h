#pragma once
// The small calculator dialogs of this module use the shared template.
#include "../../pages/CalculatorTemplate.h"

namespace abrel {

using pages::CalculatorBox;
using pages::CalculatorTemplate;

} // namespace abrel
