#include "Context.h"

#include "HennikDocs.h"

namespace hennik {

// The records the pages read; nested sheets are added as their pages are built.
const pages::FamilyContext kContext = {
    .family = "Hennik",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .comparatorsId = kComparator,
    .voltageReferenceId = kVoltageRef,
};

} // namespace hennik
