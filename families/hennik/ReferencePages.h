// The Hennik voltage reference page.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace hennik {

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

} // namespace hennik
