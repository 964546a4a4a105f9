#include "Runner.h"

#include "Grid.h"
#include "afxfocus.h"
#include "DeviceDocument.h"
#include "Module.h"
#include "QtHost.h"
#include "SetwiseApp.h"
#include "XmlConfigurationText.h"

#include <algorithm>
#include <cctype>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace scenario {

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

namespace {

const char* IconName(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONWARNING: return "warning";
    case MB_ICONINFORMATION: return "information";
    default: return "none";
    }
}

// With a msgbox's `numbers=any`: the expected text as a format whose %X, %02X, %04X, %d and %u
// stand for any number in that form (hexadecimal in capitals, at least the width's digits) and %%
// for itself. Any other conversion matches nothing: texts are given in full.
bool MatchesNumberFormat(const std::string& format, const std::string& text) {
    size_t t = 0;
    for (size_t f = 0; f < format.size(); ++f) {
        if (format[f] != '%') {
            if (t >= text.size() || text[t] != format[f]) return false;
            ++t;
            continue;
        }
        if (++f >= format.size()) return false;
        if (format[f] == '%') {
            if (t >= text.size() || text[t] != '%') return false;
            ++t;
            continue;
        }
        size_t width = 0;
        while (f < format.size() && std::isdigit(static_cast<unsigned char>(format[f]))) width = width * 10 + size_t(format[f++] - '0');
        if (f >= format.size()) return false;
        const char conversion = format[f];
        auto digit = [conversion](char c) {
            return conversion == 'X' ? std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')
                                     : std::isdigit(static_cast<unsigned char>(c)) != 0;
        };
        if (conversion != 'X' && conversion != 'd' && conversion != 'u') return false;
        if (conversion == 'd' && t < text.size() && text[t] == '-') ++t;
        const size_t start = t;
        while (t < text.size() && digit(text[t])) ++t;
        if (t == start || t - start < width) return false;
    }
    return t == text.size();
}

std::vector<std::pair<std::string, int>> Buttons(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{"ok", IDOK}, {"cancel", IDCANCEL}};
    case MB_YESNO: return {{"yes", IDYES}, {"no", IDNO}};
    case MB_YESNOCANCEL: return {{"yes", IDYES}, {"no", IDNO}, {"cancel", IDCANCEL}};
    case MB_RETRYCANCEL: return {{"retry", IDRETRY}, {"cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{"abort", IDABORT}, {"retry", IDRETRY}, {"ignore", IDIGNORE}};
    default: return {{"ok", IDOK}};
    }
}

std::string CheckName(int check) {
    return check == BST_CHECKED ? "checked" : check == BST_INDETERMINATE ? "indeterminate" : "unchecked";
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Two names of one existing folder (".." and links resolved).
bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code ea, eb;
    auto ca = std::filesystem::canonical(a, ea), cb = std::filesystem::canonical(b, eb);
    return !ea && !eb && ca == cb;
}

} // namespace

Runner::Runner(std::string scnFolder, std::string workFolder, std::string programFolder)
    : scnFolder_(std::move(scnFolder)), workFolder_(std::move(workFolder)), programFolder_(std::move(programFolder)),
      programPath_(programFolder_ + "/Setwise") {}

// The program ends with the file, without closing its documents.
Runner::~Runner() { (void)app_.release(); }

int Runner::LogicalDpiX() { return qthost::LogicalDpiX(); }
int Runner::LogicalDpiY() { return qthost::LogicalDpiY(); }
void Runner::DialogUnitSize(const DlgTemplate* t, double& x, double& y) { qthost::DialogUnitSize(t, x, y); }

void Runner::Fail(const Line& line, const std::string& message) const { throw Failure{line.number, message}; }

std::string Runner::Text(const Line& line, size_t index) const {
    if (index >= line.args.size() || line.args[index].kind != Arg::Text || !line.args[index].key.empty())
        Fail(line, "argument " + std::to_string(index + 1) + " of " + line.action + " must be a quoted text");
    return line.args[index].value;
}

long Runner::Number(const Line& line, size_t index) const {
    if (index >= line.args.size() || line.args[index].kind != Arg::Word)
        Fail(line, "argument " + std::to_string(index + 1) + " of " + line.action + " must be a number");
    const std::string& v = line.args[index].value;
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 0);
    if (v.empty() || *end) Fail(line, "not a number: " + v);
    return n;
}

std::string Runner::Path(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return workFolder_ + "/" + path;
}

namespace {

// Whether `path` names `folder` or something below it (".." and links resolved as far as they exist).
bool Inside(const std::string& path, const std::string& folder) {
    std::error_code ep, ef;
    std::filesystem::path p = std::filesystem::weakly_canonical(path, ep);
    std::filesystem::path f = std::filesystem::weakly_canonical(folder, ef);
    if (ep || ef) return false;
    auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fi == f.end();
}

} // namespace

// A file that a scenario line names: only in the working folder or the scenario's own folder
// ($SCN), so that a scenario cannot lean on, or write into, a place only one machine has. A file
// to be opened may also be a device (/dev/zero).
std::string Runner::Path(const Line& line, const std::string& path, Access access) const {
    std::string p = Path(path);
    if (allowOutside_ || Inside(p, workFolder_) || Inside(p, scnFolder_)) return p;
    if (access == Access::Read && p.rfind("/dev/", 0) == 0) return p;
    Fail(line, line.action + " names " + Quote(path) + ", outside the working folder: name it relative to the "
                   "working folder, or as $SCN/... for a fixture (setwise-scenario --allow-outside allows it)");
}

// A screenshot: in the working folder, or with --shots DIR in DIR/SCENARIO/.
std::string Runner::ShotPath(const Line& line) {
    std::string p = Path(line, Text(line, 0), Access::Write);
    if (shotsFolder_.empty() || Text(line, 0)[0] == '/') return p;
    std::filesystem::path to = std::filesystem::path(shotsFolder_) / name_ / Text(line, 0);
    std::error_code ec;
    std::filesystem::create_directories(to.parent_path(), ec);
    return to.string();
}

bool Runner::Ended(CWnd& dialog) {
    if (auto* d = dynamic_cast<CDialog*>(&dialog)) return d->IsEnded() || !d->m_hWnd;
    if (auto* s = dynamic_cast<CPropertySheet*>(&dialog)) return s->IsEnded() || !s->m_hWnd;
    return true;
}

std::string Runner::Caption(CWnd& dialog) {
    if (auto* s = dynamic_cast<CPropertySheet*>(&dialog)) return s->m_strCaption.str();
    return dialog.GetWindowText().str();
}

void Runner::Run(const std::vector<Line>& lines, const std::string& name) {
    name_ = name;
    const char* folder = std::getenv("SETWISE_SCENARIO_C_SOURCES");
    if (folder) {
        // Made afresh: what an earlier run of the file saved goes, and the folder tells that it ran.
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(folder) / name, ec);
        std::filesystem::create_directories(std::filesystem::path(folder) / name, ec);
    }
    bool saved = false;
    try {
        for (const Line& line : lines) Exec(line);
        CheckRoundTripExceptionsUsed();
        // The code of the state the file ends in, before the end look drives its sheets.
        saved = folder != nullptr;
        if (folder) SaveCSources(folder, name);
        if (std::getenv("SETWISE_SCENARIO_LOOK_CHECK")) CheckEndLooks();
    } catch (const Failure&) {
        // The code of a failed file is compiled on its own; a failure to save it adds nothing.
        if (folder && !saved) {
            try {
                SaveCSources(folder, name);
            } catch (const Failure&) {
            }
        }
        throw;
    }
}

void Runner::Exec(const Line& line) {
    frames_.push_back({&line, 0});
    try {
        if (!dialogs_.empty())
            ExecDialogAction(line, *dialogs_.back());
        else
            ExecProgramAction(line);
    } catch (...) {
        frames_.pop_back();
        throw;
    }
    Frame f = frames_.back();
    frames_.pop_back();
    if (f.next < line.children.size()) {
        const Line& unused = line.children[f.next];
        Fail(unused, "handler not used: " + unused.action + (unused.args.empty() ? "" : " " + Quote(unused.args[0].value)));
    }
}

const Line& Runner::NextHandler(const std::string& kind, const std::string& shown) {
    if (frames_.empty()) throw Failure{0, "unexpected " + kind + ": " + shown};
    Frame& f = frames_.back();
    if (f.next >= f.owner->children.size()) Fail(*f.owner, "unexpected " + kind + ": " + shown);
    const Line& h = f.owner->children[f.next++];
    if (h.action != kind) Fail(h, "expected " + h.action + ", but a " + kind + " was shown: " + shown);
    return h;
}

// ---------------------------------------------------------------------------------------------
// Answers to what the program opens

int Runner::MessageBox(const CString& text, const CString& caption, UINT type) {
    if (drive_) return DriveMessageBox(text, type);
    std::string shown = Quote(text.str()) + " (caption " + Quote(caption.str()) + ", icon " + IconName(type) + ")";
    const Line& h = NextHandler("msgbox", shown);
    std::string want = Text(h, 0);
    bool anyNumbers = false;
    for (size_t i = 2; i < h.args.size(); ++i)
        if (h.args[i].key == "numbers") {
            if (h.args[i].value != "any") Fail(h, "numbers= takes any");
            anyNumbers = true;
        }
    if (anyNumbers ? !MatchesNumberFormat(want, text.str()) : want != text.str())
        Fail(h, "expected message " + Quote(want) + ", shown " + shown);
    if (h.args.size() < 2 || h.args[1].kind != Arg::Word || !h.args[1].key.empty())
        Fail(h, "msgbox needs an answer: ok, yes, no or cancel");
    std::string answer = h.args[1].value;
    int result = -1;
    std::string offered;
    for (auto& [name, id] : Buttons(type)) {
        offered += (offered.empty() ? "" : ", ") + name;
        if (name == answer) result = id;
    }
    if (result < 0) Fail(h, "the message box has no button " + answer + " (it offers " + offered + ")");
    for (size_t i = 2; i < h.args.size(); ++i) {
        const Arg& a = h.args[i];
        if (a.key == "icon") {
            if (a.value != IconName(type)) Fail(h, "expected icon " + a.value + ", shown " + IconName(type));
        } else if (a.key == "caption") {
            if (a.value != caption.str())
                Fail(h, "expected caption " + Quote(a.value) + ", shown " + Quote(caption.str()));
        } else if (a.key != "numbers") {
            Fail(h, "unknown msgbox option: " + (a.key.empty() ? a.value : a.key));
        }
    }
    return result;
}

void Runner::RunModal(CWnd& dialog) {
    if (drive_) return DriveModal(dialog);
    std::string caption = Caption(dialog);
    if (autoNew_ && caption == "New Project" && dialog.m_hWnd) {
        // "new FAMILY PART": the user picks the family, then the part, then OK.
        autoNew_ = false;
        const Line& owner = *frames_.back().owner;
        auto pick = [&](UINT id, const std::string& text) {
            WndState* list = dialog.m_hWnd->Child(id);
            int index = -1;
            for (size_t i = 0; list && i < list->items.size(); ++i)
                if (list->items[i].str() == text) index = int(i);
            if (index < 0) Fail(owner, "the New Project dialog has no " + Quote(text));
            afxuser::Select(list, index);
        };
        pick(1001, autoFamily_);
        pick(1002, autoPart_);
        WndState* ok = dialog.m_hWnd->Child(IDOK);
        if (!ok || !afxuser::Click(ok)) Fail(owner, "OK of the New Project dialog cannot be pressed");
        if (!Ended(dialog)) Fail(owner, "the New Project dialog did not close");
        return;
    }
    const Line& h = NextHandler("dialog", "dialog " + Quote(caption));
    std::string want = Text(h, 0);
    if (want != caption) Fail(h, "expected dialog " + Quote(want) + ", shown dialog " + Quote(caption));
    dialogs_.push_back(&dialog);
    try {
        for (const Line& action : h.children) {
            if (Ended(dialog)) Fail(action, "the dialog " + Quote(caption) + " has already closed");
            Exec(action);
        }
    } catch (...) {
        dialogs_.pop_back();
        throw;
    }
    dialogs_.pop_back();
    if (!Ended(dialog)) Fail(h, "the dialog " + Quote(caption) + " is still open at the end of its block");
}

bool Runner::FileDialog(CFileDialogRequest& request) {
    if (autoFile_) {
        autoFile_ = false;
        request.chosenPath = Path(autoPath_).c_str();
        return true;
    }
    std::string shown = std::string(request.open ? "open" : "save") + " file dialog for " + Quote(request.fileName.str());
    const Line& h = NextHandler("file", shown);
    // Optional checks of what the dialog proposes: proposed="Untitled.c", and the folder it opens
    // in: folder="PATH".
    for (const Arg& a : h.args) {
        if (a.key == "proposed" && a.value != request.fileName.str())
            Fail(h, "the dialog proposes " + Quote(request.fileName.str()) + ", expected " + Quote(a.value));
        if (a.key == "folder" && !SameFolder(Path(a.value), request.folder.str()))
            Fail(h, "the dialog opens in " + Quote(request.folder.str()) + ", expected " + Quote(Path(a.value)));
    }
    if (!h.args.empty() && h.args[0].kind == Arg::Word && h.args[0].value == "cancel") return false;
    request.chosenPath = Path(h, Text(h, 0), request.open ? Access::Read : Access::Write).c_str();
    return true;
}

bool Runner::PrintDialog(CString& printerName) {
    NextHandler("print", "print dialog");
    printerName = "Scenario Printer";
    return true;
}

bool Runner::PrintSetup() {
    const Line& h = NextHandler("print-setup", "print setup dialog");
    return h.args.empty() || h.args[0].kind != Arg::Word || h.args[0].value != "cancel";
}

bool Runner::Print(const CPrintJob& job) {
    // The print handler answered the dialog; the job itself is recorded in the work folder.
    std::ofstream out(workFolder_ + "/printed.txt", std::ios::binary | std::ios::app);
    out << job.text.str();
    return true;
}

void Runner::ShellOpen(const CString& path) {
    const Line& h = NextHandler("shell", "open with the desktop: " + Quote(path.str()));
    std::string want = Text(h, 0);
    const std::string& p = path.str();
    if (p.size() < want.size() || p.compare(p.size() - want.size(), want.size(), want) != 0)
        Fail(h, "expected a path ending in " + Quote(want) + ", got " + Quote(p));
}

// ---------------------------------------------------------------------------------------------
// Program-level actions

void Runner::RunFixture(const Line& line) {
    std::string name = Text(line, 0);
    std::string lib = programFolder_ + "/libsetwise_test_fixtures.so";
    static HMODULE module = nullptr;
    if (!module) module = LoadLibrary(lib.c_str());
    if (!module) Fail(line, "cannot load " + lib);
    using Entry = int (*)(const char*);
    auto entry = reinterpret_cast<Entry>(GetProcAddress(module, "RunFixture"));
    if (!entry) Fail(line, "no RunFixture in " + lib);
    if (!entry(name.c_str())) Fail(line, "unknown fixture " + Quote(name));
}

void Runner::Start(const Line& line, const std::string& file) {
    if (started_) Fail(line, "the program has already started");
    started_ = true;
    AfxSetProgramPath(programPath_.c_str());
    SetCurrentDirectory(workFolder_.c_str());
    app_ = std::make_unique<CSetwiseApp>();
    static std::vector<std::string> args;
    static std::vector<char*> argv;
    args = {programPath_};
    if (!file.empty()) args.push_back(file);
    argv.clear();
    for (std::string& a : args) argv.push_back(a.data());
    app_->m_argc = int(argv.size());
    app_->m_argv = argv.data();
    if (!app_->InitInstance()) exited_ = true;
}

CMDIFrameWnd& Runner::Main(const Line& line) {
    if (!started_) Fail(line, "the program has not started");
    auto* main = app_ && !exited_ ? dynamic_cast<CMDIFrameWnd*>(app_->m_pMainWnd) : nullptr;
    if (!main || !main->m_hWnd) Fail(line, "the program has ended");
    return *main;
}

CView* Runner::ActiveView() const {
    auto* main = app_ ? dynamic_cast<CMDIFrameWnd*>(app_->m_pMainWnd) : nullptr;
    CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
    return child ? child->GetActiveView() : nullptr;
}

std::vector<std::string> SplitCodeLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> Runner::CodeLines(const Line& line) {
    Main(line);
    CView* view = ActiveView();
    if (!view || !view->m_hWnd) Fail(line, "no part window is open");
    return SplitCodeLines(view->m_hWnd->text.str());
}

// The same route as the real window's menus and toolbar take (CFrameWnd::RouteCommand).
void Runner::RouteCommand(const Line& line, UINT id) {
    CMDIFrameWnd& main = Main(line);
    if (main.IsCommandGreyed(id)) Fail(line, "the command " + std::to_string(id) + " is greyed");
    if (!main.RouteCommand(id)) Fail(line, "nobody handles the command " + std::to_string(id));
}

// The item with this text, below a pop-up of that text when one is named.
// A menu text as `text` names it: "&C" is found as "C" too.
static bool SameMenuText(const CString& item, const std::string& text) {
    if (item == text.c_str()) return true;
    std::string plain(static_cast<const char*>(item));
    std::erase(plain, '&');
    return plain == text;
}

static const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, const std::string& text, const char* popup) {
    for (const MenuItem& m : items) {
        if (!popup && !m.IsPopup() && SameMenuText(m.text, text)) return &m;
        const bool inPopup = popup && SameMenuText(m.text, popup);
        if (const MenuItem* found = FindMenuItem(m.popup, text, inPopup ? nullptr : popup)) return found;
    }
    return nullptr;
}

// The family's "Save Source As..." command, found by its menu text whatever its mnemonic
// ("Sa&ve Source As...", "S&ave Source As...").
UINT Runner::SaveSourceCommand(const Line& line) {
    CMenu shown = Main(line).BuildDisplayMenu();
    if (const MenuItem* m = FindMenuItem(shown.Items(), "Save Source As...", nullptr)) return m->id;
    Fail(line, "the active menu has no Save Source As command");
}

UINT Runner::MenuCommand(const Line& line, const std::string& popup, const std::string& text) {
    CMenu shown = Main(line).BuildDisplayMenu();
    if (const MenuItem* m = FindMenuItem(shown.Items(), text, popup.c_str())) return m->id;
    Fail(line, "the active menu has no " + popup + " > " + text + " command");
}

void Runner::CheckEndLooks() {
    Line line;
    line.action = "look-check";
    if (!started_ || exited_ || !dynamic_cast<CMDIFrameWnd*>(app_->m_pMainWnd)) return;
    CMDIFrameWnd& main = Main(line);
    std::string faults, watchdog;
    for (CMDIChildWnd* child : main.Children()) {
        main.MDIActivate(child);
        if (!dynamic_cast<CDeviceDocument*>(main.GetActiveDocument())) continue;
        const std::string title = main.GetActiveDocument()->GetTitle().str();
        std::string running = RunningWatchdogWrites(line);
        const std::string found = LookKeepsCode(line, {});
        if (!found.empty()) faults += title + ":\n" + found;
        if (running.empty()) running = RunningWatchdogWrites(line);
        if (!running.empty()) watchdog += title + ":\n" + running;
    }
    if (!faults.empty()) Fail(line, "at the end, a look at a sheet drops code lines:\n" + faults);
    if (!watchdog.empty()) Fail(line, "the code writes the watchdog's registers while it runs:\n" + watchdog);
}

std::string Runner::ModulePath(const Line& line, const CDeviceDocument& doc) {
    Dl_info module{};
    if (!dladdr(doc.GetRuntimeClass(), &module) || !module.dli_fname) Fail(line, "no module holds the document class");
    // The program loads its modules by a path relative to its own folder.
    std::string path = module.dli_fname;
    if (path[0] != '/') path = programPath_.substr(0, programPath_.rfind('/') + 1) + path;
    return path;
}

void Runner::SaveCSources(const std::string& folder, const std::string& name) {
    Line line;
    line.action = "save-c-sources";
    if (!started_ || exited_ || !dynamic_cast<CMDIFrameWnd*>(app_->m_pMainWnd)) return;
    CMDIFrameWnd& main = Main(line);
    std::vector<CMDIChildWnd*> children = main.Children();
    for (size_t n = 0; n < children.size(); ++n) {
        main.MDIActivate(children[n]);
        auto* doc = dynamic_cast<CDeviceDocument*>(main.GetActiveDocument());
        if (!doc) continue;
        const bool assembler = doc->deviceData.codeFormat != 0;
        if (assembler) RouteCommand(line, MenuCommand(line, "Code Format", "C"));
        // A folder per scenario: Save Source As writes through a temporary file of a fixed name.
        std::string base = folder + "/" + name + "/" + name + "-" + std::to_string(n + 1);
        std::filesystem::create_directories(folder + "/" + name);
        autoPath_ = base + ".c";
        autoFile_ = true;
        RouteCommand(line, SaveSourceCommand(line));
        if (autoFile_) Fail(line, "no file dialog was shown for Save Source As");
        if (assembler) RouteCommand(line, MenuCommand(line, "Code Format", "Asm"));

        // The part's own tables: those of a new document of its class.
        std::unique_ptr<CObject> made(doc->GetRuntimeClass()->CreateObject());
        auto* part = dynamic_cast<CDeviceDocument*>(made.get());
        if (!part) Fail(line, "cannot create a new document of the part");
        part->InitializePeripherals();
        std::ofstream out(base + ".sfr", std::ios::binary);
        out << ModulePath(line, *doc) << "\n";
        for (const auto& [id, p] : part->deviceData.periphs)
            for (const Reg& r : p.regs) out << r.name.str() << "\n";
        if (!out) Fail(line, "cannot write " + base + ".sfr");
    }
}

void Runner::ImportRegisters(const Line& line) {
    std::vector<std::pair<std::string, unsigned long>> sfrs;
    for (size_t i = 1; i < line.args.size(); ++i) {
        const Arg& sfr = line.args[i];
        if (sfr.key.empty()) Fail(line, "import takes NAME=VALUE after the part");
        char* end = nullptr;
        const unsigned long value = std::strtoul(sfr.value.c_str(), &end, 0);
        if (sfr.value.empty() || *end) Fail(line, "not a number: " + Quote(sfr.value));
        sfrs.emplace_back(sfr.key, value);
    }
    Import(line, Text(line, 0), sfrs);
}

void Runner::Import(const Line& line, const std::string& part,
                    const std::vector<std::pair<std::string, unsigned long>>& sfrs) {
    Main(line);
    static int imports = 0;
    const std::string path = "import-" + std::to_string(++imports) + ".kvp";
    const std::string xml = XmlConfigurationText(part, sfrs);
    const std::string file = Path(line, path, Access::Write);
    if (!(std::ofstream(file, std::ios::binary) << xml)) Fail(line, "cannot write " + path);
    const size_t windows = Main(line).Children().size();
    // The program imports once per run; each import here starts from an empty list as that one does.
    app_->importedSFRs.clear();
    app_->ImportXmlProject(file.c_str());
    if (Main(line).Children().size() != windows + 1) Fail(line, "the import opened no part window");
}

void Runner::New(const Line& line, const std::string& family, const std::string& part) {
    autoFamily_ = family;
    autoPart_ = part;
    autoNew_ = true;
    if (!started_)
        Start(line, "");
    else
        RouteCommand(line, 57600);
    if (autoNew_) {
        autoNew_ = false;
        Fail(line, "no New Project dialog was shown");
    }
}

void Runner::ExecProgramAction(const Line& line) {
    const std::string& a = line.action;
    if (a == "start") {
        // The file as the user types it; the program starts in the working folder.
        if (!line.args.empty()) Path(line, Text(line, 0), Access::Read);
        Start(line, line.args.empty() ? std::string() : Text(line, 0));
    } else if (a == "new") {
        New(line, Text(line, 0), Text(line, 1));
    } else if (a == "open" || a == "save-project" || a == "save-source") {
        autoPath_ = Path(line, Text(line, 0), a == "open" ? Access::Read : Access::Write);
        autoFile_ = true;
        UINT id = a == "open" ? 57601 : a == "save-project" ? 57604 : SaveSourceCommand(line);
        RouteCommand(line, id);
        if (autoFile_) {
            autoFile_ = false;
            Fail(line, "no file dialog was shown");
        }
    } else if (a == "command") {
        RouteCommand(line, UINT(Number(line, 0)));
    } else if (a == "close") {
        RouteCommand(line, 57602);
    } else if (a == "activate") {
        CMDIFrameWnd& main = Main(line);
        long n = Number(line, 0);
        if (n < 1 || size_t(n) > main.Children().size())
            Fail(line, "there are " + std::to_string(main.Children().size()) + " part windows");
        main.MDIActivate(main.Children()[size_t(n - 1)]);
    } else if (a == "expect-title") {
        CMDIFrameWnd& main = Main(line);
        std::string want = Text(line, 0);
        CDocument* doc = main.GetActiveDocument();
        std::string got = doc ? doc->GetTitle().str() : "";
        if (!doc) Fail(line, "no part window is open");
        if (got != want) Fail(line, "expected title " + Quote(want) + ", got " + Quote(got));
    } else if (a == "expect-register") {
        // Added: expect-register "NAME" MASK VALUE: the register of that name in the active
        // project (every one of that name, where peripherals share it; "ID:NAME" only the one of
        // peripheral ID) holds VALUE in the bits of MASK.
        CMDIFrameWnd& main = Main(line);
        auto* doc = dynamic_cast<CDeviceDocument*>(main.GetActiveDocument());
        if (!doc) Fail(line, "no part window is open");
        std::string name = Text(line, 0);
        int only = -1;
        if (const size_t colon = name.find(':'); colon != std::string::npos) {
            only = std::atoi(name.c_str());
            name = name.substr(colon + 1);
        }
        const long mask = Number(line, 1), want = Number(line, 2);
        int seen = 0;
        for (const auto& [id, p] : doc->deviceData.periphs)
            for (const Reg& r : p.regs) {
                if (r.name.str() != name || (only >= 0 && id != only)) continue;
                ++seen;
                if ((r.value & mask) != want) {
                    char got[64];
                    std::snprintf(got, sizeof got, "0x%02X (0x%02X in mask 0x%02lX), expected 0x%02lX", unsigned(r.value),
                                  unsigned(r.value & mask), mask, want);
                    Fail(line, name + " of peripheral " + std::to_string(id) + " holds " + got);
                }
            }
        if (!seen) Fail(line, "the project has no register " + Quote(name));
    } else if (a == "expect-windows") {
        long want = Number(line, 0);
        size_t got = started_ && !exited_ ? Main(line).Children().size() : 0;
        if (got != size_t(want)) Fail(line, "expected " + std::to_string(want) + " part windows, there are " + std::to_string(got));
    } else if (a == "expect-menu") {
        CMenu shown = Main(line).BuildDisplayMenu();
        UINT id = UINT(Number(line, 0));
        if (line.args.size() < 2) Fail(line, "expect-menu needs checked, unchecked, absent, present, greyed or enabled");
        std::string want = line.args[1].value;
        const MenuItem* m = shown.Find(id);
        // Added: the states greyed and enabled, and after the state a text that the item's text
        // as shown must end with (expect-menu 57616 enabled "/a.tqn" for the first recent file).
        std::string got = !m ? "absent" : (want == "greyed" || want == "enabled") ? (m->grayed ? "greyed" : "enabled")
                          : m->checked ? "checked" : "unchecked";
        bool ok = want == "present" ? m != nullptr : want == got;
        if (!ok) Fail(line, "expected menu item " + std::to_string(id) + " " + want + ", it is " + got);
        std::string text = m ? m->text.str() : "", end = line.args.size() > 2 ? Text(line, 2) : "";
        if (text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0)
            Fail(line, "menu item " + std::to_string(id) + " reads " + Quote(text) + ", expected it to end with " + Quote(end));
    } else if (a == "expect-code" || a == "expect-no-code") {
        std::string want = Text(line, 0);
        auto lines = CodeLines(line);
        bool found = std::find(lines.begin(), lines.end(), want) != lines.end();
        if (a == "expect-code" && !found) Fail(line, "no code line " + Quote(want));
        if (a == "expect-no-code" && found) Fail(line, "a code line is " + Quote(want));
    } else if (a == "expect-code-lines") {
        long n = Number(line, 0);
        if (n < 1 || size_t(n) + 1 != line.args.size()) Fail(line, "expect-code-lines: the count does not match the lines given");
        auto lines = CodeLines(line);
        std::string first = Text(line, 1);
        auto at = std::find(lines.begin(), lines.end(), first);
        if (at == lines.end()) Fail(line, "no code line " + Quote(first));
        for (long i = 1; i < n; ++i) {
            std::string want = Text(line, size_t(i + 1));
            auto it = at + i;
            if (it == lines.end()) Fail(line, "the code ends before " + Quote(want));
            if (*it != want) Fail(line, "line " + std::to_string(i + 1) + " is " + Quote(*it) + ", expected " + Quote(want));
        }
    } else if (a == "expect-code-file") {
        Main(line);
        std::string p = Path(line, Text(line, 0), Access::Read), data;
        if (!ReadFile(p, data)) Fail(line, "cannot read " + p);
        CView* view = ActiveView();
        if (!view) Fail(line, "no part window is open");
        if (view->m_hWnd->text.str() != data) Fail(line, "the code window differs from " + p);
    } else if (a == "screenshot") {
        std::string p = ShotPath(line);
        if (!qthost::GrabToPng(Main(line).m_hWnd, p.c_str())) Fail(line, "cannot write " + p);
    } else if (a == "expect-on-screen") {
        CString fault = qthost::CheckShown(Main(line).m_hWnd, qthost::ShownCheck::OnScreen);
        if (!fault.IsEmpty()) Fail(line, fault.str());
    } else if (a == "test-modules") {
        // The program runs as if installed beside the test family modules.
        if (started_) Fail(line, "test-modules must come before the program starts");
        programPath_ = programFolder_ + "/testprogram/Setwise";
    } else if (a == "without-component") {
        AfxUnregisterComponent(Text(line, 0).c_str());
    } else if (a == "screen") {
        screenW_ = int(Number(line, 0));
        screenH_ = int(Number(line, 1));
    } else if (a == "fixture") {
        RunFixture(line);
    } else if (a == "roundtrip-except") {
        // Added: roundtrip-except "PAGE" ID... what=ASPECTS [parts=FIRST-LAST] lets the round
        // trips after it in the file accept that these aspects of these controls of that page show
        // otherwise on reopening, on those parts (RoundTrip.cpp).
        RoundTripExcept(line);
    } else if (a == "expect-sheets-fit") {
        // Added: expect-sheets-fit W H [FAMILY:COMMAND[:high]=WxH ...] [texts-whole]: on this
        // scenario's screen, the sheet of every Peripherals command of every part of every family
        // asks for at most W x H pixels (its pages whole, without scroll bars), in the resolution
        // the view starts in and at high resolution; FAMILY:COMMAND=WxH gives the sheet of that
        // family's command a size of its own, with ":high" at high resolution. With texts-whole,
        // in the same walk, every status text of every page in the resolution the view starts in
        // is whole in its label in its widest form, as the page shows it and after each of its
        // radios is chosen in turn (StatusTexts.h).
        std::map<SheetKey, CSize> allowed;
        bool texts = false;
        for (size_t i = 2; i < line.args.size(); ++i) {
            const Arg& arg = line.args[i];
            if (arg.kind == Arg::Word && arg.key.empty() && arg.value == "texts-whole") {
                texts = true;
                continue;
            }
            const size_t colon = arg.key.find(':');
            const bool high = arg.key.size() > 5 && arg.key.compare(arg.key.size() - 5, 5, ":high") == 0;
            CSize size;
            if (colon == std::string::npos || std::sscanf(arg.value.c_str(), "%dx%d", &size.cx, &size.cy) != 2)
                Fail(line, "expect-sheets-fit: an exception is FAMILY:COMMAND=WxH or FAMILY:COMMAND:high=WxH");
            allowed[{arg.key.substr(0, colon), UINT(std::strtoul(arg.key.c_str() + colon + 1, nullptr, 0)), high}] = size;
        }
        SheetsFit(line, {int(Number(line, 0)), int(Number(line, 1))}, allowed, texts);
    } else if (a == "expect-grids-whole") {
        // Added: expect-grids-whole [FAMILY=TEXT ...]: every grid on the pages of every Peripherals
        // sheet of every part of every family, at both resolutions, shows every unmerged cell text
        // whole within its cell as its page fills it on opening; FAMILY=TEXT lets that family's
        // grids cut that cell text, and fails where none does.
        std::set<std::pair<std::string, std::string>> excused;
        for (const Arg& arg : line.args) {
            if (arg.key.empty()) Fail(line, "expect-grids-whole: an exception is FAMILY=TEXT");
            excused.insert({arg.key, arg.value});
        }
        GridsWhole(line, excused);
    } else if (a == "expect-unchanged-ok") {
        // Added: expect-unchanged-ok ["FAMILY" ...] [NAME:COMMAND ...]: the sheet of every
        // Peripherals command of every part (of every family, or of those named), ended with OK as
        // it opened, every page looked at, leaves the project unmodified; but the command's sheet of
        // the family or part NAME, which must mark it.
        std::set<std::string> families;
        std::set<std::pair<std::string, UINT>> marking;
        for (size_t i = 0; i < line.args.size(); ++i) {
            const std::string& arg = line.args[i].value;
            const size_t colon = arg.rfind(':');
            if (line.args[i].kind == Arg::Text)
                families.insert(arg);
            else if (colon != std::string::npos)
                marking.emplace(arg.substr(0, colon), UINT(std::strtoul(arg.c_str() + colon + 1, nullptr, 0)));
            else
                Fail(line, "expect-unchanged-ok: " + arg + " is neither a quoted family nor NAME:COMMAND");
        }
        UnchangedOk(line, families, marking);
    } else if (a == "expect-ok-keeps-paging") {
        // Added: expect-ok-keeps-paging [COMMAND...]: the sheet of each command given (of every
        // Peripherals command of the active part when none is), ended with OK as it opened, every
        // page looked at, message boxes declined, leaves the code's SFR page switch lines as they
        // were: each in its function, before the same line (after an import: the import gave each
        // record the page switch lines its pages give it).
        OkKeepsPaging(line);
    } else if (a == "expect-changes-mark") {
        // Added: expect-changes-mark ["FAMILY" ...]: the active part (each part of the families
        // named, made new) is saved as a project, closed, and opened
        // again before each of these: each page of each Peripherals sheet changed on its own, then
        // OK; each sheet as it opened, every page looked at, then OK; Reset All answered Yes, and
        // No. Closing then asks "Save changes to TITLE?" whenever the code or a clock differs from
        // the project's, and asks nothing while the project's bytes are those of its file.
        ChangesMark(line);
    } else if (a == "expect-unreached-paging-as-new") {
        // Added: expect-unreached-paging-as-new "FAMILY" "PART" [except=ID ...]: after an import of
        // PART, a new document of it is made (and closed again); every record the import gave no
        // value, but the excepted ones, holds the page switch lines, in its prefixes and register
        // texts, that the new one holds.
        UnreachedPagingAsNew(line);
    } else if (a == "expect-look-keeps-code") {
        // Added: expect-look-keeps-code [COMMAND...]: the sheet of each command given (of every
        // Peripherals command of the active part when none is), ended with OK at once, and again
        // with each of its other pages shown alone before OK, message boxes declined, drops no
        // line of the code, in C and in assembler whichever the view shows, each in its function.
        ExpectLookKeepsCode(line);
    } else if (a == "expect-import-ok-keeps-code") {
        // Added: expect-import-ok-keeps-code "PART" VALUE... [alone] [except=COMMAND:REGISTER[:PART] ...]:
        // the part (every part of the family that an import can name, when a family is named)
        // imported with every register of its tables at VALUE (all at once, or with `alone` each
        // register on its own), then the sheet of each Peripherals command ended with OK as it
        // opened, every page looked at, message boxes declined: the code keeps every line, in C and
        // in assembler, each in its function, and neither after the import nor after the sheets writes a register of a
        // counter array watchdog while it runs. VALUE is a number or ^N (the register's reset value XOR N); a register
        // that VALUE leaves at its reset value is not imported. An exception lets OK on that
        // command change the lines that write that register (on that part only, when one is
        // named; a name ending in "*" covers the registers it begins), with the page switches of
        // their function and its head and call where the function comes or goes: a family's rule.
        // An exception that no import needs fails the line.
        ImportOkKeepsCode(line);
    } else if (a == "roundtrip-pages" || a == "roundtrip-family") {
        // Added: every Peripherals page of the active part (roundtrip-pages [VARIANT]) or of each
        // part of the family (roundtrip-family "FAMILY", the N-th part with variant N) shows again
        // what it stored, after reopening its sheet and after saving and reopening the project
        // (RoundTrip.cpp).
        if (a == "roundtrip-pages")
            RoundTripPages(line);
        else
            RoundTripFamily(line, Text(line, 0));
    } else if (a == "activation-pages" || a == "activation-family" || a == "nested-pages" || a == "nested-family") {
        // Added: activation-pages [VARIANT] / activation-family "FAMILY": every page, active
        // again after its registers were put back to their reset values, and, in a sheet of
        // several pages, shown again after changes and Resets on the others, shows what it shows
        // when its sheet is opened again; nested-pages [VARIANT] / nested-family "FAMILY": every
        // page, after the dialogs that its push buttons open (a dialog nested deeper stored, the
        // one the button opened cancelled), shows what it shows when its sheet is opened again
        // (RoundTrip.cpp). The roundtrip-except lines of the file apply; command=ID drives
        // a command that no menu carries as well.
        Walk(line, a);
    } else if (a == "expect-watchdog-stop-kept") {
        // Added: expect-watchdog-stop-kept "LINE" "FAMILY"...: on every part of these families,
        // with the watchdog of the counter array turned off ("Enable Watchdog Timer" unticked,
        // OK), LINE stays in the code after any one control of that sheet is changed and the
        // sheet ended with OK; a LINE ending in "*" is the start of a code line (RoundTrip.cpp).
        std::vector<std::string> families;
        for (size_t i = 1; i < line.args.size(); ++i) families.push_back(Text(line, i));
        if (families.empty()) Fail(line, "expect-watchdog-stop-kept needs a code line and families");
        WatchdogStopKept(line, Text(line, 0), families);
    } else if (a == "import") {
        // Added: import "PART" NAME=VALUE... writes an XML configuration of that part with these
        // register values (decimal or 0x hexadecimal) into the working folder and imports it as
        // a file named on the command line is, into the running program.
        ImportRegisters(line);
    } else if (a == "copy") {
        // Added: copy "FROM" "TO" copies a file, e.g. a fixture into the working folder.
        std::string from = Path(line, Text(line, 0), Access::Read), to = Path(line, Text(line, 1), Access::Write), data;
        if (!ReadFile(from, data)) Fail(line, "cannot read " + from);
        if (!(std::ofstream(to, std::ios::binary) << data)) Fail(line, "cannot write " + to);
    } else if (a == "delete") {
        // Added: delete "PATH" removes a file, as another program might while Setwise runs.
        std::string p = Path(line, Text(line, 0), Access::Write);
        if (std::remove(p.c_str()) != 0) Fail(line, "cannot delete " + p);
    } else if (a == "expect-file") {
        std::string pa = Path(line, Text(line, 0), Access::Read), pb = Path(line, Text(line, 1), Access::Read), ba, bb;
        if (!ReadFile(pa, ba)) Fail(line, "cannot read " + pa);
        if (!ReadFile(pb, bb)) Fail(line, "cannot read " + pb);
        if (ba != bb) {
            size_t at = 0;
            while (at < ba.size() && at < bb.size() && ba[at] == bb[at]) ++at;
            Fail(line, "files differ at byte " + std::to_string(at) + " (sizes " + std::to_string(ba.size()) +
                           " and " + std::to_string(bb.size()) + ")");
        }
    } else if (a == "expect-bytes") {
        std::string p = Path(line, Text(line, 0), Access::Read), data;
        if (!ReadFile(p, data)) Fail(line, "cannot read " + p);
        long offset = Number(line, 1);
        std::string hex = Text(line, 2), want;
        std::string digits;
        for (char c : hex)
            if (c != ' ') digits += c;
        if (digits.size() % 2) Fail(line, "odd number of hex digits");
        for (size_t i = 0; i < digits.size(); i += 2) want += char(std::stoi(digits.substr(i, 2), nullptr, 16));
        if (offset < 0 || size_t(offset) + want.size() > data.size())
            Fail(line, "the file has " + std::to_string(data.size()) + " bytes");
        std::string got = data.substr(size_t(offset), want.size());
        if (got != want) {
            std::string gotHex;
            char buf[4];
            for (unsigned char c : got) {
                std::snprintf(buf, sizeof buf, "%02X ", c);
                gotHex += buf;
            }
            Fail(line, "expected " + hex + " at " + std::to_string(offset) + ", got " + gotHex);
        }
    } else {
        Fail(line, "unknown action: " + a);
    }
}

// ---------------------------------------------------------------------------------------------
// Actions inside a dialog

WndState* Runner::Control(CWnd& dialog, const Line& line, size_t argIndex) {
    UINT id = UINT(Number(line, argIndex));
    WndState* w = nullptr;
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog)) {
        if (CPropertyPage* page = sheet->GetActivePage())
            if (page->m_hWnd) w = page->m_hWnd->Child(id);
        if (!w && sheet->m_hWnd) w = sheet->m_hWnd->Child(id);
    } else if (dialog.m_hWnd) {
        w = dialog.m_hWnd->Child(id);
    }
    if (!w) Fail(line, "no control " + std::to_string(id) + " in " + Quote(Caption(dialog)));
    return w;
}

static std::string Refusal(WndState* w) {
    if (!w->IsEffectivelyVisible()) return "hidden";
    if (!w->IsEffectivelyEnabled()) return "disabled";
    return "not of a kind that takes this action";
}

std::string Runner::PressButton(CWnd& dialog, UINT id, const char* what) {
    WndState* b = dialog.m_hWnd ? dialog.m_hWnd->Child(id) : nullptr;
    if (b) {
        if (!afxuser::Click(b)) return std::string("the ") + what + " button is " + Refusal(b);
    } else if (!dynamic_cast<CPropertySheet*>(&dialog) && (id == IDOK || id == IDCANCEL)) {
        dialog.OnCommand(MAKEWPARAM(id, BN_CLICKED), 0);
        AfxPumpPostedMessages();
    } else {
        return std::string("no ") + what + " button in " + Quote(Caption(dialog));
    }
    return "";
}

void Runner::ExecDialogAction(const Line& line, CWnd& dialog) {
    const std::string& a = line.action;
    auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);

    auto pressButton = [&](UINT id, const char* what) {
        std::string refusal = PressButton(dialog, id, what);
        if (!refusal.empty()) Fail(line, refusal);
    };

    if (a == "page") {
        if (!sheet) Fail(line, "not a property sheet: " + Quote(Caption(dialog)));
        std::string caption = Text(line, 0);
        int index = -1;
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (sheet->GetPage(i)->GetCaption().str() == caption) index = i;
        if (index < 0) Fail(line, "no page " + Quote(caption));
        sheet->SetActivePage(index);
        AfxPumpPostedMessages();
    } else if (a == "click") {
        WndState* w = Control(dialog, line);
        if (!afxuser::Click(w)) Fail(line, "control " + std::to_string(w->id) + " is " + Refusal(w));
    } else if (a == "check" || a == "uncheck") {
        WndState* w = Control(dialog, line);
        bool want = a == "check";
        if ((w->check == BST_CHECKED) != want && !afxuser::Click(w))
            Fail(line, "control " + std::to_string(w->id) + " is " + Refusal(w));
    } else if (a == "type") {
        WndState* w = Control(dialog, line);
        if (!afxuser::Type(w, Text(line, 1).c_str()))
            Fail(line, "control " + std::to_string(w->id) + " is " + (w->style & ES_READONLY ? std::string("read-only") : Refusal(w)));
    } else if (a == "focus") {
        WndState* w = Control(dialog, line);
        if (!afxuser::Focus(w)) Fail(line, "control " + std::to_string(w->id) + " is " + Refusal(w));
    } else if (a == "select") {
        WndState* w = Control(dialog, line);
        int index = -1;
        if (line.args.size() > 1 && line.args[1].kind == Arg::Word && line.args[1].value.size() > 1 &&
            line.args[1].value[0] == '#') {
            index = std::atoi(line.args[1].value.c_str() + 1);
        } else {
            std::string item = Text(line, 1);
            for (size_t i = 0; i < w->items.size(); ++i)
                if (w->items[i].str() == item) {
                    index = int(i);
                    break;
                }
            if (index < 0) Fail(line, "no item " + Quote(item) + " in control " + std::to_string(w->id));
        }
        if (!afxuser::Select(w, index))
            Fail(line, "cannot select item " + std::to_string(index) + " of control " + std::to_string(w->id) +
                           " (" + Refusal(w) + ")");
    } else if (a == "dblclick") {
        WndState* w = Control(dialog, line);
        if (!afxuser::DoubleClick(w)) Fail(line, "control " + std::to_string(w->id) + " is " + Refusal(w));
    } else if (a == "slide") {
        WndState* w = Control(dialog, line);
        if (!afxuser::Slide(w, int(Number(line, 1)))) Fail(line, "control " + std::to_string(w->id) + " is " + Refusal(w));
    } else if (a == "scroll") {
        WndState* w = Control(dialog, line);
        int pos = line.args.size() > 2 ? int(Number(line, 2)) : w->pos;
        if (!afxuser::Scroll(w, UINT(Number(line, 1)), pos))
            Fail(line, "control " + std::to_string(w->id) + " is " + Refusal(w));
    } else if (a == "ok") {
        pressButton(IDOK, "OK");
    } else if (a == "cancel") {
        pressButton(IDCANCEL, "Cancel");
    } else if (a == "reset") {
        if (!sheet) Fail(line, "not a property sheet: " + Quote(Caption(dialog)));
        pressButton(8888, "Reset");
    } else if (a == "expect-no-control") {
        // Added: expect-no-control ID: the page has no control of that id (a pin the package lacks).
        const UINT id = UINT(Number(line, 0));
        WndState* w = nullptr;
        if (sheet) {
            if (CPropertyPage* page = sheet->GetActivePage())
                if (page->m_hWnd) w = page->m_hWnd->Child(id);
        } else if (dialog.m_hWnd) {
            w = dialog.m_hWnd->Child(id);
        }
        if (w) Fail(line, "control " + std::to_string(id) + " is there");
    } else if (a == "expect-text") {
        WndState* w = Control(dialog, line);
        std::string want = Text(line, 1);
        if (w->text.str() != want) Fail(line, "expected text " + Quote(want) + ", got " + Quote(w->text.str()));
    } else if (a == "expect-checked" || a == "expect-unchecked" || a == "expect-indeterminate") {
        WndState* w = Control(dialog, line);
        std::string want = a.substr(7);
        if (CheckName(w->check) != want)
            Fail(line, "expected control " + std::to_string(w->id) + " " + want + ", it is " + CheckName(w->check));
    } else if (a == "expect-enabled" || a == "expect-disabled") {
        WndState* w = Control(dialog, line);
        bool want = a == "expect-enabled";
        if (w->enabled != want)
            Fail(line, "expected control " + std::to_string(w->id) + (want ? " enabled" : " disabled"));
    } else if (a == "expect-visible" || a == "expect-hidden") {
        WndState* w = Control(dialog, line);
        bool want = a == "expect-visible";
        if (w->visible != want)
            Fail(line, "expected control " + std::to_string(w->id) + (want ? " visible" : " hidden"));
    } else if (a == "expect-items") {
        WndState* w = Control(dialog, line);
        std::vector<std::string> want, got;
        for (size_t i = 1; i < line.args.size(); ++i) want.push_back(Text(line, i));
        for (const CString& s : w->items) got.push_back(s.str());
        if (want != got) {
            std::string g;
            for (auto& s : got) g += (g.empty() ? "" : " ") + Quote(s);
            Fail(line, "items are " + (g.empty() ? std::string("none") : g));
        }
    } else if (a == "expect-item" || a == "expect-no-item") {
        // One item offered, or not offered, among the combo or list items.
        WndState* w = Control(dialog, line);
        const std::string want = Text(line, 1);
        bool found = false;
        for (const CString& s : w->items) found = found || s.str() == want;
        if (found != (a == "expect-item")) Fail(line, found ? "the item " + Quote(want) + " is offered" : "no item " + Quote(want));
    } else if (a == "expect-selected") {
        WndState* w = Control(dialog, line);
        std::string want = Text(line, 1);
        std::string got = w->curSel >= 0 && w->curSel < int(w->items.size()) ? w->items[size_t(w->curSel)].str() : "";
        if (got != want) Fail(line, "expected selection " + Quote(want) + ", got " + Quote(got));
    } else if (a == "expect-pages") {
        if (!sheet) Fail(line, "not a property sheet: " + Quote(Caption(dialog)));
        std::vector<std::string> want, got;
        for (size_t i = 0; i < line.args.size(); ++i) want.push_back(Text(line, i));
        for (int i = 0; i < sheet->GetPageCount(); ++i) got.push_back(sheet->GetPage(i)->GetCaption().str());
        if (want != got) {
            std::string g;
            for (auto& s : got) g += (g.empty() ? "" : " ") + Quote(s);
            Fail(line, "pages are " + g);
        }
    } else if (a == "screenshot") {
        std::string p = ShotPath(line);
        if (!qthost::GrabToPng(dialog.m_hWnd, p.c_str())) Fail(line, "cannot write " + p);
    } else if (a == "expect-on-screen" || a == "expect-fits-screen" || a == "expect-tabs-whole" ||
               a == "expect-caption-whole" || a == "expect-no-side-scroll" || a == "expect-pages-fill" ||
               a == "expect-grid-aligned") {
        // Added: expect-no-side-scroll (no horizontal scroll bar on the pages), expect-pages-fill
        // (no blank strip beside the widest page) and expect-grid-aligned GRID (cells and their
        // texts whole, pin buttons under the grid centred under their columns).
        // What the real window shows, laid out by the Qt host on this scenario's screen.
        using qthost::ShownCheck;
        ShownCheck check = a == "expect-on-screen"     ? ShownCheck::OnScreen
                           : a == "expect-fits-screen" ? ShownCheck::FitsScreen
                           : a == "expect-tabs-whole"  ? ShownCheck::TabsWhole
                           : a == "expect-no-side-scroll" ? ShownCheck::NoSideScroll
                           : a == "expect-pages-fill"  ? ShownCheck::PagesFill
                           : a == "expect-grid-aligned" ? ShownCheck::GridAligned
                                                       : ShownCheck::CaptionWhole;
        std::vector<UINT> ids;
        for (size_t i = 0; i < line.args.size(); ++i) ids.push_back(UINT(Number(line, i)));
        if (ids.empty()) ids.push_back(0);
        for (UINT id : ids) {
            CString fault = qthost::CheckShown(dialog.m_hWnd, check, id);
            if (!fault.IsEmpty()) Fail(line, fault.str());
        }
    } else if (a == "expect-file" || a == "expect-bytes") {
        ExecProgramAction(line);
    } else if (a == "grid" || a == "expect-cell" || a == "expect-cell-color" || a == "expect-grid-size") {
        WndState* w = Control(dialog, line);
        const GridExtra* g = GridExtra::Find(w);
        if (!g) Fail(line, "control " + std::to_string(w->id) + " is not a grid");
        int row = int(std::clamp(Number(line, 1), -1L, 0x7FFFFFFFL));
        int col = int(std::clamp(Number(line, 2), -1L, 0x7FFFFFFFL));
        std::string cell = "cell " + std::to_string(row) + "," + std::to_string(col);
        if (a == "grid") {
            if (!afxuser::ClickCell(w, row, col))
                Fail(line, "cannot click " + cell + " of control " + std::to_string(w->id) + " (" +
                               (g->InRange(row, col) ? Refusal(w) : "outside the grid") + ")");
        } else if (a == "expect-grid-size") {
            // Added: expect-grid-size ID ROWS COLUMNS: the rows and columns the grid shows (a row or
            // column of no height or width is not seen).
            int rows = 0, cols = 0;
            for (int r = 0; r < g->Rows(); ++r) rows += g->RowHeight(r) > 0;
            for (int c = 0; c < g->Cols(); ++c) cols += g->ColWidth(c) > 0;
            if (rows != row || cols != col)
                Fail(line, "the grid shows " + std::to_string(rows) + " x " + std::to_string(cols) + " cells");
        } else if (!g->InRange(row, col)) {
            Fail(line, cell + " is outside the grid of " + std::to_string(g->Rows()) + " x " + std::to_string(g->Cols()));
        } else if (a == "expect-cell") {
            std::string want = Text(line, 3), got = g->Text(row, col).str();
            if (got != want) Fail(line, "expected " + cell + " " + Quote(want) + ", got " + Quote(got));
        } else {
            unsigned long want = (unsigned long)Number(line, 3), got = g->BackColor(row, col);
            if (got != want)
                Fail(line, "expected " + cell + " colour " + FormatString("0x%06lX", want).str() + ", got " +
                               FormatString("0x%06lX", got).str());
        }
    } else {
        Fail(line, "unknown action inside a dialog: " + a);
    }
}

} // namespace scenario
