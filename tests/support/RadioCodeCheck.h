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
