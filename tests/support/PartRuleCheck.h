// Rules that hold for a list of parts only (a control enabled, a menu item or a page present, a
// list item offered), given as data: each row is tried on every part of the family, the parts
// of its list expecting one answer and every other part the other.
#pragma once

#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace partrule {

struct PartRuleRow {
    const char* rule;   // the rule in words, for failure lines
    int command;        // view command that opens the sheet; 0: the checks are on the part window
    const char* sheet;  // sheet caption
    const char* page;   // page caption; null: the sheet's first page
    const char* listed; // the checks on a listed part, one a line (scenario actions)
    const char* other;  // the checks on any other part
    const char* parts;  // the listed parts, separated by blanks
};

// The cases of every row on each of `parts`, which File New makes in `family` (as the New
// Project dialog lists them). A listed part not among them is a case that fails.
std::vector<scenariobatch::Case> PartRuleCases(const std::string& family, const std::vector<std::string>& parts,
                                               const std::vector<PartRuleRow>& rows);

inline ::testing::AssertionResult EveryRuleOnEveryPart(const std::string& family, const std::vector<std::string>& parts,
                                                       const std::vector<PartRuleRow>& rows,
                                                       const std::string& runner) {
    return scenariobatch::AllPass(PartRuleCases(family, parts, rows), runner, "setwise-part-rules");
}

} // namespace partrule
