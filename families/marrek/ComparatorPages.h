// The Marrek comparator page (Comparator0 with the PCA clear polarity).
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"

namespace marrek {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

// The "Comparator" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparatorSheet(Periph* comparator);

} // namespace marrek
