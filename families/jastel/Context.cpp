#include "Context.h"

#include "AnalogPages.h"
#include "InterruptPages.h"
#include "JastelDocs.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"

namespace jastel {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Jastel",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
};

} // namespace jastel
