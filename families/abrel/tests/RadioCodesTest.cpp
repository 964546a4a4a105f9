// The code of every radio of every Abrel and Brisko page: each radio clicked on its page, and after
// OK its register holds the radio's code in the group's bits.
#include "AnalogPages.h"
#include "ComparatorPages.h"
#include "CrossbarPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"
#include "OtherPages.h"
#include "PcaPages.h"
#include "PortIOOtherPages.h"
#include "RadioCodeRows.h"
#include "SerialPages.h"
#include "TimerPages.h"

namespace {

using radiocode::RadioGroupRow;

// A row finds its page by one of these numbers together with the sheet's title and the page's
// title. kDcdc serves both families, although the pages and the layout of DC0CN behind it differ.
constexpr int kCapSense = 55000, kIref = 55004, kDcdc = 55005, kComparators = 55006, kEmi = 55007, kOscillators = 55011,
              kTimers = 55012, kUart = 55013, kSpi = 55014, kReference = 55015, kInterrupts = 55017, kAdc = 55022,
              kPca = 55023, kSmbus = 55024, kEncoder = 55025, kAes = 55026;
// Kept as constants because the rows written by the macros below need the same title as those
// written by hand; a title that differs in one place would make those rows look for another sheet.
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";
// The CS0 rows name this part themselves. The Abrel rows otherwise run on Abrel07, whose register
// tables have no CS0 registers, while those of Abrel18 do.
constexpr const char* kCapSensePart = "Abrel18";

// The number 23781 is the same for all six module pages; the page title and the PCA0CPMn register
// tell them apart. The last argument is a script to run before the radios are clicked. Module 5
// needs it because its page is shared with the watchdog, so 23732 is unchecked first.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 23781, before)
// Control numbers repeat from page to page, here for the two comparators and elsewhere for 23348,
// which is a radio of Timer 2, UART0 and EMI0. A number identifies a radio only together with its
// sheet and page.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 23517)
// The SPI pages: master, phase, polarity and (in master mode) the wire mode.
#define SPI_PAGE(page, cfg, cn, slave, master, first, second, low, high, w3, w4, wSingle)                          \
    {page " master", kSpi, kSpiSheet, page, cfg, 0x40, {{slave, 0x00}, {master, 0x40}}},                           \
    {page " phase", kSpi, kSpiSheet, page, cfg, 0x20, {{first, 0x00}, {second, 0x20}}},                            \
    {page " polarity", kSpi, kSpiSheet, page, cfg, 0x10, {{low, 0x00}, {high, 0x10}}},                             \
    {page " wire mode", kSpi, kSpiSheet, page, cn, 0x0C, {{w3, 0x00}, {w4, 0x04}, {wSingle, 0x08}}, "click " #master}
// Timers 2 and 3: each half's clock in CKCON and its external clock in TMRnCN bits 1-0 (bit 0 the
// external source, bit 1 the second one); the capture source in bit 1 while capture is on.
#define T2_TIMER(page, tmrcn, low, high, lSys, l12, lExt, lOther, hSys, h12, hExt, hOther)                       \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{23348, 0x00}, {23349, 0x08}}},                          \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low,                                                \
     {{lSys, low}, {l12, 0x00}, {lExt, 0x00}, {lOther, 0x00}}},                                                    \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x03,                                        \
     {{l12, 0x00}, {lExt, 0x01}, {lOther, 0x03}, {lSys, 0x00}}},                                                   \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high,                                              \
     {{hSys, high}, {h12, 0x00}, {hExt, 0x00}, {hOther, 0x00}}, "click 23349"},                                    \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x03,                                       \
     {{h12, 0x00}, {hExt, 0x01}, {hOther, 0x03}}, "click 23349"},                                                  \
    {page " capture source", kTimers, "Timers", page, tmrcn, 0x02, {{23339, 0x00}, {23340, 0x02}}, "check 23419"}

// Join flattens the nested lists into one. A row holds its name, sheet, page, register, the mask
// of the group's bits, and pairs of radio and code; optional fields follow for the script before
// the click, the part, the dialog answer and a flag. Codes are already shifted into the mask:
// under mask 0x70 the second SYSCLK divider is 0x10, not 1. They need not follow the radio
// numbers, as 23660 is 4 and 23662 is 3. A single radio gets its own row when it alone opens a
// dialog, as ECI does, or needs a flag.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{23427, 0x00}, {23428, 0x20}, {23429, 0x30}, {23430, 0x40}, {23431, 0x50}, {23432, 0x60}, {23433, 0x70}}},
        {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{23434, 0}, {23435, 1}, {23436, 2}, {23437, 3}, {23438, 4}, {23439, 5}, {23440, 6}, {23441, 7}}, "click 23430"},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07,
         {{23659, 0}, {23660, 4}, {23662, 3}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{23661, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkSemicolonOk},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x70,
         {{23644, 0x00}, {23646, 0x10}, {23648, 0x20}, {23650, 0x30}, {23645, 0x40}, {23647, 0x50}, {23649, 0x60},
          {23651, 0x70}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 23348, 23352, 23358, 23360, 23386, 23384, 23369}),
    {
        T2_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 23363, 23364, 23365, 23366, 23405, 23407, 23409, 23411),
        T2_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 23401, 23402, 23403, 23404, 23397, 23398, 23399, 23400),
        // PCA
        {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E,
         {{23734, 0}, {23735, 2}, {23736, 4}, {23738, 8}, {23739, 10}, {23740, 12}}},
        {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{23737, 6}}, nullptr, nullptr,
         "dialog \"ECI Pin Frequency\"\n  cancel"},
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
        MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 23732"),
        // UART0, SMBus, SPI0, SPI1, EMI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{23348, 0x00}, {23349, 0x80}}},
        {"UART0 8-bit stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{23406, 0x00}, {23408, 0x20}}},
        {"UART0 9-bit ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{23410, 0x00}, {23412, 0x20}}, "click 23349"},
    },
    radiocode::SmbusRows(kSmbus, 23772, 23779, 23712),
    {
        SPI_PAGE("SPI0", "SPI0CFG", "SPI0CN", 23489, 23493, 23495, 23496, 23500, 23501, 23503, 23504, 23505),
        SPI_PAGE("SPI1", "SPI1CFG", "SPI1CN", 23270, 23271, 23272, 23273, 23274, 23275, 23278, 23279, 23280),
        {"EMI0 mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{23348, 0x00}, {23349, 0x04}, {23350, 0x08}, {23351, 0x0C}}},
        // ADC0, comparators, references, capacitive sense, interrupts
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{23702, 0}, {23703, 1}, {23704, 2}, {23705, 3}, {23706, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x01, {{23707, 0x00}, {23708, 0x01}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"reference ground", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20,
         {{23491, 0x00}, {23494, 0x20}}},
        {"CS0 start of conversion", kCapSense, "Capacitive Touch Sense", "Capacitive Sense", "CS0CF", 0x70,
         {{23227, 0x00}, {23228, 0x10}, {23229, 0x20}, {23230, 0x30}, {23231, 0x40}, {23232, 0x60}, {23233, 0x70}}, nullptr,
         kCapSensePart},
        {"CS0 accumulator", kCapSense, "Capacitive Touch Sense", "Capacitive Sense", "CS0CF", 0x03,
         {{23234, 0}, {23235, 1}, {23236, 2}, {23237, 3}}, nullptr, kCapSensePart},
        {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08,
         {{23472, 0x00}, {23474, 0x08}}},
        {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80,
         {{23475, 0x00}, {23476, 0x80}}},
        // The DC-DC converter of the Abrel parts
        {"converter pulse width", kDcdc, "DC-DC Converter", "DC-DC Converter", "DC0CN", 0xC0,
         {{23300, 0x00}, {23301, 0x40}, {23302, 0x80}, {23303, 0xC0}}},
        {"converter diode bypass", kDcdc, "DC-DC Converter", "DC-DC Converter", "DC0CN", 0x20,
         {{23304, 0x00}, {23305, 0x20}}},
        {"converter current limit", kDcdc, "DC-DC Converter", "DC-DC Converter", "DC0CF", 0x04,
         {{23315, 0x00}, {23316, 0x04}}},
        {"converter clock source", kDcdc, "DC-DC Converter", "DC-DC Converter", "DC0CF", 0x01,
         {{23307, 0x00}, {23308, 0x01}}},
        {"converter clock divider", kDcdc, "DC-DC Converter", "DC-DC Converter", "DC0CF", 0x60,
         {{23309, 0x00}, {23310, 0x20}, {23311, 0x40}, {23312, 0x60}}, "click 23308"},
        {"converter sleep connection", kDcdc, "DC-DC Converter", "DC-DC Converter", "DC0CF", 0x02,
         {{23317, 0x00}, {23318, 0x02}}},
    },
});

// The pages of the Brisko parts.
const std::vector<RadioGroupRow> kBriskoRows = {
    {"current direction", kIref, "Current Reference", "Current Reference", "IREF0CN", 0x80,
     {{23477, 0x00}, {23478, 0x80}}},
    {"current mode", kIref, "Current Reference", "Current Reference", "IREF0CN", 0x40, {{23481, 0x00}, {23487, 0x40}}},
    {"current enhanced mode", kIref, "Current Reference", "Current Reference", "IREF0CF", 0x80,
     {{23798, 0x00}, {23797, 0x80}}},
    // The buck converter, AES and encoder of the Brisko parts
    {"buck clock source", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0CN", 0x80,
     {{23808, 0x00}, {23810, 0x80}}},
    {"buck SAR clock", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0CN", 0x10, {{23811, 0x00}, {23812, 0x10}}},
    {"buck clock invert", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0CN", 0x08,
     {{23813, 0x00}, {23814, 0x08}}},
    {"buck synchronisation", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0CN", 0x04,
     {{23815, 0x00}, {23816, 0x04}}},
    {"buck local oscillator", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0CF", 0x04,
     {{23821, 0x00}, {23822, 0x04}}},
    {"buck power switch", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0CF", 0x03,
     {{23824, 0x00}, {23825, 0x03}}},
    {"buck peak current", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0MD", 0x70,
     {{23826, 0x10}, {23827, 0x20}, {23828, 0x30}, {23829, 0x40}, {23830, 0x50}}},
    {"buck forced bypass", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0MD", 0x08,
     {{23831, 0x00}, {23832, 0x08}}},
    {"buck automatic bypass", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0MD", 0x04,
     {{23833, 0x00}, {23834, 0x04}}},
    {"buck converter enable", kDcdc, "DC-DC Converter", "DC-DC Buck Converter", "DC0MD", 0x01,
     {{23835, 0x00}, {23836, 0x01}}},
    {"AES operation", kAes, "AES", "Advanced Encryption Standard", "AESBCF", 0x04, {{23846, 0x00}, {23847, 0x04}}},
    {"encoder mode", kEncoder, "Encoder", "Encoder", "ENC0CN", 0x01, {{23844, 0x00}, {23845, 0x01}}},
};

// Each family runs on one part that has its pages: Abrel07 has the DC-DC converter and EMI0, which
// Abrel09 for example lacks, and Brisko01 stands for the Brisko parts. The lists must stay apart
// because the same register can be laid out differently. In DC0CN, bits 0xC0 are the pulse width
// on Abrel, while on Brisko bit 0x80 is the clock source.
TEST(AbrelRadioCodes, EveryGroup) {
    // Some radios cannot be told apart by one register. For the low byte of Timer 2, radio 23363
    // sets CKCON to 0x10 and the other three all leave 0x00, so a second row checks TMR2CN, where
    // those three give 0x00, 0x01 and 0x03. Dropping either row would let two radios with swapped
    // meanings pass.
    EXPECT_TRUE(radiocode::EveryRadioCode("Abrel", "Abrel07", kRows, SCENARIO_RUNNER));
    // EXPECT, not ASSERT, so the Brisko rows run even if an Abrel row has failed. Some groups have
    // gaps in their codes: the buck power switch uses 0x00 and 0x03 of its two bits, and the peak
    // current starts at 0x10, so codes must not be derived by counting the radios.
    EXPECT_TRUE(radiocode::EveryRadioCode("Brisko", "Brisko01", kBriskoRows, SCENARIO_RUNNER));
}

// Guards the tables above against gaps. EveryGroup can check only what has a row, so a radio added
// to a page without one would go unnoticed there; here the page templates themselves are searched
// for radios that no row mentions.
TEST(AbrelRadioCodes, EveryRadioTried) {
    CResourceModule module("abrel-radio-codes-test");
    // The adders fill one module with the templates of both families. A page library whose adder
    // is missing from this list contributes no templates, and its untried radios would not be
    // reported, so a new library has to be added here as well.
    for (void (*add)(CResourceModule&) :
         {abrel::AddCrossbarTemplates, abrel::AddPortIOPageTemplates, abrel::AddOscillatorTemplates,
          abrel::AddInterruptTemplates, abrel::AddOtherPageTemplates, abrel::AddTimerTemplates, abrel::AddPcaTemplates,
          abrel::AddSerialTemplates, abrel::AddAnalogTemplates, abrel::AddComparatorTemplates})
        add(module);
    // The module mixes Abrel and Brisko templates, so it is compared with the rows of both lists.
    // With kRows alone, the radios of the buck converter, AES, encoder and current reference pages
    // would be reported as untried.
    std::vector<RadioGroupRow> rows = kRows;
    rows.insert(rows.end(), kBriskoRows.begin(), kBriskoRows.end());
    // The braces list the exceptions, each with its template, its radios and the reason why no
    // register code can be checked. A radio that does write a register belongs in a row, not here.
    // Every untried radio becomes a failure of its own, so one run shows the complete list.
    for (const std::string& u : radiocode::Untried(
             module, rows, {{23051, {23320, 23322, 23323, 23324}, "the precision oscillator divider: hidden"},
                            {23083, {}, "the timeout calculator's choice of the timebase it computes for"}}))
        ADD_FAILURE() << "untried " << u;
}

} // namespace
