#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "ParvikDocs.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace parvik {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Parvik",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunCalculatorOscillators,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = RunNestedCrossbarWithSpi,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
};

} // namespace parvik
