// The real program in a child process, driven from inside by steps on its event loop: the
// program's own entry runs on the offscreen screen, a driver works its widgets as a user would
// (menus, dialogs, keys), and the parent reads what the driver reports.
#pragma once

#include "Program.h"
#include "QtHost.h"
#include "TestFolders.h"
#include "afxdoc.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace program_driver {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Inside the program (the child)

inline QMainWindow* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) return m;
    return nullptr;
}

inline QList<QMdiSubWindow*> PartWindows() {
    QMainWindow* m = MainWindow();
    QMdiArea* area = m ? m->findChild<QMdiArea*>() : nullptr;
    return area ? area->subWindowList() : QList<QMdiSubWindow*>();
}

inline CDocument* OnlyDocument() {
    CDocument* found = nullptr;
    for (CDocTemplate* t : AfxGetApp()->DocTemplates())
        for (CDocument* d : t->Documents()) found = d;
    return found;
}

inline QString Plain(QString menuText) { return menuText.remove('&'); }

// Opens a menu of the menu bar as a click on its title does (which brings its items up to date),
// in it the submenu `sub` as the Right key does when one is named, and clicks the first item whose
// text, without mnemonics, satisfies `wanted`. False when there is none (the menu is closed again).
inline bool ChooseFromMenu(const QString& menu, const std::function<bool(const QString&)>& wanted, const QString& sub = {}) {
    QMainWindow* m = MainWindow();
    if (!m) return false;
    for (QAction* top : m->menuBar()->actions()) {
        if (!top->menu() || Plain(top->text()) != menu) continue;
        m->menuBar()->setActiveAction(top);
        QMenu* popup = sub.isEmpty() ? top->menu() : nullptr;
        for (QAction* a : popup ? QList<QAction*>() : top->menu()->actions())
            if (a->menu() && Plain(a->text()) == sub) {
                top->menu()->setActiveAction(a);
                QTest::keyClick(top->menu(), Qt::Key_Right);
                popup = a->menu();
                break;
            }
        for (QAction* a : popup ? popup->actions() : QList<QAction*>())
            if (!a->isSeparator() && a->isEnabled() && wanted(Plain(a->text()))) {
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
                return true;
            }
        top->menu()->close();
    }
    return false;
}

inline bool ChooseMenuItem(const QString& menu, const QString& item, const QString& sub = {}) {
    return ChooseFromMenu(menu, [&](const QString& t) { return t == item; }, sub);
}

// The driver's report to the parent: single letters for milestones, "F text\n" for a failure.
inline int g_report = -1;

inline void Report(const std::string& s) { (void)!write(g_report, s.data(), s.size()); }

[[noreturn]] inline void Fail(const std::string& why) {
    Report("F " + why + "\n");
    std::_Exit(70);
}

// Steps run one after another from a timer of the program's event loop (and of the nested loops
// of its dialogs); a step returns true when it is done, and a step that is not done within ten
// seconds fails. What opens a modal window is posted, so that no step runs inside another.
class Driver : public QObject {
public:
    using Step = std::function<bool()>;
    struct Named {
        std::string name;
        Step step;
    };

    explicit Driver(std::vector<Named> steps) : steps_(std::move(steps)) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start();
    }

private:
    void Tick() {
        if (busy_ || next_ >= steps_.size()) return;
        busy_ = true;
        if (steps_[next_].step()) {
            ++next_;
            since_ = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since_ > std::chrono::seconds(10)) {
            Fail("timed out at: " + steps_[next_].name);
        }
        busy_ = false;
    }

    QTimer timer_;
    std::vector<Named> steps_;
    size_t next_ = 0;
    bool busy_ = false;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

// Steps shared by the cases.
inline Driver::Named MainWindowUp() {
    return {"the main window, the New Project dialog cancelled", [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    d && d->windowTitle() == "New Project") {
                    QTimer::singleShot(0, d, &QDialog::reject);
                    return false;
                }
                return MainWindow() && !QApplication::activeModalWidget();
            }};
}

inline Driver::Named Milestone(char c) {
    return {std::string("report ") + c, [c] {
                Report(std::string(1, c));
                return true;
            }};
}

inline Driver::Named Choose(const QString& menu, const QString& item) {
    return {"choose " + menu.toStdString() + " > " + item.toStdString(), [=] {
                if (QApplication::activeModalWidget()) return false;
                if (!ChooseMenuItem(menu, item)) Fail("no enabled menu item " + item.toStdString());
                return true;
            }};
}

// Answers the next message box that starts with `text` with `button`.
inline Driver::Named Answer(const QString& text, QMessageBox::StandardButton button) {
    return {"the message " + text.toStdString(), [=] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return false;
                if (!box->text().startsWith(text)) Fail("the message box says " + box->text().toStdString());
                QTimer::singleShot(0, box->button(button), &QAbstractButton::click);
                return true;
            }};
}

// ---------------------------------------------------------------------------------------------
// The parent

struct Child {
    pid_t pid = -1;
    int fd = -1;
};

// The program as its entry runs it, with `file` on the command line (or none), its settings in
// folder/user, on the offscreen screen (of the platform options `platform` gives); the driver gets
// its steps from `steps` once the toolkit is up.
inline Child Start(const fs::path& folder, const std::string& file, const std::function<std::vector<Driver::Named>()>& steps,
                   const std::string& platform = "offscreen") {
    int p[2];
    if (pipe(p) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(p[0]);
        g_report = p[1];
        UseTestUserFolders((folder / "user").string());
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        static std::vector<std::string> args;
        args = {std::string(TEST_BIN_DIR) + "/Setwise"};
        if (!file.empty()) args.push_back(file);
        static std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = int(args.size());
        qthost::InitApplication(argc, argv.data());
        new Driver(steps());
        std::exit(RunSetwise(argc, argv.data()));
    }
    close(p[1]);
    return {pid, p[0]};
}

// Reads the driver's report up to the milestone `want` (true), a failure, its end or `ms` (false).
inline bool Await(const Child& child, char want, int ms, std::string& failure) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        pollfd pfd{child.fd, POLLIN, 0};
        if (left <= 0 || poll(&pfd, 1, left) <= 0) {
            failure = "no report in time";
            return false;
        }
        char c = 0;
        if (read(child.fd, &c, 1) != 1) {
            failure = "the program ended first";
            return false;
        }
        if (c == want) return true;
        if (c == 'F') {
            // The report ends with the child.
            for (failure = "F"; read(child.fd, &c, 1) == 1;) failure += c;
            return false;
        }
    }
}

// The child's wait status once it has ended within `ms`; -1 (after killing it) when it had not.
inline int Ended(const Child& child, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    while (waitpid(child.pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child.pid, SIGKILL);
            waitpid(child.pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

inline std::string Describe(int status) {
    if (status == -1) return "still running a second after Exit";
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    return "?";
}

inline bool EndedWell(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

struct Folder {
    fs::path path;
    Folder() {
        std::string t = TempTemplate("setwise-program");
        path = mkdtemp(t.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The driver's milestone 'x' within `ms` (its steps then choose File > Exit), then the program's
// good end.
inline void ExpectEndAfterExit(const Child& child, int ms) {
    ASSERT_GT(child.pid, 0);
    std::string failure;
    const bool done = Await(child, 'x', ms, failure);
    const int status = Ended(child, done ? 2000 : 0);
    close(child.fd);
    ASSERT_TRUE(done) << failure;
    EXPECT_TRUE(EndedWell(status)) << Describe(status);
}

} // namespace program_driver
