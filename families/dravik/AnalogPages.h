// The Dravik analog pages (ADC0, Comparator0, the IDA0 current DAC, Reference Control) on the
// shared page engines.
#pragma once

#include "Adc0Page.h"
#include "ComparatorPage.h"
#include "FamilyClass.h"
#include "IdaPage.h"
#include "ReferenceControlPage.h"

namespace dravik {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

FAMILY_CLASS(CComparator0PropPage, pages::CComparatorPage);

FAMILY_CLASS(CIda0PropPage, pages::CIdaPage);

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// The input lists of a part (device id 0: the dialog template's, with P2.0 to P2.3).
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative);

// The "Comparator" sheet of the reset sources page's "Configure Comparator0".
INT_PTR RunComparatorSheet(Periph* comparator);

} // namespace dravik
