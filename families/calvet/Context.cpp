#include "Context.h"

#include "CalvetDocs.h"

namespace calvet {

const pages::FamilyContext kContext = {
    .family = "Calvet",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
};

} // namespace calvet
