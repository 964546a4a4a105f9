#include "Context.h"

#include "ComparatorPages.h"
#include "HelvikDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "ReferencePages.h"
#include "TimerPages.h"

namespace helvik {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Helvik",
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
};

} // namespace helvik
