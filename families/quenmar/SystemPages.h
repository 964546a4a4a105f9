// The Quenmar voltage reference, current DAC and EMI pages on the shared page engines.
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"
#include "IdaPage.h"
#include "ReferenceControlPage.h"

namespace quenmar {

using pages::CEmiPage;
using pages::CIdaPage;
using pages::CReferenceControlPage;

FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage);

FAMILY_CLASS(CIda0PropPage, CIdaPage);

FAMILY_CLASS(CEmi0PropPage, CEmiPage);

} // namespace quenmar
