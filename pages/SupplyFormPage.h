// A supply form: one check box and one pair of radios on bits of one register. It serves the
// "Power-Fail Reset/VDD Monitor" page (VDM0CN of the reset sources, whose RSTSRC loses the VDD
// monitor reset when the monitor is turned off) and the "Voltage Regulator" page (REG0CN).
#pragma once

#include "BoundPage.h"
#include "PeripheralCommand.h"

namespace pages {

struct SupplyFormBinding {
    UINT dialogId;
    const char* caption;
    int reg = 0;
    UINT box;
    const char* boxGroup;
    const char* boxText;
    BYTE boxMask;
    UINT off, on; // the radio for the bit clear / set
    const char* radioGroup;
    const char* offText;
    const char* onText;
    BYTE radioMask;
    bool radiosFirst = false;
    // A bit of the record cleared with the box (mask 0: none).
    int clearReg = 0;
    BYTE clearMask = 0;
    // Further registers Reset brings back: of the record, and of `compResetPeriph` (-1: none).
    int resetReg = -1, compResetReg = -1;
};

class CSupplyFormPage : public CBoundPage {
    DECLARE_DYNAMIC(CSupplyFormPage)
public:
    CSupplyFormPage(const SupplyFormBinding& binding, const FamilyContext& context);

    Periph* compResetPeriph = nullptr;

    void UpdateControls() override;

private:
    const SupplyFormBinding& b;
};

// A view command: a sheet titled `title` with the page on a copy of record `id`, stored on OK.
template <class Page>
void RunSupplyFormCommand(CDeviceView& view, const char* title, int id) {
    CPeripheralCommand command(view, title);
    Page page;
    page.periph = command.Copy(id);
    command.AddPage(&page);
    command.Run({id});
}

DlgTemplate SupplyFormTemplate(const SupplyFormBinding& b, UINT previewId);

} // namespace pages
