// The Isvar oscillator pages (internal, external) and the Oscillators sheet they make up.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

class CDeviceDocument;

namespace isvar {

FAMILY_CLASS(COscIntPropPage, pages::CSourceBoxInternalPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

// The "Oscillators" sheet on the document (oscillator record 10); OK stores it, anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace isvar
