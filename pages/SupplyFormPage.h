// A supply form: one check box and pairs of radios (none or more) on bits of one register. It
// serves the "Power-Fail Reset/VDD Monitor" page (VDM0CN of the reset sources, whose RSTSRC loses
// the VDD monitor reset when the monitor is turned off), the "Voltage Regulator" pages (REG0CN,
// REG01CN) and the "Prefetch Engine" page (PFE0CN).
#pragma once

#include "BoundPage.h"
#include "PartVariant.h"
#include "PeripheralCommand.h"

namespace pages {

// A pair of radios on one bit of the form's register, in a group of its own.
struct SupplyRadioPair {
    UINT groupId; // 0xFFFF: a group no variant renames
    const char* group;
    UINT off, on;
    const char* offText;
    const char* onText;
    BYTE mask;
    // A warning (OK, warning icon) shown whenever the "on" radio is clicked; the bit is set all
    // the same (null: none).
    const char* onWarning = nullptr;
    const char* warningCaption = "";
};

struct SupplyFormBinding {
    UINT dialogId;
    const char* caption;
    int reg = 0;
    UINT box; // 0: no box (the form is its radio pairs)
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
    // Radio pairs after the first (radioGroup null: no first pair).
    std::span<const SupplyRadioPair> morePairs = {};
    // The record's C prefix while the box is checked, empty while not (null: the box leaves it).
    const char* boxPrefix = nullptr;
    // Controls hidden or renamed on some parts when the page opens.
    std::span<const PartVariant> variants = {};
    // False: the preview stays empty until the first change or Reset (activation shows the
    // controls only).
    bool previewOnActivate = true;
    // The dialog's height (0: fitted to the controls above the preview).
    int cy = 0;
};

class CSupplyFormPage : public CBoundPage {
    DECLARE_DYNAMIC(CSupplyFormPage)
public:
    CSupplyFormPage(const SupplyFormBinding& binding, const FamilyContext& context);

    Periph* compResetPeriph = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void UpdateControls() override;

private:
    void BindPair(UINT off, UINT on, BYTE mask, const SupplyRadioPair* pair = nullptr);
    void ShowPair(UINT off, UINT on, BYTE mask);

    const SupplyFormBinding& b;
};

// The VDD monitor page of the multiplier families: VDM0CN bit 7 and the level (bit 5); turning
// the monitor off drops the VDD monitor reset (RSTSRC bit 1); Reset also restores RSTSRC of the
// reset sources and of the comparator reset source.
constexpr SupplyFormBinding VddMonitorForm(UINT dialogId, UINT enable, UINT low, UINT high) {
    return {.dialogId = dialogId,
            .caption = "Power-Fail Reset/VDD Monitor",
            .reg = 0,
            .box = enable,
            .boxGroup = "VDD Monitor",
            .boxText = "Enable VDD Monitor",
            .boxMask = 0x80,
            .off = low,
            .on = high,
            .radioGroup = "VDD Level Select",
            .offText = "VDD Threshold is set to VRST-LOW",
            .onText = "VDD Threshold is set to VRST-HIGH",
            .radioMask = 0x20,
            .clearReg = 1,
            .clearMask = 0x02,
            .resetReg = 1,
            .compResetReg = 1};
}

// The voltage regulator page of the multiplier families: output 2.1V / 2.6V (REG0CN bit 4) above
// "Disable Voltage Regulator" (bit 7).
constexpr SupplyFormBinding RegulatorForm(UINT dialogId, UINT low, UINT high, UINT disable) {
    return {.dialogId = dialogId,
            .caption = "Voltage Regulator",
            .reg = 0,
            .box = disable,
            .boxGroup = "Voltage Regulator",
            .boxText = "Disable Voltage Regulator",
            .boxMask = 0x80,
            .off = low,
            .on = high,
            .radioGroup = "Voltage Regulator Output",
            .offText = "Voltage Regulator Output is 2.1V",
            .onText = "Voltage Regulator Output is 2.6V",
            .radioMask = 0x10,
            .radiosFirst = true};
}

// The warning of the one-time-programmable regulator's bypass radio ("IMPORTANT WARNING").
inline constexpr const char* kBypassWarning = "Bypass mode is for use with an external regulator as the supply\n"
                                       "voltage only. Never place the regulator in bypass mode when\n"
                                       "the VDD supply voltage is greater than the specifications\n"
                                       "given in the datasheet. Doing so may cause permanent damage\n"
                                       "to the device.";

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
