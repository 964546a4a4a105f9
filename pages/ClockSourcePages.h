// Clock source pages of the Oscillators sheet: an internal oscillator with an enable and a
// four-step divider (the H-F oscillator on OSCICN, the L-F oscillator on OSCLCN), and the USB
// clock source on CLKSEL bits 6-4. They follow the family's source kinds for SYSCLK.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

namespace pages {

// ---- Internal oscillator with an enable and a four-step divider ----------------------------------

struct ScaledOscillatorBinding {
    UINT dialogId;
    const char* caption;
    int cx = 340, cy = 262;
    UINT enable;
    UINT dividerFirst; // four radios: / 8, / 4, / 2, / 1 (bits 1-0 = 0 to 3)
    const char* enableGroup;
    const char* enableText;
    const char* dividerTexts[4];
    const OscillatorClock* clock;
    bool lowFrequency = false; // OSCLCN instead of OSCICN
    // The CLKSEL sources (bit per source) whose SYSCLK a click recomputes; the others keep it.
    unsigned sysclkSources = 0x1D;
    // A "Use ... as SYSCLK" box (0: none) that selects the CLKSEL source `sysclkCode` and cannot
    // be cleared, with the SYSCLK box `speedBox` ("Clock Speed", Hz) in its group `sysclkGroup`.
    // Checking it while the oscillator is off asks `enableQuestion` (Yes enables it); with
    // `asksWhenRechecked` also when the click found it checked. While it is checked the divider
    // radios set SYSCLK to the divided oscillator.
    UINT useAsSysclk = 0, speedBox = 0;
    const char* useAsSysclkText = nullptr;
    const char* sysclkGroup = "SYSCLK Source";
    BYTE sysclkCode = 0;
    const char* enableQuestion = nullptr;
    bool asksWhenRechecked = false;
    bool dividerSelectsSource = false; // a divider click also selects `sysclkCode`
    // A fifth radio after the dividers (0: none): the oscillator undivided as SYSCLK, the CLKSEL
    // source `undividedCode` at `undividedHz`, with the divider field 0.
    UINT undivided = 0;
    const char* undividedText = nullptr;
    BYTE undividedCode = 3;
    UINT undividedHz = 0;
    // The enable box is CLKSEL's switch-off of the H-F oscillator after the clock change (false:
    // bit 7 of the oscillator register).
    bool enableSwitchesOff = false;
    // The SYSCLK this page stores leaves FLSCL as it is (false: the clock's FLSCL rule applies).
    bool sysclkLeavesFlscl = false;
};

// Enable (bit 7) and divider (bits 1-0) of one oscillator register; each click recomputes SYSCLK
// and the FLSCL rule.
class CScaledOscillatorPage : public COscillatorPage {
    DECLARE_DYNAMIC(CScaledOscillatorPage)
public:
    CScaledOscillatorPage(const ScaledOscillatorBinding& binding, const FamilyContext& context);

    void UpdateControls() override;

private:
    int Register() const { return b.lowFrequency ? m_clock.osclcn : m_clock.oscicn; }
    void Enable(bool on);
    void OnUseAsSysclk();
    void ShowDivider();
    // SYSCLK into the document and the clock speed box.
    void SetSysclk(UINT f);
    UINT DividedSource() const { return b.lowFrequency ? LowPowerSource() : InternalSource(); }

    const ScaledOscillatorBinding& b;
};

DlgTemplate ScaledOscillatorTemplate(const ScaledOscillatorBinding& b, UINT previewId);

// The 12 MHz H-F and the 80 kHz L-F oscillator of the single-crossbar families.
constexpr ScaledOscillatorBinding HighFrequencyOscillator(UINT dialogId, UINT enable, UINT dividerFirst,
                                                          const OscillatorClock* clock) {
    return {.dialogId = dialogId,
            .caption = "Internal H-F Oscillator",
            .enable = enable,
            .dividerFirst = dividerFirst,
            .enableGroup = "Internal H-F Oscillator Enable",
            .enableText = "Enable Internal H-F Oscillator",
            .dividerTexts = {"Internal H-F Oscillator / 8  (1.5 MHz)", "Internal H-F Oscillator / 4  (3 MHz)",
                             "Internal H-F Oscillator / 2  (6 MHz)", "Internal H-F Oscillator / 1  (12 MHz)"},
            .clock = clock};
}

constexpr ScaledOscillatorBinding LowFrequencyOscillator(UINT dialogId, UINT enable, UINT dividerFirst,
                                                         const OscillatorClock* clock) {
    return {.dialogId = dialogId,
            .caption = "Internal L-F Oscillator",
            .enable = enable,
            .dividerFirst = dividerFirst,
            .enableGroup = "Internal L-F Oscillator Enable",
            .enableText = "Enable Internal L-F Oscillator",
            .dividerTexts = {"Internal L-F Oscillator / 8  (10 kHz)", "Internal L-F Oscillator / 4  (20 kHz)",
                             "Internal L-F Oscillator / 2  (40 kHz)", "Internal L-F Oscillator / 1  (80 kHz)"},
            .clock = clock,
            .lowFrequency = true};
}

// ---- USB clock source ------------------------------------------------------------------------------

struct ClockDisplay {
    UINT box;
    SysclkSourceEntry::Kind kind;
    const char* label;
};

struct UsbClockBinding {
    UINT dialogId;
    const char* caption = "USB Clock Source";
    int cx = 340, cy = 262;
    // Radios in order with their CLKSEL bits 6-4 (code) and the USB clock each gives; radio 0 ends
    // the list. A field value with no radio checks none.
    SysclkSourceEntry sources[8];
    UINT speedBox;
    ClockDisplay displays[4]; // the oscillators' frequencies; box 0 ends the list
    const OscillatorClock* clock;
    BYTE field = 0x70; // CLKSEL's USB clock field
    // Choosing the multiplier while CLKMUL bit 7 is clear, or the internal oscillator / 2 while
    // OSCICN bit 7 is clear, asks these; Yes enables it (null: no question).
    const char* multiplierQuestion = nullptr;
    const char* internalQuestion = nullptr;
};

// Chooses the USB clock (CLKSEL bits 6-4 or the binding's field) and shows its speed; SYSCLK is
// not touched.
class CUsbClockPage : public COscillatorPage {
    DECLARE_DYNAMIC(CUsbClockPage)
public:
    CUsbClockPage(const UsbClockBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void UpdateClockDisplays();
    void UpdateUsbClockSpeed();

private:
    CString FrequencyText(SysclkSourceEntry::Kind kind, UINT fixed = 0) const;
    void OnSource(const SysclkSourceEntry& source);

    const UsbClockBinding& b;
};

DlgTemplate UsbClockTemplate(const UsbClockBinding& b, UINT previewId);

// ---- Clock multiplier on an input (OscillatorClock::multiplierByInput) -----------------------------

struct InputMultiplierBinding {
    UINT dialogId;
    UINT enable;
    UINT inputFirst; // "Internal Oscillator * 2", "External Oscillator * 2", "External Oscillator * 1"
    UINT internalBox, externalBox, speedBox;
    const OscillatorClock* clock;
    // The CLKSEL sources (bit per source) whose SYSCLK the page recomputes.
    unsigned sysclkSources = 0x1D;
    // An input click recomputes SYSCLK too (false: only the page's refresh does).
    bool inputRecomputes = true;
};

// Enable (CLKMUL bit 7, with the start-up wait) and input (bits 1-0); shows the oscillators and the
// multiplier's output / 2.
class CInputMultiplierPage : public COscillatorPage {
    DECLARE_DYNAMIC(CInputMultiplierPage)
public:
    CInputMultiplierPage(const InputMultiplierBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void UpdateMultiplierSpeed();
    void ComputeSysclk();

private:
    const InputMultiplierBinding& b;
};

DlgTemplate InputMultiplierTemplate(const InputMultiplierBinding& b, UINT previewId);

} // namespace pages

// The oscillator page classes of the single-crossbar families under their own names (in the
// family's namespace).
#define SINGLE_CROSSBAR_OSCILLATOR_CLASSES                                                                      \
    using pages::CExternalOscillatorPage;                                                                       \
    using pages::CScaledOscillatorPage;                                                                         \
    using pages::CSysclkSelectPage;                                                                             \
    using pages::CUsbClockPage;                                                                                 \
    FAMILY_CLASS(COscIntPropPage, CScaledOscillatorPage);                                                       \
    FAMILY_CLASS(COscIntLFPropPage, CScaledOscillatorPage);                                                     \
    FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage);                                                     \
    FAMILY_CLASS(COscUsbPropPage, CUsbClockPage);                                                               \
    FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage)

#define IMPLEMENT_SINGLE_CROSSBAR_OSCILLATOR_CLASSES(highFrequency, lowFrequency, external, usb, sysclk, context) \
    IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CScaledOscillatorPage, highFrequency, context)                      \
    IMPLEMENT_FAMILY_CLASS(COscIntLFPropPage, CScaledOscillatorPage, lowFrequency, context)                     \
    IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, external, context)                         \
    IMPLEMENT_FAMILY_CLASS(COscUsbPropPage, CUsbClockPage, usb, context)                                        \
    IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, sysclk, context)
