// The scenario runner leaves nothing in the temporary folder unless asked to keep the working
// folder of a failed scenario.
#include "TestFolders.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Output(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> all;
    for (auto& e : fs::directory_iterator(folder)) all.push_back(e.path());
    return all;
}

// A fresh folder for one test, removed at its end.
struct TempRoot {
    fs::path path;
    TempRoot() {
        std::string t = TempTemplate("setwise-runner");
        path = mkdtemp(t.data());
    }
    ~TempRoot() { fs::remove_all(path); }
};

} // namespace

TEST(ScenarioRunner, WorkFoldersGoUnlessAFailedOneIsKept) {
    TempRoot made;
    const fs::path root = made.path;
    fs::path temp = root / "tmp";
    fs::create_directory(temp);
    std::ofstream(root / "pass.scn") << "new \"Abrel\" \"Abrel04\"\nsave-project \"a.tqn\"\nexpect-windows 1\n";
    std::ofstream(root / "fail.scn") << "new \"Abrel\" \"Abrel04\"\nsave-project \"a.tqn\"\nexpect-windows 2\n";
    std::string runner = "TMPDIR=" + temp.string() + " " + TEST_BIN_DIR + "/setwise-scenario ";
    std::string files = (root / "pass.scn").string() + " " + (root / "fail.scn").string();

    std::string out = Output(runner + files);
    EXPECT_NE(out.find("1 passed, 1 failed"), std::string::npos) << out;
    EXPECT_EQ(out.find("kept"), std::string::npos) << out;
    EXPECT_TRUE(Entries(temp).empty());

    out = Output(runner + "--keep " + files);
    EXPECT_NE(out.find("1 passed, 1 failed"), std::string::npos) << out;
    std::vector<fs::path> left = Entries(temp);
    ASSERT_EQ(left.size(), 1u) << out; // the failed one's only
    EXPECT_NE(out.find("FAIL " + (root / "fail.scn").string() + ":3: "), std::string::npos) << out;
    EXPECT_NE(out.find("\nkept " + left[0].string() + "\n"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(left[0] / "a.tqn"));
}

// Files that scenario lines name lie in the working folder or the scenario's own ($SCN), found the
// same from any current folder; elsewhere only with --allow-outside. --shots collects the
// screenshots in a folder of their own.
TEST(ScenarioRunner, FilesOnlyInTheWorkingFolderOrTheScenarioFolder) {
    TempRoot made;
    const fs::path root = made.path;
    fs::create_directory(root / "sub");
    std::ofstream(root / "sub" / "inside.scn")
        << "new \"Abrel\" \"Abrel04\"\nsave-project \"a.tqn\"\ncopy \"a.tqn\" \"$SCN/copy.tqn\"\nscreenshot \"main.png\"\n";
    std::ofstream(root / "sub" / "outside.scn")
        << "new \"Abrel\" \"Abrel04\"\nsave-project \"a.tqn\"\ncopy \"a.tqn\" \"" << (root / "out.tqn").string() << "\"\n";
    std::string runner = "cd " + root.string() + " && " + TEST_BIN_DIR + "/setwise-scenario ";

    std::string out = Output(runner + "sub/inside.scn");
    EXPECT_NE(out.find("1 passed, 0 failed"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(root / "sub" / "copy.tqn"));

    out = Output(runner + "--shots shots sub/inside.scn");
    EXPECT_NE(out.find("1 passed, 0 failed"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(root / "shots" / "inside" / "main.png"));

    out = Output(runner + "sub/outside.scn");
    EXPECT_NE(out.find("FAIL sub/outside.scn:3: copy names \"" + (root / "out.tqn").string() + "\", outside the working folder"),
              std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root / "out.tqn"));

    out = Output(runner + "--allow-outside sub/outside.scn");
    EXPECT_NE(out.find("1 passed, 0 failed"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(root / "out.tqn"));
}
