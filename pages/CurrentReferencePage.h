// The current reference page on IREF0CN: source or sink (bit 7), low-power or high-current range
// (bit 6), the IREF0DAT value (bits 5-0) with its "Reference Current" dialog, the output pin's
// check and, where the family has them, enhanced mode and the PWM source on IREF0CF.
#pragma once

#include "BoundPage.h"

class CDeviceView;

namespace pages {

// The output current in microamps of IREF0CN: the data times the range's step (1 or 8).
int ReferenceCurrent(BYTE iref0cn);
// The IREF0DAT value for a current in microamps in the range of IREF0CN bit 6; -1 when the
// current is above the range or not a multiple of its step.
int ReferenceCurrentValue(UINT microAmps, bool highCurrent);

struct CurrentReferenceBinding {
    UINT dialogId;
    UINT source, sink, lowPower, highCurrent;
    UINT valueBox, currentBox, currentUnit, changeCurrent;
    UINT pinStatus, configurePortIO;
    // Enhanced mode (IREF0CF bit 7) and the PWM source (bits 2-0): the groups and their controls
    // (both groups 0: the dialog has neither).
    UINT enhancedGroup, enhancedOn, enhancedOff, pwmGroup, pwmLabel, pwmSource;
    // The "Reference Current" dialog and its edit.
    UINT valueDialogId, targetBox;
    const char* targetGroup; // the caption of the edit's group
    int iref0cn = 0, iref0cf = 1;
    int p0mdin = 0, p0skip = 6; // in the port I/O record; the output pin is P0.7
    // Parts that show enhanced mode and the PWM source (null: none; the groups stay hidden).
    bool (*hasEnhanced)(int deviceId) = nullptr;
    // Parts whose function starts on the legacy SFR page (null: none; OK clears the prefix).
    bool (*legacyPaged)(int deviceId) = nullptr;
};

class CCurrentReferencePage : public CBoundPage {
    DECLARE_DYNAMIC(CCurrentReferencePage)
public:
    CCurrentReferencePage(const CurrentReferenceBinding& binding, const FamilyContext& context);

    Periph* portIOPeriph = nullptr;

    void OnOK() override;

    void UpdateControls() override;
    void UpdateCurrentDisplay();
    void UpdateValueDisplay();
    void UpdatePinStatus();

private:
    bool HasEnhanced() const { return b.hasEnhanced && b.hasEnhanced(DeviceId()); }
    void OnChangeValue();
    void OnChangeCurrent();
    void OnResetDefaults();

    const CurrentReferenceBinding& b;
};

// The "Reference Current" dialog: a target current in microamps turned into IREF0DAT.
class CReferenceCurrentDlg : public CDialog, public CRegisterPageHelper {
public:
    CReferenceCurrentDlg(const CurrentReferenceBinding& binding, CWnd* parent = nullptr);

    UINT targetCurrent = 0;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    const CurrentReferenceBinding& b;
};

// The "Current Reference" command: the page on copies of the reference and the port I/O; OK
// stores the reference.
void RunCurrentReferenceSheet(CDeviceView& view, CCurrentReferencePage& page, int referenceId, int portIOId);

DlgTemplate CurrentReferenceTemplate(const CurrentReferenceBinding& b, UINT previewId);
DlgTemplate ReferenceCurrentTemplate(const CurrentReferenceBinding& b);

} // namespace pages
