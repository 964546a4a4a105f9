// The drive strength, port match and ports 3 to 7 pages of the Port I/O sheet. All three edit the
// sheet's shared port I/O copy and keep the SFR page lines of the paged port registers current.
#pragma once

#include "FamilyClass.h"
#include "PinButtonsPage.h"
#include "PortMatchPage.h"
#include "RegisterPageHelper.h"
#include "afxwin.h"

namespace abrel {

void AddPortIOPageTemplates(CResourceModule& module);

using pages::CPinButtonsPage;
using pages::CPortMatchPage;

// One push-like "High"/"Low" button per pin, bit of the port's PnDRV register.
class CPortIODriveStrengthPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CPortIODriveStrengthPropPage)
public:
    CPortIODriveStrengthPropPage();

    // Set from the document's device id at every refresh.
    int port2HighBitOnlyA = 0;
    int port2HighBitOnlyB = 0;
    int pagedOddId = 0;
    int pagedEvenId = 0;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    bool IsPaged() const { return pagedOddId || pagedEvenId; }
    void UpdateControls();
    void LoadDriveButton(int control, BYTE position, BYTE mask);
    void ToggleDriveButton(int control, BYTE position, BYTE mask);
    void UpdateSfrPaging();

    void OnDriveButton(UINT id);
    void OnResetDefaults();

private:
    void SetFlags();
    DECLARE_MESSAGE_MAP()
};

// Three-state buttons of P0 and P1: "0" or "1" compared (mask bit set), "X" ignored (mask bit clear).
FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage);

// Input mode ("D"/"A", PnMDIN) of ports 3 to 6 and output mode ("P"/"O", PnMDOUT) of ports 3 to 6
// and P7.0; paged parts only.
FAMILY_CLASS(CPortIOOutputPropPage, CPinButtonsPage);

} // namespace abrel
