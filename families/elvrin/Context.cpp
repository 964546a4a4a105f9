#include "Context.h"

#include "ElvrinDocs.h"
#include "OscillatorPages.h"

namespace elvrin {

// The nested sheets the pages' Configure buttons open; those not built yet grey their buttons.
const pages::FamilyContext kContext = {
    .family = "Elvrin",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runOscillators = RunOscillatorsSheet,
    .comparatorsId = kComparator,
    .voltageReferenceId = kVoltageRef,
};

} // namespace elvrin
