#include "Context.h"

#include "CalvetDocs.h"
#include "InterruptPages.h"

namespace calvet {

const pages::FamilyContext kContext = {
    .family = "Calvet",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runInt01Config = RunNestedInt01Config,
    .comparatorsId = kComparators,
};

} // namespace calvet
