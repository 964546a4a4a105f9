#include "ScenarioBatch.h"

#include "TestFolders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

ScenarioBatch::ScenarioBatch(const std::string& name) {
    std::string temp = TempTemplate(name);
    if (mkdtemp(temp.data())) m_folder = temp;
}

void ScenarioBatch::Write(const std::string& name, const std::string& text) {
    if (!m_folder.empty()) std::ofstream(std::filesystem::path(m_folder) / name, std::ios::binary) << text;
}

void ScenarioBatch::Add(const std::string& name, const std::string& text, const std::string& what) {
    Write(name + ".scn", text);
    m_what[(std::filesystem::path(m_folder) / (name + ".scn")).string()] = what;
}

std::vector<std::string> ScenarioBatch::Run(const std::string& runner) {
    if (m_folder.empty()) return {"cannot create a folder for the scenarios"};
    std::string command = "'" + runner + "'";
    for (const auto& [path, what] : m_what) command += " '" + path + "'";
    std::map<std::string, std::string> results; // scenario path -> its result, failure lines included
    std::string last;                           // the file of the last result line
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, p)) {
            std::string l = line;
            if (!l.empty() && l.back() == '\n') l.pop_back();
            std::string file;
            for (const auto& [path, what] : m_what)
                if (l.rfind("PASS " + path, 0) == 0 || l.rfind("FAIL " + path + ":", 0) == 0) file = path;
            if (!file.empty()) {
                results[file] = l;
                last = file;
            } else if (!last.empty() && l.find(" passed, ") == std::string::npos) {
                results[last] += "\n" + l; // a failure's further lines
            }
        }
        pclose(p);
    }
    std::vector<std::string> out;
    for (const auto& [path, what] : m_what) {
        auto it = results.find(path);
        if (it == results.end())
            out.push_back(what + ": the runner gave no result");
        else if (it->second.rfind("PASS ", 0) != 0)
            out.push_back(what + ": " + it->second.substr(it->second.find(".scn:") + 5));
    }
    if (out.empty()) std::filesystem::remove_all(m_folder);
    return out;
}

std::string ScenarioText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\r') {
            out += "\\r";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

::testing::AssertionResult NoFailures(const std::vector<std::string>& failures) {
    if (failures.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (const std::string& f : failures) result << f << "\n";
    return result;
}
