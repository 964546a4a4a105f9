// The pages of the "Interrupts" sheet: interrupt enables, priorities and the /INT0 and /INT1
// inputs. All three edit one shared copy of the interrupt peripheral (IP, EIE1, EIP1, EIE2, EIP2,
// IT01CF, IE at positions 0 to 6) and keep no state of their own.
#pragma once

#include "RegisterPageHelper.h"
#include "afxwin.h"

namespace abrel {

void AddInterruptTemplates(CResourceModule& module);

// One check box per enable bit of IE, EIE1 and EIE2.
class CIntEnablePropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CIntEnablePropPage)
public:
    CIntEnablePropPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void OnEnableBox(UINT id);
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()
};

// One check box per priority bit of IP, EIP1 and EIP2.
class CIntPriorityPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CIntPriorityPropPage)
public:
    CIntPriorityPropPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void OnPriorityBox(UINT id);
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()
};

// Polarity and pin of /INT0 (IT01CF bits 3, 2-0) and /INT1 (bits 7, 6-4).
class CInt01ConfigPropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CInt01ConfigPropPage)
public:
    CInt01ConfigPropPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void OnInt0ActiveLow();
    void OnInt0ActiveHigh();
    void OnInt1ActiveLow();
    void OnInt1ActiveHigh();
    void OnSelchangeInt0Pin();
    void OnSelchangeInt1Pin();
    void OnConfigurePortIO();
    void OnResetDefaults();

private:
    void SetPinField(int combo, BYTE mask, int shift);
    DECLARE_MESSAGE_MAP()
};

// A nested "Interrupts" sheet with the enable and priority pages on a page's interrupt copy. The
// copy is read afresh from the active document first; OK stores it there as peripheral 15 (marked
// modified), Cancel leaves the copy as the document has it. Returns the sheet's result.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);

// The same with the INT0/INT1 page alone (the timer pages' "Configure /INT0 Ports").
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

} // namespace abrel
