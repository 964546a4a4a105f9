// The 8-bit ADC page of the paged families (ADC2): enable, low-power tracking, start of
// conversion, left justify, eight port pins that the user pairs into differential inputs (with a
// single-ended and a differential picture over each pair), the temperature sensor, the SAR
// divider with its calculator, the window detector, and the pin, CNVSTR, interrupt and
// reference status texts with their nested sheets.
#pragma once

#include "BoundPage.h"
#include "PartVariant.h"
#include "SarCalculator.h"

#include <span>

class CDeviceView;
class CResourceModule;

namespace pages {

// An input list entry and the multiplexer code it stands for.
struct AdcChannel {
    const char* text = nullptr;
    BYTE code = 0;
};

// Entries of the input list that a pair bit of AMXnCF joins: the single entries while the bit is
// clear, the paired entries while it is set (none: the group leaves the list). pairBit -1: never
// paired.
struct AdcChannelGroup {
    int pairBit = -1;
    AdcChannel singles[2] = {};
    AdcChannel paired[2] = {};
};

struct Adc8BitBinding {
    UINT dialogId;
    const char* caption = "ADC2";
    int cx = 296, cy = 332;
    // Control ids.
    UINT enable, lowPowerTrack, leftJustify;
    UINT trackingHead, trackingTail;
    // Start of conversion: each radio with its value of the start field, in dialog order (radio
    // 0: unused); the radio `cnvstrRadio` is the CNVSTR pin's, whose text follows the tracking mode.
    FieldValueRadio starts[5];
    BYTE startMask;
    UINT cnvstrRadio;
    BYTE cnvstrValue;
    const char* cnvstrTracking; // the CNVSTR radio's text with low-power tracking on
    const char* cnvstrPlain;    // ... and off
    const char* trackingTailText;
    UINT greaterHigh, greaterLow, lessHigh, lessLow;
    UINT interruptText, windowInterruptText, configureInterrupts; // windowInterruptText 0: no window detector
    // The pair boxes, single-ended pictures and differential pictures of pins 2k/2k+1, k = 0 to 3.
    UINT pairBoxes[4], singlePictures[4], pairPictures[4];
    UINT singleBitmap, pairBitmap;
    UINT channelList, firstPinStatus, secondPinStatus, configurePortIO, cnvstrStatus;
    UINT sarClockBox, changeSar, sarBox;
    UINT biasText, bufferText, configureReference;

    // Register positions in the ADC record.
    int amxcf, amxsl, adccf, adccn, gth, gtl, lth, ltl;
    // Reset: the registers from `resetFirst` to `resetLast` (-1: the record's last).
    int resetFirst = 0, resetLast = -1;
    // In the other records: the input and output modes of the pins' port and the crossbar
    // register with the CNVSTR bit; the interrupt enables; the reference control register.
    int pmdin, pmdout, xbr;
    BYTE cnvstrXbarBit;
    int eie;
    BYTE interruptBit, windowInterruptBit;
    int refcn;

    // Texts: the converter's name, the pins ("AIN2.%d"), the pair entries ("+(AIN2.%d) -(AIN2.%d)"
    // with the pins in the order of the entry) and the internal input.
    const char* name = "ADC2";
    const char* pinName;
    const char* pairEntry;
    const char* sensorName = "Temp Sensor";
    const char* sensorStatus = "Temp Sensor Selected";
    const char* pairsLabel;  // "Set Differential Pairs in AIN2:"
    const char* sarName;     // "AD2SC", in the too-large warning and beside its box

    const SarCalculatorBinding* sar;

    // The nested "Voltage Reference" sheet on the page's reference copy (record `referenceId`);
    // it stores the copy on OK.
    int referenceId;
    INT_PTR (*runReference)(Periph* reference);

    // Tracking by a continuous / start-defined radio pair on ADCnCN bit 6 in place of the
    // low-power box (0: the box).
    UINT continuousTracking = 0, startTracking = 0;
    const char* startTrackingText = "Tracking defined by AD0CM";
    // Gain radios on ADCnCF (none: no gain group).
    std::span<const FieldValueRadio> gains = {};
    BYTE gainMask = 0;
    // The input list as groups (none: pins pinName/pairEntry pair by pair, then the sensor) and
    // the AMXnSL bits a chosen entry writes. A code that is not listed while its group is paired
    // selects the pair's entry, and becomes the pair's code when a pair box joins the group.
    std::span<const AdcChannelGroup> channels = {};
    BYTE channelMask = 0x0F;
    // The CNVSTR pin in its status texts.
    const char* cnvstrName = "CNVSTR2";
    // The window interrupt's enable register (-1: `eie`).
    int windowEie = -1;
    // A box per bit of a port pin selection register (0: none), "Enable P3.0" to "Enable P3.7".
    UINT portBoxes[8] = {};
    int portSelect = -1;
    const char* portGroup = "Port 3 Pin Selection";
    const char* portPin = "P3.%d";
    // A difference amplifier: enable (bit 7) and the gain list on its low nibble (0: none).
    UINT ampEnable = 0, ampGainList = 0;
    int ampControl = -1;
    std::span<const char* const> ampGains = {};
    // SAR clock radios on ADCnCF[7:5] (values in place) in place of the divider box and its
    // calculator, the gains beside them (none: the box).
    std::span<const FieldValueRadio> sarClocks = {};
    // One list entry per differential pair, chosen by either code of the pair, in place of two.
    bool onePairEntry = false;
    const char* leftJustifyText = nullptr; // null: "Left justify <name>H:<name>L registers"
    // The pin numbers as two labels "7  6  5  4" and "3  2  1  0" (0: one label per pin); the
    // first is hidden with pairs 2 and 3 on parts with two pairs.
    UINT upperBitsLabel = 0, lowerBitsLabel = 0;
    // The SAR clock shown is SYSCLK / (sarClockFactor x (divider + 1)).
    int sarClockFactor = 1;
    // The caption of the start-of-conversion group.
    const char* startGroup = "Start of Conversion Mode";
    // The input list by part (null: `channels`).
    std::span<const AdcChannelGroup> (*channelsOf)(int deviceId) = nullptr;
    // "Enable Analog Mux" on AMXnSL bit `muxEnableMask` in the multiplexer group (0: none).
    UINT muxEnable = 0;
    BYTE muxEnableMask = 0x20;
    // The chosen port pin's input mode from the port I/O record's mode registers (port p at
    // pinModeBase + p; the entry's code is port x 8 + pin): "P%d.%d is Digital: NOT Configured
    // Properly" while its bit is set, else "P%d.%d is Analog: Configured Properly"; empty without a
    // selection (0: none).
    UINT portPinStatus = 0;
    int pinModeBase = -1;
    // The "High  :  Low" label over the window fields (0xFFFF: no id of its own).
    UINT windowLabel = 0xFFFF;
    // Controls hidden on some parts when the page opens.
    std::span<const PartVariant> variants = {};
    // A binding without pair boxes (pairBoxes[0] 0) has no pair row, one without
    // configureReference no reference group and one without cnvstrStatus no CNVSTR text.
};

class CAdc8BitPage : public CBoundPage {
    DECLARE_DYNAMIC(CAdc8BitPage)
public:
    CAdc8BitPage(const Adc8BitBinding& binding, const FamilyContext& context);

    // The opener's copies and the document's SYSCLK.
    Periph* referencePeriph = nullptr;
    Periph* portIOPeriph = nullptr;
    Periph* interruptPeriph = nullptr;
    int* sysclk = nullptr;
    int pairs = 4; // differential pairs of the opener's part (2 or 4)

    BOOL OnInitDialog() override;
    void UpdateControls() override;
    void FillChannelList();
    void UpdateSarClockDisplay();
    void UpdateInterruptStatus();
    void UpdateInputStatus();
    void UpdateTrackingText();
    void UpdateReferenceStatus();
    // What the page shows of other records and SYSCLK, after every nested sheet or dialog it
    // opens, whatever its result.
    void UpdateDocumentTexts();
    // "<pin> is Analog and Open Drain: Configured Properly" and the three other states.
    void UpdatePinStatus(UINT box, int pin);

    void FillAmpGainList();

private:
    UINT Sysclk() const { return sysclk ? UINT(*sysclk) : 0; }
    std::span<const FieldValueRadio> Starts() const;
    bool StartDefinedTracking() const;
    void FillChannelGroups();
    BYTE ChannelCode() const;
    bool OwnsUnpairedCode(const AdcChannelGroup& group, BYTE code) const;
    std::span<const AdcChannelGroup> Channels() const;
    void UpdatePortPinStatus();
    // The AMXnSL code of each list entry without groups.
    std::vector<int> ChannelCodes() const;
    void OnChannelSelected();
    void ShowPairPictures(int pair, bool differential);
    void OnPair(int pair);
    void OnHexValue(UINT id, int reg);
    void OnSarDivider();
    void OnChangeSar();
    void OnResetDefaults();

    const Adc8BitBinding& b;
};

DlgTemplate Adc8BitTemplate(const Adc8BitBinding& b, UINT previewId);

// The page's template, its calculator's and the two pictures.
void AddAdc8BitTemplates(CResourceModule& module, const Adc8BitBinding& b, UINT previewId);

} // namespace pages
