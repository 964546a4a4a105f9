#include "RadioCodeCheck.h"

#include <cstdio>

namespace radiocode {

namespace {

std::string Hex(int v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%02X", unsigned(v));
    return s;
}

} // namespace

std::vector<scenariobatch::Case> RadioCases(const std::string& family, const std::string& firstPart,
                                            const std::vector<RadioGroupRow>& rows) {
    using scenariobatch::Indented;
    using scenariobatch::Quoted;
    std::vector<scenariobatch::Case> cases;
    for (const RadioGroupRow& r : rows) {
        const std::string part = r.part ? r.part : firstPart;
        std::string s = "new " + Quoted(family) + " " + Quoted(part) + "\n";
        for (size_t n = 1; n <= r.codes.size(); ++n) {
            const auto& [id, code] = r.codes[n % r.codes.size()];
            s += "command " + std::to_string(r.command) + "\n  dialog " + Quoted(r.sheet) + "\n" +
                 (r.page ? "    page " + Quoted(r.page) + "\n" : "") + Indented(r.before, "    ") + "    click " +
                 std::to_string(id) + "\n" + Indented(r.after, "      ") + "    ok\n" + "expect-register " +
                 Quoted(r.reg) + " " + Hex(r.mask) + " " + Hex(code) + "\n";
        }
        cases.push_back({family + " " + part + " " + r.group, s});
    }
    return cases;
}

} // namespace radiocode
