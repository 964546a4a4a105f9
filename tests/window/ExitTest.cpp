// File > Exit, the main window's close button, Alt+F4 and SIGTERM end the real program. Each case
// runs the program's own entry in a child process on the offscreen screen; a driver inside it
// works the real widgets from the event loop, and the parent expects the process gone within a
// second of the last Exit.
#include "Program.h"
#include "QtHost.h"
#include "TestFolders.h"
#include "afxdoc.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Way { Menu, CloseButton, AltF4, Never };
// What the save question is answered, in turn: Cancel keeps the program running, and Exit is
// chosen once more for each further answer.
enum class Answer { No, Yes, Cancel };

struct Case {
    const char* name;
    Way way;
    bool modified;               // a project opened from the command line, then changed
    std::vector<Answer> answers; // one per Exit while the document is modified
};

QMainWindow* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) return m;
    return nullptr;
}

int PartWindows() {
    QMainWindow* m = MainWindow();
    return m ? int(m->findChildren<QMdiSubWindow*>().size()) : 0;
}

CDocument* OnlyDocument() {
    CDocument* found = nullptr;
    for (CDocTemplate* t : AfxGetApp()->DocTemplates())
        for (CDocument* d : t->Documents()) found = d;
    return found;
}

QAction* ExitAction(QMainWindow* m) {
    for (QAction* top : m->menuBar()->actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->text() == "E&xit") return a;
    return nullptr;
}

// Steps run one after another from a timer of the program's event loop (and of the nested loops
// of its dialogs); a step returns true when it is done. Whatever opens a modal window is posted,
// so that no step runs inside another.
class Driver : public QObject {
public:
    Driver(const Case& c, int readyFd) : readyFd_(readyFd) {
        Add([] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                d && d->windowTitle() == "New Project") {
                QTimer::singleShot(0, d, &QDialog::reject);
                return false;
            }
            return MainWindow() && !QApplication::activeModalWidget();
        });
        if (c.modified) {
            Add([] { return PartWindows() == 1 && OnlyDocument(); });
            Add([] {
                OnlyDocument()->SetModifiedFlag(TRUE);
                return true;
            });
        }
        Add([this] {
            Signal('r');
            return true;
        });
        const size_t exits = c.answers.empty() ? 1 : c.answers.size();
        for (size_t n = 0; n < exits; ++n) {
            const bool last = n + 1 == exits;
            if (c.way == Way::AltF4)
                Add([] {
                    MainWindow()->activateWindow();
                    return QApplication::activeWindow() == MainWindow();
                });
            Add([this, way = c.way, last] {
                if (last) Signal('x');
                ChooseExit(way);
                return true;
            });
            if (n < c.answers.size()) Add([a = c.answers[n]] { return Answered(a); });
            if (!last) {
                // Cancel: the program runs on with its windows as they were.
                Add([this] { return Waited(300); });
                Add([] {
                    if (QApplication::activeModalWidget() || !MainWindow() || PartWindows() != 1 || !OnlyDocument() ||
                        !OnlyDocument()->IsModified())
                        std::_Exit(81);
                    return true;
                });
            }
        }
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start();
    }

private:
    void Add(std::function<bool()> step) { steps_.push_back(std::move(step)); }

    void Tick() {
        if (busy_ || next_ >= steps_.size()) return;
        busy_ = true;
        if (steps_[next_]()) {
            ++next_;
            since_ = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since_ > std::chrono::seconds(10)) {
            std::_Exit(int(90 + next_)); // a step that never came true
        }
        busy_ = false;
    }

    bool Waited(int ms) { return std::chrono::steady_clock::now() - since_ > std::chrono::milliseconds(ms); }

    void Signal(char c) { (void)!write(readyFd_, &c, 1); }

    static void ChooseExit(Way way) {
        QMainWindow* m = MainWindow();
        switch (way) {
        case Way::Menu: QTimer::singleShot(0, ExitAction(m), &QAction::trigger); break;
        case Way::CloseButton: QTimer::singleShot(0, m, &QWidget::close); break;
        case Way::AltF4:
            // Where the user's key arrives: the widget with the focus.
            QTimer::singleShot(0, m, [m] {
                QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : m;
                QTest::keyClick(to, Qt::Key_F4, Qt::AltModifier);
            });
            break;
        case Way::Never: break;
        }
    }

    static bool Answered(Answer a) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->text().startsWith("Save changes to ")) return false;
        QMessageBox::StandardButton b = a == Answer::Yes ? QMessageBox::Yes : a == Answer::No ? QMessageBox::No
                                                                                             : QMessageBox::Cancel;
        QTimer::singleShot(0, box->button(b), &QAbstractButton::click);
        return true;
    }

    int readyFd_;
    QTimer timer_;
    std::vector<std::function<bool()>> steps_;
    size_t next_ = 0;
    bool busy_ = false;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

struct Child {
    pid_t pid = -1;
    int fd = -1; // what the driver signals: 'r' ready, 'x' the last Exit is chosen
};

// The program as its entry runs it, with the project `file` on the command line (or none).
Child Start(const Case& c, const fs::path& folder, const std::string& file) {
    int p[2];
    if (pipe(p) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(p[0]);
        UseTestUserFolders((folder / "user").string());
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static std::vector<std::string> args;
        args = {std::string(TEST_BIN_DIR) + "/Setwise"};
        if (!file.empty()) args.push_back(file);
        static std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = int(args.size());
        qthost::InitApplication(argc, argv.data());
        new Driver(c, p[1]);
        std::exit(RunSetwise(argc, argv.data()));
    }
    close(p[1]);
    return {pid, p[0]};
}

// Waits up to `ms` for the byte `want` from the driver.
bool Await(const Child& child, char want, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        pollfd pfd{child.fd, POLLIN, 0};
        int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        if (poll(&pfd, 1, std::max(left, 0)) <= 0) return false;
        char c = 0;
        if (read(child.fd, &c, 1) != 1) return false;
        if (c == want) return true;
    }
    return false;
}

// The child's wait status once it has ended within `ms`; -1 (after killing it) when it had not.
int Ended(const Child& child, int ms) {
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

std::string Describe(int status) {
    if (status == -1) return "still running a second after Exit";
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    return "?";
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ino_t Inode(const fs::path& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct Folder {
    fs::path path;
    Folder() {
        std::string t = TempTemplate("setwise-exit");
        path = mkdtemp(t.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace

TEST(ProgramExit, EndsAfterTheSaveQuestionsWhicheverWayItIsAsked) {
    const std::vector<Case> cases = {
        {"no document, File > Exit", Way::Menu, false, {}},
        {"no document, close button", Way::CloseButton, false, {}},
        {"no document, Alt+F4", Way::AltF4, false, {}},
        {"modified, File > Exit, No", Way::Menu, true, {Answer::No}},
        {"modified, File > Exit, Cancel, then Exit and Yes", Way::Menu, true, {Answer::Cancel, Answer::Yes}},
        {"modified, close button, Cancel, then No", Way::CloseButton, true, {Answer::Cancel, Answer::No}},
        {"modified, Alt+F4, Yes", Way::AltF4, true, {Answer::Yes}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        const fs::path project = folder.path / "p.tqn";
        fs::copy_file(fs::path(SCENARIO_FIXTURES) / "abrel18.tqn", project);
        const std::string before = ReadAll(project);
        const ino_t inode = Inode(project);

        Child child = Start(c, folder.path, c.modified ? project.string() : "");
        ASSERT_GT(child.pid, 0);
        const bool chosen = Await(child, 'x', 20000);
        const int status = Ended(child, chosen ? 1000 : 0);
        close(child.fd);
        ASSERT_TRUE(chosen) << "Exit was never chosen: " << Describe(status);
        ASSERT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);

        if (c.modified) {
            // Yes saves over the project (through a new file); No leaves it as it was.
            if (c.answers.back() == Answer::Yes)
                EXPECT_NE(Inode(project), inode) << "not saved";
            else
                EXPECT_TRUE(Inode(project) == inode && ReadAll(project) == before) << "saved after No";
            // The recent-file list was written.
            const std::string profile = ReadAll(folder.path / "user/config/Setwise - Quarrow, Inc./Setwise.conf");
            EXPECT_NE(profile.find("File1=" + project.string()), std::string::npos) << profile;
        }
    }
}

TEST(ProgramExit, EndsOnSigterm) {
    Folder folder;
    const fs::path project = folder.path / "p.tqn";
    fs::copy_file(fs::path(SCENARIO_FIXTURES) / "abrel18.tqn", project);
    Case c{"SIGTERM", Way::Never, true, {}};
    Child child = Start(c, folder.path, project.string());
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(Await(child, 'r', 20000));
    kill(child.pid, SIGTERM);
    const int status = Ended(child, 1000);
    close(child.fd);
    EXPECT_NE(status, -1) << Describe(status);
}
