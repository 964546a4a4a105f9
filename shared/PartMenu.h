// The resources every part of every family module carries: its document string and its menu.
#pragma once

#include "CObject.h"
#include "Resources.h"

#include <vector>

// The family's command ids of the menu items its view handles; resolution ids 0 when the family
// has no View > Resolution setting.
struct PartMenuIds {
    UINT saveSource, codeC, codeAsm, help, lowRes = 0, highRes = 0;
    // "&Code Format" with "&C" and "&Asm" (false: "Code Format", "C", "Asm").
    bool codeFormatMnemonics = false;
    // The File menu's caption of the save-source command.
    const char* saveSourceText = "Sa&ve Source As...";
    // The captions of Save Project, Save Project As, the status bar item and the help item.
    const char* saveProjectText = "&Save Project";
    const char* saveProjectAsText = "Save Project &As...";
    const char* statusBarText = "&Status Bar";
    const char* helpText = "&Help...";
};

// File, Options (Code Format), Peripherals (the items given), View and Help.
MenuResource PartMenu(UINT id, const PartMenuIds& ids, std::vector<MenuItem> peripherals);

// The part's document string ("\nPART \nPART": no window title, document name with one trailing
// blank, File New name), its menu and, when asked, its child-frame icon, all under `id`.
void AddPartResources(CResourceModule& module, UINT id, const char* part, MenuResource menu, bool icon);

// One part of a family module: template id (menu, document string and icon), part number,
// document class and Peripherals popup.
struct PartTemplate {
    UINT id;
    const char* name;
    const CRuntimeClass* docClass;
    std::vector<MenuItem> peripherals;
};

// A family module's init entry: the first time for `module`, fills it with every part's
// resources (PartMenu, AddPartResources with the icon) and what `addPageTemplates` adds, and
// registers it; then, with the module's resources in scope, hands the application one document
// template per part (the part's document class, an MDI child frame and `view`), in order.
void RegisterFamilyParts(CResourceModule& module, const std::vector<PartTemplate>& parts, const PartMenuIds& ids,
                         const CRuntimeClass* view, void (*addPageTemplates)(CResourceModule& module));
