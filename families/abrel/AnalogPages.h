// The analog pages: ADC0 with its SAR calculator, the voltage reference, and the current reference
// with its Reference Current dialog.
#pragma once

#include "FamilyClass.h"
#include "Adc0Page.h"
#include "CurrentReferencePage.h"
#include "RegisterPageHelper.h"
#include "VoltageReferencePage.h"
#include "afxwin.h"

#include <vector>

namespace abrel {

void AddAnalogTemplates(CResourceModule& module);

namespace analog {
using pages::SarClock;
using pages::SarDivider;
using pages::ReferenceCurrent;
using pages::ReferenceCurrentValue;
// The mux codes of the ADC input list of a part, entry by entry.
std::vector<int> AdcInputCodes(int deviceId);
} // namespace analog

// The ADC0 page of the Abrel and Brisko parts.
FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

// The voltage reference page of the Abrel and Brisko parts.
FAMILY_CLASS(CVoltageReferencePropPage, pages::CVoltageReferencePage);

// The current reference page with its "Reference Current" dialog.
FAMILY_CLASS(CCurrentReference0PropPage, pages::CCurrentReferencePage);

} // namespace abrel
