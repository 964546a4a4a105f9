#include "Context.h"

#include "CalvetDocs.h"
#include "PortIOPages.h"

namespace calvet {

const pages::FamilyContext kContext = {
    .family = "Calvet",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runCrossbarWithSpi = RunNestedCrossbarWithSpi,
};

} // namespace calvet
