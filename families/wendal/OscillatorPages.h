// The Wendal oscillator pages: the internal oscillator and the external oscillator, each with its
// "Use ... as SYSCLK" box, on the shared oscillator engine.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

namespace wendal {

FAMILY_CLASS(COscIntPropPage, pages::CSourceBoxInternalPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

// The "Oscillators" sheet on the document: OK stores the oscillator record; Cancel puts SYSCLK and
// the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace wendal
