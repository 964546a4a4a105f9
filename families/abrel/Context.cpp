#include "Context.h"

#include "AbrelDocs.h"
#include "CrossbarPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PageCommon.h"
#include "SerialPages.h"
#include "TimerPages.h"

namespace abrel {

const pages::FamilyContext kContext = {
    .family = "Abrel",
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

} // namespace abrel
