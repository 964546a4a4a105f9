// The code of every radio of every Parvik page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "ParvikView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kOscillators = 37005, kTimers = 37006, kSpi = 37007, kComparators = 37009, kDacs = 37010,
              kReference = 37011, kUarts = 37012, kPca = 37016, kAdcs = 37018, kEmi = 37020;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 5272, nullptr)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 5136)
#define TIMER_N(page, tmrcn, tmrcf)                                                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x01, {{5012, 0x00}, {5013, 0x01}}},                            \
    {page " function", kTimers, "Timers", page, tmrcn, 0x02, {{5324, 0x00}, {5325, 0x02}}},                        \
    {page " clock", kTimers, "Timers", page, tmrcf, 0x18, {{5024, 0x00}, {5025, 0x08}, {5026, 0x10}, {5027, 0x18}}}
#define DAC(page, dacn)                                                                                            \
    {page " data format", kDacs, "DAC", page, dacn, 0x07, {{5371, 0}, {5372, 1}, {5373, 2}, {5374, 3}, {5375, 4}}},  \
    {page " update source", kDacs, "DAC", page, dacn, 0x18, {{5252, 0x00}, {5235, 0x08}, {5238, 0x10}, {5241, 0x18}}}

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{5057, 0}, {5058, 1}, {5059, 2}, {5060, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 5074, 5081),
    {
        {"PLL reference", kOscillators, "Oscillators", "PLL Setup", "PLL0CN", 0x04, {{5476, 0x00}, {5477, 0x04}}},
        {"SYSCLK source internal", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{5473, 0}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{5474, 1}}, nullptr, nullptr,
         nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK source PLL", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{5475, 2}}, nullptr, nullptr,
         "msgbox \"Do you want to enable the PLL?\\nNote: system may be unstable if not enabled.\" no"},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x30,
         {{5493, 0x00}, {5495, 0x10}, {5497, 0x20}, {5499, 0x30}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 5012, 5016, 5022, 5024, 5043, 5042, 5030, 0x08, 0x10}),
    {
        TIMER_N("Timer 2", "TMR2CN", "TMR2CF"),
        TIMER_N("Timer 3", "TMR3CN", "TMR3CF"),
        TIMER_N("Timer 4", "TMR4CN", "TMR4CF"),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 5266),
    {
        MODULE_MODES("Module 0", "PCA0CPM0"),
        MODULE_MODES("Module 1", "PCA0CPM1"),
        MODULE_MODES("Module 2", "PCA0CPM2"),
        MODULE_MODES("Module 3", "PCA0CPM3"),
        MODULE_MODES("Module 4", "PCA0CPM4"),
        MODULE_MODES("Module 5", "PCA0CPM5"),
    },
    // UARTs, SPI0
    radiocode::UartsRows({kUarts, {5012, 5013, 5014, 5015}, {5391, 5392}, {5393, 5394},
                          {5380, 5382, 5384, 5385}, {5395, 5396, 5397, 5398}, {5048, 5049}, {5050, 5051}}),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 5115, 5117, 5121, 5124),
    // ADCs, comparators, DACs, reference, EMI0
    {
        {"ADC0 tracking", kAdcs, "ADCs", "ADC0", "ADC0CN", 0x40, {{5012, 0x00}, {5013, 0x40}}},
        {"ADC0 start of conversion", kAdcs, "ADCs", "ADC0", "ADC0CN", 0x0C, {{5213, 0x00}, {5218, 0x04}, {5220, 0x08}, {5216, 0x0C}}},
        {"ADC0 gain", kAdcs, "ADCs", "ADC0", "ADC0CF", 0x07, {{5501, 0}, {5503, 1}, {5506, 2}, {5509, 3}, {5512, 4}, {5515, 6}}},
        {"ADC2 start of conversion", kAdcs, "ADCs", "ADC2", "ADC2CN", 0x0E,
         {{5213, 0x00}, {5218, 0x02}, {5423, 0x04}, {5216, 0x06}, {5211, 0x08}}},
        {"ADC2 gain", kAdcs, "ADCs", "ADC2", "ADC2CF", 0x03, {{5468, 0}, {5469, 1}, {5470, 2}, {5471, 3}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        DAC("DAC0", "DAC0CN"),
        DAC("DAC1", "DAC1CN"),
        {"ADC0 reference", kReference, "Voltage Reference", "Reference Control 0", "REF0CN", 0x10, {{5381, 0x00}, {5383, 0x10}}},
        {"ADC2 reference", kReference, "Voltage Reference", "Reference Control 0", "REF0CN", 0x08, {{5378, 0x00}, {5379, 0x08}}},
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{5012, 0x00}, {5013, 0x04}, {5014, 0x08}, {5015, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{5462, 0x00}, {5463, 0x10}}},
        {"EMI0 ports", kEmi, "EMI", "EMI0", "EMI0CF", 0x20, {{5504, 0x00}, {5507, 0x20}}},
    },
});

TEST(ParvikRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Parvik", "Parvik01", kRows, SCENARIO_RUNNER)); }

TEST(ParvikRadioCodes, EveryRadioTried) {
    CResourceModule module("parvik-radio-codes-test");
    parvik::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{5523, {}, "the baud-rate calculator's choice of the UART it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
