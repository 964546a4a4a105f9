// The Solvek comparator pages: enable with its 20 us wait, hysteresis, the falling and rising
// interrupt texts and the crossbar text, on the shared comparator engine.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace solvek {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);

// The "Comparator" sheet with comparator 0 alone ("Configure Comparator0").
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace solvek
