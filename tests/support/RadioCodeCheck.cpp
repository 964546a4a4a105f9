#include "RadioCodeCheck.h"

#include <cstdio>

namespace radiocode {

namespace {

std::string Hex(int v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%02X", unsigned(v));
    return s;
}

void Radios(const std::vector<DlgItem>& items, std::vector<UINT>& out) {
    for (const DlgItem& i : items) {
        const DWORD type = i.style & BS_TYPEMASK;
        if (i.kind == WndKind::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)) out.push_back(i.id);
        Radios(i.children, out);
    }
}

} // namespace

std::vector<std::string> Untried(const CResourceModule& module, const std::vector<RadioGroupRow>& rows,
                                 const std::vector<NoCode>& noCode) {
    std::set<std::pair<std::string, UINT>> tried;
    for (const RadioGroupRow& r : rows)
        for (const auto& [id, code] : r.codes) tried.insert({r.page ? r.page : r.sheet, UINT(id)});
    std::vector<std::string> out;
    for (UINT d : module.DialogIds()) {
        const DlgTemplate* t = module.FindDialog(d);
        std::vector<UINT> radios;
        Radios(t->items, radios);
        for (UINT id : radios) {
            bool excused = false;
            for (const NoCode& n : noCode) excused = excused || (n.dialog == d && (n.radios.empty() || n.radios.count(id)));
            if (!excused && !tried.count({t->caption.str(), id}))
                out.push_back(t->caption.str() + " (" + std::to_string(d) + "): " + std::to_string(id));
        }
    }
    return out;
}

std::vector<scenariobatch::Case> RadioCases(const std::string& family, const std::string& firstPart,
                                            const std::vector<RadioGroupRow>& rows) {
    using scenariobatch::Indented;
    using scenariobatch::Quoted;
    std::vector<scenariobatch::Case> cases;
    for (const RadioGroupRow& r : rows) {
        const std::string part = r.part ? r.part : firstPart;
        std::string s = "new " + Quoted(family) + " " + Quoted(part) + "\n" + Indented(r.setup, "");
        for (size_t n = 1; n <= r.codes.size(); ++n) {
            const auto& [id, code] = r.codes[n % r.codes.size()];
            s += "command " + std::to_string(r.command) + "\n  dialog " + Quoted(r.sheet) + "\n" +
                 (r.page ? "    page " + Quoted(r.page) + "\n" : "") + Indented(r.before, "    ") + "    click " +
                 std::to_string(id) + "\n" + Indented(r.after, "      ") + "    ok\n" + Indented(r.atOk, "      ") + "expect-register " +
                 Quoted(r.reg) + " " + Hex(r.mask) + " " + Hex(code) + "\n";
        }
        cases.push_back({family + " " + part + " " + r.group, s});
    }
    return cases;
}

} // namespace radiocode
