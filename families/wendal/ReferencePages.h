// The Wendal voltage reference page.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace wendal {

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

} // namespace wendal
