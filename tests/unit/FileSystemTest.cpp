// Saving and opening keep what the file system promises: a file the user may not write stays
// as it was, a replaced file keeps its mode and group, a link stays a link, and a pipe or a
// device is refused at once; a killed save leaves the old file or the new one. File modes only
// bind an unprivileged user, so when the tests run as root each case runs in a child process that
// has dropped to nobody.
#include "DeviceDocument.h"
#include "DeviceView.h"
#include "FileAccess.h"
#include "SetwiseApp.h"
#include "TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <set>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr gid_t kSecondGroup = 4242; // nobody's one supplementary group in the child

struct User {
    uid_t uid;
    gid_t gid;
    gid_t second; // another group of the user; equal to gid when there is none
};

// Who the child runs as.
User ChildUser() {
    if (geteuid() == 0) return {kNobody, kNogroup, kSecondGroup};
    gid_t groups[64];
    int n = getgroups(64, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != getegid()) return {geteuid(), getegid(), groups[i]};
    return {geteuid(), getegid(), getegid()};
}

// Runs fn in a child process as ChildUser(), ended after 10 s (so a blocking open fails the
// case instead of hanging the tests). Returns what fn returned, or how the child ended.
std::string InChild(const std::function<std::string()>& fn) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        alarm(10);
        if (geteuid() == 0) {
            gid_t groups[] = {kSecondGroup};
            if (setgroups(1, groups) != 0 || setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
                setresuid(kNobody, kNobody, kNobody) != 0)
                _exit(3);
        }
        umask(022);
        std::string text = fn();
        _exit(write(out[1], text.data(), text.size()) == ssize_t(text.size()) ? 0 : 4);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return "child exit status " + std::to_string(WEXITSTATUS(status));
    return text;
}

// A folder under /tmp that anyone may write (the child is another user); removed at the end.
struct OpenFolder {
    fs::path root;
    OpenFolder() {
        char tmpl[] = "/tmp/setwise-fs-XXXXXX";
        root = mkdtemp(tmpl);
        chmod(root.c_str(), 0777);
    }
    ~OpenFolder() {
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_directory() && !e.is_symlink()) chmod(e.path().c_str(), 0777);
        fs::remove_all(root);
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (auto& e : fs::recursive_directory_iterator(root)) names.insert(e.path().lexically_relative(root).string());
        return names;
    }
};

std::string Content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Answers every file dialog with one path; message texts are joined by " | ".
class FileHost : public RecordingHost {
public:
    explicit FileHost(std::string path) : path(std::move(path)) {}
    bool FileDialog(CFileDialogRequest& r) override {
        r.chosenPath = path.c_str();
        return true;
    }
    std::string Shown() const {
        std::string all;
        for (const ShownMessage& m : shown) all += (all.empty() ? "" : " | ") + m.text;
        return all;
    }
    std::string path;
};

class CodeView : public CDeviceView {
public:
    void HeaderNames(int, CString&, CString&) const override {}
};

const char* const kSourceText = "void Init()\r\n{\r\n}\r\n";

CDeviceDocument* NewProject() {
    auto* doc = new CDeviceDocument;
    doc->deviceId = 233;
    return doc;
}

std::string ProjectBytes() {
    std::unique_ptr<CDeviceDocument> doc(NewProject());
    CArchive ar;
    doc->Serialize(ar);
    return std::string(ar.Bytes().begin(), ar.Bytes().end());
}

// Save Project As or Save Source As to path; the messages shown.
std::string SaveAs(bool project, const std::string& path) {
    FileHost host(path);
    if (project) {
        std::unique_ptr<CDeviceDocument> doc(NewProject());
        doc->OnSaveProjectAs();
    } else {
        WndState window;
        window.text = kSourceText;
        CodeView view;
        view.m_hWnd = &window;
        view.OnFileSaveSource();
        view.m_hWnd = nullptr;
    }
    return host.Shown();
}

} // namespace

TEST(FileSystem, SavingKeepsWhatTheFileSystemPromises) {
    const User user = ChildUser();
    const std::string refused = "Error: Could Not Open File For Save.";
    struct Case {
        const char* label;
        std::function<void(const fs::path&)> setup; // makes what the folder holds before
        const char* chosen;                         // the path chosen in the file dialog
        const char* written;                        // the file that receives the save
        const char* message;
        mode_t mode; // of the written file afterwards
        gid_t group;
        rlim_t sizeLimit = RLIM_INFINITY; // the largest file the child may write
        bool asRoot = false;              // needs a file of another user
    };
    auto file = [&](const fs::path& p, mode_t mode, gid_t group) {
        std::ofstream(p, std::ios::binary) << "old";
        EXPECT_EQ(chown(p.c_str(), user.uid, group), 0);
        EXPECT_EQ(chmod(p.c_str(), mode), 0);
    };
    // A sub-folder holding t, that the user may then not write (or, sticky, write but not
    // replace another's file in).
    auto inFolder = [](mode_t folderMode, const std::function<void(const fs::path&)>& makeFile) {
        return [=](const fs::path& d) {
            fs::create_directory(d / "sub");
            makeFile(d / "sub" / "t");
            EXPECT_EQ(chmod((d / "sub").c_str(), folderMode), 0);
        };
    };
    const Case cases[] = {
        {"a read-only file stays", [&](const fs::path& d) { file(d / "t", 0444, user.gid); }, "t", "t", refused.c_str(),
         0444, user.gid},
        {"mode 0600 stays", [&](const fs::path& d) { file(d / "t", 0600, user.gid); }, "t", "t", "", 0600, user.gid},
        {"another group of the user stays", [&](const fs::path& d) { file(d / "t", 0640, user.second); }, "t", "t", "",
         0640, user.second},
        {"a new file", [](const fs::path&) {}, "t", "t", "", 0644, user.gid},
        {"a link writes the file it names",
         [&](const fs::path& d) {
             file(d / "real", 0600, user.gid);
             fs::create_symlink("real", d / "t");
         },
         "t", "real", "", 0600, user.gid},
        {"a relative link from another folder",
         [&](const fs::path& d) {
             file(d / "real", 0644, user.gid);
             fs::create_directory(d / "sub");
             chmod((d / "sub").c_str(), 0777);
             fs::create_symlink("../real", d / "sub" / "t");
         },
         "sub/t", "real", "", 0644, user.gid},
        {"a link to a read-only file",
         [&](const fs::path& d) {
             file(d / "real", 0444, user.gid);
             fs::create_symlink("real", d / "t");
         },
         "t", "real", refused.c_str(), 0444, user.gid},
        {"a failed write leaves the old file", [&](const fs::path& d) { file(d / "t", 0644, user.gid); }, "t", "t",
         refused.c_str(), 0644, user.gid, 8},
        {"a folder the user may not write: written in place",
         inFolder(0555, [&](const fs::path& p) { file(p, 0640, user.second); }), "sub/t", "sub/t", "", 0640,
         user.second},
        {"in place, a failed write puts the old contents back",
         inFolder(0555, [&](const fs::path& p) { file(p, 0644, user.gid); }), "sub/t", "sub/t", refused.c_str(), 0644,
         user.gid, 8},
        {"in place, a read-only file stays", inFolder(0555, [&](const fs::path& p) { file(p, 0444, user.gid); }),
         "sub/t", "sub/t", refused.c_str(), 0444, user.gid},
        {"a shared file of another user in a sticky folder: written in place",
         inFolder(01777,
                  [](const fs::path& p) {
                      std::ofstream(p, std::ios::binary) << "old";
                      EXPECT_EQ(chmod(p.c_str(), 0666), 0);
                  }),
         "sub/t", "sub/t", "", 0666, 0, RLIM_INFINITY, true},
    };
    for (bool project : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(project ? "Save Project As: " : "Save Source As: ") + c.label);
            if (c.asRoot && geteuid() != 0) continue;
            OpenFolder folder;
            c.setup(folder.root);
            fs::path chosen = folder.root / c.chosen;
            bool wasLink = fs::is_symlink(chosen);
            std::set<std::string> before = folder.Names();
            before.insert(c.chosen);
            EXPECT_EQ(InChild([&] {
                          struct rlimit limit = {c.sizeLimit, c.sizeLimit};
                          signal(SIGXFSZ, SIG_IGN);
                          setrlimit(RLIMIT_FSIZE, &limit);
                          return SaveAs(project, chosen.string());
                      }),
                      c.message);
            fs::path written = folder.root / c.written;
            std::string expected = *c.message ? "old" : project ? ProjectBytes() : kSourceText;
            EXPECT_EQ(Content(written), expected);
            struct stat st {};
            ASSERT_EQ(lstat(written.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, c.mode);
            if (user.second != user.gid) {
                EXPECT_EQ(st.st_gid, c.group);
            }
            EXPECT_EQ(fs::is_symlink(chosen), wasLink);
            EXPECT_EQ(folder.Names(), before); // nothing left beside it
        }
    }
}

TEST(FileSystem, PipesAndDevicesAreNotOpened) {
    OpenFolder folder;
    fs::path pipe = folder.root / "pipe.tqn";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    chmod(pipe.c_str(), 0666);
    struct Case {
        const char* label;
        std::string path;
        bool xml; // imported as an XML configuration, otherwise opened as a project
        const char* messages;
    };
    const std::string notOpened = "Error: Could Not Open File.";
    const std::string notLoaded = "XML File unable to load | Device family not recognized.";
    const Case cases[] = {
        {"a named pipe as a project", pipe.string(), false, notOpened.c_str()},
        {"a device as a project", "/dev/zero", false, notOpened.c_str()},
        {"a folder as a project", folder.root.string(), false, notOpened.c_str()},
        {"a named pipe as an import", pipe.string(), true, notLoaded.c_str()},
        {"a device as an import", "/dev/zero", true, notLoaded.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string shown = InChild([&] {
            FileHost host(c.path);
            CSetwiseApp app;
            if (c.xml)
                app.ImportXmlProject(c.path.c_str());
            else
                app.OnFileOpen();
            return host.Shown();
        });
        EXPECT_EQ(shown, c.messages);
    }
}

namespace {
std::string stopAt; // the save step at which the child is killed
}

TEST(FileSystem, AKilledSaveLeavesTheOldFileOrTheNewOne) {
    struct Case {
        bool unnamed; // the file system takes unnamed temporary files
        const char* step;
        bool leftover; // the temporary file has its name: the next save removes it
        bool replaced;
    };
    const Case cases[] = {
        {true, "created", false, false}, {true, "chmod", false, false},   {true, "written", false, false},
        {true, "linked", true, false},   {true, "replaced", false, true}, {false, "created", true, false},
        {false, "chmod", true, false},   {false, "written", true, false}, {false, "replaced", false, true},
    };
    const std::string project = ProjectBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unnamed ? "unnamed, " : "named, ") + c.step);
        OpenFolder folder;
        fs::path t = folder.root / "t.tqn";
        std::ofstream(t, std::ios::binary) << "old";
        chmod(t.c_str(), 0666);
        auto save = [&](bool kill) {
            return InChild([&] {
                ReplaceFileSeams().refuseUnnamed = !c.unnamed;
                stopAt = c.step;
                if (kill)
                    ReplaceFileSeams().step = [](const char* step) {
                        if (stopAt == step) raise(SIGKILL);
                    };
                return SaveAs(true, t.string());
            });
        };
        EXPECT_EQ(save(true), "child ended by signal 9");
        std::set<std::string> names = {"t.tqn"};
        if (c.leftover) names.insert(".t.tqn.setwise.tmp");
        EXPECT_EQ(folder.Names(), names);
        EXPECT_EQ(Content(t), c.replaced ? project : "old");
        // The next save ends with the new file alone.
        EXPECT_EQ(save(false), "");
        EXPECT_EQ(folder.Names(), std::set<std::string>{"t.tqn"});
        EXPECT_EQ(Content(t), project);
    }
}

namespace {
// Records the save dialog it is shown and cancels it.
class CancelledDialogHost : public RecordingHost {
public:
    bool FileDialog(CFileDialogRequest& r) override {
        asked.push_back(r);
        return false;
    }
    std::vector<CFileDialogRequest> asked;
};
} // namespace

// The save dialogs propose the kind of file they write: the default extension is what a bare
// typed name is given, so a project typed as "board" lands in "board.tqn".
TEST(FileSystem, SaveDialogsProposeTheKindOfFileTheyWrite) {
    struct Case {
        bool project;
        const char* ext;
        const char* name;
        const char* filter;
    };
    const Case cases[] = {
        {true, "tqn", "Untitled.tqn", "Setwise Files (*.tqn)|*.tqn|All Files (*.*)|*.*|"},
        {false, "c", "Untitled.c", "C Files (*.c)|*.c|All Files (*.*)|*.*|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project ? "Save Project As" : "Save Source As");
        CancelledDialogHost host;
        std::unique_ptr<CDeviceDocument> doc(NewProject());
        WndState window;
        window.text = kSourceText;
        CodeView view;
        if (c.project) {
            doc->OnSaveProjectAs();
        } else {
            view.m_hWnd = &window;
            view.OnFileSaveSource();
            view.m_hWnd = nullptr;
        }
        ASSERT_EQ(host.asked.size(), 1u);
        const CFileDialogRequest& r = host.asked[0];
        EXPECT_FALSE(r.open);
        EXPECT_EQ(r.defaultExt.str(), c.ext);
        EXPECT_EQ(r.fileName.str(), c.name);
        EXPECT_EQ(r.filter.str(), c.filter);
        EXPECT_EQ(r.flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
        // Cancelled: the document keeps no path and nothing was said.
        EXPECT_TRUE(doc->GetPathName().IsEmpty());
        EXPECT_TRUE(host.shown.empty());
    }
}
