// The code of every radio of every Helvik page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "HelvikView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kLin = 46000, kCan = 46001, kUart = 46002, kEmi = 46003, kOscillators = 46004, kInterrupts = 46005,
              kSpi = 46006, kReference = 46007, kAdc = 46008, kRegulator = 46009, kComparators = 46014, kTimers = 46015,
              kResets = 46016, kPca = 46021, kSmbus = 46022;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The PCA module pages share one sheet and one radio id, 14686, so a row names its page and its
// PCA0CPMn register. The last argument is a script step or nullptr; Module 5/WDT is the one that
// passes a step.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 14686, before)
// Both comparator pages use the same id, 14509, so the page name and the CPTnCN register tell the
// two rows apart.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 14509)

// Join makes one list of the helpers' rows and the braced ones, and both tests read it. A control
// id means something only together with its sheet: 14426 is passed for kTimers and for kEmi.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    radiocode::OscillatorRows({kOscillators, 19037, 19030, 19058, 14143, 14110, 19055}),
    radiocode::Timer01Rows({kTimers, 14426, 14707, 14435, 14437, 14461, 14459, 14444}),
    radiocode::SplitTimerRows(kTimers, "Timer 2", "TMR2CN", 0x10, 0x20, 14426, 14440, 14441, 14442, 14467, 14468, 14469),
    radiocode::SplitTimerRows(kTimers, "Timer 3", "TMR3CN", 0x40, 0x80, 14426, 14016, 14018, 14020, 14022, 14024, 14026),
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 14641),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
        MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 19362"),
    },
    radiocode::Uart0Rows({kUart, 14159, 14165, 14166, {14171, 14172, 14173, 14174}, 14154, 14158, 14161}),
    radiocode::SmbusRows(kSmbus, 19443, 19448, 19422),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 19124, 19126, 19130, 19133),
    radiocode::Lin0Rows(kLin, 19412, 19414),
    radiocode::Can0Rows(kCan, 19400),
    radiocode::Adc0Rows(kAdc, 14241, 14224),
    {HYSTERESIS("Comparator0", "CPT0CN"), HYSTERESIS("Comparator1", "CPT1CN")},
    radiocode::ReferenceRows(kReference, {19188, 19189}, {19193, 19194}, {19198, 19199}),
    radiocode::RegulatorRows(kRegulator, 19204),
    radiocode::VddMonitorRows(kResets, 19183),
    radiocode::IntPolarityRows(kInterrupts, 19116, 19118),
    radiocode::Emi0ModeRows(kEmi, 14426),
    radiocode::Emi0MultiplexRows(kEmi, 14048),
});

// Helvik01 can stand for the family here because its menu has EMIF as well as LIN and CAN.
TEST(HelvikRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Helvik", "Helvik01", kRows, SCENARIO_RUNNER)); }

// Guards the table itself: a radio in the family's templates that no row covers is reported by
// name. ADD_FAILURE does not stop the loop, so one run lists them all.
TEST(HelvikRadioCodes, EveryRadioTried) {
    CResourceModule module("helvik-radio-codes-test");
    // The templates must be in the module before Untried reads it.
    helvik::Registry().AddTemplates(module);
    // 14616 is exempt, with the reason written beside it.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{14616, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
