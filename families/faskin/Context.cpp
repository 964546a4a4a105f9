#include "Context.h"

#include "FaskinDocs.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "TimerPages.h"

namespace faskin {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Faskin",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace faskin
