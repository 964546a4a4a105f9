#include "Context.h"

#include "AnalogPages.h"
#include "DravikDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace dravik {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Dravik",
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
    .comparatorsId = kComparator,
    .runComparator0 = RunComparatorSheet,
    .voltageReferenceId = kVoltageRef,
};

} // namespace dravik
