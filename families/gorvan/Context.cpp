#include "Context.h"

#include "AnalogPages.h"
#include "GorvanDocs.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "SystemPages.h"
#include "TimerPages.h"

namespace gorvan {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Gorvan",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = RunNestedCrossbarWithSpi,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
};

} // namespace gorvan
