// The code of every radio of every Kovrin page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "KovrinView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

// Menu command numbers, which the scripts also use as text: the one below opens the oscillators
// with "command 35704". They are unrelated to the kovrin constants of the same names, which select
// peripheral records.
constexpr int kUart = 35701, kTimers = 35703, kOscillators = 35704, kRegulator = 35706;

// The USB clock from the multiplier with the multiplier off makes the UART refuse USBCLK; the
// external oscillator as USB clock lets it take it.
constexpr const char* kUsbClockExternal = "command 35704\n"
                                          "  dialog \"Oscillators\"\n"
                                          "    page \"USB Clock Source\"\n"
                                          "    click 3711\n"
                                          "    ok\n";

// A row gives the command, the sheet, the page, the register, the mask of the group's bits, and
// each radio with its code already in place: for Timer 1, mode 3762 must leave 0x20 under mask
// 0x30 of TMOD. Groups are split where one radio brings up its own message box, as with the SYSCLK
// sources. Radios that depend on another control name the steps to take first: TH0's clock needs
// mode 3 chosen and TH0 enabled. The USB multiplier row starts from the external oscillator
// because a new document has 00 in those bits already, and the click would change nothing.
const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
     {{3701, 0}, {3702, 1}, {3703, 2}, {3704, 3}}},
    {"clock multiplier input", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x01, {{3709, 0x00}, {3710, 0x01}}},
    {"SYSCLK source internal", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{3717, 0}}},
    {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{3718, 1}}, nullptr,
     nullptr, nullptr, radiocode::kInvalidSysclkOk},
    {"SYSCLK source multiplier", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{3719, 2}}, nullptr,
     nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
    {"SYSCLK source low frequency oscillator", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{3720, 3}},
     nullptr, nullptr,
     "msgbox \"Do you want to enable the Low Frequency Oscillator?\\nNote: system may be unstable if not enabled.\" no"},
    {"USB clock source", kOscillators, "Oscillators", "USB Clock Source", "CLKSEL", 0x30,
     {{3710, 0x10}, {3711, 0x20}, {3712, 0x30}}},
    {"USB clock source multiplier", kOscillators, "Oscillators", "USB Clock Source", "CLKSEL", 0x30, {{3709, 0x00}},
     nullptr, nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: USBCLK will be incorrect if not enabled.\" no",
     nullptr, kUsbClockExternal},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{3760, 0}, {3761, 1}, {3762, 2}, {3763, 3}}},
    {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{3764, 0}, {3765, 1}, {3766, 2}, {3767, 3}}},
    {"Timer 0 clock", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{3772, 0x04}, {3773, 0x00}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{3770, 0x00}, {3771, 0x01}}},
    {"TH0 clock", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{3784, 0x04}, {3785, 0x00}}, "click 3763\ncheck 3783"},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30, {{3760, 0x00}, {3761, 0x10}, {3762, 0x20}, {3763, 0x30}}},
    {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{3764, 0}, {3765, 1}, {3766, 2}, {3767, 3}}},
    {"Timer 1 clock", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{3772, 0x08}, {3773, 0x00}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{3775, 0x00}, {3776, 0x04}}},
    // UART0
    {"UART0 data length", kUart, "UART", "UART0", "SMOD0", 0x0C, {{3806, 0x00}, {3807, 0x04}, {3808, 0x08}, {3809, 0x0C}}},
    {"UART0 stop bits", kUart, "UART", "UART0", "SMOD0", 0x01, {{3811, 0x00}, {3812, 0x01}}},
    {"UART0 parity", kUart, "UART", "UART0", "SMOD0", 0x60, {{3799, 0x00}, {3800, 0x20}, {3801, 0x40}, {3802, 0x60}},
     "check 3803"},
    {"UART0 receive condition", kUart, "UART", "UART0", "SMOD0", 0x80, {{3804, 0x00}, {3805, 0x80}}, "check 3810"},
    {"UART0 prescaler", kUart, "UART", "UART0", "SBCON0", 0x03, {{3816, 0}, {3817, 1}, {3818, 2}, {3819, 3}}},
    {"UART0 baud clock", kUart, "UART", "UART0", "SBCON0", 0x80, {{3828, 0x00}, {3829, 0x80}}, nullptr, nullptr, nullptr,
     nullptr, kUsbClockExternal},
    // Voltage regulator
    {"regulator mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, {{11429, 0x00}, {11430, 0x10}}},
    {"VBUS interrupt polarity", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x20,
     {{11431, 0x00}, {11432, 0x20}}},
};

// Plays the rows on a Kovrin01 document only; the register tables of the two parts are the same.
TEST(KovrinRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Kovrin", "Kovrin01", kRows, SCENARIO_RUNNER)); }

// Guards the table itself: a radio added to a Kovrin dialog without a row in kRows fails here,
// although the test above would still pass.
TEST(KovrinRadioCodes, EveryRadioTried) {
    CResourceModule module("kovrin-radio-codes-test");
    kovrin::Registry().AddTemplates(module);
    // Each untried radio is reported as a failure of its own that does not stop the loop, so one
    // run names them all.
    for (const std::string& u : radiocode::Untried(module, kRows, {})) ADD_FAILURE() << "untried " << u;
}

} // namespace
