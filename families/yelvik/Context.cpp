#include "Context.h"

#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "TimerPages.h"
#include "YelvikDocs.h"

namespace yelvik {

// The records the pages read; nested sheets are added as their pages are built.
const pages::FamilyContext kContext = {
    .family = "Yelvik",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runInt01Config = RunNestedInt01Config,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

} // namespace yelvik
