#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "LorvinDocs.h"
#include "OscillatorPages.h"
#include "PcaPages.h"
#include "TimerPages.h"

namespace lorvin {

// The nested sheets the pages' Configure buttons open; the crossbar page is not built yet.
const pages::FamilyContext kContext = {
    .family = "Lorvin",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparatorsSheet,
    .runPca = RunPcaSheet,
};

} // namespace lorvin
