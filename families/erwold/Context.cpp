#include "Context.h"

#include "ErwoldDocs.h"
#include "PortIOPages.h"

namespace erwold {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Erwold",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runCrossbarWithSpi = OpenCrossbarPropPage,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace erwold
