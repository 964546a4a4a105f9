// The code of every radio of every Yelvik page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "YelvikView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Menu command ids, written out as numbers that must match the ID_YELVIK_ values in YelvikView.h.
// They are not the peripheral ids of YelvikDocs.h, although some names are the same: kTimers is
// 45018 here and 2 there.
constexpr int kRegulator = 45002, kOscillators = 45017, kTimers = 45018, kPca = 45019, kUart = 45020, kSmbus = 45021,
              kSpi = 45022, kAdc = 45023, kDacs = 45024, kComparators = 45025, kReference = 45026, kResets = 45027,
              kInterrupts = 45028, kPrefetch = 45030;
// Rows name the sheet by its title, just as RunRegulator opens "Voltage Regulator", so a changed
// title has to be changed in the rows too.
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The module pages share their radio ids from 13557 on, so only the page title, the register and
// the preparing step vary. Module 5 is the watchdog and needs box 13346 unchecked before its mode
// radios can be tried; the others pass nullptr.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 13557, before)
// Both comparator pages use the same ids from 13524 on, which leaves the page title and the
// control register as arguments.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 13524)
// Gives three rows for one current DAC, with masks 0x03, 0x04 and 0x70 that do not overlap. The
// reset value 0x73 thus reads as radio 13545 (code 3), the left justification radio (0) and radio
// 13542 (0x70). Codes do not follow the ids: 13546 is code 0, ahead of 13543 to 13545. Only the
// justification ids differ between the two pages. The page argument must be a string literal,
// because it is joined to the text after it.
#define IDA(page, idacn, left, right)                                                                              \
    {page " output current", kDacs, "DAC", page, idacn, 0x03, {{13546, 0}, {13543, 1}, {13544, 2}, {13545, 3}}},    \
    {page " justification", kDacs, "DAC", page, idacn, 0x04, {{left, 0x00}, {right, 0x04}}},                       \
    {page " update source", kDacs, "DAC", page, idacn, 0x70,                                                       \
     {{13535, 0x00}, {13536, 0x10}, {13537, 0x20}, {13538, 0x30}, {13539, 0x40}, {13540, 0x50}, {13541, 0x60},      \
      {13542, 0x70}}}

// Codes are given in register position, not shifted down: with mask 0x70, radio 13491 must leave
// 0x20. A choice spread over two registers takes two rows: 13464 clears CKCON bit 0x10 and sets
// TMR2CN bit 0x01. Radio 13462 is missing from the second row, as SYSCLK does not depend on that
// bit. A step such as "click 13450" makes the radios usable first. The SYSCLK sources are split
// because 13584 and 13585 need their own handling, the latter a message box answered with no.
// VDM0CN is in records 0 and 9, so its row names the record.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x07,
         {{13482, 0}, {13483, 1}, {13484, 2}, {13485, 3}, {13486, 4}, {13487, 5}, {13488, 6}, {13489, 7}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{13490, 0x00}, {13491, 0x20}, {13492, 0x30}, {13493, 0x40}, {13494, 0x50}, {13495, 0x60}, {13496, 0x70}}},
        {"external oscillator drive", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{13497, 0}, {13498, 1}, {13499, 2}, {13500, 3}, {13501, 4}, {13502, 5}, {13503, 6}, {13504, 7}}, "click 13495"},
        {"clock multiplier input", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x03,
         {{13575, 0}, {13576, 1}, {13577, 2}, {13578, 3}}},
        {"clock multiplier scale", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x1C,
         {{13436, 0x00}, {13437, 0x0C}, {13438, 0x10}, {13439, 0x14}, {13441, 0x18}, {13443, 0x1C}}},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{13583, 0}, {13586, 3}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{13584, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK source multiplier", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{13585, 2}}, nullptr,
         nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x30,
         {{13547, 0x00}, {13548, 0x10}, {13549, 0x20}, {13550, 0x30}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 13449, 13453, 13457, 13459, 13467, 13131, 13465}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{13449, 0x00}, {13450, 0x08}}},
        {"Timer 2 capture clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x02, {{13444, 0x00}, {13445, 0x02}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{13462, 0x10}, {13463, 0x00}, {13464, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{13463, 0x00}, {13464, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{13475, 0x20}, {13476, 0x00}, {13477, 0x00}}, "click 13450"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{13476, 0x00}, {13477, 0x01}}, "click 13450"},
        {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{13449, 0x00}, {13450, 0x08}}},
        {"Timer 3 capture clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x02, {{13444, 0x00}, {13445, 0x02}}},
        {"TL3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40, {{13472, 0x40}, {13473, 0x00}, {13474, 0x00}}},
        {"TL3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{13473, 0x00}, {13474, 0x01}}},
        {"TH3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{13469, 0x80}, {13470, 0x00}, {13471, 0x00}}, "click 13450"},
        {"TH3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{13470, 0x00}, {13471, 0x01}}, "click 13450"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 13551),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
        MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 13346"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{13449, 0x00}, {13450, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{13478, 0x00}, {13479, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{13480, 0x00}, {13481, 0x20}}, "click 13450"},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{13570, 0}, {13571, 1}, {13572, 2}, {13573, 3}}},
    },
    radiocode::SpiRows(kSpi, kSpiSheet, "SPI0", "SPI0CFG", "SPI0CN",
                       {13513, 13515, 13517, 13518, 13519, 13520, 13521, 13522, 13523}),
    {
        // ADC0, comparators, IDAs, reference
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x03, {{13532, 0}, {13534, 1}, {13574, 2}, {13533, 3}}},
        {"ADC0 tracking", kAdc, "ADC", "ADC0", "ADC0TK", 0x0C, {{13446, 0x08}, {13447, 0x0C}, {13448, 0x04}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        IDA("IDA0", "IDA0CN", 13587, 13588),
        IDA("IDA1", "IDA1CN", 13589, 13590),
    },
    radiocode::ReferenceRows(kReference, {13509, 13510}, {13511, 13512}, {13514, 13516}),
    // System pages
    {
        {"regulator mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, {{13581, 0x00}, {13582, 0x10}}},
        {"flash write grouping", kPrefetch, "Prefetch Engine", "Prefetch Engine", "PFE0CN", 0x01, {{13579, 0x00}, {13580, 0x01}}},
        {"VDD monitor threshold", kResets, "Reset Sources", "Power-Fail Reset/VDD Monitor", "0:VDM0CN", 0x20,
         {{13440, 0x00}, {13442, 0x20}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 13505, 13507),
});

// One part is enough here, since every part builds the same register tables; what differs between
// parts is tried in PartRulesTest.
TEST(YelvikRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Yelvik", "Yelvik01", kRows, SCENARIO_RUNNER)); }

// Guards the table above against gaps: it looks through the page templates for radios that no row
// clicks, so a radio added to a page fails here until it has a row. No scenario is run for this.
TEST(YelvikRadioCodes, EveryRadioTried) {
    CResourceModule module("yelvik-radio-codes-test");
    // Only templates that the page files have registered are searched, so those files must be
    // linked into the test.
    yelvik::Registry().AddTemplates(module);
    // Dialog 13041 is excepted because its radios choose what the calculator works out and do not
    // stand for a register code. ADD_FAILURE does not end the test, so one run names every radio
    // left out, and an empty result passes.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{13041, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
