#include "Context.h"

#include "AbrelDocs.h"
#include "CrossbarPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "PageCommon.h"
#include "SerialPages.h"
#include "TimerPages.h"

namespace abrel {

const pages::FamilyContext kContext = {
    .family = "Abrel",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runTimers = [](int timer, Periph* timers, Periph* interrupts, Periph* portIO) {
        return RunNestedTimers(TimerPageKind(timer), timers, interrupts, portIO);
    },
    .runCrossbarWithSpi = RunNestedCrossbarWithSpi,
};

} // namespace abrel
