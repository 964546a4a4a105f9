#include "Context.h"

#include "ComparatorPages.h"
#include "ErwoldDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "ReferencePages.h"
#include "TimerPages.h"

namespace erwold {

// The family context with the nested-sheet openers of the family's pages.
const pages::FamilyContext kContext = {
    .family = "Erwold",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = OpenCrossbarPropPage,
    .comparatorsId = kComparators,
    .runComparator0 = &RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunReferenceControl,
};

} // namespace erwold
