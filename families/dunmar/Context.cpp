#include "Context.h"

#include "DunmarDocs.h"

namespace dunmar {

const pages::FamilyContext kContext = {
    .family = "Dunmar",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .comparatorsId = kComparators,
};

} // namespace dunmar
