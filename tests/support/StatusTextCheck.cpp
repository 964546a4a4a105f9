/*
 * Turns each row into two scenario cases, one per register value, and runs them all as one batch.
 * A case pairs an XML configuration, written as its fixture, with a script that opens it, goes to
 * the row's sheet and page and expects the text. All cases can use the fixture name row.kvp
 * because the batch gives each a folder of its own.
 */
#include "StatusTextCheck.h"

#include "ScenarioBatch.h"
#include "XmlConfigurationText.h"

#include <cstdio>

namespace statuscheck {

namespace {

// Escapes just quotes and backslashes; a line end in a caption or text would go into the script as
// it is.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// The row's registers: those both states share, then its own with the state's value.
std::vector<std::pair<std::string, unsigned long>> Sfrs(const StatusTextRow& r, int value) {
    std::vector<std::pair<std::string, unsigned long>> out = scenariobatch::Registers(r.also);
    // The deciding register comes last, after the shared ones. The mask keeps the low byte, so -1
    // is written as 255.
    out.emplace_back(r.sfr, unsigned(value) & 0xFF);
    return out;
}

std::string Describe(const StatusTextRow& r, int value, const char* text) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " %s = 0x%02X, ", r.sfr, value & 0xFF);
    return std::string(r.part) + " \"" + r.sheet + "\" / \"" + r.page + "\" " + std::to_string(r.control) + buf +
           (r.also ? std::string("with ") + r.also + ", " : std::string()) + "expected \"" + text + "\"";
}

} // namespace

std::vector<std::string> CheckStatusTexts(const std::vector<StatusTextRow>& rows, const std::string& runner) {
    std::vector<scenariobatch::Case> cases;
    for (const StatusTextRow& r : rows) {
        const std::pair<int, const char*> states[] = {{r.valueA, r.textA}, {r.valueB, r.textB}};
        for (const auto& [value, text] : states)
            cases.push_back({Describe(r, value, text),
                             "start \"$SCN/row.kvp\"\ncommand " + std::to_string(r.command) + "\n  dialog \"" +
                                 Escaped(r.sheet) + "\"\n    page \"" + Escaped(r.page) + "\"\n    expect-text " +
                                 std::to_string(r.control) + " \"" + Escaped(text) + "\"\n    cancel\n",
                             {{"row.kvp", XmlConfigurationText(r.part, Sfrs(r, value))}}});
    }
    return scenariobatch::Run(cases, runner, "setwise-status");
}

} // namespace statuscheck
