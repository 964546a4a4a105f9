/*
 * Builds the oscillator sheet from a hand-written internal oscillator page and two table-bound
 * pages, external oscillator and SYSCLK select. All of them take their register positions from
 * kClock. On the internal page a click changes a register first, then recomputes the frequency
 * where the handler calls for it, and redraws the preview last. The pages run either on a document
 * or, without the SYSCLK page, on copies that the caller owns.
 */
#include "OscillatorPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"
#include "Layout.h"

namespace calvet {

using pages::COscillatorPage;
using pages::CExternalOscillatorPage;
using pages::CSysclkSelectPage;
using pages::SysclkSourceEntry;

namespace {

// OSCXCN, CLKSEL, OSCICN, OSCICL at 0 to 3; no FLSCL, no paging. Every visit empties the texts of
// CLKSEL, OSCICN and OSCICL.
const pages::OscillatorClock kClock = {.oscxcn = 0, .clksel = 1, .oscicn = 2, .oscicl = 3, .clearOtherTexts = true};

constexpr UINT kInternalDialog = 19826, kEnableHF = 19824, kDividerGroup = 20287, kUseAsSysclk = 20338;
constexpr UINT kSysclkBox = 19914;
// The array index is the field value, so 19822 stands for 3.
constexpr UINT kDivider[4] = {19819, 19820, 19821, 19822}; // by OSCICN bits 1-0

const char* const kEnableQuestion =
    "Do you want to enable the High Frequency Oscillator?\nNote: system may be unstable if not enabled.";

// Bits 6 and 7 of waitModes mark the crystal modes, whose texts stand at index 5 and 6 of
// modeTexts. The mask therefore does not follow the text positions.
const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 19840,
    .cx = 296,
    .cy = 278,
    .modeFirst = 19919,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator",
                  "Capacitor Oscillator", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 19926,
    .frequencyBox = 19917,
    .xtal1Status = 20103,
    .xtal2Status = 20105,
    .configurePortIO = 20023,
    .clock = &kClock,
    .waitModes = 0xC0, // crystal and crystal / 2 only
    .startupClearsPrefix = true,
};

// The divider ids are not in ascending order, the even ones coming before the odd ones, so they
// are listed one by one and must not be sorted.
const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 19841,
    .cx = 296,
    .cy = 278,
    .sources = {{20134, 0, SysclkSourceEntry::Internal, "Use Internal Oscillator as SYSCLK"},
                {20135, 1, SysclkSourceEntry::External, "Use External Oscillator as SYSCLK"}},
    .speedBox = kSysclkBox,
    .speedGroup = nullptr,
    .divider = {20122, 20124, 20126, 20128, 20123, 20125, 20127, 20129},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
};

void RunOscillators(CDeviceView& view) {
    // The sheet's result is not used, so the code window is refreshed after a cancelled sheet too.
    RunOscillatorsSheet(CDeviceView::GetDeviceDocument());
    view.UpdateCodeWindow();
}

DlgTemplate InternalTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    // The order follows the OSCICN field: value 0 divides 24.5 MHz by 8, giving 3.0625 MHz, and
    // value 3 leaves it undivided.
    static const char* const kDividers[4] = {
        "Precision Oscillator / 8  (3.0625 MHz)", "Precision Oscillator / 4  (6.125 MHz)",
        "Precision Oscillator / 2  (12.25 MHz)", "Precision Oscillator / 1  (24.5 MHz)"};
    const int cx = 296, gcx = cx - 14;
    std::vector<DlgItem> dividers;
    // The rows start at 58, 71, 84 and 97, inside the group that spans 43 to 113. Only the first
    // button gets the style for d == 0.
    for (int d = 0; d < 4; ++d)
        dividers.push_back(At(Radio(kDivider[d], kDividers[d], RadioStyle(d == 0)), 17, 58 + 13 * d, 200, kRowCy));
    // Positions are relative to the page, not to the enclosing group. The SYSCLK group spans 119
    // to 161, and the 168 passed with the preview id leaves a gap of 7 below it, so a taller group
    // means moving that value too.
    return Page(kInternalDialog, "Internal Oscillator", cx, 266,
                {At(Group("Internal HF Oscillator Enable",
                          {At(Check(kEnableHF, "Enable Internal HF Oscillator"), 17, 20, 200, kRowCy)}),
                    7, 7, gcx, 30),
                 At(Group("Frequency Derived From", std::move(dividers), kDividerGroup), 7, 43, gcx, 70),
                 At(Group("SYSCLK Source",
                          {At(Check(kUseAsSysclk, "Use Internal  HF Oscillator as SYSCLK", BS_AUTOCHECKBOX | BS_MULTILINE),
                              17, 132, 140, 18),
                           At(Label("Clock Speed  "), 163, 137, 50, 8),
                           At(Edit(kSysclkBox, ES_AUTOHSCROLL | ES_NUMBER | WS_DISABLED), 213, 135, 52, 13),
                           At(Label("Hz"), 268, 137, 16, 8)}),
                    7, 119, gcx, 42)},
                kPreview, 168);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(InternalTemplate());
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_OSCILLATORS, &RunOscillators},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPrecPropPage internal;
    COscExtPropPage external;
    COscSysPropPage select;
    // The pages are locals passed by address, so they have to outlive this call.
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &select});
}

INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc) {
    COscIntPrecPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorPages(doc, oscillators, portIO, {&internal, &external});
}

// =============================================================================================
// Internal oscillator page

IMPLEMENT_DYNCREATE(COscIntPrecPropPage, COscillatorPage)

COscIntPrecPropPage::COscIntPrecPropPage() : COscillatorPage(kInternalDialog, kClock, kContext) {
    OnClicked(kEnableHF, [this] {
        SetRegBits(IsChecked(kEnableHF), kClock.oscicn, 0x80);
        ClearRegisterTexts();
        RefreshPreview();
    });
    OnClicked(kUseAsSysclk, [this] {
        // The source is selected first because UpdateSysclkFrequency stores a new value only if
        // the internal source is chosen.
        OnUseAsSysclk();
        UpdateSysclkFrequency();
        RefreshPreview();
    });
    // Each handler captures d by value, since the loop variable is gone by the time a button is
    // clicked.
    for (int d = 0; d < 4; ++d)
        OnClicked(kDivider[d], [this, d] {
            SetRegField(kClock.oscicn, 0x03, BYTE(d));
            UpdateSysclkFrequency();
            ClearRegisterTexts();
            RefreshPreview();
        });
}

void COscIntPrecPropPage::UpdateControls() {
    SetCheck(kEnableHF, TestRegBits(kClock.oscicn, 0x80));
    SetCheck(kUseAsSysclk, SysclkSource() == 0);
    // The mask keeps the index within 0 to 3 whatever the other bits hold. An OSCICN of 0x82 shows
    // the oscillator as enabled and picks index 2, 12.25 MHz.
    CheckRadioButton(int(kDivider[0]), int(kDivider[3]), int(kDivider[GetRegValue(kClock.oscicn) & 0x03]));
    UpdateSysclkFrequency();
}

void COscIntPrecPropPage::UpdateSysclkFrequency() {
    // With another source selected, the stored SYSCLK is left as it is and merely shown. The shift
    // divides by a power of two: 24500000 with an exponent of 3 gives 3062500.
    if (SysclkSource() == 0) StoreSysclk(InternalSource() >> SysclkExponent());
    SetDlgItemText(int(kSysclkBox), FormatString("%u", Sysclk()));
}

// The box selects the HF oscillator and cannot be cleared; choosing it while the oscillator is
// off offers to enable it.
void COscIntPrecPropPage::OnUseAsSysclk() {
    // Source 0 is written before the box is looked at, so a click that unticks it still leaves the
    // internal oscillator selected.
    SetRegField(kClock.clksel, 0x07, 0);
    if (!IsChecked(kUseAsSysclk)) {
        SetCheck(kUseAsSysclk, true);
        return;
    }
    if (IsChecked(kEnableHF)) return;
    // Any answer but Yes leaves the oscillator off, while the source chosen above stays selected.
    if (MessageBox(kEnableQuestion, "", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    SetCheck(kEnableHF, true);
    // Ticking a box from code raises no click in Windows, so the handler of kEnableHF does not run
    // and the register bit has to be set here.
    SetRegBits(TRUE, kClock.oscicn, 0x80);
}

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

} // namespace calvet
