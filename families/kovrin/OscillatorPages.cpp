#include "OscillatorPages.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "KovrinDocs.h"
#include "KovrinView.h"
#include "Layout.h"

#include <cstdlib>

namespace kovrin {

namespace {

using Source = pages::SysclkSourceEntry;

// SYSCLK by CLKSEL bits 2-0: the internal oscillator by its divider, the external oscillator,
// the multiplier / 2, the low-frequency oscillator; nothing else.
constexpr Source::Kind kSourceKinds[8] = {Source::Internal, Source::External, Source::MultiplierHalf,
                                          Source::LowPower, Source::None,     Source::None,
                                          Source::None,     Source::None};
constexpr unsigned kAllSources = 0x0F;

// OSCLCN, CLKMUL, CLKSEL, OSCICN at 0 to 3; no external oscillator register; the x4 multiplier
// on the input CLKMUL bit 0 chooses, its wait written with the enable.
constexpr pages::OscillatorClock kClock = {.oscxcn = -1,
                                           .clksel = 2,
                                           .oscicn = 3,
                                           .oscicl = -1,
                                           .clkmul = 1,
                                           .resetSysclk = 1500000,
                                           .osclcn = 0,
                                           .sysclkDivided = false,
                                           .sourceKinds = kSourceKinds,
                                           .multiplierByInput = true,
                                           .multiplierInputMask = 0x01};

constexpr pages::ScaledOscillatorBinding kInternal = {
    .dialogId = 3723,
    .caption = "Internal Oscillator",
    .enable = 3705,
    .dividerFirst = 3701,
    .enableGroup = "Internal Oscillator Enable",
    .enableText = "Enable Internal Oscillator",
    .dividerTexts = {"Internal Oscillator / 8  (1.5 MHz)", "Internal Oscillator / 4  (3 MHz)",
                     "Internal Oscillator / 2  (6 MHz)", "Internal Oscillator / 1  (12 MHz)"},
    .clock = &kClock,
    .sysclkSources = kAllSources};

const pages::UsbClockBinding kUsb = {
    .dialogId = 3726,
    .sources = {{3709, 0x00, Source::Multiplier, "Clock Multiplier"},
                {3710, 0x10, Source::InternalHalf, "Internal Oscillator / 2"},
                {3711, 0x20, Source::External, "External Oscillator"},
                {3712, 0x30, Source::Fixed, "Clock Off (0 Hz)", 0}},
    .speedBox = 3706,
    .displays = {{3715, Source::Multiplier, "Clock Multiplier:"},
                 {3713, Source::InternalUndivided, "Internal Oscillator:"},
                 {3714, Source::External, "External Oscillator:"}},
    .clock = &kClock,
    .field = 0x30,
    .multiplierQuestion = "Do you want to enable the Clock Multiplier?\nNote: USBCLK will be incorrect if not enabled.",
    .internalQuestion = "Do you want to enable the Internal Oscillator?",
};

const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 3725,
    .sources = {{3717, 0, Source::Internal, "Use Internal Oscillator as SYSCLK"},
                {3718, 1, Source::External, "Use External Oscillator as SYSCLK"},
                {3719, 2, Source::MultiplierHalf, "Use Clock 4x Multiplier / 2 as SYSCLK"},
                {3720, 3, Source::LowPower, "Use Low Frequency Oscillator as SYSCLK"}},
    .speedBox = 3706,
    .speedGroup = nullptr,
    .divider = {},
    .clock = &kClock,
    .unknownIsZero = true,
    .multiplierQuestion = "Do you want to enable the Clock Multiplier?\nNote: system may be unstable if not enabled.",
    .lowFrequencyQuestion =
        "Do you want to enable the Low Frequency Oscillator?\nNote: system may be unstable if not enabled.",
    .speedLabel = "SYSCLK Speed",
};

// The low-frequency, external and multiplier pages.
constexpr UINT kLowFrequencyDialog = 3727, kLowFrequencyEnable = 3705;
constexpr UINT kExternalDialog = 3728, kFrequencyBox = 3707;
constexpr UINT kMultiplierDialog = 3724, kEnable = 3708, kInputFirst = 3709, kInputLast = 3710, kInternalBox = 3713,
               kExternalBox = 3714, kSpeedBox = 3716;

DlgTemplate LowFrequencyTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    const int cx = 340, gcx = cx - 14;
    return Page(kLowFrequencyDialog, "Low Frequency Oscillator", cx, 262,
                {At(Group("Low Frequency Oscillator Enable",
                          {At(Check(kLowFrequencyEnable, "Enable Low Frequency Oscillator (88 kHz)"), 17, 20, gcx - 20,
                              kRowCy)}),
                    7, 7, gcx, 30)},
                kPreview, 190);
}

DlgTemplate ExternalTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    const int cx = 340, gcx = cx - 14;
    return Page(kExternalDialog, "External Oscillator", cx, 262,
                {At(Group("External Oscillator Frequency",
                          {At(Edit(kFrequencyBox, ES_AUTOHSCROLL), 17, 20, 90, 13), At(Label("Hz"), 111, 22, 16, 8)}),
                    7, 7, gcx, 40)},
                kPreview, 190);
}

DlgTemplate MultiplierTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    const int cx = 340, gcx = cx - 14, left = 150, rx = 7 + left + 6, rcx = cx - 7 - rx;
    const int labelCx = 86, boxX = rx + 10 + labelCx, hzX = rx + rcx - 18, boxCx = hzX - 3 - boxX;
    std::vector<DlgItem> displays;
    const std::pair<UINT, const char*> rows[2] = {{kInternalBox, "Internal Oscillator:"},
                                                  {kExternalBox, "External Oscillator:"}};
    for (int n = 0; n < 2; ++n) {
        const int y = 57 + 16 * n;
        displays.push_back(At(Label(rows[n].second), rx + 10, y + 2, labelCx - 2, 8));
        displays.push_back(At(Edit(rows[n].first, kReadOnly | (n == 0 ? DWORD(WS_GROUP) : DWORD(0))), boxX, y, boxCx, 13));
        displays.push_back(At(Label("Hz"), hzX, y + 2, 12, 8));
    }
    return Page(kMultiplierDialog, "Clock Multiplier", cx, 262,
                {At(Group("Clock Multiplier Enable", {At(Check(kEnable, "Enable Clock Multiplier"), 17, 20, gcx - 20, kRowCy)}),
                    7, 7, gcx, 30),
                 At(Group("Clock Multiplier Input",
                          {At(Radio(kInputFirst, "Internal Oscillator", RadioStyle(true)), 17, 58, left - 20, kRowCy),
                           At(Radio(kInputLast, "External Oscillator", RadioStyle(false)), 17, 71, left - 20, kRowCy)}),
                    7, 43, left, 52),
                 At(Group("Oscillator Frequencies", std::move(displays)), rx, 43, rcx, 52),
                 At(Group("Clock 4x Multiplier / 2 Speed",
                          {At(Edit(kSpeedBox, kReadOnly | WS_GROUP), boxX, 115, boxCx, 13),
                           At(Label("Hz"), hzX, 117, 12, 8)}),
                    rx, 101, rcx, 34)},
                kPreview, 190);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(MultiplierTemplate());
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
    module.AddDialog(pages::UsbClockTemplate(kUsb, kPreview));
    module.AddDialog(LowFrequencyTemplate());
    module.AddDialog(ExternalTemplate());
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KOVRIN_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CScaledOscillatorPage, kInternal, kContext)
IMPLEMENT_FAMILY_CLASS(COscUsbPropPage, CUsbClockPage, kUsb, kContext)
IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

IMPLEMENT_DYNCREATE(COscLFPropPage, COscillatorPage)

COscLFPropPage::COscLFPropPage() : COscillatorPage(kLowFrequencyDialog, kClock, kContext) {
    OnBitBox(kLowFrequencyEnable, kClock.osclcn, 0x80);
}

void COscLFPropPage::UpdateControls() { SetCheck(kLowFrequencyEnable, TestRegBits(kClock.osclcn, 0x80)); }

IMPLEMENT_DYNCREATE(COscExtPropPage, COscillatorPage)

COscExtPropPage::COscExtPropPage() : COscillatorPage(kExternalDialog, kClock, kContext) {
    OnChanged(kFrequencyBox, [this] {
        CString text;
        GetDlgItemText(int(kFrequencyBox), text);
        if (externalFrequency) *externalFrequency = int(std::atol(text.c_str()));
        RecomputeSysclk(kAllSources);
        RefreshPreview();
    });
}

void COscExtPropPage::UpdateControls() {
    SetDlgItemText(int(kFrequencyBox), FormatString("%u", externalFrequency ? UINT(*externalFrequency) : 0u));
}

// A 0 Hz external SYSCLK is stored anyway, with a warning.
void COscExtPropPage::OnOK() {
    if (SysclkSource() == 1 && (!externalFrequency || *externalFrequency <= 0))
        MessageBox("Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                   "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.",
                   "", MB_OK | MB_ICONQUESTION);
    CPropertyPage::OnOK();
}

IMPLEMENT_DYNCREATE(COscMulPropPage, COscillatorPage)

COscMulPropPage::COscMulPropPage() : COscillatorPage(kMultiplierDialog, kClock, kContext) {
    // The enable starts or stops the multiplier's wait; SYSCLK is not recomputed.
    OnClicked(kEnable, [this] {
        EnableMultiplier(IsChecked(kEnable));
        RefreshPreview();
    });
    On(BN_CLICKED, kInputFirst, kInputLast, [this](UINT id) {
        SetRegBits(id == kInputLast, kClock.clkmul, 0x01);
        UpdateMultiplierSpeed();
        RefreshPreview();
    });
}

void COscMulPropPage::UpdateControls() {
    const BYTE clkmul = GetRegValue(kClock.clkmul);
    SetCheck(kEnable, (clkmul & 0x80) != 0);
    SetCheck(kInputFirst, (clkmul & 0x01) == 0);
    SetCheck(kInputLast, (clkmul & 0x01) != 0);
    UpdateMultiplierSpeed();
    SetDlgItemText(int(kInternalBox), FormatString("%u", UINT(internalFrequency)));
    SetDlgItemText(int(kExternalBox), FormatString("%u", externalFrequency ? UINT(*externalFrequency) : 0u));
}

// Twice the checked input; SYSCLK follows while the multiplier / 2 is its source.
void COscMulPropPage::UpdateMultiplierSpeed() {
    const bool external = IsChecked(kInputLast);
    const UINT input = external ? (externalFrequency ? UINT(*externalFrequency) : 0u) : UINT(internalFrequency);
    const std::uint64_t f = std::uint64_t(input) * 2;
    const UINT shown = f > 0xFFFFFFFFu ? 0xFFFFFFFFu : UINT(f);
    SetDlgItemText(int(kSpeedBox), FormatString("%u", shown));
    if (SysclkSource() == 2) StoreSysclk(shown);
}

// Internal, low-frequency, external, multiplier, USB clock and SYSCLK pages, in this order.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    if (!doc) return IDCANCEL;
    COscIntPropPage internal;
    COscLFPropPage lowFrequency;
    COscExtPropPage external;
    COscMulPropPage multiplier;
    COscUsbPropPage usb;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &lowFrequency, &external, &multiplier, &usb, &select});
}

} // namespace kovrin
