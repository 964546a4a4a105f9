// The code of every radio of every Nalvor page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "NalvorView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Lists the radio groups of the Nalvor pages with the register, bit mask and code that belong to
// their radios, then tests the list in two ways. EveryGroup hands the rows to the scenario runner,
// which tries them on Nalvor01. EveryRadioTried compares the same rows with the module's dialog
// templates, so a radio added to a page without a row here is reported.
constexpr int kOscillators = 36005, kTimers = 36006, kSpi = 36007, kComparators = 36009, kDacs = 36010,
              kReference = 36011, kUarts = 36012, kDma = 36013, kPca = 36017, kAdcs = 36019, kEmi = 36022;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 4300, nullptr)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 4134)
// Gives three rows for one timer page. Mode and function share TMRnCN under separate masks, while
// the clock lies in TMRnCF. Codes are written in place, not shifted down: the third clock radio
// stands for 2 in bits 3 and 4, hence 0x10.
#define TIMER_N(page, tmrcn, tmrcf)                                                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x01, {{4008, 0x00}, {4009, 0x01}}},                            \
    {page " function", kTimers, "Timers", page, tmrcn, 0x02, {{4389, 0x00}, {4391, 0x02}}},                        \
    {page " clock", kTimers, "Timers", page, tmrcf, 0x18, {{4020, 0x00}, {4021, 0x08}, {4022, 0x10}, {4023, 0x18}}}
// The format mask has three bits but five radios, so codes 5 to 7 have no radio. The update source
// ids do not rise evenly, so every code is paired with its id explicitly.
#define DAC(page, dacn)                                                                                            \
    {page " data format", kDacs, "DAC", page, dacn, 0x07, {{4473, 0}, {4474, 1}, {4475, 2}, {4476, 3}, {4477, 4}}},  \
    {page " update source", kDacs, "DAC", page, dacn, 0x18, {{4280, 0x00}, {4263, 0x08}, {4266, 0x10}, {4269, 0x18}}}

// Control ids repeat between pages: 4008 is a timer mode on one and a DMA mode on another. A row
// therefore needs its sheet and page as well as the id. A mask must cover all the codes of its
// group, as 0x0E does for ADC1's 0x02 to 0x0C.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{4052, 0}, {4053, 1}, {4054, 2}, {4055, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 4069, 4076),
    // Timers
    radiocode::Timer01Rows({kTimers, 4008, 4012, 4018, 4020, 4039, 4038, 4026, 0x08, 0x10}),
    {
        TIMER_N("Timer 2", "TMR2CN", "TMR2CF"),
        TIMER_N("Timer 3", "TMR3CN", "TMR3CF"),
        TIMER_N("Timer 4", "TMR4CN", "TMR4CF"),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 4294),
    {
        MODULE_MODES("Module 0", "PCA0CPM0"),
        MODULE_MODES("Module 1", "PCA0CPM1"),
        MODULE_MODES("Module 2", "PCA0CPM2"),
        MODULE_MODES("Module 3", "PCA0CPM3"),
        MODULE_MODES("Module 4", "PCA0CPM4"),
        MODULE_MODES("Module 5", "PCA0CPM5"),
    },
    // UARTs, SPI0, DMA0, EMI0
    radiocode::UartsRows({kUarts, {4008, 4009, 4010, 4011}, {4491, 4492}, {4493, 4494},
                          {4482, 4483, 4484, 4485}, {4495, 4496, 4497, 4498}, {4043, 4044}, {4045, 4046}}),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 4113, 4115, 4119, 4122),
    {
        {"DMA0 mode", kDma, "DMA", "DMA0", "DMA0CN", 0x20, {{4008, 0x00}, {4009, 0x20}}},
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{4008, 0x00}, {4009, 0x04}, {4010, 0x08}, {4011, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{4594, 0x00}, {4595, 0x10}}},
        // ADCs, comparators, DACs, reference
        {"ADC0 input mode", kAdcs, "ADCs", "ADC0", "AMX0SL", 0x40, {{4559, 0x00}, {4560, 0x40}}},
        {"ADC0 tracking", kAdcs, "ADCs", "ADC0", "ADC0CN", 0x40, {{4008, 0x00}, {4009, 0x40}}},
        {"ADC0 start of conversion", kAdcs, "ADCs", "ADC0", "ADC0CN", 0x0C, {{4238, 0x00}, {4245, 0x04}, {4247, 0x08}, {4243, 0x0C}}},
        {"ADC0 calibration pointer", kAdcs, "ADCs", "ADC0", "ADC0CPT", 0x40, {{4561, 0x00}, {4562, 0x40}}},
        {"ADC1 tracking", kAdcs, "ADCs", "ADC1", "ADC1CN", 0x40, {{4008, 0x00}, {4009, 0x40}}},
        {"ADC1 start of conversion", kAdcs, "ADCs", "ADC1", "ADC1CN", 0x0E,
         {{4238, 0x00}, {4240, 0x02}, {4245, 0x04}, {4536, 0x08}, {4243, 0x0C}}},
        {"ADC2 start of conversion", kAdcs, "ADCs", "ADC2", "ADC2CN", 0x0C, {{4238, 0x00}, {4245, 0x04}, {4537, 0x08}, {4243, 0x0C}}},
        HYSTERESIS("Comparator 0", "CPT0CN"),
        HYSTERESIS("Comparator 1", "CPT1CN"),
        HYSTERESIS("Comparator 2", "CPT2CN"),
        DAC("DAC0", "DAC0CN"),
        DAC("DAC1", "DAC1CN"),
        {"ADC2 reference", kReference, "Voltage Reference", "Reference Control 2", "REF2CN", 0x08, {{4480, 0x00}, {4481, 0x08}}},
    },
});

// The part must offer all the pages listed. Nalvor01 has the DAC and EMI menu items and the ADC2
// page; on Nalvor05, for example, the DAC and ADC2 rows would have no page to open.
TEST(NalvorRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Nalvor", "Nalvor01", kRows, SCENARIO_RUNNER)); }

TEST(NalvorRadioCodes, EveryRadioTried) {
    CResourceModule module("nalvor-radio-codes-test");
    // The templates must be in the module before Untried looks through it for radios.
    nalvor::Registry().AddTemplates(module);
    // Radio 4390 is excepted with its reason, because it steers a calculation and has no register
    // code to check. ADD_FAILURE does not stop the loop, so one run names all the radios left out.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{4390, {}, "the baud-rate calculator's choice of the UART it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
