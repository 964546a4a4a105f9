// The DC-DC converter page on DC0CN and DC0CF: output voltage, minimum pulse width, diode bypass,
// ADC0 synchronisation, current limit, converter clock source and divider (the divider only with
// the system clock), clock skew and invert, the sleep-mode connection and the low power mode of
// the parts that have it.
#pragma once

#include "BoundPage.h"

#include <vector>

namespace pages {

struct DcdcConverterBinding {
    UINT dialogId;
    int cx, cy;
    UINT outputVoltage;              // the list "1.8 V" .. "3.3 V"
    UINT pulseFirst;                 // "No Minimum Duty Cycle" .. "80 ns", consecutive ids
    UINT highCurrentBypass, lowCurrentBypass;
    UINT adcSync;
    UINT limit125, limit500;
    UINT localOscillator, systemClock;
    UINT dividerGroup, divideFirst;  // "Divided by 1" .. "Divided by 8", consecutive ids
    UINT clockSkew, clockInvert;
    UINT sleepVbat, sleepFloating;
    UINT lowPower;
    const char* lowPowerGroup;       // the caption of the low power mode's group
    bool (*hasLowPower)(int deviceId); // parts on which the low power mode box is enabled
    int dc0cn = 0, dc0cf = 1;
};

class CDcdcConverterPage : public CBoundPage {
    DECLARE_DYNAMIC(CDcdcConverterPage)
public:
    CDcdcConverterPage(const DcdcConverterBinding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void OnLocalOscillator();
    void OnSystemClock();
    void OnResetDefaults();

private:
    // The radios of a field, for its values 0, 1, 2 ...
    struct Field {
        std::vector<UINT> radios;
        int position;
        BYTE mask;
        int shift;
    };
    std::vector<Field> Fields() const;
    void BindBox(UINT box, int position, BYTE mask);
    void ShowField(const Field& f);
    void EnableDivider(bool enable);

    const DcdcConverterBinding& b;
};

DlgTemplate DcdcConverterTemplate(const DcdcConverterBinding& b, UINT previewId);

} // namespace pages
