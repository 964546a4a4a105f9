// The two Hennik comparator pages.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace hennik {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);
FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);

// The "Comparator" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace hennik
