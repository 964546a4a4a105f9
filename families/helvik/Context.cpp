#include "Context.h"

#include "HelvikDocs.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace helvik {

// Nested sheets left null do nothing until the pages that open them are bound.
const pages::FamilyContext kContext = {
    .family = "Helvik",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = OpenCrossbarPropPage,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace helvik
