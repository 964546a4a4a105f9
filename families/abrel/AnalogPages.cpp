#include "AnalogPages.h"

#include "PageCommon.h"
#include "DeviceDlg.h"
#include "Host.h"

#include "AbrelDocs.h"
#include "Context.h"
#include "ComparatorPages.h"
#include "CrossbarPages.h"

#include <algorithm>

namespace abrel {

using pages::CAdc0Page;
using pages::CVoltageReferencePage;

namespace {

constexpr int kConfigurePortIO = 23545;

// Port I/O positions: PnMDIN at 0-2, PnSKIP at 6-8.
enum : int { kP0Mdin = 0, kP0Skip = 6 };

int DeviceId() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc ? doc->deviceId : 0;
}

bool IsSmallAbrelId(int id) { return id >= 0x02000000 && id <= 0x02000009; }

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

// The input list of the dialog, shortened on the 221/223 parts, or a part group's own list.
pages::AdcInputList AdcInputs(int id) {
    std::vector<CString> names;
    if (id == 221 || id == 223) {
        names = ResourceInputs();
        names.erase(names.begin() + 15, names.begin() + 23);
    } else {
        names = IsSmallAbrelId(id) ? kSmallAbrelInputs : IsBriskoId(id) ? kBriskoInputs : ResourceInputs();
    }
    return {std::move(names), analog::AdcInputCodes(id)};
}

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 23078,
    .targetBox = 23694,
    .fclkBox = 23420,
    .changeClock = 23424,
    .adc0cf = 1,
    .adc0cn = 2,
    .burstMode = true,
};

const pages::Adc0Binding kAdc0 = {
    .dialogId = 23077,
    .enableAdc = 23690,
    .enable8Bit = 23688,
    .delayedTracking = 23691,
    .startRadios = {23702, 23703, 23704, 23705, 23706},
    .startTexts = {"every write of '1' to AD0BUSY", "on overflow of Timer 0", "on overflow of Timer 2",
                   "on overflow of Timer 3", "when CNVSTR is logic low"},
    .trackingHead = 23692,
    .trackingTail = 23693,
    .cnvstrStatus = 23726,
    .ad0scBox = 23696,
    .changeSar = 23695,
    .sarClockBox = 23694,
    .gainHalf = 23707,
    .gainOne = 23708,
    .inputList = 23593,
    .inputStatus = 23556,
    .configurePortIO = kConfigurePortIO,
    .configureInterrupts = 23697,
    .interruptText = 23698,
    .windowInterruptText = 23699,
    .greaterHigh = 23700,
    .greaterLow = 23701,
    .lessHigh = 23687,
    .lessLow = 23689,
    .enable12Bit = 23709,
    .lowPower = 23711,
    .enableBurst = 23584,
    .powerUpList = 23344,
    .trackList = 23347,
    .enableAccumulator = 23710,
    .repeatList = 23345,
    .shiftList = 23346,
    .adc0mx = 0,
    .adc0cf = 1,
    .adc0cn = 2,
    .adc0ac = 3,
    .adc0tk = 4,
    .adc0pwr = 5,
    .adc0gth = 6,
    .adc0gtl = 7,
    .adc0lth = 8,
    .adc0ltl = 9,
    .registerCount = 10,
    .eightBitReg = 1,
    .eightBitMask = 0x04,
    .trackingReg = 1,
    .trackingMask = 0x02,
    .inputs = AdcInputs,
    .extendedModes = [](int id) { return id == 231 || id == 233; },
    .legacyPaged = IsBriskoId,
    .sar = &kCalculateSar,
};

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

IMPLEMENT_FAMILY_CLASS(CADC0PropPage, CAdc0Page, kAdc0, kContext)

// =============================================================================================
// Voltage reference page

IMPLEMENT_FAMILY_CLASS(CVoltageReferencePropPage, CVoltageReferencePage, kVoltageReference, kContext)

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
    module.AddDialog(pages::Adc0Template(kAdc0, kPreview));
    module.AddDialog(pages::SarCalculatorTemplate(kCalculateSar));
    module.AddDialog(pages::VoltageReferenceTemplate(kVoltageReference, kPreview));
    module.AddDialog(CurrentTemplate());
    module.AddDialog(ReferenceCurrentTemplate());
}

} // namespace abrel
