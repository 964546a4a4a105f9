// The code of every radio of every Ostrel page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "OstrelView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Ids of the property sheets. Radio ids are reused between sheets and pages (3007 is on Timers,
// UARTs, ADCs and EMI), so a radio is identified only together with its sheet and page.
constexpr int kOscillators = 35007, kTimers = 35008, kSpi = 35009, kComparators = 35011, kDacs = 35012,
              kReference = 35013, kUarts = 35014, kPca = 35019, kAdcs = 35021, kEmi = 35023;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The six module pages share the same radio ids, starting from 3365; only the page and its
// PCA0CPMn register differ.
#define MODULE_MODES(page, cpm) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 3365, nullptr)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 3188)
// Expands to three rows with no comma after the last, so each use supplies its own. The page must
// be a string literal, as it is pasted to " mode" and the other endings. The clock codes are 0 to
// 3 moved up to bits 4-3, which gives 0x00, 0x08, 0x10 and 0x18.
#define TIMER_N(page, tmrcn, tmrcf)                                                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x01, {{3007, 0x00}, {3008, 0x01}}},                            \
    {page " function", kTimers, "Timers", page, tmrcn, 0x02, {{3416, 0x00}, {3417, 0x02}}},                        \
    {page " clock", kTimers, "Timers", page, tmrcf, 0x18, {{3034, 0x00}, {3036, 0x08}, {3038, 0x10}, {3040, 0x18}}}
// The data format has three bits but only five radios, so codes 5 to 7 can't be chosen on the
// page. The update source is in bits 4-3 of the same register, and each row checks only the bits
// of its own mask.
#define DAC(page, dacn)                                                                                            \
    {page " data format", kDacs, "DAC", page, dacn, 0x07, {{3471, 0}, {3472, 1}, {3473, 2}, {3474, 3}, {3475, 4}}},  \
    {page " update source", kDacs, "DAC", page, dacn, 0x18, {{3344, 0x00}, {3327, 0x08}, {3330, 0x10}, {3333, 0x18}}}

// A row gives the sheet, page, register, mask and the code expected for each radio, then optional
// steps to run first: the TH0 radios need "click 3012" (Timer 0 mode 3) and "check 3087". A choice
// spread over two registers takes two rows with the same radios. For TL0, radio 3034 leaves TMOD
// bit 2 clear and sets CKCON bit 3 (0x08), 3036 clears both, and 3038 sets only TMOD bit 2 (0x04).
// Codes may have gaps: the last ADC0 gain radio, 3589, is 6 and not 5.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{3108, 0}, {3109, 1}, {3110, 2}, {3111, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 3125, 3132),
    // Timers
    {
        {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{3007, 0}, {3008, 1}, {3010, 2}, {3012, 3}}},
        {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{3015, 0}, {3017, 1}, {3019, 2}, {3021, 3}}},
        {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{3031, 0x00}, {3032, 0x01}}},
        {"TL0 source (C/T0)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{3034, 0x00}, {3036, 0x00}, {3038, 0x04}}},
        {"TL0 source (T0M)", kTimers, "Timers", "Timer 0", "CKCON", 0x08, {{3034, 0x08}, {3036, 0x00}, {3038, 0x00}}},
        {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x08, {{3089, 0x08}, {3091, 0x00}}, "click 3012\ncheck 3087"},
        {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30, {{3007, 0x00}, {3008, 0x10}, {3010, 0x20}, {3012, 0x30}}},
        {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{3015, 0}, {3017, 1}, {3019, 2}, {3021, 3}}},
        {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{3058, 0x00}, {3060, 0x04}}},
        {"Timer 1 source (C/T1)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{3034, 0x00}, {3036, 0x00}, {3038, 0x40}}},
        {"Timer 1 source (T1M)", kTimers, "Timers", "Timer 1", "CKCON", 0x10, {{3034, 0x10}, {3036, 0x00}, {3038, 0x00}}},
        TIMER_N("Timer 2", "TMR2CN", "TMR2CF"),
        TIMER_N("Timer 3", "TMR3CN", "TMR3CF"),
        TIMER_N("Timer 4", "TMR4CN", "TMR4CF"),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 3359),
    {
        MODULE_MODES("Module 0", "PCA0CPM0"),
        MODULE_MODES("Module 1", "PCA0CPM1"),
        MODULE_MODES("Module 2", "PCA0CPM2"),
        MODULE_MODES("Module 3", "PCA0CPM3"),
        MODULE_MODES("Module 4", "PCA0CPM4"),
        MODULE_MODES("Module 5", "PCA0CPM5"),
    },
    // UARTs, SPI0
    radiocode::UartsRows({kUarts, {3007, 3008, 3010, 3012}, {3491, 3492}, {3493, 3494},
                          {3481, 3483, 3484, 3485}, {3495, 3496, 3497, 3498}, {3099, 3100}, {3101, 3102}}),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 3167, 3169, 3173, 3176),
    // ADCs, comparators, DACs, reference, EMI0
    {
        {"ADC0 tracking", kAdcs, "ADCs", "ADC0", "ADC0CN", 0x40, {{3007, 0x00}, {3008, 0x40}}},
        {"ADC0 start of conversion", kAdcs, "ADCs", "ADC0", "ADC0CN", 0x0C, {{3306, 0x00}, {3311, 0x04}, {3313, 0x08}, {3309, 0x0C}}},
        {"ADC0 gain", kAdcs, "ADCs", "ADC0", "ADC0CF", 0x07, {{3580, 0}, {3582, 1}, {3584, 2}, {3586, 3}, {3588, 4}, {3589, 6}}},
        {"ADC2 start of conversion", kAdcs, "ADCs", "ADC2", "ADC2CN", 0x0E,
         {{3306, 0x00}, {3311, 0x02}, {3523, 0x04}, {3309, 0x06}, {3304, 0x08}}},
        {"ADC2 gain", kAdcs, "ADCs", "ADC2", "ADC2CF", 0x03, {{3569, 0}, {3570, 1}, {3571, 2}, {3572, 3}}},
        HYSTERESIS("Comparator 0", "CPT0CN"),
        HYSTERESIS("Comparator 1", "CPT1CN"),
        HYSTERESIS("Comparator 2", "CPT2CN"),
        DAC("DAC0", "DAC0CN"),
        DAC("DAC1", "DAC1CN"),
        {"ADC0 reference", kReference, "Voltage Reference", "Reference Control 0", "REF0CN", 0x10, {{3480, 0x00}, {3482, 0x10}}},
        {"ADC2 reference", kReference, "Voltage Reference", "Reference Control 0", "REF0CN", 0x08, {{3478, 0x00}, {3479, 0x08}}},
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{3007, 0x00}, {3008, 0x04}, {3010, 0x08}, {3012, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{3562, 0x00}, {3563, 0x10}}},
        {"EMI0 ports", kEmi, "EMI", "EMI0", "EMI0CF", 0x20, {{3581, 0x00}, {3583, 0x20}}},
    },
});

// Ostrel01 suits every row: it has the ADC2 page, and its reference radios are enabled, which is
// not so on Ostrel05 to Ostrel08.
TEST(OstrelRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Ostrel", "Ostrel01", kRows, SCENARIO_RUNNER)); }

// Guards the table above against gaps: a radio added to a page needs a row in kRows, or an entry
// in the list below with the reason why it is left out.
TEST(OstrelRadioCodes, EveryRadioTried) {
    CResourceModule module("ostrel-radio-codes-test");
    // The templates must be added before Untried is called, since it compares what this module
    // holds with kRows.
    ostrel::Registry().AddTemplates(module);
    // Each radio left over is reported as a failure of its own without ending the loop, so one run
    // names them all.
    for (const std::string& u : radiocode::Untried(
             module, kRows,
             {{3055, {}, "the baud-rate calculator's choice of the UART it computes for"},
              {3096, {}, "the comparator template, tried above on its pages Comparator 0 to Comparator 2"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
