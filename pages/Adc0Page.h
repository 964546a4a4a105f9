// The ADC0 page on ADC0MX/ADC0CF/ADC0CN and the window registers: enable, 8-bit mode, delayed
// tracking, start of conversion, AD0SC with its calculator, gain, input multiplexer with the
// pin check, window compare and the interrupt texts; where the family has them, 12-bit and
// low-power modes, burst mode with its power-up and track times, and the accumulator.
#pragma once

#include "BoundPage.h"
#include "MuxInputTable.h"
#include "SarCalculator.h"

#include <initializer_list>
#include <vector>

class CDeviceView;
class CResourceModule;

namespace pages {

// The input list of a part: the text and mux code of each entry.
struct AdcInputList {
    std::vector<CString> names;
    std::vector<int> codes;
};

// The port pins P0.0 onwards, then the internal inputs by name; entry i has mux code i, or the
// internal inputs codes from `firstInternalCode` on (-1: they follow the pins).
AdcInputList PinsThenInternal(int pins, std::initializer_list<const char*> internal, int firstInternalCode = -1);

struct Adc0Binding {
    UINT dialogId;
    UINT enableAdc;
    UINT enable8Bit = 0, delayedTracking = 0; // 0: no such box
    // Start of conversion: the radio of each ADC0CN bits 2-0 value 0 to 4 and its text; the last
    // is the CNVSTR radio, whose text follows the tracking mode. The burst and tracked forms below
    // fill the texts in.
    UINT startRadios[5];
    const char* startTexts[5] = {};
    // A radio of the group that no value stands for and that changes nothing (0: none); shown greyed.
    UINT unusedStart = 0;
    const char* unusedStartText = "";
    UINT trackingHead = 0, trackingTail = 0; // the tracking texts' ids (0: none)
    UINT cnvstrStatus;
    UINT ad0scBox, changeSar, sarClockBox;
    UINT gainHalf = 0, gainOne = 0; // 0: no such radios
    UINT inputList, inputStatus, configurePortIO;
    UINT configureInterrupts, interruptText, windowInterruptText;
    UINT greaterHigh, greaterLow, lessHigh, lessLow;
    // What not every family has (0: no such control).
    UINT enable12Bit = 0, lowPower = 0;
    UINT enableBurst = 0, powerUpList = 0, trackList = 0;
    UINT enableAccumulator = 0, repeatList = 0, shiftList = 0;

    // Register positions (-1: no such register).
    int adc0mx = 0, adc0cf = 1, adc0cn = 2, adc0ac = -1, adc0tk = -1, adc0pwr = -1;
    // These and the bits that move between families: the forms below or the family fill them in.
    int adc0gth = 0, adc0gtl = 0, adc0lth = 0, adc0ltl = 0;
    int registerCount = 0;
    int eightBitReg = 0;
    BYTE eightBitMask = 0;
    int trackingReg = 0;
    BYTE trackingMask = 0;
    // In the port I/O and interrupt records.
    int p0mdin = 0, p0skip = 6, eie1 = 1;

    // The input list of a part (device id 0: the list of the dialog template; null: the input
    // tables of `muxTables`).
    AdcInputList (*inputs)(int deviceId) = nullptr;
    // Parts that show 12-bit and low-power modes (null: every part).
    bool (*extendedModes)(int deviceId) = nullptr;
    // Parts whose function starts on the legacy SFR page (null: the page leaves the prefix alone).
    bool (*legacyPaged)(int deviceId) = nullptr;
    const SarCalculatorBinding* sar;

    // What moves on the Dunmar form of the page (the defaults are the other families').
    BYTE startMask = 0x07;   // ADC0CN bits of the start source
    int cnvstrSource = 4;    // the start value that takes CNVSTR
    BYTE cnvstrSkipBit = 0x40;
    const char* cnvstrSkipped = "P0.6 is Skipped For CNVSTR: Configured Properly";
    const char* cnvstrNotSkipped = "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly";
    BYTE inputMask = 0x1F;   // ADC0MX bits of the input code
    int pinCount = 23;       // pins that the pin check knows
    bool internalInputTexts = true; // "Selected: ..." for the internal inputs; false: no text
    const char* inputLabel = "Input:";
    BYTE adcInterruptBit = 0x08, windowInterruptBit = 0x04; // in EIE1
    bool burstOwnClock = true; // in burst mode the SAR runs from the 20 MHz oscillator
    bool pagingTexts = true;   // the burst lists write the SFR page switches
    UINT leftJustify = 0;      // ADC0CN bit 2
    // Tracking mode radios for ADC0TK bits 3-2 = 01 (post), 10 (pre), 11 (dual); 0: none.
    UINT trackingRadios[3] = {};
    UINT postTrackList = 0;    // ADC0TK bits 1-0
    // The labels of the post-tracking and power-up lists and their widths.
    const char* postTrackLabel = "Post-tracking time:";
    int postTrackLabelCx = 72;
    const char* powerUpLabel = "Power-up time:";
    int powerUpLabelCx = 60;
    // The power-up list's register and shift (-1: ADC0PWR bits 3-0).
    int powerUpReg = -1, powerUpShift = 0;
    // The repeat count list's register, shift and texts (-1: ADC0AC bits 2-0 with the
    // accumulator's texts and justify warning).
    int repeatReg = -1, repeatShift = 0;
    const std::vector<CString>* repeatTexts = nullptr;
    // Bias generator and reference buffer texts from REF0CN bits 1 and 0, and the button that
    // opens the voltage reference sheet (0: none).
    UINT biasText = 0, bufferText = 0, configureReference = 0;
    int ref0cn = 0;
    // The start value that the `unusedStart` radio writes (-1: it writes nothing and is greyed).
    int extraStartValue = -1;

    // The AMX0P/AMX0N form: positive inputs on `inputList` into `adc0mx` (AMX0P), negative
    // inputs on `negativeList` into `amx0n`, both from input tables that this fills for a part
    // (null: the ADC0MX form with `inputs`).
    void (*muxTables)(int deviceId, MuxInputTable& positive, MuxInputTable& negative) = nullptr;
    int amx0n = -1;
    UINT negativeList = 0, negativeStatus = 0;
    UINT modeText = 0; // "ADC0 is in Single-ended Mode" / "... Differential Mode"
    // The radios of start values 5 to 7 and their texts (0: none).
    UINT laterStartRadios[3] = {};
    const char* laterStartTexts[3] = {"", "", ""};
    UINT lowPowerTrack = 0;  // ADC0CN bit 6, "Enable Low Power Track Mode"
    int leftJustifyReg = -1; // the register of `leftJustify` bit 2 (-1: ADC0CN)
    // The CNVSTR pin of a part: its skip register position, bit and texts (null: P0SKIP with
    // `cnvstrSkipBit` and the texts above).
    struct CnvstrPin {
        int skipReg;
        BYTE bit;
        const char* skipped;
        const char* notSkipped;
    };
    CnvstrPin (*cnvstrPin)(int deviceId) = nullptr;
    // The burst track time list stands for ADC0TK bits 5-0 inverted (entry = 63 - field); false:
    // entry = field.
    bool trackTimeInverted = true;
    // The tracking texts follow `lowPowerTrack`, with these texts of the CNVSTR radio while it is
    // on and off (null: they follow `delayedTracking`).
    struct CnvstrTexts {
        const char* on;
        const char* off;
    };
    const CnvstrTexts* lowPowerTrackTexts = nullptr;
    // The ADC0PWR bit of `lowPower`.
    BYTE lowPowerMask = 0x80;
    // ADC0CN1 bit 0, "Enable Common mode buffer", at register `adc0cn1` (0: none).
    UINT commonModeBuffer = 0;
    int adc0cn1 = -1;
    // ADC0PWR bit 5, the mux and reference low power box, and the bias power list on bits 7-6
    // (0: none).
    UINT muxRefLowPower = 0, biasPowerList = 0;
    // "Enable 8-bit ADC Mode" also sets ADC0GTL and ADC0LTL (0 when on, reset value when off);
    // false: it only shows them again.
    bool eightBitSetsLowWindow = true;
    // The internal inputs' texts read "<name> Selected" (false: "Selected: ...").
    bool selectedAfterName = false;
    // Pins from this one on have no skip bit: their check reads the input mode alone (-1: every
    // pin has one).
    int firstPinWithoutSkip = -1;
    // The dialog in three columns of one group per function (477 x 347), with the burst and
    // accumulator lists of the burst form; false: two columns of grouped functions.
    bool groupPerFunction = false;
    // The AMX0P/AMX0N dialog of 296 x 321 with a group per setting ("ADC Enable", "Low Power Track
    // Mode Enable", "Start of Conversion Mode" with the radios in id order, "ADC MUX Selection",
    // "Programmable Window Detector", "SAR Conversion Clock", "ADC Interrupt") and the texts the
    // template starts with; false: the form `groupPerFunction` names.
    bool compactGroups = false;
    // "Configure Port I/O" opens this sheet on the page's port I/O copy (null: the family's
    // crossbar sheet).
    INT_PTR (*runPortIO)(Periph* portIO) = nullptr;
    // With no entry of an input table selected (positive or negative) its status text stays as it
    // is (false: the text of an unknown pin).
    bool noSelectionKeepsStatus = false;
    // The input status of named list entries, in place of their pin check or "Selected: ..."
    // text (empty: none).
    std::vector<std::pair<const char*, const char*>> inputTexts = {};
    // The negative input's field sits this far up in `amx0n` (AMX0SL bits 7-4 beside the positive
    // input: 4; 0: a register of its own).
    int negativeShift = 0;
    // Four gain radios for ADC0CF bits 1-0 = 0 to 3 in place of gainHalf/gainOne (0: none).
    UINT gainRadios[4] = {};
    // The ADC0CF field that gainHalf/gainOne write as 0 and 1; a stored code above 1 checks
    // neither (0x03: bits 1-0).
    BYTE gainField = 0x01;
};

// The AMX0P/AMX0N form of the single-crossbar families: AMX0P, AMX0N, ADC0CF, ADC0CN and the four
// window registers at positions 0 to 7, left justify in ADC0CF bit 2, PnMDIN at 0 and PnSKIP at
// 10 in the port I/O record. The binding names the controls, texts, tables and calculator; this
// fills in the registers.
Adc0Binding SingleCrossbarAdc0Binding(Adc0Binding controls);

// The CNVSTR pin of the single-crossbar converter pages: P1.4 (P1SKIP bit 4) or P0.6 (P0SKIP
// bit 6), with PnSKIP at positions 10 on.
Adc0Binding::CnvstrPin SingleCrossbarCnvstrPin(bool onP14);

class CAdc0Page : public CBoundPage {
    DECLARE_DYNAMIC(CAdc0Page)
public:
    CAdc0Page(const Adc0Binding& binding, const FamilyContext& context);

    Periph* portIOPeriph = nullptr;
    Periph* interruptPeriph = nullptr;
    int* sysclk = nullptr;
    Periph* referencePeriph = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    void UpdateControls() override;
    void UpdateSarClockDisplay();
    void UpdateInterruptStatus();
    void UpdateInputStatus();
    void UpdateTrackingText();
    void UpdateSfrPaging();
    void ShowAnalogPinStatus(int pin);
    // The pin text of a table entry's pin, or "<name> selected" for the two internal inputs named.
    void ShowTableInputStatus(UINT box, const MuxInput& input, const char* internal1, const char* internal2);
    void UpdateReferenceStatus();
    // What the page shows of other records and SYSCLK, after every nested sheet or dialog it
    // opens, whatever its result.
    void UpdateDocumentTexts();
    // The SAR input clock: the 20 MHz burst oscillator in burst mode, else SYSCLK.
    UINT Fclk() const;

private:
    bool BurstOn() const { return b.enableBurst != 0 && b.burstOwnClock && TestRegBits(b.adc0cn, 0x40); }
    int PowerUpReg() const { return b.powerUpReg >= 0 ? b.powerUpReg : b.adc0pwr; }
    int RepeatReg() const { return b.repeatReg >= 0 ? b.repeatReg : b.adc0ac; }
    BYTE RepeatMask() const { return b.repeatReg >= 0 ? BYTE(0x03 << b.repeatShift) : BYTE(0x07); }
    int ListIndex(UINT id) { return int(SendDlgItemMessage(int(id), CB_GETCURSEL)); }
    UINT StartRadio(int source) const { return source < 5 ? b.startRadios[source] : b.laterStartRadios[source - 5]; }
    int TrackTimeFlip() const { return b.trackTimeInverted ? 0x3F : 0; }
    int LeftJustifyReg() const { return b.leftJustifyReg >= 0 ? b.leftJustifyReg : b.adc0cn; }
    void OnInputSelected(bool negative);
    void UpdateTableInputStatus();
    void CheckStart(int source);
    void OnEightBit();
    void OnAd0sc();
    void OnChangeSar();
    void OnRepeatCount();
    void OnShiftJustify();
    void OnHexValue(UINT id, int reg);
    void OnResetDefaults();

    const Adc0Binding& b;
    AdcInputList m_inputs;
    MuxInputTable m_positive, m_negative;
};

// The family's peripheral ids for the "ADC" sheet (reference -1: the page has no reference copy).
struct Adc0Records {
    int adc, portIO, interrupts, reference = -1;
};

// The "ADC" command: the page on copies of the records and the SYSCLK value; OK stores only the
// ADC record (the others reach the document through their nested sheets).
void RunAdc0Sheet(CDeviceView& view, CAdc0Page& page, const Adc0Records& ids);

DlgTemplate Adc0Template(const Adc0Binding& b, UINT previewId);

// The "ADC" command on a new page of the family's class.
template <class Page, int Adc, int PortIO, int Interrupts>
void RunAdc0Command(CDeviceView& view) {
    Page page;
    RunAdc0Sheet(view, page, {Adc, PortIO, Interrupts});
}

// Adds the page's template and, where it has one, its SAR calculator's.
void AddAdc0Templates(CResourceModule& module, const Adc0Binding& b, UINT previewId);

// The SFR page lines of the burst lists' ADC0TK and ADC0PWR: interrupts off and the configuration
// page before the first that differs from reset, the legacy page after the last.
void PageAdc0Registers(Periph& adc, int adc0tk, int adc0pwr);

// The form of the page with burst mode and the accumulator: ADC0MX, ADC0CF, ADC0CN, ADC0AC,
// ADC0TK, ADC0PWR and the four window registers at positions 0 to 9, 8-bit mode and delayed
// tracking in ADC0CF bits 2 and 1, and the five start-of-conversion texts. The binding names the
// controls, the input list, the part hooks and the calculator; this fills in the rest.
Adc0Binding BurstAdc0Binding(Adc0Binding controls);

// P0.0 onwards (`pins` pins, code port * 8 + bit), then "Temp Sensor" (0x30), "VDD" (0x31) and
// "GND" (0x3F).
AdcInputList PinAndInternalInputs(int pins);

// The form of the page with ADC0TK: the start source in ADC0CN bits 1-0 (2 is CNVSTR on P0.1),
// the tracking modes and burst power-up time in ADC0TK, the repeat count in ADC0CF bits 2-1,
// 6-bit input codes without texts for the internal inputs, the SAR clock from SYSCLK and the
// reference texts. The binding names the controls, the input list and the calculator; this
// fills in the registers, bits and texts.
Adc0Binding TrackedAdc0Binding(Adc0Binding controls);

} // namespace pages
