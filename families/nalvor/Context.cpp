#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "NalvorDocs.h"
#include "OscillatorPages.h"

namespace nalvor {

// The nested sheets the pages' Configure buttons open; the crossbar page is not built yet.
const pages::FamilyContext kContext = {
    .family = "Nalvor",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
};

} // namespace nalvor
