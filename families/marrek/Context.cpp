#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "MarrekDocs.h"
#include "OscillatorPages.h"
#include "PcaPages.h"
#include "PortIOPages.h"
#include "SystemPages.h"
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
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = OpenCrossbarPropPage,
    .comparatorsId = kComparator,
    .runComparator0 = RunComparatorSheet,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunNestedVoltageReference,
    .runPca = RunPcaSheet,
};

} // namespace marrek
