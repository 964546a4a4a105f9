// The three Nalvor voltage reference pages on the reference control engine: REF0CN, REF1CN and
// REF2CN, each on its converter's page.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

#include <initializer_list>

namespace nalvor {

FAMILY_CLASS(CVoltageRef0PropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRef1PropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRef2PropPage, pages::CReferenceControlPage);

// The nested "Voltage Reference" sheet of a converter page on its reference copy: the pages of
// REF0CN to REF2CN in the order given; OK stores the copy into the document.
INT_PTR RunNestedReference(Periph* reference, std::initializer_list<int> order);

} // namespace nalvor
