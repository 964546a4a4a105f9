// Scenario files that a test writes from a table, run by one call of the scenario runner; each
// failing file is reported with what it checks.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class ScenarioBatch {
public:
    // The files go into a fresh folder under the temporary folder, named after `name`.
    explicit ScenarioBatch(const std::string& name);

    // Writes a file into the folder (a fixture the scenarios name as "$SCN/NAME").
    void Write(const std::string& name, const std::string& text);
    // A scenario NAME.scn and what it checks, for the failure text.
    void Add(const std::string& name, const std::string& text, const std::string& what);

    // Runs every scenario with the runner at `runner`: one line per failing one (what it checks,
    // then the runner's failure), nothing when all pass; then the folder is removed.
    std::vector<std::string> Run(const std::string& runner);

private:
    std::string m_folder;                      // empty: none could be made
    std::map<std::string, std::string> m_what; // scenario path -> what it checks
};

// A text in double quotes as the scenario language writes it.
std::string ScenarioText(const std::string& s);

// No failures as a test assertion whose message lists them.
::testing::AssertionResult NoFailures(const std::vector<std::string>& failures);
