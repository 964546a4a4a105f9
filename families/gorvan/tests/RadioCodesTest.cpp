// The code of every radio of every Gorvan page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "GorvanView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kIref = 55304, kDcdc = 55305, kComparators = 55306, kEmi = 55307, kOscillators = 55311, kTimers = 55312,
              kUart = 55313, kSpi = 55314, kReference = 55315, kInterrupts = 55317, kAdc = 55322, kPca = 55323,
              kSmbus = 55324;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 26250, before)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 25984)
// Timers 2 and 3: the SYSCLK bits in CKCON, the clock select bits 1-0 of TMRnCN with capture off, and
// the capture source (bit 1) with capture on.
#define CAPTURE_TIMER(page, tmrcn, low, high, l0, l1, l2, l3, h0, h1, h2, h3)                                      \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{25815, 0x00}, {25816, 0x08}}},                          \
    {page " capture source", kTimers, "Timers", page, tmrcn, 0x02, {{25806, 0x00}, {25807, 0x02}}, "check 25886"},  \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}, {l3, 0x00}}}, \
    {page " low byte clock select", kTimers, "Timers", page, tmrcn, 0x03, {{l1, 0}, {l2, 1}, {l3, 3}, {l0, 0}}},      \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high,                                              \
     {{h0, high}, {h1, 0x00}, {h2, 0x00}, {h3, 0x00}}, "click 25816"},                                             \
    {page " high byte clock select", kTimers, "Timers", page, tmrcn, 0x03, {{h1, 0}, {h2, 1}, {h3, 3}}, "click 25816"}

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    radiocode::ExternalOscillatorRows(kOscillators, 25894, 25901),
    {
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{26128, 0}, {26131, 3}, {26129, 4}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{26130, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkSemicolonOk},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x70,
         {{26112, 0x00}, {26115, 0x10}, {26117, 0x20}, {26119, 0x30}, {26114, 0x40}, {26116, 0x50}, {26118, 0x60},
          {26120, 0x70}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 25815, 25819, 25825, 25827, 25853, 25851, 25836}),
    {
        CAPTURE_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 25830, 25831, 25832, 25833, 25872, 25874, 25876, 25878),
        CAPTURE_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 25868, 25869, 25870, 25871, 25864, 25865, 25866, 25867),
        // PCA
        {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E,
         {{26203, 0}, {26204, 2}, {26205, 4}, {26207, 8}, {26208, 10}, {26209, 12}}},
        {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{26206, 6}}, nullptr, nullptr,
         "dialog \"ECI Pin Frequency\"\n  cancel"},
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
        MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 26201"),
        // UART0, SMBus, SPI0 and SPI1
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{23348, 0x00}, {23349, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{23406, 0x00}, {23408, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{23410, 0x00}, {23412, 0x20}}, "click 23349"},
    },
    radiocode::SmbusRows(kSmbus, 23772, 23779, 23712),
    radiocode::SpiRows(kSpi, kSpiSheet, "SPI0", "SPI0CFG", "SPI0CN",
                       {25956, 25960, 25962, 25963, 25967, 25968, 25970, 25971, 25972}),
    radiocode::SpiRows(kSpi, kSpiSheet, "SPI1", "SPI1CFG", "SPI1CN",
                       {25737, 25738, 25739, 25740, 25741, 25742, 25745, 25746, 25747}),
    {
        // EMI0, ADC0, comparators, current and voltage reference, DC-DC converter, interrupts
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{25815, 0x00}, {25816, 0x04}, {25817, 0x08}, {25818, 0x0C}}},
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07, {{26171, 0}, {26172, 1}, {26173, 2}, {26174, 3}, {26175, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x01, {{26176, 0x00}, {26177, 0x01}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"current reference direction", kIref, "Current Reference", "Current Reference", "IREF0CN", 0x80,
         {{25944, 0x00}, {25945, 0x80}}},
        {"current reference mode", kIref, "Current Reference", "Current Reference", "IREF0CN", 0x40, {{25948, 0x00}, {25954, 0x40}}},
        {"reference ground", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20, {{25958, 0x00}, {25961, 0x20}}},
    },
    radiocode::DcdcRows({kDcdc, 25767, 25771, 25782, 25774, 25776, 25784}),
    {
        {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{23472, 0x00}, {23474, 0x08}}},
        {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{23475, 0x00}, {23476, 0x80}}},
    },
});

TEST(GorvanRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Gorvan", "Gorvan01", kRows, SCENARIO_RUNNER)); }

TEST(GorvanRadioCodes, EveryRadioTried) {
    CResourceModule module("gorvan-radio-codes-test");
    gorvan::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows,
             {{25550, {}, "the timeout calculator's choice of the timebase it computes for"},
              {25518, {25787, 25789, 25790, 25791}, "the precision oscillator's divider radios are hidden"},
              {25541, {26266, 26267}, "the hidden enhanced mode group of the current reference template"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
