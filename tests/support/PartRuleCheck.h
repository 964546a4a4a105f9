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
    int view = 0;       // a view command given before the sheet opens (a resolution); 0: none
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

// A rule that sorts the parts into groups (the package of a part decides the page it gets): the
// checks of a group hold on every part of the group and fail on a part outside it.
struct PartGroup {
    const char* parts;  // the group's parts, separated by blanks; null: every part of no other group
    const char* checks; // the checks on the group's parts, one a line (scenario actions)
};

struct PartSplitRow {
    const char* rule;              // the rule in words, for failure lines
    int view;                      // a view command given before the sheet opens (a resolution); 0: none
    int command;                   // view command that opens the sheet; 0: the checks are on the part window
    const char* sheet;             // sheet caption
    const char* page;              // page caption; null: the sheet's first page
    std::vector<PartGroup> groups; // each part of the family in exactly one group
};

// Every part of every group with the group's checks, and the checks of each group on the first
// part of every other group, which must fail. A part in no group or in two, or a name outside `parts`, is a
// case that fails.
std::vector<scenariobatch::Case> PartSplitCases(const std::string& family, const std::vector<std::string>& parts,
                                                const std::vector<PartSplitRow>& rows);

inline ::testing::AssertionResult EverySplitOnEveryPart(const std::string& family,
                                                        const std::vector<std::string>& parts,
                                                        const std::vector<PartSplitRow>& rows,
                                                        const std::string& runner) {
    return scenariobatch::AllPass(PartSplitCases(family, parts, rows), runner, "setwise-part-rules");
}

// Actions on an open page: a click of `button`, then `checks` in the dialog it opens (captioned
// `caption`), which is cancelled.
std::string InDialog(int button, const char* caption, const std::string& checks);

// A script on the part window: the sheet of `command` (captioned `sheet`) opened, `checks` on its
// first page, `button` clicked (a change, so that the port function is written) and OK; then the
// pin table that OK wrote ends with the line of `lastPin` ("P1.7  -  Unassigned,  Open-Drain,
// Digital"), followed by an empty line and `nextLine`.
std::string PinTableAfterOk(int command, const char* sheet, const std::string& checks, int button,
                            const std::string& lastPin, const char* nextLine);

} // namespace partrule
