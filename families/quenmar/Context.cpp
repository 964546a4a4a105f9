#include "Context.h"

#include "QuenmarDocs.h"

namespace quenmar {

// The nested sheets the pages' Configure buttons open (none yet: those buttons are greyed).
const pages::FamilyContext kContext = {
    .family = "Quenmar",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace quenmar
