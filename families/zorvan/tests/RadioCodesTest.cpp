// The code of every radio of every Zorvan page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "ZorvanView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Menu command ids, equal to the ID_ZORVAN_ values of the view's header, not the peripheral ids of
// the same names in ZorvanDocs.h. A renumbered menu command has to be changed here too.
constexpr int kOscillators = 38005, kTimers = 38006, kSpi = 38007, kComparators = 38009, kUarts = 38012, kPca = 38016,
              kAdc = 38018, kEmi = 38020;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The six module pages reuse the same radio ids from 6308 on, so a row set differs only in its
// page name and its PCA0CPMn register.
#define MODULE_MODES(page, cpm) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 6308, nullptr)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 6181)
// Timers 2 to 4: one layout on their own TMRnCN and TMRnCF.
#define TIMER_N(page, tmrcn, tmrcf)                                                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x01, {{6058, 0x00}, {6059, 0x01}}},                            \
    {page " function", kTimers, "Timers", page, tmrcn, 0x02, {{6359, 0x00}, {6360, 0x02}}},                        \
    {page " clock", kTimers, "Timers", page, tmrcf, 0x18, {{6070, 0x00}, {6071, 0x08}, {6072, 0x10}, {6073, 0x18}}}

// A row gives the command, sheet, page, register, bit mask, and then each radio id with its code.
// Codes stand in register position, not shifted down: under mask 0x30 radio 6511 expects 0x20,
// which is field value 2. The three SYSCLK sources share mask 0x03 but need separate rows, because
// the external and PLL choices carry their own extra expectations. Radio order need not follow
// code order: the ADC0 gain group starts with code 6, then runs from 0 to 4.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{5057, 0}, {5058, 1}, {5059, 2}, {5060, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 5074, 5081),
    {
        {"PLL reference", kOscillators, "Oscillators", "PLL Setup", "PLL0CN", 0x04, {{6493, 0x00}, {6494, 0x04}}},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{6490, 0}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{6491, 1}}, nullptr, nullptr,
         nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK source PLL", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{6492, 2}}, nullptr, nullptr,
         "msgbox \"Do you want to enable the PLL?\\nNote: system may be unstable if not enabled.\" no"},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x30,
         {{6509, 0x00}, {6510, 0x10}, {6511, 0x20}, {6512, 0x30}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 6058, 6062, 6068, 6070, 6089, 6088, 6076, 0x08, 0x10}),
    {
        TIMER_N("Timer 2", "TMR2CN", "TMR2CF"),
        TIMER_N("Timer 3", "TMR3CN", "TMR3CF"),
        TIMER_N("Timer 4", "TMR4CN", "TMR4CF"),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 6302),
    {
        MODULE_MODES("Module 0", "PCA0CPM0"),
        MODULE_MODES("Module 1", "PCA0CPM1"),
        MODULE_MODES("Module 2", "PCA0CPM2"),
        MODULE_MODES("Module 3", "PCA0CPM3"),
        MODULE_MODES("Module 4", "PCA0CPM4"),
        MODULE_MODES("Module 5", "PCA0CPM5"),
    },
    // UARTs, SPI0
    radiocode::UartsRows({kUarts, {6058, 6059, 6060, 6061}, {6418, 6419}, {6420, 6421},
                          {6407, 6409, 6411, 6412}, {6422, 6423, 6424, 6425}, {6093, 6094}, {6095, 6096}}),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 6160, 6162, 6166, 6169),
    // ADC0, comparators, EMI0
    {
        {"ADC0 tracking", kAdc, "ADC", "ADC0", "ADC0CN", 0x40, {{6058, 0x00}, {6059, 0x40}}},
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x0C, {{6254, 0x00}, {6259, 0x04}, {6261, 0x08}, {6257, 0x0C}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x07, {{6521, 6}, {6513, 0}, {6514, 1}, {6516, 2}, {6519, 3}, {6520, 4}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{6058, 0x00}, {6059, 0x04}, {6060, 0x08}, {6061, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{6483, 0x00}, {6484, 0x10}}},
        {"EMI0 ports", kEmi, "EMI", "EMI0", "EMI0CF", 0x20, {{6515, 0x00}, {6517, 0x20}}},
    },
});

TEST(ZorvanRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Zorvan", "Parvik11", kRows, SCENARIO_RUNNER)); }

// Guards the table itself: a radio that a registered template has and no row clicks is reported,
// so a new page or radio needs a row above. The baud-rate calculator, dialog 6022, is excused with
// its reason. ADD_FAILURE does not stop the loop, so one run lists every untried radio.
TEST(ZorvanRadioCodes, EveryRadioTried) {
    CResourceModule module("zorvan-radio-codes-test");
    zorvan::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{6022, {}, "the baud-rate calculator's choice of the UART it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
