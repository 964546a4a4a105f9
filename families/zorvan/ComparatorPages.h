// The two Zorvan comparator pages on the shared comparator engine: no input or edge-enable
// controls, the edge interrupts and the crossbar shown as texts, a 20 us start-up wait.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace zorvan {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);

// The "Comparator" sheet with comparator 0's page alone, for the reset sources page.
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace zorvan
