// The Ambrek analog pages: ADC0 (with the SAR calculator), comparator 0, the current DAC, the
// voltage reference and the voltage regulator.
#pragma once

#include "Adc0Page.h"
#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "IdaPage.h"
#include "ReferenceControlPage.h"
#include "SupplyFormPage.h"

namespace ambrek {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CIda0PropPage, pages::CIdaPage);

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRegPropPage, pages::CSupplyFormPage);

// "Configure Comparator0": the comparator page alone on the caller's comparator record; OK
// stores it.
INT_PTR RunComparator0Sheet(Periph* comparator);

} // namespace ambrek
