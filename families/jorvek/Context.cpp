#include "Context.h"

#include "AnalogPages.h"
#include "JorvekDocs.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "SystemPages.h"
#include "TimerPages.h"

namespace jorvek {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Jorvek",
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

} // namespace jorvek
