// The Isvar analog pages: ADC0, Comparator0 and the reference control.
#pragma once

#include "Adc0Page.h"
#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace isvar {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// "Configure Comparator0": the "Comparator" sheet on a comparator copy; OK stores it.
INT_PTR RunComparatorSheet(Periph* comparator);

} // namespace isvar
