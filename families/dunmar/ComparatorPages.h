// The two Dunmar comparator pages.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace dunmar {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);

// The "Comparator" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparator0Sheet(Periph* comparators);

// The input lists: P0.0 to P2.7 by twos and "NONE"; the 24-pin lists end at P2.0 / P2.1.
const pages::ComparatorInputs& ComparatorInputs(bool smallPackage, bool negative);

} // namespace dunmar
