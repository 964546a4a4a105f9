#include "Context.h"

#include "AnalogPages.h"
#include "ComparatorPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "SolvekDocs.h"
#include "TimerPages.h"

namespace solvek {

// The nested sheets the pages' Configure buttons open.
const pages::FamilyContext kContext = {
    .family = "Solvek",
    .previewId = kPreview,
    .portIOId = kPortIO,
    .interruptsId = kInterrupts,
    .oscillatorsId = kOscillators,
    .runInterrupts = RunNestedInterrupts,
    .runOscillators = RunOscillatorsSheet,
    .runTimers = RunTimersSheet,
    .comparatorsId = kComparators,
    .runComparator0 = RunComparator0Sheet,
    .voltageReferenceId = kVoltageRef,
    .runVoltageReference = RunNestedVoltageReference,
};

} // namespace solvek
