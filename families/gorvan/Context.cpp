#include "Context.h"

#include "AnalogPages.h"
#include "GorvanDocs.h"
#include "PortIOPages.h"
#include "SystemPages.h"

namespace gorvan {

// The nested-sheet openers join as the pages that provide them are bound.
const pages::FamilyContext kContext = {
    .family = "Gorvan",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runInt01Config = RunNestedInt01Config,
    .runCrossbarWithSpi = RunNestedCrossbarWithSpi,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
};

} // namespace gorvan
