#include "Context.h"

#include "BelvorDocs.h"
#include "OscillatorPages.h"

namespace belvor {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Belvor",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runOscillators = RunOscillatorsSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace belvor
