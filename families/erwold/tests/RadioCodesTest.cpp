// The code of every radio of every Erwold page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "ErwoldView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Clicks every radio of the Erwold pages and checks the code it leaves in its register. Each row
// of kRows names a menu command, sheet, page, register and bit mask, and pairs each radio id with
// the code expected under that mask. The first test plays the rows on Erwold01, which has the
// EMIF, LIN and CAN pages that some other parts lack. The second looks through the dialog
// templates for radios in no row, so a new radio fails there until it gets one.
constexpr int kAdc = 39004, kCan = 39005, kComparators = 39006, kEmi = 39007, kInterrupts = 39008, kLin = 39009,
              kOscillators = 39010, kResets = 39014, kSmbus = 39015, kSpi = 39016, kTimers = 39017, kUarts = 39018,
              kReference = 39019, kRegulator = 39020, kPca0 = 39023, kPca1 = 39024;
constexpr const char* kPca0Sheet = "Programmable Counter Array 0";
constexpr const char* kPca1Sheet = "Programmable Counter Array 1";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// Software timer and high-speed output set bit 3, the captures, none and frequency output clear it;
// bit 3 is clear before the PWM radios, which keep it.
#define MODULE_MODES(command, sheet, page, cpm, pwm, before)                                                       \
    {page " mode", command, sheet, page, cpm, 0xFE,                                                                \
     {{7577, 0x00}, {7578, 0x20}, {7579, 0x10}, {7580, 0x30}, {7581, 0x48}, {7582, 0x4C}, {7583, 0x46},             \
      {7584, 0x42}, {7585, 0x42}, {7586, 0x42}, {7587, 0x42}, {7588, 0xC2}},                                         \
     before},                                                                                                      \
    {page " PWM cycle length", command, sheet, page, pwm, 0x03, {{7584, 0}, {7585, 1}, {7586, 2}, {7587, 3}}, before}
// The page must be a string literal, because MODULE_MODES joins it with the row names at compile
// time. The mask 0xFE leaves bit 0 out of the comparison. Radios 7584 to 7587 all give 0x42 in the
// module's own register and differ only in the low two bits of PCA0PWM, so they appear in both
// rows; 7588 gives 0xC2, the same code with bit 7 added.
#define PCA0_MODULE(page, cpm, before) MODULE_MODES(kPca0, kPca0Sheet, page, cpm, "PCA0PWM", before)
#define PCA1_MODULE(page, cpm) MODULE_MODES(kPca1, kPca1Sheet, page, cpm, "PCA1PWM", nullptr)
// The code is twice the radio's distance from 7556, in bits 1 to 3: 7561 is 5 further and gives
// 10. Radio 7559 gives 6 but has a row of its own, because its click opens a dialog that must be
// cancelled before the sheet can go on. The code is expected even though that dialog was
// cancelled.
#define TIMEBASE(command, sheet, page, md)                                                                         \
    {page " timebase", command, sheet, page, md, 0x0E,                                                             \
     {{7556, 0}, {7557, 2}, {7558, 4}, {7560, 8}, {7561, 10}, {7562, 12}, {7563, 14}}},                             \
    {page " timebase ECI", command, sheet, page, md, 0x0E, {{7559, 6}}, nullptr, nullptr,                          \
     "dialog \"ECI Pin Frequency\"\n  cancel"}
// The three comparator pages use the same radio ids from 7645 on, so the page name and the
// register tell the rows apart.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 7645)
// Mode and function are bits 0 and 1 of the control register, while the clock is bits 3 and 4 of
// the other one: 7323 is the third radio, so 2 shifted left by 3 gives 0x10.
#define CAPTURE_TIMER(page, tmrcn, tmrcf)                                                                          \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x01, {{7360, 0x00}, {7361, 0x01}}},                            \
    {page " function", kTimers, "Timers", page, tmrcn, 0x02, {{7342, 0x00}, {7343, 0x02}}},                        \
    {page " clock", kTimers, "Timers", page, tmrcf, 0x18, {{7321, 0x00}, {7322, 0x08}, {7323, 0x10}, {7324, 0x18}}}

// Radio ids are unique only within a page: 7360 appears on timer, UART1 and EMIF pages with
// different registers. Two groups can also share a bit, as UART1's stop bit and ninth bit do with
// 0x20, and then the second row clicks 7361 first. Timer 2 and Timer 3 pass separate bits, 0x10
// and 0x20 against 0x40 and 0x80.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    radiocode::OscillatorRows({kOscillators, 19037, 19030, 19058, 7364, 7368, 7381}),
    radiocode::Timer01Rows({kTimers, 7360, 7377, 7344, 7321, 7384, 7105, 7348}),
    radiocode::SplitTimerRows(kTimers, "Timer 2", "TMR2CN", 0x10, 0x20, 7360, 7392, 7393, 7394, 7386, 7387, 7388),
    radiocode::SplitTimerRows(kTimers, "Timer 3", "TMR3CN", 0x40, 0x80, 7360, 7395, 7396, 7397, 7389, 7390, 7391),
    {
        CAPTURE_TIMER("Timer 4", "TMR4CN", "TMR4CF"),
        CAPTURE_TIMER("Timer 5", "TMR5CN", "TMR5CF"),
        // PCA0 and PCA1
        TIMEBASE(kPca0, kPca0Sheet, "PCA0", "PCA0MD"),
        PCA0_MODULE("Module 0", "PCA0CPM0", nullptr),
        PCA0_MODULE("Module 1", "PCA0CPM1", nullptr),
        PCA0_MODULE("Module 2", "PCA0CPM2", nullptr),
        PCA0_MODULE("Module 3", "PCA0CPM3", nullptr),
        PCA0_MODULE("Module 4", "PCA0CPM4", nullptr),
        PCA0_MODULE("Module 5/WDT", "PCA0CPM5", "uncheck 7554"),
        TIMEBASE(kPca1, kPca1Sheet, "PCA1", "PCA1MD"),
        PCA1_MODULE("Module 6", "PCA1CPM6"),
        PCA1_MODULE("Module 7", "PCA1CPM7"),
        PCA1_MODULE("Module 8", "PCA1CPM8"),
        PCA1_MODULE("Module 9", "PCA1CPM9"),
        PCA1_MODULE("Module 10", "PCA1CPM10"),
        PCA1_MODULE("Module 11", "PCA1CPM11"),
    },
    radiocode::Uart0Rows({kUarts, 7398, 7276, 7412, {7410, 7409, 7411, 7408}, 7404, 7272, 7400}),
    {
        {"UART1 mode", kUarts, "UART", "UART1", "SCON1", 0x80, {{7360, 0x00}, {7361, 0x80}}},
        {"UART1 stop bit", kUarts, "UART", "UART1", "SCON1", 0x20, {{7356, 0x00}, {7357, 0x20}}},
        {"UART1 ninth bit", kUarts, "UART", "UART1", "SCON1", 0x20, {{7358, 0x00}, {7359, 0x20}}, "click 7361"},
    },
    radiocode::SmbusRows(kSmbus, 7720, 7725, 7699),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 7354, 7332, 7352, 7374),
    {
        // LIN0's master radio comes first
        {"LIN0 mode", kLin, "Local Interconnect Network", "LIN0", "LIN0CF", 0x40, {{7677, 0x40}, {7678, 0x00}}},
        {"LIN0 baud rate selection", kLin, "Local Interconnect Network", "LIN0", "LIN0CF", 0x20, {{7679, 0x00}, {7680, 0x20}},
         "click 7678"},
    },
    radiocode::Can0Rows(kCan, 7665),
    radiocode::Adc0Rows(kAdc, 7520, 7503),
    {HYSTERESIS("Comparator0", "CPT0CN"), HYSTERESIS("Comparator1", "CPT1CN"), HYSTERESIS("Comparator2", "CPT2CN")},
    radiocode::ReferenceRows(kReference, {7489, 7490}, {7493, 7495}, {7496, 7497}),
    radiocode::RegulatorRows(kRegulator, 7500),
    radiocode::VddMonitorRows(kResets, 7689),
    radiocode::IntPolarityRows(kInterrupts, 7346, 7350),
    radiocode::Emi0ModeRows(kEmi, 7360),
    radiocode::Emi0MultiplexRows(kEmi, 7682),
});

TEST(ErwoldRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Erwold", "Erwold01", kRows, SCENARIO_RUNNER)); }

// Needs no scenario run: it compares the ids in the templates with those in kRows. Radio 7603 is
// excused with its reason, and every other untried radio is reported separately, so one run lists
// them all.
TEST(ErwoldRadioCodes, EveryRadioTried) {
    CResourceModule module("erwold-radio-codes-test");
    erwold::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{7603, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
