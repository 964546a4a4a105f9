// Status texts of property pages in their two states, given as data. Each row names the part,
// the sheet and page that show the text, and one register with a value for each state (with
// further registers that both states share, where the text reads more than one); the check
// imports an XML configuration of the part with those values, opens the page through the
// scenario runner and expects the row's text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace statuscheck {

struct StatusTextRow {
    const char* part;  // as the XML configuration selects it
    int command;       // view command that opens the sheet
    const char* sheet; // sheet caption
    const char* page;  // page caption
    int control;       // the status text box
    const char* sfr;   // the register that decides the text
    int valueA;
    const char* textA;
    int valueB;
    const char* textB;
    // Registers set in both states, "NAME=VALUE NAME=VALUE" (decimal or 0x hex); null: none.
    const char* also = nullptr;
};

// Runs every row in both states with the scenario runner at `runner`; returns one line per
// failing state ("" text of the runner included), nothing when all pass.
std::vector<std::string> CheckStatusTexts(const std::vector<StatusTextRow>& rows, const std::string& runner);

// CheckStatusTexts as a test assertion whose message lists the failing states.
inline ::testing::AssertionResult EveryTextShown(const std::vector<StatusTextRow>& rows, const std::string& runner) {
    const std::vector<std::string> failures = CheckStatusTexts(rows, runner);
    if (failures.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (const std::string& f : failures) result << f << "\n";
    return result;
}

} // namespace statuscheck
