/*
 * Gives the shared page engines the family's peripheral ids and the functions that open nested
 * sheets, so one page can open another without naming its class.
 */
#include "Context.h"

#include "CalvetDocs.h"
#include "ComparatorPages.h"
#include "OscillatorPages.h"
#include "TimerPages.h"
#include "InterruptPages.h"
#include "PortIOPages.h"

namespace calvet {

// The extern declaration in the header gives this const object external linkage.
const pages::FamilyContext kContext = {
    .family = "Calvet",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = RunNestedCrossbarWithSpi,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
};

} // namespace calvet
