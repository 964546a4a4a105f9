#include "DcdcConverterPage.h"

#include "Layout.h"
#include "SheetCommon.h"

#include <algorithm>

namespace pages {

IMPLEMENT_DYNAMIC(CDcdcConverterPage, CBoundPage)

CDcdcConverterPage::CDcdcConverterPage(const DcdcConverterBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnSelChanged(b.outputVoltage, [this] {
        const int index = int(SendDlgItemMessage(int(b.outputVoltage), CB_GETCURSEL));
        if (index < 0) return;
        SetRegField(b.dc0cn, 0x07, BYTE(index & 0x07));
        RefreshPreview();
    });
    for (const Field& f : Fields())
        for (size_t value = 0; value < f.radios.size(); ++value)
            OnClicked(f.radios[value], [this, f, value] {
                SetRegField(f.position, f.mask, BYTE((value << f.shift) & f.mask));
                RefreshPreview();
            });
    BindBox(b.adcSync, b.dc0cn, 0x08);
    BindBox(b.clockSkew, b.dc0cf, 0x10);
    BindBox(b.clockInvert, b.dc0cf, 0x08);
    BindBox(b.lowPower, b.dc0cf, 0x80);
    OnClicked(b.localOscillator, [this] { OnLocalOscillator(); });
    OnClicked(b.systemClock, [this] { OnSystemClock(); });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

// The plain radio fields; the clock source radios have handlers of their own.
std::vector<CDcdcConverterPage::Field> CDcdcConverterPage::Fields() const {
    return {{{b.pulseFirst, b.pulseFirst + 1, b.pulseFirst + 2, b.pulseFirst + 3}, b.dc0cn, 0xC0, 6},
            {{b.highCurrentBypass, b.lowCurrentBypass}, b.dc0cn, 0x20, 5},
            {{b.limit125, b.limit500}, b.dc0cf, 0x04, 2},
            {{b.divideFirst, b.divideFirst + 1, b.divideFirst + 2, b.divideFirst + 3}, b.dc0cf, 0x60, 5},
            {{b.sleepVbat, b.sleepFloating}, b.dc0cf, 0x02, 1}};
}

void CDcdcConverterPage::BindBox(UINT box, int position, BYTE mask) {
    OnClicked(box, [this, box, position, mask] {
        SetRegBits(IsChecked(box), position, mask);
        RefreshPreview();
    });
}

void CDcdcConverterPage::ShowField(const Field& f) {
    const size_t value = size_t((GetRegValue(f.position) & f.mask) >> f.shift);
    if (value < f.radios.size())
        CheckRadioButton(int(f.radios.front()), int(f.radios.back()), int(f.radios[value]));
}

void CDcdcConverterPage::EnableDivider(bool enable) {
    for (UINT id : {b.dividerGroup, b.divideFirst, b.divideFirst + 1, b.divideFirst + 2, b.divideFirst + 3})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
}

void CDcdcConverterPage::UpdateControls() {
    SendDlgItemMessage(int(b.outputVoltage), CB_SETCURSEL, WPARAM(GetRegValue(b.dc0cn) & 0x07));
    for (const Field& f : Fields()) ShowField(f);
    const bool systemClock = TestRegBits(b.dc0cf, 0x01);
    ShowField({{b.localOscillator, b.systemClock}, b.dc0cf, 0x01, 0});
    EnableDivider(systemClock);
    const std::pair<UINT, std::pair<int, BYTE>> boxes[] = {{b.adcSync, {b.dc0cn, 0x08}},
                                                          {b.clockSkew, {b.dc0cf, 0x10}},
                                                          {b.clockInvert, {b.dc0cf, 0x08}},
                                                          {b.lowPower, {b.dc0cf, 0x80}}};
    for (const auto& [box, bit] : boxes) SetCheck(box, TestRegBits(bit.first, bit.second));
    if (CWnd* w = GetDlgItem(int(b.lowPower))) w->EnableWindow(b.hasLowPower && b.hasLowPower(DeviceId()));
}

// The local oscillator is not divided: the divider goes back to 1 and is greyed.
void CDcdcConverterPage::OnLocalOscillator() {
    SetRegField(b.dc0cf, 0x61, 0x00);
    CheckRadioButton(int(b.divideFirst), int(b.divideFirst) + 3, int(b.divideFirst));
    EnableDivider(false);
    RefreshPreview();
}

void CDcdcConverterPage::OnSystemClock() {
    SetRegBits(TRUE, b.dc0cf, 0x01);
    EnableDivider(true);
    CheckRadioButton(int(b.divideFirst), int(b.divideFirst) + 3,
                     int(b.divideFirst) + ((GetRegValue(b.dc0cf) >> 5) & 0x03));
    RefreshPreview();
}

void CDcdcConverterPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    for (int pos : {b.dc0cn, b.dc0cf})
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    UpdateControls();
    RefreshPreview();
}

DlgTemplate DcdcConverterTemplate(const DcdcConverterBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    DlgTemplate t;
    t.id = b.dialogId;
    t.caption = "DC-DC Converter";
    t.cx = b.cx;
    t.cy = b.cy;
    // Two columns of groups, the low power mode across both below them.
    const int lx = 7, lcx = 128, rx = 139, rcx = b.cx - 7 - rx;
    int y = 7;
    t.items.push_back(
        ComboGroup("Converter Output Voltage Select",
                   Combo(b.outputVoltage, {"1.8 V", "1.9 V", "2.0 V", "2.1 V", "2.4 V", "2.7 V", "3.0 V", "3.3 V"},
                         CBS_DROPDOWNLIST | WS_VSCROLL),
                   60, lx, lcx, y));
    t.items.push_back(RadioStack("Converter Minimim Pulse Width",
                                 {{b.pulseFirst, "No Minimum Duty Cycle"},
                                  {b.pulseFirst + 1, "Minimum Pulse Width is 20 ns"},
                                  {b.pulseFirst + 2, "Minimum Pulse Width is 40 ns"},
                                  {b.pulseFirst + 3, "Minimum Pulse Width is 80 ns"}},
                                 lx, lcx, y));
    t.items.push_back(RadioStack("Diode Bypass Switch Select",
                                 {{b.highCurrentBypass, "High-Current Diode Bypass"},
                                  {b.lowCurrentBypass, "Low-Current Diode Bypass"}},
                                 lx, lcx, y));
    t.items.push_back(CheckBoxGroup("ADC0 Synchronization Enable", b.adcSync, "Enable ADC0 Synchronization", lx, lcx, y));
    t.items.push_back(RadioStack("Peak Current Limit Threshold",
                                 {{b.limit125, "Current Limited at 125 mA"}, {b.limit500, "Current Limited at 500 mA"}},
                                 lx, lcx, y));
    const int leftEnd = y;
    y = 7;
    t.items.push_back(RadioStack("Converter Clock Source Select",
                                 {{b.localOscillator, "Converter's Local Oscillator"}, {b.systemClock, "System Clock"}},
                                 rx, rcx, y));
    t.items.push_back(RadioStack("DC-DC Clock Divider",
                                 {{b.divideFirst, "Divided by 1"},
                                  {b.divideFirst + 1, "Divided by 2"},
                                  {b.divideFirst + 2, "Divided by 4"},
                                  {b.divideFirst + 3, "Divided by 8"}},
                                 rx, rcx, y, b.dividerGroup));
    t.items.push_back(CheckBoxGroup("Converter Clock Skew Enable", b.clockSkew, "Enable Converter Clock Skew", rx, rcx, y));
    t.items.push_back(
        CheckBoxGroup("Converter Clock Invert Enable", b.clockInvert, "Enable Converter Clock Invert", rx, rcx, y));
    t.items.push_back(RadioStack("VDD/DC+ Sleep Mode Connection",
                                 {{b.sleepVbat, "Connected to VBAT in Sleep Mode"},
                                  {b.sleepFloating, "Floating in Sleep Mode"}},
                                 rx, rcx, y));
    y = std::max(y, leftEnd);
    t.items.push_back(CheckBoxGroup(b.lowPowerGroup, b.lowPower, "Enable Low Power Mode", lx, rx + rcx - lx, y));
    t.items.push_back(At(Preview(previewId), 7, y + 2, b.cx - 14, b.cy - 7 - (y + 2)));
    return t;
}

} // namespace pages
