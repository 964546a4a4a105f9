// The Zorvan converter page ADC0 on the paired-input ADC engine.
#pragma once

#include "Adc8BitPage.h"
#include "FamilyClass.h"

namespace zorvan {

extern const pages::Adc8BitBinding kAdc0;

FAMILY_CLASS(CAdc0PropPage, pages::CAdc8BitPage);

} // namespace zorvan
