#include "Context.h"

#include "ImbralDocs.h"
#include "PortIOPages.h"

namespace imbral {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Imbral",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runCrossbarWithSpi = OpenCrossbarPropPage,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace imbral
