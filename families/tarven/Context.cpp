#include "Context.h"

#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "TarvenDocs.h"
#include "TimerPages.h"

namespace tarven {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Tarven",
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

} // namespace tarven
