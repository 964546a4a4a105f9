#include "PartRuleCheck.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace partrule {

std::vector<scenariobatch::Case> PartRuleCases(const std::string& family, const std::vector<std::string>& parts,
                                               const std::vector<PartRuleRow>& rows) {
    using scenariobatch::Quoted;
    std::vector<scenariobatch::Case> cases;
    for (const PartRuleRow& r : rows) {
        std::set<std::string> listed;
        std::istringstream in(r.parts);
        for (std::string part; in >> part;) {
            listed.insert(part);
            // A name outside the family: a script that cannot pass names it.
            if (std::find(parts.begin(), parts.end(), part) == parts.end())
                cases.push_back({std::string(r.rule) + ": " + part + " is no part of the family",
                                 "no-such-part " + Quoted(part) + "\n"});
        }
        for (const std::string& part : parts) {
            const bool in = listed.count(part) != 0;
            const char* checks = in ? r.listed : r.other;
            std::string s = "new " + Quoted(family) + " " + Quoted(part) + "\n";
            if (r.command)
                s += "command " + std::to_string(r.command) + "\n  dialog " + Quoted(r.sheet) + "\n" +
                     (r.page ? "    page " + Quoted(r.page) + "\n" : "") + scenariobatch::Indented(checks, "    ") +
                     "    cancel\n";
            else
                s += scenariobatch::Indented(checks, "");
            cases.push_back({std::string(r.rule) + " on " + part + (in ? " (listed)" : " (not listed)"), s});
        }
    }
    return cases;
}

} // namespace partrule
