#include "Context.h"

#include "KovrinDocs.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"

namespace kovrin {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Kovrin",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedPortIO,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
};

} // namespace kovrin
