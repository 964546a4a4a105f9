// The Faskin comparator page.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace faskin {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

// The "Comparator" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparator0Sheet(Periph* comparators);

// The input lists of a part and the entry a stored CPT0MX field selects.
const pages::ComparatorInputs& ComparatorInputs(int deviceId, bool negative);
int ComparatorEntryOfCode(int deviceId, bool negative, int code);

} // namespace faskin
