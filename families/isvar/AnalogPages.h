// The Isvar analog pages: Comparator0 and the reference control.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace isvar {

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// "Configure Comparator0": the "Comparator" sheet on a comparator copy; OK stores it.
INT_PTR RunComparatorSheet(Periph* comparator);

} // namespace isvar
