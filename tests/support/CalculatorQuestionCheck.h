// The questions of calculators, given as data: each row opens a page of a part, presses the
// button that opens a calculator (or asks at once), makes the row's choice in it, types a target
// and expects the question, answering No. The question is given as the family states it, its
// numbers left open (%02X, %04X, %d, %u); every other character must be shown as it stands.
#pragma once

#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace calccheck {

struct QuestionRow {
    const char* part;   // as the XML configuration selects it
    int command;        // view command that opens the sheet
    const char* sheet;  // sheet caption
    const char* page;   // page caption; null: the sheet has one page
    const char* before; // scenario actions on the page before the button, one a line; null: none
    int button;         // the button that opens the calculator
    const char* dialog; // the calculator's caption; null: the button asks at once
    const char* choice; // actions in the calculator before OK (its selector), one a line; null: none
    int target;         // the box the target goes into; 0: nothing typed
    const char* value;  // the target
    const char* question;
    const char* also = nullptr; // registers of the configuration, "NAME=VALUE ..."; null: none
};

std::vector<scenariobatch::Case> QuestionCases(const std::vector<QuestionRow>& rows);

inline ::testing::AssertionResult EveryQuestionAsked(const std::vector<QuestionRow>& rows, const std::string& runner) {
    return scenariobatch::AllPass(QuestionCases(rows), runner, "setwise-questions");
}

} // namespace calccheck
