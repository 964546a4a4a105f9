// Start-up benchmark: time from process start to the program's main window shown in real widgets
// with the New Project dialog up and the event loop idle, headless, against a bare toolkit
// program that shows one main window. Not a test: it prints the medians.
//   startup-bench            runs both 15 times each, interleaved, and prints the ratio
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

// Milliseconds from fork to the child's end; fails the benchmark when the child did not get there.
double TimeChild(const std::string& program, const char* mode) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), mode, nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("startup-bench: %s %s ended with status %d\n", program.c_str(), mode, status);
        std::exit(1);
    }
    return ms;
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
    std::vector<double> setwise, bare;
    for (int i = 0; i < 15; ++i) {
        setwise.push_back(TimeChild(self, "setwise"));
        bare.push_back(TimeChild(bareProgram, "bare"));
    }
    double s = Median(setwise), b = Median(bare);
    std::printf("start-up to the idle main window, median of 15: Setwise (New Project dialog up) %.1f ms, "
                "bare toolkit program %.1f ms, ratio %.2f\n",
                s, b, s / b);
    return 0;
}
