#include "Program.h"

#include "QtHost.h"
#include "SetwiseApp.h"

int RunSetwise(int argc, char** argv) {
    qthost::InitApplication(argc, argv);
    CHost::Set(&qthost::Host());
    CSetwiseApp app;
    app.m_argc = argc;
    app.m_argv = argv;
    int code = 0;
    if (app.InitInstance()) {
        // The program runs while the main window is open, also when start-up opened nothing.
        if (!app.m_bExitRequested) code = qthost::RunEventLoop();
    }
    int exitCode = app.ExitInstance();
    CHost::Set(nullptr);
    return code ? code : exitCode;
}
