#include "Context.h"

#include "OstrelDocs.h"

namespace ostrel {

const pages::FamilyContext kContext = {
    .family = "Ostrel",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .comparatorsId = kComparators,
};

} // namespace ostrel
