#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "SystemPages.h"
#include "TarvenDocs.h"
#include "TimerPages.h"

namespace tarven {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Tarven",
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
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunReferenceControl,
    .runCrossbarAlone = RunCrossbarAlone,
};

} // namespace tarven
