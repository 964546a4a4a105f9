// The three Nalvor voltage reference pages on the reference control engine: REF0CN, REF1CN and
// REF2CN, each on its converter's page.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace nalvor {

FAMILY_CLASS(CVoltageRef0PropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRef1PropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRef2PropPage, pages::CReferenceControlPage);

} // namespace nalvor
