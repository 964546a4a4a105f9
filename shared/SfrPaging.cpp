/*
 * Places the lines that select an SFR page around register writes in the generated code. Helpers
 * such as OnPage work on table entries, before BuildPeriph makes the record. The Set and Update
 * functions work on a finished record: they clear the old switches and put new ones at the
 * registers that now differ from reset, so they can be run after every edit. The remaining
 * functions handle a switch that stands once in the function's prefix.
 */
#include "SfrPaging.h"

const PageSwitch kToConfigPage = {"    SFRPAGE   = CONFIG_PAGE;", "    mov  SFRPAGE,   #CONFIG_PAGE"};
const PageSwitch kToLegacyPage = {"    SFRPAGE   = LEGACY_PAGE;", "    mov  SFRPAGE,   #LEGACY_PAGE"};
const PageSwitch kToActivePage = {"    SFRPAGE   = ACTIVE_PAGE;", "    mov  SFRPAGE,   #ACTIVE_PAGE"};
const PageSwitch kToActive2Page = {"    SFRPAGE   = ACTIVE2_PAGE;", "    mov  SFRPAGE,   #ACTIVE2_PAGE"};
const PageSwitch kToCan0Page = {"    SFRPAGE   = CAN0_PAGE;", "    mov  SFRPAGE,   #CAN0_PAGE"};
// Each text holds two source lines; the CR LF between them is part of the string, while the
// closing one is still added on use.
const PageSwitch kLockToConfigPage = {
    "    EA        = 0; // Disable interrupts before SFR paging\r\n    SFRPAGE   = CONFIG_PAGE;",
    "    clr  EA         ; Disable interrupts before SFR paging\r\n    mov  SFRPAGE,   #CONFIG_PAGE"};

// Replaces whatever lines the entry had. Only pointers are copied, so the texts must live until
// BuildPeriph has turned them into strings.
RegDef OnPage(RegDef reg, const PageSwitch& open, const PageSwitch& close) {
    reg.cBefore = open.c;
    reg.asmBefore = open.asmText;
    reg.cAfter = close.c;
    reg.asmAfter = close.asmText;
    return reg;
}

// After-texts the entry already has are kept.
RegDef WithPageBefore(RegDef reg, const PageSwitch& open) {
    reg.cBefore = open.c;
    reg.asmBefore = open.asmText;
    return reg;
}

Periph WithPagePrefix(Periph p, const PageSwitch& open) {
    p.cPrefix = Lines({open.c});
    p.asmPrefix = Lines({open.asmText});
    return p;
}

std::vector<RegDef> ZeroRegs(std::initializer_list<const char*> names) {
    std::vector<RegDef> regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

RegDef OnPages(RegDef reg, const PageSwitch& open, const PageSwitch& close) {
    reg.cBefore = open.c;
    reg.asmBefore = open.asmText;
    reg.cAfter = close.c;
    reg.asmAfter = close.asmText;
    return reg;
}

// The pointers lead into `p.regs` and hold only while that vector does not grow. The order of
// `positions` is kept, and SetPageSwitches takes its first and last register from it.
std::vector<Reg*> RegsAt(Periph& p, std::initializer_list<int> positions) {
    std::vector<Reg*> regs;
    for (int pos : positions)
        if (pos >= 0 && pos < int(p.regs.size())) regs.push_back(&p.regs[size_t(pos)]);
    return regs;
}

void ClearTexts(Reg& r) {
    r.cBefore.Empty();
    r.asmBefore.Empty();
    r.cAfter.Empty();
    r.asmAfter.Empty();
}

void SetPageSwitches(const std::vector<Reg*>& regs, const PageSwitch& open, const PageSwitch& close) {
    Reg* first = nullptr;
    Reg* last = nullptr;
    for (Reg* r : regs) {
        // Done for unchanged registers too, so a switch goes away when its register returns to
        // reset. Other lines kept in these texts are lost as well.
        ClearTexts(*r);
        if (r->value != r->resetValue) {
            if (!first) first = r;
            last = r;
        }
    }
    // With changes at positions 2 and 5 of the list, `open` stands before 2 and `close` after 5,
    // and whatever is written between them is on the opened page. A single changed register gets
    // both.
    if (!first) return;
    first->cBefore = CString(open.c) + "\r\n";
    first->asmBefore = CString(open.asmText) + "\r\n";
    last->cAfter = CString(close.c) + "\r\n";
    last->asmAfter = CString(close.asmText) + "\r\n";
}

void SetRangePageSwitches(Periph& p, size_t first, size_t end, const PageSwitch& open, const PageSwitch& close) {
    std::vector<Reg*> regs;
    for (size_t n = first; n < end && n < p.regs.size(); ++n) regs.push_back(&p.regs[n]);
    SetPageSwitches(regs, open, close);
}

void SetOpeningPageSwitch(Periph& p, size_t first, size_t end, const PageSwitch& open) {
    Reg* changed = nullptr;
    for (size_t n = first; n < end && n < p.regs.size(); ++n) {
        Reg& r = p.regs[n];
        r.cBefore.Empty();
        r.asmBefore.Empty();
        // The loop goes on after the first hit because the later registers still need their old
        // switches cleared.
        if (!changed && r.value != r.resetValue) changed = &r;
    }
    if (!changed) return;
    changed->cBefore = CString(open.c) + "\r\n";
    changed->asmBefore = CString(open.asmText) + "\r\n";
}

namespace {

// Whether the record's C prefix ends with the switch's line.
bool CPrefixEndsWith(const Periph& p, const PageSwitch& open) {
    const CString line = CString(open.c) + "\r\n";
    const int n = p.cPrefix.GetLength(), k = line.GetLength();
    // The length test comes first, so Mid is not given a negative start for a short prefix.
    return n >= k && p.cPrefix.Mid(n - k) == line;
}

} // namespace

void EndCPrefixWith(Periph& p, const PageSwitch& open) {
    if (!CPrefixEndsWith(p, open)) p.cPrefix += CString(open.c) + "\r\n";
}

// With the loop counter as prefix and a register to write, the first call appends the switch. A
// second call finds it at the end and rebuilds the same two lines, so repeating changes nothing.
// When nothing is written and `always` is off, an empty prefix stays empty.
void CompletePagePrefix(Periph& p, const PageSwitch& open, bool always) {
    static const CString kLoopCounter = "    int i = 0;";
    const CString text = open.c;
    if (!CPrefixEndsWith(p, open) && (always || p.ProducesFunction()))
        p.cPrefix += text + "\r\n";
    else if (p.cPrefix.Left(kLoopCounter.GetLength()) == kLoopCounter)
        p.cPrefix = kLoopCounter + "\r\n" + text + "\r\n";
}

namespace {
const PageSwitch kToTimer01Page = {"    SFRPAGE   = TIMER01_PAGE;", "    mov  SFRPAGE,   #TIMER01_PAGE"};
const PageSwitch kToTmr2Page = {"    SFRPAGE   = TMR2_PAGE;", "    mov  SFRPAGE,   #TMR2_PAGE"};
const PageSwitch kToTmr3Page = {"    SFRPAGE   = TMR3_PAGE;", "    mov  SFRPAGE,   #TMR3_PAGE"};
const PageSwitch kToTmr4Page = {"    SFRPAGE   = TMR4_PAGE;", "    mov  SFRPAGE,   #TMR4_PAGE"};
const PageSwitch kToCpt0Page = {"    SFRPAGE   = CPT0_PAGE;", "    mov  SFRPAGE,   #CPT0_PAGE"};
const PageSwitch kToCpt1Page = {"    SFRPAGE   = CPT1_PAGE;", "    mov  SFRPAGE,   #CPT1_PAGE"};
const PageSwitch kToCpt2Page = {"    SFRPAGE   = CPT2_PAGE;", "    mov  SFRPAGE,   #CPT2_PAGE"};
} // namespace

// The ranges are handled separately: changes at positions 3 and 20 put TIMER01_PAGE before 3 and
// TMR4_PAGE before 20, and the other two timers get no switch.
void UpdateTimerGroupPaging(Periph& timers) {
    SetOpeningPageSwitch(timers, 0, 7, kToTimer01Page);
    SetOpeningPageSwitch(timers, 7, 13, kToTmr2Page);
    SetOpeningPageSwitch(timers, 13, 19, kToTmr3Page);
    SetOpeningPageSwitch(timers, 19, 25, kToTmr4Page);
}

// A change at position 3 alone yields CPT1_PAGE before that register and nothing else.
void UpdateComparatorGroupPaging(Periph& comparators) {
    SetOpeningPageSwitch(comparators, 0, 2, kToCpt0Page);
    SetOpeningPageSwitch(comparators, 2, 4, kToCpt1Page);
    SetOpeningPageSwitch(comparators, 4, 6, kToCpt2Page);
}
