#include "Context.h"

#include "KelmarDocs.h"
#include "OscillatorPages.h"
#include "SystemPages.h"

namespace kelmar {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Kelmar",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runOscillators = RunOscillatorsSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunReferenceControl,
};

} // namespace kelmar
