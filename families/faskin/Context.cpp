#include "Context.h"

#include "ComparatorPages.h"
#include "FaskinDocs.h"
#include "PortIOPages.h"

namespace faskin {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Faskin",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runCrossbarWithSpi = RunNestedCrossbarWithSpi,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
};

} // namespace faskin
