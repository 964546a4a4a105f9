// The code of every radio of every Dunmar page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "DunmarView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kLin = 50100, kCan = 50101, kUart = 50102, kEmi = 50103, kOscillators = 50104, kInterrupts = 50105,
              kSpi = 50106, kReference = 50107, kAdc = 50108, kRegulator = 50109, kComparators = 50114, kTimers = 50115,
              kResets = 50116, kPca = 50121, kSmbus = 50122;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 19386, before)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 19274)

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    radiocode::OscillatorRows({kOscillators, 19037, 19030, 19058, 19045, 19049, 19055}),
    radiocode::Timer01Rows({kTimers, 19207, 19303, 19216, 19218, 19242, 19240, 19225}),
    radiocode::SplitTimerRows(kTimers, "Timer 2", "TMR2CN", 0x10, 0x20, 19207, 19221, 19222, 19223, 19248, 19249, 19250),
    radiocode::SplitTimerRows(kTimers, "Timer 3", "TMR3CN", 0x40, 0x80, 19207, 19145, 19146, 19147, 19148, 19149, 19150),
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 19364),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
        MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 19362"),
    },
    radiocode::Uart0Rows({kUart, 19164, 19170, 19171, {19176, 19177, 19178, 19179}, 19159, 19163, 19166}),
    radiocode::SmbusRows(kSmbus, 19443, 19448, 19422),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 19124, 19126, 19130, 19133),
    radiocode::Lin0Rows(kLin, 19412, 19414),
    radiocode::Can0Rows(kCan, 19400),
    radiocode::Adc0Rows(kAdc, 19326, 19309),
    {HYSTERESIS("Comparator0", "CPT0CN"), HYSTERESIS("Comparator1", "CPT1CN")},
    radiocode::ReferenceRows(kReference, {19188, 19189}, {19193, 19194}, {19198, 19199}),
    radiocode::RegulatorRows(kRegulator, 19204),
    radiocode::VddMonitorRows(kResets, 19183),
    radiocode::IntPolarityRows(kInterrupts, 19116, 19118),
    radiocode::Emi0ModeRows(kEmi, 19207),
});

TEST(DunmarRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Dunmar", "Dunmar01", kRows, SCENARIO_RUNNER)); }

TEST(DunmarRadioCodes, EveryRadioTried) {
    CResourceModule module("dunmar-radio-codes-test");
    dunmar::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{19293, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
