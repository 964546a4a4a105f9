// The oscillator pages of the PLL families over the oscillator sheet engine: the internal
// oscillator whose enable box switches it off after the clock is selected, the PLL page (reference,
// pre-divider, multiplier, loop filter and current range, start-up sequence) and the SYSCLK select
// page with its divide factor. Each page stores SYSCLK only while its own source is selected (the
// SYSCLK select page always); every one sets the flash timing from the selected source.
#pragma once

#include "OscillatorSheet.h"

namespace pages {

// ---- Internal oscillator ------------------------------------------------------------------------

struct PllInternalBinding {
    UINT dialogId;
    const char* caption = "Internal Oscillator";
    int cx = 296, cy = 278;
    UINT enable;     // cleared: CLKSEL switches the oscillator off
    UINT divider[4]; // by OSCICN bits 1-0: / 8 ... / 1
    const char* dividerTexts[4];
    const OscillatorClock* clock;
};

class CPllInternalPage : public COscillatorPage {
    DECLARE_DYNAMIC(CPllInternalPage)
public:
    CPllInternalPage(const PllInternalBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void UpdateSysclkAndFlashTiming();

private:
    const PllInternalBinding& b;
};

DlgTemplate PllInternalTemplate(const PllInternalBinding& b, UINT previewId);

// ---- PLL ----------------------------------------------------------------------------------------

struct PllBinding {
    UINT dialogId;
    const char* caption = "PLL Setup";
    int cx = 360, cy = 278; // the reference warning on one line
    UINT enable, internalReference, externalReference, speedBox, dividerBox, multiplierBox;
    UINT referenceWarning, outputWarning;
    const OscillatorClock* clock; // with its PllClock
    // A "Use PLL as SYSCLK" box (0: none) that selects CLKSEL source `sysclkCode` and cannot be
    // cleared; while it is clear the page computes nothing and only shows SYSCLK.
    UINT useAsSysclk = 0;
    BYTE sysclkCode = 4;
    // The upper ends of the current ranges 3, 2 and 1 (range 0 up to 100 MHz).
    UINT rangeTops[3] = {40000000, 55000000, 70000000};
    bool keepsFilterWhenOff = false; // PLL0FLT keeps its bits while the PLL is off
};

class CPllPage : public COscillatorPage {
    DECLARE_DYNAMIC(CPllPage)
public:
    CPllPage(const PllBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    // SYSCLK and the flash timing, then the loop filter and current range by the divided
    // reference and the output, their warnings and the output's clock speed.
    void UpdateSysclkAndFlashTiming();

private:
    // A two-digit hex box's value (a corrected text is written back first).
    UINT ReadHexBox(UINT box);
    void OnDivider();
    void OnUseAsSysclk();
    void AfterChange();

    const PllBinding& b;
};

DlgTemplate PllTemplate(const PllBinding& b, UINT previewId);

// ---- SYSCLK select ------------------------------------------------------------------------------

struct PllSysclkBinding {
    UINT dialogId;
    const char* caption = "SYSCLK Select";
    int cx = 296, cy = 278;
    // CLKSEL bits 1-0 = 0 internal, 1 external, 2 PLL (all 0: the page sets the divider alone,
    // in the group `dividerGroup`, and never recomputes SYSCLK)
    UINT sources[3];
    UINT speedBox;
    UINT divider[4]; // CLKSEL bits 5-4: / 1, / 2, / 4, / 8 (shown only)
    UINT dividedBox;
    const OscillatorClock* clock;
    const char* dividerGroup = "SYSCLK Divide Factor";
};

class CPllSysclkPage : public COscillatorPage {
    DECLARE_DYNAMIC(CPllSysclkPage)
public:
    CPllSysclkPage(const PllSysclkBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void UpdateSysclkFrequency();

private:
    void OnSource(int source);

    const PllSysclkBinding& b;
};

DlgTemplate PllSysclkTemplate(const PllSysclkBinding& b, UINT previewId);

// The oscillator record of the 24.5 MHz PLL parts (OSCXCN, OSCICN, PLL0CN, FLSCL, PLL0DIV, PLL0FLT,
// PLL0MUL, CLKSEL at 0 to 7; CLKSEL bits 1-0 internal, external, PLL, 3 keeping SYSCLK) and their
// crystal range labels.
extern const OscillatorClock kPllLineClock;
extern const char* const kPllLineCrystalLabels[8];

} // namespace pages
