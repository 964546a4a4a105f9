// The code of every radio of every Lorvin page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "LorvinView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Each row below pairs one of these numbers with a sheet title, so the two must name the same
// peripheral. StatusTextsTest.cpp repeats most of the numbers, and a change has to be made there
// too.
constexpr int kTimers = 55402, kUart = 55403, kOscillators = 55404, kInterrupts = 55405, kReference = 55406,
              kSpi = 55408, kComparators = 55409, kAdc = 55411, kPca = 55413, kSmbus = 55414;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The three module pages reuse the same control ids, so only the page title and the CPM register
// change from one use to the next.
#define MODULE_MODES(page, cpm) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 27003, nullptr)
// Both comparator pages share their control ids as well, which leaves the page and its CPTnCN
// register as the arguments.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 26766)

// A row gives the page, the register, the mask of the group's bits and each radio's value under
// that mask, in place and not shifted down: with mask 0x70, radio 27100 stands for 0x20. The
// optional last string is a setup run first, such as "click 26622" for the TH2 and TH3 clocks. Ids
// repeat between pages (26621 is on Timer 2, Timer 3 and UART0), so an id means something only
// together with its page. Where two radios share a value, as 26637 and 26638 do in CKCON, a second
// row tells them apart by TMR2CN bit 0.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"LF oscillator divider", kOscillators, "Oscillators", "Low Frequency Oscillator Control", "OSCLCN", 0x03,
         {{26684, 0}, {26685, 1}, {26686, 2}, {26687, 3}}},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{27095, 0}, {27096, 1}, {27097, 2}}},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x70,
         {{27098, 0x00}, {27099, 0x10}, {27100, 0x20}, {27101, 0x30}, {27102, 0x40}, {27103, 0x50}, {27104, 0x60},
          {27105, 0x70}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 26621, 26625, 26631, 26633, 26658, 26656, 26641}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{26621, 0x00}, {26622, 0x08}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{26636, 0x10}, {26637, 0x00}, {26638, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{26637, 0x00}, {26638, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{26671, 0x20}, {26672, 0x00}, {26673, 0x00}}, "click 26622"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{26672, 0x00}, {26673, 0x01}}, "click 26622"},
        {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{26621, 0x00}, {26622, 0x08}}},
        {"TL3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40, {{26993, 0x40}, {26994, 0x00}, {26995, 0x00}}},
        {"TL3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{26994, 0x00}, {26995, 0x01}}},
        {"TH3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{26989, 0x80}, {26990, 0x00}}, "click 26622"},
        {"TH3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{26990, 0x00}}, "click 26622"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 26838),
    {
        {"PCA comparator clear polarity", kPca, kPcaSheet, "PCA0", "PCA0CLR", 0x80, {{27084, 0x00}, {27085, 0x80}}},
        MODULE_MODES("Module 0", "PCA0CPM0"),
        MODULE_MODES("Module 1", "PCA0CPM1"),
        MODULE_MODES("Module 2", "PCA0CPM2"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{26621, 0x00}, {26622, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{26674, 0x00}, {26675, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{26676, 0x00}, {26677, 0x20}}, "click 26622"},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus0", "SMB0CF", 0x03, {{26875, 0}, {26876, 1}, {26877, 2}, {26878, 3}}},
        {"SMBus general call", kSmbus, "SMBus", "SMBus0", "SMB0ADR", 0x01, {{26997, 0x00}, {26998, 0x01}}, "check 26611"},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 26743, 26745, 26749, 26752),
    // ADC0, comparators, reference, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN0", 0x07, {{26806, 0}, {26807, 1}, {26808, 2}, {26809, 3}, {26810, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x01, {{26606, 0x00}, {26607, 0x01}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x18,
         {{27089, 0x00}, {27090, 0x08}, {27091, 0x10}, {27092, 0x18}}},
        {"reference source clears the level", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x80,
         {{27089, 0x00}, {27090, 0x00}, {27091, 0x00}}, "click 27092\nclick 27118"},
        {"high speed reference level", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x80,
         {{27117, 0x00}, {27118, 0x80}}, "click 27092"},
        {"reference ground", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x20, {{27119, 0x00}, {27120, 0x20}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 26732, 26734),
});

// The rows carry no part name, so the whole table runs on the one part given here.
TEST(LorvinRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Lorvin", "Lorvin01-GU/IU", kRows, SCENARIO_RUNNER)); }

// Guards the table itself: a radio that the templates hold but kRows doesn't mention fails here,
// although the test above would still pass.
TEST(LorvinRadioCodes, EveryRadioTried) {
    CResourceModule module("lorvin-radio-codes-test");
    // The templates go into a module of this test's own, so the search covers the dialogs as the
    // family builds them.
    lorvin::Registry().AddTemplates(module);
    // A radio that can't have a row is excused by its id with a reason, as 26996 is under 26503.
    // ADD_FAILURE doesn't stop the loop, so one run lists every radio still without a row.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{26503, {26996}, "the TL3 low frequency oscillator radio has no handler"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
