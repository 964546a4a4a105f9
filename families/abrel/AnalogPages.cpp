#include "AnalogPages.h"

#include "PageCommon.h"
#include "CalculatorTemplate.h"
#include "DeviceDlg.h"
#include "Host.h"

#include "AbrelDocs.h"
#include "Context.h"
#include "ComparatorPages.h"
#include "CrossbarPages.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"

#include <algorithm>
#include <cmath>

namespace abrel {

using pages::CVoltageReferencePage;

namespace {

constexpr int kConfigurePortIO = 23545;

// Port I/O positions: PnMDIN at 0-2, PnSKIP at 6-8.
enum : int { kP0Mdin = 0, kP0Skip = 6 };
// EIE1 in the interrupt peripheral.
constexpr int kEie1 = 1;

int DeviceId() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc ? doc->deviceId : 0;
}

bool IsSmallAbrelId(int id) { return id >= 0x02000000 && id <= 0x02000009; }

BYTE PeriphValue(const Periph* p, int pos) {
    return p && pos >= 0 && pos < int(p->regs.size()) ? p->regs[size_t(pos)].value : 0;
}

// "<pin> is Analog and Skipped for <use>: Configured Properly" and its three other states.
CString NamedPinStatus(const char* pin, const char* use, int bit, const Periph* portIO) {
    BOOL analog = FALSE, skipped = FALSE;
    const BYTE mask = BYTE(1u << bit);
    CComparator0PropPage::GetPinMode(analog, skipped, kP0Mdin, kP0Skip, mask, mask, portIO);
    CString text = pin;
    text += analog ? " is Analog and " : " is Digital and ";
    text += skipped ? "Skipped for " : "Not Skipped for ";
    text += use;
    text += analog && skipped ? ": Configured Properly" : ": NOT Configured Properly";
    return text;
}

void ShowItem(CWnd& page, int id, bool show) {
    if (CWnd* w = page.GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// A "Configure Port I/O" sheet on the page's port I/O copy, read afresh from the document; a
// cancelled sheet leaves the copy as it was read.
bool ConfigurePortIO(Periph* portIO) {
    if (!portIO) return false;
    if (CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument()) doc->GetPeripheral(portIO, kPortIO);
    const Periph before = *portIO;
    if (RunNestedCrossbar(portIO) == IDOK) return true;
    *portIO = before;
    return false;
}

// ---- ADC0 ---------------------------------------------------------------------------------------

constexpr int kEnableAdc = 23690, kEnable8Bit = 23688, kEnable12Bit = 23709, kDelayedTracking = 23691;
constexpr int kStartFirst = 23702, kStartLast = 23706;
constexpr int kAd0scBox = 23696, kChangeSar = 23695, kSarClockBox = 23694;
constexpr int kEnableBurst = 23584, kPowerUpList = 23344, kTrackList = 23347, kRepeatList = 23345;
constexpr int kEnableAccumulator = 23710, kShiftList = 23346, kGainHalf = 23707, kGainOne = 23708;
constexpr int kLowPower = 23711, kInputList = 23593, kConfigureInterrupts = 23697;
constexpr int kGreaterHigh = 23700, kGreaterLow = 23701, kLessHigh = 23687, kLessLow = 23689;
constexpr int kInterruptText = 23698, kWindowInterruptText = 23699, kInputStatus = 23556, kCnvstrStatus = 23726;
constexpr int kTrackingHead = 23692, kTrackingTail = 23693;
constexpr UINT kBurstClock = 20000000;

const char* const kAd0scTooLarge = "Error: AD0SC Value Too Large. Defaulting to 0x1F";
const char* const kRepeatWarning =
    "Warning:\n\nADC Accumulator Shift and Justify is currently set to Left Justify; simultaneously\n"
    "setting the Repeat Count to multiple conversions may result in lost conversion data.\n"
    "Are you sure you wish to continue?";
const char* const kJustifyWarning =
    "Warning:\n\nThe ADC Repeat Count is currently set to multiple conversions; simultaneously setting\n"
    "Accumulator Shift and Justify to Left Justify may result in lost conversion data.\n"
    "Are you sure you wish to continue?";
const char* const kConfigBeforeC = "    EA        = 0; // Disable interrupts before SFR paging\r\n"
                                   "    SFRPAGE   = CONFIG_PAGE;\r\n";
const char* const kConfigBeforeAsm = "    clr  EA         ; Disable interrupts before SFR paging\r\n"
                                     "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";

const std::vector<CString>& ResourceInputs() {
    static const std::vector<CString> list = [] {
        std::vector<CString> l;
        for (int n = 0; n < 23; ++n) l.push_back(FormatString("P%d.%d", n / 8, n % 8));
        for (const char* s : {"Temp Sensor", "VBAT", "Digital Supply Voltage", "VDD/DC+", "Ground"}) l.push_back(s);
        return l;
    }();
    return list;
}

const std::vector<CString> kSmallAbrelInputs = {"P0.1", "P0.2", "P0.3", "P0.4", "P0.5",
                                                "P0.6", "P0.7", "P1.2", "P1.3", "P1.4",
                                                "Temp Sensor", "VDD/DC+", "Digital Supply Voltage", "VDD/DC+",
                                                "Ground"};
const std::vector<CString> kBriskoInputs = {"P0.1", "P0.2", "P0.3", "P0.4", "P0.5", "P0.6", "P0.7",
                                            "P1.4", "P1.5", "P1.6", "P1.7", "P2.0", "P2.1", "P2.2",
                                            "P2.3", "Temp Sensor", "VBAT", "Digital Supply Voltage", "VBAT",
                                            "Ground"};

std::vector<CString> PowerUpTimes() {
    std::vector<CString> l;
    for (int i = 1; i <= 16; ++i) l.push_back(FormatString("%d ns", 200 * i));
    return l;
}

std::vector<CString> TrackTimes() {
    std::vector<CString> l;
    for (int i = 1; i <= 64; ++i) l.push_back(FormatString("%d ns", 50 * i));
    return l;
}

const std::vector<CString> kRepeatCounts = {"1 conversion performed",
                                            "4 conversions performed and accumulated",
                                            "8 conversions performed and accumulated",
                                            "16 conversions performed and accumulated",
                                            "32 conversions performed and accumulated",
                                            "64 conversions performed and accumulated"};
const std::vector<CString> kShifts = {"Right Justified, No Shifting Applied", "Right Justified, Shifted Right by 1 Bit",
                                      "Right Justified, Shifted Right by 2 Bits",
                                      "Right Justified, Shifted Right by 3 Bits", "Left Justified, No Shifting Applied"};

// ---- Voltage reference --------------------------------------------------------------------------

constexpr int kRef0cn = 0;
constexpr int kReferenceSelect = 23298, kPrecisionReference = 23483, kGroundPin = 23491, kAgndPin = 23494;
constexpr int kTempSensor = 23479, kPrecisionGroup = 23802, kPrecisionStatus = 23617, kReferenceStatus = 23615;
constexpr int kAgndStatus = 23619;

const pages::VoltageReferenceBinding kVoltageReference = {
    .dialogId = 23092,
    .referenceSelect = kReferenceSelect,
    .referenceStatus = kReferenceStatus,
    .groundPin = kGroundPin,
    .agndPin = kAgndPin,
    .agndStatus = kAgndStatus,
    .tempSensor = kTempSensor,
    .configurePortIO = kConfigurePortIO,
    .precisionGroup = kPrecisionGroup,
    .precisionReference = kPrecisionReference,
    .precisionStatus = kPrecisionStatus,
    .ref0cn = kRef0cn,
    .hasPrecision = [](int id) { return !IsBriskoId(id); },
    .legacyPaged = IsBriskoId,
};

// ---- Current reference --------------------------------------------------------------------------

constexpr int kIref0cn = 0, kIref0cf = 1;
constexpr int kSource = 23477, kSink = 23478, kLowPowerMode = 23481, kHighCurrentMode = 23487;
constexpr int kValueBox = 23294, kCurrentBox = 23295, kCurrentUnit = 23296, kChangeCurrent = 23498;
constexpr int kEnhancedOn = 23797, kEnhancedOff = 23798, kPwmSource = 23800, kEnhancedGroup = 23796;
constexpr int kPwmGroup = 23799, kPwmLabel = 23801, kIrefPinStatus = 23614, kTargetCurrentBox = 23297;

} // namespace

// =============================================================================================
// Arithmetic

namespace analog {

int SarDivider(UINT fclk, UINT target) {
    if (fclk == 0 || target == 0) return -1;
    const double x = double(fclk) / double(target) - 1.0;
    if (x >= 32.0) return -1; // also keeps the conversion below defined
    const double whole = std::trunc(x);
    const int ad0sc = int(whole) + (x - whole >= 0.5 ? 1 : 0);
    return ad0sc >= 0 && ad0sc <= 31 ? ad0sc : -1;
}

UINT SarClock(UINT fclk, int ad0sc) { return fclk / UINT(ad0sc + 1); }

int ReferenceCurrent(BYTE iref0cn) { return (iref0cn & 0x3F) * ((iref0cn & 0x40) ? 8 : 1); }

int ReferenceCurrentValue(UINT microAmps, bool highCurrent) {
    const UINT step = highCurrent ? 8 : 1;
    if (microAmps > 63 * step || microAmps % step != 0) return -1;
    return int(microAmps / step);
}

std::vector<int> AdcInputCodes(int deviceId) {
    std::vector<int> codes;
    if (deviceId == 221 || deviceId == 223) {
        for (int i = 0; i < 20; ++i) codes.push_back(i < 15 ? i : i + 12);
    } else if (IsSmallAbrelId(deviceId)) {
        for (int i = 0; i < 15; ++i) codes.push_back(i < 7 ? i + 1 : i < 10 ? i + 3 : i + 17);
    } else if (IsBriskoId(deviceId)) {
        for (int i = 0; i < 20; ++i) codes.push_back(i < 7 ? i + 1 : i < 15 ? i + 5 : i + 12);
    } else {
        for (int i = 0; i < 28; ++i) codes.push_back(i < 23 ? i : i + 4);
    }
    return codes;
}

} // namespace analog

// =============================================================================================
// ADC0 page

IMPLEMENT_DYNCREATE(CADC0PropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CADC0PropPage, CPropertyPage)
ON_BN_CLICKED(kEnableAdc, &CADC0PropPage::OnEnableAdc)
ON_BN_CLICKED(kEnable8Bit, &CADC0PropPage::OnEnable8Bit)
ON_BN_CLICKED(kEnable12Bit, &CADC0PropPage::OnEnable12Bit)
ON_BN_CLICKED(kDelayedTracking, &CADC0PropPage::OnDelayedTracking)
ON_CONTROL_RANGE(BN_CLICKED, kStartFirst, kStartLast, &CADC0PropPage::OnStartSource)
ON_EN_CHANGE(kAd0scBox, &CADC0PropPage::OnChangeAd0sc)
ON_BN_CLICKED(kChangeSar, &CADC0PropPage::OnChangeSar)
ON_BN_CLICKED(kEnableBurst, &CADC0PropPage::OnEnableBurst)
ON_CBN_SELCHANGE(kPowerUpList, &CADC0PropPage::OnPowerUpTime)
ON_CBN_SELCHANGE(kTrackList, &CADC0PropPage::OnTrackTime)
ON_CBN_SELCHANGE(kRepeatList, &CADC0PropPage::OnRepeatCount)
ON_BN_CLICKED(kEnableAccumulator, &CADC0PropPage::OnEnableAccumulator)
ON_CBN_SELCHANGE(kShiftList, &CADC0PropPage::OnShiftJustify)
ON_BN_CLICKED(kGainHalf, &CADC0PropPage::OnGainHalf)
ON_BN_CLICKED(kGainOne, &CADC0PropPage::OnGainOne)
ON_BN_CLICKED(kLowPower, &CADC0PropPage::OnLowPower)
ON_CBN_SELCHANGE(kInputList, &CADC0PropPage::OnInput)
ON_BN_CLICKED(kConfigurePortIO, &CADC0PropPage::OnConfigurePortIO)
ON_BN_CLICKED(kConfigureInterrupts, &CADC0PropPage::OnConfigureAdcInterrupts)
ON_CONTROL_RANGE(EN_CHANGE, kGreaterHigh, kGreaterLow, &CADC0PropPage::OnChangeHexValue)
ON_CONTROL_RANGE(EN_CHANGE, kLessHigh, kLessHigh, &CADC0PropPage::OnChangeHexValue)
ON_CONTROL_RANGE(EN_CHANGE, kLessLow, kLessLow, &CADC0PropPage::OnChangeHexValue)
ON_COMMAND(kResetCommand, &CADC0PropPage::OnResetDefaults)
END_MESSAGE_MAP()

CADC0PropPage::CADC0PropPage() : CPropertyPage(23077) {}

void CADC0PropPage::DoDataExchange(CDataExchange*) {}

BOOL CADC0PropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const int id = DeviceId();
    const std::vector<CString>* list = nullptr;
    pinOffset = 0;
    if (id == 221 || id == 223) {
        pinOffset = 8;
        for (int i = 0; i < 8; ++i) SendDlgItemMessage(kInputList, CB_DELETESTRING, 15);
    } else if (IsSmallAbrelId(id)) {
        altPinList = TRUE;
        list = &kSmallAbrelInputs;
    } else if (IsBriskoId(id)) {
        pagedDevice = TRUE;
        list = &kBriskoInputs;
    }
    m_names = list ? *list : ResourceInputs();
    if (pinOffset) m_names.erase(m_names.begin() + 15, m_names.begin() + 23);
    if (list) {
        SendDlgItemMessage(kInputList, CB_RESETCONTENT);
        for (const CString& s : *list) SendDlgItemMessage(kInputList, CB_ADDSTRING, 0, LPARAM(LPCTSTR(s)));
    }
    m_codes = analog::AdcInputCodes(id);
    UpdateControls();
    return TRUE;
}

BOOL CADC0PropPage::OnSetActive() {
    UpdateSarClockDisplay();
    UpdateInterruptStatus();
    UpdateInputStatus();
    UpdateTrackingText();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CADC0PropPage::OnOK() {
    SetLegacyPrefix(periph, pagedDevice);
    CPropertyPage::OnOK();
}

void CADC0PropPage::RefreshPreview() { SetDlgItemText(kPreview, GetCodePreview()); }

void CADC0PropPage::SetCheck(int id, bool on) { CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }

UINT CADC0PropPage::Fclk() const {
    if (TestRegBits(kAdc0cn, 0x40)) return kBurstClock;
    return sysclk ? UINT(*sysclk) : 0;
}

// Reads the registers only: a mux code or start source that no control stands for leaves it as is.
void CADC0PropPage::UpdateControls() {
    SetCheck(kEnableAdc, TestRegBits(kAdc0cn, 0x80));
    SetCheck(kDelayedTracking, TestRegBits(kAdc0cf, 0x02));
    SetCheck(kEnable8Bit, TestRegBits(kAdc0cf, 0x04));
    SetCheck(kEnableAccumulator, TestRegBits(kAdc0ac, 0x40));
    SetCheck(kEnableBurst, TestRegBits(kAdc0cn, 0x40));
    SetCheck(kEnable12Bit, TestRegBits(kAdc0ac, 0x80));
    SetCheck(kLowPower, TestRegBits(kAdc0pwr, 0x80));
    const int source = GetRegValue(kAdc0cn) & 0x07;
    if (source <= 4) CheckRadioButton(kStartFirst, kStartLast, kStartFirst + source);
    const int code = GetRegValue(kAdc0mx) & 0x1F;
    for (size_t i = 0; i < m_codes.size(); ++i)
        if (m_codes[i] == code) {
            SendDlgItemMessage(kInputList, CB_SETCURSEL, WPARAM(i));
            break;
        }
    SendDlgItemMessage(kPowerUpList, CB_SETCURSEL, GetRegValue(kAdc0pwr) & 0x0F);
    SendDlgItemMessage(kRepeatList, CB_SETCURSEL, GetRegValue(kAdc0ac) & 0x07);
    SendDlgItemMessage(kShiftList, CB_SETCURSEL, (GetRegValue(kAdc0ac) >> 3) & 0x07);
    // Bits 7-6 set put the index past the list: no entry is selected.
    SendDlgItemMessage(kTrackList, CB_SETCURSEL, GetRegValue(kAdc0tk) ^ 0x3F);
    CheckRadioButton(kGainHalf, kGainOne, TestRegBits(kAdc0cf, 0x01) ? kGainOne : kGainHalf);
    const int id = DeviceId();
    const bool extended = id == 231 || id == 233;
    ShowItem(*this, kEnable12Bit, extended);
    ShowItem(*this, kLowPower, extended);
    SetDlgItemText(kAd0scBox, FormatRegField(kAdc0cf, 0xF8, 3));
    SetDlgItemText(kGreaterHigh, FormatRegField(kAdc0gth, 0xFF, 0));
    SetDlgItemText(kGreaterLow, FormatRegField(kAdc0gtl, 0xFF, 0));
    SetDlgItemText(kLessHigh, FormatRegField(kAdc0lth, 0xFF, 0));
    SetDlgItemText(kLessLow, FormatRegField(kAdc0ltl, 0xFF, 0));
    UpdateSarClockDisplay();
    UpdateInterruptStatus();
    UpdateInputStatus();
    UpdateTrackingText();
}

void CADC0PropPage::UpdateSarClockDisplay() {
    const int ad0sc = (GetRegValue(kAdc0cf) >> 3) & 0x1F;
    SetDlgItemText(kSarClockBox, FormatString("%u", analog::SarClock(Fclk(), ad0sc)));
}

void CADC0PropPage::UpdateInterruptStatus() {
    const BYTE eie1 = PeriphValue(interruptPeriph, kEie1);
    SetDlgItemText(kInterruptText, (eie1 & 0x08) ? "ADC0 Interrupt is Enabled" : "ADC0 Interrupt is Disabled");
    SetDlgItemText(kWindowInterruptText,
                   (eie1 & 0x04) ? "ADC0 Window Interrupt is Enabled" : "ADC0 Window Interrupt is Disabled");
}

void CADC0PropPage::UpdateInputStatus() {
    const LRESULT index = SendDlgItemMessage(kInputList, CB_GETCURSEL);
    if (index >= 0 && size_t(index) < m_codes.size()) {
        const CString name = size_t(index) < m_names.size() ? m_names[size_t(index)] : CString();
        if (name.GetLength() == 4 && name[0] == 'P' && name[2] == '.')
            ShowAnalogPinStatus((name[1] - '0') * 8 + (name[3] - '0'));
        else if (name == "Temp Sensor")
            SetDlgItemText(kInputStatus, "Selected: Temperature Sensor");
        else
            SetDlgItemText(kInputStatus, "Selected: " + name);
    }
    if ((GetRegValue(kAdc0cn) & 0x07) == 4)
        SetDlgItemText(kCnvstrStatus, (PeriphValue(portIOPeriph, kP0Skip) & 0x40)
                                          ? "P0.6 is Skipped For CNVSTR: Configured Properly"
                                          : "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly");
    else
        SetDlgItemText(kCnvstrStatus, "");
}

void CADC0PropPage::ShowAnalogPinStatus(int pin) {
    if (pin < 0 || pin > 22) return;
    const int port = pin / 8;
    const BYTE mask = BYTE(1u << (pin % 8));
    BOOL analog = FALSE, skipped = FALSE;
    CComparator0PropPage::GetPinMode(analog, skipped, kP0Mdin + port, kP0Skip + port, mask, mask, portIOPeriph);
    const char* text = analog ? (skipped ? "Pin is Analog and Skipped: Configured Properly"
                                         : "Pin is Analog and Not Skipped: NOT Configured Properly")
                              : (skipped ? "Pin is Digital and Skipped: NOT Configured Properly"
                                         : "Pin is Digital and Not Skipped: NOT Configured Properly");
    SetDlgItemText(kInputStatus, text);
}

void CADC0PropPage::UpdateTrackingText() {
    if (IsChecked(kDelayedTracking)) {
        SetDlgItemText(kTrackingHead, "Tracking initiated:");
        SetDlgItemText(kTrackingTail, "and lasts 3 SARs clocks, followed by conversion.");
        SetDlgItemText(kStartLast, "on rising edge of CNVSTR");
    } else {
        SetDlgItemText(kTrackingHead, "ADC conversion initiated:");
        SetDlgItemText(kTrackingTail, "");
        SetDlgItemText(kStartLast, "on rising edge of CNVSTR (Tracking occurs when CNVSTR is low)");
    }
}

// ADC0TK and ADC0PWR sit on the configuration page: switch there before the first that is
// written and back after the last.
void CADC0PropPage::UpdateSfrPaging() {
    Reg* tk = RegAt(kAdc0tk);
    Reg* pwr = RegAt(kAdc0pwr);
    for (Reg* r : {tk, pwr})
        if (r) {
            r->cBefore.Empty();
            r->asmBefore.Empty();
            r->cAfter.Empty();
            r->asmAfter.Empty();
        }
    Reg* tkChanged = tk && tk->value != tk->resetValue ? tk : nullptr;
    Reg* pwrChanged = pwr && pwr->value != pwr->resetValue ? pwr : nullptr;
    if (Reg* first = tkChanged ? tkChanged : pwrChanged) {
        first->cBefore = kConfigBeforeC;
        first->asmBefore = kConfigBeforeAsm;
    }
    if (Reg* last = pwrChanged ? pwrChanged : tkChanged) {
        last->cAfter = kLegacyPageC;
        last->asmAfter = kLegacyPageAsm;
    }
}

void CADC0PropPage::OnEnableAdc() {
    SetRegBits(IsChecked(kEnableAdc), kAdc0cn, 0x80);
    RefreshPreview();
}

void CADC0PropPage::OnEnable8Bit() {
    const BOOL on = IsChecked(kEnable8Bit);
    SetRegBits(on, kAdc0cf, 0x04);
    for (int pos : {int(kAdc0gtl), int(kAdc0ltl)})
        if (Reg* r = RegAt(pos)) r->value = on ? 0 : r->resetValue;
    SetDlgItemText(kGreaterLow, FormatRegField(kAdc0gtl, 0xFF, 0));
    SetDlgItemText(kLessLow, FormatRegField(kAdc0ltl, 0xFF, 0));
    RefreshPreview();
}

void CADC0PropPage::OnEnable12Bit() {
    SetRegBits(IsChecked(kEnable12Bit), kAdc0ac, 0x80);
    RefreshPreview();
}

void CADC0PropPage::OnDelayedTracking() {
    SetRegBits(IsChecked(kDelayedTracking), kAdc0cf, 0x02);
    UpdateTrackingText();
    RefreshPreview();
}

void CADC0PropPage::OnStartSource(UINT id) {
    SetRegField(kAdc0cn, 0x07, BYTE(int(id) - kStartFirst));
    UpdateInputStatus();
    RefreshPreview();
}

void CADC0PropPage::OnChangeAd0sc() {
    CString text;
    GetDlgItemText(kAd0scBox, text);
    if (!ValidateHex(text, 2)) SetDlgItemText(kAd0scBox, text);
    GetDlgItemText(kAd0scBox, text);
    const UINT v = HexToInt(text, 2) & 0xFF;
    if (v <= 31) {
        SetRegField(kAdc0cf, 0xF8, BYTE(v << 3));
    } else {
        SetDlgItemText(kAd0scBox, "1F");
        SetRegField(kAdc0cf, 0xF8, BYTE(31 << 3));
        MessageBox(kAd0scTooLarge, "", MB_OK | MB_ICONWARNING);
    }
    UpdateSarClockDisplay();
    RefreshPreview();
}

void CADC0PropPage::OnChangeSar() {
    CCalculateSARDlg dlg(nullptr);
    dlg.periph = periph;
    dlg.fclk = Fclk();
    if (dlg.DoModal() == IDOK) {
        SetDlgItemText(kAd0scBox, FormatRegField(kAdc0cf, 0xF8, 3));
        RefreshPreview();
    }
    if (CDeviceDocument* doc = GetDeviceDocument(); doc && portIOPeriph) doc->GetPeripheral(portIOPeriph, kPortIO);
    UpdateSarClockDisplay();
}

void CADC0PropPage::OnEnableBurst() {
    SetRegBits(IsChecked(kEnableBurst), kAdc0cn, 0x40);
    UpdateSarClockDisplay();
    RefreshPreview();
}

void CADC0PropPage::OnPowerUpTime() {
    const LRESULT index = SendDlgItemMessage(kPowerUpList, CB_GETCURSEL);
    if (index < 0) return;
    SetRegField(kAdc0pwr, 0x0F, BYTE(index & 0x0F));
    UpdateSfrPaging();
    RefreshPreview();
}

void CADC0PropPage::OnTrackTime() {
    const LRESULT index = SendDlgItemMessage(kTrackList, CB_GETCURSEL);
    if (index < 0) return;
    SetRegField(kAdc0tk, 0x3F, BYTE((index ^ 0x3F) & 0x3F));
    UpdateSfrPaging();
    RefreshPreview();
}

void CADC0PropPage::OnRepeatCount() {
    const LRESULT index = SendDlgItemMessage(kRepeatList, CB_GETCURSEL);
    if (index < 0) return;
    const BYTE ac = GetRegValue(kAdc0ac);
    if (index > 0 && (ac & 0x07) == 0 && ((ac >> 3) & 0x07) == 4 &&
        MessageBox(kRepeatWarning, "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        SendDlgItemMessage(kRepeatList, CB_SETCURSEL, ac & 0x07);
        return;
    }
    SetRegField(kAdc0ac, 0x07, BYTE(index & 0x07));
    RefreshPreview();
}

void CADC0PropPage::OnEnableAccumulator() {
    SetRegBits(IsChecked(kEnableAccumulator), kAdc0ac, 0x40);
    RefreshPreview();
}

void CADC0PropPage::OnShiftJustify() {
    const LRESULT index = SendDlgItemMessage(kShiftList, CB_GETCURSEL);
    if (index < 0) return;
    const BYTE ac = GetRegValue(kAdc0ac);
    if (index == 4 && (ac & 0x07) != 0 && MessageBox(kJustifyWarning, "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        SendDlgItemMessage(kShiftList, CB_SETCURSEL, (ac >> 3) & 0x07);
        return;
    }
    SetRegField(kAdc0ac, 0x38, BYTE((index & 0x07) << 3));
    RefreshPreview();
}

void CADC0PropPage::OnGainHalf() {
    SetRegBits(FALSE, kAdc0cf, 0x01);
    RefreshPreview();
}

void CADC0PropPage::OnGainOne() {
    SetRegBits(TRUE, kAdc0cf, 0x01);
    RefreshPreview();
}

void CADC0PropPage::OnLowPower() {
    SetRegBits(IsChecked(kLowPower), kAdc0pwr, 0x80);
    RefreshPreview();
}

void CADC0PropPage::OnInput() {
    const LRESULT index = SendDlgItemMessage(kInputList, CB_GETCURSEL);
    if (index < 0 || size_t(index) >= m_codes.size()) return;
    SetRegField(kAdc0mx, 0x1F, BYTE(m_codes[size_t(index)]));
    UpdateInputStatus();
    RefreshPreview();
}

void CADC0PropPage::OnConfigurePortIO() {
    if (ConfigurePortIO(portIOPeriph)) UpdateInputStatus();
}

void CADC0PropPage::OnConfigureAdcInterrupts() {
    if (RunNestedInterrupts(interruptPeriph) == IDOK) UpdateInterruptStatus();
}

void CADC0PropPage::OnChangeHexValue(UINT id) {
    int reg = -1;
    switch (int(id)) {
    case kGreaterHigh: reg = kAdc0gth; break;
    case kGreaterLow: reg = kAdc0gtl; break;
    case kLessHigh: reg = kAdc0lth; break;
    case kLessLow: reg = kAdc0ltl; break;
    default: return;
    }
    CString text;
    GetDlgItemText(int(id), text);
    if (!ValidateHex(text, 2)) SetDlgItemText(int(id), text);
    GetDlgItemText(int(id), text);
    SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
    RefreshPreview();
}

void CADC0PropPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    for (int pos = 0; pos < kRegisterCount; ++pos)
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    UpdateControls();
    RefreshPreview();
}

// =============================================================================================
// Calculate SAR

BEGIN_MESSAGE_MAP(CCalculateSARDlg, CDialog)
ON_BN_CLICKED(23424, &CCalculateSARDlg::OnChangeClockFrequency)
END_MESSAGE_MAP()

CCalculateSARDlg::CCalculateSARDlg(CWnd* parent) : CDialog(23078, parent) {}

void CCalculateSARDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 23694, targetFrequency);
    DDX_Text(dx, 23420, fclk);
}

void CCalculateSARDlg::OnOK() {
    UpdateData(TRUE);
    if (targetFrequency == 0 || fclk == 0) {
        MessageBox("Error: Invalid Input Values.", "", MB_OK | MB_ICONWARNING);
    } else {
        const int value = analog::SarDivider(fclk, targetFrequency);
        if (value < 0) {
            MessageBox("Error: Invalid SAR Value Using Current SYSCLK Frequency.", "", MB_OK | MB_ICONWARNING);
        } else {
            ad0sc = value;
            if (MessageBox(FormatString("Change AD0SC Data to:\n\n AD0SC = %02X", ad0sc), "",
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
                SetRegField(CADC0PropPage::kAdc0cf, 0xF8, BYTE(ad0sc << 3));
                EndDialog(IDOK);
            }
        }
    }
    UpdateData(FALSE);
}

void CCalculateSARDlg::OnChangeClockFrequency() {
    if (periph && TestRegBits(CADC0PropPage::kAdc0cn, 0x40)) {
        MessageBox("In Burst mode the SAR input clock (FCLK) is the 20 MHz Low Power Oscillator.\n"
                   "You must disable Burst Mode before changes to SYSCLK will affect FCLK.",
                   "", MB_OK | MB_ICONWARNING);
        return;
    }
    CDeviceDocument* doc = GetDeviceDocument();
    if (RunOscillatorsSheet(doc) != IDOK) return;
    fclk = UINT(doc->clocks[0]);
    SetDlgItemText(23420, FormatString("%d", doc->clocks[0]));
}

// =============================================================================================
// Voltage reference page

IMPLEMENT_DYNCREATE(CVoltageReferencePropPage, CVoltageReferencePage)

CVoltageReferencePropPage::CVoltageReferencePropPage() : CVoltageReferencePage(kVoltageReference, kContext) {}

// =============================================================================================
// Current reference page

IMPLEMENT_DYNCREATE(CCurrentReference0PropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCurrentReference0PropPage, CPropertyPage)
ON_BN_CLICKED(kSource, &CCurrentReference0PropPage::OnCurrentSource)
ON_BN_CLICKED(kSink, &CCurrentReference0PropPage::OnCurrentSink)
ON_BN_CLICKED(kLowPowerMode, &CCurrentReference0PropPage::OnLowPower)
ON_BN_CLICKED(kHighCurrentMode, &CCurrentReference0PropPage::OnHighCurrent)
ON_EN_CHANGE(kValueBox, &CCurrentReference0PropPage::OnChangeValue)
ON_BN_CLICKED(kChangeCurrent, &CCurrentReference0PropPage::OnChangeCurrent)
ON_BN_CLICKED(kEnhancedOn, &CCurrentReference0PropPage::OnEnhancedOn)
ON_BN_CLICKED(kEnhancedOff, &CCurrentReference0PropPage::OnEnhancedOff)
ON_CBN_SELCHANGE(kPwmSource, &CCurrentReference0PropPage::OnPwmSource)
ON_BN_CLICKED(kConfigurePortIO, &CCurrentReference0PropPage::OnConfigurePortIO)
ON_COMMAND(kResetCommand, &CCurrentReference0PropPage::OnResetDefaults)
END_MESSAGE_MAP()

CCurrentReference0PropPage::CCurrentReference0PropPage() : CPropertyPage(23074) {}

BOOL CCurrentReference0PropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CCurrentReference0PropPage::OnSetActive() {
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void CCurrentReference0PropPage::OnOK() {
    SetLegacyPrefix(periph, IsBriskoId(DeviceId()));
    CPropertyPage::OnOK();
}

void CCurrentReference0PropPage::UpdateControls() {
    CheckRadioButton(kSource, kSink, TestRegBits(kIref0cn, 0x80) ? kSink : kSource);
    CheckRadioButton(kLowPowerMode, kHighCurrentMode, TestRegBits(kIref0cn, 0x40) ? kHighCurrentMode : kLowPowerMode);
    const bool brisko = IsBriskoId(DeviceId());
    for (int id : {kEnhancedGroup, kEnhancedOn, kEnhancedOff, kPwmGroup, kPwmLabel, kPwmSource})
        ShowItem(*this, id, brisko);
    if (brisko) {
        CheckRadioButton(kEnhancedOn, kEnhancedOff, TestRegBits(kIref0cf, 0x80) ? kEnhancedOn : kEnhancedOff);
        SendDlgItemMessage(kPwmSource, CB_SETCURSEL, GetRegValue(kIref0cf) & 0x07);
    }
    UpdateCurrentDisplay();
    UpdateValueDisplay();
    UpdatePinStatus();
}

void CCurrentReference0PropPage::UpdateCurrentDisplay() {
    const int current = analog::ReferenceCurrent(GetRegValue(kIref0cn));
    SetDlgItemText(kCurrentBox, FormatString("%d", current));
    SetDlgItemText(kCurrentUnit, current != 0 ? "microAmps" : "(low power state)");
}

void CCurrentReference0PropPage::UpdateValueDisplay() {
    SetDlgItemText(kValueBox, FormatString("%02X", GetRegValue(kIref0cn) & 0x3F));
}

void CCurrentReference0PropPage::UpdatePinStatus() {
    SetDlgItemText(kIrefPinStatus, NamedPinStatus("P0.7", "IREF0", 7, portIOPeriph));
}

void CCurrentReference0PropPage::OnCurrentSource() {
    SetRegBits(FALSE, kIref0cn, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCurrentReference0PropPage::OnCurrentSink() {
    SetRegBits(TRUE, kIref0cn, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCurrentReference0PropPage::OnLowPower() {
    SetRegBits(FALSE, kIref0cn, 0x40);
    UpdateCurrentDisplay();
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCurrentReference0PropPage::OnHighCurrent() {
    SetRegBits(TRUE, kIref0cn, 0x40);
    UpdateCurrentDisplay();
    SetDlgItemText(kPreview, GetCodePreview());
}

// Only values up to 0x3F reach the register; anything else puts the register's value back.
void CCurrentReference0PropPage::OnChangeValue() {
    CString text;
    GetDlgItemText(kValueBox, text);
    const BOOL valid = ValidateHex(text, 2);
    const UINT value = HexToInt(text, 2);
    if (!valid) {
        UpdateValueDisplay();
    } else if (value <= 0x3F) {
        SetRegField(kIref0cn, 0x3F, BYTE(value));
    } else {
        ::MessageBox(nullptr, FormatString("Error: Exceeded Max Value %02X", 63), "", MB_OK | MB_ICONWARNING);
        UpdateValueDisplay();
    }
    UpdateCurrentDisplay();
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCurrentReference0PropPage::OnChangeCurrent() {
    CReferenceCurrentDlg dlg(nullptr);
    dlg.periph = periph;
    if (dlg.DoModal() == IDOK) {
        UpdateValueDisplay();
        UpdateCurrentDisplay();
        SetDlgItemText(kPreview, GetCodePreview());
    }
}

void CCurrentReference0PropPage::OnEnhancedOn() {
    SetRegBits(TRUE, kIref0cf, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCurrentReference0PropPage::OnEnhancedOff() {
    SetRegBits(FALSE, kIref0cf, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCurrentReference0PropPage::OnPwmSource() {
    const LRESULT index = SendDlgItemMessage(kPwmSource, CB_GETCURSEL);
    if (index < 0) return;
    SetRegField(kIref0cf, 0x07, BYTE(index & 0x07));
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCurrentReference0PropPage::OnConfigurePortIO() {
    if (ConfigurePortIO(portIOPeriph)) UpdatePinStatus();
}

void CCurrentReference0PropPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    if (periph)
        for (Reg& r : periph->regs) r.value = r.resetValue;
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// Reference Current dialog

CReferenceCurrentDlg::CReferenceCurrentDlg(CWnd* parent) : CDialog(23091, parent) {}

void CReferenceCurrentDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kTargetCurrentBox, targetCurrent); }

void CReferenceCurrentDlg::OnOK() {
    UpdateData(TRUE);
    const bool high = TestRegBits(kIref0cn, 0x40);
    const int step = high ? 8 : 1;
    const int value = analog::ReferenceCurrentValue(targetCurrent, high);
    if (value < 0) {
        ::MessageBox(nullptr,
                     FormatString("Error: Invalid Reference Current\nMinumum Value 0 (low power state)\n"
                                  "Maximum Value %d microAmps\nStep size %d microAmps",
                                  63 * step, step),
                     "", MB_OK | MB_ICONWARNING);
    } else if (MessageBox(FormatString("Change IREF0 DATA to:\n\n IREF0DAT = %02X", value), "",
                          MB_YESNO | MB_ICONQUESTION) == IDYES) {
        SetRegField(kIref0cn, 0x3F, BYTE(value));
        EndDialog(IDOK);
    }
    SetLegacyPrefix(periph, IsBriskoId(DeviceId()));
    UpdateData(FALSE);
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

constexpr DWORD kHexStyle = ES_CENTER | ES_UPPERCASE | ES_AUTOHSCROLL;
constexpr DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY;
constexpr int kTitle = 13, kPitch = 12, kRowCy = 10, kButtonCy = 14;

DWORD RadioStyle(bool first) { return BS_AUTORADIOBUTTON | (first ? DWORD(WS_GROUP) : 0); }

DlgTemplate Page(UINT id, const char* caption, int cx, int cy, std::vector<DlgItem> items, int previewY) {
    DlgTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.items = std::move(items);
    t.items.push_back(At(Preview(kPreview), 7, previewY, cx - 14, cy - 7 - previewY));
    return t;
}

DlgTemplate AdcTemplate() {
    std::vector<DlgItem> items;
    // Left column.
    const int lx = 7, lcx = 262, li = lx + 8, lin = lcx - 16;
    int y = 4;
    items.push_back(At(Group("ADC0 Control", {At(Check(kEnableAdc, "Enable ADC0"), li, y + kTitle, 120, kRowCy),
                                              At(Check(kEnable8Bit, "Enable 8-bit ADC Mode"), li, y + kTitle + kPitch, 120, kRowCy),
                                              At(Check(kEnable12Bit, "Enable 12-bit ADC Mode"), li + 124, y + kTitle + kPitch, 120, kRowCy),
                                              At(Check(kDelayedTracking, "Enable Delayed Tracking Mode"), li, y + kTitle + 2 * kPitch, 120, kRowCy),
                                              At(Check(kLowPower, "Enable Lower Power Mode"), li + 124, y + kTitle + 2 * kPitch, 120, kRowCy)}),
                       lx, y, lcx, kTitle + 3 * kPitch + 2));
    y += items.back().cy + 3;
    {
        static const char* const kStarts[5] = {"every write of '1' to AD0BUSY", "on overflow of Timer 0",
                                               "on overflow of Timer 2", "on overflow of Timer 3",
                                               "when CNVSTR is logic low"};
        std::vector<DlgItem> c;
        c.push_back(At(Label("ADC conversion initiated:", kTrackingHead), li, y + kTitle, lin, 8));
        for (int i = 0; i < 5; ++i)
            c.push_back(At(Radio(UINT(kStartFirst + i), kStarts[i], RadioStyle(i == 0)), li + 6,
                           y + kTitle + 10 + kPitch * i, lin - 6, kRowCy));
        c.push_back(At(Label("", kTrackingTail), li, y + kTitle + 10 + 5 * kPitch, lin, 8));
        c.push_back(At(Label("", kCnvstrStatus), li, y + kTitle + 20 + 5 * kPitch, lin, 8));
        items.push_back(At(Group("Start of Conversion", std::move(c)), lx, y, lcx, kTitle + 32 + 5 * kPitch));
    }
    y += items.back().cy + 3;
    items.push_back(At(Group("SAR Conversion Clock",
                             {At(Label("AD0SC Value (Hex)"), li, y + kTitle + 2, 66, 8),
                              At(Edit(kAd0scBox, kHexStyle), li + 68, y + kTitle, 24, 12),
                              At(Push(kChangeSar, "Change SAR"), li + 100, y + kTitle - 1, 60, kButtonCy),
                              At(Label("SAR Clock:"), li, y + kTitle + 20, 66, 8),
                              At(Edit(kSarClockBox, kReadOnly), li + 68, y + kTitle + 18, 60, 12),
                              At(Label("Hz"), li + 132, y + kTitle + 20, 16, 8)}),
                       lx, y, lcx, kTitle + 36));
    y += items.back().cy + 3;
    items.push_back(At(Group("Burst Mode",
                             {At(Check(kEnableBurst, "Enable Burst Mode"), li, y + kTitle, 120, kRowCy),
                              At(Label("Power-up time:"), li, y + kTitle + kPitch + 4, 60, 8),
                              At(Combo(kPowerUpList, PowerUpTimes()), li + 62, y + kTitle + kPitch + 2, 60, 12),
                              At(Label("Track time:"), li + 130, y + kTitle + kPitch + 4, 48, 8),
                              At(Combo(kTrackList, TrackTimes()), li + 180, y + kTitle + kPitch + 2, 60, 12)}),
                       lx, y, lcx, kTitle + kPitch + 20));
    const int leftBottom = y + items.back().cy;

    // Right column.
    const int rx = lx + lcx + 6, rcx = 212, ri = rx + 8, rin = rcx - 16;
    y = 4;
    items.push_back(At(Group("Accumulator",
                             {At(Check(kEnableAccumulator, "Enable ADC Accumulator"), ri, y + kTitle, rin, kRowCy),
                              At(Label("Repeat Count:"), ri, y + kTitle + kPitch + 2, rin, 8),
                              At(Combo(kRepeatList, kRepeatCounts), ri, y + kTitle + 2 * kPitch, rin, 12),
                              At(Label("Shift and Justify:"), ri, y + kTitle + 3 * kPitch + 4, rin, 8),
                              At(Combo(kShiftList, kShifts), ri, y + kTitle + 4 * kPitch + 2, rin, 12)}),
                       rx, y, rcx, kTitle + 5 * kPitch + 8));
    y += items.back().cy + 3;
    items.push_back(At(Group("Amplifier Gain", {At(Radio(kGainHalf, "Gain = 0.5", RadioStyle(true)), ri, y + kTitle, 80, kRowCy),
                                                At(Radio(kGainOne, "Gain = 1", RadioStyle(false)), ri + 90, y + kTitle, 80, kRowCy)}),
                       rx, y, rcx, kTitle + kPitch + 2));
    y += items.back().cy + 3;
    {
        std::vector<CString> inputs = ResourceInputs();
        items.push_back(At(Group("Input Select",
                                 {At(Label("Input:"), ri, y + kTitle + 2, 24, 8),
                                  At(Combo(kInputList, std::move(inputs)), ri + 26, y + kTitle, 100, 12),
                                  At(Label("", kInputStatus), ri, y + kTitle + 16, rin, 8),
                                  At(Push(kConfigurePortIO, "Configure Port I/O"), ri, y + kTitle + 28, 90, kButtonCy)}),
                           rx, y, rcx, kTitle + 46));
    }
    y += items.back().cy + 3;
    items.push_back(At(Group("Window Compare (Hex)",
                             {At(Label("Greater Than:"), ri, y + kTitle + 2, 56, 8),
                              At(Edit(kGreaterHigh, kHexStyle), ri + 60, y + kTitle, 24, 12),
                              At(Edit(kGreaterLow, kHexStyle), ri + 88, y + kTitle, 24, 12),
                              At(Label("Less Than:"), ri, y + kTitle + 18, 56, 8),
                              At(Edit(kLessHigh, kHexStyle), ri + 60, y + kTitle + 16, 24, 12),
                              At(Edit(kLessLow, kHexStyle), ri + 88, y + kTitle + 16, 24, 12),
                              At(Label("High / Low Byte"), ri + 118, y + kTitle + 10, 70, 8)}),
                       rx, y, rcx, kTitle + 32));
    y += items.back().cy + 3;
    items.push_back(At(Group("ADC Interrupts",
                             {At(Label("", kInterruptText), ri, y + kTitle, rin, 8),
                              At(Label("", kWindowInterruptText), ri, y + kTitle + 11, rin, 8),
                              At(Push(kConfigureInterrupts, "Configure ADC Interrupts"), ri, y + kTitle + 23, 100, kButtonCy)}),
                       rx, y, rcx, kTitle + 41));
    const int rightBottom = y + items.back().cy;
    const int previewY = std::max(leftBottom, rightBottom) + 5;
    return Page(23077, "ADC0", rx + rcx + 7, previewY + 62, std::move(items), previewY);
}

DlgTemplate SarTemplate() {
    return CalculatorTemplate(23078, "Calculate SAR", {"Target SAR Frequency", 23694, ES_NUMBER | ES_AUTOHSCROLL},
                              {"FCLK Frequency", 23420, ES_NUMBER | ES_AUTOHSCROLL | ES_READONLY});
}

DlgTemplate CurrentTemplate() {
    const int cx = 330, x = 7, half = (cx - 14 - 6) / 2, x2 = x + half + 6;
    std::vector<DlgItem> items;
    int y = 4;
    items.push_back(At(Group("Current Direction",
                             {At(Radio(kSource, "Current Source", RadioStyle(true)), x + 8, y + kTitle, half - 16, kRowCy),
                              At(Radio(kSink, "Current Sink", RadioStyle(false)), x + 8, y + kTitle + kPitch, half - 16, kRowCy)}),
                       x, y, half, kTitle + 2 * kPitch + 2));
    items.push_back(At(Group("Current Range",
                             {At(Radio(kLowPowerMode, "Low Power Mode", RadioStyle(true)), x2 + 8, y + kTitle, half - 16, kRowCy),
                              At(Radio(kHighCurrentMode, "High Current Mode", RadioStyle(false)), x2 + 8, y + kTitle + kPitch,
                                 half - 16, kRowCy)}),
                       x2, y, half, kTitle + 2 * kPitch + 2));
    y += items.back().cy + 3;
    items.push_back(At(Group("Output Current",
                             {At(Label("IREF0DAT Value (Hex)"), x + 8, y + kTitle + 2, 80, 8),
                              At(Edit(kValueBox, kHexStyle), x + 90, y + kTitle, 24, 12),
                              At(Push(kChangeCurrent, "Change Current"), x + 122, y + kTitle - 1, 70, kButtonCy),
                              At(Edit(kCurrentBox, kReadOnly), x + 200, y + kTitle, 40, 12),
                              At(Label("microAmps", kCurrentUnit), x + 244, y + kTitle + 2, 68, 8)}),
                       x, y, cx - 14, kTitle + 19));
    y += items.back().cy + 3;
    items.push_back(At(Group("Enhanced Mode",
                             {At(Radio(kEnhancedOn, "Enhanced Mode enabled", RadioStyle(true)), x + 8, y + kTitle, half - 16, kRowCy),
                              At(Radio(kEnhancedOff, "Enhanced Mode disabled", RadioStyle(false)), x + 8, y + kTitle + kPitch,
                                 half - 16, kRowCy)},
                             kEnhancedGroup),
                       x, y, half, kTitle + 2 * kPitch + 2));
    items.push_back(At(Group("PWM Source Select",
                             {At(Label("Fine-tuning control signal:", kPwmLabel), x2 + 8, y + kTitle, half - 16, 8),
                              At(Combo(kPwmSource, {"CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "CEX5"}), x2 + 8, y + kTitle + 11, 60, 12)},
                             kPwmGroup),
                       x2, y, half, kTitle + 2 * kPitch + 2));
    y += items.back().cy + 3;
    items.push_back(At(Group("Output Pin",
                             {At(Label("", kIrefPinStatus), x + 8, y + kTitle, cx - 30, 8),
                              At(Push(kConfigurePortIO, "Configure Port I/O"), x + 8, y + kTitle + 11, 90, kButtonCy)}),
                       x, y, cx - 14, kTitle + 29));
    const int previewY = y + items.back().cy + 5;
    return Page(23074, "Current Reference", cx, previewY + 56, std::move(items), previewY);
}

DlgTemplate ReferenceCurrentTemplate() {
    DlgTemplate d;
    d.id = 23091;
    d.caption = "Reference Current";
    d.cx = 200;
    d.cy = 40;
    d.items = {
        At(Group("Target Current", {At(Edit(kTargetCurrentBox, ES_NUMBER | ES_AUTOHSCROLL), 15, 16, 60, 12),
                                    At(Label("microAmps"), 79, 18, 40, 8)}),
           7, 2, 122, 31),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 137, 6, 56, kButtonCy),
        At(Push(IDCANCEL, "Cancel"), 137, 22, 56, kButtonCy),
    };
    return d;
}

} // namespace

void AddAnalogTemplates(CResourceModule& module) {
    module.AddDialog(AdcTemplate());
    module.AddDialog(SarTemplate());
    module.AddDialog(pages::VoltageReferenceTemplate(kVoltageReference, kPreview));
    module.AddDialog(CurrentTemplate());
    module.AddDialog(ReferenceCurrentTemplate());
}

} // namespace abrel
