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
extern const PageSwitch kToActive2Page;
extern const PageSwitch kToCan0Page;
// Interrupts off, then the configuration page.
extern const PageSwitch kLockToConfigPage;

// A table register written on another SFR page: `open` before its line, `close` after it.
RegDef OnPage(RegDef reg, const PageSwitch& open, const PageSwitch& close = kToActivePage);

// A table entry written between `open` and `close`.
RegDef OnPages(RegDef reg, const PageSwitch& open, const PageSwitch& close);

// A table register with `open` as its before-text (no closing line).
RegDef WithPageBefore(RegDef reg, const PageSwitch& open);

// A record whose function switches to `open` once, before its first register line.
Periph WithPagePrefix(Periph p, const PageSwitch& open);

// Table registers of these names, each with reset value 0x00.
std::vector<RegDef> ZeroRegs(std::initializer_list<const char*> names);

// The registers of `p` at these positions (those it has), for SetPageSwitches.
std::vector<Reg*> RegsAt(Periph& p, std::initializer_list<int> positions);

// Empties a register's before and after texts.
void ClearTexts(Reg& r);

// Empties the four texts of every register given, then puts `open` before the first of them
// whose value differs from its reset value and `close` after the last such one (none when no
// register differs).
void SetPageSwitches(const std::vector<Reg*>& regs, const PageSwitch& open, const PageSwitch& close);

// SetPageSwitches over the registers at positions first to end - 1 (those that exist).
void SetRangePageSwitches(Periph& p, size_t first, size_t end, const PageSwitch& open, const PageSwitch& close);

// Empties the before-texts of the registers at positions first to end - 1 (those that exist) and
// puts `open` before the first of them whose value differs from its reset value; the after-texts
// stay. No register differs: no switch.
void SetOpeningPageSwitch(Periph& p, size_t first, size_t end, const PageSwitch& open);

// Appends the C text of `open` to the C prefix unless the prefix already ends with it; the
// assembler prefix stays.
void EndCPrefixWith(Periph& p, const PageSwitch& open);

// The C prefix of a record whose function switches to `open` once, at its top, after the pages
// may have replaced it (with the loop counter or nothing; the assembler prefix keeps its switch):
// while the record writes a register, or with `always`, it ends with `open` (appended unless its
// last line is that switch); otherwise a prefix that opens with the loop counter becomes the
// counter and `open`.
void CompletePagePrefix(Periph& p, const PageSwitch& open, bool always = false);

// The 25-register timer record of the families with 8052-style timers (TCON .. TH1, then TMRnCN ..
// TMRnH of Timers 2 to 4): each timer's group (0-6, 7-12, 13-18, 19-24) gets its page switch
// (TIMER01_PAGE, TMR2_PAGE, TMR3_PAGE, TMR4_PAGE) before its first changed register.
void UpdateTimerGroupPaging(Periph& timers);
// The comparator record of three comparators (CPTnCN, CPTnMD pairs): CPT0_PAGE, CPT1_PAGE and
// CPT2_PAGE before each comparator's first changed register.
void UpdateComparatorGroupPaging(Periph& comparators);
