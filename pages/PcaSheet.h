// The programmable counter array pages: PCA0 (counter/timer), the capture/compare module pages
// (one of them the watchdog) and the PCA calculators. All pages of a sheet edit one shared PCA
// copy laid out alike in every family: PCA0CN 0, PCA0MD 1, PCA0CPMn 2 + n, PCA0PWM 8, PCA0L 9,
// PCA0H 10, PCA0CPLn 11 + 2n, PCA0CPHn 12 + 2n.
#pragma once

#include "BoundPage.h"
#include "Registry.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

class CDeviceView;
class CPeripheralCommand;
class CResourceModule;

namespace pages {

namespace pca {

enum : int { kPca0cn = 0, kPca0md = 1, kPca0cpm0 = 2, kPca0pwm = 8, kPca0l = 9, kPca0h = 10, kPca0cpl0 = 11 };
inline int CpmPos(int n) { return kPca0cpm0 + n; }
inline int CplPos(int n) { return kPca0cpl0 + 2 * n; }
inline int CphPos(int n) { return kPca0cpl0 + 2 * n + 1; }

// What a family's record holds: the modules its record-wide rules walk and the module whose
// PCA0CPLn carries the watchdog state in its after-texts.
struct Record {
    int modules = 6;
    int watchdogModule = 5;
    // PCA0PWM lies on the configuration SFR page: the ARSEL lines switch to it and back.
    bool pagedArsel = false;
    int WatchdogPos() const { return Cpl(watchdogModule); }
    int CompareEnd() const { return std::max(Cpl(modules - 1), Cph(modules - 1)) + 1; } // one past the last compare register
    // The array's name in register names and texts, the page its ARSEL lines return to and the
    // number its first module carries in texts (a second array numbers its modules on).
    const char* name = "PCA0";
    const char* activePage = "ACTIVE_PAGE";
    int firstModule = 0;
    // watchdogModule -1: the array has no watchdog.
    bool HasWatchdog() const { return watchdogModule >= 0; }
    // A further module that can be the watchdog at the same time, its own line after its
    // PCA0CPLn (-1: one watchdog module). With both on, one line after the later PCA0CPLn starts
    // the watchdog: the earlier PCA0CPLn then has no after-text and its always-emit mark tells
    // that its module is on.
    int secondWatchdogModule = -1;
    // The part starts with the watchdog off: an enabled watchdog always writes its PCA0CPLn and
    // the line after it that starts it.
    bool watchdogStartsOff = false;
    bool IsWatchdogPos(int pos) const {
        return (HasWatchdog() && pos == WatchdogPos()) || (secondWatchdogModule >= 0 && pos == Cpl(secondWatchdogModule));
    }
    // The record as the given watchdog module's page sees it: that module's line is the watchdog.
    Record ForWatchdog(int module) const {
        Record r = *this;
        if (module == secondWatchdogModule) std::swap(r.watchdogModule, r.secondWatchdogModule);
        return r;
    }
    // Positions of a record laid out otherwise (pwm -1: the array has no PCA0PWM).
    int pwm = kPca0pwm, counterL = kPca0l, counterH = kPca0h;
    int cplFirst = kPca0cpl0, cphFirst = kPca0cpl0 + 1, compareStep = 2;
    int Cpl(int n) const { return cplFirst + compareStep * n; }
    int Cph(int n) const { return cphFirst + compareStep * n; }
    int CompareFirst() const { return std::min(cplFirst, cphFirst); }
    int ModuleOf(int comparePos) const {
        const int fromCph = comparePos - cphFirst;
        return fromCph >= 0 && fromCph % compareStep == 0 ? fromCph / compareStep : (comparePos - cplFirst) / compareStep;
    }
    // The assembler watchdog enable and lock lines end in ";".
    bool asmWatchdogSemicolon = false;
    // The cycle-length field of PCA0PWM (a value without a PWM radio selects none).
    BYTE cycleMask = 0x03;
    // PCA0CLR (comparator clear: a bit per module, the polarity in bit 7), PCA0POL and PCA0CENT
    // (a bit per module); -1: the record has no such register.
    int clr = -1, pol = -1, cent = -1;
    // A PCA0CPLn other than its reset value marks PCA0CPHn always-emit (set by the low byte's
    // entry and the page's refresh); the record then has no ARSEL lines, and Reset restores the
    // values alone, leaving every text and mark.
    bool cplMarksCph = false;
};

enum class Watchdog { Enabled, Locked, Disabled };
// The state of the record's watchdog module (ForWatchdog gives the second's).
Watchdog WatchdogState(const Record& rec, const Periph* p);
// With a second watchdog module on, a lock or unlock sets the one line both share; a module
// turned on keeps the other's lock.
void SetWatchdogState(const Record& rec, Periph* p, Watchdog state);
// The always-emit flags of PCA0MD and the watchdog modules' PCA0CPLn, the one rule of every page
// and of an import. A watchdog off: PCA0MD always, its PCA0CPLn not (with none on); locked: both;
// enabled: both exactly when PCA0MD, PCA0L, PCA0H, its PCA0CPMn or its PCA0CPLn differs from
// reset (its PCA0CPLn always where the part starts with the watchdog off). `onlySet`: the rule
// runs on showing a page, which may set a flag but never clear one.
void ApplyWatchdogEmitRule(const Record& rec, Periph* p, bool onlySet = false);
// The record's registers back to reset, no ARSEL lines, the watchdog enabled and nothing emitted
// (the pages then run the watchdog's rule).
void ResetPca(const Record& rec, Periph* p);
// With no module in 8 to 11-bit PWM the shared cycle length returns to its reset value.
void RestoreCycleLength(const Record& rec, Periph* p);
// Rebuilds the ARSEL = 1 / ARSEL = 0 lines around runs of emitted 9 to 11-bit PWM compare registers.
void UpdateArselCode(const Record& rec, Periph* p);

// Clock arithmetic (Hz). A clock of 0 gives 0.
// The "External Oscillator / 8" prescaler counts the external oscillator's frequency; the CKCON
// bit `t0m` clocks Timer 0 with SYSCLK.
UINT Timer0OverflowRate(UINT sysclk, UINT external, BYTE ckcon, BYTE th0, BYTE t0m = 0x04);
// PCA clock of a timebase code; code 14 (no source) gives `noSource`.
UINT PcaClock(int code, UINT sysclk, UINT external, UINT eci, UINT timer0, UINT noSource);
UINT CexFrequency(UINT pcaClock, BYTE cph);
// Duty cycle in percent of a module in mode 0x42 (cycle field 0..3) or 0xC2.
double DutyCycle(BYTE mode, int cycle, BYTE cpl, BYTE cph);
// Watchdog timeout in ms; 0 for a zero clock or timebase code 14.
double WatchdogTimeoutMs(int code, UINT sysclk, UINT external, UINT eci, UINT timer0, BYTE cpl, BYTE pca0l);

// Calculator results: the register value before its range check.
long long CexValue(UINT pcaClock, UINT target);
long long DutyValue(double percent, int cycleLength);
struct TimeoutProposal {
    long long value = 0;
    int code = 0; // timebase code of PCA0MD
};
enum class TimeoutSource { Sysclk, External, Eci, Timer0, RealTimeClock };
TimeoutProposal TimeoutValue(TimeoutSource source, double ms, UINT frequency);

} // namespace pca

struct PcaModuleBinding {
    UINT dialogId = 0; // 0: the family has no such module page
    const char* caption = "";
    UINT cphBox = 0, cplBox = 0;
    int crossbarFirst = 0, crossbarLast = 0; // CEX on the crossbar for these values of XBR1 & 7
    // One past the last module whose PWM mode shares the cycle length with this one (0: every
    // module of the record).
    int cycleModulesEnd = 0;
    // The comparator clear, invert polarity and center-aligned boxes and the center alignment
    // group (0: the family has none).
    UINT clearBox = 0, polarityBox = 0, centreBox = 0, centreGroup = 0;
    // The page's height in dialog units (0: the binding's pageCy).
    int cy = 0;
    // The page has no match box although the binding has one.
    bool noMatch = false;
};

// "Calculate Timeout Interval"; a family without it (dialog 0) shows no timeout on its watchdog page.
struct PcaTimeoutBinding {
    UINT dialogId = 0;
    UINT sysclkRadio = 0, sysclkBox = 0, externalRadio = 0, externalBox = 0, eciRadio = 0, eciBox = 0;
    UINT timer0Radio = 0, timer0Box = 0, rtcRadio = 0, rtcBox = 0, target = 0, changeClocks = 0;
    // The radios run from sysclkRadio to this one; rtcRadio 0: the family has no real-time clock row.
    UINT LastRadio() const { return timer5Radio ? timer5Radio : rtcRadio ? rtcRadio : timer0Radio; }
    // The rows of the timers whose overflows codes 12 and 14 count (PcaBinding::overflowClock).
    UINT timer4Radio = 0, timer4Box = 0, timer5Radio = 0, timer5Box = 0;
    // "Change Clock Frequencies" opens this sheet (null: the family's runOscillators).
    INT_PTR (*runOscillators)(CDeviceDocument* doc) = nullptr;
    // The dialog at least this tall (0: as tall as its rows and the button under them).
    int minCy = 175;
};

struct PcaBinding {
    pca::Record record;
    // PCA0 page.
    UINT pca0Dialog;
    UINT enable, idleSuspend, pca0hBox, pca0lBox, overflowInterrupt, covfInterrupt, interruptText, configureInterrupts;
    UINT timebaseFirst; // the radios of the timebase codes 0, 2, 4, ... in order (ECI is the fourth)
    int timebaseCount;
    // Module pages.
    PcaModuleBinding modules[6];
    UINT modeFirst; // the twelve mode radios
    UINT ccfInterrupt, match, outputLabel, outputBox, outputUnit, outputButton, crossbarText, configurePortIO;
    UINT enableWatchdog, lockWatchdog;
    // The module page that takes the watchdog boxes over on the parts `sharedWatchdog` names (-1: none).
    int sharedWatchdogModule = -1;
    bool (*sharedWatchdog)(int deviceId) = nullptr;
    // Calculators.
    UINT cexDialog, cexPcaClock, cexTarget;
    int cexCy = 69; // the CEX frequency dialog's height
    UINT dutyDialog, dutyBox;
    UINT eciDialog, eciBox;
    const char* eciCaption = "ECI Pin Frequency"; // the ECI dialog's title (its group keeps this text)
    PcaTimeoutBinding timeout = {};
    // Positions in the other records the pages read, and the ids of the timers and PCA records.
    int eie1 = 1, xbr1 = 13, ckcon = 2, th0 = 5;
    int timersId = 3;
    int pcaId = 2;
    // Parts whose PCA function starts on the legacy SFR page (module 0's OK; null: none).
    bool (*legacyPaged)(int deviceId) = nullptr;
    // The PCA0 interrupt enable of EIE1.
    BYTE eie1Mask = 0x10;
    // The number of CEX pins the crossbar routes: (XBR1 >> cexCountShift) & cexCountMask.
    int cexCountShift = 0;
    BYTE cexCountMask = 0x07;
    // Timebase code 12 is the real-time clock / 8. Without one, codes 12 and 14 are both reserved:
    // outputs count them as SYSCLK, the CEX calculator gets no clock and the timeout shows 0.
    bool realTimeClock = true;
    // The watchdog boxes stand under the "Watchdog Timer" radio instead of above the modes.
    bool watchdogBoxesUnderTimer = false;
    // The timebase radios' captions in code order (null: the engine's seven).
    const char* const* timebaseNames = nullptr;
    // Codes 12 and 14 count the overflows of two further timers: the rate from the timers record
    // and the clocks (null: the real-time clock switch decides).
    UINT (*overflowClock)(int code, const Periph* timers, UINT sysclk, UINT external) = nullptr;
    // The pages and an import apply the watchdog's always-emit rule (false: the family's
    // watchdog is not in the counter array and the flags stay as they are).
    bool watchdogEmitRule = true;
    // "Enable PCA0" runs the watchdog's rule too.
    bool runBoxAppliesWatchdogRule = false;
    // The record's page switches, rebuilt before every preview of the PCA pages (null: none).
    void (*pagingRule)(Periph* pca) = nullptr;
    // The 8 to 11-bit PWM radios before the 16-bit one (1: 8-bit only, the 16-bit radio follows it).
    int pwmCycleRadios = 4;
    // The bits of PCA0CPMn a mode change and the watchdog keep.
    BYTE modeKeep = 0x09;
    // The caption of the CF overflow interrupt box (null: the engine's); covfInterrupt 0 drops the
    // COVF box, match 0 the match group.
    const char* overflowText = nullptr;
    // The watchdog register's name in the timeout calculator's question.
    const char* timeoutRegister = "PCA0CPL5";
    // PCA0 page: the comparator clear polarity radios (logic high, logic low; 0: none).
    UINT clearOnHigh = 0, clearOnLow = 0;
    // Module pages: the output polarity group (0: none).
    UINT polarityGroup = 0;
    // The PCA0PWM bit of the COVF interrupt box.
    BYTE covfBit = 0x40;
    // The pages' height in dialog units.
    int pageCy = 316;
    // The CKCON bit that clocks Timer 0 with SYSCLK.
    BYTE t0mBit = 0x04;
    // CKCON bits 1-0 pick Timer 0's prescaled clock (false: it is always SYSCLK / 12).
    bool t0Prescaler = true;
    // The bits of PCA0CPMn that tell the mode (by default neither the interrupt enable nor the
    // match bit; the software timer and high-speed output codes 0x48 and 0x4C read through it).
    BYTE modeMask = 0xF6;
    // The CEX frequency calculator's question (module number, value).
    const char* cexQuestion = "Change PCA0 Data to:\n\n PCA0CPHN%d = %02X";
    // The module pages' "Configure Port I/O" opens the crossbar page alone (the context's
    // runCrossbarAlone; false: runCrossbar).
    bool portIOAlone = false;
    // A zero target or PCA clock in the CEX frequency calculator shows its error (false: the
    // dialog stays open without a message).
    bool cexZeroWarns = false;
    // That error's text (null: the CEX range error).
    const char* cexZeroText = nullptr;
    // Pages of about 212 units: on PCA0 the interrupt group under the run and idle groups and the
    // timebase under the initial value; on the modules the mode radios closer, the output line in
    // the right column and the crossbar group across below both columns.
    bool shortPages = false;
    // The "Frequency Output" and "16-Bit Pulse Width Modulator" radios (false: the family has no
    // such mode; the remaining radios take consecutive ids).
    bool frequencyOutput = true, sixteenBitPwm = true;
    // The twelve mode radios by mode index where their ids are not consecutive (all 0: from
    // modeFirst).
    UINT modeRadios[12] = {};
    // The match box starts disabled, the 8 to 11-bit PWM radios enable it and nothing disables
    // it; its tick is kept in PCA0CPMn bit 3, which the mode radios leave as it is.
    bool pwmRadiosEnableMatch = false;
    // The ECI timebase radio opens the ECI frequency dialog only when it becomes the choice (false:
    // on every click).
    bool eciDialogOnChangeOnly = false;
};

class CPcaCounterPage : public CBoundPage {
    DECLARE_DYNAMIC(CPcaCounterPage)
public:
    CPcaCounterPage(const PcaBinding& binding, const FamilyContext& context);

    Periph* interruptPeriph = nullptr;
    int* eciFrequency = nullptr;

    BOOL OnSetActive() override;

    void UpdateControls() override;
    void UpdateInterruptStatus();
    // `onlySet`: on showing the page the rule only sets flags.
    void UpdateWatchdogEmitFlags(bool onlySet = false);

private:
    // The binding's paging rule, then the preview (hides the base's, so every handler runs it).
    void RefreshPreview();
    void OnClockEci();
    void StoreHexBox(UINT box, int reg);

    const PcaBinding& b;
    // The refresh writes the counter boxes, whose change handlers then only set flags.
    bool m_refreshing = false;
};

// One capture/compare module page; the record's watchdog modules add the watchdog, and the
// family's shared watchdog module takes the watchdog boxes over on the parts it names.
class CPcaModulePage : public CBoundPage {
    DECLARE_DYNAMIC(CPcaModulePage)
public:
    CPcaModulePage(const PcaBinding& binding, const FamilyContext& context, int module);

    Periph* portIOPeriph = nullptr;
    Periph* timerPeriph = nullptr;
    int* sysclk = nullptr;
    int* externalFrequency = nullptr;
    int* eciFrequency = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    BYTE Mode() const;
    // The refresh of the page shown.
    void UpdateControls() override { UpdateControls(true); }
    // `look`: the page is shown, so the rules it runs only set flags and marks; false after
    // a user's Reset.
    void UpdateControls(bool look);
    void UpdateCrossbarStatus();
    void UpdateOutputControls();
    void UpdateOutputValue();
    // Cycle restore (only after a user's change) and the ARSEL lines, after the watchdog rule.
    void UpdatePCA0PWM(bool restoreCycle = true);
    // The watchdog's rule, on the watchdog's pages.
    void UpdateWatchdogEmitFlags();
    UINT GetTimer0OverflowRate() const;
    UINT GetCexFrequency() const;
    double GetDutyCycle() const;
    double GetWatchdogTimeout() const;

private:
    // The binding's paging rule, then the preview (hides the base's, so every handler runs it).
    void RefreshPreview();
    bool IsWatchdogModule() const { return m_module == m_record.watchdogModule; }
    bool ShowsTimeout() const { return IsWatchdogModule() && b.timeout.dialogId != 0; }
    // The mode the output display, its button and the match box follow.
    BYTE OutputMode() const;
    UINT Clock(const int* p) const { return p ? UINT(*p) : 0; }
    UINT PcaClock(UINT noSource) const;
    int TimebaseCode() const;
    // The rate a timer-overflow code counts (0 for other codes) and the code the arithmetic takes
    // for it (a further timer's overflow reads as Timer 0's with that rate).
    UINT OverflowRate(int code) const;
    int ArithmeticCode(int code) const { return b.overflowClock && code >= 12 ? 4 : code; }
    int Number() const { return m_module + b.record.firstModule; }
    // A mode code as the binding's mode bits read it.
    BYTE ModeCode(BYTE code) const { return code & b.modeMask; }
    // The record's high-byte mark rule for this module's compare registers.
    void MarkHighByte();
    // Mode radio of a mode index (0 to 11; 0 for a PWM length the family lacks) and back (-1).
    UINT ModeRadio(int i) const;
    int ModeIndex(UINT id) const;
    UINT LastModeRadio() const;
    bool ExplicitModeRadios() const { return b.modeRadios[0] != 0; }
    // Checks the mode radio `id` and clears the other mode radios.
    void CheckModeRadioId(UINT id);
    void CheckModeRadio();
    void OnModeRadio(UINT id);
    // False when the user declined the shared cycle length change.
    bool OnPwmCycleLength(int cycle);
    void OnHexBox(UINT id);
    void OnChangeOutput();
    void OnEnableWatchdog();
    void OnLockWatchdog();
    // The enable and lock boxes as the watchdog's state shows them.
    void ShowWatchdogBoxes();
    void EnableModeRadios(bool enable);
    // The module's bit boxes: comparator clear (PCA0CLR), invert polarity (PCA0POL) and
    // center-aligned (PCA0CENT).
    struct BitBox {
        UINT box;
        int reg;
    };
    std::array<BitBox, 3> BitBoxes() const;
    void SetMatchBox(bool checked, bool enabled);
    // The match box as the stored mode and tick show it.
    void UpdateMatchBox();

    const PcaBinding& b;
    const PcaModuleBinding& m_binding;
    int m_module;
    // The record with this page's module as its watchdog when it is the second watchdog module.
    pca::Record m_record;
    bool m_watchdogRole = false;
    bool m_refreshing = false;
    bool m_look = false;
};

// The base of the PCA calculators: a dialog on the binding's ids whose register base edits the
// PCA copy the opener sets.
class CPcaCalculator : public CDialog, public CRegisterPageHelper {
public:
    CPcaCalculator(UINT dialogId, const PcaBinding& binding) : CDialog(dialogId), b(binding) {}

protected:
    const PcaBinding& b;
};

// "Calculate CEX Frequency": PCA0CPHn for a frequency output.
class CCexFrequencyDlg : public CPcaCalculator {
public:
    explicit CCexFrequencyDlg(const PcaBinding& binding) : CPcaCalculator(binding.cexDialog, binding) {}
    int moduleNumber = 0;
    int computedValue = 0;
    UINT targetFrequency = 0;
    UINT pcaClock = 0;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

// "Duty Cycle": the compare value of a PWM module.
class CDutyCycleDlg : public CPcaCalculator {
public:
    explicit CDutyCycleDlg(const PcaBinding& binding) : CPcaCalculator(binding.dutyDialog, binding) {}
    int computedValue = 0;
    int cycleLength = 256;
    int moduleNumber = 0;
    double dutyCycle = 0.0;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

// "ECI Pin Frequency": edits the document's ECI input frequency.
class CEciFrequencyDlg : public CPcaCalculator {
public:
    explicit CEciFrequencyDlg(const PcaBinding& binding) : CPcaCalculator(binding.eciDialog, binding) {}
    int* frequency = nullptr;
    UINT value = 0;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

// "Calculate Timeout Interval": the watchdog register and the PCA timebase for a watchdog timeout.
class CTimeoutIntervalDlg : public CPcaCalculator {
public:
    CTimeoutIntervalDlg(const PcaBinding& binding, const FamilyContext& context);
    int computedValue = 0;
    UINT sysclkHz = 0, externalHz = 0, eciHz = 0;
    double targetMs = 0.0;
    UINT timer0Hz = 0;
    UINT realTimeClockHz = 32768;
    UINT timer4Hz = 0, timer5Hz = 0;
    // The module whose PCA0CPLn receives the value (-1: the record's watchdog module).
    int watchdogModule = -1;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    void OnChangeClockFrequencies();
    void OnSourceEci();
    UINT GetTimer0OverflowRate() const;

private:
    const FamilyContext& m_context;
};

// An import that reaches the PCA record gives the watchdog the state and marks that OK on the PCA
// sheet gives it. An imported PCA0MD sets the state: the lock bit set is the state the lock
// box sets, the enable bit clear the state unticking "Enable Watchdog Timer" leaves, any other
// value enabled; both bits then leave the value, as the pages hold it, so the value written after
// the stop line does not start the watchdog again. Without PCA0MD the watchdog keeps its state (a
// new document's). The always-emit flags then follow the watchdog's rule.
void ApplyImportedWatchdog(const PcaBinding& b, CDeviceDocument& doc);
// That rule for a family's binding, as its page registry's import rule.
template <const PcaBinding& B>
void ImportedWatchdogRule(CDeviceDocument& doc) {
    ApplyImportedWatchdog(B, doc);
}
// A project opened from a file gets the watchdog lines and marks the pages give its record: two
// watchdog modules both on, each with a line after its own PCA0CPLn (as earlier versions saved
// them), share the one line after the later PCA0CPLn; the enable and lock bits leave a PCA0MD value
// that holds them, the lock bit locking a watchdog that is on (a watchdog the texts show off stays
// off); then the always-emit rule runs as on showing a page, setting flags only (not while the
// watchdog of a part that starts with it off stays off).
void ApplyOpenedWatchdog(const PcaBinding& b, CDeviceDocument& doc);
// That rule for a family's binding, as its page registry's open rule.
template <const PcaBinding& B>
constexpr PageRegistry::OpenRule OpenedWatchdogRule{[](CDeviceDocument& doc) { ApplyOpenedWatchdog(B, doc); }};

// Puts the PCA0 page and the module pages on the command's copies (PCA, interrupts, port I/O,
// timers) and clocks, then runs the sheet; OK stores the PCA copy.
INT_PTR RunPcaSheet(CPeripheralCommand& command, const PcaBinding& b, CPcaCounterPage& pca0,
                    const std::vector<CPcaModulePage*>& modules);
// The same sheet nested in another page, on that page's PCA copy with fresh copies of the
// interrupts, port I/O and timers records; OK stores the PCA copy into the document at once.
INT_PTR RunNestedPcaSheet(const PcaBinding& b, CPcaCounterPage& pca0, const std::vector<CPcaModulePage*>& modules,
                          Periph* pca);

// RunPcaSheet for the view's command titled "Programmable Counter Array".
INT_PTR RunPcaCommand(CDeviceView& view, const PcaBinding& b, CPcaCounterPage& pca0,
                      const std::vector<CPcaModulePage*>& modules);
// Both sheets on one page of each of a family's page classes.
template <class Counter, class... Modules>
INT_PTR RunPcaCommandOf(CDeviceView& view, const PcaBinding& b) {
    Counter pca0;
    std::tuple<Modules...> modules;
    return std::apply([&](auto&... m) { return RunPcaCommand(view, b, pca0, {&m...}); }, modules);
}
template <class Counter, class... Modules>
INT_PTR RunNestedPcaSheetOf(const PcaBinding& b, Periph* pca) {
    Counter pca0;
    std::tuple<Modules...> modules;
    return std::apply([&](auto&... m) { return RunNestedPcaSheet(b, pca0, {&m...}, pca); }, modules);
}

// The templates of the PCA0 page, the family's module pages and its calculators.
void AddPcaTemplates(CResourceModule& module, const PcaBinding& b, UINT previewId);
// The calculators' templates alone: CEX frequency, duty cycle, ECI frequency and timeout.
void AddPcaCalculatorTemplates(CResourceModule& module, const PcaBinding& b);

} // namespace pages
