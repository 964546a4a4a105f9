/*
 * Writes cases out as scenario files, passes them all to one runner process through a shell
 * command and matches the printed result lines back to the cases by scenario path. Run and
 * SavedFiles both go through RunIn: they make a temporary folder, need it for as long as its files
 * are read, and delete it only when there is no failure line, so that a failed batch stays on
 * disk. The other functions build script and register text, or change a project's bytes by
 * loading, patching and storing them.
 */
#include "ScenarioBatch.h"

#include "DeviceData.h"
#include "TestFolders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace scenariobatch {

std::vector<std::pair<std::string, unsigned long>> Registers(const char* list) {
    std::vector<std::pair<std::string, unsigned long>> out;
    std::istringstream in(list ? list : "");
    std::string item;
    while (in >> item) {
        const size_t eq = item.find('=');
        // Base 0 lets stoul choose the base by prefix, so 0x10 is 16 and 010 is octal 8; the mask
        // then turns 0x1FF into 0xFF. A value that does not start with a number throws.
        out.emplace_back(item.substr(0, eq), std::stoul(item.substr(eq + 1), nullptr, 0) & 0xFF);
    }
    return out;
}

// Empty lines are dropped and every kept line ends in a line feed, even where the input's last one
// has none.
std::string Indented(const char* actions, const std::string& indent) {
    std::string out, line;
    std::istringstream in(actions ? actions : "");
    while (std::getline(in, line))
        if (!line.empty()) out += indent + line + "\n";
    return out;
}

// Line ends and tabs become two-character escapes, so the result stays on one script line.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

namespace {

namespace fs = std::filesystem;

// With SETWISE_SCENARIO_C_SOURCES=FOLDER set, the folder where the runner saves the C of one
// batch's cases: FOLDER/TEST/N for the N-th batch of the running test; "": none.
std::string CSourcesFolder() {
    const char* folder = std::getenv("SETWISE_SCENARIO_C_SOURCES");
    if (!folder || !*folder) return "";
    // The count lives as long as the process and is kept per test name, so several batches of one
    // test get folders 1, 2 and so on instead of writing over each other.
    static std::map<std::string, int> batches; // test -> batches run
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "batch";
    // Names of parameterized tests contain slashes, which would otherwise add folder levels.
    for (char& c : name)
        if (c == '/') c = '-';
    return (fs::path(folder) / name / std::to_string(++batches[name])).string();
}

std::string CaseName(size_t i) { return "case" + std::to_string(i + 1); }
fs::path CaseFolder(const fs::path& root, size_t i) { return root / CaseName(i); }

// The cases run in folders under `root`.
std::vector<std::string> RunIn(const fs::path& root, const std::vector<Case>& cases, const std::string& runner) {
    // Each case in a folder of its own, so that fixtures of the same name stay apart, and under a
    // name of its own, which names the folder of its C.
    std::map<std::string, const Case*> files; // scenario path -> case
    // The single quotes keep a path with blanks as one shell word; this relies on paths that hold
    // no single quote themselves.
    std::string command = "'" + runner + "'";
    if (const std::string sources = CSourcesFolder(); !sources.empty())
        command = "SETWISE_SCENARIO_C_SOURCES='" + sources + "' " + command;
    for (size_t i = 0; i < cases.size(); ++i) {
        const fs::path folder = CaseFolder(root, i);
        fs::create_directory(folder);
        // Each temporary stream is closed at the end of its statement, so the files are complete
        // before the runner starts. Binary mode keeps the content byte for byte.
        for (const auto& [file, content] : cases[i].fixtures) std::ofstream(folder / file, std::ios::binary) << content;
        const fs::path scn = folder / (CaseName(i) + ".scn");
        std::ofstream(scn, std::ios::binary) << cases[i].script;
        // The map points into `cases`, which must stay unchanged until the results are read.
        files[scn.string()] = &cases[i];
        command += " '" + scn.string() + "'";
    }

    std::map<std::string, std::string> results; // scenario path -> its result line
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char line[8192];
        while (std::fgets(line, sizeof line, p)) {
            std::string l = line;
            if (!l.empty() && l.back() == '\n') l.pop_back();
            // The path runs from after the five-character head to the first ".scn". For "PASS
            // /t/case1/case1.scn" that is found at 19, and substr(5, 18) gives the path. The
            // folder's own path must therefore not contain ".scn".
            const size_t end = l.find(".scn");
            if (end == std::string::npos) continue;
            for (const char* head : {"PASS ", "FAIL "})
                if (l.rfind(head, 0) == 0) results[l.substr(5, end + 4 - 5)] = l;
        }
        pclose(p);
    }
    std::vector<std::string> out;
    // The order is that of the path strings, so case10 is reported before case2. A case without a
    // result line is a failure even when it is meant to fail, so a runner that does not start
    // cannot satisfy it.
    for (const auto& [path, c] : files) {
        auto it = results.find(path);
        if (it == results.end())
            out.push_back(c->what + ": the runner gave no result");
        else if (c->fails && it->second.rfind("PASS ", 0) == 0)
            out.push_back(c->what + ": passes");
        else if (!c->fails && it->second.rfind("PASS ", 0) != 0)
            out.push_back(c->what + ": " + it->second.substr(it->second.find(".scn:") + 5));
    }
    return out;
}

} // namespace

std::vector<std::string> Run(const std::vector<Case>& cases, const std::string& runner, const std::string& folderName) {
    std::string temp = TempTemplate(folderName);
    // mkdtemp fills in the X characters in place, so from here on `temp` is the name of the real
    // folder.
    if (!mkdtemp(temp.data())) return {"cannot create a folder for the scenarios"};
    const std::vector<std::string> out = RunIn(temp, cases, runner);
    if (out.empty()) fs::remove_all(temp);
    return out;
}

std::string PatchedProject(const std::string& bytes, const std::function<bool(CDeviceData&)>& patch) {
    CArchive in(std::vector<BYTE>(bytes.begin(), bytes.end()));
    int deviceId = 0, clocks[5] = {};
    CDeviceData data;
    // The same function loads from an archive made of bytes and stores into an empty one. The
    // device id and clocks pass through unchanged; only `data` is open to the patch.
    SerializeProject(in, deviceId, clocks, data);
    if (!patch(data)) return "";
    CArchive out;
    SerializeProject(out, deviceId, clocks, data);
    return std::string(out.Bytes().begin(), out.Bytes().end());
}

std::vector<std::string> SavedFiles(const std::vector<Case>& cases, const std::string& name, const std::string& runner,
                                    const std::string& folderName, std::vector<std::string>& failures) {
    std::string temp = TempTemplate(folderName);
    if (!mkdtemp(temp.data())) {
        failures = {"cannot create a folder for the scenarios"};
        // One empty text per case, so that callers can still index the result by case.
        return std::vector<std::string>(cases.size());
    }
    failures = RunIn(temp, cases, runner);
    std::vector<std::string> saved;
    for (size_t i = 0; i < cases.size(); ++i) {
        // A file that was not saved leaves the stream unopened, and the iterators then give an
        // empty text. The reading has to come before the folder is removed.
        std::ifstream in(CaseFolder(temp, i) / name, std::ios::binary);
        saved.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (failures.empty()) fs::remove_all(temp);
    return saved;
}

} // namespace scenariobatch
