#include "Context.h"

#include "MarrekDocs.h"

namespace marrek {

// The nested sheets the pages' Configure buttons open; none is built yet.
const pages::FamilyContext kContext = {
    .family = "Marrek",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
};

} // namespace marrek
