// The code of every radio of every Jorvek page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "JorvekView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// These are the command ids that open the sheets, not the peripheral numbers of the register
// tables: the timers are 55111 here and record 3 there. The family's namespace is not imported in
// this file, so the shared names do not clash.
constexpr int kIref = 55103, kDcdc = 55104, kComparators = 55105, kEmi = 55106, kOscillators = 55110, kTimers = 55111,
              kUart = 55112, kSpi = 55113, kReference = 55114, kInterrupts = 55116, kAdc = 55121, kPca = 55122,
              kSmbus = 55123;
// Sheet titles are matched as text, so a changed caption has to be changed here too.
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The module pages reuse the same mode radio ids from 24596 on, so only the page and its register
// vary. The last argument is a step to run before the clicks: Module 5/WDT first unchecks 24547,
// the others pass nullptr.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 24596, before)
// Both comparator pages use the ids from 24314 on; the page name and the CPTnCN register tell them
// apart.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 24314)
// Timers 2 and 3: the SYSCLK bits in CKCON, the clock select bits 1-0 of TMRnCN with capture off, and
// the capture source (bit 1) with capture on.
#define CAPTURE_TIMER(page, tmrcn, low, high, l0, l1, l2, l3, h0, h1, h2, h3)                                      \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{24145, 0x00}, {24146, 0x08}}},                          \
    {page " capture source", kTimers, "Timers", page, tmrcn, 0x02, {{24116, 0x00}, {24117, 0x02}}, "check 24216"},  \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}, {l3, 0x00}}}, \
    {page " low byte clock select", kTimers, "Timers", page, tmrcn, 0x03, {{l1, 0}, {l2, 1}, {l3, 3}, {l0, 0}}},      \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high,                                              \
     {{h0, high}, {h1, 0x00}, {h2, 0x00}, {h3, 0x00}}, "click 24146"},                                             \
    {page " high byte clock select", kTimers, "Timers", page, tmrcn, 0x03, {{h1, 0}, {h2, 1}, {h3, 3}}, "click 24146"}

// A row gives the command, sheet, page, register, mask and each radio's code, already shifted into
// the mask: the SYSCLK divider under 0x70 steps by 0x10. For Timer 3's low byte, 24198 sets 0x40
// in CKCON and the other three clear it, while TMR3CN bits 1-0 read 0, 1 and 3 for those three.
// The high byte rows click 24146 first to select split mode. Radios that raise a message or open a
// dialog, such as 24458 and 24552, have rows of their own, because the answer given there applies
// to the whole row.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    radiocode::ExternalOscillatorRows(kOscillators, 24224, 24231),
    {
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{24456, 0}, {24457, 4}, {24459, 3}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{24458, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkSemicolonOk},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x70,
         {{24441, 0x00}, {24443, 0x10}, {24445, 0x20}, {24447, 0x30}, {24442, 0x40}, {24444, 0x50}, {24446, 0x60},
          {24448, 0x70}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 24145, 24149, 24155, 24157, 24183, 24181, 24166}),
    {
        CAPTURE_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 24160, 24161, 24162, 24163, 24202, 24204, 24206, 24208),
        CAPTURE_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 24198, 24199, 24200, 24201, 24194, 24195, 24196, 24197),
        // PCA
        {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E,
         {{24549, 0}, {24550, 2}, {24551, 4}, {24553, 8}, {24554, 10}, {24555, 12}}},
        {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{24552, 6}}, nullptr, nullptr,
         "dialog \"ECI Pin Frequency\"\n  cancel"},
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
        MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 24547"),
        // UART0, SMBus, SPI0 and SPI1
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{23348, 0x00}, {23349, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{23406, 0x00}, {23408, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{23410, 0x00}, {23412, 0x20}}, "click 23349"},
    },
    radiocode::SmbusRows(kSmbus, 23772, 23779, 23712),
    radiocode::SpiRows(kSpi, kSpiSheet, "SPI0", "SPI0CFG", "SPI0CN",
                       {24286, 24290, 24292, 24293, 24297, 24298, 24300, 24301, 24302}),
    radiocode::SpiRows(kSpi, kSpiSheet, "SPI1", "SPI1CFG", "SPI1CN",
                       {24041, 24042, 24043, 24044, 24045, 24046, 24049, 24050, 24051}),
    {
        // EMI0, ADC0, comparators, current and voltage reference, DC-DC converter, interrupts
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{24145, 0x00}, {24146, 0x04}, {24147, 0x08}, {24148, 0x0C}}, nullptr, "Jorvek01"},
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07, {{24499, 0}, {24500, 1}, {24501, 2}, {24502, 3}, {24503, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x01, {{24504, 0x00}, {24505, 0x01}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"current reference direction", kIref, "Current Reference", "Current Reference", "IREF0CN", 0x80,
         {{24274, 0x00}, {24275, 0x80}}},
        {"current reference mode", kIref, "Current Reference", "Current Reference", "IREF0CN", 0x40, {{24278, 0x00}, {24284, 0x40}}},
        {"reference ground", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20, {{24288, 0x00}, {24291, 0x20}}},
    },
    radiocode::DcdcRows({kDcdc, 24071, 24075, 24086, 24078, 24080, 24088}),
    {
        {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{24269, 0x00}, {24271, 0x08}}},
        {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{24272, 0x00}, {24273, 0x80}}},
    },
});

// Rows run on Jorvek07 unless they name a part. The EMI row names Jorvek01, because Jorvek07 has
// no EMI page to open.
TEST(JorvekRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Jorvek", "Jorvek07", kRows, SCENARIO_RUNNER)); }

// Guards the table above against gaps: the radios are gathered from the registered templates, so a
// radio added to a page fails here until it gets a row or an exception with a reason.
TEST(JorvekRadioCodes, EveryRadioTried) {
    CResourceModule module("jorvek-radio-codes-test");
    jorvek::Registry().AddTemplates(module);
    // Each exception names a dialog, the radios left out and the reason; the timeout calculator is
    // listed without radio ids. Every string returned becomes its own failure, so one run names
    // all the radios still to be covered.
    for (const std::string& u : radiocode::Untried(
             module, kRows,
             {{24525, {}, "the timeout calculator's choice of the timebase it computes for"},
              {24098, {24091, 24093, 24094, 24095}, "the precision oscillator's divider radios are hidden"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
