// The Nalvor "ADCs" sheet: the pages of the 12-bit converters, whose SAR clock is picked from a
// list of conversion times, and the 8-bit ADC2 page on the shared engine (Nalvor01 to Nalvor04).
#pragma once

#include "Adc8BitPage.h"
#include "BoundPage.h"
#include "FamilyClass.h"

namespace nalvor {

// What the converter pages with a conversion-time list share; the controls they share have the
// same ids on every such page.
struct ConversionAdcBinding {
    UINT dialogId;
    const char* caption; // also the converter's name in its texts
    int adccf, adccn;
    // Start of conversion: each radio with its value of the ADCnCN start field.
    pages::FieldRadio starts[5];
    BYTE startMask;
    UINT cnvstrRadio;
    const char* cnvstrTracking; // the CNVSTR radio's text while tracking follows ADnCM
    const char* cnvstrPlain;
    const char* trackingText;   // "Tracking defined by AD1CM"
    const char* startGroup;     // "Start of Conversion Mode (AD1CM)"
    UINT sarBox;                // ADnSC, two hex digits
    const char* sarName;
    UINT interruptText;
    BYTE interruptBit; // in EIE2
    int refcn;
    // The nested "Voltage Reference" sheet, its own page first.
    INT_PTR (*runReference)(Periph* reference);
};

class CConversionAdcPage : public pages::CBoundPage {
    DECLARE_DYNAMIC(CConversionAdcPage)
public:
    CConversionAdcPage(const ConversionAdcBinding& binding);

    Periph* interruptPeriph = nullptr;
    Periph* referencePeriph = nullptr;
    int* sysclk = nullptr;

    void UpdateControls() override;
    // Entry i: the conversion time in us of ADnSC = i at SYSCLK, from the tracking mode's table.
    void FillConversionTimeList();
    void UpdateInterruptStatus();
    void UpdateTrackingText();
    void UpdateReferenceStatus();

private:
    void OnTracking(bool byStartMode);
    void OnSarDivider();
    void OnConversionTime();
    void OnChangeSysclk();
    void OnResetDefaults();

    const ConversionAdcBinding& b;
};

FAMILY_CLASS(CAdc1PropPage, CConversionAdcPage);

FAMILY_CLASS(CAdc2PropPage, pages::CAdc8BitPage);

// The conversion times of the list for 16 SAR divider values at a SYSCLK ("%.4f" us); no SYSCLK
// gives 0 for each.
std::vector<CString> ConversionTimes(UINT sysclk, bool trackingByStartMode);

} // namespace nalvor
