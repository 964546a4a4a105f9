#include "Context.h"

#include "InterruptPages.h"
#include "MarrekDocs.h"
#include "TimerPages.h"

namespace marrek {

// The nested sheets the pages' Configure buttons open; the crossbar page is not built yet.
const pages::FamilyContext kContext = {
    .family = "Marrek",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparator,
};

} // namespace marrek
