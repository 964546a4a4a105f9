#include "Context.h"

#include "GorvanDocs.h"
#include "OscillatorPages.h"
#include "TimerPages.h"

namespace gorvan {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Gorvan",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runOscillators = RunOscillatorsSheet,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace gorvan
