#include "Context.h"

#include "ErwoldDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "ReferencePages.h"

namespace erwold {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Erwold",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunReferenceControl,
};

} // namespace erwold
