// Start-up benchmark: time from process start to the New Project dialog shown, headless,
// against a bare toolkit program that shows one dialog. Not a test: it prints the medians.
//   startup-bench            runs both 15 times each and prints the ratio
//   startup-bench setwise    one run of the program up to its first dialog (child)
// The bare program is bare-dialog, built beside it without the program's libraries.
#include "Module.h"
#include "QtHost.h"
#include "SetwiseApp.h"
#include "afxwin.h"

#include "../../platform/qt/WidgetTree.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Shows the first modal dialog the program opens, then ends the process.
class FirstDialogHost : public CHost {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override { return IDOK; }
    void RunModal(CWnd& dialog) override {
        qthost::WidgetTree tree(dialog.m_hWnd);
        tree.Dialog()->show();
        QApplication::processEvents();
        std::fflush(stdout);
        _exit(0);
    }
    int LogicalDpiX() override { return qthost::LogicalDpiX(); }
    int LogicalDpiY() override { return qthost::LogicalDpiY(); }
    void DialogUnitSize(const DlgTemplate* t, double& x, double& y) override { qthost::DialogUnitSize(t, x, y); }
};

int RunSetwise(int argc, char** argv) {
    qthost::InitApplication(argc, argv);
    static FirstDialogHost host;
    CHost::Set(&host);
    CSetwiseApp app;
    char* args[] = {argv[0]};
    app.m_argc = 1;
    app.m_argv = args;
    app.InitInstance();
    return 1; // the dialog ends the process
}

double TimeChild(const std::string& program, const char* mode) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), mode, nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
    std::string bareProgram = self.substr(0, self.rfind('/')) + "/bare-dialog";
    std::vector<double> setwise, bare;
    for (int i = 0; i < 15; ++i) {
        setwise.push_back(TimeChild(self, "setwise"));
        bare.push_back(TimeChild(bareProgram, "bare"));
    }
    double s = Median(setwise), b = Median(bare);
    std::printf("start-up to the first dialog, median of 15: Setwise %.1f ms, bare toolkit program %.1f ms, ratio %.2f\n",
                s, b, s / b);
    return 0;
}
