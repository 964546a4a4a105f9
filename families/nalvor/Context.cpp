#include "Context.h"

#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "NalvorDocs.h"
#include "OscillatorPages.h"
#include "PortIOPages.h"
#include "TimerPages.h"

namespace nalvor {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Nalvor",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runCrossbar = RunNestedCrossbar,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runTimers = RunTimersSheet,
    .runCrossbarWithSpi = RunNestedCrossbarWithSpi,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
    .runTimer1ForUart = RunTimer1SheetForUart,
};

} // namespace nalvor
