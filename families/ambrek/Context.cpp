#include "Context.h"

#include "AmbrekDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "TimerPages.h"

namespace ambrek {

// The nested sheets the pages' Configure buttons open (the others' buttons are greyed).
const pages::FamilyContext kContext = {
    .family = "Ambrek",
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

} // namespace ambrek
