// The scripted host: runs one scenario file against the program in this process and answers
// every message box, file dialog, print job and modal dialog from the script.
#pragma once

#include "Host.h"
#include "ScriptParser.h"
#include "StatusTexts.h"
#include "afxwin.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class CSetwiseApp;
class CMDIFrameWnd;
class CView;
class CDeviceDocument;

namespace scenario {

// A text in double quotes, with the escapes of the scenario language.
std::string Quote(const std::string& s);

// The lines of a generated file (CR LF line ends).
std::vector<std::string> SplitCodeLines(const std::string& text);

struct Failure {
    int line;
    std::string message;
};

// A roundtrip-except line: what a family's rule makes a page show otherwise on reopening.
struct RoundTripException {
    int line = 0;
    std::string page;
    std::set<UINT> ids;
    unsigned what = 0;                  // the aspects the rule changes (RoundTrip.cpp)
    long firstPart = -1, lastPart = -1; // the device ids the rule covers (-1: every part)
    std::map<UINT, unsigned> needed;    // per control, the aspects in which some round trip differed
};

class Runner : public CHost {
public:
    Runner(std::string scnFolder, std::string workFolder, std::string programFolder);

    // Runs the lines of one file; throws Failure on the first failed expectation. With
    // SETWISE_SCENARIO_C_SOURCES=FOLDER set, the C source of every open part window is saved at
    // the end (before the end look below), after a failure too, as FOLDER/NAME/NAME-N.c (Save
    // Source As, after Code Format C when it shows assembler, and back), and beside it NAME-N.sfr:
    // the module that made the document, then the register names of its part's tables, one a
    // line. FOLDER/NAME is emptied first.
    // With SETWISE_SCENARIO_LOOK_CHECK set, a file that passed ends with expect-look-keeps-code on
    // every open part window (CheckEndLooks). The code, before the look and after it, writes no
    // register of a counter array watchdog while it runs (RunningWatchdogWrites).
    void Run(const std::vector<Line>& lines, const std::string& name = "");

    // Files that scenario lines name may lie anywhere (a person running a scenario by hand).
    void AllowOutside() { allowOutside_ = true; }
    // Screenshots named relative go to FOLDER/NAME/ instead of the working folder.
    void ShotsFolder(const std::string& folder) { shotsFolder_ = folder; }

    // CHost
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    void RunModal(CWnd& dialog) override;
    bool FileDialog(CFileDialogRequest& request) override;
    bool PrintDialog(CString& printerName) override;
    bool PrintSetup() override;
    bool Print(const CPrintJob& job) override;
    int ScreenWidth() override { return screenW_; }
    int ScreenHeight() override { return screenH_; }
    void ShellOpen(const CString& path) override;
    int LogicalDpiX() override;
    int LogicalDpiY() override;
    void DialogUnitSize(const DlgTemplate* t, double& x, double& y) override;
    void ExitRequested() override { exited_ = true; }
    // The sheet whose status texts are measured follows its windows.
    void WindowChanged(WndState* wnd, UINT what) override;
    void WindowDestroyed(WndState* wnd) override;

    ~Runner() override;

private:
    struct Frame {
        const Line* owner;
        size_t next = 0;
    };

    void Exec(const Line& line);
    void ExecProgramAction(const Line& line);
    void ExecDialogAction(const Line& line, CWnd& dialog);
    const Line& NextHandler(const std::string& kind, const std::string& shown);
    [[noreturn]] void Fail(const Line& line, const std::string& message) const;

    WndState* Control(CWnd& dialog, const Line& line, size_t argIndex = 0);
    std::string Text(const Line& line, size_t index) const;
    long Number(const Line& line, size_t index) const;
    std::string Path(const std::string& path) const;
    enum class Access { Read, Write };
    // Path() of a file named by a script line, refused outside the working folder and $SCN.
    std::string Path(const Line& line, const std::string& path, Access access) const;
    std::string ShotPath(const Line& line);
    static bool Ended(CWnd& dialog);
    static std::string Caption(CWnd& dialog);
    void RunFixture(const Line& line);
    void Start(const Line& line, const std::string& file);
    // File New through the New Project dialog (the program starts with it when it has not).
    void New(const Line& line, const std::string& family, const std::string& part);
    CMDIFrameWnd& Main(const Line& line);
    CView* ActiveView() const;
    std::vector<std::string> CodeLines(const Line& line);
    // The lines of the active part's code that write something, each with its function: in the
    // language the view shows, then in the other one as the document generates it.
    std::vector<std::string> LinesInBothLanguages(const Line& line);
    void RouteCommand(const Line& line, UINT id);
    UINT SaveSourceCommand(const Line& line);
    UINT MenuCommand(const Line& line, const std::string& popup, const std::string& text);
    void SaveCSources(const std::string& folder, const std::string& name);
    // The module file that holds the document's class.
    std::string ModulePath(const Line& line, const CDeviceDocument& doc);
    // An empty text when the dialog's button was pressed, else why it was not.
    static std::string PressButton(CWnd& dialog, UINT id, const char* what);

    // roundtrip-pages and roundtrip-family (RoundTrip.cpp): every page of the Peripherals sheets
    // of the active part, or of each part of a family, changed, stored, reopened and compared;
    // then the project saved, reopened and compared again. RoundTripPart returns the mismatches;
    // its variant picks which other radio or list item each change chooses; `offMenu` are further
    // commands (command=ID options) whose sheets no menu opens.
    // roundtrip-except "PAGE" ID... what=ASPECT[,ASPECT] [parts=FIRST-LAST]: the round trips after
    // it in the file accept that these controls of the page with that caption show the named
    // aspects (checked, enabled, text, selection, shown) otherwise on reopening its sheet, on the
    // parts whose device ids lie in the range, as a rule of the family's page makes them (the
    // scenario states the rule in a comment); everything else of those controls is compared.
    // import "PART" NAME=VALUE...: an XML configuration written and imported.
    void ImportRegisters(const Line& line);
    void Import(const Line& line, const std::string& part,
                const std::vector<std::pair<std::string, unsigned long>>& sfrs);
    // expect-import-ok-keeps-code (RoundTrip.cpp): after an import, OK on each sheet as it
    // opened keeps the code, but the lines of the (command, register) exceptions.
    void ImportOkKeepsCode(const Line& line);
    // expect-unreached-paging-as-new "FAMILY" "PART" [except=ID ...] (RoundTrip.cpp): the
    // records the active import did not reach keep a new document's page switch lines.
    void UnreachedPagingAsNew(const Line& line);
    struct Drive;
    void RoundTripExcept(const Line& line);
    void RoundTripPages(const Line& line);
    void RoundTripFamily(const Line& line, const std::string& family);
    std::string RoundTripPart(const Line& line, int variant, const std::set<UINT>& greyed,
                              const std::vector<UINT>& offMenu = {});
    // activation-pages/-family and nested-pages/-family (RoundTrip.cpp): each page shown
    // again after changes and Resets on the other pages of its sheet, and each page after the
    // dialogs its push buttons open, must show what its sheet shows when opened again.
    using Commands = std::vector<std::pair<UINT, std::string>>;
    Commands WalkedCommands(const Line& line, const std::vector<UINT>& offMenu, long& deviceId);
    std::string ActivationPart(const Line& line, int variant, const std::vector<UINT>& offMenu);
    std::string NestedPart(const Line& line, int variant, const std::vector<UINT>& offMenu);
    void WalkFamily(const Line& line, const std::string& family, const char* what,
                    const std::function<std::string(int variant)>& walk);
    void Walk(const Line& line, const std::string& action);
    void DriveNested(CWnd& dialog);
    // expect-watchdog-stop-kept (RoundTrip.cpp): a turned-off counter-array watchdog keeps
    // its stop line whatever control of its sheet is changed.
    void WatchdogStopKept(const Line& line, const std::string& stop, const std::vector<std::string>& families);
    // expect-sheets-fit: every sheet of every family within a size, the allowed ones (by family,
    // command and resolution: true for high) within their own; with `texts`, in the same walk,
    // the status texts of their pages whole in the resolution the view starts in.
    using SheetKey = std::tuple<std::string, UINT, bool>;
    void SheetsFit(const Line& line, CSize most, const std::map<SheetKey, CSize>& allowed, bool texts);
    // expect-grids-whole: every grid of every sheet's pages shows its cells and texts whole, but
    // the (family, cell text) pairs of `excused`.
    void GridsWhole(const Line& line, const std::set<std::pair<std::string, std::string>>& excused);
    // Each Peripherals command of each part that is not greyed, in the resolution the view starts
    // in and, where the view has "&High Res" and starts without it, again after choosing it.
    void ForEachSheet(const Line& line, const std::function<void(const CString& family, const CString& part, bool high,
                                                                 UINT id, const std::string& name)>& drive);
    // expect-unchanged-ok: OK on each sheet as it opened leaves the project unmodified; the
    // (family or part, command) pairs of `marking` mark it.
    void UnchangedOk(const Line& line, const std::set<std::string>& families,
                     const std::set<std::pair<std::string, UINT>>& marking);
    // expect-ok-keeps-paging [COMMAND...]: OK on each sheet as it opened leaves the code's SFR
    // page switch lines as they were.
    void OkKeepsPaging(const Line& line);
    // expect-changes-mark (RoundTrip.cpp): on the active part saved and opened again, each
    // page of each sheet changed, each sheet as it opened and Reset All, each ended with OK or Yes
    // (and No): closing asks the save question exactly when the project changed.
    void ChangesMark(const Line& line);
    void ChangesMarkPart(const Line& line);
    // Closes the active part window through File > Close Project; the message boxes it showed,
    // answered No.
    std::string CloseAnsweringNo(const Line& line);
    // expect-look-keeps-code [COMMAND...]: each sheet ended with OK at once, and with each of its
    // pages shown alone, keeps every code line, in C and in assembler; the faults found ("": none).
    std::string LookKeepsCode(const Line& line, const Commands& commands);
    void ExpectLookKeepsCode(const Line& line);
    void CheckEndLooks();
    // The lines of the active part's code, C and assembler, that write its counter array watchdog's
    // mode, counter, module mode or compare while the watchdog runs (none: "").
    std::string RunningWatchdogWrites(const Line& line);
    void ForEachPart(const Line& line, const std::set<std::string>& families,
                     const std::function<void(const CString& family, const CString& part)>& drive);
    // Routes a command whose dialog `drive` drives; fails the line when none was shown or it
    // could not be driven.
    void DriveCommand(const Line& line, UINT id, const std::string& name, Drive& drive);
    void DriveModal(CWnd& dialog);
    int DriveMessageBox(const CString& text, UINT type);

    std::string scnFolder_, workFolder_, programFolder_;
    bool allowOutside_ = false;
    std::string shotsFolder_, name_;
    std::vector<Frame> frames_;
    std::vector<CWnd*> dialogs_;
    int screenW_ = 1280, screenH_ = 1024;
    std::unique_ptr<CSetwiseApp> app_;
    bool started_ = false;
    bool exited_ = false;
    std::string programPath_;
    // Answers the runner gives itself for the actions that stand for a whole user gesture.
    bool autoNew_ = false;
    std::string autoFamily_, autoPart_;
    bool autoFile_ = false;
    std::string autoPath_;
    Drive* drive_ = nullptr;
    StatusTextMeter* meter_ = nullptr;
    std::vector<RoundTripException> roundTripExceptions_;
    // An exception that no round trip of the file needed fails the file at its line.
    void CheckRoundTripExceptionsUsed();
};

} // namespace scenario
