// The "Voltage Regulator" form: the regulator's output level and its disable bit in REG0CN.
#pragma once

#include "BoundPage.h"

namespace pages {

struct VoltageRegulatorBinding {
    UINT dialogId;
    UINT lowOutput, highOutput; // output level radios (bit 4 clear / set)
    UINT disable;               // "Disable Voltage Regulator" (bit 7)
    const char* lowText;
    const char* highText;
    int reg0cn = 0;
};

class CVoltageRegulatorPage : public CBoundPage {
    DECLARE_DYNAMIC(CVoltageRegulatorPage)
public:
    CVoltageRegulatorPage(const VoltageRegulatorBinding& binding, const FamilyContext& context);

    void UpdateControls() override;

private:
    const VoltageRegulatorBinding& b;
};

DlgTemplate VoltageRegulatorTemplate(const VoltageRegulatorBinding& b, UINT previewId);

} // namespace pages
