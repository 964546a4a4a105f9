#include "TestFolders.h"
#include "StatusTextCheck.h"
#include "XmlConfigurationText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace statuscheck {

namespace {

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

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Describe(const StatusTextRow& r, int value, const char* text) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " %s = 0x%02X, ", r.sfr, value & 0xFF);
    return std::string(r.part) + " \"" + r.sheet + "\" / \"" + r.page + "\" " + std::to_string(r.control) + buf +
           (r.also ? std::string("with ") + r.also + ", " : std::string()) + "expected \"" + text + "\"";
}

} // namespace

std::vector<std::string> CheckStatusTexts(const std::vector<StatusTextRow>& rows, const std::string& runner) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::string temp = TempTemplate("setwise-status");
    if (!mkdtemp(temp.data())) return {"cannot create a folder for the scenarios"};
    const fs::path folder = temp;

    std::map<std::string, std::string> files; // scenario path -> what it checks
    std::string command = "'" + runner + "'";
    for (size_t i = 0; i < rows.size(); ++i) {
        const StatusTextRow& r = rows[i];
        const std::pair<int, const char*> states[] = {{r.valueA, r.textA}, {r.valueB, r.textB}};
        for (int s = 0; s < 2; ++s) {
            const std::string name = "row" + std::to_string(i + 1) + (s ? "b" : "a");
            Write(folder / (name + ".kvp"), XmlConfigurationText(r.part, Sfrs(r, states[s].first)));
            const fs::path scn = folder / (name + ".scn");
            Write(scn, "start \"$SCN/" + name + ".kvp\"\ncommand " + std::to_string(r.command) + "\n  dialog \"" +
                           Escaped(r.sheet) + "\"\n    page \"" + Escaped(r.page) + "\"\n    expect-text " +
                           std::to_string(r.control) + " \"" + Escaped(states[s].second) + "\"\n    cancel\n");
            files[scn.string()] = Describe(r, states[s].first, states[s].second);
            command += " '" + scn.string() + "'";
        }
    }

    std::map<std::string, std::string> results; // scenario path -> its result line
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, p)) {
            std::string l = line;
            if (!l.empty() && l.back() == '\n') l.pop_back();
            for (const auto& [path, what] : files)
                if (l.rfind("PASS " + path, 0) == 0 || l.rfind("FAIL " + path + ":", 0) == 0) results[path] = l;
        }
        pclose(p);
    }
    for (const auto& [path, what] : files) {
        auto it = results.find(path);
        if (it == results.end())
            out.push_back(what + ": the runner gave no result");
        else if (it->second.rfind("PASS ", 0) != 0)
            out.push_back(what + ": " + it->second.substr(it->second.find(".scn:") + 5));
    }
    if (out.empty()) fs::remove_all(folder);
    return out;
}

} // namespace statuscheck
