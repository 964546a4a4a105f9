// The three Nalvor comparator pages on the shared comparator engine: fixed input pins on port 2,
// each comparator's page switch written by the pages.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace nalvor {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);

FAMILY_CLASS(CComparator2PropPage, pages::CComparatorPage);

// The "Comparator" sheet with comparator 0's page alone, for the reset sources page.
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace nalvor
