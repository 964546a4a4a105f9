#include "Context.h"

#include "ComparatorPages.h"
#include "ErwoldDocs.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace erwold {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Erwold",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = OpenCrossbarPropPage,
    .comparatorsId = kComparators,
    .runComparator0 = &RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
};

} // namespace erwold
