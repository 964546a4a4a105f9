#include "Context.h"

#include "InterruptPages.h"
#include "TarvenDocs.h"

namespace tarven {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Tarven",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runInt01Config = RunNestedInt01Config,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace tarven
