#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "LorvinDocs.h"
#include "OscillatorPages.h"
#include "PcaPages.h"
#include "TimerPages.h"
#include "PortIOPages.h"

namespace lorvin {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Lorvin",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = OpenCrossbarPropPage,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparatorsSheet,
    .runPca = RunPcaSheet,
};

} // namespace lorvin
