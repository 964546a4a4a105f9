#include "Context.h"

#include "HennikDocs.h"
#include "OscillatorPages.h"

namespace hennik {

// The records the pages read; nested sheets are added as their pages are built.
const pages::FamilyContext kContext = {
    .family = "Hennik",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runOscillators = RunOscillatorsSheet,
    .comparatorsId = kComparator,
    .voltageReferenceId = kVoltageRef,
};

} // namespace hennik
