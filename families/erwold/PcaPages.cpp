/*
 * Describes two counter arrays for one set of shared page classes. PCA0's binding is written out
 * in full and PCA1's is derived from it by a function that replaces what differs, so a change to
 * PCA0's binding reaches PCA1 unless it is overridden there. A menu command builds the counter
 * page and six module pages on the stack and runs them as one sheet. A callback supplies Timer 4
 * and Timer 5 overflow rates when a timebase needs them, and watchdog rules are registered for
 * PCA0 alone.
 */
#include "PcaPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"

#include <algorithm>
#include <iterator>

namespace erwold {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Kept in timebase order, with the count repeated as timebaseCount in the binding. Entries 6 and 7
// are the Timer 4 and Timer 5 overflows, which TimerOverflow knows by the doubled codes 12 and 14.
const char* const kTimebases[] = {"SYSCLK / 12", "SYSCLK / 4", "Timer 0 Overflow", "High to Low Transitions on ECI",
                                  "SYSCLK", "External Oscillator / 8", "Timer 4 Overflow", "Timer 5 Overflow"};

// Overflow rate of Timer 4 (code 12) or Timer 5 (code 14) as a 16-bit auto-reload timer reloaded
// from its capture registers; its clock by TMRnCF bits 4-3: SYSCLK / 12, SYSCLK, external / 8,
// SYSCLK / 2.
UINT TimerOverflow(int code, const Periph* timers, UINT sysclk, UINT external) {
    // The Timer 4 and 5 block starts at position 17 of the timer record with six registers per
    // timer, so TMR4CF is at 17 + 1 = 18 and TMR5CF at 17 + 6 + 1 = 24. Reordering the list in
    // InitTimer would break these positions.
    const int cf = code == 12 ? 18 : 24; // TMRnCF, then TMRnCAPL, TMRnCAPH
    UINT clock = 0;
    switch ((pages::ValueAt(timers, cf) >> 3) & 0x03) {
    case 0: clock = sysclk / 12; break;
    case 1: clock = sysclk; break;
    case 2: clock = external / 8; break;
    default: clock = sysclk / 2; break;
    }
    // Reached when the chosen source is absent or so slow that the integer division gives 0, for
    // instance an external clock below 8 Hz. Returning 0 here also keeps the 1.0 / clock below
    // from dividing by zero.
    if (clock == 0) return 0;
    // Counts from the reload value up to overflow. A high byte of 0xFF and a low byte of 0x00 give
    // 65536 - 65280 - 0 = 256 ticks; with byte values the result stays between 1 and 65536, so it
    // is never zero.
    const int ticks = 65536 - 256 * pages::ValueAt(timers, cf + 2) - pages::ValueAt(timers, cf + 1);
    // The inverse of the overflow period: 256 ticks at 24 MHz come to about 93750 overflows a
    // second. The conversion to UINT drops the fraction.
    return UINT(1 / (ticks * (1.0 / clock)));
}

// PCA0: six modules, module 5 the watchdog, PCA0PWM on the configuration page; the CEX pin count
// in XBR1 bits 4-2, the interrupt in EIE1 bit 3; codes 12 and 14 count Timer 4 and Timer 5.
const pages::PcaBinding kPca0 = {
    .record = {.modules = 6, .watchdogModule = 5, .pagedArsel = true},
    .pca0Dialog = 7544,
    .enable = 7551,
    .idleSuspend = 7555,
    .pca0hBox = 7565,
    .pca0lBox = 7566,
    .overflowInterrupt = 7590,
    .covfInterrupt = 7542,
    .interruptText = 7552,
    .configureInterrupts = 7589,
    .timebaseFirst = 7556,
    .timebaseCount = 8,
    .modules = {{7546, "Module 0", 7570, 7571, 1, 7},
                {7547, "Module 1", 7574, 7575, 2, 6},
                {7548, "Module 2", 7535, 7536, 3, 6},
                {7549, "Module 3", 7537, 7538, 4, 6},
                {7550, "Module 4", 7539, 7540, 5, 6},
                {7545, "Module 5/WDT", 7567, 7541, 6, 6}},
    .modeFirst = 7577,
    .ccfInterrupt = 7576,
    .match = 7543,
    .outputLabel = 7569,
    .outputBox = 7573,
    .outputUnit = 7572,
    .outputButton = 7568,
    .crossbarText = 7564,
    .configurePortIO = 7017,
    .enableWatchdog = 7554,
    .lockWatchdog = 7553,
    .cexDialog = 7620,
    .cexPcaClock = 7630,
    .cexTarget = 7629,
    .dutyDialog = 7621,
    .dutyBox = 7631,
    .eciDialog = 7622,
    .eciBox = 7632,
    .timeout = {.dialogId = 7603,
                .sysclkRadio = 7614,
                .sysclkBox = 7297,
                .externalRadio = 7615,
                .externalBox = 7623,
                .eciRadio = 7616,
                .eciBox = 7624,
                .timer0Radio = 7617,
                .timer0Box = 7625,
                .target = 7628,
                .changeClocks = 7010,
                .timer4Radio = 7618,
                .timer4Box = 7626,
                .timer5Radio = 7619,
                .timer5Box = 7627},
    .xbr1 = 14,
    .timersId = kTimers,
    .pcaId = kPCA0,
    .eie1Mask = 0x08,
    .cexCountShift = 2,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .timebaseNames = kTimebases,
    .overflowClock = TimerOverflow,
};

// PCA1: PCA0's controls on its own templates and registers: modules 6 to 11, no watchdog, its
// code on the second active page; the CEX pin count in XBR3 bits 2-0, the interrupt in EIE2 bit 4.
pages::PcaBinding Pca1Binding() {
    // Fields not assigned below stay as in PCA0, among them the timebase controls and names, the
    // calculator dialogs and the overflow callback.
    pages::PcaBinding b = kPca0;
    // Replaced as a whole, so a record field left out here falls back to its default and not to
    // PCA0's value.
    b.record = {.modules = 6,
                .watchdogModule = -1,
                .pagedArsel = true,
                .name = "PCA1",
                .activePage = "ACTIVE2_PAGE",
                .firstModule = 6};
    b.pca0Dialog = 7595;
    b.pca0hBox = 7591;
    b.pca0lBox = 7592;
    b.covfInterrupt = 7593;
    b.interruptText = 7594;
    // Entry 0 is module 6: firstModule shifts the numbering, while code that indexes this array
    // still counts from 0 to 5.
    const pages::PcaModuleBinding modules[6] = {{7596, "Module 6", 7602, 7633, 1, 7},
                                                {7597, "Module 7", 7634, 7604, 2, 6},
                                                {7598, "Module 8", 7605, 7606, 3, 6},
                                                {7599, "Module 9", 7607, 7608, 4, 6},
                                                {7600, "Module 10", 7609, 7610, 5, 6},
                                                {7601, "Module 11", 7611, 7612, 6, 6}};
    std::copy(std::begin(modules), std::end(modules), std::begin(b.modules));
    b.match = 7613;
    // No watchdog module in this array, so its two controls are 0 and the timeout calculator is
    // emptied to match watchdogModule = -1.
    b.enableWatchdog = b.lockWatchdog = 0;
    b.timeout = {};
    // The mask alone would not be enough: PCA1's interrupt bit is in EIE2, so the register
    // position changes along with it.
    b.eie1 = 3;
    b.eie1Mask = 0x10;
    // Position 16 of the port record is XBR3, despite the field's name. The pin count starts at
    // bit 0 there, hence the shift of 0; in PCA0's XBR1 a field value of 0x0C shifted right by 2
    // means 3 pins.
    b.xbr1 = 16;
    b.cexCountShift = 0;
    b.pcaId = kPCA1;
    return b;
}

const pages::PcaBinding kPca1 = Pca1Binding();

void RunPca0(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array 0");
    CPCA0PropPage pca0;
    CPCA0Module0PropPage m0;
    CPCA0Module1PropPage m1;
    CPCA0Module2PropPage m2;
    CPCA0Module3PropPage m3;
    CPCA0Module4PropPage m4;
    CPCA0Module5PropPage m5;
    // List order has to match the record's module order, since the shared sheet gets the pages by
    // position.
    pages::RunPcaSheet(command, kPca0, pca0, {&m0, &m1, &m2, &m3, &m4, &m5});
}

void RunPca1(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array 1");
    CPCA1PropPage pca1;
    CPCA1Module6PropPage m6;
    CPCA1Module7PropPage m7;
    CPCA1Module8PropPage m8;
    CPCA1Module9PropPage m9;
    CPCA1Module10PropPage m10;
    CPCA1Module11PropPage m11;
    // Module 6 goes first because it is entry 0 of PCA1's binding.
    pages::RunPcaSheet(command, kPca1, pca1, {&m6, &m7, &m8, &m9, &m10, &m11});
}

// The calculators of both arrays share their templates; PCA0's stand.
void AddTemplates(CResourceModule& module) {
    // Dialogs 7620 to 7622 have the same numbers in both bindings, so the order of these two calls
    // decides whose version is added last.
    pages::AddPcaTemplates(module, kPca1, kPreview);
    pages::AddPcaTemplates(module, kPca0, kPreview);
}

// Static initialization builds these entries after the two bindings, which are defined earlier in
// the same source file.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_PCA0, &RunPca0},
    {Registry(), ID_ERWOLD_PCA1, &RunPca1},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca0>},
    {Registry(), pages::OpenedWatchdogRule<kPca0>},
};

} // namespace

// The counter pages are listed by hand; the module pages come from the list macro in the header.
// X(1, 6, 0), for example, defines CPCA1Module6PropPage on kPca1 with record module 0. The visible
// module number and the record index agree for PCA0 but differ by 6 for PCA1.
IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca0, kContext)
IMPLEMENT_FAMILY_CLASS(CPCA1PropPage, CPcaCounterPage, kPca1, kContext)

#define ERWOLD_PCA_MODULE_PAGE(array, n, i)                                                                            \
    IMPLEMENT_DYNCREATE(CPCA##array##Module##n##PropPage, CPcaModulePage)                                              \
    CPCA##array##Module##n##PropPage::CPCA##array##Module##n##PropPage() : CPcaModulePage(kPca##array, kContext, i) {}
ERWOLD_PCA_MODULES(ERWOLD_PCA_MODULE_PAGE)
#undef ERWOLD_PCA_MODULE_PAGE

} // namespace erwold
