#include "Context.h"

#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "RivaskDocs.h"
#include "TimerPages.h"

namespace rivask {

// The nested sheets the pages' Configure buttons open; those not built yet stay greyed.
const pages::FamilyContext kContext = {
    .family = "Rivask",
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
    .voltageReferenceId = kVoltageRef,
};

} // namespace rivask
