// The Belvor comparator pages (CPT0CN and CPT1CN: enable with its settling wait, hysteresis), on
// the comparator engine; the "Comparator" sheet of the reset sources page.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace belvor {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);
FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);

// "Configure Comparator0": comparator 0 alone on the caller's comparators copy.
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace belvor
