#include "Context.h"

#include "AnalogPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "RivaskDocs.h"
#include "TimerPages.h"

namespace rivask {

// The nested sheets the pages' Configure buttons open.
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
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunReferenceControl,
};

} // namespace rivask
