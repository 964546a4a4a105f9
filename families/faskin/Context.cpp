#include "Context.h"

#include "ComparatorPages.h"
#include "FaskinDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace faskin {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Faskin",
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

} // namespace faskin
