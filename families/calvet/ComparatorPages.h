// The Calvet comparator page (one comparator) and the capacitive sense page.
#pragma once

#include "FamilyClass.h"
#include "CapacitiveSensePage.h"
#include "ComparatorPage.h"

namespace calvet {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CCS0PropPage, pages::CCapacitiveSensePage);

// The "Comparator" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparator0Sheet(Periph* comparators);

// The input lists of a part and the entry a stored CPT0MX field selects.
const pages::ComparatorInputs& ComparatorInputs(int deviceId, bool negative);
int ComparatorEntryOfCode(int deviceId, bool negative, int code);
// The channel codes of the capacitive sense multiplexer list of a part.
std::vector<int> Cs0MuxCodes(int deviceId);

} // namespace calvet
