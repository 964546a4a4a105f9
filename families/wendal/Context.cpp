#include "Context.h"

#include "WendalDocs.h"

namespace wendal {

// The records the pages read; nested sheets are added as their pages are built.
const pages::FamilyContext kContext = {
    .family = "Wendal",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .comparatorsId = kComparator,
    .voltageReferenceId = kVoltageRef,
};

} // namespace wendal
