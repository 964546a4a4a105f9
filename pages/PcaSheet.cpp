/*
 * Edits the register record of a programmable counter array through a counter page, module pages
 * and small calculator dialogs, and builds the dialog templates they run on. The pages of a sheet
 * share one record, so a page fills its controls again when it becomes active. A handler writes
 * the register first, then brings the emit flags and inserted texts up to date, then refreshes the
 * preview. The watchdog's state lives in the text after a compare register's line and, with two
 * watchdog modules, in an always-emit mark, so code that clears texts or flags has to spare it.
 * The arithmetic works both ways, from registers to shown values and from typed targets to
 * register values.
 */
#include "PcaSheet.h"

#include "CalculatorFrame.h"
#include "DeviceDocument.h"
#include "Host.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"

#include <algorithm>
#include <string>

namespace pages {

using namespace pca;

namespace {

// These texts double as stored state: TextState recognises the watchdog by comparing a register's
// after-text with the C lines. If a character here changes, a record that holds the former text
// reads as Disabled.
const char* const kWdtEnableC = "    PCA0MD    |= 0x40;\r\n";
const char* const kWdtEnableAsm = "    orl  PCA0MD,    #040h\r\n";
const char* const kWdtLockC = "    PCA0MD    |= 0x20;\r\n";
const char* const kWdtLockAsm = "    orl  PCA0MD,    #020h\r\n";
// WriteState picks these forms when the record asks for the semicolon. The choice does not affect
// how the state is read back, because TextState looks at the C text alone.
const char* const kWdtEnableAsmSemicolon = "    orl  PCA0MD,    #040h;\r\n";
const char* const kWdtLockAsmSemicolon = "    orl  PCA0MD,    #020h;\r\n";
// The ARSEL = 1 / ARSEL = 0 lines, with or without the switch to the configuration page.
struct ArselTexts {
    CString onC, onAsm, offC, offAsm;
};

// Builds the four lines from the record's name. On a paged record each line is wrapped: first the
// switch to CONFIG_PAGE, then the line, then the switch back to rec.activePage, so the code that
// follows finds its page selected. UpdateArselCode also compares against these results to find
// texts it wrote before, so the same record has to give the same text on each call.
ArselTexts Arsel(const Record& rec) {
    const bool paged = rec.pagedArsel;
    // The way back is composed in both languages up front; the lambdas below add it only when the
    // record is paged.
    const CString backC = FormatString("    SFRPAGE   = %s;\r\n", rec.activePage),
                  backAsm = FormatString("    mov  SFRPAGE,   #%s\r\n", rec.activePage);
    auto c = [&](const CString& line) { return paged ? "    SFRPAGE   = CONFIG_PAGE;\r\n" + line + backC : line; };
    auto a = [&](const CString& line) { return paged ? "    mov  SFRPAGE,   #CONFIG_PAGE\r\n" + line + backAsm : line; };
    const char* n = rec.name;
    return {c(FormatString("    %sPWM   |= 0x80;           // ARSEL = 1\r\n", n)),
            a(FormatString("    orl  %sPWM,   #080h       ; ARSEL = 1\r\n", n)),
            c(FormatString("    %sPWM   &= ~0x80;          // ARSEL = 0\r\n", n)),
            a(FormatString("    anl  %sPWM,   #07Fh       ; ARSEL = 0\r\n", n))};
}

// Indexed by half the timebase code, so the order is fixed by the register field: code 8 gives
// index 4, SYSCLK.
const char* const kTimebaseNames[] = {"SYSCLK / 12", "SYSCLK / 4", "Timer 0 Overflow", "High to Low Transitions on ECI",
                                      "SYSCLK", "External Oscillator / 8", "Real Time Clock / 8"};

// The caption of a timebase code's radio.
const char* TimebaseName(const PcaBinding& b, int code) {
    // The timebase field is bits 1 to 3, so dropping bit 0 and halving gives the radio's index:
    // code 6 gives 3. Code 14 gives 7, which is past the shared table and yields an empty caption;
    // a binding with names of its own is bounded by its timebaseCount instead.
    const int i = (code & 0x0E) / 2;
    if (b.timebaseNames) return i < b.timebaseCount ? b.timebaseNames[i] : "";
    return i < 7 ? kTimebaseNames[i] : "";
}

int Warn(const char* text) { return ::MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING); }
int Ask(const CString& text) { return ::MessageBox(nullptr, text, "", MB_ICONQUESTION | MB_YESNO); }

// Positions may be negative or past the end when a record lacks a register. Such a position gives
// null, and the callers test for that instead of checking the layout themselves.
const Reg* RegPtr(const Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return nullptr;
    return &p->regs[size_t(pos)];
}
// The cast restores what the caller already had: p is not const here, so writing through the
// result is allowed.
Reg* RegPtr(Periph* p, int pos) { return const_cast<Reg*>(RegPtr(static_cast<const Periph*>(p), pos)); }

// Compares with the reset value, not with the value the page opened with. A missing register
// counts as unchanged.
bool Changed(const Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return false;
    return p->regs[size_t(pos)].value != p->regs[size_t(pos)].resetValue;
}

// Truncation toward zero that stays defined for any double.
long long Trunc(double v) {
    // Only NaN differs from itself. The -1 it gives is refused by the calculators, which reject
    // values below 0.
    if (v != v) return -1;
    // Converting a double outside the range of long long is undefined in C++, so large values are
    // clamped first. The limit lies far above any register value, so a clamped result still fails
    // the calculators' range tests.
    if (v > 1e15) return (long long)1e15;
    if (v < -1e15) return (long long)-1e15;
    return (long long)v;
}

// The compare registers' before-texts and, except on the watchdog register, their after-texts
// and always-emit flags.
void ClearCompareTexts(const Record& rec, Periph* p) {
    // Run before texts are rebuilt, so nothing of an earlier mode stays behind. The watchdog
    // position keeps its after-text and its flag because WatchdogState reads the state from them;
    // clearing them here would turn the watchdog off.
    for (int pos = rec.CompareFirst(); pos < rec.CompareEnd(); ++pos) {
        Reg* r = RegPtr(p, pos);
        if (!r) continue;
        r->cBefore = r->asmBefore = "";
        if (!rec.IsWatchdogPos(pos)) {
            r->cAfter = r->asmAfter = "";
            r->alwaysEmit = 0;
        }
    }
}

} // namespace

// =============================================================================================
// Record-wide rules and arithmetic

namespace pca {

namespace {

// Any text other than the two watchdog lines, an ARSEL line for instance, reads as Disabled, as
// does a missing register.
Watchdog TextState(const Reg* r) {
    if (!r) return Watchdog::Disabled;
    if (r->cAfter == kWdtEnableC) return Watchdog::Enabled;
    if (r->cAfter == kWdtLockC) return Watchdog::Locked;
    return Watchdog::Disabled;
}

// Writes the C and the assembler text together so both outputs agree on the state. It leaves
// alwaysEmit alone; the callers set or clear that mark, since its meaning depends on the other
// watchdog module.
void WriteState(const Record& rec, Reg* r, Watchdog state) {
    if (!r) return;
    switch (state) {
    case Watchdog::Enabled:
        r->cAfter = kWdtEnableC;
        r->asmAfter = rec.asmWatchdogSemicolon ? kWdtEnableAsmSemicolon : kWdtEnableAsm;
        break;
    case Watchdog::Locked:
        r->cAfter = kWdtLockC;
        r->asmAfter = rec.asmWatchdogSemicolon ? kWdtLockAsmSemicolon : kWdtLockAsm;
        break;
    case Watchdog::Disabled: r->cAfter = ""; r->asmAfter = ""; break;
    }
}

// Null both when the record has no watchdog and when the peripheral lacks the position, so callers
// need a single test.
Reg* WatchdogReg(const Record& rec, Periph* p) { return rec.HasWatchdog() ? RegPtr(p, rec.WatchdogPos()) : nullptr; }

// The watchdog modules of the record, each as its own record.
std::vector<Record> WatchdogRecords(const Record& rec) {
    // Gives no record, one or two, with the record's own module first. Callers loop over the
    // result and need no separate path for a second watchdog.
    std::vector<Record> out;
    if (rec.HasWatchdog()) out.push_back(rec);
    if (rec.HasWatchdog() && rec.secondWatchdogModule >= 0) out.push_back(rec.ForWatchdog(rec.secondWatchdogModule));
    return out;
}

} // namespace

// Reads the state from the module's own line first. When two watchdog modules are both on they
// share one line, placed after the later compare register; the earlier one then has an empty text
// and an always-emit mark. For that case the state is taken from the later register's text.
// Without the mark, an empty text means this module is off even if the other is on.
Watchdog WatchdogState(const Record& rec, const Periph* p) {
    const Reg* own = rec.HasWatchdog() ? RegPtr(p, rec.WatchdogPos()) : nullptr;
    const Watchdog state = TextState(own);
    // On, with its line after the other watchdog module's later compare.
    if (own && state == Watchdog::Disabled && own->alwaysEmit && rec.secondWatchdogModule >= 0 &&
        rec.Cpl(rec.secondWatchdogModule) > rec.WatchdogPos())
        return TextState(RegPtr(p, rec.Cpl(rec.secondWatchdogModule)));
    return state;
}

// Changes one module's state and keeps the other's, rearranging the shared line where needed. With
// a single watchdog module this is a plain write of the texts; with two, the result depends on
// whether both end up on.
void SetWatchdogState(const Record& rec, Periph* p, Watchdog state) {
    Reg* own = WatchdogReg(rec, p);
    if (!own) return;
    if (rec.secondWatchdogModule < 0) {
        WriteState(rec, own, state);
        return;
    }
    // The same registers seen from the other module, so that its state is read by the same rule as
    // this one's.
    const Record other = rec.ForWatchdog(rec.secondWatchdogModule);
    Reg* theirs = RegPtr(p, other.WatchdogPos());
    // Both states are read before anything is written. Either text may hold the state of both
    // modules, so a write in between would change what the second read returns.
    const Watchdog before = WatchdogState(rec, p), otherState = WatchdogState(other, p);
    if (state != Watchdog::Disabled && otherState != Watchdog::Disabled && theirs) {
        // A module that joins a locked watchdog takes the lock: turning this one on as Enabled
        // beside a Locked one gives Locked. If this module was already on, the requested state
        // wins for both, which is how clearing the lock box unlocks the pair.
        const Watchdog shared = before == Watchdog::Disabled && otherState == Watchdog::Locked ? Watchdog::Locked : state;
        const bool ownFirst = rec.WatchdogPos() < other.WatchdogPos();
        Reg* first = ownFirst ? own : theirs;
        // The earlier register loses its text and gets the mark, the pair of signs WatchdogState
        // looks for. The single line then follows the later compare, after both compare values
        // have been written.
        WriteState(rec, first, Watchdog::Disabled);
        first->alwaysEmit = 1;
        WriteState(rec, ownFirst ? theirs : own, shared);
        return;
    }
    // At most one module stays on, so each gets a line for its own state. Writing the other's as
    // well matters when it had borrowed this module's line: it would otherwise go off together
    // with this one.
    WriteState(rec, own, state);
    WriteState(rec, theirs, otherState);
    // A mark left here could make an empty text read as on, borrowed from the other module's later
    // line.
    if (state == Watchdog::Disabled) own->alwaysEmit = 0;
}

// Decides which registers are written out even at their reset value. A locked watchdog forces its
// compare register and PCA0MD; an enabled one forces them when a register it depends on has
// changed; with no watchdog on, PCA0MD alone is forced. With onlySet the results are added to the
// flags that exist, so showing a page does not take a flag away.
void ApplyWatchdogEmitRule(const Record& rec, Periph* p, bool onlySet) {
    if (!rec.HasWatchdog()) return;
    struct Flag {
        Reg* reg;
        int value;
    };
    // The results are collected here and written in one pass at the end.
    std::vector<Flag> flags;
    bool anyOn = false;
    int mdFlag = 0;
    // Every state is read before a flag is written: an always-emit mark can hold a state.
    for (const Record& w : WatchdogRecords(rec)) {
        const Watchdog state = WatchdogState(w, p);
        Reg* wdt = WatchdogReg(w, p);
        int flag = 0;
        if (state == Watchdog::Locked) {
            flag = mdFlag = 1;
        } else if (state == Watchdog::Enabled) {
            // The registers counted as a change are PCA0MD, both counter bytes, the module's mode
            // and its compare low byte.
            const bool changed = Changed(p, kPca0md) || Changed(p, w.counterL) || Changed(p, w.counterH) ||
                                 Changed(p, CpmPos(w.watchdogModule)) || Changed(p, w.WatchdogPos());
            // A module on without a line of its own keeps its mark.
            flag = changed || w.watchdogStartsOff || TextState(wdt) == Watchdog::Disabled ? 1 : 0;
            // Unlike the compare register's flag, PCA0MD's depends on a real change: a part that
            // starts with its watchdog off does not force it by that alone.
            mdFlag |= changed ? 1 : 0;
        }
        anyOn |= state != Watchdog::Disabled;
        flags.push_back({wdt, flag});
    }
    // With no watchdog on, PCA0MD is written even at its reset value.
    if (!anyOn) mdFlag = 1;
    flags.push_back({RegPtr(p, kPca0md), mdFlag});
    // In the set-only form an existing 1 survives a computed 0; otherwise the computed value
    // replaces it. A register the part lacks is passed over.
    for (const Flag& f : flags)
        if (f.reg) f.reg->alwaysEmit = onlySet ? (f.reg->alwaysEmit | f.value) : f.value;
}

// Puts the registers of the PCA back to their reset values, then rebuilds the texts and marks that
// go with them. The emit flags still need ApplyWatchdogEmitRule afterwards, which both pages'
// reset handlers call where their binding uses the rule.
void ResetPca(const Record& rec, Periph* p) {
    auto reset = [p](int first, int end) {
        for (int pos = first; pos < end; ++pos)
            if (Reg* r = RegPtr(p, pos)) r->value = r->resetValue;
    };
    // The end is exclusive: CpmPos(rec.modules) is one past the last module's mode register.
    reset(kPca0cn, CpmPos(rec.modules));
    // An absent PWM register has a negative position, which would win the minimum and start the
    // range at the front of the record. It is replaced by counterL so that the lowest real
    // position is found.
    reset(std::min({rec.pwm < 0 ? rec.counterL : rec.pwm, rec.counterL, rec.CompareFirst()}), rec.CompareEnd());
    // These registers may lie outside the ranges above, so each is reset as a range of one. RegPtr
    // passes over a position the record lacks.
    for (int pos : {rec.clr, rec.pol, rec.cent}) reset(pos, pos + 1);
    // Such a record uses its always-emit marks for MarkHighByte and gets no ARSEL texts, so only
    // the values are reset.
    if (rec.cplMarksCph) return;
    ClearCompareTexts(rec, p);
    // The marks go before the state is set, because a mark beside the other module's line reads as
    // a watchdog that is on.
    if (Reg* r = RegPtr(p, kPca0md)) r->alwaysEmit = 0;
    if (Reg* r = WatchdogReg(rec, p)) r->alwaysEmit = 0;
    // The page's module turns on from off, as its box does: beside another watchdog module it
    // keeps that one's state, whichever of the two holds their line.
    SetWatchdogState(rec, p, Watchdog::Disabled);
    SetWatchdogState(rec, p, Watchdog::Enabled);
}

// The cycle length is shared by the modules, so it may go back to its reset value only when none
// uses it. The mask 0xF6 ignores bit 0, the interrupt enable, and bit 3, the match bit: 0x4B &
// 0xF6 is 0x42, so that module still counts as 8 to 11-bit PWM and the length is kept.
void RestoreCycleLength(const Record& rec, Periph* p) {
    for (int m = 0; m < rec.modules; ++m)
        if ((ValueAt(p, CpmPos(m)) & 0xF6) == 0x42) return;
    // Only the cycle bits are cleared before the reset value is merged in. With a mask of 0x03 and
    // a reset value of 0, 0x82 becomes 0x80, so the flag in bit 7 is kept.
    if (Reg* pwm = RegPtr(p, rec.pwm)) pwm->value = BYTE((pwm->value & ~rec.cycleMask) | pwm->resetValue);
}

// Places the ARSEL = 1 and ARSEL = 0 lines around the compare registers of modules in 9 to 11-bit
// PWM. Neighbouring registers share one pair of lines. It starts from cleared texts, so it can run
// after any change and gives the same result when run twice.
void UpdateArselCode(const Record& rec, Periph* p) {
    if (rec.cplMarksCph) return;
    ClearCompareTexts(rec, p);
    const ArselTexts t = Arsel(rec);
    Reg* wdt = rec.HasWatchdog() ? RegPtr(p, rec.WatchdogPos()) : nullptr;
    // ClearCompareTexts spares the watchdog position, so an ARSEL text left there by an earlier
    // run has to be removed here. A watchdog line matches neither text and stays.
    if (wdt && (wdt->cAfter == t.onC || wdt->cAfter == t.offC)) {
        wdt->cAfter = wdt->asmAfter = "";
        wdt->alwaysEmit = 0;
    }
    // A cycle field of 0 is 8-bit PWM, which needs no switching, so no register then qualifies.
    const bool cycle = (ValueAt(p, rec.pwm) & rec.cycleMask) != 0;
    // While the watchdog is on its module is the watchdog, whatever mode a kept PCA0CPMn holds.
    const bool watchdogOn = rec.HasWatchdog() && WatchdogState(rec, p) != Watchdog::Disabled;
    // Tells whether a compare register belongs to a module that needs ARSEL set. The interrupt and
    // match bits are masked out, as in RestoreCycleLength.
    auto needsArsel = [&](int pos) {
        const int module = rec.ModuleOf(pos);
        if (watchdogOn && module == rec.watchdogModule) return false;
        return cycle && (ValueAt(p, CpmPos(module)) & 0xF6) == 0x42;
    };
    // The marks come before the pass below, which skips registers that are not emitted: a PWM
    // compare value equal to its reset value would otherwise be left out of the run.
    for (int pos = rec.CompareFirst(); pos < rec.CompareEnd(); ++pos)
        if (Reg* r = RegPtr(p, pos); r && needsArsel(pos)) r->alwaysEmit = 1;
    bool open = false;
    Reg* last = nullptr;
    // Walks the emitted registers in order and keeps at most one run open. For two that qualify
    // followed by one that does not, the first gets the ARSEL = 1 line before it, the ARSEL = 0
    // line moves from the first to the second, and the third closes the run. A register that is
    // not emitted does not end a run, since nothing is written between its neighbours.
    for (int pos = rec.CompareFirst(); pos < rec.CompareEnd(); ++pos) {
        Reg* r = RegPtr(p, pos);
        if (!r || !r->IsEmitted()) continue;
        if (!needsArsel(pos)) {
            open = false;
        } else if (!open) {
            r->cBefore = t.onC;
            r->asmBefore = t.onAsm;
            r->cAfter = t.offC;
            r->asmAfter = t.offAsm;
            open = true;
        } else {
            // The run goes on, so the closing line moves from the previous emitted register to
            // this one. While a run is open, last belongs to that run.
            if (last) last->cAfter = last->asmAfter = "";
            r->cAfter = t.offC;
            r->asmAfter = t.offAsm;
        }
        last = r;
    }
}

// Overflows per second of a timer that counts up from th0 and reloads it. The t0m bit of ckcon
// selects SYSCLK undivided; otherwise the two low bits choose a divider. With SYSCLK at
// 24,000,000, ckcon 0 and th0 0, the timer runs at 2,000,000 and overflows 7812 times a second,
// the fraction being dropped.
UINT Timer0OverflowRate(UINT sysclk, UINT external, BYTE ckcon, BYTE th0, BYTE t0m) {
    UINT clock;
    if (ckcon & t0m) {
        clock = sysclk;
    } else {
        switch (ckcon & 0x03) {
        case 0: clock = sysclk / 12; break;
        case 1: clock = UINT(sysclk * 0.25); break;
        case 2: clock = sysclk / 48; break;
        default: clock = UINT(external * 0.125); break;
        }
    }
    // Guards the division below. The other factor, 256 - th0, lies between 1 and 256 and cannot be
    // 0.
    if (clock == 0) return 0;
    return UINT(1 / ((256 - th0) * (1.0 / clock)));
}

// The code is the masked PCA0MD field, so its values are even. Code 12 has a fixed rate and takes
// no frequency argument. The caller chooses what an unsupported code yields: GetCexFrequency
// passes SYSCLK, while the frequency calculator is given 0.
UINT PcaClock(int code, UINT sysclk, UINT external, UINT eci, UINT timer0, UINT noSource) {
    switch (code) {
    case 0: return sysclk / 12;
    case 2: return sysclk / 4;
    case 4: return timer0;
    case 6: return eci;
    case 8: return sysclk;
    case 10: return external / 8;
    case 12: return 4096;
    default: return noSource;
    }
}

// A high byte of 0 counts as 256, hence the shift by 9, a division by 2 * 256. At 1,000,000 Hz a
// byte of 100 gives 5000 Hz and a byte of 0 gives 1953 Hz. The branch also keeps the division away
// from zero.
UINT CexFrequency(UINT pcaClock, BYTE cph) { return cph == 0 ? pcaClock >> 9 : pcaClock / (2u * cph); }

// The output is high for the part of the cycle above the compare value, so a larger value gives a
// smaller percentage. 16-bit mode is tested first because it does not depend on the cycle field:
// 0x8000 gives 50 %. In 8-bit mode only the high byte counts, and 0x40 gives 75 %.
double DutyCycle(BYTE mode, int cycle, BYTE cpl, BYTE cph) {
    const unsigned v = cpl + 256u * cph;
    if (mode == 0xC2) return (65536.0 - v) / 65536 * 100;
    if (cycle > 3) return 0; // no cycle length of its own
    if (cycle == 0) return (256.0 - cph) / 256 * 100;
    // Cycle 1, 2 and 3 give 512, 1024 and 2048 steps. The remainder drops stored bits above the
    // cycle length: with 512 steps, a value of 0x280 counts as 0x80 and gives 75 %.
    const unsigned n = 1u << (8 + cycle);
    return double(n - v % n) / n * 100;
}

// The timeout is one clock period times (cpl + 1) * 256 - pca0l clocks. With SYSCLK at 12,000,000
// and code 0 a clock takes one microsecond, so a compare byte of 0xFF and a low counter byte of 0
// give 65.536 ms. A frequency of 0 or an unknown code gives 0, which avoids a division by zero.
double WatchdogTimeoutMs(int code, UINT sysclk, UINT external, UINT eci, UINT timer0, BYTE cpl, BYTE pca0l) {
    double period = 0;
    switch (code) {
    case 0: period = sysclk ? 12.0 / sysclk : 0; break;
    case 2: period = sysclk ? 4.0 / sysclk : 0; break;
    case 4: period = timer0 ? 1.0 / timer0 : 0; break;
    case 6: period = eci ? 1.0 / eci : 0; break;
    case 8: period = sysclk ? 1.0 / sysclk : 0; break;
    case 10: period = external ? 8.0 / external : 0; break;
    case 12: period = 1.0 / 4096; break;
    default: period = 0; break;
    }
    return period * ((cpl + 1) * 256.0 - pca0l) * 1000;
}

// The inverse of CexFrequency, rounded to the nearest step: 1,000,000 Hz with a target of 3000 is
// 166.67 and gives 167. A result of 256 is returned as 0, the byte that counts as 256. Larger
// results are passed on as they are, so the dialog can refuse them.
long long CexValue(UINT pcaClock, UINT target) {
    if (target == 0) return -1;
    const double x = double(pcaClock) / (2.0 * target);
    long long v = Trunc(x);
    if (x - double(v) >= 0.5) ++v;
    return v == 256 ? 0 : v;
}

// The inverse of DutyCycle: 25 % of 256 steps gives 192, and 100 % gives 0. At 0 % the result is
// the cycle length itself, which does not fit the registers; CDutyCycleDlg refuses that entry.
long long DutyValue(double percent, int cycleLength) { return Trunc(cycleLength - (percent * 0.01) * cycleLength); }

// Turns a wanted timeout into a compare byte and the timebase code it is valid for. The value may
// fall outside 0 to 255, in which case the target cannot be reached with that source; checking
// this is left to the caller.
TimeoutProposal TimeoutValue(TimeoutSource source, double ms, UINT f) {
    TimeoutProposal p;
    // The inverse of (cpl + 1) * 256 with a low counter byte of 0: 65536 clocks give 255. The
    // factor 0.00390625 is 1 / 256.
    auto value = [&](double clocks) { return Trunc((clocks - 256) * 0.00390625); };
    switch (source) {
    case TimeoutSource::Sysclk: {
        // Without a frequency there is nothing to divide by; -1 makes the dialog warn.
        if (f == 0) {
            p.value = -1;
            p.code = 8;
            break;
        }
        // The longest timeout of undivided SYSCLK, in ms. The fastest timebase that reaches the
        // target is taken, since it gives the finest steps. At 24,000,000 Hz d is 2.73, so 5 ms
        // needs SYSCLK / 4: 30000 clocks give 116. For 20 ms the divider is 12, and 40000 clocks
        // give 155.
        const double d = 65536.0 / f * 1000;
        if (d > ms) {
            p.value = value(f * ms * 0.001);
            p.code = 8;
        } else if (4 * d > ms) {
            p.value = value(f * ms * 0.001 * 0.25);
            p.code = 2;
        } else {
            // No longer divider follows. A target beyond twelve times d comes out above 255 and is
            // refused by the dialog.
            p.value = value(f * ms * 0.001 * (1.0 / 12));
            p.code = 0;
        }
        break;
    }
    case TimeoutSource::External: p.value = value(ms * 0.001 * f * 0.125); p.code = 10; break;
    case TimeoutSource::Eci: p.value = value(ms * 0.001 * f); p.code = 6; break;
    case TimeoutSource::Timer0: p.value = value(ms * 0.001 * f); p.code = 4; break;
    case TimeoutSource::RealTimeClock: p.value = value(ms * 0.001 * f * 0.125); p.code = 12; break;
    }
    return p;
}

} // namespace pca

namespace {

// Stores a 2-digit hex box into a register (the hex entry rule of the pages).
void StoreHex(CBoundPage& page, UINT box, int reg) {
    CString text;
    page.GetDlgItemText(int(box), text);
    // When validation fails, the text is put back into the box, and the register takes what the
    // box then shows. The second read is what keeps box and register in step.
    if (!ValidateHex(text, 2)) page.SetDlgItemText(int(box), text);
    page.GetDlgItemText(int(box), text);
    page.SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
}

// The dialog writes through frequency itself when the user accepts, so no result is handed back.
void RunEciDialog(const PcaBinding& b, Periph* pca, int* frequency) {
    CEciFrequencyDlg dlg(b);
    dlg.periph = pca;
    dlg.frequency = frequency;
    dlg.DoModal();
}

} // namespace

// =============================================================================================
// PCA0 page

IMPLEMENT_DYNAMIC(CPcaCounterPage, CBoundPage)

CPcaCounterPage::CPcaCounterPage(const PcaBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.pca0Dialog, context), b(binding) {
    // The handlers run long after the constructor has returned, so they copy the id, register and
    // mask; a reference to these parameters would dangle. The rule flag says whether a bit takes
    // part in the watchdog's emit rule.
    auto bit = [this](UINT id, int reg, BYTE mask, bool rule) {
        OnClicked(id, [this, id, reg, mask, rule] {
            SetRegBits(IsChecked(id), reg, mask);
            if (rule) UpdateWatchdogEmitFlags();
            RefreshPreview();
        });
    };
    // Whether the run bit triggers the rule depends on the family; the two PCA0MD bits below
    // trigger it for all, the rule itself being skipped where the binding turns it off.
    bit(b.enable, kPca0cn, 0x40, b.runBoxAppliesWatchdogRule);
    bit(b.idleSuspend, kPca0md, 0x80, true);
    bit(b.overflowInterrupt, kPca0md, 0x01, true);
    bit(b.covfInterrupt, b.record.pwm, b.covfBit, false);
    // One handler serves the whole row of radios and gets the code from the id, so the ids must be
    // consecutive and in code order. The fourth radio, index 3, is the ECI pin and goes through
    // its frequency dialog.
    On(BN_CLICKED, b.timebaseFirst, b.timebaseFirst + UINT(b.timebaseCount) - 1, [this](UINT id) {
        if (id == b.timebaseFirst + 3) {
            // A click on the radio already chosen opens nothing where the binding says so.
            if (b.eciDialogOnChangeOnly && (GetRegValue(kPca0md) & 0x0E) == 6) return;
            OnClockEci();
            return;
        }
        // Two times the index is the field's value: the fifth radio, index 4, writes 8, SYSCLK.
        SetRegField(kPca0md, 0x0E, BYTE((id - b.timebaseFirst) * 2));
        UpdateWatchdogEmitFlags();
        RefreshPreview();
    });
    // Setting an edit box's text raises its change notification too, so this handler also runs
    // during UpdateControls. It then stores the text just shown, and passing m_refreshing on makes
    // the rule add flags but clear none.
    auto hex = [this](UINT box, int reg) {
        OnChanged(box, [this, box, reg] {
            StoreHexBox(box, reg);
            UpdateWatchdogEmitFlags(m_refreshing);
            RefreshPreview();
        });
    };
    hex(b.pca0hBox, b.record.counterH);
    hex(b.pca0lBox, b.record.counterL);
    OnClicked(b.configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateInterruptStatus();
    });
    // PCA0CLR bit 7: clear on a falling comparator result.
    OnClicked(b.clearOnHigh, [this] {
        // Both radios drive the same bit: the high one clears it when checked, the low one sets
        // it.
        SetRegBits(!IsChecked(b.clearOnHigh), b.record.clr, 0x80);
        RefreshPreview();
    });
    OnClicked(b.clearOnLow, [this] {
        SetRegBits(IsChecked(b.clearOnLow), b.record.clr, 0x80);
        RefreshPreview();
    });
    // The record is reset before the flags, because the emit rule compares values with their reset
    // values. The controls follow, since they read the finished record.
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        ResetPca(b.record, periph);
        UpdateWatchdogEmitFlags();
        UpdateControls();
        RefreshPreview();
    });
}

BOOL CPcaCounterPage::OnSetActive() {
    RefreshPreview();
    // Set-only, so opening the page can add an always-emit flag but does not drop one the record
    // came with.
    UpdateWatchdogEmitFlags(true);
    UpdateControls();
    return CPropertyPage::OnSetActive();
}

// Fills the controls from the record. m_refreshing stays on until the end because the hex boxes
// report their new text back to the handler while it runs.
void CPcaCounterPage::UpdateControls() {
    m_refreshing = true;
    SetCheck(b.enable, TestRegBits(kPca0cn, 0x40));
    SetCheck(b.idleSuspend, TestRegBits(kPca0md, 0x80));
    SetCheck(b.overflowInterrupt, TestRegBits(kPca0md, 0x01));
    SetCheck(b.covfInterrupt, TestRegBits(b.record.pwm, b.covfBit));
    // A code without a radio (14, or a source the family lacks) shows none checked.
    const int radio = (GetRegValue(kPca0md) & 0x0E) / 2;
    for (int i = 0; i < b.timebaseCount; ++i) SetCheck(b.timebaseFirst + UINT(i), i == radio);
    SetDlgItemText(int(b.pca0lBox), FormatRegField(b.record.counterL, 0xFF, 0));
    SetDlgItemText(int(b.pca0hBox), FormatRegField(b.record.counterH, 0xFF, 0));
    // A binding without the comparator clear pair has 0 here.
    if (b.clearOnHigh) {
        const bool low = TestRegBits(b.record.clr, 0x80);
        SetCheck(b.clearOnHigh, !low);
        SetCheck(b.clearOnLow, low);
    }
    UpdateInterruptStatus();
    m_refreshing = false;
}

void CPcaCounterPage::UpdateInterruptStatus() {
    // Shows the enable bit as stored in the interrupt record, which is a different peripheral from
    // the one this page edits.
    SetDlgItemText(int(b.interruptText), FormatString("%s Interrupt is %s", b.record.name,
                                                      (ValueAt(interruptPeriph, b.eie1) & b.eie1Mask) ? "Enabled"
                                                                                                      : "Disabled"));
}

void CPcaCounterPage::RefreshPreview() {
    // The paging rule may alter the record, so it has to run before the preview is built from it.
    if (b.pagingRule) b.pagingRule(periph);
    CBoundPage::RefreshPreview();
}

void CPcaCounterPage::UpdateWatchdogEmitFlags(bool onlySet) {
    // A binding can switch the rule off; the callers on this page rely on that test being here.
    if (!b.watchdogEmitRule) return;
    ApplyWatchdogEmitRule(b.record, periph, onlySet);
}

void CPcaCounterPage::OnClockEci() {
    // A click notification does not by itself mean that the radio is now chosen, so its state is
    // checked.
    if (SendDlgItemMessage(int(b.timebaseFirst + 3), BM_GETCHECK) != BST_CHECKED) return;
    // The source is stored before the dialog opens, so cancelling the frequency entry still leaves
    // ECI selected, as the radio shows.
    SetRegField(kPca0md, 0x0E, 6);
    RunEciDialog(b, periph, eciFrequency);
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPcaCounterPage::StoreHexBox(UINT box, int reg) { StoreHex(*this, box, reg); }

// =============================================================================================
// Module pages

IMPLEMENT_DYNAMIC(CPcaModulePage, CBoundPage)

CPcaModulePage::CPcaModulePage(const PcaBinding& binding, const FamilyContext& context, int module)
    : CBoundPage(binding.modules[module].dialogId, context), b(binding), m_binding(binding.modules[module]),
      m_module(module), m_record(binding.record.ForWatchdog(module)) {
    // m_record is the record seen from this page's module, while b.record stays the binding's own
    // view. For a shared watchdog module the role set here is replaced in OnInitDialog.
    m_watchdogRole = IsWatchdogModule();
    // The record is fetched through a lambda because portIOPeriph is bound after construction.
    FollowDocument([this] { return portIOPeriph; }, context.portIOId);
    // Radios with explicit ids need not be consecutive, so they are registered one by one;
    // otherwise a single range covers them. OnModeRadio sorts out the mode from the id in both
    // cases.
    if (ExplicitModeRadios())
        for (UINT id : b.modeRadios) On(BN_CLICKED, id, id, [this](UINT id) { OnModeRadio(id); });
    else
        On(BN_CLICKED, ModeRadio(0), LastModeRadio(), [this](UINT id) { OnModeRadio(id); });
    OnClicked(b.ccfInterrupt, [this] {
        SetRegBits(IsChecked(b.ccfInterrupt), CpmPos(m_module), 0x01);
        UpdateWatchdogEmitFlags();
        RefreshPreview();
    });
    OnClicked(b.match, [this] {
        SetRegBits(IsChecked(b.match), CpmPos(m_module), 0x08);
        UpdateWatchdogEmitFlags();
        RefreshPreview();
    });
    On(EN_CHANGE, m_binding.cphBox, m_binding.cphBox, [this](UINT id) { OnHexBox(id); });
    On(EN_CHANGE, m_binding.cplBox, m_binding.cplBox, [this](UINT id) { OnHexBox(id); });
    OnClicked(b.configurePortIO, [this] {
        if (b.portIOAlone)
            ConfigureCrossbarAlone(portIOPeriph);
        else
            ConfigurePortIO(portIOPeriph);
        UpdateCrossbarStatus();
    });
    OnClicked(b.outputButton, [this] { OnChangeOutput(); });
    // The clear, polarity and centre registers hold one bit per module; module 2 uses 0x04.
    const BYTE bit = BYTE(1 << module);
    // The pair is copied into the closure with init captures, since the array BitBoxes() returns
    // is gone by the time a box is clicked.
    for (const auto& [box, reg] : BitBoxes())
        OnClicked(box, [this, box = box, reg = reg, bit] {
            SetRegBits(IsChecked(box), reg, bit);
            RefreshPreview();
        });
    OnClicked(b.enableWatchdog, [this] { OnEnableWatchdog(); });
    OnClicked(b.lockWatchdog, [this] { OnLockWatchdog(); });
    // The emit rule runs after the reset, once the values and the watchdog state are final.
    // UpdateControls gets false because this is a user's change: flags may be cleared as well as
    // set.
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        ResetPca(m_record, periph);
        // Reset turns the watchdog on, whichever page holds it.
        if (b.watchdogEmitRule) ApplyWatchdogEmitRule(b.record, periph);
        UpdateControls(false);
        RefreshPreview();
    });
}

BOOL CPcaModulePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The button is greyed when the family supplies no sheet for it to open.
    GreyUnless(b.portIOAlone ? Context().runCrossbarAlone != nullptr : Context().runCrossbar != nullptr,
               {b.configurePortIO});
    // On this module the watchdog depends on the part, so the binding is asked with the device id.
    // Without the role the two watchdog boxes of the template are hidden; with it the first radio
    // is renamed.
    if (m_module == b.sharedWatchdogModule) {
        m_watchdogRole = b.sharedWatchdog && b.sharedWatchdog(DeviceId());
        ShowItem(b.enableWatchdog, m_watchdogRole);
        ShowItem(b.lockWatchdog, m_watchdogRole);
        if (m_watchdogRole) SetDlgItemText(int(ModeRadio(0)), "Watchdog Timer");
    }
    UpdateControls();
    return TRUE;
}

BOOL CPcaModulePage::OnSetActive() {
    // The refresh runs the watchdog's rule from the boxes it has just set: boxes left from before a
    // Reset on another page would set flags the record's state does not want.
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CPcaModulePage::OnOK() {
    // The pages share one record, so a single page, that of module 0, sets the prefix for all of
    // them, before the base class accepts the page.
    if (m_module == 0 && b.legacyPaged) SetLegacyPrefix(periph, b.legacyPaged(DeviceId()));
    CPropertyPage::OnOK();
}

void CPcaModulePage::RefreshPreview() {
    if (b.pagingRule) b.pagingRule(periph);
    CBoundPage::RefreshPreview();
}

namespace {

// Mode index 0 to 11 (none/watchdog, three captures, software timer, high-speed output, frequency
// output, 8 to 11-bit PWM, 16-bit PWM) has a radio.
bool HasModeRadio(const PcaBinding& b, int i) {
    // The PWM radios 7 to 10 are present up to a count: pwmCycleRadios of 3 gives the 8, 9 and
    // 10-bit modes but not the 11-bit one.
    if (i == 6) return b.frequencyOutput;
    if (i >= 7 && i < 11) return i < 7 + b.pwmCycleRadios;
    if (i == 11) return b.sixteenBitPwm;
    return i >= 0 && i < 6;
}

} // namespace

// The radios of the modes a family has, on consecutive ids in mode order.
UINT CPcaModulePage::ModeRadio(int i) const {
    // Without explicit ids the id is found by counting the modes present before this one. In a
    // family without frequency output, mode 7 follows six radios and has the id modeFirst + 6. A
    // mode without a radio gives 0. ModuleTemplate hands out ids by the same count, so the two
    // have to change together.
    if (ExplicitModeRadios()) return i >= 0 && i < 12 ? b.modeRadios[i] : 0;
    if (!HasModeRadio(b, i)) return 0;
    UINT id = b.modeFirst;
    for (int j = 0; j < i; ++j) id += HasModeRadio(b, j) ? 1 : 0;
    return id;
}

// The highest id in use. It closes the range for CheckRadioButton and the click handler, and a
// missing mode's 0 cannot win the maximum.
UINT CPcaModulePage::LastModeRadio() const {
    UINT last = b.modeFirst;
    for (int i = 0; i < 12; ++i) last = std::max(last, ModeRadio(i));
    return last;
}

// The reverse of ModeRadio. An id of 0 is excluded because absent modes report 0 and would match
// it.
int CPcaModulePage::ModeIndex(UINT id) const {
    for (int i = 0; i < 12; ++i)
        if (id != 0 && ModeRadio(i) == id) return i;
    return -1;
}

// A box of 0 marks a function this module does not have.
std::array<CPcaModulePage::BitBox, 3> CPcaModulePage::BitBoxes() const {
    return {{{m_binding.clearBox, b.record.clr}, {m_binding.polarityBox, b.record.pol}, {m_binding.centreBox, b.record.cent}}};
}

BYTE CPcaModulePage::Mode() const { return GetRegValue(CpmPos(m_module)) & b.modeMask; }

// The mode the page's output line works by, as opposed to Mode(), the one stored. Callers pair
// 0x00 with ShowsTimeout() to tell the timeout display from a module without a mode.
BYTE CPcaModulePage::OutputMode() const {
    // While the watchdog is on, its page shows and calculates the timeout whatever mode a kept
    // PCA0CPMn holds.
    if (ShowsTimeout() && WatchdogState(m_record, periph) != Watchdog::Disabled) return 0x00;
    return Mode();
}

// Explicit ids are handled one at a time and a 0 among them is passed over; otherwise the range
// from first to last is walked.
void CPcaModulePage::EnableModeRadios(bool enable) {
    if (ExplicitModeRadios()) {
        for (UINT id : b.modeRadios)
            if (CWnd* w = id ? GetDlgItem(int(id)) : nullptr) w->EnableWindow(enable);
        return;
    }
    for (UINT id = ModeRadio(0); id <= LastModeRadio(); ++id)
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
}

void CPcaModulePage::CheckModeRadioId(UINT id) {
    // CheckRadioButton clears a whole range of ids, which would reach unrelated controls if the
    // radios were not consecutive. With explicit ids each radio is set by itself.
    if (!ExplicitModeRadios()) {
        CheckRadioButton(int(ModeRadio(0)), int(LastModeRadio()), int(id));
        return;
    }
    for (UINT radio : b.modeRadios)
        if (radio) SetCheck(radio, radio == id);
}

void CPcaModulePage::SetMatchBox(bool checked, bool enabled) {
    SetCheck(b.match, checked);
    if (CWnd* w = GetDlgItem(int(b.match))) w->EnableWindow(enabled);
}

// Selects the radio for the stored mode and changes nothing in the record. A mode without a radio
// leaves the radios as they are.
void CPcaModulePage::CheckModeRadio() {
    int radio = -1;
    const BYTE mode = Mode();
    // The software timer and high-speed output codes as the binding's mode bits read them.
    const BYTE timer = ModeCode(0x48), highSpeed = ModeCode(0x4C);
    // Case labels must be constants, so the binding's own codes for these two modes are first
    // mapped back to 0x48 and 0x4C.
    switch (mode == timer ? 0x48 : mode == highSpeed ? 0x4C : mode) {
    case 0x48: radio = 4; break;
    case 0x4C: radio = 5; break;
    case 0x00: radio = 0; break;
    case 0x20: radio = 1; break;
    case 0x10: radio = 2; break;
    case 0x30: radio = 3; break;
    case 0x46: radio = 6; break;
    case 0x42: {
        // The four PWM lengths share mode 0x42 and differ in the cycle field: 0 to 3 select radios
        // 7 to 10. A larger field value has no radio.
        const int cycle = GetRegValue(b.record.pwm) & b.record.cycleMask;
        radio = cycle < 4 ? 7 + cycle : -1;
        break;
    }
    case 0xC2: radio = 11; break;
    default: break;
    }
    if (radio >= 0 && ModeRadio(radio)) CheckModeRadioId(ModeRadio(radio));
}

// Fills the page from the record. With look set, the page is only being shown: m_look then lets
// the emit rules and MarkHighByte add flags but not clear them. Both members go back to false at
// the end, after UpdatePCA0PWM, which still depends on them.
void CPcaModulePage::UpdateControls(bool look) {
    m_refreshing = true;
    m_look = look;
    const Watchdog state = WatchdogState(m_record, periph);
    const bool on = state != Watchdog::Disabled;
    // The watchdog shows its radio; the refresh only reads, so a stored mode stays.
    const bool watchdogRadio = IsWatchdogModule() && on;
    // While the watchdog is on, the mode is not the user's to choose, so the radios are disabled.
    if (IsWatchdogModule()) EnableModeRadios(!on);
    if (watchdogRadio) CheckModeRadioId(ModeRadio(0));
    ShowWatchdogBoxes();
    if (!watchdogRadio) CheckModeRadio();
    SetCheck(b.ccfInterrupt, TestRegBits(CpmPos(m_module), 0x01));
    UpdateMatchBox();
    SetDlgItemText(int(m_binding.cplBox), FormatRegField(b.record.Cpl(m_module), 0xFF, 0));
    SetDlgItemText(int(m_binding.cphBox), FormatRegField(b.record.Cph(m_module), 0xFF, 0));
    // As the low byte's entry would on the text just shown.
    MarkHighByte();
    const BYTE bit = BYTE(1 << m_module);
    for (const auto& [box, reg] : BitBoxes())
        if (box) SetCheck(box, TestRegBits(reg, bit));
    // The output label and value come after the radios and boxes, and the emit flags and ARSEL
    // texts last.
    UpdateCrossbarStatus();
    UpdateOutputControls();
    UpdateOutputValue();
    // Opening or refreshing a page leaves the stored cycle length as it is.
    UpdatePCA0PWM(false);
    m_refreshing = m_look = false;
}

void CPcaModulePage::UpdateMatchBox() {
    // The match box follows the mode the output shows.
    const BYTE mode = OutputMode();
    if (!b.pwmRadiosEnableMatch)
        SetMatchBox(TestRegBits(CpmPos(m_module), 0x08), mode == 0x42 || mode == 0xC2);
    else if (CWnd* w = GetDlgItem(int(b.match))) {
        // Shows the stored tick; enabled as an 8 to 11-bit PWM radio leaves it, never disabled.
        SetCheck(b.match, TestRegBits(CpmPos(m_module), 0x08));
        if (mode == 0x42 || TestRegBits(CpmPos(m_module), 0x08)) w->EnableWindow(TRUE);
    }
}

void CPcaModulePage::UpdateCrossbarStatus() {
    // The crossbar register holds a count, not a bit per pin, so a module is routed when the count
    // falls within its range. With a range of 2 to 5, a count of 1 leaves the pin off and 3 puts
    // it on.
    const int pins = (ValueAt(portIOPeriph, b.xbr1) >> b.cexCountShift) & b.cexCountMask;
    const bool on = pins >= m_binding.crossbarFirst && pins <= m_binding.crossbarLast;
    SetDlgItemText(int(b.crossbarText),
                   FormatString("CEX%d is %s on the Crossbar", Number(), on ? "Enabled" : "Not Enabled"));
}

// Chooses the caption, unit and button text by mode; an empty label hides the box and the button.
// A mode that matches no branch leaves the captions unchanged.
void CPcaModulePage::UpdateOutputControls() {
    auto show = [&](const char* label, const char* unit, const CString& button) {
        SetDlgItemText(int(b.outputLabel), label);
        SetDlgItemText(int(b.outputUnit), unit);
        const bool visible = *label != 0;
        ShowItem(b.outputBox, visible);
        ShowItem(b.outputButton, visible);
        if (visible) SetDlgItemText(int(b.outputButton), button);
    };
    const BYTE mode = OutputMode();
    // The timeout case must come first, because 0x00 also stands in the list of modes that show
    // nothing.
    if (mode == 0x00 && ShowsTimeout())
        show("Timeout Interval:", "ms", "Change Timeout Interval");
    else if (mode == 0x00 || mode == 0x10 || mode == 0x20 || mode == 0x30 || mode == ModeCode(0x48) ||
             mode == ModeCode(0x4C))
        show("", "", "");
    else if (mode == 0x42 || mode == 0xC2)
        show("Duty Cycle:", "%", "Change Duty Cycle");
    else if (mode == 0x46)
        show(FormatString("CEX%d Frequency:", Number()), "Hz", FormatString("Change CEX%d Frequency", Number()));
    UpdateOutputValue();
}

// Recomputes the shown number from the registers. Modes without an output value leave the box as
// it is; UpdateOutputControls has hidden it for them.
void CPcaModulePage::UpdateOutputValue() {
    const BYTE mode = OutputMode();
    if (mode == 0x46)
        SetDlgItemText(int(b.outputBox), FormatString("%u", GetCexFrequency()));
    else if (mode == 0x42 || mode == 0xC2)
        SetDlgItemText(int(b.outputBox), FormatString("%.4f", GetDutyCycle()));
    else if (mode == 0x00 && ShowsTimeout())
        SetDlgItemText(int(b.outputBox), FormatString("%.1f", GetWatchdogTimeout()));
}

UINT CPcaModulePage::GetTimer0OverflowRate() const {
    // On a family without the prescaler choice the two low bits are masked off, which selects
    // SYSCLK / 12 below whatever they hold.
    const BYTE ckcon = ValueAt(timerPeriph, b.ckcon) & (b.t0Prescaler ? 0xFF : ~0x03);
    return pca::Timer0OverflowRate(Clock(sysclk), Clock(externalFrequency), BYTE(ckcon), ValueAt(timerPeriph, b.th0),
                                   b.t0mBit);
}

// Code 12 is turned into 14 when the family has neither a real time clock nor further timers, so
// the arithmetic treats it as having no source instead of using the real time clock's rate.
int CPcaModulePage::TimebaseCode() const {
    const int code = GetRegValue(kPca0md) & 0x0E;
    return code == 12 && !b.realTimeClock && !b.overflowClock ? 14 : code;
}

// Code 4 is Timer 0. Another code that ArithmeticCode maps to 4 is a further timer's overflow,
// whose rate the binding computes. For the remaining sources the result is 0 and is not used by
// the clock formulas.
UINT CPcaModulePage::OverflowRate(int code) const {
    if (code == 4) return GetTimer0OverflowRate();
    if (ArithmeticCode(code) != 4) return 0;
    return b.overflowClock(code, timerPeriph, Clock(sysclk), Clock(externalFrequency));
}

// Gathers the page's clocks for the shared formula. ArithmeticCode lets a further timer run
// through the Timer 0 case, with its own rate in that argument.
UINT CPcaModulePage::PcaClock(UINT noSource) const {
    const int code = TimebaseCode();
    return pca::PcaClock(ArithmeticCode(code), Clock(sysclk), Clock(externalFrequency), Clock(eciFrequency),
                         OverflowRate(code), noSource);
}

// A timebase without a source is shown as if it were SYSCLK; OnChangeOutput passes 0 instead, so
// that nothing is calculated from it.
UINT CPcaModulePage::GetCexFrequency() const {
    return CexFrequency(PcaClock(Clock(sysclk)), GetRegValue(b.record.Cph(m_module)));
}

double CPcaModulePage::GetDutyCycle() const {
    return DutyCycle(Mode(), GetRegValue(b.record.pwm) & b.record.cycleMask, GetRegValue(b.record.Cpl(m_module)),
                     GetRegValue(b.record.Cph(m_module)));
}

// Takes the compare byte from m_record, because with two watchdog modules this page's register may
// differ from the one in b.record.
double CPcaModulePage::GetWatchdogTimeout() const {
    const int code = TimebaseCode();
    return WatchdogTimeoutMs(ArithmeticCode(code), Clock(sysclk), Clock(externalFrequency), Clock(eciFrequency),
                             OverflowRate(code), GetRegValue(m_record.WatchdogPos()), GetRegValue(b.record.counterL));
}

// On records with cplMarksCph, a changed low byte forces the high byte out as well, even when that
// still has its reset value.
void CPcaModulePage::MarkHighByte() {
    if (!b.record.cplMarksCph) return;
    // A look may set the mark, only a user's change clears it.
    const int mark = Changed(periph, b.record.Cpl(m_module)) ? 1 : 0;
    if (Reg* r = RegPtr(periph, b.record.Cph(m_module))) r->alwaysEmit = m_look ? (r->alwaysEmit | mark) : mark;
}

void CPcaModulePage::UpdateWatchdogEmitFlags() {
    // Shown, the page only sets flags.
    if (m_watchdogRole && b.watchdogEmitRule) ApplyWatchdogEmitRule(b.record, periph, m_look);
}

// The order matters. The emit rule settles the flags, and UpdateArselCode then builds its runs
// from the registers that are emitted. The cycle length has to be settled before it too, since a
// cycle field of 0 means no ARSEL lines at all.
void CPcaModulePage::UpdatePCA0PWM(bool restoreCycle) {
    UpdateWatchdogEmitFlags();
    if (restoreCycle) RestoreCycleLength(b.record, periph);
    UpdateArselCode(b.record, periph);
}

// Writes the mode for the clicked radio. modeKeep holds the bits that survive a change of mode.
// The 8 to 11-bit radios leave through OnPwmCycleLength, which may ask first; the other modes run
// the common steps at the end.
void CPcaModulePage::OnModeRadio(UINT id) {
    const int cpm = CpmPos(m_module);
    const BYTE keep = GetRegValue(cpm) & b.modeKeep;
    const int i = ModeIndex(id);
    if (i < 0) return;
    switch (i) {
    case 0:
    case 1:
    case 2:
    case 3: {
        static const BYTE kCapture[] = {0x00, 0x20, 0x10, 0x30};
        // In these modes the match bit is dropped and its box greyed, unless the binding leaves
        // the box to the user.
        SetRegField(cpm, 0xFF, BYTE((b.pwmRadiosEnableMatch ? keep : keep & ~0x08) | kCapture[i]));
        if (!b.pwmRadiosEnableMatch) SetMatchBox(false, false);
        break;
    }
    case 4:
    case 5:
        // With the match bit these give 0x48 and 0x4C. Where the binding leaves the match box to
        // the user, the base codes 0x40 and 0x44 are written and the bit stays as it was.
        SetRegField(cpm, 0xFF, BYTE(keep | (i == 4 ? 0x40 : 0x44) | (b.pwmRadiosEnableMatch ? 0 : 0x08)));
        if (!b.pwmRadiosEnableMatch) SetMatchBox(true, false);
        break;
    case 6:
        SetRegField(cpm, 0xFF, BYTE((b.pwmRadiosEnableMatch ? keep : keep & ~0x08) | 0x46));
        if (!b.pwmRadiosEnableMatch) SetMatchBox(false, false);
        break;
    case 11:
        // Only the enabled state of the match box changes here; the kept bits carry its tick over.
        if (CWnd* w = b.pwmRadiosEnableMatch ? nullptr : GetDlgItem(int(b.match))) w->EnableWindow(TRUE);
        SetRegField(cpm, 0xFF, BYTE(keep | 0xC2));
        break;
    default: {
        // Answered No, the cycle length question leaves the page as before the click.
        CWnd* match = GetDlgItem(int(b.match));
        const bool matchWasEnabled = match && match->IsWindowEnabled();
        if (match) match->EnableWindow(TRUE);
        // OnPwmCycleLength does its own updates, so this branch returns without reaching the
        // common steps below.
        if (!IsChecked(id)) return;
        if (!OnPwmCycleLength(i - 7) && match) match->EnableWindow(matchWasEnabled);
        return;
    }
    }
    UpdateOutputControls();
    UpdatePCA0PWM();
    RefreshPreview();
}

// Sets this module to PWM with the given cycle length and returns false when the user declines.
// The length is one field for all modules, so the question appears only if another module is in
// this mode and the length would really change. Nothing is written before the answer.
bool CPcaModulePage::OnPwmCycleLength(int cycle) {
    bool shared = false;
    // A zero end in the binding means that all modules of the record share the length.
    const int end = m_binding.cycleModulesEnd ? m_binding.cycleModulesEnd : b.record.modules;
    for (int m = 0; m < end; ++m)
        if (m != m_module && (GetRegValue(CpmPos(m)) & 0xF6) == 0x42) shared = true;
    if (shared && cycle != (GetRegValue(b.record.pwm) & b.record.cycleMask)) {
        const CString text = CString("Warning:\n") + "\n" +
                             FormatString("This setting is shared for all %s modules for 8, 9, 10, and 11-bit "
                                          "PWM modes.\n",
                                          b.record.name) +
                             "Changing the cycle length selection for this module will also change it for the other "
                             "modules.\n" +
                             "Are you sure you wish to continue?";
        // The click has already moved the radio, so on No it is set back from the stored mode.
        if (MessageBox(text, "", MB_ICONQUESTION | MB_YESNO) == IDNO) {
            CheckModeRadio();
            return false;
        }
    }
    const int cpm = CpmPos(m_module);
    // The mode has to be stored before UpdatePCA0PWM runs: RestoreCycleLength keeps the new length
    // only while some module is in mode 0x42.
    SetRegField(cpm, 0xFF, BYTE((GetRegValue(cpm) & b.modeKeep) | 0x42));
    SetRegField(b.record.pwm, b.record.cycleMask, BYTE(cycle));
    UpdateOutputControls();
    UpdatePCA0PWM();
    RefreshPreview();
    return true;
}

// Shared by both bytes of the compare value. During a refresh the text comes from the record
// itself, so the notification is ignored; storing it would start a full update in the middle of
// filling the page.
void CPcaModulePage::OnHexBox(UINT id) {
    if (m_refreshing) return;
    const bool low = id == m_binding.cplBox;
    StoreHex(*this, id, low ? b.record.Cpl(m_module) : b.record.Cph(m_module));
    if (low) MarkHighByte();
    UpdateOutputValue();
    UpdatePCA0PWM();
    RefreshPreview();
}

// Opens the calculator that fits the shown mode. The dialogs write the registers themselves, so
// after OK the page copies the new bytes into its boxes and runs the usual updates; after Cancel
// it leaves the registers alone.
void CPcaModulePage::OnChangeOutput() {
    const BYTE mode = OutputMode();
    if (mode == 0x46) {
        CCexFrequencyDlg dlg(b);
        dlg.periph = periph;
        dlg.moduleNumber = Number();
        // Without a usable timebase the clock is 0, and the dialog then computes and writes
        // nothing.
        dlg.pcaClock = PcaClock(0);
        if (dlg.DoModal() != IDOK) return;
        SetDlgItemText(int(m_binding.cphBox), FormatRegField(b.record.Cph(m_module), 0xFF, 0));
    } else if (mode == 0x42 || mode == 0xC2) {
        // A cycle-length value without a PWM radio has no cycle length to compute with.
        const int cycle = GetRegValue(b.record.pwm) & b.record.cycleMask;
        if (mode == 0x42 && cycle > 3) return;
        CDutyCycleDlg dlg(b);
        dlg.periph = periph;
        dlg.moduleNumber = Number();
        // The shift gives 256, 512, 1024 and 2048 steps for the cycle values 0 to 3.
        dlg.cycleLength = mode == 0xC2 ? 65536 : 256 << cycle;
        if (dlg.DoModal() != IDOK) return;
        SetDlgItemText(int(m_binding.cphBox), FormatRegField(b.record.Cph(m_module), 0xFF, 0));
        SetDlgItemText(int(m_binding.cplBox), FormatRegField(b.record.Cpl(m_module), 0xFF, 0));
    } else if (mode == 0x00 && ShowsTimeout()) {
        CTimeoutIntervalDlg dlg(b, Context());
        dlg.periph = periph;
        dlg.sysclkHz = Clock(sysclk);
        dlg.externalHz = Clock(externalFrequency);
        dlg.eciHz = Clock(eciFrequency);
        // The dialog gets finished rates, so it needs no access to this page's timer copy. Codes
        // 12 and 14 are the further timers; where the family has none, their rate is 0.
        dlg.timer0Hz = GetTimer0OverflowRate();
        dlg.timer4Hz = OverflowRate(12);
        dlg.timer5Hz = OverflowRate(14);
        dlg.watchdogModule = m_record.watchdogModule;
        // Its clock sheet may have stored SYSCLK (and the port I/O record) whatever its result.
        if (RunNestedDialog(dlg) != IDOK) {
            UpdateOutputValue();
            UpdateCrossbarStatus();
            return;
        }
        // The dialog may have changed the timebase too, but that is shown on the counter page,
        // which reads it when it becomes active.
        SetDlgItemText(int(m_binding.cplBox), FormatRegField(m_record.WatchdogPos(), 0xFF, 0));
    } else {
        return;
    }
    UpdateOutputValue();
    UpdatePCA0PWM();
    RefreshPreview();
}

// Turning the watchdog on clears the module's mode apart from the kept bits; turning it off leaves
// the mode register alone and shows what it holds. The state is set first, because the controls
// below are drawn from it.
void CPcaModulePage::OnEnableWatchdog() {
    const int cpm = CpmPos(m_record.watchdogModule);
    if (IsChecked(b.enableWatchdog)) {
        SetWatchdogState(m_record, periph, Watchdog::Enabled);
        SetRegField(cpm, 0xFF, GetRegValue(cpm) & b.modeKeep);
        CheckModeRadioId(ModeRadio(0));
        EnableModeRadios(false);
    } else {
        SetWatchdogState(m_record, periph, Watchdog::Disabled);
        EnableModeRadios(true);
        // The mode the module keeps shows at once, as the page's refresh shows it.
        CheckModeRadio();
        UpdateMatchBox();
        // The lock bit goes, and the enable bit an import may have left in the stored value, which
        // the line after the stop line would otherwise write back.
        SetRegBits(FALSE, kPca0md, 0x60);
    }
    // Turned on beside the other watchdog module, this one takes its lock.
    ShowWatchdogBoxes();
    // These steps serve both directions: the output line switches between the timeout and the
    // mode's own value, and the ARSEL lines leave or rejoin the module.
    UpdateOutputControls();
    UpdatePCA0PWM();
    RefreshPreview();
}

// Reads the state back instead of trusting the clicked box, since SetWatchdogState may have turned
// Enabled into Locked. The lock box is usable only while the watchdog is on.
void CPcaModulePage::ShowWatchdogBoxes() {
    if (!m_watchdogRole) return;
    const Watchdog state = WatchdogState(m_record, periph);
    SetCheck(b.enableWatchdog, state != Watchdog::Disabled);
    SetCheck(b.lockWatchdog, state == Watchdog::Locked);
    if (CWnd* w = GetDlgItem(int(b.lockWatchdog))) w->EnableWindow(state != Watchdog::Disabled);
}

void CPcaModulePage::OnLockWatchdog() {
    // The lock box can be clicked only with the watchdog on, so clearing it means Enabled, not
    // Disabled. With two watchdog modules on, the change applies to both.
    SetWatchdogState(m_record, periph, IsChecked(b.lockWatchdog) ? Watchdog::Locked : Watchdog::Enabled);
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

// =============================================================================================
// Calculators

void CCexFrequencyDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(b.cexTarget), targetFrequency);
    DDX_Text(dx, int(b.cexPcaClock), pcaClock);
}

// The dialog closes only after a confirmed change. If the input cannot be read, the value is out
// of range or the user answers No, it stays open for another try.
void CCexFrequencyDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Whether a zero clock or target gives a warning depends on the binding; without it the dialog
    // just stays open. In both cases the calculation is skipped.
    if (b.cexZeroWarns && (pcaClock == 0 || targetFrequency == 0)) {
        Warn(b.cexZeroText ? b.cexZeroText : "Error: Invalid CEX Frequency Value Using Current PCA Clock Frequency.");
    } else if (pcaClock != 0 && targetFrequency != 0) {
        const long long value = CexValue(pcaClock, targetFrequency);
        computedValue = int(value);
        if (value > 255 || value < 0) {
            Warn("Error: Invalid CEX Frequency Value Using Current PCA Clock Frequency.");
        } else if (Ask(FormatString(b.cexQuestion, moduleNumber, int(value))) == IDYES) {
            // A module the record lacks has no register to write (bounds-checked).
            const int m = moduleNumber - b.record.firstModule;
            if (m >= 0 && m < b.record.modules) SetRegField(b.record.Cph(m), 0xFF, BYTE(value));
            CDialog::OnOK();
            return;
        }
    }
    // Reached on each path that did not close the dialog; it writes the members back to the boxes.
    UpdateData(FALSE);
}

void CDutyCycleDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, int(b.dutyBox), dutyCycle); }

// Computes the compare value for the typed percentage, shows the two bytes and writes them after a
// Yes. A negative percentage is passed over without a message.
void CDutyCycleDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (dutyCycle >= 0) {
        const long long value = DutyValue(dutyCycle, cycleLength);
        computedValue = int(value);
        const bool eightBit = cycleLength == 256;
        // In 8-bit mode the value goes into the high byte and the low byte becomes 0: 25 % gives
        // C0 and 00. Longer cycles split the value over both: 30 % of 1024 steps is 716, hex 2CC,
        // so the bytes are 02 and CC.
        const int high = int(eightBit ? (value & 0xFF) : ((value >> 8) & 0xFF)), low = int(eightBit ? 0 : (value & 0xFF));
        const char* name = b.record.name;
        const CString question = FormatString("Change %s Data to:\n\n %sCPH%d = %02X\n %sCPL%d = %02X", name, name,
                                              moduleNumber, high, name, moduleNumber, low);
        // A duty cycle of 0 would write the value of 100 %.
        if (value < 0 || value > cycleLength || dutyCycle == 0) {
            Warn("Error: Invalid Duty Cycle.");
        } else if (Ask(question) == IDYES) {
            if (const int m = moduleNumber - b.record.firstModule; m >= 0 && m < b.record.modules) {
                SetRegField(b.record.Cph(m), 0xFF, BYTE(high));
                SetRegField(b.record.Cpl(m), 0xFF, BYTE(low));
            }
            CDialog::OnOK();
            return;
        }
    }
    UpdateData(FALSE);
}

void CEciFrequencyDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, int(b.eciBox), value); }

BOOL CEciFrequencyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(TRUE);
    // Without a frequency to edit, the box starts at 0, and OnOK then stores nothing.
    value = frequency ? UINT(*frequency) : 0;
    UpdateData(FALSE);
    return TRUE;
}

void CEciFrequencyDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Writes through the pointer and marks the document modified only when the number differs, so
    // confirming an unchanged value does not make the document dirty.
    if (frequency && *frequency != int(value)) {
        *frequency = int(value);
        if (CDeviceDocument* doc = GetDeviceDocument()) doc->SetModifiedFlag();
    }
    UpdateData(FALSE);
    CDialog::OnOK();
}

CTimeoutIntervalDlg::CTimeoutIntervalDlg(const PcaBinding& binding, const FamilyContext& context)
    : CPcaCalculator(binding.timeout.dialogId, binding), m_context(context) {}

// Routes the clock button and the ECI radio by ids from the binding, which a static message map
// could not name. A query is answered with TRUE but runs nothing: it asks only whether a handler
// exists.
BOOL CTimeoutIntervalDlg::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (code == BN_CLICKED && (id == b.timeout.changeClocks || id == b.timeout.eciRadio)) {
        if (!query) id == b.timeout.changeClocks ? OnChangeClockFrequencies() : OnSourceEci();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code, args, query);
}

// The page fills these members before the dialog opens, and the base class's OnInitDialog moves
// them into the boxes. Only the target is meant for typing; the template disables the frequency
// boxes.
void CTimeoutIntervalDlg::DoDataExchange(CDataExchange* dx) {
    const PcaTimeoutBinding& t = b.timeout;
    DDX_Text(dx, int(t.sysclkBox), sysclkHz);
    DDX_Text(dx, int(t.externalBox), externalHz);
    DDX_Text(dx, int(t.eciBox), eciHz);
    DDX_Text(dx, int(t.target), targetMs);
    DDX_Text(dx, int(t.timer0Box), timer0Hz);
    DDX_Text(dx, int(t.rtcBox), realTimeClockHz);
    DDX_Text(dx, int(t.timer4Box), timer4Hz);
    DDX_Text(dx, int(t.timer5Box), timer5Hz);
}

BOOL CTimeoutIntervalDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const PcaTimeoutBinding& t = b.timeout;
    // "Change Clock Frequencies" greyed while the family has no Oscillators sheet.
    if (CWnd* w = t.changeClocks && !t.runOscillators && !m_context.runOscillators ? GetDlgItem(int(t.changeClocks))
                                                                                 : nullptr)
        w->EnableWindow(FALSE);
    // Selects the source that PCA0MD holds. The three SYSCLK codes share one radio, because
    // TimeoutValue picks the divider itself. Codes 12 and 14 depend on whether the family has
    // further timers. If the source has no radio, none is checked and OnOK asks for one by its
    // warning.
    UINT radio = 0;
    switch (GetRegValue(kPca0md) & 0x0E) {
    case 0:
    case 2:
    case 8: radio = t.sysclkRadio; break;
    case 4: radio = t.timer0Radio; break;
    case 6: radio = t.eciRadio; break;
    case 10: radio = t.externalRadio; break;
    case 12: radio = b.overflowClock ? t.timer4Radio : t.rtcRadio; break;
    case 14: radio = b.overflowClock ? t.timer5Radio : 0; break;
    default: break;
    }
    if (radio) CheckRadioButton(int(t.sysclkRadio), int(t.LastRadio()), int(radio));
    return TRUE;
}

// Computes a compare byte and timebase from the chosen source and, after a Yes, writes both. Until
// then the registers are untouched and the dialog stays open.
void CTimeoutIntervalDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    const PcaTimeoutBinding& t = b.timeout;
    TimeoutProposal p;
    bool chosen = true;
    // The result is 0 when nothing is checked, and an absent source also has the id 0. That is why
    // the optional radios below are tested for a real id before they are compared.
    const UINT radio = UINT(GetCheckedRadioButton(int(t.sysclkRadio), int(t.LastRadio())));
    if (radio == t.sysclkRadio)
        p = TimeoutValue(TimeoutSource::Sysclk, targetMs, sysclkHz);
    else if (radio == t.externalRadio)
        p = TimeoutValue(TimeoutSource::External, targetMs, externalHz);
    else if (radio == t.eciRadio)
        p = TimeoutValue(TimeoutSource::Eci, targetMs, eciHz);
    else if (radio == t.timer0Radio)
        p = TimeoutValue(TimeoutSource::Timer0, targetMs, timer0Hz);
    else if (t.rtcRadio && radio == t.rtcRadio)
        p = TimeoutValue(TimeoutSource::RealTimeClock, targetMs, realTimeClockHz);
    else if (t.timer4Radio && (radio == t.timer4Radio || radio == t.timer5Radio)) {
        // A further timer's overflows count as Timer 0's do.
        const bool four = radio == t.timer4Radio;
        p = TimeoutValue(TimeoutSource::Timer0, targetMs, four ? timer4Hz : timer5Hz);
        // The calculation was done as for Timer 0 and proposed code 4, so the further timer's own
        // code replaces it.
        p.code = four ? 12 : 14;
    } else
        chosen = false;
    // No source chosen: nothing computed, so nothing may be written.
    if (!chosen || p.value > 255 || p.value < 0) {
        Warn("Error: Invalid Timeout Interval Using Current Frequency.");
        UpdateData(FALSE);
        return;
    }
    computedValue = int(p.value);
    const char* source = TimebaseName(b, p.code);
    // A negative watchdogModule means the caller named none; the record's own is used.
    const int module = watchdogModule < 0 ? b.record.watchdogModule : watchdogModule;
    // The binding supplies the name of the record's own watchdog register. For another module it
    // is composed: name PCA0, module 2 and firstModule 0 give PCA0CPL2.
    const CString name = module == b.record.watchdogModule
                             ? CString(b.timeoutRegister)
                             : FormatString("%sCPL%d", b.record.name, module + b.record.firstModule);
    if (Ask(FormatString("Change PCA0's Data to:\n\n %s = %02X\n Clock Source: %s", name.c_str(), int(p.value), source)) ==
        IDYES) {
        // The byte is right only for the timebase it was computed with, so the two registers are
        // written together.
        SetRegField(b.record.Cpl(module), 0xFF, BYTE(p.value));
        SetRegField(kPca0md, 0x0E, BYTE(p.code));
        CDialog::OnOK();
        return;
    }
    UpdateData(FALSE);
}

UINT CTimeoutIntervalDlg::GetTimer0OverflowRate() const {
    // Reads the timers from the document, since this runs after the clock sheet and needs the rate
    // for the clocks now stored there.
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc) return 0;
    Periph timers;
    doc->GetPeripheral(&timers, b.timersId);
    return pca::Timer0OverflowRate(UINT(doc->clocks[0]), UINT(doc->clocks[3]), ValueAt(&timers, b.ckcon),
                                   ValueAt(&timers, b.th0), b.t0mBit);
}

void CTimeoutIntervalDlg::OnChangeClockFrequencies() {
    CDeviceDocument* doc = GetDeviceDocument();
    // A runner in the binding takes precedence over the family's general one.
    INT_PTR (*run)(CDeviceDocument*) = b.timeout.runOscillators ? b.timeout.runOscillators : m_context.runOscillators;
    if (!doc || !run || run(doc) != IDOK) return;
    sysclkHz = UINT(doc->clocks[0]);
    externalHz = UINT(doc->clocks[3]);
    timer0Hz = GetTimer0OverflowRate();
    // The boxes are set one by one. Moving all members at once would overwrite a target that has
    // been typed but not yet read.
    SetDlgItemText(int(b.timeout.sysclkBox), FormatString("%d", doc->clocks[0]));
    SetDlgItemText(int(b.timeout.externalBox), FormatString("%d", doc->clocks[3]));
    SetDlgItemText(int(b.timeout.timer0Box), FormatString("%d", int(timer0Hz)));
    if (!b.overflowClock) return;
    // The further timers' rates follow from SYSCLK and the external clock as well, so they are
    // computed again with the new values.
    Periph timers;
    doc->GetPeripheral(&timers, b.timersId);
    timer4Hz = b.overflowClock(12, &timers, sysclkHz, externalHz);
    timer5Hz = b.overflowClock(14, &timers, sysclkHz, externalHz);
    SetDlgItemText(int(b.timeout.timer4Box), FormatString("%d", int(timer4Hz)));
    SetDlgItemText(int(b.timeout.timer5Box), FormatString("%d", int(timer5Hz)));
}

void CTimeoutIntervalDlg::OnSourceEci() {
    if (IsDlgButtonChecked(int(b.timeout.eciRadio)) != BST_CHECKED) return;
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc) return;
    CEciFrequencyDlg dlg(b);
    dlg.periph = periph;
    dlg.frequency = &doc->clocks[4];
    if (dlg.DoModal() != IDOK) return;
    // Reads the boxes first, so a target already typed is kept when all members are written back
    // with the new frequency.
    UpdateData(TRUE);
    eciHz = UINT(doc->clocks[4]);
    UpdateData(FALSE);
}

// Moves a watchdog setting that arrives as PCA0MD bits into the texts this code keeps it in. It
// does nothing unless the import reached this peripheral.
void ApplyImportedWatchdog(const PcaBinding& b, CDeviceDocument& doc) {
    const Record& rec = b.record;
    if (!rec.HasWatchdog() || !b.watchdogEmitRule || !doc.importedSFRs) return;
    auto it = doc.deviceData.periphs.find(b.pcaId);
    if (it == doc.deviceData.periphs.end()) return;
    Periph* p = &it->second;
    if (!doc.ReceivedImport(*p)) return;
    // Without PCA0MD the watchdog keeps the state it has (a new document's).
    Reg* md = RegPtr(p, kPca0md);
    if (md && std::any_of(doc.importedSFRs->begin(), doc.importedSFRs->end(),
                          [md](const ImportedSFR& sfr) { return sfr.name == md->name; })) {
        // The lock bit is tested before the enable bit, because a locked watchdog may have both. A
        // value of 0x61 gives Locked.
        SetWatchdogState(rec, p,
                         (md->value & 0x20)   ? Watchdog::Locked
                         : (md->value & 0x40) ? Watchdog::Enabled
                                              : Watchdog::Disabled);
        // The state now lives in the texts, so its two bits leave the value: 0x61 becomes 0x01.
        md->value &= BYTE(~0x60);
    }
    // The rule runs last and in full, since it compares the cleaned value with the reset value.
    ApplyWatchdogEmitRule(rec, p);
}

// Brings an opened document's watchdog into the form the pages expect: at most one line for two
// modules, no state bits in PCA0MD, and the emit flags added where they are missing.
void ApplyOpenedWatchdog(const PcaBinding& b, CDeviceDocument& doc) {
    const Record& rec = b.record;
    if (!rec.HasWatchdog() || !b.watchdogEmitRule) return;
    auto it = doc.deviceData.periphs.find(b.pcaId);
    if (it == doc.deviceData.periphs.end()) return;
    Periph* p = &it->second;
    // Two lines at once are merged: SetWatchdogState leaves a single line after the later compare
    // and marks the earlier register.
    if (rec.secondWatchdogModule >= 0) {
        const Watchdog first = TextState(RegPtr(p, rec.WatchdogPos())),
                       second = TextState(RegPtr(p, rec.Cpl(rec.secondWatchdogModule)));
        // The lock on either line locks both.
        if (first != Watchdog::Disabled && second != Watchdog::Disabled)
            SetWatchdogState(rec, p, first == Watchdog::Locked || second == Watchdog::Locked ? Watchdog::Locked
                                                                                           : Watchdog::Enabled);
    }
    // A PCA0MD value that holds the enable or lock bit (as imports of earlier versions stored it)
    // gives them to the state, as an import does, so the value written after the stop line does not
    // start the watchdog again before its compare. The lock bit locks a watchdog that is on and the
    // enable bit adds nothing to it; a watchdog the texts show off stays off.
    const std::vector<Record> watchdogs = WatchdogRecords(rec);
    Reg* md = RegPtr(p, kPca0md);
    if (md && (md->value & 0x60)) {
        // The enable bit alone changes no state here; it is just removed below.
        if (md->value & 0x20)
            for (const Record& w : watchdogs)
                if (WatchdogState(w, p) != Watchdog::Disabled) SetWatchdogState(w, p, Watchdog::Locked);
        md->value &= BYTE(~0x60);
    }
    // A part that starts with its watchdog off has nothing to stop while it stays off.
    if (!rec.watchdogStartsOff || std::any_of(watchdogs.begin(), watchdogs.end(), [p](const Record& w) {
            return WatchdogState(w, p) != Watchdog::Disabled;
        }))
        ApplyWatchdogEmitRule(rec, p, true);
}

namespace {

// The pages on their copies and the document's clocks (null without a document).
void BindPcaPages(CPcaCounterPage& pca0, const std::vector<CPcaModulePage*>& modules, Periph* pca, Periph* interrupts,
                  Periph* portIO, Periph* timers, int* clocks) {
    // The clock slots used here are 0 for SYSCLK, 3 for the external oscillator and 4 for ECI.
    auto clock = [clocks](int i) { return clocks ? &clocks[i] : nullptr; };
    // The pages get the same PCA record, so a change on one is there for the others at once.
    // Binding must come before the sheet runs, as the refresh methods read these pointers.
    pca0.periph = pca;
    pca0.interruptPeriph = interrupts;
    pca0.eciFrequency = clock(4);
    for (CPcaModulePage* page : modules) {
        page->periph = pca;
        page->portIOPeriph = portIO;
        page->timerPeriph = timers;
        page->sysclk = clock(0);
        page->externalFrequency = clock(3);
        page->eciFrequency = clock(4);
    }
}

} // namespace

// The pages edit the command's copies rather than the document. They are bound first and then
// added with the counter page in front, which sets the order of the tabs.
INT_PTR RunPcaSheet(CPeripheralCommand& command, const PcaBinding& b, CPcaCounterPage& pca0,
                    const std::vector<CPcaModulePage*>& modules) {
    const FamilyContext& context = pca0.Context();
    BindPcaPages(pca0, modules, command.Copy(b.pcaId), command.Copy(context.interruptsId),
                 command.Copy(context.portIOId), command.Copy(b.timersId), command.Clock(0));
    command.AddPage(&pca0);
    for (CPcaModulePage* page : modules) command.AddPage(page);
    return command.Run({b.pcaId});
}

INT_PTR RunPcaCommand(CDeviceView& view, const PcaBinding& b, CPcaCounterPage& pca0,
                      const std::vector<CPcaModulePage*>& modules) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    return RunPcaSheet(command, b, pca0, modules);
}

// For a sheet opened from another one: the pages work directly on the caller's pca record, which
// keeps the edits whatever the result. Only OK stores it in the document. The caller gets IDCANCEL
// without a document or record.
INT_PTR RunNestedPcaSheet(const PcaBinding& b, CPcaCounterPage& pca0, const std::vector<CPcaModulePage*>& modules,
                          Periph* pca) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc || !pca) return IDCANCEL;
    const FamilyContext& context = pca0.Context();
    // Local copies, so the pointers the pages receive are good only until this function returns.
    Periph interrupts, portIO, timers;
    doc->GetPeripheral(&interrupts, context.interruptsId);
    doc->GetPeripheral(&portIO, context.portIOId);
    doc->GetPeripheral(&timers, b.timersId);
    BindPcaPages(pca0, modules, pca, &interrupts, &portIO, &timers, doc->clocks);
    CDeviceDlg sheet("Programmable Counter Array");
    sheet.AddPage(&pca0);
    for (CPcaModulePage* page : modules) sheet.AddPage(page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->StorePeripheral(*pca, b.pcaId);
    }
    return result;
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

constexpr int kPageCx = 296;
constexpr int kTitle = 14, kInset = 8;
constexpr int kPreviewCy = 47;
using layout::kButtonCy;
using layout::kHexStyle;
using layout::kPitch;
using layout::kRowCy;

// A column of group boxes. Inner and InnerCx give the place for controls inside the frame: for
// kLeft, x is 15 and the width 124.
struct Column {
    int x, cx;
    int Inner() const { return x + kInset; }
    int InnerCx() const { return cx - 2 * kInset + 2; }
};
// Right columns end at 289, which is also the right edge of the preview box, 7 + 282.
constexpr Column kLeft = {7, 138}, kRight = {150, 139};
// Module pages need room for the capture radio captions.
constexpr Column kModuleLeft = {7, 150}, kModuleRight = {160, 129};

// Room for the title, the content and a margin of 4 below: content of 30 gives 48.
int GroupHeight(int contentCy) { return kTitle + contentCy + 4; }

// The preview at the foot of a page `pageCy` high.
DlgItem PreviewBox(UINT previewId, int pageCy) {
    return At(Preview(previewId), 7, pageCy - 7 - kPreviewCy, 282, kPreviewCy);
}

// Two hex boxes, each right of its label.
DlgItem HexPair(const char* caption, const char* label1, UINT box1, const char* label2, UINT box2, Column c, int y) {
    // The edits are 26 wide and stand 8 from the column's right edge, hence the 34. The labels get
    // what is left on the left.
    const int x = c.Inner(), boxX = c.x + c.cx - 34;
    return At(Group(caption, {At(Label(label1), x, y + kTitle + 2, boxX - x - 2, 8),
                              At(Edit(box1, kHexStyle), boxX, y + kTitle, 26, 12),
                              At(Label(label2), x, y + kTitle + 20, boxX - x - 2, 8),
                              At(Edit(box2, kHexStyle), boxX, y + kTitle + 18, 26, 12)}),
              c.x, y, c.cx, GroupHeight(30));
}

DlgTemplate Pca0Template(const PcaBinding& b, UINT previewId) {
    DlgTemplate d;
    d.id = b.pca0Dialog;
    d.caption = b.record.name;
    d.cx = kPageCx;
    d.cy = b.pageCy;
    auto& items = d.items;
    const std::string name = b.record.name, enable = "Enable " + name, high = name + "H (High Byte):",
                      low = name + "L (Low Byte):", interrupt = name + " Interrupt is Disabled";
    // The counter groups stack on the left, the interrupt groups on the right; short pages swap
    // the interrupt group with the initial value and timebase groups.
    int yLeft = 4, yRight = 4;
    const bool swap = b.shortPages;
    const Column l = kLeft, r = kRight, counter = swap ? r : l, irq = swap ? l : r;
    // References, so that moving on in a group's column changes yLeft or yRight itself, whichever
    // side the group is on.
    int& yCounter = swap ? yRight : yLeft;
    int& yIrq = swap ? yLeft : yRight;
    // Uses the height of the item added last, so it must be called right after its group is
    // pushed.
    auto next = [&items](int& y) { y += items.back().cy + 2; };
    int y = yLeft;
    items.push_back(At(Group("PCA Counter/Timer Run",
                             {At(Check(b.enable, enable.c_str()), l.Inner(), y + kTitle, l.InnerCx(), kRowCy)}),
                       l.x, y, l.cx, GroupHeight(kPitch)));
    next(yLeft);
    y = yLeft;
    items.push_back(At(Group("PCA Counter/Timer Idle Control",
                             {At(Check(b.idleSuspend, "Suspend PCA operation while system controller is in Idle Mode",
                                       BS_AUTOCHECKBOX | BS_MULTILINE),
                                 l.Inner(), y + kTitle, l.InnerCx(), 26)}),
                       l.x, y, l.cx, GroupHeight(28)));
    next(yLeft);
    items.push_back(HexPair("PCA Counter/Timer Initial Value (Hex)", high.c_str(), b.pca0hBox, low.c_str(), b.pca0lBox,
                            counter, yCounter));
    next(yCounter);
    y = yCounter;
    std::vector<DlgItem> radios;
    // Ids follow the index, and twice the index is the code; the click handler turns the id back
    // into the code by the same rule. The first radio gets the style that opens the group.
    for (int i = 0; i < b.timebaseCount; ++i)
        radios.push_back(At(Radio(b.timebaseFirst + UINT(i), TimebaseName(b, 2 * i), layout::RadioStyle(i == 0)),
                            counter.Inner(), y + kTitle + i * kPitch, counter.InnerCx(), kRowCy));
    items.push_back(At(Group("PCA Timebase Input", std::move(radios)), counter.x, y, counter.cx,
                       GroupHeight(b.timebaseCount * kPitch)));
    next(yCounter);

    y = yIrq;
    const int x = irq.Inner(), cx = irq.InnerCx();
    const int top = y + kTitle;
    // Without a COVF box the status and button move up under the CF box.
    const int checkCy = swap ? 26 : 46, statusY = b.covfInterrupt ? 102 : checkCy + (swap ? 2 : 6);
    std::vector<DlgItem> interruptItems = {
        At(Check(b.overflowInterrupt,
                 b.overflowText ? b.overflowText
                                : "Enable PCA 16-Bit Counter/Timer Overflow Interrupt\n(occurs when CF is set)",
                 BS_AUTOCHECKBOX | BS_MULTILINE),
           x, top, cx, checkCy),
        At(Label(interrupt.c_str(), b.interruptText, SS_CENTER), x, top + statusY, cx, 8),
        At(Push(b.configureInterrupts, "Configure PCA Interrupts"), x + 6, top + statusY + 12, cx - 12, kButtonCy)};
    // Inserted second, so that the tab order, which follows the item order, matches the layout
    // from top to bottom.
    if (b.covfInterrupt)
        interruptItems.insert(
            interruptItems.begin() + 1,
            At(Check(b.covfInterrupt,
                     "Enable PCA 8, 9, 10, or 11-Bit Counter/Timer Overflow Interrupt\n(occurs when COVF is set)",
                     BS_AUTOCHECKBOX | BS_MULTILINE),
               x, top + 50, cx, 46));
    items.push_back(At(Group("PCA Interrupt", std::move(interruptItems)), irq.x, y, irq.cx,
                       GroupHeight(statusY + 12 + kButtonCy)));
    if (b.clearOnHigh) {
        y += items.back().cy + 2;
        constexpr int kTextCy = 28;
        items.push_back(At(
            Group("PCA Comparator Clear Control",
                  // Two lines each; the captions take the inset's last units on the right.
                  {At(Radio(b.clearOnHigh, "PCA channel(s) will be cleared when comparator result goes logic high",
                            layout::RadioStyle(true) | BS_MULTILINE),
                      x, y + kTitle, cx + 2, kTextCy),
                   At(Radio(b.clearOnLow, "PCA channel(s) will be cleared when comparator result goes logic low",
                            layout::RadioStyle(false) | BS_MULTILINE),
                      x, y + kTitle + kTextCy + 2, cx + 2, kTextCy)}),
            irq.x, y, irq.cx, GroupHeight(2 * kTextCy + 2)));
    }
    items.push_back(PreviewBox(previewId, b.pageCy));
    return d;
}

// Lays out one module page: the modes on the left, the compare value and the optional boxes on the
// right, then the crossbar status and the preview. Groups whose control id is 0 are left out and
// those below move up.
DlgTemplate ModuleTemplate(const PcaBinding& b, int n, UINT previewId) {
    const PcaModuleBinding& m = b.modules[n];
    DlgTemplate d;
    d.id = m.dialogId;
    d.caption = m.caption;
    d.cx = kPageCx;
    d.cy = m.cy ? m.cy : b.pageCy;
    auto& items = d.items;
    const Column l = kModuleLeft, r = kModuleRight;
    // Short pages set the mode radios closer and the output line in the right column.
    const bool shortPage = b.shortPages;
    const int pitch = shortPage ? 11 : kPitch;
    const bool watchdogModule = n == b.record.watchdogModule || n == b.record.secondWatchdogModule;
    // A shared watchdog module gets the boxes in the template as well; OnInitDialog hides them on
    // parts where the module is not the watchdog.
    const bool watchdogBoxes = watchdogModule || n == b.sharedWatchdogModule;
    const int number = n + b.record.firstModule;
    const std::string cex = "CEX" + std::to_string(number);
    const std::string captions[12] = {watchdogModule ? "Watchdog Timer" : "None",
                                      "Capture on positive edge of " + cex,
                                      "Capture on negative edge of " + cex,
                                      "Capture on transition of " + cex,
                                      "Software Timer",
                                      "High Speed Output",
                                      "Frequency Output",
                                      "8-Bit Pulse Width Modulator",
                                      "9-Bit Pulse Width Modulator",
                                      "10-Bit Pulse Width Modulator",
                                      "11-Bit Pulse Width Modulator",
                                      "16-Bit Pulse Width Modulator"};
    int y = 4;
    const int x = l.Inner(), cx = l.InnerCx();
    std::vector<DlgItem> module;
    int row = 0;
    if (watchdogBoxes) {
        // Above the modes, or indented under the first mode radio.
        const int first = b.watchdogBoxesUnderTimer ? 1 : 0, indent = b.watchdogBoxesUnderTimer ? 10 : 0;
        module.push_back(
            At(Check(b.enableWatchdog, "Enable Watchdog Timer"), x + indent, y + kTitle + first * pitch, cx - indent, kRowCy));
        module.push_back(At(Check(b.lockWatchdog, "Lock Watchdog Timer Enable"), x + indent,
                            y + kTitle + (first + 1) * pitch, cx - indent, kRowCy));
    }
    // Consecutive ids are used up only by modes that have a radio, as ModeRadio counts them when
    // the page runs.
    UINT radioId = b.modeFirst;
    for (int i = 0; i < 12; ++i, ++row) {
        // A mode the family lacks has no radio.
        if (!HasModeRadio(b, i)) {
            --row;
            continue;
        }
        // Leaves two rows for the watchdog boxes. Under the timer radio, mode 0 stands on row 0,
        // the boxes on rows 1 and 2, and mode 1 on row 3. Otherwise the boxes take rows 0 and 1,
        // and mode 0 starts on row 2.
        if (watchdogBoxes && row == (b.watchdogBoxesUnderTimer ? 1 : 0)) row += 2;
        const UINT id = b.modeRadios[0] ? b.modeRadios[i] : radioId++;
        module.push_back(At(Radio(id, captions[i].c_str(), layout::RadioStyle(i == 0)), x,
                            y + kTitle + row * pitch, cx, kRowCy));
    }
    // The output value line and its calculator button at (ox, oy), `ocx` wide.
    const std::string frequency = cex + " Frequency:", change = "Change " + cex + " Frequency";
    // The captions are those of the frequency mode; UpdateOutputControls replaces or hides them
    // when the page opens.
    auto output = [&](std::vector<DlgItem>& into, int ox, int oy, int ocx) {
        into.push_back(At(Label(frequency.c_str(), b.outputLabel), ox, oy + 2, 63, 8));
        into.push_back(At(Edit(b.outputBox, ES_AUTOHSCROLL | ES_READONLY | WS_DISABLED), ox + 66, oy, 46, 12));
        into.push_back(At(Label("Hz", b.outputUnit), ox + 115, oy + 2, ocx - 115, 8));
        into.push_back(At(Push(b.outputButton, change.c_str()), ox + 6, oy + 16, ocx - 12, kButtonCy));
    };
    if (!shortPage) output(module, x, y + kTitle + row * kPitch + 3, cx);
    items.push_back(At(Group("Capture/Compare Modules", std::move(module)), l.x, y, l.cx,
                       GroupHeight(row * pitch + (shortPage ? 0 : 3 + 16 + kButtonCy))));
    const int leftBottom = y + items.back().cy;
    // Remembers the place right after the modules group, where the crossbar group goes once the
    // right column's height is known.
    const size_t crossbarAt = items.size();

    const int rx = r.Inner(), rcx = r.InnerCx();
    const std::string cph = b.record.name + ("CPH" + std::to_string(number)) + " (High Byte):",
                      cpl = b.record.name + ("CPL" + std::to_string(number)) + " (Low Byte):";
    items.push_back(HexPair("PCA Capture/Compare Register (Hex)", cph.c_str(), m.cphBox, cpl.c_str(), m.cplBox, r, y));
    y += items.back().cy + 2;
    items.push_back(At(Group("Capture/Compare Interrupt Enable",
                             {At(Check(b.ccfInterrupt, "Enable CCF Interrupt"), rx, y + kTitle, rcx, kRowCy)}),
                       r.x, y, r.cx, GroupHeight(kPitch)));
    y += items.back().cy + 2;
    if (b.match && !m.noMatch) {
        items.push_back(At(Group("Match Function Enable",
                                 {At(Check(b.match,
                                           "Enable Match Function (PCA Counter and Capture/Compare Match sets the CCF Bit)",
                                           BS_AUTOCHECKBOX | BS_MULTILINE | (b.pwmRadiosEnableMatch ? DWORD(WS_DISABLED) : 0)),
                                     rx, y + kTitle, rcx, 38)}),
                           r.x, y, r.cx, GroupHeight(40)));
        y += items.back().cy + 2;
    }
    // Comparator clear, output polarity and center alignment, one box each.
    const std::string clear = "Enable the comparator clear function on PCA channel " + std::to_string(number),
                      invert = cex + " Invert Polarity", centre = cex + " Center-aligned";
    // Each entry becomes a group with one check box, in this order, if the module has that box.
    const struct {
        const char* group;
        UINT groupId, box;
        const char* text;
        int cy;
    } bitGroups[] = {{"Comparator Clear Enable", 0xFFFF, m.clearBox, clear.c_str(), 20},
                     {"Output Polarity", b.polarityGroup, m.polarityBox, invert.c_str(), kRowCy},
                     {"Center Alignment Enable", m.centreGroup, m.centreBox, centre.c_str(), kRowCy}};
    for (const auto& g : bitGroups) {
        if (!g.box) continue;
        items.push_back(At(Group(g.group, {At(Check(g.box, g.text, BS_AUTOCHECKBOX | BS_MULTILINE), rx, y + kTitle, rcx, g.cy)},
                                 g.groupId),
                           r.x, y, r.cx, GroupHeight(g.cy + 2)));
        y += items.back().cy + 2;
    }
    if (shortPage) {
        output(items, r.x + 2, y + 2, r.cx - 2);
        y += 2 + 16 + kButtonCy + 2;
    }
    // The crossbar status runs across the page below the modules group, or under it in the left
    // column, its button below the text, when the right column reaches further down; on short
    // pages it runs across below both columns.
    const int crossY = (shortPage ? std::max(leftBottom, y - 2) : leftBottom) + 2, top = crossY + kTitle;
    const std::string crossbar = cex + " is Disabled on the Crossbar", group = cex + " on the Crossbar";
    const DlgItem crossbarGroup =
        y - 2 > leftBottom && !shortPage
            ? At(Group(group.c_str(), {At(Label(crossbar.c_str(), b.crossbarText, SS_CENTER), x, top + 1, cx, 8),
                                       At(Push(b.configurePortIO, "Configure Port I/O"), l.x + (l.cx - 84) / 2, top + 12,
                                          84, kButtonCy)}),
                 l.x, crossY, l.cx, GroupHeight(12 + kButtonCy))
            : At(Group(group.c_str(), {At(Label(crossbar.c_str(), b.crossbarText, SS_CENTER), x, top + 3, 170, 8),
                                       At(Push(b.configurePortIO, "Configure Port I/O"), 196, top, 84, kButtonCy)}),
                 l.x, crossY, 282, GroupHeight(kButtonCy));
    // On short pages the group lies below both columns and goes last; elsewhere it follows the
    // modules group, which keeps the tab order in line with the layout.
    items.insert(shortPage ? items.end() : items.begin() + std::ptrdiff_t(crossbarAt), crossbarGroup);
    items.push_back(PreviewBox(previewId, d.cy));
    return d;
}

// The common form of the duty cycle and ECI dialogs: one edit with its unit, and OK and Cancel
// below.
DlgTemplate SmallCalculator(UINT id, const char* caption, int cy, const char* group, UINT box, DWORD style,
                            const char* unit) {
    DlgTemplate d;
    d.id = id;
    d.caption = caption;
    d.cx = 132;
    d.cy = cy;
    d.items = {
        At(Group(group, {At(Edit(box, style), 15, 16, 80, 12), At(Label(unit), 99, 18, 20, 8)}), 7, 2, 118, 32),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 10, 44, 54, kButtonCy),
        At(Push(IDCANCEL, "Cancel"), 68, 44, 54, kButtonCy),
    };
    return d;
}

DlgTemplate TimeoutTemplate(const PcaTimeoutBinding& t) {
    DlgTemplate d;
    d.id = t.dialogId;
    d.caption = "Calculate Timeout Interval";
    d.cx = 259;
    // The binding's height is a minimum; it grows below when the list of sources needs more room.
    d.cy = t.minCy;
    // The order gives the radios' order on the dialog. CheckRadioButton works on the ids from
    // sysclkRadio to LastRadio(), so the bound ids should form one range.
    const struct {
        UINT radio, box;
        const char* text;
    } rows[] = {{t.sysclkRadio, t.sysclkBox, "SYSCLK:"},
                {t.externalRadio, t.externalBox, "External Oscillator:"},
                {t.eciRadio, t.eciBox, "ECI Source:"},
                {t.timer0Radio, t.timer0Box, "Timer 0:"},
                {t.rtcRadio, t.rtcBox, "Real Time Clock"},
                {t.timer4Radio, t.timer4Box, "Timer 4:"},
                {t.timer5Radio, t.timer5Box, "Timer 5:"}};
    std::vector<DlgItem> frequencies;
    int i = 0;
    for (const auto& row : rows) {
        if (!row.radio) continue; // a source the family lacks
        const int y = 16 + i * 18;
        frequencies.push_back(At(Radio(row.radio, row.text, layout::RadioStyle(i == 0)), 15, y + 1, 84, kRowCy));
        frequencies.push_back(At(Edit(row.box, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED), 101, y, 60, 12));
        frequencies.push_back(At(Label("Hz"), 165, y + 2, 14, 8));
        // Counts only the rows placed, so an absent source leaves no gap and the first one present
        // opens the radio group.
        ++i;
    }
    // With four sources the group is 16 + 72 = 88 high and the target group starts at 94.
    const int groupCy = 16 + i * 18, targetY = 2 + groupCy + 4;
    d.cy = std::max(d.cy, targetY + 40 + kButtonCy + 7);
    d.items = {
        At(Group("Frequencies", std::move(frequencies)), 7, 2, 182, groupCy),
        At(Group("Target Timeout Interval", {At(Edit(t.target, ES_AUTOHSCROLL), 15, targetY + 14, 84, 12),
                                             At(Label("ms"), 103, targetY + 16, 14, 8)}),
           7, targetY, 182, 32),
        At(Push(t.changeClocks, "Change Clock Frequencies"), 7, targetY + 40, 110, kButtonCy),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 196, 7, 56, kButtonCy),
        At(Push(IDCANCEL, "Cancel"), 196, 25, 56, kButtonCy),
    };
    return d;
}

} // namespace

// Registers the counter page, a page for each of the six module slots that has a dialog id, and
// the calculators. A slot with the id 0 is unused.
void AddPcaTemplates(CResourceModule& module, const PcaBinding& b, UINT previewId) {
    module.AddDialog(Pca0Template(b, previewId));
    for (int n = 0; n < 6; ++n)
        if (b.modules[n].dialogId) module.AddDialog(ModuleTemplate(b, n, previewId));
    AddPcaCalculatorTemplates(module, b);
}

// Separate from the pages, so the calculators can be registered on their own. The CEX and timeout
// dialogs are optional and skipped when their id is 0.
void AddPcaCalculatorTemplates(CResourceModule& module, const PcaBinding& b) {
    if (b.cexDialog)
        module.AddDialog(CalculatorTemplate(b.cexDialog, "Calculate CEX Frequency",
                                        {"PCA Frequency", b.cexPcaClock, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED},
                                        {"Target CEX Frequency", b.cexTarget, ES_NUMBER | ES_AUTOHSCROLL}, 0, b.cexCy));
    module.AddDialog(SmallCalculator(b.dutyDialog, "Duty Cycle", 69, "Target Duty Cycle", b.dutyBox, ES_AUTOHSCROLL, "%"));
    module.AddDialog(SmallCalculator(b.eciDialog, b.eciCaption, 68, "ECI Pin Frequency", b.eciBox,
                                     ES_NUMBER | ES_AUTOHSCROLL, "Hz"));
    if (b.timeout.dialogId) module.AddDialog(TimeoutTemplate(b.timeout));
}

} // namespace pages
