// Start-up benchmark: time from process start to the program's main window shown in real widgets
// with the New Project dialog up and the event loop idle, headless, against a bare toolkit
// program that shows one main window (and the same with a menu bar: a window with text loads the
// fonts). Not a test: it prints the medians of the wall-clock and of the CPU time (user + system,
// steadier on a loaded machine) and the ratios.
//   startup-bench            runs each 15 times, interleaved
//   startup-bench setwise    one run of the program as its main() starts it (child)
// The bare program is bare-window, built beside it without the program's libraries.
#include "Module.h"
#include "QtHost.h"
#include "SetwiseApp.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

bool ShownTopLevel(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className)) return true;
    return false;
}

// Ends the process at the first idle moment of the event loop after a modal dialog was shown:
// exit code 0 when the main window and the dialog are both up, 3 otherwise.
class EndWhenIdle : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && !armed_ && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
            o->inherits("QDialog")) {
            armed_ = true;
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
                bool up = ShownTopLevel("QMainWindow") && ShownTopLevel("QDialog");
                if (!up) std::fprintf(stdout, "startup-bench: the main window and the first dialog are not both shown\n");
                std::fflush(stdout);
                _exit(up ? 0 : 3);
            });
        }
        return false;
    }

private:
    bool armed_ = false;
};

int RunSetwise(int argc, char** argv) {
    qthost::InitApplication(argc, argv);
    CHost::Set(&qthost::Host());
    static EndWhenIdle end;
    qApp->installEventFilter(&end);
    CSetwiseApp app;
    char* args[] = {argv[0]};
    app.m_argc = 1;
    app.m_argv = args;
    if (app.InitInstance() && !app.m_bExitRequested) qthost::RunEventLoop();
    std::printf("startup-bench: the program ended without showing a dialog\n");
    return 4;
}

struct Times {
    std::vector<double> wall, cpu; // milliseconds
};

// Times one run of a child; fails the benchmark when the child did not get where it should.
void TimeChild(const std::string& program, const char* mode, Times& times) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), mode, nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("startup-bench: %s %s ended with status %d\n", program.c_str(), mode, status);
        std::exit(1);
    }
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    times.wall.push_back(wall);
    times.cpu.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::string(argv[1]) == "setwise") return RunSetwise(argc, argv);
    std::string self = GetModuleFileName().str();
    std::string bareProgram = self.substr(0, self.rfind('/')) + "/bare-window";
    Times setwise, bare, menu;
    for (int i = 0; i < 15; ++i) {
        TimeChild(self, "setwise", setwise);
        TimeChild(bareProgram, "bare", bare);
        TimeChild(bareProgram, "menu", menu);
    }
    std::printf("start-up to the idle main window, median of 15 runs (ms)   wall    cpu\n");
    std::printf("  Setwise, New Project dialog up                        %6.1f %6.1f\n", Median(setwise.wall),
                Median(setwise.cpu));
    std::printf("  bare main window                                      %6.1f %6.1f\n", Median(bare.wall),
                Median(bare.cpu));
    std::printf("  bare main window with a menu bar                      %6.1f %6.1f\n", Median(menu.wall),
                Median(menu.cpu));
    std::printf("ratio to the bare main window: wall %.2f, cpu %.2f; to the one with a menu bar: wall %.2f, cpu %.2f\n",
                Median(setwise.wall) / Median(bare.wall), Median(setwise.cpu) / Median(bare.cpu),
                Median(setwise.wall) / Median(menu.wall), Median(setwise.cpu) / Median(menu.cpu));
    return 0;
}
