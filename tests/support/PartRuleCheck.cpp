/*
 * Builds scenario scripts that try rules on the parts of a family; running them is left to the
 * caller. A rule is either a list of parts against the rest, or a split into groups, and both go
 * through the same script builder. Mistakes in the tables become cases too, with a script meant to
 * fail, so they show up among the results.
 */
#include "PartRuleCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace partrule {

namespace {

// Splits at any white space and keeps order and repeats; null gives an empty list.
std::vector<std::string> Names(const char* list) {
    std::vector<std::string> names;
    std::istringstream in(list ? list : "");
    for (std::string name; in >> name;) names.push_back(name);
    return names;
}

// The script of `checks` on a new `part`: on the part window, or inside the sheet that `command`
// opens after the view command `view`.
std::string Script(const std::string& family, const std::string& part, int view, int command, const char* sheet,
                   const char* page, const char* checks) {
    using scenariobatch::Quoted;
    // Each script makes its own part first, so no case depends on what another one changed.
    std::string s = "new " + Quoted(family) + " " + Quoted(part) + "\n";
    if (view) s += "command " + std::to_string(view) + "\n";
    // With a command, the checks are nested in the sheet's dialog and a cancel closes it. With 0
    // they stand at the top level, and `sheet` and `page` are not read.
    if (command)
        s += "command " + std::to_string(command) + "\n  dialog " + Quoted(sheet) + "\n" +
             (page ? "    page " + Quoted(page) + "\n" : "") + scenariobatch::Indented(checks, "    ") + "    cancel\n";
    else
        s += scenariobatch::Indented(checks, "");
    return s;
}

// An exact comparison, so a name in other letter case is not in the family.
bool InFamily(const std::vector<std::string>& parts, const std::string& part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

} // namespace

// For the parts A, B, C and the list "B X", a row gives four cases: one failing for X, B with the
// listed checks, A and C with the other checks.
std::vector<scenariobatch::Case> PartRuleCases(const std::string& family, const std::vector<std::string>& parts,
                                               const std::vector<PartRuleRow>& rows) {
    using scenariobatch::Quoted;
    std::vector<scenariobatch::Case> cases;
    for (const PartRuleRow& r : rows) {
        std::set<std::string> listed;
        for (const std::string& part : Names(r.parts)) {
            listed.insert(part);
            // A name outside the family: a script that cannot pass names it.
            if (!InFamily(parts, part))
                cases.push_back({std::string(r.rule) + ": " + part + " is no part of the family",
                                 "no-such-part " + Quoted(part) + "\n"});
        }
        for (const std::string& part : parts) {
            const bool in = listed.count(part) != 0;
            cases.push_back({std::string(r.rule) + " on " + part + (in ? " (listed)" : " (not listed)"),
                             Script(family, part, r.view, r.command, r.sheet, r.page, in ? r.listed : r.other)});
        }
    }
    return cases;
}

// The text starts at the left margin, so it can be used as the checks of a row, which are indented
// as a block when they go into a sheet.
std::string InDialog(int button, const char* caption, const std::string& checks) {
    return "click " + std::to_string(button) + "\n  dialog " + scenariobatch::Quoted(caption) + "\n" +
           scenariobatch::Indented(checks.c_str(), "    ") + "    cancel\n";
}

// The checks run before the click, so they see the page as it opened. The code lines are expected
// at the left margin, after OK, because they belong to the part window and not to the sheet. The
// three lines are the pin's comment, an empty one and `nextLine`.
std::string PinTableAfterOk(int command, const char* sheet, const std::string& checks, int button,
                            const std::string& lastPin, const char* nextLine) {
    using scenariobatch::Quoted;
    return "command " + std::to_string(command) + "\n  dialog " + Quoted(sheet) + "\n" +
           scenariobatch::Indented(checks.c_str(), "    ") + "    click " + std::to_string(button) + "\n    ok\n" +
           "expect-code-lines 3 " + Quoted("    // " + lastPin) + " \"\" " + Quoted(nextLine) + "\n";
}

// Works row by row in two stages: first each part gets its group and mistakes in the lists are
// reported, then the scripts are made from that map.
std::vector<scenariobatch::Case> PartSplitCases(const std::string& family, const std::vector<std::string>& parts,
                                                const std::vector<PartSplitRow>& rows) {
    using scenariobatch::Quoted;
    std::vector<scenariobatch::Case> cases;
    for (const PartSplitRow& r : rows) {
        // The group of every part; the group without a list takes the parts of no other group.
        std::map<std::string, size_t> groupOf;
        for (size_t g = 0; g < r.groups.size(); ++g)
            for (const std::string& part : Names(r.groups[g].parts)) {
                // A failed emplace means that the part has a group already; it keeps the first one
                // and the second mention becomes a failing case.
                if (!InFamily(parts, part))
                    cases.push_back({std::string(r.rule) + ": " + part + " is no part of the family",
                                     "no-such-part " + Quoted(part) + "\n"});
                else if (!groupOf.emplace(part, g).second)
                    cases.push_back({std::string(r.rule) + ": " + part + " is in two groups",
                                     "no-such-part " + Quoted(part) + "\n"});
            }
        // This must follow the loop over the lists: emplace leaves parts that have a group alone,
        // so the group without a list gets just the rest. Run earlier, it would claim the listed
        // parts as well.
        for (size_t g = 0; g < r.groups.size(); ++g)
            if (!r.groups[g].parts)
                for (const std::string& part : parts) groupOf.emplace(part, g);
        // Can happen only when every group of the row has a list.
        for (const std::string& part : parts)
            if (!groupOf.count(part))
                cases.push_back({std::string(r.rule) + ": " + part + " is in no group", "no-such-part " + Quoted(part) + "\n"});

        for (size_t g = 0; g < r.groups.size(); ++g) {
            const PartGroup& group = r.groups[g];
            const std::string name = std::string(r.rule) + " (group " + std::to_string(g + 1) + ")";
            // The other groups that have already lent a part to this one. With the groups A B and
            // C D, the first group's checks run on A, B and C, where C must fail; D is skipped
            // because its group has been tried.
            std::set<size_t> triedOutside;
            for (const std::string& part : parts) {
                auto it = groupOf.find(part);
                // A part without a group has been reported above and gets no script here.
                if (it == groupOf.end()) continue;
                // The group's own parts must pass. The case for an outside part carries the same
                // checks with a final true, which marks it as one that has to fail; this shows
                // that the checks really tell the groups apart.
                if (it->second == g)
                    cases.push_back({name + " on " + part,
                                     Script(family, part, r.view, r.command, r.sheet, r.page, group.checks)});
                else if (triedOutside.insert(it->second).second) // the first part of every other group
                    cases.push_back({name + " on " + part + ", outside the group",
                                     Script(family, part, r.view, r.command, r.sheet, r.page, group.checks), {}, true});
            }
        }
    }
    return cases;
}

} // namespace partrule
