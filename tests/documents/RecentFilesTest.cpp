// A listed project that has gone, chosen from the recent-file list at each position of lists of
// each length: it is reported and leaves the list; the others stay, in their order, and still open.
#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace {

constexpr unsigned kFirstEntry = 57616; // the recent-file commands, most recent first

std::string Name(int n) { return std::string("p").append(std::to_string(n)).append(".tqn"); }

// `listed` projects saved and closed, p1 first, so the list reads pN ... p1; then the one at
// `position` (1-based) deleted and chosen.
scenariobatch::Case Gone(int listed, int position) {
    using scenariobatch::Quoted;
    std::string s = "test-modules\nstart\n  dialog \"New Project\"\n    cancel\n";
    for (int n = 1; n <= listed; ++n) s += "new \"Solvek\" \"Solvek01\"\nsave-project " + Quoted(Name(n)) + "\nclose\n";
    std::vector<std::string> list;
    for (int n = listed; n >= 1; --n) list.push_back(Name(n));
    const std::string gone = list[size_t(position - 1)];
    s += "delete " + Quoted(gone) + "\ncommand " + std::to_string(kFirstEntry + unsigned(position - 1)) +
         "\n  msgbox \"Error: Could Not Open File.\" ok icon=warning caption=\"\"\nexpect-windows 0\n";
    list.erase(list.begin() + (position - 1));
    for (size_t i = 0; i < list.size(); ++i)
        s += "expect-menu " + std::to_string(kFirstEntry + i) + " enabled " + Quoted("/" + list[i]) + "\n";
    s += "expect-menu " + std::to_string(kFirstEntry + list.size()) + (list.empty() ? " greyed \"Recent File\"\n" : " absent\n");
    // Each entry left opens its own project: the last one, which then comes first.
    for (size_t i = list.size(); i-- > 0;)
        s += "command " + std::to_string(kFirstEntry + unsigned(list.size() - 1)) + "\nexpect-title " + Quoted(list[i]) +
             "\nclose\n";
    return {std::to_string(position) + " of " + std::to_string(listed) + " (" + gone + ") gone", s};
}

TEST(RecentFiles, AGoneEntryLeavesTheListAndTheOthersStay) {
    std::vector<scenariobatch::Case> cases;
    for (int listed = 1; listed <= 4; ++listed)
        for (int position = 1; position <= listed; ++position) cases.push_back(Gone(listed, position));
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-recent"));
}

} // namespace
