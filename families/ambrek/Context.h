// What the Ambrek pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace ambrek {

constexpr UINT kPreview = 10510;

// Boxes every calculator shares: SYSCLK, the wanted rate (ours: no dialog template names it),
// "Change Clock Frequency".
constexpr UINT kCalcSysclkBox = 10529, kCalcTargetBox = 10960, kCalcChangeClock = 10531;

extern const pages::FamilyContext kContext;

} // namespace ambrek
