// The resources every part of every family module carries: its document string and its menu.
#pragma once

#include "Resources.h"

#include <vector>

// The family's command ids of the menu items its view handles; resolution ids 0 when the family
// has no View > Resolution setting.
struct PartMenuIds {
    UINT saveSource, codeC, codeAsm, help, lowRes = 0, highRes = 0;
};

// File, Options (Code Format), Peripherals (the items given), View and Help.
MenuResource PartMenu(UINT id, const PartMenuIds& ids, std::vector<MenuItem> peripherals);

// The part's document string ("\nPART \nPART": no window title, document name with one trailing
// blank, File New name), its menu and, when asked, its child-frame icon, all under `id`.
void AddPartResources(CResourceModule& module, UINT id, const char* part, MenuResource menu, bool icon);
