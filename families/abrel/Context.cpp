#include "Context.h"

#include "AbrelDocs.h"
#include "CrossbarPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PageCommon.h"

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
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
};

} // namespace abrel
