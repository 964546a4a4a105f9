#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "MarrekDocs.h"
#include "OscillatorPages.h"
#include "SystemPages.h"
#include "TimerPages.h"

namespace marrek {

// The nested sheets the pages' Configure buttons open; the crossbar page is not built yet.
const pages::FamilyContext kContext = {
    .family = "Marrek",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparator,
    .runComparator0 = RunComparatorSheet,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunNestedVoltageReference,
};

} // namespace marrek
