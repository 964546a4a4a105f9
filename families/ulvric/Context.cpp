#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "SystemPages.h"
#include "TimerPages.h"
#include "UlvricDocs.h"

namespace ulvric {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Ulvric",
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
};

} // namespace ulvric
