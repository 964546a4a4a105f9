// The code of every radio of every Jastel page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "JastelView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kOscillators = 33603, kTimers = 33604, kSpi = 33605, kComparators = 33607, kReference = 33608,
              kUart = 33609, kAdc = 33613;

// Both comparator dialogs number their hysteresis radios from 1698, so only the page title and the
// register tell the two uses apart.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 1698)

// Codes are written in place, not shifted: Timer 1 mode 2 is 0x20 under mask 0x30. A radio id has
// meaning only with its page: 1664 is 0x00 in TMOD for Timer 0 but 0x20 in CKCON for Timer 2. The
// trailing click puts the page in the needed state first. Radio 15069 sets 0x60, so frequency
// control 5 gives 0x65, of which mask 0x07 leaves 5. Stop bit and ninth bit share SCON 0x20 and
// are told apart by the mode clicked. Codes may skip: the last gain radio is 6, not 5.
const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"internal oscillator frequency", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
     {{15057, 0}, {15058, 1}, {15059, 2}, {15060, 3}}},
    {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
     {{15065, 0x00}, {15066, 0x20}, {15067, 0x30}, {15068, 0x40}, {15069, 0x60}, {15070, 0x70}}},
    {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
     {{15071, 0}, {15072, 1}, {15073, 2}, {15074, 3}, {15075, 4}, {15076, 5}, {15077, 6}, {15078, 7}}, "click 15069"},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{1653, 0}, {1654, 1}, {1655, 2}, {1656, 3}}},
    {"Timer 0 clock", kTimers, "Timers", "Timer 0", "CKCON", 0x08, {{1657, 0x00}, {1658, 0x08}}},
    {"Timer 0 source", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{1664, 0x00}, {1665, 0x04}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{1661, 0x00}, {1662, 0x01}}},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30, {{1653, 0x00}, {1654, 0x10}, {1655, 0x20}, {1656, 0x30}}},
    {"Timer 1 clock", kTimers, "Timers", "Timer 1", "CKCON", 0x10, {{1657, 0x00}, {1658, 0x10}}},
    {"Timer 1 source", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{1664, 0x00}, {1665, 0x40}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{1667, 0x00}, {1668, 0x04}}},
    {"Timer 2 mode", kTimers, "Timers", "Timer 2", "T2CON", 0x31, {{1653, 0x00}, {1654, 0x01}, {1655, 0x30}}},
    {"Timer 2 function", kTimers, "Timers", "Timer 2", "T2CON", 0x02, {{1684, 0x00}, {1685, 0x02}}},
    {"Timer 2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{1663, 0x00}, {1664, 0x20}}},
    // UART
    {"UART mode", kUart, "UART", "UART", "SCON", 0xC0, {{1653, 0x00}, {1654, 0x40}, {1655, 0x80}, {1656, 0xC0}}},
    {"UART stop bit", kUart, "UART", "UART", "SCON", 0x20, {{1628, 0x00}, {1629, 0x20}}, "click 1654"},
    {"UART ninth bit", kUart, "UART", "UART", "SCON", 0x20, {{1630, 0x00}, {1632, 0x20}}, "click 1655"},
    // SPI0
    {"SPI0 master", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CN", 0x02, {{1723, 0x00}, {1724, 0x02}}},
    {"SPI0 phase", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CFG", 0x80, {{1725, 0x00}, {1726, 0x80}}},
    {"SPI0 polarity", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CFG", 0x40, {{1729, 0x00}, {1730, 0x40}}},
    // ADC, comparators, reference
    {"ADC tracking", kAdc, "ADC", "ADC", "ADC0CN", 0x40, {{1653, 0x00}, {1654, 0x40}}},
    {"ADC start of conversion", kAdc, "ADC", "ADC", "ADC0CN", 0x0C, {{1613, 0x00}, {1614, 0x0C}}},
    {"ADC gain", kAdc, "ADC", "ADC", "ADC0CF", 0x07, {{1615, 0}, {1616, 1}, {1617, 2}, {1618, 3}, {1619, 4}, {1620, 6}}},
    {"ADC SAR clock", kAdc, "ADC", "ADC", "ADC0CF", 0xE0,
     {{1621, 0x00}, {1622, 0x20}, {1623, 0x40}, {1624, 0x60}, {1625, 0x80}}},
    HYSTERESIS("Comparator0", "CPT0CN"),
    HYSTERESIS("Comparator1", "CPT1CN"),
    {"reference source", kReference, "Voltage Reference", "Reference Control 0", "REF0CN", 0x03, {{1897, 0}, {1898, 3}}},
};

// One part is enough only if it offers every page in the table. Jastel02 does; on Jastel06 to
// Jastel08 the menu lacks the ADC and reference commands, and those rows could not be reached.
TEST(JastelRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Jastel", "Jastel02", kRows, SCENARIO_RUNNER)); }

// Guards the table itself: the radios are taken from the dialog templates and compared with the
// rows, so a radio added to a dialog fails here until a row tries it. Each untried radio is a
// failure of its own that does not stop the loop, so one run names them all.
TEST(JastelRadioCodes, EveryRadioTried) {
    CResourceModule module("jastel-radio-codes-test");
    jastel::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(module, kRows, {})) ADD_FAILURE() << "untried " << u;
}

} // namespace
