#include "Context.h"

#include "ErwoldDocs.h"

namespace erwold {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Erwold",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace erwold
