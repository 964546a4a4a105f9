// The toolkit application with the real host, for tests that drive real windows offscreen.
#pragma once

#include "QtHost.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// The real host while it lives; settings go to a folder of the tests' own.
struct RealHostSession {
    RealHostSession() {
        static std::string config = (std::filesystem::temp_directory_path() / "setwise-window-config").string();
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        static int argc = 1;
        static char name[] = "real_window_tests";
        static char* argv[] = {name, nullptr};
        qthost::InitApplication(argc, argv);
        CHost::Set(&qthost::Host());
    }
    ~RealHostSession() { CHost::Set(nullptr); }
};
