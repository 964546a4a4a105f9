#include "ComparatorPages.h"

#include "PageCommon.h"
#include "AbrelDocs.h"
#include "CrossbarPages.h"
#include "DeviceDlg.h"
#include "InterruptPages.h"

namespace abrel {

namespace {

const char* const kLoopDeclaration = "    int i = 0;\r\n";
const char* const kLegacyC = "    SFRPAGE   = LEGACY_PAGE;\r\n";
const char* const kLegacyAsm = "    mov  SFRPAGE,   #LEGACY_PAGE\r\n";

// Positions in the port I/O and interrupt records.
enum : int { kP0Mdin = 0, kP0Skip = 6, kXbr0 = 12 };
enum : int { kEIE1 = 1, kEIE2 = 3 };

BYTE ValueAt(const Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return 0;
    return p->regs[size_t(pos)].value;
}

int DeviceId() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc ? doc->deviceId : 0;
}

bool IsSmallAbrelId(int id) { return id >= 0x02000000 && id <= 0x02000009; }

} // namespace

// =============================================================================================
// Comparator input lists

namespace cmpinput {

namespace {

const char* const kTactaraStatus = "Selected:\nCapacitive Tactara Compare";
const char* const kHalfStatus = "Selected:\nVDD/DC+\ndivided by 2";
const char* const kVbatStatus = "Selected:\nVBAT Supply Voltage";
const char* const kVddStatus = "Selected:\nVDD/DC+\nSupply Voltage";
const char* const kDigitalStatus = "Selected:\nDigital Supply Voltage";
const char* const kGroundStatus = "Selected:\nGround";
const char* const kVddSupplyStatus = "Selected:\nVDD Supply Voltage";

Entry Pin(const char* text, int code, int pin) { return {text, code, pin, ""}; }
Entry Source(const char* text, int code, const char* status) { return {text, code, -1, status}; }

const std::vector<Entry> kDefaultPositive = {
    Pin("P0.0", 0, 0),   Pin("P0.2", 1, 2),   Pin("P0.4", 2, 4),   Pin("P0.6", 3, 6),
    Pin("P1.0", 4, 8),   Pin("P1.2", 5, 10),  Pin("P1.4", 6, 12),  Pin("P1.6", 7, 14),
    Pin("P2.0", 8, 16),  Pin("P2.2", 9, 18),  Pin("P2.4", 10, 20), Pin("P2.6", 11, 22),
    Source("Tactara", 0xC, kTactaraStatus), Source("VDD/DC+ / 2", 0xD, kHalfStatus),
    Source("VBAT", 0xE, kVbatStatus),       Source("VDD/DC+", 0xF, kVddStatus)};

const std::vector<Entry> kDefaultNegative = {
    Pin("P0.1", 0, 1),   Pin("P0.3", 1, 3),   Pin("P0.5", 2, 5),  Pin("P0.7", 3, 7),
    Pin("P1.1", 4, 9),   Pin("P1.3", 5, 11),  Pin("P1.5", 6, 13), Pin("P1.7", 7, 15),
    Pin("P2.1", 8, 17),  Pin("P2.3", 9, 19),  Pin("P2.5", 10, 21),
    Source("Tactara", 0xC, kTactaraStatus), Source("VDD/DC+ / 2", 0xD, kHalfStatus),
    Source("VREG", 0xE, kDigitalStatus),    Source("Ground", 0xF, kGroundStatus)};

const std::vector<Entry> kAltPositive = {
    Pin("P1.0", 0x4, 8), Source("Compare", 0xC, kTactaraStatus), Source("VDD divided by 2", 0xD, kHalfStatus),
    Source("VDD Supply Voltage", 0xE, kVddSupplyStatus), Source("VDD Supply Voltage", 0xF, kVddSupplyStatus)};

const std::vector<Entry> kAltNegative = {
    Pin("P1.1", 0x4, 9), Source("Compare", 0xC, kTactaraStatus), Source("VDD divided by 2", 0xD, kHalfStatus),
    Source("Digital Supply Voltage", 0xE, kDigitalStatus), Source("Ground", 0xF, kGroundStatus)};

const std::vector<Entry> kBriskoPositive = {
    Pin("P0.0", 0x0, 0),  Pin("P0.2", 0x1, 2),  Pin("P0.4", 0x2, 4),  Pin("P0.6", 0x3, 6),
    Pin("P1.4", 0x6, 12), Pin("P1.6", 0x7, 14), Pin("P2.0", 0x8, 16), Pin("P2.2", 0x9, 18),
    Source("Compare", 0xC, kTactaraStatus),      Source("VBAT divided by 2", 0xD, kHalfStatus),
    Source("VBAT Supply Voltage", 0xE, kVbatStatus), Source("VBAT Supply Voltage", 0xF, kVddStatus)};

const std::vector<Entry> kBriskoNegative = {
    Pin("P0.1", 0x0, 1),  Pin("P0.3", 0x1, 3),  Pin("P0.5", 0x2, 5),  Pin("P1.5", 0x6, 13),
    Pin("P1.7", 0x7, 15), Pin("P2.1", 0x8, 17), Pin("P2.3", 0x9, 19),
    Source("Compare", 0xC, kTactaraStatus), Source("VBAT divided by 2", 0xD, kHalfStatus),
    Source("Digital Supply Voltage", 0xE, kDigitalStatus), Source("Ground", 0xF, kGroundStatus)};

// The default list without its port 2 pins (four entries from index 8, or 7 for the negative input).
std::vector<Entry> Shortened(const std::vector<Entry>& list, size_t first) {
    std::vector<Entry> out(list.begin(), list.begin() + long(first));
    out.insert(out.end(), list.begin() + long(first) + 4, list.end());
    return out;
}

constexpr int kShortOffset = 4;

} // namespace

const std::vector<Entry>& List(ListKind kind, bool negative) {
    static const std::vector<Entry> shortPositive = Shortened(kDefaultPositive, 8);
    static const std::vector<Entry> shortNegative = Shortened(kDefaultNegative, 7);
    switch (kind) {
    case ListKind::Short: return negative ? shortNegative : shortPositive;
    case ListKind::Alternative: return negative ? kAltNegative : kAltPositive;
    case ListKind::Brisko: return negative ? kBriskoNegative : kBriskoPositive;
    default: return negative ? kDefaultNegative : kDefaultPositive;
    }
}

int CodeOfEntry(ListKind kind, bool negative, int entry) {
    const std::vector<Entry>& list = List(kind, negative);
    if (entry < 0 || entry >= int(list.size())) return -1;
    return list[size_t(entry)].code;
}

int EntryOfCode(ListKind kind, bool negative, int code) {
    if (kind == ListKind::Default || kind == ListKind::Short) {
        const int lastPin = negative ? 10 : 11;
        // Pin codes select their own index, also in the shortened list.
        if (code >= 0 && code <= lastPin) return code < int(List(kind, negative).size()) ? code : -1;
        if (code < 0xC || code > 0xF) return -1;
        const int entry = (negative ? code - 1 : code) - (kind == ListKind::Short ? kShortOffset : 0);
        return entry;
    }
    const std::vector<Entry>& list = List(kind, negative);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return int(i);
    return -1;
}

ListKind KindFor(int deviceId, bool comparator0) {
    if (deviceId == 221 || deviceId == 223) return ListKind::Short;
    if (IsSmallAbrelId(deviceId)) return comparator0 ? ListKind::Alternative : ListKind::Default;
    if (IsBriskoId(deviceId)) return ListKind::Brisko;
    return ListKind::Default;
}

} // namespace cmpinput

// =============================================================================================
// Comparator pages

namespace {

constexpr UINT kEnable = 23515, kPosHystFirst = 23517, kPosHystLast = 23520, kNegHystFirst = 23521,
               kNegHystLast = 23524, kRising = 23525, kFalling = 23526, kCpInterrupts = 23527, kSlider = 23528,
               kCmpPortIO = 23552, kPositiveList = 23593, kNegativeList = 23594, kPositiveStatus = 23556,
               kNegativeStatus = 23558;

const ComparatorBinding kComparator0 = {0, 1, 2, 3, 0x20, 0x10, 0x20, 23516, 23548, 23550,
                                        "Comparator0", "CP0", "CPT0CN", true};
const ComparatorBinding kComparator1 = {3, 4, 5, 0, 0x40, 0x40, 0x80, 23341, 23342, 23343,
                                        "Comparator1", "CP1", "CPT1CN", false};

} // namespace

IMPLEMENT_DYNAMIC(CComparatorPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CComparatorPage, CPropertyPage)
ON_BN_CLICKED(kEnable, &CComparatorPage::OnEnableComparator)
ON_CONTROL_RANGE(BN_CLICKED, kPosHystFirst, kPosHystLast, &CComparatorPage::OnPositiveHysteresis)
ON_CONTROL_RANGE(BN_CLICKED, kNegHystFirst, kNegHystLast, &CComparatorPage::OnNegativeHysteresis)
ON_BN_CLICKED(kRising, &CComparatorPage::OnRisingEdge)
ON_BN_CLICKED(kFalling, &CComparatorPage::OnFallingEdge)
ON_BN_CLICKED(kCpInterrupts, &CComparatorPage::OnConfigureCpInterrupts)
ON_BN_CLICKED(kCmpPortIO, &CComparatorPage::OnConfigurePortIO)
ON_CBN_SELCHANGE(kNegativeList, &CComparatorPage::OnSelchangeNegativeInput)
ON_CBN_SELCHANGE(kPositiveList, &CComparatorPage::OnSelchangePositiveInput)
ON_COMMAND(kResetCommand, &CComparatorPage::OnResetDefaults)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CComparatorPage::CComparatorPage(UINT templateId, const ComparatorBinding& binding)
    : CPropertyPage(templateId), m_binding(binding) {}

void CComparatorPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, kSlider, responseTimeSlider);
}

cmpinput::ListKind CComparatorPage::Kind() const {
    if (pagedDevice) return cmpinput::ListKind::Brisko;
    if (altPinList) return cmpinput::ListKind::Alternative;
    return cmpinput::KindFor(m_deviceId, m_binding.comparator0) == cmpinput::ListKind::Short ? cmpinput::ListKind::Short
                                                                                            : cmpinput::ListKind::Default;
}

void CComparatorPage::FillList(UINT combo, bool negative) {
    SendDlgItemMessage(int(combo), CB_RESETCONTENT);
    for (const cmpinput::Entry& e : cmpinput::List(Kind(), negative))
        SendDlgItemMessage(int(combo), CB_ADDSTRING, 0, LPARAM(e.text));
}

BOOL CComparatorPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    responseTimeSlider.SetRangeMin(0, FALSE);
    responseTimeSlider.SetRangeMax(3, FALSE);
    m_deviceId = DeviceId();
    const cmpinput::ListKind kind = cmpinput::KindFor(m_deviceId, m_binding.comparator0);
    altPinList = kind == cmpinput::ListKind::Alternative;
    pagedDevice = kind == cmpinput::ListKind::Brisko;
    if (kind != cmpinput::ListKind::Default) {
        FillList(kPositiveList, false);
        FillList(kNegativeList, true);
    }
    UpdateControls();
    return TRUE;
}

BOOL CComparatorPage::OnSetActive() {
    UpdateControls();
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void CComparatorPage::UpdateControls() {
    const BYTE cn = GetRegValue(m_binding.control), mx = GetRegValue(m_binding.mux), md = GetRegValue(m_binding.mode);
    CheckDlgButton(kEnable, (cn & 0x80) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRising, (md & 0x20) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kFalling, (md & 0x10) ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kPosHystFirst, kPosHystLast, int(kPosHystFirst) + ((cn >> 2) & 0x03));
    CheckRadioButton(kNegHystFirst, kNegHystLast, int(kNegHystFirst) + (cn & 0x03));
    responseTimeSlider.SetPos(md & 0x03);
    const int negative = cmpinput::EntryOfCode(Kind(), true, mx >> 4);
    if (negative >= 0) SendDlgItemMessage(kNegativeList, CB_SETCURSEL, WPARAM(negative));
    const int positive = cmpinput::EntryOfCode(Kind(), false, mx & 0x0F);
    if (positive >= 0) SendDlgItemMessage(kPositiveList, CB_SETCURSEL, WPARAM(positive));
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
}

void CComparatorPage::UpdateInterruptStatus() {
    CString text = m_binding.name;
    text += (ValueAt(interruptPeriph, kEIE1) & m_binding.interruptBit) ? " Interrupt is Enabled" : " Interrupt is Disabled";
    SetDlgItemText(int(m_binding.interruptStatus), text);
}

void CComparatorPage::UpdateCrossbarStatus() {
    const BYTE xbr0 = ValueAt(portIOPeriph, kXbr0);
    const CString signal = m_binding.signal;
    SetDlgItemText(int(m_binding.crossbarStatus),
                   signal + ((xbr0 & m_binding.crossbarBit) ? " is Enabled on the Crossbar" : " is Disabled on the Crossbar"));
    SetDlgItemText(int(m_binding.crossbarAltStatus),
                   signal + "A" +
                       ((xbr0 & m_binding.crossbarAltBit) ? " is Enabled on the Crossbar" : " is Disabled on the Crossbar"));
    UpdateNegativeInputStatus();
    UpdatePositiveInputStatus();
}

void CComparatorPage::ShowAnalogPinStatus(UINT statusBox, int pin) {
    const char* text = "Pin is Analog and Not Skipped: NOT Configured Properly";
    if (pin >= 0 && pin <= 22) {
        BOOL analog = FALSE, skipped = FALSE;
        const BYTE mask = BYTE(1 << (pin % 8));
        CComparator0PropPage::GetPinMode(analog, skipped, kP0Mdin + pin / 8, kP0Skip + pin / 8, mask, mask, portIOPeriph);
        if (analog)
            text = skipped ? "Pin is Analog and Skipped: Configured Properly"
                           : "Pin is Analog and Not Skipped: NOT Configured Properly";
        else
            text = skipped ? "Pin is Digital and Skipped: NOT Configured Properly"
                           : "Pin is Digital and Not Skipped: NOT Configured Properly";
    }
    SetDlgItemText(int(statusBox), text);
}

// The status of the selected entry; no selection leaves the box as it is.
void CComparatorPage::ShowInputStatus(UINT combo, UINT statusBox, bool negative) {
    const int sel = int(SendDlgItemMessage(int(combo), CB_GETCURSEL));
    const std::vector<cmpinput::Entry>& list = cmpinput::List(Kind(), negative);
    if (sel < 0 || sel >= int(list.size())) return;
    const cmpinput::Entry& e = list[size_t(sel)];
    if (e.pin >= 0)
        ShowAnalogPinStatus(statusBox, e.pin);
    else
        SetDlgItemText(int(statusBox), e.status);
}

void CComparatorPage::UpdateNegativeInputStatus() { ShowInputStatus(kNegativeList, kNegativeStatus, true); }

void CComparatorPage::UpdatePositiveInputStatus() { ShowInputStatus(kPositiveList, kPositiveStatus, false); }

// The field is cleared, then takes the selected entry's code.
void CComparatorPage::SelectInput(UINT combo, UINT statusBox, bool negative) {
    SetRegField(m_binding.mux, negative ? 0xF0 : 0x0F, 0);
    const int sel = int(SendDlgItemMessage(int(combo), CB_GETCURSEL));
    const int code = cmpinput::CodeOfEntry(Kind(), negative, sel);
    if (code >= 0) {
        SetRegField(m_binding.mux, 0, BYTE(negative ? code << 4 : code));
        ShowInputStatus(combo, statusBox, negative);
    }
    SetDlgItemText(kPreview, GetCodePreview());
}

void CComparatorPage::OnSelchangeNegativeInput() { SelectInput(kNegativeList, kNegativeStatus, true); }

void CComparatorPage::OnSelchangePositiveInput() { SelectInput(kPositiveList, kPositiveStatus, false); }

void CComparatorPage::ApplyResponseTime() {
    const int pos = responseTimeSlider.GetPos();
    if (pos >= 0 && pos <= 3) SetRegField(m_binding.mode, 0x03, BYTE(pos));
    SetDlgItemText(kPreview, GetCodePreview());
}

void CComparatorPage::OnHScroll(UINT code, UINT, CScrollBar*) {
    if (code == TB_ENDTRACK) ApplyResponseTime();
}

void CComparatorPage::OnEnableComparator() {
    SetRegBits(IsDlgButtonChecked(kEnable) == BST_CHECKED, m_binding.control, 0x80);
    Reg* cn = RegAt(m_binding.control);
    if (periph && cn) {
        const CString reg = m_binding.regName;
        if (cn->value & 0x80) {
            periph->cPrefix = kLoopDeclaration;
            cn->cAfter = "    for (i = 0; i < 35; i++);  // Wait 10us for initialization\r\n    " + reg + "    &= ~0x30;\r\n";
            cn->asmAfter = "    clr  A                     ; Wait 10us for initialization\r\n    djnz ACC, $\r\n    anl  " + reg +
                           ",    #0CFh\r\n";
        } else {
            // The other comparator's wait loop uses the same variable.
            if (!TestRegBits(m_binding.otherControl, 0x80)) periph->cPrefix.Empty();
            cn->cAfter.Empty();
            cn->asmAfter.Empty();
        }
    }
    SetDlgItemText(kPreview, GetCodePreview());
}

void CComparatorPage::OnPositiveHysteresis(UINT id) {
    SetRegField(m_binding.control, 0x0C, BYTE((id - kPosHystFirst) << 2));
    SetDlgItemText(kPreview, GetCodePreview());
}

void CComparatorPage::OnNegativeHysteresis(UINT id) {
    SetRegField(m_binding.control, 0x03, BYTE(id - kNegHystFirst));
    SetDlgItemText(kPreview, GetCodePreview());
}

void CComparatorPage::OnRisingEdge() {
    SetRegBits(IsDlgButtonChecked(kRising) == BST_CHECKED, m_binding.mode, 0x20);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CComparatorPage::OnFallingEdge() {
    SetRegBits(IsDlgButtonChecked(kFalling) == BST_CHECKED, m_binding.mode, 0x10);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CComparatorPage::OnConfigureCpInterrupts() {
    if (RunNestedInterrupts(interruptPeriph) == IDOK) UpdateInterruptStatus();
}

// The port I/O copy is read afresh before the nested sheet and put back when it is cancelled.
void CComparatorPage::OnConfigurePortIO() {
    if (!portIOPeriph) return;
    if (CDeviceDocument* doc = GetDeviceDocument()) doc->GetPeripheral(portIOPeriph, kPortIO);
    const Periph before = *portIOPeriph;
    if (RunNestedCrossbar(portIOPeriph) != IDOK) *portIOPeriph = before;
    UpdateCrossbarStatus();
}

void CComparatorPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    if (periph) {
        for (Reg& r : periph->regs) r.value = r.resetValue;
        periph->cPrefix.Empty();
        for (int pos : {kComparator0.control, kComparator1.control})
            if (Reg* r = RegAt(pos)) {
                r->cAfter.Empty();
                r->asmAfter.Empty();
            }
    }
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

IMPLEMENT_DYNCREATE(CComparator0PropPage, CComparatorPage)

CComparator0PropPage::CComparator0PropPage() : CComparatorPage(23075, kComparator0) {}

// The legacy-page line follows the loop declaration; it is added once.
void CComparator0PropPage::OnOK() {
    if (pagedDevice && periph) {
        const CString line = kLegacyC;
        if (periph->cPrefix.Right(line.GetLength()) != line) periph->cPrefix += line;
        periph->asmPrefix = kLegacyAsm;
    }
    CComparatorPage::OnOK();
}

void CComparator0PropPage::GetPinMode(BOOL& analog, BOOL& skipped, int modeRegister, int skipRegister, BYTE modeMask,
                                      BYTE skipMask, const Periph* portIO) {
    analog = (ValueAt(portIO, modeRegister) & modeMask) == 0;
    skipped = (ValueAt(portIO, skipRegister) & skipMask) != 0;
}

IMPLEMENT_DYNCREATE(CComparator1PropPage, CComparatorPage)

CComparator1PropPage::CComparator1PropPage() : CComparatorPage(23076, kComparator1) {}

// =============================================================================================
// Capacitive sense page

namespace {

enum : int { kCS0CN = 0, kCS0CF = 1, kCS0MX = 2, kCS0SS = 3, kCS0SE = 4, kCS0THH = 5, kCS0THL = 6 };

constexpr UINT kEnableCs0 = 23224, kDigitalComparator = 23225, kDisconnect = 23226, kStartFirst = 23227,
               kStartLast = 23233, kAccFirst = 23234, kAccLast = 23237, kCs0Interrupts = 23238, kCs0IntStatus = 23239,
               kMuxList = 23240, kHighByte = 23241, kLowByte = 23242, kScanStart = 23243, kScanEnd = 23244;

// Start-of-conversion radios in order and their CS0CF bits 6-4.
constexpr int kStartCodes[7] = {0, 1, 2, 3, 4, 6, 7};

CString ChannelName(bool alt, int code) {
    const int port = alt ? code / 8 : code / 8 + 2;
    return FormatString("P%d.%d", port, code % 8);
}

int ChannelCode(bool alt, const CString& text) {
    const int count = alt ? 14 : 32;
    for (int code = 0; code < count; ++code)
        if (ChannelName(alt, code) == text) return code;
    return -1;
}

} // namespace

std::vector<int> Cs0MuxCodes(bool alt, int deviceId) {
    std::vector<int> codes;
    if (alt) {
        for (int c = 0; c < 14; ++c) codes.push_back(c);
    } else if ((deviceId >= 128 && deviceId <= 131) || (deviceId >= 136 && deviceId <= 139)) {
        for (int c = 0; c < 32; ++c) codes.push_back(c);
    } else if ((deviceId >= 132 && deviceId <= 135) || (deviceId >= 140 && deviceId <= 143)) {
        for (int c = 0; c < 32; ++c)
            if (c < 8 || (c >= 12 && c < 20) || c >= 24) codes.push_back(c); // no P3.0-P3.3, no P4.4-P4.7
    }
    return codes;
}

void UpdateCs0SfrPaging(Periph& cs0) {
    if (cs0.regs.size() <= size_t(kCS0SE)) return;
    Reg& ss = cs0.regs[kCS0SS];
    Reg& se = cs0.regs[kCS0SE];
    for (Reg* r : {&ss, &se}) {
        r->cBefore.Empty();
        r->asmBefore.Empty();
        r->cAfter.Empty();
        r->asmAfter.Empty();
    }
    const bool ssDiffers = ss.value != ss.resetValue, seDiffers = se.value != se.resetValue;
    if (Reg* before = ssDiffers ? &ss : seDiffers ? &se : nullptr) {
        before->cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n";
        before->asmBefore = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
    }
    if (Reg* after = seDiffers ? &se : ssDiffers ? &ss : nullptr) {
        after->cAfter = kLegacyC;
        after->asmAfter = kLegacyAsm;
    }
}

IMPLEMENT_DYNCREATE(CCS0PropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCS0PropPage, CPropertyPage)
ON_BN_CLICKED(kEnableCs0, &CCS0PropPage::OnEnableCs0)
ON_BN_CLICKED(kDigitalComparator, &CCS0PropPage::OnDigitalComparator)
ON_BN_CLICKED(kDisconnect, &CCS0PropPage::OnDisconnect)
ON_CONTROL_RANGE(BN_CLICKED, kStartFirst, kStartLast, &CCS0PropPage::OnStartOfConversion)
ON_CONTROL_RANGE(BN_CLICKED, kAccFirst, kAccLast, &CCS0PropPage::OnAccumulator)
ON_BN_CLICKED(kCs0Interrupts, &CCS0PropPage::OnConfigureCs0Interrupts)
ON_CBN_SELCHANGE(kMuxList, &CCS0PropPage::OnSelchangeMuxChannel)
ON_CBN_SELCHANGE(kScanStart, &CCS0PropPage::OnSelchangeScanStart)
ON_CBN_SELCHANGE(kScanEnd, &CCS0PropPage::OnSelchangeScanEnd)
ON_EN_CHANGE(kHighByte, &CCS0PropPage::OnChangeHighByte)
ON_EN_CHANGE(kLowByte, &CCS0PropPage::OnChangeLowByte)
ON_COMMAND(kResetCommand, &CCS0PropPage::OnResetDefaults)
END_MESSAGE_MAP()

CCS0PropPage::CCS0PropPage() : CPropertyPage(23019) {}

BOOL CCS0PropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    UpdateSfrPaging();
    SetDlgItemText(kPreview, GetCodePreview());
    return TRUE;
}

void CCS0PropPage::UpdateControls() {
    CheckDlgButton(kEnableCs0, TestRegBits(kCS0CN, 0x80) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kDigitalComparator, TestRegBits(kCS0CN, 0x08) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kDisconnect, TestRegBits(kCS0MX, 0x80) ? BST_CHECKED : BST_UNCHECKED);
    // Writing the boxes runs their change handlers, which store the values back unchanged.
    SetDlgItemText(kHighByte, FormatRegField(kCS0THH, 0xFF, 0));
    SetDlgItemText(kLowByte, FormatRegField(kCS0THL, 0xFF, 0));
    const int start = (GetRegValue(kCS0CF) >> 4) & 0x07;
    for (int i = 0; i < 7; ++i)
        if (kStartCodes[i] == start) CheckRadioButton(kStartFirst, kStartLast, int(kStartFirst) + i);
    CheckRadioButton(kAccFirst, kAccLast, int(kAccFirst) + (GetRegValue(kCS0CF) & 0x03));
    altPinList = IsSmallAbrelId(DeviceId());
    FillMuxChannelList();
    FillScanChannelLists();
    UpdateInterruptStatus();
}

void CCS0PropPage::ShowChannel(UINT combo, int reg, bool clearWhenMissing) {
    const int code = GetRegValue(reg) & 0x1F;
    if (altPinList && code > 13) return;
    const LRESULT index = SendDlgItemMessage(int(combo), CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(LPCTSTR(ChannelName(altPinList, code))));
    if (index >= 0 || clearWhenMissing) SendDlgItemMessage(int(combo), CB_SETCURSEL, WPARAM(index));
}

void CCS0PropPage::FillMuxChannelList() {
    SendDlgItemMessage(kMuxList, CB_RESETCONTENT);
    for (int code : Cs0MuxCodes(altPinList, DeviceId()))
        SendDlgItemMessage(kMuxList, CB_ADDSTRING, 0, LPARAM(LPCTSTR(ChannelName(altPinList, code))));
    ShowChannel(kMuxList, kCS0MX, true);
}

void CCS0PropPage::FillScanChannelLists() {
    for (UINT combo : {kScanStart, kScanEnd}) {
        SendDlgItemMessage(int(combo), CB_RESETCONTENT);
        for (int code = 0; code < (altPinList ? 14 : 32); ++code)
            SendDlgItemMessage(int(combo), CB_ADDSTRING, 0, LPARAM(LPCTSTR(ChannelName(altPinList, code))));
    }
    ShowChannel(kScanStart, kCS0SS, true);
    ShowChannel(kScanEnd, kCS0SE, true);
}

void CCS0PropPage::UpdateInterruptStatus() {
    const BYTE eie2 = ValueAt(interruptPeriph, kEIE2);
    const bool intBit = eie2 & 0x10, cmpBit = eie2 & 0x20;
    const char* text = "CS0 Interrupts disabled.";
    if (intBit && cmpBit)
        text = "Enable Interrupt requests generated by CS0INT and CS0CMPF.";
    else if (intBit)
        text = "Enable Interrupt requests generated by CS0INT.";
    else if (cmpBit)
        text = "Enable Interrupt requests generated by CS0CMPF.";
    SetDlgItemText(kCs0IntStatus, text);
}

void CCS0PropPage::UpdateSfrPaging() {
    if (periph) UpdateCs0SfrPaging(*periph);
}

void CCS0PropPage::OnEnableCs0() {
    SetRegBits(IsDlgButtonChecked(kEnableCs0) == BST_CHECKED, kCS0CN, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCS0PropPage::OnDigitalComparator() {
    SetRegBits(IsDlgButtonChecked(kDigitalComparator) == BST_CHECKED, kCS0CN, 0x08);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCS0PropPage::OnDisconnect() {
    SetRegBits(IsDlgButtonChecked(kDisconnect) == BST_CHECKED, kCS0MX, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCS0PropPage::OnStartOfConversion(UINT id) {
    SetRegField(kCS0CF, 0x70, BYTE(kStartCodes[id - kStartFirst] << 4));
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCS0PropPage::OnAccumulator(UINT id) {
    SetRegField(kCS0CF, 0x03, BYTE(id - kAccFirst));
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCS0PropPage::OnConfigureCs0Interrupts() {
    if (RunNestedInterrupts(interruptPeriph) == IDOK) UpdateInterruptStatus();
}

// Bits 4-0 take the code of the selected pin; no selection or an unknown text leaves them 0.
void CCS0PropPage::SelectChannel(UINT combo, int reg) {
    SetRegField(reg, 0x1F, 0);
    const int sel = int(SendDlgItemMessage(int(combo), CB_GETCURSEL));
    if (sel >= 0) {
        CString text;
        static_cast<CComboBox*>(GetDlgItem(int(combo)))->GetLBText(sel, text);
        const int code = ChannelCode(altPinList, text);
        if (code >= 0) SetRegField(reg, 0, BYTE(code));
    }
}

void CCS0PropPage::OnSelchangeMuxChannel() {
    SelectChannel(kMuxList, kCS0MX);
    SetDlgItemText(kPreview, GetCodePreview());
}

// The scan registers live on the configuration page: their page switches follow at once.
void CCS0PropPage::OnSelchangeScanStart() {
    SelectChannel(kScanStart, kCS0SS);
    UpdateSfrPaging();
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCS0PropPage::OnSelchangeScanEnd() {
    SelectChannel(kScanEnd, kCS0SE);
    UpdateSfrPaging();
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCS0PropPage::StoreHex(UINT box, int reg) {
    CString text;
    GetDlgItemText(int(box), text);
    if (!ValidateHex(text, 2)) SetDlgItemText(int(box), text);
    GetDlgItemText(int(box), text);
    SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
    UpdateSfrPaging();
    SetDlgItemText(kPreview, GetCodePreview());
}

void CCS0PropPage::OnChangeHighByte() { StoreHex(kHighByte, kCS0THH); }

void CCS0PropPage::OnChangeLowByte() { StoreHex(kLowByte, kCS0THL); }

void CCS0PropPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    if (periph)
        for (Reg& r : periph->regs) r.value = r.resetValue;
    UpdateControls();
    UpdateSfrPaging();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

DWORD RadioStyle(bool first) { return BS_AUTORADIOBUTTON | (first ? DWORD(WS_GROUP) : 0); }

DlgTemplate ComparatorTemplate(UINT id, const ComparatorBinding& b) {
    static const char* const kHysteresis[4] = {"Disabled", "5 mV", "10 mV", "20 mV"};
    std::vector<DlgItem> positive, negative;
    for (int i = 0; i < 4; ++i) {
        positive.push_back(At(Radio(kPosHystFirst + UINT(i), kHysteresis[i], RadioStyle(i == 0)), 15, 50 + 12 * i, 76, 10));
        negative.push_back(At(Radio(kNegHystFirst + UINT(i), kHysteresis[i], RadioStyle(i == 0)), 109, 50 + 12 * i, 76, 10));
    }
    const CString enable = CString("Enable ") + b.name;
    DlgTemplate t;
    t.id = id;
    t.caption = b.name;
    t.cx = 360;
    t.cy = 352;
    t.items = {
        At(Group("Comparator Enable", {At(Check(kEnable, enable), 15, 19, 160, 10)}), 7, 7, 346, 26),
        At(Group("Positive Hysteresis", std::move(positive)), 7, 38, 90, 64),
        At(Group("Negative Hysteresis", std::move(negative)), 101, 38, 90, 64),
        At(Group("Response Time",
                 {At(Label("Fastest Response Time"), 203, 50, 142, 8),
                  At(Slider(kSlider, TBS_HORZ | TBS_AUTOTICKS), 203, 62, 142, 16),
                  At(Label("Lowest Power Consumption", 0xFFFF, SS_RIGHT), 203, 84, 142, 8)}),
           195, 38, 158, 64),
        At(Group("Interrupts",
                 {At(Check(kRising, "Enable Rising Edge Interrupt"), 15, 119, 155, 10),
                  At(Check(kFalling, "Enable Falling Edge Interrupt"), 15, 131, 155, 10),
                  At(Push(kCpInterrupts, "Configure CP Interrupts"), 15, 145, 110, 14),
                  At(Label("", b.interruptStatus, SS_CENTER), 11, 166, 162, 9)}),
           7, 107, 170, 76),
        At(Group("Crossbar",
                 {At(Push(kCmpPortIO, "Configure Port I/O"), 191, 121, 110, 14),
                  At(Label("", b.crossbarStatus, SS_CENTER), 187, 144, 162, 9),
                  At(Label("", b.crossbarAltStatus, SS_CENTER), 187, 158, 162, 9)}),
           183, 107, 170, 76),
        At(Group("Inputs",
                 {At(Label("Positive Input:"), 15, 202, 60, 8),
                  At(Combo(kPositiveList, {}), 77, 200, 90, 12),
                  At(Label("", kPositiveStatus), 15, 216, 330, 26),
                  At(Label("Negative Input:"), 15, 250, 60, 8),
                  At(Combo(kNegativeList, {}), 77, 248, 90, 12),
                  At(Label("", kNegativeStatus), 15, 264, 330, 26)}),
           7, 188, 346, 104),
        At(Preview(kPreview), 7, 297, 346, 48),
    };
    // The dialog's own lists are the default ones.
    for (DlgItem& group : t.items)
        for (DlgItem& item : group.children) {
            if (item.id == kPositiveList)
                for (const auto& e : cmpinput::List(cmpinput::ListKind::Default, false)) item.items.push_back(e.text);
            if (item.id == kNegativeList)
                for (const auto& e : cmpinput::List(cmpinput::ListKind::Default, true)) item.items.push_back(e.text);
        }
    return t;
}

DlgTemplate CapacitiveSenseTemplate() {
    static const char* const kStarts[7] = {"Initiated on every write of '1' to CS0BUSY.",
                                           "Initiated on overflow of Timer 0.",
                                           "Initiated on overflow of Timer 2.",
                                           "Initiated on overflow of Timer 1.",
                                           "Initiated on overflow of Timer 3.",
                                           "Initiated continuously after writing 1 to CS0BUSY",
                                           "Initiated continuously after writing 1 to CS0BUSY, auto-scan enabled."};
    static const char* const kSamples[4] = {"1 sample", "4 samples", "8 samples", "16 samples"};
    std::vector<DlgItem> starts, samples;
    for (int i = 0; i < 7; ++i)
        starts.push_back(At(Radio(kStartFirst + UINT(i), kStarts[i], RadioStyle(i == 0)), 15, 75 + 12 * i, 330, 10));
    for (int i = 0; i < 4; ++i)
        samples.push_back(At(Radio(kAccFirst + UINT(i), kSamples[i], RadioStyle(i == 0)), 15, 177 + 12 * i, 96, 10));
    DlgTemplate t;
    t.id = 23019;
    t.caption = "Capacitive Sense";
    t.cx = 360;
    t.cy = 372;
    t.items = {
        At(Group("CS0 Control",
                 {At(Check(kEnableCs0, "Enable CS0"), 15, 19, 200, 10),
                  At(Check(kDigitalComparator, "CS0 digital comparator enabled"), 15, 31, 200, 10),
                  At(Check(kDisconnect, "CS0 disconnected from port pins"), 15, 43, 200, 10)}),
           7, 7, 346, 50),
        At(Group("Start of Conversion", std::move(starts)), 7, 61, 346, 100),
        At(Group("Accumulator Mode", std::move(samples)), 7, 165, 112, 62),
        At(Group("Comparator Threshold",
                 {At(Label("High Byte:"), 131, 181, 40, 8),
                  At(Edit(kHighByte, ES_UPPERCASE | ES_AUTOHSCROLL | ES_CENTER | WS_GROUP), 175, 179, 30, 12),
                  At(Label("Low Byte:"), 131, 201, 40, 8),
                  At(Edit(kLowByte, ES_UPPERCASE | ES_AUTOHSCROLL | ES_CENTER), 175, 199, 30, 12)}),
           123, 165, 110, 62),
        At(Group("CS0 Auto-Scan",
                 {At(Label("Start:"), 245, 181, 24, 8),
                  At(Combo(kScanStart), 271, 179, 60, 12),
                  At(Label("End:"), 245, 201, 24, 8),
                  At(Combo(kScanEnd), 271, 199, 60, 12)}),
           237, 165, 116, 62),
        At(Group("CS0 Mux",
                 {At(Label("CS0 Mux Channel Select:"), 15, 245, 90, 8), At(Combo(kMuxList), 107, 243, 60, 12)}),
           7, 231, 346, 30),
        At(Group("CS0 Interrupts",
                 {At(Push(kCs0Interrupts, "Configure CS0 Interrupts"), 15, 277, 120, 14),
                  At(Label("CS0 Interrupts disabled.", kCs0IntStatus), 15, 297, 330, 9)}),
           7, 265, 346, 46),
        At(Preview(kPreview), 7, 316, 346, 49),
    };
    return t;
}

} // namespace

void AddComparatorTemplates(CResourceModule& module) {
    module.AddDialog(ComparatorTemplate(23075, kComparator0));
    module.AddDialog(ComparatorTemplate(23076, kComparator1));
    module.AddDialog(CapacitiveSenseTemplate());
}

} // namespace abrel
