// The Elvrin analog pages: ADC0, Comparator0, the reference control and the voltage regulator.
#pragma once

#include "Adc0Page.h"
#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "ReferenceControlPage.h"
#include "SupplyFormPage.h"

namespace elvrin {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRegPropPage, pages::CSupplyFormPage);

// "Configure Comparator0": the "Comparator" sheet on a comparator copy; OK stores it.
INT_PTR RunComparatorSheet(Periph* comparator);

} // namespace elvrin
