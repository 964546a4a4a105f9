#include "Context.h"

#include "ForskDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "TimerPages.h"

namespace forsk {

// The nested sheets the pages' Configure buttons open; those not built yet grey their buttons.
const pages::FamilyContext kContext = {
    .family = "Forsk",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparator,
    .voltageReferenceId = kVoltageRef,
};

} // namespace forsk
