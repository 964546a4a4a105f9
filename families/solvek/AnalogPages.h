// The Solvek voltage reference page and the two DAC pages on the shared engines.
#pragma once

#include "FamilyClass.h"
#include "IdaPage.h"
#include "ReferenceControlPage.h"

namespace solvek {

FAMILY_CLASS(CVoltageRef0PropPage, pages::CReferenceControlPage);

FAMILY_CLASS(CDac0PropPage, pages::CIdaPage);

FAMILY_CLASS(CDac1PropPage, pages::CIdaPage);

// The nested "Voltage Reference" sheet on a page's reference copy; OK stores it into the document.
INT_PTR RunNestedVoltageReference(Periph* reference, Periph* portIO);

} // namespace solvek
