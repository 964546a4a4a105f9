#include "StatusTextCheck.h"

#include "ScenarioBatch.h"
#include "XmlConfigurationText.h"

#include <cstdio>
#include <sstream>

namespace statuscheck {

namespace {

// The row's registers: those both states share, then its own with the state's value.
std::vector<std::pair<std::string, unsigned long>> Sfrs(const StatusTextRow& r, int value) {
    std::vector<std::pair<std::string, unsigned long>> out;
    std::istringstream in(r.also ? r.also : "");
    std::string item;
    while (in >> item) {
        const size_t eq = item.find('=');
        out.emplace_back(item.substr(0, eq), std::stoul(item.substr(eq + 1), nullptr, 0) & 0xFF);
    }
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
    ScenarioBatch batch("setwise-status");
    for (size_t i = 0; i < rows.size(); ++i) {
        const StatusTextRow& r = rows[i];
        const std::pair<int, const char*> states[] = {{r.valueA, r.textA}, {r.valueB, r.textB}};
        for (int s = 0; s < 2; ++s) {
            const std::string name = "row" + std::to_string(i + 1) + (s ? "b" : "a");
            batch.Write(name + ".kvp", XmlConfigurationText(r.part, Sfrs(r, states[s].first)));
            batch.Add(name,
                      "start \"$SCN/" + name + ".kvp\"\ncommand " + std::to_string(r.command) + "\n  dialog " +
                          ScenarioText(r.sheet) + "\n    page " + ScenarioText(r.page) + "\n    expect-text " +
                          std::to_string(r.control) + " " + ScenarioText(states[s].second) + "\n    cancel\n",
                      Describe(r, states[s].first, states[s].second));
        }
    }
    return batch.Run(runner);
}

} // namespace statuscheck
