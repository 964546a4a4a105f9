// The two Lorvin comparator pages.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace lorvin {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);

// The "Comparators" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparatorsSheet(Periph* comparators);

} // namespace lorvin
