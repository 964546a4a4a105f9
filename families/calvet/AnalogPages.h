// The Calvet analog pages: voltage reference and voltage regulator.
#pragma once

#include "FamilyClass.h"
#include "BoundPage.h"
#include "VoltageReferencePage.h"

namespace calvet {

FAMILY_CLASS(CVoltageReferencePropPage, pages::CVoltageReferencePage);

// REG0CN bit 7: the regulator shut down (stop mode) or active.
class CVoltageRegPropPage : public pages::CBoundPage {
    DECLARE_DYNCREATE(CVoltageRegPropPage)
public:
    CVoltageRegPropPage();

    void UpdateControls() override;
};

} // namespace calvet
