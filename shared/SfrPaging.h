// SFR page switch lines written around registers that sit off the legacy page.
#pragma once

#include "DeviceData.h"
#include "RegisterTable.h"

#include <initializer_list>
#include <vector>

struct PageSwitch {
    const char* c;       // without its CR LF
    const char* asmText; // without its CR LF
};

extern const PageSwitch kToConfigPage;
extern const PageSwitch kToLegacyPage;
extern const PageSwitch kToActivePage;

// A table entry written between `open` and `close`.
RegDef OnPages(RegDef reg, const PageSwitch& open, const PageSwitch& close);

// The registers of `p` at these positions (those it has), for SetPageSwitches.
std::vector<Reg*> RegsAt(Periph& p, std::initializer_list<int> positions);

// Empties a register's before and after texts.
void ClearTexts(Reg& r);

// Empties the four texts of every register given, then puts `open` before the first of them
// whose value differs from its reset value and `close` after the last such one (none when no
// register differs).
void SetPageSwitches(const std::vector<Reg*>& regs, const PageSwitch& open, const PageSwitch& close);
