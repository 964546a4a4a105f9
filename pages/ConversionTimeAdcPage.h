// The converter page whose SAR clock is chosen from a list of conversion times computed from
// SYSCLK: enable, single-ended or differential mode, continuous or start-defined tracking, the
// start-of-conversion source, the SAR clock field, the calibration pointer and the external
// calibration voltages, the window detector, and the interrupt and reference texts with their
// nested sheets and "Change SYSCLK".
#pragma once

#include "BoundPage.h"

#include <span>
#include <vector>

class CDeviceView;
class CPeripheralCommand;
class CResourceModule;

namespace pages {

// A start-of-conversion radio and the value of the converter's start field it stands for.
using AdcStartRadio = FieldValueRadio;

struct ConversionTimeAdcBinding {
    UINT dialogId;
    const char* caption;        // "ADC0"
    const char* name;           // the converter in the status texts: "ADC0 Interrupt is Enabled"
    UINT enable;                // control register bit 7
    const char* enableText;
    UINT singleEnded, differential; // mux register bit 6 (0: none)
    UINT continuousTracking, startTracking; // control register bit 6
    const char* startTrackingText;  // "Tracking defined by AD0CM"
    const char* startGroup;         // "Start of Conversion Mode (AD0CM)"
    UINT trackingHead, trackingTail;
    std::span<const AdcStartRadio> starts;
    BYTE startMask;             // the start field in the control register
    // The CNVSTR radio (one of `starts`) and its texts in start-defined tracking and otherwise.
    UINT cnvstrRadio;
    const char* cnvstrTracked;
    const char* cnvstrText;
    UINT greaterHigh = 0, greaterLow = 0, lessHigh = 0, lessLow = 0; // window detector (0: none)
    UINT interruptText, windowInterruptText = 0, configureInterrupts;
    UINT biasText, bufferText, configureReference;
    UINT timeList, scBox, changeSysclk;
    const char* scName;         // "AD0SC": its label and its error text
    UINT autoIncrement = 0, pointerFirst = 0, pointerSecond = 0; // calibration pointer register (0: none)
    UINT externalCalibration;   // configuration register bit 3
    const char* calibrationGroup = "Calibration Pointer";

    // Register positions in the converter record (-1: none).
    int mux = -1, config, control, calibration = -1;
    int gth = -1, gtl = -1, lth = -1, ltl = -1;
    int registerCount;          // Reset restores positions 0 to registerCount - 1
    // In the interrupt and reference records.
    int interruptReg;
    BYTE interruptBit, windowInterruptBit = 0;
    int refcn;
    // The "Voltage Reference" sheet on a reference copy (record `referenceId`); it stores the
    // copy on OK.
    int referenceId;
    INT_PTR (*runReference)(Periph* reference);
    // SAR clocks per conversion in continuous and in start-defined tracking.
    const int* cycles;
    const int* trackedCycles;
};

class CConversionTimeAdcPage : public CBoundPage {
    DECLARE_DYNAMIC(CConversionTimeAdcPage)
public:
    CConversionTimeAdcPage(const ConversionTimeAdcBinding& binding, const FamilyContext& context);

    const ConversionTimeAdcBinding& Binding() const { return b; }

    Periph* interruptPeriph = nullptr;
    Periph* referencePeriph = nullptr;
    int* sysclk = nullptr;

    void UpdateControls() override;
    void FillConversionTimeList();
    void UpdateInterruptStatus();
    void UpdateTrackingText();
    void UpdateReferenceStatus();
    // What the page shows of other records, after every nested sheet it opens, whatever its
    // result.
    void UpdateDocumentTexts();

private:
    void OnScEntry();
    void OnTimeSelected();
    void OnTracking(bool startDefined);
    void OnChangeSysclk();
    void OnResetDefaults();

    const ConversionTimeAdcBinding& b;
};

// The list texts for SYSCLK `sysclk`: "%.4f" microseconds of each entry's SAR clocks (all 0 for a
// zero clock).
std::vector<CString> ConversionTimeTexts(unsigned sysclk, const int* cycles);

// Binds the page to the command's copies of `adcId` and the interrupt and reference records, and
// to SYSCLK, and adds it to the sheet.
void AddConversionTimeAdcPage(CPeripheralCommand& command, CConversionTimeAdcPage& page, int adcId);

DlgTemplate ConversionTimeAdcTemplate(const ConversionTimeAdcBinding& b, UINT previewId);

} // namespace pages
