// The Vantor voltage reference and voltage regulator pages.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"
#include "SupplyFormPage.h"

namespace vantor {

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CVoltageRegPropPage, pages::CSupplyFormPage);

} // namespace vantor
