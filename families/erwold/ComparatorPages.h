// The three Erwold comparator pages; comparator 2 is written on the second active SFR page.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace erwold {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);
FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);
FAMILY_CLASS(CComparator2PropPage, pages::CComparatorPage);

// The "Comparator" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace erwold
