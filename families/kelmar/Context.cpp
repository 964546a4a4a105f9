#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "KelmarDocs.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "SystemPages.h"
#include "TimerPages.h"

namespace kelmar {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Kelmar",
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

} // namespace kelmar
