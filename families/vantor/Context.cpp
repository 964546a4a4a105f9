#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "TimerPages.h"
#include "VantorDocs.h"

namespace vantor {

// The nested sheets the pages' Configure buttons open; those not built yet grey their buttons.
const pages::FamilyContext kContext = {
    .family = "Vantor",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparator,
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
};

} // namespace vantor
