// The Corvish analog pages: ADC0 (AMX0P/AMX0N inputs), comparator 0, the current DAC IDA0 and the
// voltage reference, each alone in its sheet.
#pragma once

#include "Adc0Page.h"
#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "IdaPage.h"
#include "ReferenceControlPage.h"

namespace corvish {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);
FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);
FAMILY_CLASS(CIda0PropPage, pages::CIdaPage);
FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// The "Comparator" sheet on a comparator copy (the reset sources page's "Configure Comparator0").
INT_PTR RunComparator0Sheet(Periph* comparator);

} // namespace corvish
