#include "Context.h"

#include "ComparatorPages.h"
#include "HelvikDocs.h"
#include "PortIOPages.h"
#include "ReferencePages.h"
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
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunReferenceControl,
};

} // namespace helvik
