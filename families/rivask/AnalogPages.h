// The Rivask analog pages: ADC0 with its SAR calculator, the two comparators, the voltage
// reference and the voltage regulator.
#pragma once

#include "Adc0Page.h"
#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "ReferenceControlPage.h"
#include "SupplyFormPage.h"

namespace rivask {

FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRegPropPage, pages::CSupplyFormPage);

// The "Comparator" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparator0Sheet(Periph* comparators);

// The "Voltage Reference" sheet of the ADC page's "Configure Reference Control".
INT_PTR RunReferenceControl(Periph* reference, Periph* portIO);

} // namespace rivask
