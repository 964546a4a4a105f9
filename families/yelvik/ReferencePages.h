// The Yelvik current DAC pages (IDA0, IDA1) and the voltage reference page.
#pragma once

#include "FamilyClass.h"
#include "IdaPage.h"
#include "ReferenceControlPage.h"

namespace yelvik {

FAMILY_CLASS(CIda0PropPage, pages::CIdaPage);

FAMILY_CLASS(CIda1PropPage, pages::CIdaPage);

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// The "Voltage Reference" sheet of the ADC page's "Configure Reference Control".
INT_PTR RunNestedVoltageReference(Periph* reference, Periph* portIO);

} // namespace yelvik
