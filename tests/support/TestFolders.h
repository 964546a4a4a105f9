// Where tests keep their files: never in the home folder of whoever runs them, and temporary
// folders where TMPDIR says.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A template for mkdtemp: $TMPDIR/NAME-XXXXXX, or /tmp/NAME-XXXXXX without TMPDIR.
inline std::string TempTemplate(const std::string& name) {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-XXXXXX";
}

// Settings, caches and the toolkit's runtime files of a test program go to folders under root
// (in the build tree).
inline void UseTestUserFolders(const std::string& root) {
    namespace fs = std::filesystem;
    static const char* const kFolders[][2] = {{"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
                                              {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& [variable, name] : kFolders) {
        fs::path folder = fs::path(root) / name;
        std::error_code ec;
        fs::create_directories(folder, ec);
        setenv(variable, folder.c_str(), 1);
    }
    // The toolkit wants its runtime folder for the user alone.
    std::error_code ec;
    fs::permissions(fs::path(root) / "runtime", fs::perms::owner_all, fs::perm_options::replace, ec);
}
