// The codes that the radios of a page write, given as data: each radio of a group is clicked on
// its page, the sheet ended with OK, and the group's register must then hold the radio's code in
// the group's bits.
#pragma once

#include "ScenarioBatch.h"

#include "Resources.h"

#include <set>

#include <string>
#include <utility>
#include <vector>

namespace radiocode {

struct RadioGroupRow {
    const char* group;                      // the group in words, for failure lines
    int command;                            // view command that opens the sheet
    const char* sheet;                      // sheet caption
    const char* page;                       // page caption; null: the sheet's first page
    const char* reg;                        // the register the group writes ("ID:NAME": of peripheral ID)
    int mask;                               // its bits that the group writes
    std::vector<std::pair<int, int>> codes; // radio id -> its code in those bits
    const char* before = nullptr;           // actions on the page before each click (what enables the group)
    const char* part = nullptr;             // the part to try; null: the family's first
    const char* after = nullptr;            // handlers right after each click (a question the click asks)
    const char* atOk = nullptr;             // handlers of the sheet's OK after each click
    const char* setup = nullptr;            // script lines on the new part before the first click
};

// The answer to OK with the external oscillator as SYSCLK at 0 Hz (atOk).
inline constexpr const char* kInvalidSysclkOk =
    "msgbox \"Error: Invalid Frequency for SYSCLK.\\n\\nData was saved anyway, please open the\\nOscillators dialog "
    "again from the Peripherals\\nmenu to enter a valid frequency.\" ok";

// The same message in the words of the families that put a semicolon after "anyway".
inline constexpr const char* kInvalidSysclkSemicolonOk =
    "msgbox \"Error: Invalid Frequency for SYSCLK.\\n\\nData was saved anyway; please open the\\nOscillators dialog "
    "again from the Peripherals\\nmenu to enter a valid frequency.\" ok";

// The answer to the warning of a regulator's bypass mode (after).
inline constexpr const char* kBypassWarningOk =
    "msgbox \"Bypass mode is for use with an external regulator as the supply\\nvoltage only. Never place the "
    "regulator in bypass mode when\\nthe VDD supply voltage is greater than the specifications\\ngiven in the "
    "datasheet. Doing so may cause permanent damage\\nto the device.\" ok";

// The twelve mode radios of a PCA module page from `first` (none, the three captures, software
// timer, high-speed output, frequency output, 8- to 11-bit PWM, 16-bit PWM): software timer and
// high-speed output set the match bit, the captures, none and frequency output clear it, and it is
// clear before the PWM radios, which keep it; then the cycle lengths the PWM radios write.
#define RADIOCODE_PCA_MODULE(command, sheet, page, cpm, first, before)                                            \
    {page " mode", command, sheet, page, cpm, 0xFE,                                                                \
     {{first, 0x00}, {first + 1, 0x20}, {first + 2, 0x10}, {first + 3, 0x30}, {first + 4, 0x48},                  \
      {first + 5, 0x4C}, {first + 6, 0x46}, {first + 7, 0x42}, {first + 8, 0x42}, {first + 9, 0x42},               \
      {first + 10, 0x42}, {first + 11, 0xC2}},                                                                     \
     before},                                                                                                      \
    {page " PWM cycle length", command, sheet, page, "PCA0PWM", 0x03,                                              \
     {{first + 7, 0}, {first + 8, 1}, {first + 9, 2}, {first + 10, 3}}, before}

// The hysteresis radios of a comparator page from `first`: "Disabled" to "20 mV" positive into
// bits 3-2, then the same negative into bits 1-0.
#define RADIOCODE_HYSTERESIS(command, sheet, page, cptcn, first)                                                  \
    {page " positive hysteresis", command, sheet, page, cptcn, 0x0C,                                               \
     {{first, 0x00}, {first + 1, 0x04}, {first + 2, 0x08}, {first + 3, 0x0C}}},                                    \
    {page " negative hysteresis", command, sheet, page, cptcn, 0x03,                                               \
     {{first + 4, 0}, {first + 5, 1}, {first + 6, 2}, {first + 7, 3}}}

// One case per group: every radio clicked in turn, the first last (so that it is a change), each
// in a sheet of its own, and its code checked after OK.
std::vector<scenariobatch::Case> RadioCases(const std::string& family, const std::string& firstPart,
                                            const std::vector<RadioGroupRow>& rows);

inline ::testing::AssertionResult EveryRadioCode(const std::string& family, const std::string& firstPart,
                                                 const std::vector<RadioGroupRow>& rows, const std::string& runner) {
    return scenariobatch::AllPass(RadioCases(family, firstPart, rows), runner, "setwise-radio-codes");
}

// Radios of a dialog that write no code of their own (a calculator's choice of what to compute),
// with the reason.
struct NoCode {
    UINT dialog;
    std::set<UINT> radios; // empty: every radio of the dialog
    const char* why;
};

// Every radio of every dialog of the module that no row tries on a page of the dialog's caption
// and no NoCode entry names, as "caption (dialog id): radio id".
std::vector<std::string> Untried(const CResourceModule& module, const std::vector<RadioGroupRow>& rows,
                                 const std::vector<NoCode>& noCode);

} // namespace radiocode
