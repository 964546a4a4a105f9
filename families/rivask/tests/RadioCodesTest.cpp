// The code of every radio of every Rivask page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "RivaskView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Menu command ids, each naming the sheet its rows open; the Rivask part rules test looks for
// 50000 in the menu as the LIN item.
constexpr int kLin = 50000, kUart = 50001, kOscillators = 50002, kInterrupts = 50003, kSpi = 50004, kReference = 50005,
              kAdc = 50006, kRegulator = 50007, kComparators = 50012, kTimers = 50013, kResets = 50014, kPca = 50019,
              kSmbus = 50020;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The six module pages reuse the radio ids that start at 18368, so a row tells them apart by page
// caption and mode register. Module 5/WDT also passes "uncheck 18344", its Enable Watchdog Timer
// box, where the others pass nullptr.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 18368, before)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 18149)

// Both tests read this table: one clicks what it lists, the other looks for radios it leaves out.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    radiocode::OscillatorRows({kOscillators, 18195, 18188, 18216, 18203, 18207, 18213}),
    radiocode::Timer01Rows({kTimers, 18082, 18178, 18091, 18093, 18117, 18115, 18100}),
    radiocode::SplitTimerRows(kTimers, "Timer 2", "TMR2CN", 0x10, 0x20, 18082, 18096, 18097, 18098, 18123, 18124, 18125),
    radiocode::SplitTimerRows(kTimers, "Timer 3", "TMR3CN", 0x40, 0x80, 18082, 18020, 18021, 18022, 18023, 18024, 18025),
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 18346),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
        MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 18344"),
    },
    radiocode::Uart0Rows({kUart, 18039, 18045, 18046, {18051, 18052, 18053, 18054}, 18034, 18038, 18041}),
    radiocode::SmbusRows(kSmbus, 18410, 18415, 18390),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 18271, 18273, 18277, 18280),
    radiocode::Lin0Rows(kLin, 18386, 18388),
    radiocode::Adc0Rows(kAdc, 18308, 18291),
    {HYSTERESIS("Comparator0", "CPT0CN"), HYSTERESIS("Comparator1", "CPT1CN")},
    radiocode::ReferenceRows(kReference, {18063, 18064}, {18068, 18069}, {18073, 18074}),
    radiocode::RegulatorRows(kRegulator, 18079),
    radiocode::VddMonitorRows(kResets, 18058),
    radiocode::IntPolarityRows(kInterrupts, 18265, 18267),
});

// Rivask01 has LIN0, so the Lin0Rows have a page to run on.
TEST(RivaskRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Rivask", "Rivask01", kRows, SCENARIO_RUNNER)); }

// The counterpart of EveryGroup: a radio added to a template without a row in kRows fails here.
// Dialog 18168 is excepted, with its reason beside it.
TEST(RivaskRadioCodes, EveryRadioTried) {
    CResourceModule module("rivask-radio-codes-test");
    rivask::Registry().AddTemplates(module);
    // ADD_FAILURE does not stop the loop, so one run names all the untried radios.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{18168, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
