// The toolkit application with the real host, for tests that drive real windows offscreen.
#pragma once

#include "QtHost.h"
#include "TestFolders.h"

// The real host while it lives; settings go to a folder of the tests' own.
struct RealHostSession {
    RealHostSession() {
        UseTestUserFolders(TEST_USER_FOLDERS);
        static int argc = 1;
        static char name[] = "real_window_tests";
        static char* argv[] = {name, nullptr};
        qthost::InitApplication(argc, argv);
        CHost::Set(&qthost::Host());
    }
    ~RealHostSession() { CHost::Set(nullptr); }
};
