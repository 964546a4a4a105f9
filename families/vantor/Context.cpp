#include "Context.h"

#include "VantorDocs.h"

namespace vantor {

// The nested sheets the pages' Configure buttons open; none is built yet, so those buttons are
// greyed.
const pages::FamilyContext kContext = {
    .family = "Vantor",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .comparatorsId = kComparator,
    .voltageReferenceId = kVoltageRef,
};

} // namespace vantor
