// The baud-rate calculator's question in every family, for each of its choices: the UART whose
// Timer 1 it sets (by the dialog's UART radios or by the page's button), each reload timer from
// its own page, and the baud-rate generators of UART0 and UART1. The Timer 1 question names T1
// and T1H; a reload timer's names its RCAPnH and RCAPnL; a generator's names SBRLn and
// SBRLHn:SBRLLn with the clock its family gives ("BRG Clock" in Dunmar, Helvik, Rivask and
// Kovrin, "SYSCLK" in Erwold's UART0 and every UART1).
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

// Each row of the table passes this one string, so the wording is kept in a single place: changing
// it here changes what all rows expect together. It is a literal with static storage, so the
// pointer copied into the rows stays valid for the whole test run. Being constexpr, it is ready
// before the table below is built at startup, so the order of initialization cannot leave a row
// holding a null pointer.
constexpr const char* kBaudRate = "Calculate Baud Rate";

// Values are matched by position, so a nullptr keeps its place and must not be dropped. Rows are
// told apart by part, command, page, button and extra step together, not by one id: the two
// Nalvor01 Timer 1 rows differ only in "click 4502" and "click 4503", while Belvor01 tells its two
// Timer 1 rows apart by button, 2128 or 2493. Button 2128 also serves Timer 2 and Timer 4 there,
// so the page matters too. The last text is a printf-style pattern: T1 takes one byte, RCAP two,
// high byte first, and a generator a 16-bit word, then a divisor. %02X pads, so 10 shows as 0A.
const std::vector<QuestionRow> kRows = {
    // Timer 1 for the one UART (Erwold: for UART1), from the Timer 1 page.
    {"Abrel04", 55012, "Timers", "Timer 1", nullptr, 23415, kBaudRate, nullptr, 23421, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Ambrek01", 42501, "Timers", "Timer 1", nullptr, 10836, kBaudRate, nullptr, 10960, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Calvet01", 50204, "Timers", "Timer 1", nullptr, 19907, kBaudRate, nullptr, 19913, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Corvish01", 42002, "Timers", "Timer 1", nullptr, 10122, kBaudRate, nullptr, 10132, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Dravik01", 41001, "Timers", "Timer 1", nullptr, 9105, kBaudRate, nullptr, 9118, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Elvrin01", 43501, "Timers", "Timer 1", nullptr, 11617, kBaudRate, nullptr, 11621, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Erwold01", 39017, "Timers", "Timer 1", nullptr, 7487, kBaudRate, nullptr, 7285, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Faskin01", 49004, "Timers", "Timer 1", nullptr, 17232, kBaudRate, nullptr, 17238, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Forsk01", 44008, "Timers", "Timer 1", nullptr, 12069, kBaudRate, nullptr, 12323, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Galmor03", 50505, "Timers", "Timer 1", nullptr, 22721, kBaudRate, nullptr, 22728, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Gorvan01", 55312, "Timers", "Timer 1", nullptr, 25882, kBaudRate, nullptr, 23421, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Hennik01", 40505, "Timers", "Timer 1", nullptr, 8568, kBaudRate, nullptr, 8579, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Imbral01", 50307, "Timers", "Timer 1", nullptr, 20964, kBaudRate, nullptr, 20968, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Isvar01", 33201, "Timers", "Timer 1", nullptr, 1259, kBaudRate, nullptr, 1269, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Jorvek07", 55111, "Timers", "Timer 1", nullptr, 24212, kBaudRate, nullptr, 23421, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Kelmar01", 43007, "Timers", "Timer 1", nullptr, 11157, kBaudRate, nullptr, 11167, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Lorvin05-GU/IU", 55402, "Timers", "Timer 1", nullptr, 26681, kBaudRate, nullptr, 26693, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Marrek01", 55202, "Timers", "Timer 1", nullptr, 24901, kBaudRate, nullptr, 24913, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Quenmar01", 48203, "Timers", "Timer 1", nullptr, 16469, kBaudRate, nullptr, 16480, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Tarven05", 50406, "Timers", "Timer 1", nullptr, 21632, kBaudRate, nullptr, 21642, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Ulvric09", 44502, "Timers", "Timer 1", nullptr, 12895, kBaudRate, nullptr, 12897, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Vantor01", 41501, "Timers", "Timer 1", nullptr, 9562, kBaudRate, nullptr, 8083, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Wendal01", 40001, "Timers", "Timer 1", nullptr, 8071, kBaudRate, nullptr, 8083, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Yelvik01", 45018, "Timers", "Timer 1", nullptr, 13144, kBaudRate, nullptr, 13361, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    // Timer 1 for UART0 or UART1 by the dialog's radios, and the reload timers from their pages.
    {"Nalvor01", 36006, "Timers", "Timer 1", nullptr, 4049, kBaudRate, "click 4502", 4059, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Nalvor01", 36006, "Timers", "Timer 1", nullptr, 4049, kBaudRate, "click 4503", 4059, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Nalvor01", 36006, "Timers", "Timer 2", nullptr, 4049, kBaudRate, nullptr, 4059, "115200", "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Nalvor01", 36006, "Timers", "Timer 3", nullptr, 4049, kBaudRate, nullptr, 4059, "115200", "Change T3's Data to:\n\n RCAP3H = %02X\n RCAP3L = %02X\n Clock Source: SYSCLK"},
    {"Nalvor01", 36006, "Timers", "Timer 4", nullptr, 4049, kBaudRate, nullptr, 4059, "115200", "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    {"Ostrel01", 35008, "Timers", "Timer 1", nullptr, 3106, kBaudRate, "click 3502", 3120, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Ostrel01", 35008, "Timers", "Timer 1", nullptr, 3106, kBaudRate, "click 3503", 3120, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Ostrel01", 35008, "Timers", "Timer 2", nullptr, 3106, kBaudRate, nullptr, 3120, "115200", "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Ostrel01", 35008, "Timers", "Timer 3", nullptr, 3106, kBaudRate, nullptr, 3120, "115200", "Change T3's Data to:\n\n RCAP3H = %02X\n RCAP3L = %02X\n Clock Source: SYSCLK"},
    {"Ostrel01", 35008, "Timers", "Timer 4", nullptr, 3106, kBaudRate, nullptr, 3120, "115200", "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    {"Parvik01", 37006, "Timers", "Timer 1", nullptr, 5054, kBaudRate, "click 5524", 5063, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Parvik01", 37006, "Timers", "Timer 1", nullptr, 5054, kBaudRate, "click 5528", 5063, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Parvik01", 37006, "Timers", "Timer 2", nullptr, 5054, kBaudRate, nullptr, 5063, "115200", "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Parvik01", 37006, "Timers", "Timer 3", nullptr, 5054, kBaudRate, nullptr, 5063, "115200", "Change T3's Data to:\n\n RCAP3H = %02X\n RCAP3L = %02X\n Clock Source: SYSCLK"},
    {"Parvik01", 37006, "Timers", "Timer 4", nullptr, 5054, kBaudRate, nullptr, 5063, "115200", "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    {"Zorvan01", 38006, "Timers", "Timer 1", nullptr, 6099, kBaudRate, "click 6429", 6108, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Zorvan01", 38006, "Timers", "Timer 1", nullptr, 6099, kBaudRate, "click 6430", 6108, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Zorvan01", 38006, "Timers", "Timer 2", nullptr, 6099, kBaudRate, nullptr, 6108, "115200", "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Zorvan01", 38006, "Timers", "Timer 3", nullptr, 6099, kBaudRate, nullptr, 6108, "115200", "Change T3's Data to:\n\n RCAP3H = %02X\n RCAP3L = %02X\n Clock Source: SYSCLK"},
    {"Zorvan01", 38006, "Timers", "Timer 4", nullptr, 6099, kBaudRate, nullptr, 6108, "115200", "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    // Belvor: a Timer 1 button per UART; Timers 2 and 4 reload.
    {"Belvor01", 34004, "Timers", "Timer 1", nullptr, 2128, kBaudRate, nullptr, 2136, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Belvor01", 34004, "Timers", "Timer 1", nullptr, 2493, kBaudRate, nullptr, 2136, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Belvor01", 34004, "Timers", "Timer 2", nullptr, 2128, kBaudRate, nullptr, 2136, "115200", "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Belvor01", 34004, "Timers", "Timer 4", nullptr, 2128, kBaudRate, nullptr, 2136, "115200", "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    // Timer 1 or Timer 2 with the PCON doubler.
    {"Solvek01", 47004, "Timers", "Timer 1", nullptr, 15250, kBaudRate, nullptr, 15251, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Solvek01", 47004, "Timers", "Timer 2", nullptr, 15250, kBaudRate, nullptr, 15251, "115200", "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Jastel02", 33604, "Timers", "Timer 1", nullptr, 1678, kBaudRate, nullptr, 1679, "115200", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Jastel02", 33604, "Timers", "Timer 2", nullptr, 1678, kBaudRate, nullptr, 1679, "115200", "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    // UART0's own baud-rate generator, its clock named as the family names it.
    {"Dunmar01", 50102, "UART", nullptr, nullptr, 19182, kBaudRate, nullptr, 19254, "115200", "Change SBRL0's Data to:\n\n SBRLH0:SBRLL0 = %04X\n Clock Source: BRG Clock / %u"},
    {"Helvik01", 46002, "UART", nullptr, nullptr, 14177, kBaudRate, nullptr, 19254, "115200", "Change SBRL0's Data to:\n\n SBRLH0:SBRLL0 = %04X\n Clock Source: BRG Clock / %u"},
    {"Rivask01", 50001, "UART", nullptr, nullptr, 18057, kBaudRate, nullptr, 18129, "115200", "Change SBRL0's Data to:\n\n SBRLH0:SBRLL0 = %04X\n Clock Source: BRG Clock / %u"},
    {"Kovrin01", 35701, "UART", nullptr, nullptr, 3824, kBaudRate, nullptr, 3787, "115200", "Change SBRL0's Data to:\n\n SBRLH0:SBRLL0 = %04X\n Clock Source: BRG Clock / %u"},
    {"Erwold01", 39018, "UART", nullptr, nullptr, 7021, kBaudRate, nullptr, 7285, "115200", "Change SBRL0's Data to:\n\n SBRLH0:SBRLL0 = %04X\n Clock Source: SYSCLK / %u"},
    // UART1's generator.
    {"Imbral01", 50304, "UARTs", "UART1", nullptr, 20963, kBaudRate, nullptr, 20968, "115200", "Change SBRL1's Data to:\n\n SBRLH1:SBRLL1 = %04X\n Clock Source: SYSCLK / %u"},
    {"Galmor03", 50504, "UARTs", "UART1", nullptr, 22719, kBaudRate, nullptr, 22728, "115200", "Change SBRL1's Data to:\n\n SBRLH1:SBRLL1 = %04X\n Clock Source: SYSCLK / %u"},
    {"Kelmar01", 43004, "UARTs", "UART1", nullptr, 11156, kBaudRate, nullptr, 11167, "115200", "Change SBRL1's Data to:\n\n SBRLH1:SBRLL1 = %04X\n Clock Source: SYSCLK / %u"},
    {"Tarven05", 50404, "UARTs", "UART1", nullptr, 21631, kBaudRate, nullptr, 21642, "115200", "Change SBRL1's Data to:\n\n SBRLH1:SBRLL1 = %04X\n Clock Source: SYSCLK / %u"},

};

// One test covers the whole table, so a new family or a further choice of a known one needs only a
// new row, not a new test. A part may appear under two commands, as Erwold01 does with 39017 for
// Timer 1 and 39018 for its UART generator, and both rows are needed because each asks a different
// question. The price of a single test is that the test framework reports one pass or fail for all
// families together.
TEST(BaudRateQuestions, EveryChoiceOfEveryFamily) {
    // The table goes over whole, with no filter on the way, so a row cannot be skipped here by
    // leaving one of its values null. That differs from the TH0 test of the Timers sheet, which
    // leaves out families whose id is 0. EXPECT_TRUE records a failure without ending the test
    // body, though nothing follows it here. SCENARIO_RUNNER has to be defined when this is
    // compiled, as it must be for the timer box tests, which pass it in the same way.
    EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER));
}

} // namespace
