#include "Context.h"

#include "CalvetDocs.h"
#include "OscillatorPages.h"
#include "TimerPages.h"

namespace calvet {

const pages::FamilyContext kContext = {
    .family = "Calvet",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runOscillators = RunOscillatorsSheet,
    .runTimers = RunTimersSheet,
};

} // namespace calvet
