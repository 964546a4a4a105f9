#include "OscillatorPages.h"

#include "PageCommon.h"
#include "DeviceDlg.h"

#include "AbrelDocs.h"
#include "CrossbarPages.h"

#include <cstdint>

namespace abrel {

namespace {


// Register positions in the oscillator peripheral and the port I/O peripheral.
enum : int { kFlscl = 0, kOscxcn = 1, kOscicn = 2, kClksel = 3, kOscicl = 4 };
enum : int { kP0Mdin = 0, kP0Skip = 6 };

constexpr BYTE kFlashSpeedBit = 0x40;
constexpr UINT kFlashSpeedLimit = 10000000;
constexpr UINT kRealTimeClock = 32768;
constexpr int kResetSysclk = 2500000;

int DeviceId() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc ? doc->deviceId : 0;
}

UINT ReadClock(const int* clock) { return clock ? UINT(*clock) : 0; }

int ExternalMode(const CRegisterPageHelper& page) { return (page.GetRegValue(kOscxcn) >> 4) & 0x07; }
int SysclkSource(const CRegisterPageHelper& page) { return page.GetRegValue(kClksel) & 0x07; }
int SysclkExponent(const CRegisterPageHelper& page) { return (page.GetRegValue(kClksel) >> 4) & 0x07; }

// The external oscillator as a SYSCLK source: the CMOS / 2, RC, capacitor and crystal / 2 modes halve it.
UINT ExternalSource(const CRegisterPageHelper& page, const int* externalFrequency) {
    const UINT f = ReadClock(externalFrequency);
    switch (ExternalMode(page)) {
    case 3:
    case 4:
    case 5:
    case 7: return f / 2;
    default: return f;
    }
}

// The precision oscillator divided by 8, 4, 2 or 1 (OSCICN bits 1-0 = 0 to 3).
UINT PrecisionSource(const CRegisterPageHelper& page, int precisionFrequency) {
    return UINT(precisionFrequency) >> (3 - (page.GetRegValue(kOscicn) & 0x03));
}

// SYSCLK into the document; FLSCL follows it on parts without SFR paging.
void StoreSysclk(CRegisterPageHelper& page, int* sysclk, UINT f, BOOL paged) {
    if (!paged) page.SetRegBits(f > kFlashSpeedLimit, kFlscl, kFlashSpeedBit);
    if (sysclk) *sysclk = int(f);
}

// The Reset command of all three pages; FLSCL and the register texts stay.
bool AskAndResetOscillators(CWnd& page, CRegisterPageHelper& helper, int* sysclk, int* externalFrequency) {
    if (!ConfirmReset(page)) return false;
    for (int pos : {kOscxcn, kOscicn, kClksel, kOscicl})
        if (Reg* r = helper.RegAt(pos)) r->value = r->resetValue;
    if (sysclk) *sysclk = kResetSysclk;
    if (externalFrequency) *externalFrequency = 0;
    return true;
}

BYTE PeriphValue(const Periph* p, int pos) {
    return p && pos >= 0 && pos < int(p->regs.size()) ? p->regs[size_t(pos)].value : 0;
}

void EnableItem(CWnd& page, int id, bool enable) {
    if (CWnd* w = page.GetDlgItem(id)) w->EnableWindow(enable);
}

void ShowItem(CWnd& page, int id, bool show) {
    if (CWnd* w = page.GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// ---- Internal precision oscillator page -------------------------------------------------------

constexpr int kEnablePrecision = 23325, kEnableDithering = 23326, kDividerGroup = 23794;
constexpr int kPrecisionDivider[4] = {23320, 23322, 23323, 23324};

const char* const kBiasC = "    REG0CN    |= 0x10;  // Enable OSCBIAS bit in voltage regulator\r\n";
const char* const kBiasWaitC = "    for (i = 0; i < 14; i++);  // Wait 4us before enabling oscillator\r\n";
// ORs the bias bit in, as the C line does.
const char* const kBiasAsm = "    orl  REG0CN,    #010h     ; Enable OSCBIAS bit in voltage regulator\r\n";
const char* const kBiasWaitAsm = "    clr  A                    ; Wait 4us before enabling oscillator\r\n"
                                 "    djnz ACC, $\r\n";

// ---- External oscillator page -----------------------------------------------------------------

constexpr int kModeOff = 23427, kModeLast = 23433;
constexpr int kFrequencyControl0 = 23434, kFrequencyControl7 = 23441;
constexpr int kFrequencyBox = 23425, kXtal1Status = 23626, kXtal2Status = 23628, kConfigurePortIO = 23545;

// Mode (OSCXCN bits 6-4) to its radio and label set; mode 1 has neither.
constexpr int kModeRadio[8] = {23427, 0, 23428, 23429, 23430, 23431, 23432, 23433};
constexpr int kModeLabels[8] = {COscExtPropPage::kNone,      -1,
                                COscExtPropPage::kNone,      COscExtPropPage::kNone,
                                COscExtPropPage::kRC,        COscExtPropPage::kCapacitor,
                                COscExtPropPage::kCrystal,   COscExtPropPage::kCrystal};

const char* const kRangeLabels[3][8] = {
    {"f <= 20kHz", "20kHz   < f <= 58kHz", "58kHz   < f <= 155kHz", "155kHz < f <= 415kHz", "415kHz   < f <= 1.1MHz",
     "1.1MHz < f <= 3.1MHz", "3.1MHz    < f <= 8.2MHz", "8.2MHz  < f <= 25MHz"},
    {"f <= 25kHz", "25kHz   < f <= 50kHz", "50kHz   < f <= 100kHz", "100kHz < f <= 200kHz", "200kHz < f <= 400kHz",
     "400kHz < f <= 800kHz", "800kHz < f <= 1.6MHz", "1.6MHz < f <= 3.2MHz"},
    {"K Factor = 0.87", "K Factor = 2.6", "K Factor = 7.7", "K Factor = 22", "K Factor = 65", "K Factor = 180",
     "K Factor = 664", "K Factor = 1590"},
};
const char* const kNotUsed = "      Not Used";

const char* const kOscWaitC = "    while ((OSCXCN & 0x80) == 0);\r\n";
const char* const kOscWaitAsm = "Osc_Wait:\r\n"
                                "    mov  A,         OSCXCN\r\n"
                                "    jnb  ACC.7,     Osc_Wait\r\n";
const char* const kZeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\n"
                                       "Data was saved anyway; please open the\n"
                                       "Oscillators dialog again from the Peripherals\n"
                                       "menu to enter a valid frequency.";

// Leading decimal digits; none give 0. Values beyond 32 bits stop at the largest unsigned one.
UINT ParseFrequency(const CString& text) {
    std::uint64_t v = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + std::uint64_t(text[i] - '0');
        if (v > 0xFFFFFFFFu) return 0xFFFFFFFFu;
    }
    return UINT(v);
}

// ---- SYSCLK select page -----------------------------------------------------------------------

constexpr int kSourcePrecision = 23659, kSourceLowPower = 23660, kSourceExternal = 23661, kSourceRtc = 23662;
constexpr int kSysclkBox = 23422;
// Divider exponent n (CLKSEL bits 6-4) to its radio.
constexpr int kSysclkDivider[8] = {23644, 23646, 23648, 23650, 23645, 23647, 23649, 23651};

int SourceRadio(int source) {
    switch (source) {
    case 0: return kSourcePrecision;
    case 1: return kSourceExternal;
    case 3: return kSourceRtc;
    case 4: return kSourceLowPower;
    default: return 0;
    }
}

} // namespace

// =============================================================================================
// Internal precision oscillator page

IMPLEMENT_DYNCREATE(COscIntPrecPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(COscIntPrecPropPage, CPropertyPage)
ON_BN_CLICKED(kEnablePrecision, &COscIntPrecPropPage::OnEnablePrecisionOscillator)
ON_BN_CLICKED(kEnableDithering, &COscIntPrecPropPage::OnEnableDithering)
ON_CONTROL_RANGE(BN_CLICKED, 23320, 23324, &COscIntPrecPropPage::OnDivider)
ON_COMMAND(kResetCommand, &COscIntPrecPropPage::OnResetDefaults)
END_MESSAGE_MAP()

COscIntPrecPropPage::COscIntPrecPropPage() : CPropertyPage(23051) {}

BOOL COscIntPrecPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL COscIntPrecPropPage::OnSetActive() {
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void COscIntPrecPropPage::UpdateControls() {
    CheckDlgButton(kEnablePrecision, TestRegBits(kOscicn, 0x80) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kEnableDithering, TestRegBits(kOscicl, 0x80) ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kPrecisionDivider[0], kPrecisionDivider[3], kPrecisionDivider[GetRegValue(kOscicn) & 0x03]);
    // The divider is kept in step but not offered.
    ShowItem(*this, kDividerGroup, false);
    for (int id : kPrecisionDivider) ShowItem(*this, id, false);
    const int id = DeviceId();
    if (IsBriskoId(id)) pagedDevice = TRUE;
    if (id >= 230 && id <= 233) waitGroupA = TRUE;
    if (id >= 220 && id <= 223) waitGroupB = TRUE;
    ComputeSysclk();
}

void COscIntPrecPropPage::ComputeSysclk() {
    if (SysclkSource(*this) != 0) return;
    StoreSysclk(*this, sysclk, PrecisionSource(*this, precisionFrequency) >> SysclkExponent(*this), pagedDevice);
}

void COscIntPrecPropPage::OnEnablePrecisionOscillator() {
    SetRegBits(IsDlgButtonChecked(kEnablePrecision) == BST_CHECKED, kOscicn, 0x80);
    if (Reg* r = RegAt(kOscicn)) {
        if (r->value & 0x80) {
            r->cBefore = kBiasC;
            r->asmBefore = kBiasAsm;
            if (waitGroupA || waitGroupB) {
                r->cBefore += kBiasWaitC;
                r->asmBefore += kBiasWaitAsm;
            }
        } else {
            r->cBefore.Empty();
            r->asmBefore.Empty();
        }
    }
    SetDlgItemText(kPreview, GetCodePreview());
}

void COscIntPrecPropPage::OnEnableDithering() {
    SetRegBits(IsDlgButtonChecked(kEnableDithering) == BST_CHECKED, kOscicl, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

void COscIntPrecPropPage::OnDivider(UINT id) {
    for (int d = 0; d < 4; ++d)
        if (kPrecisionDivider[d] == int(id)) {
            SetRegField(kOscicn, 0x03, BYTE(d));
            ComputeSysclk();
            SetDlgItemText(kPreview, GetCodePreview());
        }
}

void COscIntPrecPropPage::OnResetDefaults() {
    if (!AskAndResetOscillators(*this, *this, sysclk, externalFrequency)) return;
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// External oscillator page

IMPLEMENT_DYNCREATE(COscExtPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(COscExtPropPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, kModeOff, kModeLast, &COscExtPropPage::OnMode)
ON_CONTROL_RANGE(BN_CLICKED, kFrequencyControl0, kFrequencyControl7, &COscExtPropPage::OnFrequencyControl)
ON_EN_CHANGE(kFrequencyBox, &COscExtPropPage::OnChangeFrequency)
ON_BN_CLICKED(kConfigurePortIO, &COscExtPropPage::OnConfigurePortIO)
ON_COMMAND(kResetCommand, &COscExtPropPage::OnResetDefaults)
END_MESSAGE_MAP()

COscExtPropPage::COscExtPropPage() : CPropertyPage(23061) {}

BOOL COscExtPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    pagedDevice = IsBriskoId(DeviceId());
    UpdateControls();
    return TRUE;
}

BOOL COscExtPropPage::OnSetActive() {
    UpdatePinStatus();
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void COscExtPropPage::OnOK() {
    if (SysclkSource(*this) == 1 && ReadClock(externalFrequency) == 0)
        MessageBox(kZeroSysclkWarning, "", MB_OK | MB_ICONQUESTION);
    SetLegacyPrefix(periph, pagedDevice);
    CPropertyPage::OnOK();
}

// A refresh only reads the registers: a frequency-control value that the mode does not use stays.
void COscExtPropPage::UpdateControls() {
    const int mode = ExternalMode(*this);
    if (kModeRadio[mode] != 0) {
        CheckRadioButton(kModeOff, kModeLast, kModeRadio[mode]);
        ShowLabelSet(kModeLabels[mode]);
        if (mode == 0) EnableItem(*this, kConfigurePortIO, false);
    }
    CheckRadioButton(kFrequencyControl0, kFrequencyControl7, kFrequencyControl0 + (GetRegValue(kOscxcn) & 0x07));
    SetDlgItemText(kFrequencyBox, FormatString("%u", ReadClock(externalFrequency)));
    ComputeSysclk();
    UpdatePinStatus();
}

void COscExtPropPage::ShowLabelSet(int set) {
    if (set < kCrystal || set > kNone) return;
    for (int v = 0; v < 8; ++v) {
        const int id = kFrequencyControl0 + v;
        EnableItem(*this, id, set != kNone);
        SetDlgItemText(id, set == kNone ? (v == 3 ? kNotUsed : "") : kRangeLabels[set][v]);
    }
}

void COscExtPropPage::UpdateFrequencyRangeLabels(int set) {
    if (set < kCrystal || set > kNone) return;
    ShowLabelSet(set);
    if (set == kNone) {
        SetRegField(kOscxcn, 0x07, 0);
        CheckRadioButton(kFrequencyControl0, kFrequencyControl7, kFrequencyControl0);
    }
}

void COscExtPropPage::ComputeSysclk() {
    if (SysclkSource(*this) != 1) return;
    StoreSysclk(*this, sysclk, ExternalSource(*this, externalFrequency) >> SysclkExponent(*this), pagedDevice);
}

void COscExtPropPage::UpdatePinStatus() {
    switch (ExternalMode(*this)) {
    case 0:
        SetDlgItemText(kXtal1Status, "");
        SetDlgItemText(kXtal2Status, "");
        EnableItem(*this, kConfigurePortIO, false);
        return;
    case 1: return;
    case 2:
    case 3:
        SetDlgItemText(kXtal1Status, "");
        ShowXtalPinStatus(kXtal2Status, 3, TRUE);
        break;
    case 4:
    case 5:
        SetDlgItemText(kXtal1Status, "");
        ShowXtalPinStatus(kXtal2Status, 3, FALSE);
        break;
    default:
        ShowXtalPinStatus(kXtal1Status, 2, FALSE);
        ShowXtalPinStatus(kXtal2Status, 3, FALSE);
        break;
    }
    EnableItem(*this, kConfigurePortIO, true);
}

void COscExtPropPage::ShowXtalPinStatus(int control, int pin, BOOL expectDigital) {
    const BYTE mask = BYTE(1u << pin);
    BOOL analog = FALSE, skipped = FALSE;
    GetPinMode(analog, skipped, kP0Mdin, kP0Skip, mask, mask);
    CString text = pin == 2 ? "P0.2 for XTAL1" : "P0.3 for XTAL2";
    text += analog ? " is Analog and " : " is Digital and ";
    text += skipped ? "Skipped: " : "Not Skipped: ";
    const bool proper = skipped && bool(analog) != bool(expectDigital);
    text += proper ? "Configured Properly" : "NOT Configured Properly";
    SetDlgItemText(control, text);
}

void COscExtPropPage::GetPinMode(BOOL& analog, BOOL& skipped, int modeRegister, int skipRegister, BYTE modeMask,
                                 BYTE skipMask) const {
    analog = (PeriphValue(portIOPeriph, modeRegister) & modeMask) == 0;
    skipped = (PeriphValue(portIOPeriph, skipRegister) & skipMask) != 0;
}

void COscExtPropPage::OnMode(UINT id) {
    int mode = 0;
    while (mode < 8 && kModeRadio[mode] != int(id)) ++mode;
    if (mode == 8 || mode == 1) return;
    SetRegField(kOscxcn, 0x70, BYTE(mode << 4));
    if (Reg* r = RegAt(kOscxcn)) {
        if (kModeLabels[mode] == kNone) {
            r->cBefore.Empty();
            r->asmBefore.Empty();
            r->cAfter.Empty();
            r->asmAfter.Empty();
        } else {
            r->cAfter = kOscWaitC;
            r->asmAfter = kOscWaitAsm;
        }
    }
    UpdateFrequencyRangeLabels(kModeLabels[mode]);
    ComputeSysclk();
    UpdatePinStatus();
    SetDlgItemText(kPreview, GetCodePreview());
}

void COscExtPropPage::OnFrequencyControl(UINT id) {
    SetRegField(kOscxcn, 0x07, BYTE(int(id) - kFrequencyControl0));
    SetDlgItemText(kPreview, GetCodePreview());
}

void COscExtPropPage::OnChangeFrequency() {
    CString text;
    GetDlgItemText(kFrequencyBox, text);
    if (externalFrequency) *externalFrequency = int(ParseFrequency(text));
    ComputeSysclk();
    SetDlgItemText(kPreview, GetCodePreview());
}

// The nested sheet works on the document's current port I/O state; a cancelled sheet leaves the
// copy as it was when the sheet opened.
void COscExtPropPage::OnConfigurePortIO() {
    if (!portIOPeriph) return;
    if (CDeviceDocument* doc = GetDeviceDocument()) doc->GetPeripheral(portIOPeriph, kPortIO);
    const Periph before = *portIOPeriph;
    if (RunNestedCrossbar(portIOPeriph) != IDOK) *portIOPeriph = before;
    UpdatePinStatus();
}

void COscExtPropPage::OnResetDefaults() {
    if (!AskAndResetOscillators(*this, *this, sysclk, externalFrequency)) return;
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// SYSCLK select page

IMPLEMENT_DYNCREATE(COscSysPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(COscSysPropPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, kSourcePrecision, kSourceRtc, &COscSysPropPage::OnSource)
ON_CONTROL_RANGE(BN_CLICKED, 23644, 23651, &COscSysPropPage::OnDivider)
ON_COMMAND(kResetCommand, &COscSysPropPage::OnResetDefaults)
END_MESSAGE_MAP()

COscSysPropPage::COscSysPropPage() : CPropertyPage(23062) {}

BOOL COscSysPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL COscSysPropPage::OnSetActive() {
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void COscSysPropPage::UpdateControls() {
    if (int radio = SourceRadio(SysclkSource(*this))) CheckRadioButton(kSourcePrecision, kSourceRtc, radio);
    CheckRadioButton(23644, 23651, kSysclkDivider[SysclkExponent(*this)]);
    pagedDevice = IsBriskoId(DeviceId());
    UpdateSysclkFrequency();
}

// From the checked source radio; with none checked (a reserved CLKSEL source) SYSCLK is the
// undivided external frequency.
void COscSysPropPage::UpdateSysclkFrequency() {
    const int n = SysclkExponent(*this);
    UINT f = 0;
    switch (GetCheckedRadioButton(kSourcePrecision, kSourceRtc)) {
    case kSourcePrecision: f = PrecisionSource(*this, precisionFrequency) >> n; break;
    case kSourceLowPower: f = UINT(lowPowerFrequency) >> n; break;
    case kSourceExternal: f = ExternalSource(*this, externalFrequency) >> n; break;
    case kSourceRtc: f = kRealTimeClock >> n; break;
    default: f = ReadClock(externalFrequency); break;
    }
    StoreSysclk(*this, sysclk, f, pagedDevice);
    SetDlgItemText(kSysclkBox, FormatString("%u", f));
}

void COscSysPropPage::OnSource(UINT id) {
    static const struct {
        int radio;
        BYTE source;
    } kSources[] = {{kSourcePrecision, 0}, {kSourceLowPower, 4}, {kSourceExternal, 1}, {kSourceRtc, 3}};
    for (const auto& s : kSources)
        if (s.radio == int(id)) {
            SetRegField(kClksel, 0x07, s.source);
            UpdateSysclkFrequency();
            SetDlgItemText(kPreview, GetCodePreview());
        }
}

void COscSysPropPage::OnDivider(UINT id) {
    for (int n = 0; n < 8; ++n)
        if (kSysclkDivider[n] == int(id)) {
            SetRegField(kClksel, 0x70, BYTE(n << 4));
            UpdateSysclkFrequency();
            SetDlgItemText(kPreview, GetCodePreview());
        }
}

void COscSysPropPage::OnResetDefaults() {
    if (!AskAndResetOscillators(*this, *this, sysclk, externalFrequency)) return;
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

// One size for the three pages, so that the previews line up.
constexpr int kPageCx = 340, kPageCy = 262;

// The first radio of a group starts it.
DWORD RadioStyle(bool first) { return BS_AUTORADIOBUTTON | (first ? DWORD(WS_GROUP) : 0); }

DlgItem PreviewBox() { return At(Preview(kPreview), 7, 190, 326, 65); }

DlgTemplate Page(UINT id, const char* caption, std::vector<DlgItem> items) {
    DlgTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = kPageCx;
    t.cy = kPageCy;
    t.items = std::move(items);
    t.items.push_back(PreviewBox());
    return t;
}

DlgTemplate InternalTemplate() {
    static const char* const kDividers[4] = {
        "Precision Oscillator / 8  (3.0625 MHz)", "Precision Oscillator / 4  (6.125 MHz)",
        "Precision Oscillator / 2  (12.25 MHz)", "Precision Oscillator / 1  (24.5 MHz)"};
    std::vector<DlgItem> dividers;
    for (int d = 0; d < 4; ++d)
        dividers.push_back(At(Radio(UINT(kPrecisionDivider[d]), kDividers[d],
                                    RadioStyle(d == 0)),
                              17, 95 + 13 * d, 250, 10));
    return Page(23051, "Internal Precision Oscillator",
                {At(Group("Internal Precision Oscillator Enable",
                          {At(Check(kEnablePrecision, "Enable Precision Oscillator"), 17, 21, 250, 10)}),
                    7, 7, 326, 32),
                 At(Group("Spread Spectrum Clock Dithering Enable",
                          {At(Check(kEnableDithering, "Enable Spread Spectrum Clock Dithering"), 17, 59, 250, 10)}),
                    7, 45, 326, 32),
                 At(Group("Frequency Derived From", std::move(dividers), kDividerGroup), 7, 83, 326, 68)});
}

DlgTemplate ExternalTemplate() {
    static const char* const kModes[7] = {"External Oscillator Off", "External CMOS",
                                          "External CMOS / 2 ",      "RC Oscillator / 2",
                                          "Capacitor Oscillator / 2", "Crystal Oscillator",
                                          "Crystal Oscillator / 2"};
    std::vector<DlgItem> modes, ranges;
    for (int i = 0; i < 7; ++i)
        modes.push_back(At(Radio(UINT(kModeOff + i), kModes[i], RadioStyle(i == 0)), 17,
                           21 + 13 * i, 146, 10));
    for (int v = 0; v < 8; ++v)
        ranges.push_back(At(Radio(UINT(kFrequencyControl0 + v), kRangeLabels[COscExtPropPage::kCrystal][v],
                                  RadioStyle(v == 0)),
                            187, 20 + 12 * v, 140, 10));
    return Page(23061, "External Oscillator",
                {At(Group("External Oscillator Mode", std::move(modes)), 7, 7, 164, 111),
                 At(Group("Frequency Control Bits", std::move(ranges)), 177, 7, 156, 111),
                 At(Group("External Oscillator Frequency",
                          {At(Edit(kFrequencyBox, ES_AUTOHSCROLL | ES_NUMBER | WS_GROUP), 17, 137, 110, 13),
                           At(Label("Hz"), 132, 139, 20, 8)}),
                    7, 124, 164, 34),
                 At(Push(kConfigurePortIO, "Configure Port I/O"), 195, 133, 120, 16),
                 At(Label("P1.0 for XTAL1 is Analog and NOT skipped: NOT configured properly", kXtal1Status, SS_CENTER),
                    7, 164, 326, 9),
                 At(Label("P1.1 for XTAL2 is Analog and NOT skipped: NOT configured properly", kXtal2Status, SS_CENTER),
                    7, 176, 326, 9)});
}

DlgTemplate SysclkTemplate() {
    static const char* const kSources[4] = {
        "Use Internal Precision Oscillator as SYSCLK", "Use Internal Low Power Oscillator as SYSCLK",
        "Use External Oscillator as SYSCLK", "Use Real Time Clock as SYSCLK"};
    std::vector<DlgItem> sources, dividers;
    for (int i = 0; i < 4; ++i)
        sources.push_back(At(Radio(UINT(kSourcePrecision + i), kSources[i], RadioStyle(i == 0)),
                             17, 21 + 13 * i, 190, 10));
    static const char* const kDividerTexts[8] = {"SYSCLK / 1",  "SYSCLK / 2",  "SYSCLK / 4",  "SYSCLK / 8",
                                                 "SYSCLK / 16", "SYSCLK / 32", "SYSCLK / 64", "SYSCLK / 128"};
    for (int n = 0; n < 8; ++n)
        dividers.push_back(At(Radio(UINT(kSysclkDivider[n]), kDividerTexts[n], RadioStyle(n == 0)),
                              17 + 80 * (n % 4), 96 + 16 * (n / 4), 70, 10));
    return Page(23062, "SYSCLK Select",
                {At(Group("SYSCLK Select", std::move(sources)), 7, 7, 212, 70),
                 At(Group("SYSCLK Speed",
                          {At(Edit(kSysclkBox, ES_AUTOHSCROLL | WS_DISABLED | WS_GROUP), 233, 33, 70, 13),
                           At(Label("Hz"), 308, 35, 18, 8)}),
                    225, 7, 108, 70),
                 At(Group("Output /SYSCLK Divide Value", std::move(dividers)), 7, 83, 326, 52)});
}

} // namespace

void AddOscillatorTemplates(CResourceModule& module) {
    module.AddDialog(InternalTemplate());
    module.AddDialog(ExternalTemplate());
    module.AddDialog(SysclkTemplate());
}

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    if (!doc) return IDCANCEL;
    Periph oscillators, portIO;
    doc->GetPeripheral(&oscillators, kOscillators);
    doc->GetPeripheral(&portIO, kPortIO);
    CDeviceDlg sheet("Oscillators");
    COscIntPrecPropPage precision;
    COscExtPropPage external;
    COscSysPropPage select;
    precision.periph = external.periph = select.periph = &oscillators;
    precision.sysclk = external.sysclk = select.sysclk = &doc->clocks[0];
    precision.externalFrequency = external.externalFrequency = select.externalFrequency = &doc->clocks[3];
    precision.precisionFrequency = select.precisionFrequency = doc->clocks[1];
    select.lowPowerFrequency = doc->clocks[2];
    external.portIOPeriph = &portIO;
    sheet.AddPage(&precision);
    sheet.AddPage(&external);
    sheet.AddPage(&select);
    const int savedSysclk = doc->clocks[0], savedExternal = doc->clocks[3];
    INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->SetPeripheral(&oscillators, kOscillators);
        doc->SetModifiedFlag();
    } else {
        doc->clocks[0] = savedSysclk;
        doc->clocks[3] = savedExternal;
    }
    return result;
}

} // namespace abrel
