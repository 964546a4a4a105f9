/*
 * Fills in the one constant context given to the Dunmar page classes, including the functions that
 * open interrupt sheets from other pages.
 */
#include "Context.h"

#include "DunmarDocs.h"
#include "InterruptPages.h"

namespace dunmar {

const pages::FamilyContext kContext = {
    .family = "Dunmar",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runInt01Config = RunNestedInt01Config,
    .comparatorsId = kComparators,
};

} // namespace dunmar
