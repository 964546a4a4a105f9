// The Vantor oscillator pages (internal, external) and the Oscillators sheet they make up.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

class CDeviceDocument;

namespace vantor {

FAMILY_CLASS(COscIntPropPage, pages::CSourceBoxInternalPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

// The "Oscillators" sheet on the document (oscillator record 12); OK stores it, anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace vantor
