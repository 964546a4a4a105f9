#include "ComparatorPages.h"

#include "PageCommon.h"
#include "AbrelDocs.h"
#include "Context.h"
#include "DeviceDlg.h"

namespace abrel {

namespace {

const char* const kLoopDeclaration = "    int i = 0;\r\n";

BYTE ValueAt(const Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return 0;
    return p->regs[size_t(pos)].value;
}

Reg* RegOf(Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return nullptr;
    return &p->regs[size_t(pos)];
}

int DeviceId() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc ? doc->deviceId : 0;
}

bool IsSmallAbrelId(int id) { return id >= 0x02000000 && id <= 0x02000009; }

void EnableItem(CWnd& page, UINT id, BOOL enable) {
    if (CWnd* w = page.GetDlgItem(int(id))) w->EnableWindow(enable);
}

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

const pages::ComparatorInputs& Inputs0(int deviceId, bool negative) {
    return cmpinput::List(cmpinput::KindFor(deviceId, true), negative);
}
const pages::ComparatorInputs& Inputs1(int deviceId, bool negative) {
    return cmpinput::List(cmpinput::KindFor(deviceId, false), negative);
}
int EntryOfCode0(int deviceId, bool negative, int code) {
    return cmpinput::EntryOfCode(cmpinput::KindFor(deviceId, true), negative, code);
}
int EntryOfCode1(int deviceId, bool negative, int code) {
    return cmpinput::EntryOfCode(cmpinput::KindFor(deviceId, false), negative, code);
}

// Controls both comparator dialogs share; the status boxes differ.
constexpr pages::ComparatorBinding Comparator(UINT dialogId, const char* name, const char* signal, const char* regName,
                                              int control, int otherControl, UINT interruptStatus,
                                              UINT crossbarStatus, UINT crossbarAltStatus, BYTE interruptBit,
                                              BYTE crossbarBit) {
    return {.dialogId = dialogId, .name = name, .signal = signal, .regName = regName,
            .control = control, .mux = control + 1, .mode = control + 2, .otherControl = otherControl,
            .enable = 23515, .posHystFirst = 23517, .negHystFirst = 23521, .rising = 23525, .falling = 23526,
            .slider = 23528, .configureInterrupts = 23527, .configurePortIO = 23552,
            .positiveList = 23593, .negativeList = 23594, .positiveStatus = 23556, .negativeStatus = 23558,
            .interruptStatus = interruptStatus, .crossbarStatus = crossbarStatus, .crossbarAltStatus = crossbarAltStatus,
            .interruptBit = interruptBit, .crossbarBit = crossbarBit, .crossbarAltBit = BYTE(crossbarBit << 1),
            .lastPin = 22, .inputs = nullptr, .entryOfCode = nullptr, .listsInTemplate = true};
}

pages::ComparatorBinding Bound(pages::ComparatorBinding b, bool comparator0) {
    b.inputs = comparator0 ? &Inputs0 : &Inputs1;
    b.entryOfCode = comparator0 ? &EntryOfCode0 : &EntryOfCode1;
    if (comparator0) b.legacyPaged = &IsBriskoId;
    return b;
}

const pages::ComparatorBinding kComparator0 =
    Bound(Comparator(23075, "Comparator0", "CP0", "CPT0CN", 0, 3, 23516, 23548, 23550, 0x20, 0x10), true);
const pages::ComparatorBinding kComparator1 =
    Bound(Comparator(23076, "Comparator1", "CP1", "CPT1CN", 3, 0, 23341, 23342, 23343, 0x40, 0x40), false);

} // namespace

IMPLEMENT_DYNCREATE(CComparator0PropPage, CComparatorPage)

CComparator0PropPage::CComparator0PropPage() : CComparatorPage(kComparator0, kContext) {}

// Analog when no mask bit of the input-mode register is set, skipped when any mask bit of the
// skip register is set.
void CComparator0PropPage::GetPinMode(BOOL& analog, BOOL& skipped, int modeRegister, int skipRegister, BYTE modeMask,
                                      BYTE skipMask, const Periph* portIO) {
    analog = TRUE;
    skipped = FALSE;
    for (int bit = 0; bit < 8; ++bit) {
        const pages::PinMode mode = pages::GetPinMode(portIO, modeRegister, skipRegister, bit);
        if (modeMask & (1u << bit)) analog = analog && mode.analog;
        if (skipMask & (1u << bit)) skipped = skipped || mode.skipped;
    }
}

IMPLEMENT_DYNCREATE(CComparator1PropPage, CComparatorPage)

CComparator1PropPage::CComparator1PropPage() : CComparatorPage(kComparator1, kContext) {}

// =============================================================================================
// Capacitive sense page

namespace {

pages::ChannelTable Cs0Channels(int deviceId) {
    return IsSmallAbrelId(deviceId) ? pages::ChannelTable{0, 14} : pages::ChannelTable{2, 32};
}

std::vector<int> MuxCodesOf(int deviceId) { return Cs0MuxCodes(IsSmallAbrelId(deviceId), deviceId); }

const pages::CapacitiveSenseBinding kCapacitiveSense = {
    .dialogId = 23019,
    .enable = 23224,
    .digitalComparator = 23225,
    .disconnect = 23226,
    .starts = {{23227, 0, "Initiated on every write of '1' to CS0BUSY."},
               {23228, 1, "Initiated on overflow of Timer 0."},
               {23229, 2, "Initiated on overflow of Timer 2."},
               {23230, 3, "Initiated on overflow of Timer 1."},
               {23231, 4, "Initiated on overflow of Timer 3."},
               {23232, 6, "Initiated continuously after writing 1 to CS0BUSY"},
               {23233, 7, "Initiated continuously after writing 1 to CS0BUSY, auto-scan enabled."}},
    .samples = {{23234, 0, "1 sample"}, {23235, 1, "4 samples"}, {23236, 2, "8 samples"}, {23237, 3, "16 samples"}},
    .samplesMask = 0x03,
    .configureInterrupts = 23238,
    .interruptStatus = 23239,
    .muxList = 23240,
    .highByte = 23241,
    .lowByte = 23242,
    .scanStart = 23243,
    .scanEnd = 23244,
    .intEnable = 0x10,
    .cmpEnable = 0x20,
    .channels = &Cs0Channels,
    .muxCodes = &MuxCodesOf,
    .pagedScan = true,
};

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

void UpdateCs0SfrPaging(Periph& cs0) { pages::UpdateScanPaging(cs0, kCapacitiveSense); }

IMPLEMENT_DYNCREATE(CCS0PropPage, CCapacitiveSensePage)

CCS0PropPage::CCS0PropPage() : CCapacitiveSensePage(kCapacitiveSense, kContext) {}

// =============================================================================================
// Reset sources page

namespace {

enum : int { kVDM0CN = 0, kRSTSRC = 1 };

constexpr UINT kCompReset = 23480, kCompStatus = 23530, kConfigureComparator = 23529, kVddMonitor = 23486,
               kVddReset = 23484, kMissingClock = 23482, kRtcReset = 23485, kVbatWarning = 23488,
               kVddWarning = 23490, kVbatAbove = 23492;

bool HasEarlyWarning(int deviceId) { return deviceId == 231 || deviceId == 233; }

} // namespace

IMPLEMENT_DYNCREATE(CResetSourcesPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CResetSourcesPropPage, CPropertyPage)
ON_BN_CLICKED(kCompReset, &CResetSourcesPropPage::OnComparatorReset)
ON_BN_CLICKED(kMissingClock, &CResetSourcesPropPage::OnMissingClock)
ON_BN_CLICKED(kVddReset, &CResetSourcesPropPage::OnVddReset)
ON_BN_CLICKED(kRtcReset, &CResetSourcesPropPage::OnRtcReset)
ON_BN_CLICKED(kVddMonitor, &CResetSourcesPropPage::OnEnableVddMonitor)
ON_BN_CLICKED(kVbatWarning, &CResetSourcesPropPage::OnVbatWarning)
ON_BN_CLICKED(kVddWarning, &CResetSourcesPropPage::OnVddWarning)
ON_BN_CLICKED(kVbatAbove, &CResetSourcesPropPage::OnVbatAbove)
ON_BN_CLICKED(kConfigureComparator, &CResetSourcesPropPage::OnConfigureComparator0)
ON_COMMAND(kResetCommand, &CResetSourcesPropPage::OnResetDefaults)
END_MESSAGE_MAP()

CResetSourcesPropPage::CResetSourcesPropPage() : CPropertyPage(23065) {}

BOOL CResetSourcesPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CResetSourcesPropPage::OnSetActive() {
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

// While the page is open the comparator-reset bit sits in RSTSRC of the reset sources.
void CResetSourcesPropPage::UpdateControls() {
    const bool compReset = (ValueAt(compResetPeriph, kRSTSRC) & 0x20) != 0;
    SetRegBits(compReset, kRSTSRC, 0x20);
    CheckDlgButton(kCompReset, compReset ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kMissingClock, TestRegBits(kRSTSRC, 0x04) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRtcReset, TestRegBits(kRSTSRC, 0x80) ? BST_CHECKED : BST_UNCHECKED);
    const BOOL monitor = TestRegBits(kVDM0CN, 0x80);
    CheckDlgButton(kVddMonitor, monitor ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kVddReset, TestRegBits(kRSTSRC, 0x02) ? BST_CHECKED : BST_UNCHECKED);
    EnableItem(*this, kVddReset, monitor);
    const BOOL warnings = HasEarlyWarning(DeviceId());
    const std::pair<UINT, BYTE> boxes[] = {{kVbatWarning, 0x04}, {kVddWarning, 0x08}, {kVbatAbove, 0x10}};
    for (const auto& [box, mask] : boxes) {
        CheckDlgButton(int(box), TestRegBits(kVDM0CN, mask) ? BST_CHECKED : BST_UNCHECKED);
        EnableItem(*this, box, warnings);
    }
    UpdateComparatorStatus();
}

void CResetSourcesPropPage::UpdateComparatorStatus() {
    SetDlgItemText(kCompStatus,
                   (ValueAt(comparatorPeriph, 0) & 0x80) ? "Comparator0 is Enabled" : "Comparator0 is Disabled");
}

void CResetSourcesPropPage::SetBit(UINT box, int reg, BYTE mask) {
    SetRegBits(IsDlgButtonChecked(int(box)) == BST_CHECKED, reg, mask);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CResetSourcesPropPage::OnComparatorReset() {
    const BOOL on = IsDlgButtonChecked(kCompReset) == BST_CHECKED;
    if (Reg* r = RegOf(compResetPeriph, kRSTSRC)) r->value = on ? BYTE(r->value | 0x20) : BYTE(r->value & ~0x20);
    SetBit(kCompReset, kRSTSRC, 0x20);
}

void CResetSourcesPropPage::OnMissingClock() { SetBit(kMissingClock, kRSTSRC, 0x04); }

void CResetSourcesPropPage::OnVddReset() { SetBit(kVddReset, kRSTSRC, 0x02); }

void CResetSourcesPropPage::OnRtcReset() { SetBit(kRtcReset, kRSTSRC, 0x80); }

void CResetSourcesPropPage::OnVbatWarning() { SetBit(kVbatWarning, kVDM0CN, 0x04); }

void CResetSourcesPropPage::OnVddWarning() { SetBit(kVddWarning, kVDM0CN, 0x08); }

void CResetSourcesPropPage::OnVbatAbove() { SetBit(kVbatAbove, kVDM0CN, 0x10); }

void CResetSourcesPropPage::OnEnableVddMonitor() {
    if (IsDlgButtonChecked(kVddMonitor) == BST_CHECKED) {
        if (periph) periph->cPrefix = kLoopDeclaration;
        SetRegBits(TRUE, kVDM0CN, 0x80);
        EnableItem(*this, kVddReset, TRUE);
        CheckDlgButton(kVddReset, TestRegBits(kRSTSRC, 0x02) ? BST_CHECKED : BST_UNCHECKED);
    } else {
        if (periph) periph->cPrefix.Empty();
        SetRegBits(FALSE, kVDM0CN, 0x80);
        SetRegBits(FALSE, kRSTSRC, 0x02);
        CheckDlgButton(kVddReset, BST_UNCHECKED);
        EnableItem(*this, kVddReset, FALSE);
    }
    SetDlgItemText(kPreview, GetCodePreview());
}

// The comparator reset source is written after the comparator: it takes the whole RSTSRC then.
void CResetSourcesPropPage::OnOK() {
    const BYTE rstsrc = GetRegValue(kRSTSRC);
    Reg* compReset = RegOf(compResetPeriph, kRSTSRC);
    if (rstsrc & 0x20) {
        if (compReset) compReset->value = rstsrc;
        SetRegBits(FALSE, kRSTSRC, 0x20);
    } else if (compReset) {
        compReset->value = 0x00;
    }
    CPropertyPage::OnOK();
}

// A "Comparator" sheet on the comparators copy read afresh; OK stores it, Cancel puts it back.
void CResetSourcesPropPage::OnConfigureComparator0() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc || !comparatorPeriph) return;
    doc->GetPeripheral(comparatorPeriph, kComparators);
    const Periph before = *comparatorPeriph;
    Periph portIO, interrupts;
    doc->GetPeripheral(&portIO, kPortIO);
    doc->GetPeripheral(&interrupts, kInterrupts);
    CDeviceDlg sheet("Comparator");
    CComparator0PropPage page;
    page.periph = comparatorPeriph;
    page.portIOPeriph = &portIO;
    page.interruptPeriph = &interrupts;
    sheet.AddPage(&page);
    if (sheet.DoModal() == IDOK) {
        doc->SetPeripheral(comparatorPeriph, kComparators);
        doc->SetModifiedFlag();
    } else {
        *comparatorPeriph = before;
    }
    UpdateComparatorStatus();
}

void CResetSourcesPropPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    for (int pos : {kVDM0CN, kRSTSRC})
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    if (Reg* r = RegOf(compResetPeriph, kRSTSRC)) r->value = r->resetValue;
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

DlgTemplate ResetSourcesTemplate() {
    DlgTemplate t;
    t.id = 23065;
    t.caption = "Reset Sources";
    t.cx = 222;
    t.cy = 294;
    const DWORD multiLine = BS_AUTOCHECKBOX | BS_MULTILINE;
    auto single = [](const char* caption, UINT id, const char* text, int y) {
        return At(Group(caption, {At(Check(id, text), 15, y + 11, 196, 10)}), 7, y, 208, 24);
    };
    t.items = {
        At(Group("Comparator",
                 {At(Check(kCompReset, "Enable Comparator 0 as an Active-Low Reset Source", multiLine), 15, 18, 196, 10),
                  At(Label("Comparator0 is Disabled", kCompStatus, SS_CENTER), 15, 31, 192, 8),
                  At(Push(kConfigureComparator, "Configure Comparator0"), 56, 42, 110, 14)}),
           7, 7, 208, 55),
        At(Group("VDD Monitor",
                 {At(Check(kVddMonitor, "Enable VDD Monitor", multiLine), 15, 77, 196, 10),
                  At(Check(kVddReset, "Enable VDD Monitor as a Reset Source"), 15, 89, 196, 10)}),
           7, 66, 208, 35),
        single("Missing Clock Detector", kMissingClock, "Enable Missing Clock Detector", 105),
        single("RTC Resets", kRtcReset, "Enable RTC as a Reset Source", 131),
        single("VBAT Early Warning Interrupt Enable", kVbatWarning, "Enable VBAT Early Warning Interrupt", 157),
        single("VDD/DC+ Early Warning Interrupt Enable", kVddWarning, "Enable VDD/DC+ Early Warning Interrupt", 183),
        single("VBAT Supply Status", kVbatAbove, "VBAT is above the VBATWARN threshold", 209),
        At(Preview(kPreview), 7, 238, 208, 49),
    };
    return t;
}

} // namespace

void AddComparatorTemplates(CResourceModule& module) {
    module.AddDialog(pages::ComparatorTemplate(kComparator0, kPreview));
    module.AddDialog(pages::ComparatorTemplate(kComparator1, kPreview));
    module.AddDialog(pages::CapacitiveSenseTemplate(kCapacitiveSense, kPreview));
    module.AddDialog(ResetSourcesTemplate());
}

} // namespace abrel
