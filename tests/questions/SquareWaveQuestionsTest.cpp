// The square-wave calculator's question in every family with one, for each reload timer page that
// has "Change Square Wave" (Timers 2 to 4; Timers 2 and 4 in Parvik and Zorvan, whose Timer 3
// checks the 25 ms timeout instead; Timers 4 and 5 in Erwold): the question names the timer and
// its reload bytes, RCAPnH and RCAPnL, or TMRnCAPH and TMRnCAPL in Erwold. A target of 10000 Hz
// keeps every default SYSCLK on the SYSCLK source.
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

constexpr const char* kSquareWave = "Calculate Square Wave Frequency";

const std::vector<QuestionRow> kRows = {
    {"Nalvor01", 36006, "Timers", "Timer 2", nullptr, 4411, kSquareWave, nullptr, 4063, "10000",
     "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Nalvor01", 36006, "Timers", "Timer 3", nullptr, 4411, kSquareWave, nullptr, 4063, "10000",
     "Change T3's Data to:\n\n RCAP3H = %02X\n RCAP3L = %02X\n Clock Source: SYSCLK"},
    {"Nalvor01", 36006, "Timers", "Timer 4", nullptr, 4411, kSquareWave, nullptr, 4063, "10000",
     "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    {"Ostrel01", 35008, "Timers", "Timer 2", nullptr, 3426, kSquareWave, nullptr, 3124, "10000",
     "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Ostrel01", 35008, "Timers", "Timer 3", nullptr, 3426, kSquareWave, nullptr, 3124, "10000",
     "Change T3's Data to:\n\n RCAP3H = %02X\n RCAP3L = %02X\n Clock Source: SYSCLK"},
    {"Ostrel01", 35008, "Timers", "Timer 4", nullptr, 3426, kSquareWave, nullptr, 3124, "10000",
     "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    {"Parvik01", 37006, "Timers", "Timer 2", nullptr, 5334, kSquareWave, nullptr, 5067, "10000",
     "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Parvik01", 37006, "Timers", "Timer 4", nullptr, 5334, kSquareWave, nullptr, 5067, "10000",
     "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    {"Zorvan01", 38006, "Timers", "Timer 2", nullptr, 6369, kSquareWave, nullptr, 6112, "10000",
     "Change T2's Data to:\n\n RCAP2H = %02X\n RCAP2L = %02X\n Clock Source: SYSCLK"},
    {"Zorvan01", 38006, "Timers", "Timer 4", nullptr, 6369, kSquareWave, nullptr, 6112, "10000",
     "Change T4's Data to:\n\n RCAP4H = %02X\n RCAP4L = %02X\n Clock Source: SYSCLK"},
    {"Erwold01", 39017, "Timers", "Timer 4", nullptr, 7024, kSquareWave, nullptr, 7296, "10000",
     "Change T4's Data to:\n\n TMR4CAPH = %02X\n TMR4CAPL = %02X\n Clock Source: SYSCLK"},
    {"Erwold01", 39017, "Timers", "Timer 5", nullptr, 7024, kSquareWave, nullptr, 7296, "10000",
     "Change T5's Data to:\n\n TMR5CAPH = %02X\n TMR5CAPL = %02X\n Clock Source: SYSCLK"},
};

TEST(SquareWaveQuestions, EveryTimerOfEveryFamily) {
    EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER));
}

} // namespace
