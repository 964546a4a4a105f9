// The Forsk analog pages besides ADC0: the current DACs IDA0 and IDA1, comparator 0 and the
// reference control, on the shared engines.
#pragma once

#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "IdaPage.h"
#include "ReferenceControlPage.h"

namespace forsk {

FAMILY_CLASS(CIda0PropPage, pages::CIdaPage);
FAMILY_CLASS(CIda1PropPage, pages::CIdaPage);
FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);
FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// The "Comparator" sheet on a comparator copy (the reset sources page's Configure Comparator0).
INT_PTR RunComparator0Sheet(Periph* comparator);

} // namespace forsk
