// The Faskin voltage reference page (the shared engine) and voltage regulator page (stop mode and
// bypass radios on REG0CN).
#pragma once

#include "FamilyClass.h"
#include "VoltageReferencePage.h"

namespace faskin {

using pages::CVoltageReferencePage;

FAMILY_CLASS(CVoltageReferencePropPage, CVoltageReferencePage);

// Two radio pairs on REG0CN: active or shut down (bit 7), normal or bypass mode (bit 6).
class CVoltageRegPropPage : public pages::CBoundPage {
    DECLARE_DYNCREATE(CVoltageRegPropPage)
public:
    CVoltageRegPropPage();

    void UpdateControls() override;
};

} // namespace faskin
