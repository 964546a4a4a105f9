#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "TimerPages.h"
#include "VantorDocs.h"

namespace vantor {

// The nested sheets the pages' Configure buttons open; those not built yet grey their buttons. The
// Configure Port I/O buttons open the crossbar page alone, the analog pages both pages.
const pages::FamilyContext kContext = {
    .family = "Vantor",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunCrossbarAlone,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = RunCrossbarWithSpi,
    .comparatorsId = kComparator,
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
    .runCrossbarAlone = RunCrossbarAlone,
};

} // namespace vantor
