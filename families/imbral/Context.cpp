#include "Context.h"

#include "ImbralDocs.h"
#include "TimerPages.h"

namespace imbral {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Imbral",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace imbral
