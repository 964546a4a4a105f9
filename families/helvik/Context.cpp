#include "Context.h"

#include "HelvikDocs.h"
#include "TimerPages.h"

namespace helvik {

// Nested sheets left null do nothing until the pages that open them are bound.
const pages::FamilyContext kContext = {
    .family = "Helvik",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .voltageReferenceId = kVoltageRef,
};

const pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 2, .oscicn = 3, .oscicl = -1, .clkmul = 1, .sourceMask = 0x03, .resetSysclk = 187500};

} // namespace helvik
