#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "OstrelDocs.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace ostrel {

// The nested sheets the pages' Configure buttons open; the calculators' "Change Clock Frequency".
const pages::FamilyContext kContext = {
    .family = "Ostrel",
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

} // namespace ostrel
