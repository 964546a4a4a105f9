#include "Context.h"

#include "InterruptPages.h"
#include "NalvorDocs.h"
#include "OscillatorPages.h"
#include "TimerPages.h"

namespace nalvor {

// The nested sheets the pages' Configure buttons open; the crossbar page is not built yet.
const pages::FamilyContext kContext = {
    .family = "Nalvor",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
};

} // namespace nalvor
