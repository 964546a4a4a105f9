// The three Nalvor voltage reference pages on the reference control engine: REF0CN, REF1CN and
// REF2CN, each on its converter's page.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace nalvor {

FAMILY_CLASS(CVoltageRef0PropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRef1PropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRef2PropPage, pages::CReferenceControlPage);

// The "Voltage Reference" sheet of a converter page on its reference copy: page `first`, then the
// others in order, "Reference Control 2" only on the parts with ADC2 or as the first. OK stores
// the copy into the document.
INT_PTR RunNestedVoltageReference(Periph* reference, int first);

} // namespace nalvor
