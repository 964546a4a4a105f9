// The Jastel comparator and voltage reference pages on the shared engines.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace jastel {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);
FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);
FAMILY_CLASS(CVoltageRef0PropPage, pages::CReferenceControlPage);

// The "Comparator" sheet with comparator 0 alone on a comparators copy; OK stores it.
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace jastel
