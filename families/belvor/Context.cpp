#include "Context.h"

#include "BelvorDocs.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace belvor {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Belvor",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runOscillators = RunOscillatorsSheet,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace belvor
