#include "Context.h"

#include "InterruptPages.h"
#include "MarrekDocs.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace marrek {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Marrek",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = OpenCrossbarPropPage,
    .comparatorsId = kComparator,
};

} // namespace marrek
