// Scenarios that a table test writes: each case's script and its fixture files go into one
// temporary folder, one call of the scenario runner runs them all, and every case that does not
// pass is reported with what it checks. The runner ends each case as it ends a scenario file (the
// look at every sheet with SETWISE_SCENARIO_LOOK_CHECK set); with SETWISE_SCENARIO_C_SOURCES=FOLDER
// set, it saves the C of each case's part windows in FOLDER/TEST/N/caseK/, TEST the running test,
// N the batch's number within it, K the case's.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CDeviceData;

namespace scenariobatch {

struct Case {
    std::string what;                                               // what the case checks, for its failure line
    std::string script;                                             // the scenario; $SCN/NAME names a fixture
    std::vector<std::pair<std::string, std::string>> fixtures = {}; // file name -> content
    bool fails = false;                                             // the case holds when the scenario fails
};

// One line per case that does not hold ("what: the runner's failure"; a case that must fail and
// passes: "what: passes"); nothing when all hold.
std::vector<std::string> Run(const std::vector<Case>& cases, const std::string& runner, const std::string& folderName);
// Runs the cases as Run does and hands back, case by case, the file each saved as $SCN/`name` (""
// where it saved none); `failures` gets Run's lines.
std::vector<std::string> SavedFiles(const std::vector<Case>& cases, const std::string& name, const std::string& runner,
                                    const std::string& folderName, std::vector<std::string>& failures);

// A project file's bytes (as SavedFiles hands them back) with `patch` applied to its device data; ""
// when `patch` returns false (the file is not in the form it changes).
std::string PatchedProject(const std::string& bytes, const std::function<bool(CDeviceData&)>& patch);

// Registers given as "NAME=VALUE NAME=VALUE" (decimal or 0x hex, low byte kept); null: none.
std::vector<std::pair<std::string, unsigned long>> Registers(const char* list);

// The lines of `actions` (scenario actions, one a line), each indented by `indent`; null: none.
std::string Indented(const char* actions, const std::string& indent);

// A script line text in the scenario language's quotes.
std::string Quoted(const std::string& text);

// Run as a test assertion whose message lists the failing cases.
inline ::testing::AssertionResult AllPass(const std::vector<Case>& cases, const std::string& runner,
                                          const std::string& folderName) {
    const std::vector<std::string> failures = Run(cases, runner, folderName);
    if (failures.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    result << failures.size() << " of " << cases.size() << " cases fail:\n";
    for (const std::string& f : failures) result << f << "\n";
    return result;
}

} // namespace scenariobatch
