// The Jorvek analog pages: ADC0, comparators 0 and 1, the current reference with its value
// dialog and the voltage reference.
#pragma once

#include "FamilyClass.h"
#include "Adc0Page.h"
#include "ComparatorPage.h"
#include "CurrentReferencePage.h"
#include "VoltageReferencePage.h"

namespace jorvek {

FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);
FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);
FAMILY_CLASS(CComparator1PropPage, pages::CComparatorPage);
FAMILY_CLASS(CCurrentReference0PropPage, pages::CCurrentReferencePage);
FAMILY_CLASS(CVoltageReferencePropPage, pages::CVoltageReferencePage);

// The "Comparator" sheet with comparator 0 on a comparators copy ("Configure Comparator0").
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace jorvek
