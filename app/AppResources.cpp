// Menus, strings and dialog templates of the main program.
#include "AppResources.h"

using namespace dlg;
using namespace menu;

// Fills one function-local module on the first call and returns that same object afterwards.
// Numbers tie it to its users: CSetwiseApp passes 1007 to LoadFrame, and the dialog classes pass
// 1003, 1004 and 1090 to their base constructors, so an id changed here must change there too.
CResourceModule& AppResources() {
    static CResourceModule module("Setwise");
    static bool filled = false;
    if (filled) return module;
    // Set before the filling starts, so a call that arrives while entries are still being added
    // gets the module back and does not add them twice.
    filled = true;

    // Items find their handlers by number: 57600, 57601, 57606, 57664 and 33000 have entries in
    // the message map of CSetwiseApp, and the other ids are left to the framework.
    module.AddMenu({1007,
                    {Popup("&File", {Item(57600, "&New"), Item(57601, "&Open Project..."), Separator(),
                                     Item(57607, "&Print"), Item(57606, "P&rint Setup..."), Separator(),
                                     Item(57616, "Recent File", false, true), Separator(), Item(57665, "E&xit")}),
                     Popup("&View", {Item(59392, "&Toolbar"), Item(59393, "&Status Bar")}),
                     Popup("&Help", {Item(33000, "&Help..."), Separator(), Item(57664, "&About...")})}});

    module.AddString(1007, "Setwise");
    module.AddString(57344, "Setwise");
    module.AddString(57345, "Ready");
    // The framework's standard prompts: the status bar text, then the tool tip.
    static const struct {
        UINT id;
        // A text without a line break, as in rows 59136 to 59141, has no tool tip part.
        const char* text;
    } standard[] = {
        {57600, "Create a new document\nNew"},
        {57601, "Open an existing document\nOpen"},
        {57602, "Close the active document\nClose"},
        {57603, "Save the active document\nSave"},
        {57604, "Save the active document with a new name\nSave As"},
        {57605, "Change the printing options\nPage Setup"},
        {57606, "Change the printer and printing options\nPrint Setup"},
        {57607, "Print the active document\nPrint"},
        {57608, "Print the active document using current options\nQuick Print"},
        {57609, "Display full pages\nPrint Preview"},
        {57610, "Update the container to show any changes\nUpdate"},
        {57611, "Save a copy of the active document with a new name\nSave Copy"},
        {57612, "Send the active document through electronic mail\nSend Mail"},
        {57632, "Erase the selection\nErase"},
        {57633, "Erase everything\nErase All"},
        {57634, "Copy the selection and put it on the Clipboard\nCopy"},
        {57635, "Cut the selection and put it on the Clipboard\nCut"},
        {57636, "Find the specified text\nFind"},
        {57637, "Insert Clipboard contents\nPaste"},
        {57638, "Insert Clipboard contents and a link to its source\nPaste Link"},
        {57639, "Insert Clipboard contents with options\nPaste Special"},
        {57640, "Repeat the last action\nRepeat"},
        {57641, "Replace specific text with different text\nReplace"},
        {57642, "Select the entire document\nSelect All"},
        {57643, "Undo the last action\nUndo"},
        {57644, "Redo the previously undone action\nRedo"},
        {57648, "Open another window for the active document\nNew Window"},
        {57649, "Arrange icons at the bottom of the window\nArrange Icons"},
        {57650, "Arrange windows so they overlap\nCascade Windows"},
        {57651, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {57652, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {57653, "Split the active window into panes\nSplit"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {57666, "Opens Help\nHelp Topics"},
        {57667, "List Help topics\nHelp Topics"},
        {57668, "Display instructions about how to use help\nHelp"},
        {57669, "Display help for clicked on buttons, menus and windows\nHelp"},
        {57670, "Display help for current task or command\nHelp"},
        {57680, "Switch to the next window pane\nNext Pane"},
        {57681, "Switch back to the previous window pane\nPrevious Pane"},
        {59136, "EXT"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59140, "OVR"},
        {59141, "REC"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
    };
    for (const auto& s : standard) module.AddString(s.id, s.text);
    // Both ends count, so 16 recent-file ids, 57616 to 57631, share this prompt. The table above
    // skips that range, going from 57612 to 57632.
    for (UINT id = 57616; id <= 57631; ++id) module.AddString(id, "Open this document");

    DlgTemplate about;
    about.id = 1003;
    about.caption = "About Setwise";
    about.cx = 235;
    about.cy = 55;
    // At places an item by x, y, width and height in dialog units. The OK button ends at 178 + 50
    // = 228, inside the width of 235.
    about.items = {
        At(Label("", 0xFFFF, SS_ICON), 11, 17, 20, 20),
        At(Label("Setwise Version 4.40"), 40, 10, 119, 8),
        At(Label("Peripheral set-up and code for 8051 parts"), 40, 25, 142, 8),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP), 178, 7, 50, 14),
    };
    module.AddDialog(about);

    DlgTemplate newProject;
    newProject.id = 1004;
    newProject.caption = "New Project";
    newProject.cx = 212;
    newProject.cy = 162;
    // CNewProjectDlg maps and binds the ids 1000, 1001 and 1002. Without LBS_NOTIFY the lists
    // would not report selections, so choosing a family would not refill the parts and OK would
    // stay disabled. OK starts disabled because no part is selected yet.
    newProject.items = {
        At(Label("Select device family:"), 8, 8, 73, 10),
        At(List(1001, {}, LBS_NOTIFY | WS_VSCROLL | WS_BORDER), 7, 18, 102, 83),
        At(Label("Select part number:"), 112, 8, 67, 9),
        At(List(1002, {}, LBS_NOTIFY | WS_VSCROLL | WS_BORDER), 115, 18, 89, 83),
        At(Push(1000, "Open existing project..."), 56, 114, 96, 18),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON | WS_DISABLED), 101, 141, 50, 14),
        At(Push(IDCANCEL, "Cancel"), 155, 141, 50, 14),
    };
    module.AddDialog(newProject);

    DlgTemplate preview;
    preview.id = 1090;
    preview.caption = "Priority Crossbar";
    preview.cx = 478;
    preview.cy = 349;
    // The grid's 23 rows are two heading rows and 21 signals, its 21 columns a name column and 20
    // pins, matching CPreviewPropPage::FillGrid. StoreGridScale divides by the size given here, so
    // resizing the grid changes the scale factors.
    preview.items = {
        At(Label("Crossbar Priority Decoder Setup"), 7, 7, 120, 8),
        At(Grid(1011, 23, 21), 65, 20, 342, 227),
        At(Check(1012, "Enable Crossbar"), 7, 260, 80, 10),
        At(Check(1013, "Disable Weak Pull-Up"), 7, 274, 90, 10),
        At(Label("Pin Skip -->"), 7, 290, 50, 8),
        At(Label("Analog / Digital -->"), 7, 304, 70, 8),
        At(Label("Push-Pull / Open Drain -->"), 7, 318, 90, 8),
    };
    module.AddDialog(preview);

    // Registered once the entries are complete. The pointer stays valid because the module is
    // static.
    CResourceModule::Register(&module);
    return module;
}
