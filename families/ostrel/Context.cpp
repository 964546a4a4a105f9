#include "Context.h"

#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "OstrelDocs.h"
#include "TimerPages.h"

namespace ostrel {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Ostrel",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
};

} // namespace ostrel
