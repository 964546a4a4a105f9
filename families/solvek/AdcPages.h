// The Solvek ADC page on the shared 8-bit-form ADC engine: gain and SAR clock radios, tracking
// radios, AMX0CF pairs with one list entry per differential pair.
#pragma once

#include "Adc8BitPage.h"
#include "FamilyClass.h"

namespace solvek {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc8BitPage);

} // namespace solvek
