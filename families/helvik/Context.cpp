#include "Context.h"

#include "HelvikDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "TimerPages.h"

namespace helvik {

// Nested sheets left null do nothing until the pages that open them are bound.
const pages::FamilyContext kContext = {
    .family = "Helvik",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace helvik
