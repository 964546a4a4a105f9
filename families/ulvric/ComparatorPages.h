// The Ulvric comparator page on the comparator engine.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace ulvric {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

// The "Comparator" sheet with the comparator page alone on the caller's comparator copy (fresh
// port I/O and interrupt copies); OK stores the comparator record (7).
INT_PTR RunComparatorSheet(Periph* comparator);

} // namespace ulvric
