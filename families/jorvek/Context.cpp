#include "Context.h"

#include "JorvekDocs.h"
#include "OscillatorPages.h"
#include "SystemPages.h"

namespace jorvek {

// The nested sheets join as the pages that open them are bound.
const pages::FamilyContext kContext = {
    .family = "Jorvek",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace jorvek
