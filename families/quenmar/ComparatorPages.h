// The Quenmar "Comparator" sheet: Comparator0 and Comparator1 on the comparator engine.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace quenmar {

using pages::CComparatorPage;

FAMILY_CLASS(CComparator0PropPage, CComparatorPage);

FAMILY_CLASS(CComparator1PropPage, CComparatorPage);

// "Configure Comparator0": a "Comparator" sheet with the Comparator0 page; OK stores the copy.
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace quenmar
