// The real program in its real windows: each case runs the program's own entry in a child process
// on the offscreen screen, and a driver inside it works the widgets from the event loop as a user
// would (menus, the file dialog, message boxes, keys). The parent reads what the driver reports.
//
// - File > Exit, the main window's close button, Alt+F4 and SIGTERM end the program, which asks
//   about each modified document first; Cancel keeps it running as it was.
// - Projects are saved into, opened from and reopened through the recent-file list in folders
//   whose names are not ASCII, and their windows are titled with the names as the user sees them.
// - A long session of menu commands holds the number of live menus and the memory steady.
#include "ProgramDriver.h"

#include <QFileDialog>
#include <QLineEdit>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace program_driver;

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------
// Inside the program (the child)

// Types each character as a key of the user's keyboard that writes it ("ä" on a German one, "Д"
// on a Russian one).
void Type(QWidget* w, const QString& text) {
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

// Types `path` into the file name box of the real file dialog, as a user does, and presses Enter.
Driver::Named FileDialog(const QString& path) {
    return {"the file dialog for " + path.toStdString(), [=] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!d) return false;
                auto* name = d->findChild<QLineEdit*>("fileNameEdit");
                if (!name) Fail("the file dialog has no file name box");
                QTimer::singleShot(0, name, [name, path] {
                    name->setFocus();
                    name->clear();
                    Type(name, path);
                    QTest::keyClick(name, Qt::Key_Return);
                });
                return true;
            }};
}

// The active part window's title and the main window's, once no dialog is open.
Driver::Named Titled(const QString& title) {
    return {"a part window titled " + title.toStdString(), [=] {
                if (QApplication::activeModalWidget()) return false;
                QList<QMdiSubWindow*> parts = PartWindows();
                if (parts.size() != 1) return false;
                if (parts.front()->windowTitle() != title)
                    Fail("the part window is titled " + parts.front()->windowTitle().toStdString());
                if (!MainWindow()->windowTitle().contains("[" + title + "]"))
                    Fail("the main window is titled " + MainWindow()->windowTitle().toStdString());
                return true;
            }};
}

Driver::Named NoPartWindow() {
    return {"no part window", [] { return !QApplication::activeModalWidget() && PartWindows().isEmpty(); }};
}

// ---------------------------------------------------------------------------------------------
// The parent

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ino_t Inode(const fs::path& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

const fs::path kProject = fs::path(SCENARIO_FIXTURES) / "abrel18.tqn";

// ---------------------------------------------------------------------------------------------
// Exit

enum class Way { Menu, CloseButton, AltF4, Never };
enum class Reply { No, Yes, Cancel };

struct ExitCase {
    const char* name;
    Way way;
    bool modified;              // a project opened from the command line, then changed
    std::vector<Reply> replies; // to the save question, one per Exit: Exit is chosen again after Cancel
};

Driver::Named ChooseExit(Way way) {
    return {"choose Exit", [way] {
                QMainWindow* m = MainWindow();
                switch (way) {
                case Way::Menu:
                    if (!ChooseMenuItem("File", "Exit")) Fail("no File > Exit");
                    break;
                case Way::CloseButton: QTimer::singleShot(0, m, &QWidget::close); break;
                case Way::AltF4:
                    m->activateWindow();
                    if (QApplication::activeWindow() != m) return false;
                    // Where the user's key arrives: the widget with the focus.
                    QTimer::singleShot(0, m, [m] {
                        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : m;
                        QTest::keyClick(to, Qt::Key_F4, Qt::AltModifier);
                    });
                    break;
                case Way::Never: break;
                }
                return true;
            }};
}

std::vector<Driver::Named> ExitSteps(const ExitCase& c) {
    std::vector<Driver::Named> steps = {MainWindowUp()};
    if (c.modified) {
        steps.push_back({"the project's window", [] { return PartWindows().size() == 1 && OnlyDocument(); }});
        steps.push_back({"a change", [] {
                             OnlyDocument()->SetModifiedFlag(TRUE);
                             return true;
                         }});
    }
    steps.push_back(Milestone('r'));
    const size_t exits = c.replies.empty() ? 1 : c.replies.size();
    for (size_t n = 0; n < exits; ++n) {
        const bool last = n + 1 == exits;
        if (last) steps.push_back(Milestone('x'));
        steps.push_back(ChooseExit(c.way));
        if (n < c.replies.size()) {
            const Reply r = c.replies[n];
            steps.push_back(Answer("Save changes to ", r == Reply::Yes  ? QMessageBox::Yes
                                                       : r == Reply::No ? QMessageBox::No
                                                                        : QMessageBox::Cancel));
        }
        if (!last) {
            // Cancel: the program runs on with its windows as they were.
            auto since = std::make_shared<std::chrono::steady_clock::time_point>();
            steps.push_back({"a pause", [since] {
                                 *since = std::chrono::steady_clock::now();
                                 return true;
                             }});
            steps.push_back({"still running as it was", [since] {
                                 if (std::chrono::steady_clock::now() - *since < std::chrono::milliseconds(300))
                                     return false;
                                 if (QApplication::activeModalWidget() || !MainWindow() || PartWindows().size() != 1 ||
                                     !OnlyDocument() || !OnlyDocument()->IsModified())
                                     Fail("the windows changed after Cancel");
                                 return true;
                             }});
        }
    }
    return steps;
}

} // namespace

TEST(RealProgram, ExitEndsItAfterTheSaveQuestionsWhicheverWayItIsAsked) {
    const std::vector<ExitCase> cases = {
        {"no document, File > Exit", Way::Menu, false, {}},
        {"no document, close button", Way::CloseButton, false, {}},
        {"no document, Alt+F4", Way::AltF4, false, {}},
        {"modified, File > Exit, No", Way::Menu, true, {Reply::No}},
        {"modified, File > Exit, Cancel, then Exit and Yes", Way::Menu, true, {Reply::Cancel, Reply::Yes}},
        {"modified, close button, Cancel, then No", Way::CloseButton, true, {Reply::Cancel, Reply::No}},
        {"modified, Alt+F4, Yes", Way::AltF4, true, {Reply::Yes}},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        const fs::path project = folder.path / "p.tqn";
        fs::copy_file(kProject, project);
        const std::string before = ReadAll(project);
        const ino_t inode = Inode(project);

        Child child = Start(folder.path, c.modified ? project.string() : "", [&] { return ExitSteps(c); });
        ASSERT_GT(child.pid, 0);
        std::string failure;
        const bool chosen = Await(child, 'x', 20000, failure);
        const int status = Ended(child, chosen ? 1000 : 0);
        close(child.fd);
        ASSERT_TRUE(chosen) << "Exit was never chosen: " << failure << ", " << Describe(status);
        ASSERT_TRUE(EndedWell(status)) << Describe(status);

        if (c.modified) {
            // Yes saves over the project (through a new file); No leaves it as it was.
            if (c.replies.back() == Reply::Yes)
                EXPECT_NE(Inode(project), inode) << "not saved";
            else
                EXPECT_TRUE(Inode(project) == inode && ReadAll(project) == before) << "saved after No";
            // The recent-file list was written.
            const std::string profile = ReadAll(folder.path / "user/config/Setwise - Quarrow, Inc./Setwise.conf");
            EXPECT_NE(profile.find("File1=" + project.string()), std::string::npos) << profile;
        }
    }
}

TEST(RealProgram, SigtermEndsIt) {
    Folder folder;
    const fs::path project = folder.path / "p.tqn";
    fs::copy_file(kProject, project);
    const ExitCase c{"SIGTERM", Way::Never, true, {}};
    Child child = Start(folder.path, project.string(), [&] { return ExitSteps(c); });
    ASSERT_GT(child.pid, 0);
    std::string failure;
    ASSERT_TRUE(Await(child, 'r', 20000, failure)) << failure;
    kill(child.pid, SIGTERM);
    const int status = Ended(child, 1000);
    close(child.fd);
    EXPECT_NE(status, -1) << Describe(status);
}

// A project in a folder whose name is not ASCII opens from the command line; Save Project As puts
// it into another such folder through the real file dialog; it is closed, opened again through
// the file dialog and reopened from the recent-file list. Each time its window bears its name.
TEST(RealProgram, ProjectsInFoldersWithNamesThatAreNotAscii) {
    struct Case {
        const char* from; // folder of the project named on the command line
        const char* to;   // folder it is saved into
        const char* name;
    } cases[] = {
        {"Документы", "Projekte ä", "Überblick.tqn"},
        {"Téléchargements", "Документы", "Схема.tqn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        const fs::path from = folder.path / c.from, to = folder.path / c.to;
        fs::create_directories(from);
        fs::create_directories(to);
        fs::copy_file(kProject, from / c.name);
        const QString title = QString::fromUtf8(c.name);
        const QString saved = QString::fromUtf8((to / c.name).c_str());

        Child child = Start(folder.path, (from / c.name).string(), [&] {
            return std::vector<Driver::Named>{
                Titled(title),
                Choose("File", "Save Project As..."),
                FileDialog(saved),
                Titled(title),
                Choose("File", "Close Project"),
                NoPartWindow(),
                Choose("File", "Open Project..."),
                FileDialog(saved),
                Titled(title),
                Choose("File", "Close Project"),
                NoPartWindow(),
                {"the recent file " + saved.toStdString(), [=] {
                     if (!ChooseFromMenu("File", [&](const QString& t) { return t.endsWith(saved); }))
                         Fail("no recent file " + saved.toStdString());
                     return true;
                 }},
                Titled(title),
                Milestone('x'),
                Choose("File", "Exit"),
            };
        });
        ASSERT_NO_FATAL_FAILURE(ExpectEndAfterExit(child, 30000));
        EXPECT_EQ(ReadAll(to / c.name), ReadAll(from / c.name)) << "the saved project";
    }
}

// Save Source As in each code language through the real file dialog: it proposes the language's
// name and filter, and a bare name typed into it gets the language's extension.
TEST(RealProgram, SaveSourceGivesABareNameTheCodeLanguagesExtension) {
    struct Case {
        const char* language; // the Code Format item
        const char* proposed;
        QStringList filters;
        const char* suffix;
        const char* line; // a line of the code written
    } cases[] = {
        {"C", "Untitled.c", {"C Files (*.c)", "All Files (*.*)"}, "c", "#include \"compiler_defs.h\""},
        {"Asm", "Untitled.asm", {"ASM Files (*.asm)", "All Files (*.*)"}, "asm", "$include (Abrel18.inc)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Folder folder;
        const fs::path project = folder.path / "p.tqn";
        fs::copy_file(kProject, project);
        const QString bare = QString::fromStdString((folder.path / "board").string());
        Child child = Start(folder.path, project.string(), [&] {
            return std::vector<Driver::Named>{
                Titled("p.tqn"),
                {"choose Options > Code Format > " + std::string(c.language), [&] {
                     if (QApplication::activeModalWidget()) return false;
                     if (!ChooseMenuItem("Options", c.language, "Code Format")) Fail("no Code Format item");
                     return true;
                 }},
                Choose("File", "Save Source As..."),
                {"the proposal of the save dialog", [&] {
                     auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                     if (!d) return false;
                     auto* name = d->findChild<QLineEdit*>("fileNameEdit");
                     if (!name || name->text() != c.proposed)
                         Fail("the dialog proposes " + (name ? name->text().toStdString() : std::string("no name")));
                     if (d->nameFilters() != c.filters) Fail("the filters are " + d->nameFilters().join(";;").toStdString());
                     if (d->defaultSuffix() != c.suffix) Fail("the default suffix is " + d->defaultSuffix().toStdString());
                     return true;
                 }},
                FileDialog(bare),
                Titled("p.tqn"),
                Milestone('x'),
                Choose("File", "Exit"),
            };
        });
        ASSERT_NO_FATAL_FAILURE(ExpectEndAfterExit(child, 30000));
        const fs::path written = folder.path / ("board." + std::string(c.suffix));
        EXPECT_NE(ReadAll(written).find(std::string(c.line) + "\r\n"), std::string::npos) << written;
        EXPECT_FALSE(fs::exists(folder.path / "board")) << "the bare name was written";
    }
}

// ---------------------------------------------------------------------------------------------
// A long session

namespace {

int LiveMenus() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets()) n += qobject_cast<QMenu*>(w) ? 1 : 0;
    return n;
}

// Resident memory of the program in kilobytes.
long ResidentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

// Menu commands one after another (a Peripherals sheet opened and cancelled, the code format
// switched through its submenu), then the menus opened and closed again many times without a
// choice. After a warm-up the program holds as many live menus as before, and its resident memory
// grows by less than a small part of what a menu left behind each time would add up to.
TEST(RealProgram, ALongSessionOfMenuCommandsHoldsMenusAndMemorySteady) {
    constexpr int kWarmUp = 30, kCommands = 300, kLooks = 100;
    constexpr long kAllowedGrowthKb = 6 * 1024;
    Folder folder;
    const fs::path project = folder.path / "p.tqn";
    fs::copy_file(kProject, project);
    Child child = Start(folder.path, project.string(), [] {
        struct Measured {
            int menus = 0;
            long residentKb = 0;
        };
        auto before = std::make_shared<Measured>();
        const Driver::Named look = {"look through the menus", [] {
                                        if (QApplication::activeModalWidget()) return false;
                                        QMenuBar* bar = MainWindow()->menuBar();
                                        for (QAction* top : bar->actions()) {
                                            bar->setActiveAction(top);
                                            if (top->menu()) top->menu()->close();
                                        }
                                        return true;
                                    }};
        std::vector<Driver::Named> steps = {MainWindowUp(),
                                            {"the project's window", [] { return PartWindows().size() == 1; }}};
        for (int n = 0; n < kCommands; ++n) {
            if (n == kWarmUp) {
                steps.push_back(look);
                steps.push_back({"the menus and memory after the warm-up", [before] {
                                     *before = {LiveMenus(), ResidentKb()};
                                     return true;
                                 }});
            }
            if (n % 3 == 0) {
                steps.push_back(Choose("Peripherals", "Port I/O"));
                steps.push_back({"the sheet cancelled", [] {
                                     auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                                     if (!d) return false;
                                     if (d->windowTitle() != "Port I/O") Fail("a window " + d->windowTitle().toStdString() + " opened");
                                     QTimer::singleShot(0, d, &QDialog::reject);
                                     return true;
                                 }});
            } else {
                steps.push_back({"choose a code format", [n] {
                                     if (QApplication::activeModalWidget()) return false;
                                     if (!ChooseMenuItem("Options", n % 3 == 1 ? "Asm" : "C", "Code Format"))
                                         Fail("no Options > Code Format item");
                                     return true;
                                 }});
            }
        }
        for (int n = 0; n < kLooks; ++n) steps.push_back(look);
        steps.push_back({"the menus and memory at the end", [before] {
                             const int menus = LiveMenus();
                             const long grownKb = ResidentKb() - before->residentKb;
                             if (menus > before->menus || grownKb > kAllowedGrowthKb)
                                 Fail(std::to_string(menus) + " live menus (" + std::to_string(before->menus) +
                                      " after the warm-up) and " + std::to_string(grownKb) + " kB more resident memory");
                             return true;
                         }});
        steps.push_back(Milestone('x'));
        steps.push_back(Choose("File", "Exit"));
        return steps;
    });
    ExpectEndAfterExit(child, 100000);
}
