// The Faskin capacitive sense page.
#pragma once

#include "CapacitiveSensePage.h"
#include "FamilyClass.h"

#include <vector>

namespace faskin {

FAMILY_CLASS(CCS0PropPage, pages::CCapacitiveSensePage);

// The channel codes of the multiplexer list of a part (pins P2.0 to P5.7 are codes 0 to 31).
std::vector<int> Cs0MuxCodes(int deviceId);

} // namespace faskin
