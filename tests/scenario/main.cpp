// setwise-scenario [--keep] [--allow-outside] [--shots DIR] FILE.scn...: runs each scenario in a
// fresh process with a fresh working folder, removed afterwards.
//   --keep           keeps the folder of a failed scenario
//   --allow-outside  lets scenario lines name files outside the working folder and $SCN
//   --shots DIR      writes the screenshots named relative into DIR/SCENARIO/ instead
#include "Module.h"
#include "QtHost.h"
#include "Runner.h"
#include "ScriptParser.h"

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) return path;
    return std::string(buf) + "/" + path;
}

struct Options {
    bool keep = false;
    bool allowOutside = false;
    std::string shots;
};

// The folder for temporary files: $TMPDIR, else /tmp.
std::string TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// Runs one file in this (child) process; prints its result line; returns the exit status.
int RunOne(const std::string& file, const char* work, const Options& options, int argc, char** argv) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::printf("FAIL %s:0: cannot read the file\n", file.c_str());
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    scenario::ParseResult parsed = scenario::Parse(text);
    if (!parsed.error.empty()) {
        std::printf("FAIL %s:%s\n", file.c_str(), parsed.error.c_str());
        return 1;
    }
    const std::string scnFolder = FolderOf(Absolute(file));
    scenario::ExpandScn(parsed.lines, scnFolder);

    if (chdir(work) != 0) {
        std::printf("FAIL %s:0: cannot create a working folder\n", file.c_str());
        return 1;
    }
    // Settings (the recent-file list) and caches go to a fresh folder of their own, never to the
    // user's.
    std::string configFolder = TempFolder() + "/setwise-config-XXXXXX";
    char* config = configFolder.data();
    if (!mkdtemp(config)) {
        std::printf("FAIL %s:0: cannot create a settings folder\n", file.c_str());
        return 1;
    }
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) setenv(variable, config, 1);
    struct RemoveConfig {
        const char* path;
        ~RemoveConfig() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } removeConfig{config};
    // Headless whatever the caller's display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_RUNTIME_DIR", work, 1);
    qthost::InitApplication(argc, argv);

    scenario::Runner runner(scnFolder, work, FolderOf(GetModuleFileName().str()));
    if (options.allowOutside) runner.AllowOutside();
    if (!options.shots.empty()) runner.ShotsFolder(options.shots);
    CHost::Set(&runner);
    try {
        runner.Run(parsed.lines, std::filesystem::path(file).stem().string());
    } catch (const scenario::Failure& f) {
        std::printf("FAIL %s:%d: %s\n", file.c_str(), f.line, f.message.c_str());
        return 1;
    }
    std::printf("PASS %s\n", file.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<char*> files;
    bool usage = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--keep") == 0)
            options.keep = true;
        else if (std::strcmp(argv[i], "--allow-outside") == 0)
            options.allowOutside = true;
        else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc)
            options.shots = Absolute(argv[++i]);
        else if (argv[i][0] == '-' && argv[i][1] == '-')
            usage = true;
        else
            files.push_back(argv[i]);
    if (files.empty() || usage) {
        std::fprintf(stderr, "usage: setwise-scenario [--keep] [--allow-outside] [--shots DIR] FILE.scn...\n");
        return 2;
    }
    std::string folderTemplate = TempFolder() + "/setwise-scenario-XXXXXX";
    int passed = 0, failed = 0;
    for (char* file : files) {
        std::fflush(stdout);
        // Made here so that it goes however the child ends.
        std::string work = folderTemplate;
        if (!mkdtemp(work.data())) {
            std::printf("FAIL %s:0: cannot create a working folder\n", file);
            ++failed;
            continue;
        }
        pid_t pid = fork();
        if (pid == 0) {
            int status = RunOne(file, work.c_str(), options, argc, argv);
            std::fflush(stdout);
            std::fflush(stderr);
            _exit(status);
        }
        int status = 0;
        bool ok = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (pid > 0 && WIFSIGNALED(status)) std::printf("FAIL %s:0: crashed with signal %d\n", file, WTERMSIG(status));
        ok ? ++passed : ++failed;
        if (!ok && options.keep) {
            std::printf("kept %s\n", work.c_str());
        } else {
            std::error_code ignored;
            std::filesystem::remove_all(work, ignored);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
