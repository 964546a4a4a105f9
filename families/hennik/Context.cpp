#include "Context.h"

#include "ComparatorPages.h"
#include "HennikDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace hennik {

// The records the pages read and the nested sheets they open. The Configure Port I/O buttons open
// the crossbar page alone, the analog pages both pages.
const pages::FamilyContext kContext = {
    .family = "Hennik",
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

} // namespace hennik
