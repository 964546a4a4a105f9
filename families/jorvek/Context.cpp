#include "Context.h"

#include "JorvekDocs.h"
#include "TimerPages.h"

namespace jorvek {

// The nested sheets join as the pages that open them are bound.
const pages::FamilyContext kContext = {
    .family = "Jorvek",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace jorvek
