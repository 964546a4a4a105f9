// The three pages of the "Oscillators" sheet. They share one copy of the oscillator peripheral and
// write SYSCLK and the external oscillator frequency straight into the document's clocks.
#pragma once

#include "DeviceDocument.h"
#include "RegisterPageHelper.h"
#include "afxwin.h"

namespace abrel {

void AddOscillatorTemplates(CResourceModule& module);

// The Oscillators sheet on a document: the pages work on a copy of the oscillators and write SYSCLK
// and the external frequency straight into the document's clocks; OK stores the copy, Cancel puts
// both clocks back. Returns the sheet's result.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// Precision oscillator enable (with the regulator bias and wait lines before OSCICN) and clock
// dithering; keeps SYSCLK while the precision oscillator is its source.
class COscIntPrecPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(COscIntPrecPropPage)
public:
    COscIntPrecPropPage();

    int* sysclk = nullptr;
    int* externalFrequency = nullptr;
    int precisionFrequency = 0;
    BOOL pagedDevice = FALSE;
    BOOL waitGroupA = FALSE; // Abrel01 to Abrel04
    BOOL waitGroupB = FALSE; // Abrel05 to Abrel08

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void ComputeSysclk();

    void OnEnablePrecisionOscillator();
    void OnEnableDithering();
    void OnDivider(UINT id);
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()
};

// External oscillator mode and frequency-control bits, its frequency, and the XTAL pin status of
// the port I/O copy, which "Configure Port I/O" edits in a nested sheet.
class COscExtPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(COscExtPropPage)
public:
    COscExtPropPage();

    Periph* portIOPeriph = nullptr;
    int* sysclk = nullptr;
    int* externalFrequency = nullptr;
    BOOL pagedDevice = FALSE;

    enum LabelSet { kCrystal = 0, kRC = 1, kCapacitor = 2, kNone = 3 };

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    void UpdateControls();
    // Labels and enables of the frequency-control radios; the set "none" also clears the field.
    void UpdateFrequencyRangeLabels(int set);
    void ComputeSysclk();
    void UpdatePinStatus();
    void ShowXtalPinStatus(int control, int pin, BOOL expectDigital);
    void GetPinMode(BOOL& analog, BOOL& skipped, int modeRegister, int skipRegister, BYTE modeMask,
                    BYTE skipMask) const;

    void OnMode(UINT id);
    void OnFrequencyControl(UINT id);
    void OnChangeFrequency();
    void OnConfigurePortIO();
    void OnResetDefaults();

private:
    void ShowLabelSet(int set);
    DECLARE_MESSAGE_MAP()
};

// SYSCLK source and divider; computes and shows SYSCLK for every source.
class COscSysPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(COscSysPropPage)
public:
    COscSysPropPage();

    int* sysclk = nullptr;
    int* externalFrequency = nullptr;
    int precisionFrequency = 0;
    int lowPowerFrequency = 0;
    BOOL pagedDevice = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void UpdateSysclkFrequency();

    void OnSource(UINT id);
    void OnDivider(UINT id);
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()
};

} // namespace abrel
