#include "Context.h"

#include "ComparatorPages.h"
#include "DunmarDocs.h"

namespace dunmar {

const pages::FamilyContext kContext = {
    .family = "Dunmar",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
};

} // namespace dunmar
