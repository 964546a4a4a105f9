// The Oscillators sheet: the external oscillator page, the internal oscillator pages, the clock
// multiplier page and the SYSCLK select page over one copy of a family's oscillator record. The pages keep the
// document's SYSCLK and external frequency in step with the registers; the opener puts both back
// when the sheet is cancelled.
#pragma once

#include "BoundPage.h"
#include "PartVariant.h"
#include "SfrPaging.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class CDeviceView;
class CResourceModule;

namespace pages {

struct PllBinding;

// A clock source of a select radio or a display. DividedInternal: the eight-step internal
// divider; Multiplier: MultiplierClock(); DividedLowPower: the low-frequency oscillator by OSCLCN
// bits 1-0 (/ 8 ... / 1); the x and / kinds scale the internal or the effective external
// frequency (truncated); InternalUndivided: the internal frequency as handed; MultiplierHalf:
// MultiplierClock() / 2; Pll: the PLL output (PllClock); InternalSourceHalf: half the internal
// oscillator after its four-step divider; None: no such source.
struct SysclkSourceEntry {
    enum Kind {
        Internal, LowPower, External, Fixed, DividedInternal, Multiplier,
        InternalTimes2, InternalTimes4, InternalHalf, DividedLowPower, ExternalHalf, ExternalThird, ExternalQuarter,
        InternalUndivided, MultiplierHalf, Pll, InternalSourceHalf,
        None
    };
    UINT radio;
    BYTE code; // CLKSEL bits 2-0
    Kind kind;
    const char* text;
    UINT hz = 0; // Fixed
};

// The last radio of a source list that radio 0 ends.
template <size_t N> UINT LastRadio(const SysclkSourceEntry (&sources)[N]) {
    UINT last = 0;
    for (const SysclkSourceEntry& s : sources) last = s.radio ? s.radio : last;
    return last;
}

// The PLL of a PLL family's oscillator record (positions): PLL0CN bit 2 picks the reference
// (internal or external), PLL0DIV divides it (0 means 32), PLL0MUL multiplies (0 means 256),
// PLL0FLT holds the loop filter and current range; FLSCL bits 5-4 hold the flash timing, which
// follows the selected SYSCLK source's frequency. PLL0DIV written always marks the PLL enabled.
struct PllClock {
    int pll0cn, pll0div, pll0flt, pll0mul, flscl;
    // Each source page selects SYSCLK with its own box: a recomputation stores SYSCLK and the
    // flash timing only while the source is one of the page's, and leaves both alone otherwise.
    bool sysclkByBoxes = false;
};

// Where a family's oscillator record keeps its registers, and the family's SYSCLK rules.
struct OscillatorClock {
    int oscxcn, clksel, oscicn, oscicl;
    int flscl = -1;                        // FLSCL bit 6 follows SYSCLK > 10 MHz; -1: no such rule
    bool (*paged)(int deviceId) = nullptr; // parts that leave FLSCL alone
    bool clearOtherTexts = false;          // every visit empties the texts of CLKSEL, OSCICN, OSCICL
    // A clock multiplier (CLKMUL) feeding SYSCLK: source 2 of CLKSEL, no SYSCLK divider, and the
    // pages write the record's code texts (UpdateOscillatorCode). -1: none.
    int clkmul = -1;
    BYTE sourceMask = 0x07; // CLKSEL's source field
    int sourceShift = 0;    // and its lowest bit (a source code n is written as n << sourceShift)
    int resetSysclk = 2500000;
    // Re-places the page switches of the clock registers after each change, on each visit and
    // after Reset (null: none).
    void (*clockPaging)(Periph& oscillators) = nullptr;
    int osclcn = -1; // the low-frequency oscillator: enable bit 7, divider bits 1-0
    // The FLSCL bit that follows SYSCLK and the frequency above which it is set.
    BYTE flsclBit = 0x40;
    UINT flsclLimit = 10000000;
    bool resetsFlscl = false;   // the Reset also puts FLSCL back
    bool sysclkDivided = true;  // CLKSEL bits 6-4 divide SYSCLK (false: they hold another field)
    // What each CLKSEL source (0 to 7) gives SYSCLK where every page computes it from the selected
    // source (the pages then re-apply the FLSCL rule on each recomputation); null: the pages' own
    // rules.
    const SysclkSourceEntry::Kind* sourceKinds = nullptr;
    // A x4 multiplier whose input CLKMUL bits 1-0 choose (0 the internal oscillator, 1 the external
    // source, 2 half of it, 3 none): no page switches; its start-up wait follows the enable
    // (EnableMultiplier) and stays through a Reset.
    bool multiplierByInput = false;
    // The wait after OSCLCN while the L-F oscillator is enabled (C and assembler, null: none); the
    // Reset empties OSCLCN's texts.
    const char* lowFrequencyWaitC = nullptr;
    const char* lowFrequencyWaitAsm = nullptr;
    // A PLL family (null: none): SYSCLK sources by sourceKinds with Pll among them; every
    // recomputation sets the flash timing from the selected source's frequency, also where the
    // page does not store it as SYSCLK; a crystal-less mode keeps the loop counter while the PLL
    // start-up needs it; Reset puts every register back and ends the PLL and switch-off texts' marks.
    const PllClock* pll = nullptr;
    // The OSCXCN modes (bit per mode) in which the external frequency is halved as a source.
    unsigned halvingModes = 0xB8; // CMOS / 2, RC, capacitor, crystal / 2
    // CLKMUL bits 1-0 as 0 internal x 2, 1 external x 4, 2 external x 2, 3 internal x 4, and no
    // page switches: the enable writes the start-up wait as with multiplierByInput.
    bool multiplierCrossInputs = false;
    // With multiplierByInput: the CLKMUL bits that choose the input (0x01: bit 0 alone, the
    // internal or the external oscillator).
    BYTE multiplierInputMask = 0x03;
    // The Reset gives SYSCLK the internal frequency handed to the page / 8 (false: resetSysclk).
    bool resetSysclkFromInternal = false;
};

// The wait for the L-F oscillator's ready bit after OSCLCN (OscillatorClock::lowFrequencyWait*).
inline constexpr const char* kLowFrequencyWaitC = "    while ((OSCLCN & 0x40) == 0);\r\n";
inline constexpr const char* kLowFrequencyWaitAsm = "Osc_Wait3:\r\n"
                                                    "    mov  A,         OSCLCN\r\n"
                                                    "    jnb  ACC.6,     Osc_Wait3\r\n";

// The code texts of a multiplier family's oscillator record: page switches around the changed
// registers, the external oscillator's port lines and start-up wait, the multiplier start-up.
// The pages run it after every change; an import runs it on the imported record.
void UpdateOscillatorCode(Periph& oscillators, const OscillatorClock& clock);

// The oscillator record of the clock-multiplier families: OSCXCN, CLKMUL, CLKSEL, OSCICN at 0 to
// 3; the multiplier feeds SYSCLK as source 2; a new document starts at 187500 Hz.
inline constexpr OscillatorClock kMultiplierFamilyClock = {
    .oscxcn = 0, .clksel = 2, .oscicn = 3, .oscicl = -1, .clkmul = 1, .sourceMask = 0x03, .resetSysclk = 187500};

// What the three pages share: the clocks they were handed and the SYSCLK arithmetic.
class COscillatorPage : public CBoundPage {
    DECLARE_DYNAMIC(COscillatorPage)
public:
    COscillatorPage(UINT dialogId, const OscillatorClock& clock, const FamilyContext& context);

    // Both refresh the controls from the shared copy; activation also writes the preview.
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void UpdateControls() override = 0;

    int* sysclk = nullptr;            // the document's SYSCLK (clock 0)
    int* externalFrequency = nullptr; // the document's external oscillator frequency (clock 3)
    int internalFrequency = 0;        // clock 1
    int lowPowerFrequency = 0;        // clock 2
    Periph* portIOPeriph = nullptr;   // the sheet's port I/O copy (external page)

    int ExternalMode() const { return (GetRegValue(m_clock.oscxcn) >> 4) & 0x07; }
    int SysclkSource() const { return (GetRegValue(m_clock.clksel) & m_clock.sourceMask) >> m_clock.sourceShift; }
    int SysclkExponent() const { return m_clock.sysclkDivided ? (GetRegValue(m_clock.clksel) >> 4) & 0x07 : 0; }
    // The external frequency as a source, halved in the clock's halving modes.
    UINT ExternalSource() const;
    // The internal oscillator divided by 8, 4, 2 or 1 (OSCICN bits 1-0 = 0 to 3).
    UINT InternalSource() const;
    // The internal oscillator divided by 128 ... 1 (OSCICN bits 2-0 = 0 to 7).
    UINT DividedInternalSource() const;
    // The low-frequency oscillator divided by 8, 4, 2 or 1 (OSCLCN bits 1-0 = 0 to 3).
    UINT LowPowerSource() const;
    // The frequency of a source kind (`fixed` for Fixed; `None` gives `fixed` too).
    UINT SourceFrequency(SysclkSourceEntry::Kind kind, UINT fixed = 0) const;
    // With the family's source kinds: SYSCLK from the CLKSEL source when it is one of `sources`
    // (bit per source), else kept; FLSCL follows in either case.
    void RecomputeSysclk(unsigned sources);
    UINT Sysclk() const { return sysclk ? UINT(*sysclk) : 0; }
    // SYSCLK into the document; FLSCL follows it where the family has that rule.
    void StoreSysclk(UINT f);
    void ClearRegisterTexts();
    bool HasMultiplier() const { return m_clock.clkmul >= 0; }
    // The multiplier's output for an input frequency (CLKMUL bits 4-2 scale it, bits 1-0 say x2
    // or x4), truncated.
    UINT MultiplierOutput(UINT input) const;
    // The input CLKMUL bits 1-0 (`input`) name is the external oscillator, and is multiplied by 4.
    bool MultiplierInputExternal(int input) const;
    bool MultiplierInputTimes4(int input) const;
    // The multiplier's output on the input CLKMUL bits 1-0 name: the internal oscillator, or the
    // external source (halved in its / 2 modes).
    UINT MultiplierClock() const;
    // False where CLKMUL names no input (multiplierByInput with bits 1-0 = 3).
    bool MultiplierHasInput() const;
    // CLKMUL bit 7; with multiplierByInput also its start-up wait after CLKMUL and the loop counter
    // (turned off: the wait goes, the counter too unless a crystal mode waits with it).
    void EnableMultiplier(bool on);
    // The record's page switches, port latch lines, crystal wait and multiplier start-up.
    void UpdateOscillatorCode();

    // ---- PLL families (OscillatorClock::pll) ----
    bool PllEnabled() const;
    // The reference PLL0CN bit 2 selects: the internal source (by OSCICN bits 1-0) or the external.
    UINT PllReference() const;
    UINT PllDivider() const;    // N: PLL0DIV, 0 means 32
    UINT PllMultiplier() const; // M: PLL0MUL, 0 means 256
    // M x reference / N, the product in 64 bits; as a clock value at most 2^31 - 1 Hz.
    std::uint64_t PllOutputWide() const;
    UINT PllOutput() const;
    // The frequency of the CLKSEL source (its sourceKinds entry; a source without one keeps SYSCLK).
    UINT SelectedSourceFrequency() const;
    // FLSCL bits 5-4 by the source frequency: 0 up to 25 MHz, then 1, 2, 3 in 25 MHz steps.
    void SetFlashTiming(UINT f);
    // PLL0FLT's loop filter (bits 3-0, by the divided reference) and current range (bits 5-4, by
    // the output: ranges 3, 2 and 1 end at rangeTops, range 0 at 100 MHz); returns whether the
    // reference and the output lie outside the PLL's ranges.
    std::pair<bool, bool> SetPllFilter(const UINT (&rangeTops)[3]);
    // The PLL start-up: PLL0CN's enable line before PLL0DIV, the 5 us wait and lock after PLL0MUL,
    // both written always, with the loop counter; off: gone, the counter too unless a crystal
    // waits with it.
    void EnablePll(bool on);
    // CLKSEL's after-texts switch the internal oscillator off once the clock is selected.
    void SwitchOffInternal(bool off);
    bool InternalSwitchedOff() const;

protected:
    // The registers that follow the clock (FLSCL, PLL0FLT) may be written: always by a change, by
    // the refresh of opening or activating a page only once a choice made in the sheet changed its
    // copy or the external frequency (a sheet opened and left as it is rewrites nothing).
    bool WritesFollowers() const;

    const OscillatorClock& m_clock;
    bool m_resetsFlscl = false; // this page's Reset also puts FLSCL back
    bool m_leavesFlscl = false; // the SYSCLK this page stores leaves FLSCL as it is

private:
    // What a choice in the sheet changes: the copy's values and written-always flags, and the
    // external frequency.
    std::vector<int> Choices() const;
    void Refresh();

    std::vector<int> m_opened; // Choices() when the page was first shown
    bool m_refreshing = false; // the refresh of opening or activating the page is under way
};

// ---- External oscillator ----------------------------------------------------------------------

struct RangeLabels {
    const char* crystal[8];
    const char* rc[8];
    const char* capacitor[8];
    const char* notUsed; // the fourth radio while the mode uses no range
};
extern const RangeLabels kStandardRanges;

struct ExternalOscillatorBinding {
    UINT dialogId;
    const char* caption = "External Oscillator";
    int cx = 340, cy = 262;
    UINT modeFirst;             // seven radios: off, CMOS, CMOS / 2, RC, capacitor, crystal, crystal / 2
    const char* modeTexts[7];
    // The OSCXCN modes (bit per mode) that have no radio; the radios stand for the others in
    // mode order (the default: every mode but 1).
    unsigned modesWithoutRadio = 0x02;
    // An id inside the run of mode radios that no radio takes: the radios from it on are one
    // higher (0: the run has no gap).
    UINT modeRadioGap = 0;
    UINT frequencyControlFirst; // eight radios for the values 0 to 7
    UINT frequencyBox, xtal1Status, xtal2Status, configurePortIO;
    const OscillatorClock* clock;
    int p0mdin = 0, p0skip = 6; // in the port I/O record
    const RangeLabels* ranges = &kStandardRanges;
    unsigned waitModes = 0xF0;  // modes (bit per mode) whose OSCXCN texts wait for the oscillator
    bool startupClearsPrefix = false; // a mode click also empties the record's C prefix
    const char* zeroSysclkWarning = nullptr; // OK with the external source at 0 Hz
    bool (*legacyPaged)(int deviceId) = nullptr; // OK gives these the legacy page prologue (null: none)
    // OK with SYSCLK above the limit warns (0: no check).
    UINT sysclkLimit = 0;
    const char* sysclkLimitText = nullptr;
    const char* sysclkLimitCaption = nullptr;
    // OSCXCN's own page switches: a mode click writes `open` before and `close` after its line,
    // a waiting mode keeps the before-texts and puts the wait before `close` (null: none).
    const PageSwitch* oscxcnOpen = nullptr;
    const PageSwitch* oscxcnClose = nullptr;
    int xtal1Pin = 2, xtal2Pin = 3; // port 0 bits of XTAL1 and XTAL2
    // A waiting mode's 1 ms start-up loop before the ready-bit loop, with this comment
    // ("Wait 1ms for ..."), and its loop counter in the C prefix (null: the ready-bit loop alone).
    const char* startupWait = nullptr;
    // With the family's source kinds: the CLKSEL sources (bit per source) this page recomputes.
    unsigned sysclkSources = 0x02;
    // Per part XTAL1 and XTAL2 (null: xtal1Pin and xtal2Pin on every part).
    std::pair<int, int> (*xtalPins)(int deviceId) = nullptr;
    // The port lines a mode click writes before OSCXCN, by mode (null: none); with any of them
    // set the click writes them in place of the before-texts it leaves otherwise.
    const char* modeBeforeC[8] = {};
    const char* modeBeforeAsm[8] = {};
    // The crystal labels of the frequency-control radios (null: those of `ranges`).
    const char* const* crystalLabels = nullptr;
    // A refresh on a mode without a radio shows the radios as for the external oscillator off,
    // disabled and "Not Used" (false: they keep what they showed).
    bool radiolessModesNotUsed = false;
    // A "Use External Oscillator as SYSCLK" box (0: none) that selects CLKSEL source 1 and cannot
    // be cleared, with the SYSCLK box `speedBox` ("Clock Speed", Hz) in a group beside the
    // frequency: `useAsSysclk` a check box, "Configure Port I/O" then under the frequency and the
    // status lines under both; `sourceBox` a push-like box in place of the XTAL pin texts.
    UINT useAsSysclk = 0, sourceBox = 0, speedBox = 0;
    // The XTAL1 and XTAL2 status texts as the dialog opens (null: the P1.0 and P1.1 texts).
    const char* xtal1Initial = nullptr;
    const char* xtal2Initial = nullptr;
    // The XTAL pin texts and "Configure Port I/O" below the groups (false: neither, no source box
    // either; the preview follows the groups).
    bool pinStatus = true;
    // The source box is push-like (false: a plain check box).
    bool pushLikeSourceBox = true;
    // This page's Reset also puts FLSCL back (the clock's resetsFlscl: every page's).
    bool resetsFlscl = false;
    // Port 1's PnMDIN and PnSKIP in the port I/O record, for an XTAL pin 8 to 15 (P1.0 to P1.7;
    // -1: the XTAL pins are on port 0).
    int p1mdin = -1, p1skip = -1;
    // One status text, xtal2Status, for the one clock pin (xtal2Pin), named so after the pin
    // ("P0.3 for EXTCLK"); null: the XTAL1 and XTAL2 texts.
    const char* clockPinName = nullptr;
    // The XTAL1 and XTAL2 status texts of the parts `altStatusParts` names, at the same place as
    // the others (0: every part uses xtal1Status and xtal2Status).
    UINT altXtal1Status = 0, altXtal2Status = 0;
    bool (*altStatusParts)(int deviceId) = nullptr;
    // The PLL page whose loop filter and current range this page sets too while the PLL, running
    // from the external oscillator, is SYSCLK (null: the PLL page alone sets them).
    const PllBinding* pllFilter = nullptr;
};

class CExternalOscillatorPage : public COscillatorPage {
    DECLARE_DYNAMIC(CExternalOscillatorPage)
public:
    CExternalOscillatorPage(const ExternalOscillatorBinding& binding, const FamilyContext& context);

    enum LabelSet { kCrystal = 0, kRC = 1, kCapacitor = 2, kNone = 3 };

    BOOL OnSetActive() override;
    void OnOK() override;

    void UpdateControls() override;
    // Labels and enables of the frequency-control radios; the set "none" also clears the field.
    void UpdateFrequencyRangeLabels(int set);
    void ComputeSysclk();
    void UpdatePinStatus();
    void ShowSysclk();
    void ShowXtalPinStatus(UINT control, int pin, bool expectDigital);

private:
    std::pair<int, int> XtalPins() const;
    // The part's XTAL1 and XTAL2 status texts.
    std::pair<UINT, UINT> StatusIds() const;
    void ComputeSysclkValue();
    UINT ModeRadio(int mode) const;
    UINT LastModeRadio() const;
    void ShowLabelSet(int set);
    void OnMode(int mode);

    const ExternalOscillatorBinding& b;
};

DlgTemplate ExternalOscillatorTemplate(const ExternalOscillatorBinding& b, UINT previewId);

// ---- Internal precision oscillator ------------------------------------------------------------

struct PrecisionOscillatorBinding {
    UINT dialogId;
    const char* caption = "Internal Precision Oscillator";
    int cx = 340, cy = 262;
    UINT enable, dithering, dividerGroup;
    UINT divider[4]; // by OSCICN bits 1-0
    const OscillatorClock* clock;
    const char* biasC;
    const char* biasAsm;
    const char* biasWaitC;
    const char* biasWaitAsm;
    bool (*biasWait)(int deviceId) = nullptr; // parts that wait after the bias line
    // Dithering on OSCICN bit 3 instead of OSCICL bit 7; the divider offered; the enable caption.
    // A null biasC leaves OSCICN's texts to the clock paging.
    bool ditheringOnOscicn = false;
    bool showDivider = false;
    const char* enableText = "Enable Precision Oscillator";
};

// Enable (with the bias lines before OSCICN) and dithering; the divider is kept in step but hidden.
class CPrecisionOscillatorPage : public COscillatorPage {
    DECLARE_DYNAMIC(CPrecisionOscillatorPage)
public:
    CPrecisionOscillatorPage(const PrecisionOscillatorBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void ComputeSysclk();

private:
    void OnEnable();
    int DitheringReg() const { return b.ditheringOnOscicn ? m_clock.oscicn : m_clock.oscicl; }
    BYTE DitheringBit() const { return b.ditheringOnOscicn ? 0x08 : 0x80; }

    const PrecisionOscillatorBinding& b;
};

DlgTemplate PrecisionOscillatorTemplate(const PrecisionOscillatorBinding& b, UINT previewId);

// ---- Internal oscillator with an eight-step divider ---------------------------------------------

struct DividedOscillatorBinding {
    UINT dialogId;
    const char* caption = "Internal Oscillator";
    int cx = 296, cy = 278;
    UINT enable;
    UINT divider[8]; // by OSCICN bits 2-0: the oscillator / 128 ... / 1
    const char* dividerTexts[8];
    const OscillatorClock* clock;
    // Two radios in place of the enable box: `disable` writes OSCICN bits 7-6 = 00b, `enable` 11b;
    // a refresh checks the one the bits name and leaves both alone for 01b and 10b (0: the box).
    UINT disable = 0;
    const char* disableText = nullptr;
    const char* enableText = "Enable Internal Oscillator";
    // The OSCICN bits the enable box sets and shows.
    BYTE enableBits = 0xC0;
};

// Enable (OSCICN bits 7-6) and the divider (bits 2-0); SYSCLK follows when the internal oscillator
// or the multiplier on it is the source.
class CDividedOscillatorPage : public COscillatorPage {
    DECLARE_DYNAMIC(CDividedOscillatorPage)
public:
    CDividedOscillatorPage(const DividedOscillatorBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void UpdateSysclkFrequency();

private:
    const DividedOscillatorBinding& b;
};

DlgTemplate DividedOscillatorTemplate(const DividedOscillatorBinding& b, UINT previewId);

// An enable box in its group above a group of divider radios ("Frequency Derived From"); the
// preview from `previewY` down.
DlgTemplate EnableAndDividerTemplate(UINT dialogId, const char* caption, int cx, int cy, const char* enableGroup,
                                     UINT enable, const char* enableText, const UINT* dividers,
                                     const char* const* dividerTexts, int count, UINT previewId, int previewY = 190);

// The crystal start-up texts after OSCXCN: a 1 ms loop commented "Wait 1ms for <what>", then the
// wait for the ready bit.
CString CrystalWaitC(const char* what);
CString CrystalWaitAsm(const char* what);

// ---- Internal oscillator with its own SYSCLK source box -----------------------------------------

struct SourceBoxInternalBinding {
    UINT dialogId;
    const char* caption = "Internal Oscillator";
    int cx = 296, cy = 278;
    UINT enable, sourceBox, speedBox;
    UINT divider[4]; // by OSCICN bits 1-0: the oscillator / 8 ... / 1
    const char* dividerTexts[4];
    const OscillatorClock* clock;
    // Asked when the box makes the disabled oscillator SYSCLK; Yes enables it.
    const char* enableQuestion;
    // The source box is push-like (false: a plain check box).
    bool pushLikeSourceBox = true;
    BYTE enableBit = 0x80; // in OSCICN
    // The question comes only when the click checked the box (false: also when it was checked).
    bool askOnlyWhenChecked = false;
    // Texts the page replaces on some parts each time it loads its controls (none by default).
    std::span<const PartVariant> variants = {};
};

// Enable (OSCICN bit 7 or the binding's) and divider (bits 1-0); a push-like "Use Internal Oscillator as SYSCLK"
// box clears CLKSEL's source (a click cannot uncheck it), SYSCLK following the divider while the
// internal oscillator is the source.
class CSourceBoxInternalPage : public COscillatorPage {
    DECLARE_DYNAMIC(CSourceBoxInternalPage)
public:
    CSourceBoxInternalPage(const SourceBoxInternalBinding& binding, const FamilyContext& context);

    void UpdateControls() override;

private:
    void OnSourceBox();
    void StoreInternalSysclk();

    const SourceBoxInternalBinding& b;
};

DlgTemplate SourceBoxInternalTemplate(const SourceBoxInternalBinding& b, UINT previewId);

// The "SYSCLK Source" group of the source-box pages: the push-like box and the read-only clock
// speed in Hz, at (x, y) and `cx` wide.
DlgItem SysclkSourceGroup(UINT sourceBox, const char* text, UINT speedBox, int x, int y, int cx, bool pushLike = true);

// ---- SYSCLK select ----------------------------------------------------------------------------

struct SysclkSelectBinding {
    UINT dialogId;
    const char* caption = "SYSCLK Select";
    int cx = 340, cy = 262;
    SysclkSourceEntry sources[5]; // in radio order; radio 0 ends the list
    UINT speedBox;
    const char* speedGroup = "SYSCLK Speed"; // null: the box sits in the source group, labelled
    UINT divider[8];                         // by CLKSEL bits 6-4; all 0: no SYSCLK divider
    const OscillatorClock* clock;
    // With a CLKSEL source that has no radio: false shows the undivided external frequency,
    // true keeps SYSCLK as it is; unknownIsZero makes it 0 instead of either.
    bool unknownKeepsSysclk = false;
    bool unknownIsZero = false;
    // Choosing the multiplier while CLKMUL bit 7 is clear asks this; Yes enables it (null: no
    // question).
    const char* multiplierQuestion = nullptr;
    // Choosing the low-frequency oscillator while OSCLCN bit 7 is clear asks this; Yes enables it
    // (null: no question).
    const char* lowFrequencyQuestion = nullptr;
    const char* speedLabel = "SYSCLK Speed"; // beside the box when there is no speed group
    const char* sourceGroup = "SYSCLK Select";
    const char* dividerGroup = "Output /SYSCLK Divide Value";
    // Two radios for CLKSEL bit 3 (0, 1), the crossbar's SYSCLK status (XBR0 bit 3 of the port
    // I/O copy at `xbr0`) and "Configure Port I/O" (0: none).
    UINT outputFirst = 0;
    const char* outputTexts[2] = {};
    UINT crossbarStatus = 0;
    UINT configurePortIO = 0;
    int xbr0 = -1;
    // Controls hidden or renamed on some parts when the page opens.
    std::span<const PartVariant> variants = {};
    // The divider radios are four on CLKSEL bits 5-4 and divide the /SYSCLK output only, not
    // SYSCLK (false: eight on bits 6-4 that divide SYSCLK).
    bool dividerOnOutput = false;
};

class CSysclkSelectPage : public COscillatorPage {
    DECLARE_DYNAMIC(CSysclkSelectPage)
public:
    CSysclkSelectPage(const SysclkSelectBinding& binding, const FamilyContext& context);

    BOOL OnInitDialog() override;
    void UpdateControls() override;
    void UpdateSysclkFrequency();

private:
    UINT FirstSource() const { return b.sources[0].radio; }
    UINT LastSource() const { return LastRadio(b.sources); }
    UINT FirstDivider() const;
    UINT LastDivider() const;
    bool HasDivider() const { return b.divider[0] != 0; }
    int DividerCount() const { return b.dividerOnOutput ? 4 : 8; }
    int DividerIndex() const { return b.dividerOnOutput ? (GetRegValue(m_clock.clksel) >> 4) & 0x03 : SysclkExponent(); }
    void OnSource(const SysclkSourceEntry& source);
    void UpdateCrossbarStatus();

    const SysclkSelectBinding& b;
};

DlgTemplate SysclkSelectTemplate(const SysclkSelectBinding& b, UINT previewId);

// ---- Clock multiplier -------------------------------------------------------------------------

struct ClockMultiplierBinding {
    UINT dialogId;
    const char* caption = "Clock Multiplier";
    int cx = 296, cy = 278;
    UINT enable;
    UINT inputFirst; // four radios: internal x 2, external x 2, internal x 4, external x 4
    UINT scaleFirst; // six radios: factors 1, 2/3, 1/2, 2/5, 1/3, 2/7
    UINT internalBox, externalBox;
    const OscillatorClock* clock;
    // The six scaling radios' ids where they are not consecutive (all 0: scaleFirst on; both 0:
    // no scaling group).
    UINT scaleIds[6] = {};
    int inputs = 4; // the first `inputs` input radios
    // A "Use Clock Multiplier as SYSCLK" box (0: none) that selects CLKSEL source 2 and cannot be
    // cleared, with the SYSCLK box `speedBox`; checking it while the multiplier is off asks
    // `sysclkQuestion` (Yes enables it).
    UINT useAsSysclk = 0, speedBox = 0;
    const char* sysclkQuestion = nullptr;
    // The two boxes show the internal and the external source (false: the selected input's box
    // shows the multiplier's output).
    bool boxesShowSources = false;
};

// CLKMUL: enable (bit 7), input (bits 1-0) and output scaling (bits 4-2); shows what the
// multiplier makes of each oscillator and, while it is the SYSCLK source, keeps SYSCLK on it.
class CClockMultiplierPage : public COscillatorPage {
    DECLARE_DYNAMIC(CClockMultiplierPage)
public:
    CClockMultiplierPage(const ClockMultiplierBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void UpdateMultiplierSpeed();

private:
    void AfterChange();
    void OnUseAsSysclk();
    UINT ScaleRadio(int i) const { return b.scaleIds[0] ? b.scaleIds[i] : b.scaleFirst + UINT(i); }
    bool HasScale() const { return b.scaleFirst || b.scaleIds[0]; }
    UINT LastInput() const { return b.inputFirst + UINT(b.inputs) - 1; }

    const ClockMultiplierBinding& b;
};

DlgTemplate ClockMultiplierTemplate(const ClockMultiplierBinding& b, UINT previewId);

// ---- The sheet --------------------------------------------------------------------------------

// The "Oscillators" sheet with these pages in tab order on the caller's copies and the document's
// clocks; stores nothing. Returns the sheet's result.
INT_PTR RunOscillatorPages(CDeviceDocument* doc, Periph* oscillators, Periph* portIO,
                           std::initializer_list<COscillatorPage*> pages);

// The "Oscillators" sheet on a document with these pages in tab order: each gets the oscillator
// copy, the port I/O copy and the clocks; OK stores the oscillator copy, anything else puts SYSCLK
// and the external frequency back. Returns the sheet's result.
// With `complete`, the family's fix-up of the oscillator copy runs on OK before it is stored.
INT_PTR RunOscillatorSheet(CDeviceDocument* doc, const FamilyContext& context,
                           std::initializer_list<COscillatorPage*> pages, void (*complete)(Periph&) = nullptr);

// ---- The pages of the Abrel/Brisko design --------------------------------------------------
// Precision oscillator with the OSCBIAS line (ORed in, in both formats) and the 4 us wait on the
// parts `biasWait` names; the external oscillator's seven modes and 0 Hz warning; SYSCLK from the
// precision, low-power and external oscillators and the real-time clock (consecutive radios).

struct PrecisionOscillatorIds {
    UINT dialogId, enable, dithering, dividerGroup;
    UINT divider[4];
};

constexpr PrecisionOscillatorBinding DesignPrecision(const PrecisionOscillatorIds& ids, const OscillatorClock* clock,
                                                     bool (*biasWait)(int deviceId)) {
    return {.dialogId = ids.dialogId,
            .enable = ids.enable,
            .dithering = ids.dithering,
            .dividerGroup = ids.dividerGroup,
            .divider = {ids.divider[0], ids.divider[1], ids.divider[2], ids.divider[3]},
            .clock = clock,
            .biasC = "    REG0CN    |= 0x10;  // Enable OSCBIAS bit in voltage regulator\r\n",
            .biasAsm = "    orl  REG0CN,    #010h     ; Enable OSCBIAS bit in voltage regulator\r\n",
            .biasWaitC = "    for (i = 0; i < 14; i++);  // Wait 4us before enabling oscillator\r\n",
            .biasWaitAsm = "    clr  A                    ; Wait 4us before enabling oscillator\r\n"
                           "    djnz ACC, $\r\n",
            .biasWait = biasWait};
}

struct ExternalOscillatorIds {
    UINT dialogId, modeFirst, frequencyControlFirst, frequencyBox, xtal1Status, xtal2Status, configurePortIO;
};

constexpr ExternalOscillatorBinding DesignExternal(const ExternalOscillatorIds& ids, const OscillatorClock* clock,
                                                   bool (*legacyPaged)(int deviceId) = nullptr) {
    return {.dialogId = ids.dialogId,
            .modeFirst = ids.modeFirst,
            .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                          "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
            .frequencyControlFirst = ids.frequencyControlFirst,
            .frequencyBox = ids.frequencyBox,
            .xtal1Status = ids.xtal1Status,
            .xtal2Status = ids.xtal2Status,
            .configurePortIO = ids.configurePortIO,
            .clock = clock,
            .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\n"
                                 "Data was saved anyway; please open the\n"
                                 "Oscillators dialog again from the Peripherals\n"
                                 "menu to enter a valid frequency.",
            .legacyPaged = legacyPaged};
}

// The oscillator record of the single-crossbar families: OSCXCN, OSCLCN and FLSCL at 0 to 2,
// CLKSEL and OSCICN where the family keeps them; FLSCL bit 4 above 25 MHz, put back by Reset;
// CLKSEL bits 6-4 hold the USB clock; a new document starts at 1500000 Hz.
constexpr OscillatorClock SingleCrossbarClock(int clksel, int oscicn, const SysclkSourceEntry::Kind* sourceKinds) {
    return {.oscxcn = 0,
            .clksel = clksel,
            .oscicn = oscicn,
            .oscicl = -1,
            .flscl = 2,
            .resetSysclk = 1500000,
            .osclcn = 1,
            .flsclBit = 0x10,
            .flsclLimit = 25000000,
            .resetsFlscl = true,
            .sysclkDivided = false,
            .sourceKinds = sourceKinds};
}

// The external oscillator of the single-crossbar families: XTAL on P0.6 and P0.7 (P0SKIP at 10),
// the crystal's 1 ms start-up wait with its loop counter, and SYSCLK from the external source and
// the sources on the internal oscillator it knows (CLKSEL 1 to 3).
constexpr ExternalOscillatorBinding SingleCrossbarExternal(const ExternalOscillatorIds& ids, const OscillatorClock* clock) {
    ExternalOscillatorBinding b = DesignExternal(ids, clock);
    b.p0skip = 10;
    b.waitModes = 0xC0; // crystal and crystal / 2
    b.startupClearsPrefix = true;
    b.zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                          "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.";
    b.xtal1Pin = 6;
    b.xtal2Pin = 7;
    b.startupWait = "initialization";
    b.sysclkSources = 0x0E;
    return b;
}

// The same with six modes (no capacitor mode: "RC/C Oscillator / 2") on OSCXCN and OSCICN alone:
// no XTAL pin texts, the "Use External Oscillator as SYSCLK" box `sourceBox` with the SYSCLK box
// `speedBox` in their place, the family's range labels; 296 by 278.
constexpr ExternalOscillatorBinding SixModeExternal(const ExternalOscillatorIds& ids, const OscillatorClock* clock,
                                                    const RangeLabels* ranges, UINT sourceBox, UINT speedBox) {
    ExternalOscillatorBinding b = SingleCrossbarExternal(ids, clock);
    b.cx = 296;
    b.cy = 278;
    b.modeTexts[0] = "External Oscillator Off";
    b.modeTexts[1] = "External CMOS";
    b.modeTexts[2] = "External CMOS / 2 ";
    b.modeTexts[3] = "RC/C Oscillator / 2";
    b.modeTexts[4] = "Crystal Oscillator";
    b.modeTexts[5] = "Crystal Oscillator / 2";
    b.modeTexts[6] = nullptr;
    b.modesWithoutRadio = 0x22;
    b.ranges = ranges;
    b.sysclkSources = 0;
    b.sourceBox = sourceBox;
    b.speedBox = speedBox;
    return b;
}

struct SysclkSelectIds {
    UINT dialogId;
    UINT firstSource; // precision, low-power, external oscillator, real-time clock
    UINT speedBox;
    UINT divider[8]; // by CLKSEL bits 6-4
};

constexpr SysclkSelectBinding DesignSysclk(const SysclkSelectIds& ids, const OscillatorClock* clock,
                                           bool unknownKeepsSysclk) {
    using Source = SysclkSourceEntry;
    const UINT first = ids.firstSource;
    return {.dialogId = ids.dialogId,
            .sources = {{first, 0, Source::Internal, "Use Internal Precision Oscillator as SYSCLK"},
                        {first + 1, 4, Source::LowPower, "Use Internal Low Power Oscillator as SYSCLK"},
                        {first + 2, 1, Source::External, "Use External Oscillator as SYSCLK"},
                        {first + 3, 3, Source::Fixed, "Use Real Time Clock as SYSCLK", 32768}},
            .speedBox = ids.speedBox,
            .divider = {ids.divider[0], ids.divider[1], ids.divider[2], ids.divider[3], ids.divider[4],
                        ids.divider[5], ids.divider[6], ids.divider[7]},
            .clock = clock,
            .unknownKeepsSysclk = unknownKeepsSysclk};
}

// ---- The pages of the families with a clock multiplier ----------------------------------------
// Their internal oscillator (24 MHz, dividers / 128 to / 1 on consecutive ids), external
// oscillator (seven modes, the crystal wait in the oscillator code, SYSCLK warnings at 0 Hz and
// above 50 MHz) and SYSCLK select (internal, external, multiplier on consecutive ids, no divider).

constexpr DividedOscillatorBinding MultiplierFamilyInternal(UINT dialogId, UINT enable, UINT firstDivider,
                                                            const OscillatorClock* clock) {
    DividedOscillatorBinding b{.dialogId = dialogId,
                               .enable = enable,
                               .divider = {},
                               .dividerTexts = {"Internal Oscillator / 128  (187500 Hz)",
                                                "Internal Oscillator / 64  (375000 Hz)",
                                                "Internal Oscillator / 32  (750000 Hz)",
                                                "Internal Oscillator / 16  (1500000 Hz)",
                                                "Internal Oscillator / 8  (3 MHz)",
                                                "Internal Oscillator / 4  (6 MHz)",
                                                "Internal Oscillator / 2  (12 MHz)",
                                                "Internal Oscillator / 1  (24 MHz)"},
                               .clock = clock};
    for (UINT i = 0; i < 8; ++i) b.divider[i] = firstDivider + i;
    return b;
}

constexpr ExternalOscillatorBinding MultiplierFamilyExternal(const ExternalOscillatorIds& ids,
                                                             const OscillatorClock* clock) {
    ExternalOscillatorBinding b = DesignExternal(ids, clock);
    b.cx = 296;
    b.cy = 278;
    b.p0skip = 9;
    b.waitModes = 0;
    b.zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                          "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.";
    b.sysclkLimit = 50000000;
    b.sysclkLimitText = "System Clock should not exceed 50 MHz.\n\nSettings saved anyway; reopen oscillator\n"
                        "settings to reduce the SYSCLK frequency.";
    b.sysclkLimitCaption = "Safe System Clock Speed Exceeded";
    return b;
}

// CLKSEL 3 has no radio and keeps SYSCLK; choosing the multiplier while it is off asks to enable it.
constexpr SysclkSelectBinding MultiplierFamilySysclk(UINT dialogId, UINT firstSource, UINT speedBox,
                                                     const OscillatorClock* clock) {
    using Source = SysclkSourceEntry;
    return {.dialogId = dialogId,
            .cx = 296,
            .cy = 278,
            .sources = {{firstSource, 0, Source::DividedInternal, "Use Internal Oscillator as SYSCLK"},
                        {firstSource + 1, 1, Source::External, "Use External Oscillator as SYSCLK"},
                        {firstSource + 2, 2, Source::Multiplier, "Use Clock Multiplier as SYSCLK"}},
            .speedBox = speedBox,
            .speedGroup = nullptr,
            .divider = {},
            .clock = clock,
            .unknownKeepsSysclk = true,
            .multiplierQuestion =
                "Do you want to enable the Clock Multiplier?\nNote: system may be unstable if not enabled."};
}

// The view's "Oscillators" command: the family's sheet `run` on the active document, then the
// code window.
void RunOscillatorsCommand(CDeviceView& view, INT_PTR (*run)(CDeviceDocument* doc));

} // namespace pages
