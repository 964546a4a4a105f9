#include "InterruptPages.h"

#include "PageCommon.h"
#include "AbrelDocs.h"
#include "CrossbarPages.h"
#include "DeviceDlg.h"

#include <initializer_list>

namespace abrel {

namespace {


// Register positions in the interrupt peripheral.
enum : int { kIP = 0, kEIE1 = 1, kEIP1 = 2, kEIE2 = 3, kEIP2 = 4, kIT01CF = 5, kIE = 6 };

struct BitBox {
    UINT id;
    const char* caption;
    int position;
    BYTE mask;
};

constexpr BitBox kEnableBoxes[] = {
    {23442, "Enable All Interrupts   (If not checked, all interrupts are ignored)", kIE, 0x80},
    {23450, "Enable SPI0 Interrupt", kIE, 0x40},
    {23445, "Enable Timer 2 Interrupt", kIE, 0x20},
    {23449, "Enable UART0 Interrupt", kIE, 0x10},
    {23444, "Enable Timer 1 Interrupt", kIE, 0x08},
    {23448, "Enable /INT1 Interrupt", kIE, 0x04},
    {23443, "Enable Timer 0 Interrupt", kIE, 0x02},
    {23447, "Enable /INT0 Interrupt", kIE, 0x01},
    {23446, "Enable Timer 3 Interrupt", kEIE1, 0x80},
    {23456, "Enable CP1 Interrupt", kEIE1, 0x40},
    {23451, "Enable CP0 Interrupt", kEIE1, 0x20},
    {23452, "Enable PCA0 Interrupt", kEIE1, 0x10},
    {23455, "Enable AD0INT Interrupt", kEIE1, 0x08},
    {23454, "Enable AD0WINT Interrupt", kEIE1, 0x04},
    {23656, "Enable Alarm Interrupt", kEIE1, 0x02},
    {23453, "Enable SMB0 Interrupt", kEIE1, 0x01},
    {23223, "Enable CS0EOS Interrupt", kEIE2, 0x40},
    {23222, "Enable CS0CMPF Interrupt", kEIE2, 0x20},
    {23221, "Enable CS0INT Interrupt", kEIE2, 0x10},
    {23458, "Enable SPI1 Interrupt", kEIE2, 0x08},
    {23658, "Enable Oscillator Fail Interrupt", kEIE2, 0x04},
    {23655, "Enable Port Match Interrupt", kEIE2, 0x02},
    {23657, "Enable VDD/DC+ Interrupt", kEIE2, 0x01},
};

constexpr BitBox kPriorityBoxes[] = {
    {23459, "Set SPI0 Priority High", kIP, 0x40},
    {23468, "Set Timer 2 Priority High", kIP, 0x20},
    {23457, "Set UART0 Priority High", kIP, 0x10},
    {23469, "Set Timer 1 Priority High", kIP, 0x08},
    {23465, "Set /INT1 Priority High", kIP, 0x04},
    {23470, "Set Timer 0 Priority High", kIP, 0x02},
    {23466, "Set /INT0 Priority High", kIP, 0x01},
    {23467, "Set Timer 3 Priority High", kEIP1, 0x80},
    {23471, "Set CP1 Priority High", kEIP1, 0x40},
    {23460, "Set CP0 Priority High", kEIP1, 0x20},
    {23464, "Set PCA0 Priority High", kEIP1, 0x10},
    {23462, "Set AD0INT Priority High", kEIP1, 0x08},
    {23463, "Set AD0WINT Priority High", kEIP1, 0x04},
    {23335, "Set Alarm Priority High", kEIP1, 0x02},
    {23461, "Set SMB0 Priority High", kEIP1, 0x01},
    {23473, "Set SPI1 Priority High", kEIP2, 0x08},
    {23338, "Set Oscillator Fail Priority High", kEIP2, 0x04},
    {23336, "Set Port Match Priority High", kEIP2, 0x02},
    {23337, "Set VDD/DC+ Priority High", kEIP2, 0x01},
};

// The CP1 and SPI1 boxes, absent on the small Abrel parts.
constexpr UINT kEnableCp1 = 23456, kEnableSpi1 = 23458, kPriorityCp1 = 23471, kPrioritySpi1 = 23473;

// The INT0/INT1 page.
constexpr UINT kInt0Low = 23472, kInt0High = 23474, kInt1Low = 23475, kInt1High = 23476;
constexpr UINT kInt0Pin = 23612, kInt1Pin = 23618;
constexpr UINT kInt0PortIO = 23547, kInt1PortIO = 23545;

template <size_t N>
const BitBox* FindBox(const BitBox (&boxes)[N], UINT id) {
    for (const BitBox& b : boxes)
        if (b.id == id) return &b;
    return nullptr;
}

bool IsSmallAbrel() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc && doc->deviceId >= 0x02000000 && doc->deviceId <= 0x02000009;
}

bool IsPagedPart() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc && IsBriskoId(doc->deviceId);
}

void HideItem(CWnd& page, UINT id) {
    if (CWnd* w = page.GetDlgItem(int(id))) w->ShowWindow(SW_HIDE);
}

template <size_t N>
void LoadBoxes(CPropertyPage& page, const CRegisterPageHelper& helper, const BitBox (&boxes)[N]) {
    for (const BitBox& b : boxes)
        page.CheckDlgButton(int(b.id), helper.TestRegBits(b.position, b.mask) ? BST_CHECKED : BST_UNCHECKED);
}

// The question, then every register of the interrupt peripheral back to its reset value.
bool ResetInterrupts(CPropertyPage& page, CRegisterPageHelper& helper) {
    if (!ConfirmReset(page)) return false;
    for (int pos = kIP; pos <= kIE; ++pos)
        if (Reg* r = helper.RegAt(pos)) r->value = r->resetValue;
    return true;
}

// Runs a nested "Interrupts" sheet on the copy read afresh from the document; OK stores it.
INT_PTR RunNestedSheet(Periph* interruptPeriph, std::initializer_list<CPropertyPage*> pages) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!interruptPeriph || !doc) return IDCANCEL;
    doc->GetPeripheral(interruptPeriph, kInterrupts);
    const Periph before = *interruptPeriph;
    CDeviceDlg sheet("Interrupts");
    for (CPropertyPage* page : pages) {
        dynamic_cast<CRegisterPageHelper&>(*page).periph = interruptPeriph;
        sheet.AddPage(page);
    }
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->SetPeripheral(interruptPeriph, kInterrupts);
        doc->SetModifiedFlag();
    } else {
        *interruptPeriph = before;
    }
    return result;
}

} // namespace

// =============================================================================================
// Enable page

IMPLEMENT_DYNCREATE(CIntEnablePropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CIntEnablePropPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, 23221, 23223, &CIntEnablePropPage::OnEnableBox)
ON_CONTROL_RANGE(BN_CLICKED, 23442, 23458, &CIntEnablePropPage::OnEnableBox)
ON_CONTROL_RANGE(BN_CLICKED, 23655, 23658, &CIntEnablePropPage::OnEnableBox)
ON_COMMAND(kResetCommand, &CIntEnablePropPage::OnResetDefaults)
END_MESSAGE_MAP()

CIntEnablePropPage::CIntEnablePropPage() : CPropertyPage(23059) {}

BOOL CIntEnablePropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CIntEnablePropPage::OnSetActive() {
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void CIntEnablePropPage::UpdateControls() {
    if (IsSmallAbrel()) {
        HideItem(*this, kEnableCp1);
        HideItem(*this, kEnableSpi1);
    }
    LoadBoxes(*this, *this, kEnableBoxes);
}

void CIntEnablePropPage::OnEnableBox(UINT id) {
    const BitBox* box = FindBox(kEnableBoxes, id);
    if (!box) return;
    SetRegBits(IsDlgButtonChecked(int(id)) == BST_CHECKED, box->position, box->mask);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CIntEnablePropPage::OnResetDefaults() {
    if (!ResetInterrupts(*this, *this)) return;
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// Priority page

IMPLEMENT_DYNCREATE(CIntPriorityPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CIntPriorityPropPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, 23335, 23338, &CIntPriorityPropPage::OnPriorityBox)
ON_CONTROL_RANGE(BN_CLICKED, 23457, 23473, &CIntPriorityPropPage::OnPriorityBox)
ON_COMMAND(kResetCommand, &CIntPriorityPropPage::OnResetDefaults)
END_MESSAGE_MAP()

CIntPriorityPropPage::CIntPriorityPropPage() : CPropertyPage(23060) {}

BOOL CIntPriorityPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CIntPriorityPropPage::OnSetActive() {
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void CIntPriorityPropPage::UpdateControls() {
    if (IsSmallAbrel()) {
        HideItem(*this, kPriorityCp1);
        HideItem(*this, kPrioritySpi1);
    }
    LoadBoxes(*this, *this, kPriorityBoxes);
}

void CIntPriorityPropPage::OnPriorityBox(UINT id) {
    const BitBox* box = FindBox(kPriorityBoxes, id);
    if (!box) return;
    SetRegBits(IsDlgButtonChecked(int(id)) == BST_CHECKED, box->position, box->mask);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CIntPriorityPropPage::OnResetDefaults() {
    if (!ResetInterrupts(*this, *this)) return;
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// INT0/INT1 page

IMPLEMENT_DYNCREATE(CInt01ConfigPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CInt01ConfigPropPage, CPropertyPage)
ON_BN_CLICKED(kInt0Low, &CInt01ConfigPropPage::OnInt0ActiveLow)
ON_BN_CLICKED(kInt0High, &CInt01ConfigPropPage::OnInt0ActiveHigh)
ON_BN_CLICKED(kInt1Low, &CInt01ConfigPropPage::OnInt1ActiveLow)
ON_BN_CLICKED(kInt1High, &CInt01ConfigPropPage::OnInt1ActiveHigh)
ON_CBN_SELCHANGE(kInt0Pin, &CInt01ConfigPropPage::OnSelchangeInt0Pin)
ON_CBN_SELCHANGE(kInt1Pin, &CInt01ConfigPropPage::OnSelchangeInt1Pin)
ON_BN_CLICKED(kInt0PortIO, &CInt01ConfigPropPage::OnConfigurePortIO)
ON_BN_CLICKED(kInt1PortIO, &CInt01ConfigPropPage::OnConfigurePortIO)
ON_COMMAND(kResetCommand, &CInt01ConfigPropPage::OnResetDefaults)
END_MESSAGE_MAP()

CInt01ConfigPropPage::CInt01ConfigPropPage() : CPropertyPage(23070) {}

BOOL CInt01ConfigPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (IsPagedPart())
        for (UINT combo : {kInt0Pin, kInt1Pin}) {
            SendDlgItemMessage(int(combo), CB_DELETESTRING, 7);
            SendDlgItemMessage(int(combo), CB_DELETESTRING, 6);
            SendDlgItemMessage(int(combo), CB_ADDSTRING, 0, LPARAM("P1.6"));
            SendDlgItemMessage(int(combo), CB_ADDSTRING, 0, LPARAM("P1.7"));
        }
    UpdateControls();
    return TRUE;
}

BOOL CInt01ConfigPropPage::OnSetActive() {
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
    return CPropertyPage::OnSetActive();
}

void CInt01ConfigPropPage::UpdateControls() {
    const BYTE it01cf = GetRegValue(kIT01CF);
    CheckRadioButton(int(kInt0Low), int(kInt0High), int((it01cf & 0x08) ? kInt0High : kInt0Low));
    CheckRadioButton(int(kInt1Low), int(kInt1High), int((it01cf & 0x80) ? kInt1High : kInt1Low));
    SendDlgItemMessage(int(kInt0Pin), CB_SETCURSEL, it01cf & 0x07);
    SendDlgItemMessage(int(kInt1Pin), CB_SETCURSEL, (it01cf & 0x70) >> 4);
}

void CInt01ConfigPropPage::OnInt0ActiveLow() {
    SetRegBits(FALSE, kIT01CF, 0x08);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CInt01ConfigPropPage::OnInt0ActiveHigh() {
    SetRegBits(TRUE, kIT01CF, 0x08);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CInt01ConfigPropPage::OnInt1ActiveLow() {
    SetRegBits(FALSE, kIT01CF, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CInt01ConfigPropPage::OnInt1ActiveHigh() {
    SetRegBits(TRUE, kIT01CF, 0x80);
    SetDlgItemText(kPreview, GetCodePreview());
}

// The field takes the selected index; no selection leaves it 0.
void CInt01ConfigPropPage::SetPinField(int combo, BYTE mask, int shift) {
    const LRESULT index = SendDlgItemMessage(combo, CB_GETCURSEL);
    const BYTE bits = index > 0 ? BYTE((index << shift) & mask) : 0;
    SetRegField(kIT01CF, mask, bits);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CInt01ConfigPropPage::OnSelchangeInt0Pin() { SetPinField(int(kInt0Pin), 0x07, 0); }

void CInt01ConfigPropPage::OnSelchangeInt1Pin() { SetPinField(int(kInt1Pin), 0x70, 4); }

// A "Port I/O" sheet on a fresh port I/O copy of the document; its OK stores the copy there.
void CInt01ConfigPropPage::OnConfigurePortIO() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc) return;
    Periph portIO;
    doc->GetPeripheral(&portIO, kPortIO);
    RunNestedCrossbar(&portIO);
}

void CInt01ConfigPropPage::OnResetDefaults() {
    if (!ResetInterrupts(*this, *this)) return;
    UpdateControls();
    SetDlgItemText(kPreview, GetCodePreview());
}

// =============================================================================================
// Nested sheets

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    CIntEnablePropPage enable;
    CIntPriorityPropPage priority;
    return RunNestedSheet(interruptPeriph, {&enable, &priority});
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    CInt01ConfigPropPage config;
    return RunNestedSheet(interruptPeriph, {&config});
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

constexpr int kRowPitch = 12, kBoxHeight = 10, kPreviewHeight = 64;
constexpr int kLeftX = 7, kLeftCx = 122, kRightX = 133, kRightCx = 156, kFullCx = 282;

// A group box at (x, y) with its boxes one per row; y moves below it.
DlgItem BoxGroup(const char* caption, const BitBox* const* boxes, int count, int x, int cx, int& y) {
    std::vector<DlgItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back(At(Check(boxes[i]->id, boxes[i]->caption), x + 8, y + 12 + i * kRowPitch, cx - 12, kBoxHeight));
    const int height = 14 + count * kRowPitch;
    DlgItem group = At(Group(caption, std::move(items)), x, y, cx, height);
    y += height + 3;
    return group;
}

struct GroupRow {
    const char* caption;
    std::vector<UINT> ids;
};

template <size_t N>
std::vector<DlgItem> Column(const BitBox (&table)[N], const std::vector<GroupRow>& groups, int x, int cx, int y) {
    std::vector<DlgItem> out;
    for (const GroupRow& g : groups) {
        std::vector<const BitBox*> boxes;
        for (UINT id : g.ids) boxes.push_back(FindBox(table, id));
        out.push_back(BoxGroup(g.caption, boxes.data(), int(boxes.size()), x, cx, y));
    }
    return out;
}

DlgItem PreviewAt(int pageCy) {
    return At(Preview(kPreview), kLeftX, pageCy - 7 - kPreviewHeight, kFullCx, kPreviewHeight);
}

void Append(std::vector<DlgItem>& to, std::vector<DlgItem> more) {
    for (DlgItem& i : more) to.push_back(std::move(i));
}

DlgTemplate EnableTemplate() {
    DlgTemplate t;
    t.id = 23059;
    t.caption = "Enable Interrupts";
    t.cx = 296;
    t.cy = 366;
    int y = 7;
    const BitBox* global[] = {FindBox(kEnableBoxes, 23442)};
    t.items.push_back(BoxGroup("Global Interrupt Enable", global, 1, kLeftX, kFullCx, y));
    Append(t.items, Column(kEnableBoxes,
                           {{"Timer Interrupts", {23443, 23444, 23445, 23446, 23447, 23448}},
                            {"UART Interrupts", {23449}},
                            {"SPI Interrupts", {23450, 23458}},
                            {"Comparator Interrupts", {23451, 23456}},
                            {"SMBus Interrupts", {23453}}},
                           kLeftX, kLeftCx, y));
    Append(t.items, Column(kEnableBoxes,
                           {{"ADC Conversion Complete Interrupts", {23455}},
                            {"Window Comparison ADC Interrupts", {23454}},
                            {"PCA Interrupts", {23452}},
                            {"Capacitive Touch Sense Interrupts", {23221, 23222, 23223}},
                            {"Real Time Clock Interrupts", {23656, 23658}},
                            {"Port Match Interrupts", {23655}},
                            {"VDD/DC+ Supply Monitor Interrupts", {23657}}},
                           kRightX, kRightCx, y));
    t.items.push_back(PreviewAt(t.cy));
    return t;
}

DlgTemplate PriorityTemplate() {
    DlgTemplate t;
    t.id = 23060;
    t.caption = "Interrupt Priority";
    t.cx = 296;
    t.cy = 311;
    Append(t.items, Column(kPriorityBoxes,
                           {{"Timer Interrupt Priorities", {23470, 23469, 23468, 23467, 23466, 23465}},
                            {"UART Interrupt Priority", {23457}},
                            {"SPI Interrupt Priority", {23459, 23473}},
                            {"Comparator Interrupt Priority", {23460, 23471}},
                            {"SMBus Interrupt Priority", {23461}}},
                           kLeftX, kLeftCx, 7));
    Append(t.items, Column(kPriorityBoxes,
                           {{"ADC Conversion Complete Interrupt Priority", {23462}},
                            {"Window Comparison ADC Interrupt Priority", {23463}},
                            {"PCA Interrupt Priority", {23464}},
                            {"Real Time Clock Interrupt Priority", {23335, 23338}},
                            {"Port Match Interrupt Priority", {23336}},
                            {"VDD/DC+ Supply Monitor Interrupt Priority", {23337}}},
                           kRightX, kRightCx, 7));
    t.items.push_back(PreviewAt(t.cy));
    return t;
}

DlgTemplate Int01Template() {
    const std::vector<CString> pins = {"P0.0", "P0.1", "P0.2", "P0.3", "P0.4", "P0.5", "P0.6", "P0.7"};
    auto polarity = [](const char* caption, UINT low, const char* lowText, UINT high, const char* highText, int x) {
        const DWORD first = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
        return At(Group(caption, {At(Radio(low, lowText, first), x + 8, 19, 120, 10),
                                  At(Radio(high, highText), x + 8, 31, 120, 10)}),
                  x, 7, 138, 38);
    };
    auto pinGroup = [&](const char* caption, UINT combo, UINT button, int x) {
        return At(Group(caption, {At(Combo(combo, pins), x + 8, 66, 50, 12),
                                  At(Push(button, "Configure Port I/O"), x + 64, 65, 68, 14)}),
                  x, 52, 138, 36);
    };
    DlgTemplate t;
    t.id = 23070;
    t.caption = "INT0/INT1 Configuration";
    t.cx = 297;
    t.cy = 311;
    t.items = {polarity("/INT0 Polarity", kInt0Low, "/INT0 Active Low", kInt0High, "/INT0 Active High", 7),
               pinGroup("/INT0 Port Pin Selection", kInt0Pin, kInt0PortIO, 7),
               polarity("/INT1 Polarity", kInt1Low, "/INT1 Active Low", kInt1High, "/INT1 Active High", 151),
               pinGroup("/INT1 Port Pin Selection", kInt1Pin, kInt1PortIO, 151),
               PreviewAt(t.cy)};
    return t;
}

} // namespace

void AddInterruptTemplates(CResourceModule& module) {
    module.AddDialog(EnableTemplate());
    module.AddDialog(PriorityTemplate());
    module.AddDialog(Int01Template());
}

} // namespace abrel
