// The voltage reference page on REF0CN: reference select (bits 4-3), AGND pin (bit 5),
// temperature sensor (bit 2) and, where the dialog has it, the internal precision reference
// (bit 0).
#pragma once

#include "BoundPage.h"

class CResourceModule;

namespace pages {

struct VoltageReferenceBinding {
    UINT dialogId;
    UINT referenceSelect, referenceStatus;
    UINT groundPin, agndPin, agndStatus;
    UINT tempSensor;
    UINT configurePortIO;
    UINT precisionGroup = 0, precisionReference = 0, precisionStatus = 0; // 0: no precision reference
    int ref0cn = 0;
    int p0mdin = 0, p0skip = 6; // in the port I/O record
    const char* referenceItems[4] = {"P0.0/VREF", "VDD/DC+", "1.8 V", "1.65 V"};
    const char* vddSelected = "Selected: VDD/DC+ Pin as ADC0 Voltage Reference";
    // Parts whose dialog shows the precision reference group (null: every part).
    bool (*hasPrecision)(int deviceId) = nullptr;
    // Parts whose function starts on the legacy SFR page (null: none).
    bool (*legacyPaged)(int deviceId) = nullptr;
};

class CVoltageReferencePage : public CBoundPage {
    DECLARE_DYNAMIC(CVoltageReferencePage)
public:
    CVoltageReferencePage(const VoltageReferenceBinding& binding, const FamilyContext& context);

    Periph* portIOPeriph = nullptr;

    void OnOK() override;

    void UpdateControls() override;
    void UpdatePinStatus();

private:
    bool ShowsPrecision() const;
    void OnResetDefaults();

    const VoltageReferenceBinding& b;
};

DlgTemplate VoltageReferenceTemplate(const VoltageReferenceBinding& b, UINT previewId);

} // namespace pages
