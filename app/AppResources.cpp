// Menus, strings and dialog templates of the main program.
#include "AppResources.h"

using namespace dlg;
using namespace menu;

CResourceModule& AppResources() {
    static CResourceModule module("Setwise");
    static bool filled = false;
    if (filled) return module;
    filled = true;

    module.AddMenu({1007,
                    {Popup("&File", {Item(57600, "&New"), Item(57601, "&Open Project..."), Separator(),
                                     Item(57607, "&Print"), Item(57606, "P&rint Setup..."), Separator(),
                                     Item(57616, "Recent File", false, true), Separator(), Item(57665, "E&xit")}),
                     Popup("&View", {Item(59392, "&Toolbar"), Item(59393, "&Status Bar")}),
                     Popup("&Help", {Item(33000, "&Help..."), Separator(), Item(57664, "&About...")})}});

    module.AddString(1007, "Setwise");
    module.AddString(57344, "Setwise");
    module.AddString(57345, "Ready");
    module.AddString(57600, "Create a new document\nNew");
    module.AddString(57601, "Open an existing document\nOpen");
    module.AddString(57603, "Save the active document\nSave");
    module.AddString(57606, "Change the printer and printing options\nPrint Setup");
    module.AddString(57607, "Print the active document\nPrint");
    for (UINT id = 57616; id <= 57631; ++id) module.AddString(id, "Open this document");
    module.AddString(57665, "Quit the application; prompts to save documents\nExit");
    module.AddString(59392, "Show or hide the toolbar\nToggle ToolBar");
    module.AddString(59393, "Show or hide the status bar\nToggle StatusBar");
    module.AddString(59137, "CAP");
    module.AddString(59138, "NUM");
    module.AddString(59139, "SCRL");

    DlgTemplate about;
    about.id = 1003;
    about.caption = "About Setwise";
    about.cx = 235;
    about.cy = 55;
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

    CResourceModule::Register(&module);
    return module;
}
