/*
 * Implements three pages that edit one port I/O register record, and the dialog templates for
 * them. The drive strength page is coded here: a click is mapped to a register position and bit,
 * the value changes, the page switches are placed again and the preview is refreshed. The match
 * page and the ports 3 to 7 page run on shared engines and supply only a binding table, with hooks
 * that redo the page switches after an edit. Registers are addressed by fixed position, so the
 * tables depend on the order of the record.
 */
#include "PortIOOtherPages.h"

#include "PageCommon.h"
#include "AbrelDocs.h"
#include "Context.h"
#include "PortIOPaging.h"
#include "SfrPaging.h"

namespace abrel {

namespace {


// Without a document the id is 0, which equals none of the ids SetFlags compares against directly.
int DeviceId() {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    return doc ? doc->deviceId : 0;
}

// An id the dialog lacks is skipped, so callers can loop over a whole id range.
void ShowItem(CWnd& page, int id, bool show) {
    if (CWnd* w = page.GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Register positions in the port I/O peripheral.
enum : BYTE {
    kP1Mdin = 1,
    kP0Mdout = 3,
    kP2Mdout = 5,
    kP0Drv = 9,
    kP1Drv = 10,
    kP2Drv = 11,
    kXbr0 = 12,
    kXbr1 = 13,
    kP1Mask = 18,
    kP3Mdin = 19,
    kP6Mdin = 22,
    kP3Mdout = 23,
    kP7Mdout = 27,
    kP3Drv = 28,
    kP7Drv = 32,
};

// ---- Drive strength -------------------------------------------------------------------------

// A row of drive buttons: the bit-7 button and the bits above it count down to bit 0.
struct DriveRow {
    UINT bit7;
    BYTE position;
};
// The index equals the port number, 0 to 6, which UpdateControls and DriveStrengthTemplate both
// rely on. Port 7 has a single button and therefore stands outside the table.
constexpr DriveRow kDriveRows[] = {{23251, kP0Drv}, {23259, kP1Drv}, {23679, kP2Drv}, {23172, 28},
                                   {23180, 29},     {23188, 30},     {23196, 31}};
constexpr UINT kP7DriveButton = 23204;
constexpr UINT kP2Bit6Button = 23680, kP2Bit0Button = 23686;
constexpr UINT kPort3DriveLabel = 23803, kPort7DriveLabel = 23807;

// Bit 3 of port 1 gives 23259 + (7 - 3) = 23263; DriveBinding does the reverse.
UINT DriveButton(const DriveRow& row, int bit) { return row.bit7 + UINT(7 - bit); }

// Finds the register and mask of a clicked button. Id 23263 lies in the row starting at 23259 with
// offset 4, so the result is kP1Drv with mask 1 << (7 - 4) = 0x08. Both outputs stay untouched
// when it returns false.
bool DriveBinding(UINT id, BYTE& position, BYTE& mask) {
    if (id == kP7DriveButton) {
        position = kP7Drv;
        mask = 0x01;
        return true;
    }
    for (const DriveRow& row : kDriveRows)
        if (id >= row.bit7 && id <= row.bit7 + 7) {
            position = row.position;
            mask = BYTE(1u << (7 - (id - row.bit7)));
            return true;
        }
    return false;
}

// ---- Port match -----------------------------------------------------------------------------

// The paged parts keep the page lines of their paged port registers.
void MatchPaging(Periph& portIO, int deviceId) {
    if (IsBriskoId(deviceId)) UpdateSfrPaging(portIO, false);
}

// The size repeats kPageCx by kPageCy, which are defined further down, so a change to one needs
// the same change in the other.
const pages::PortMatchBinding kPortMatch = {
    .dialogId = 23053,
    .cx = 379,
    .cy = 290,
    .bit7Buttons = {23663, 23671},
    .afterEdit = MatchPaging,
};

// ---- Ports 3 to 7 ---------------------------------------------------------------------------

// Input-mode rows of ports 3 to 6, then the output-mode rows.
const pages::PinButtonRow kModeRows[] = {
    {19, {23109, 23108, 23107, 23105, 23104, 23103, 23102, 23101}, "D", "A"},
    {20, {23116, 23115, 23114, 23113, 23112, 23111, 23110, 23106}, "D", "A"},
    {21, {23124, 23123, 23122, 23121, 23120, 23119, 23118, 23117}, "D", "A"},
    {22, {23125, 23126, 23127, 23128, 23129, 23130, 23131, 23132}, "D", "A"},
    {23, {23169, 23167, 23166, 23164, 23162, 23160, 23158, 23156}, "P", "O"},
    {24, {23148, 23147, 23146, 23145, 23144, 23143, 23142, 23141}, "P", "O"},
    {25, {23140, 23139, 23138, 23137, 23136, 23135, 23134, 23133}, "P", "O"},
    {26, {23154, 23153, 23152, 23151, 23150, 23149, 23155, 23157}, "P", "O"},
    {27, {23168, 0, 0, 0, 0, 0, 0, 0}, "P", "O"},
};

void EmptyTexts(Reg* r) {
    if (!r) return;
    r->cBefore.Empty();
    r->asmBefore.Empty();
    r->cAfter.Empty();
    r->asmAfter.Empty();
}

} // namespace

// =============================================================================================
// Drive strength page

IMPLEMENT_DYNCREATE(CPortIODriveStrengthPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPortIODriveStrengthPropPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, 23251, 23266, &CPortIODriveStrengthPropPage::OnDriveButton)
ON_CONTROL_RANGE(BN_CLICKED, 23679, 23686, &CPortIODriveStrengthPropPage::OnDriveButton)
ON_CONTROL_RANGE(BN_CLICKED, 23172, 23204, &CPortIODriveStrengthPropPage::OnDriveButton)
ON_COMMAND(kResetCommand, &CPortIODriveStrengthPropPage::OnResetDefaults)
END_MESSAGE_MAP()

CPortIODriveStrengthPropPage::CPortIODriveStrengthPropPage() : CPropertyPage(23063) {}

BOOL CPortIODriveStrengthPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

// Reloads at every activation, since another page of the sheet can have changed the shared record
// in between.
BOOL CPortIODriveStrengthPropPage::OnSetActive() {
    UpdateControls();
    return CPropertyPage::OnSetActive();
}

// Bit 0 of a Brisko id picks which of the two paged flags is set, so at most one of them is
// nonzero, and IsPaged accepts either.
void CPortIODriveStrengthPropPage::SetFlags() {
    const int id = DeviceId();
    port2HighBitOnlyA = id == 0x2000000 || id == 0x2000001;
    port2HighBitOnlyB = id == 0x2000006 || id == 0x2000007;
    pagedOddId = IsBriskoId(id) && (id & 1) != 0;
    pagedEvenId = IsBriskoId(id) && (id & 1) == 0;
}

// Ports 0 to 2 are loaded on every part; ports 3 to 7 are shown and loaded on paged parts and
// hidden elsewhere. SetFlags has to come first because IsPaged reads what it sets.
void CPortIODriveStrengthPropPage::UpdateControls() {
    SetFlags();
    for (int r = 0; r < 3; ++r)
        for (int bit = 0; bit < 8; ++bit)
            LoadDriveButton(int(DriveButton(kDriveRows[r], bit)), kDriveRows[r].position, BYTE(1u << bit));
    const bool paged = IsPaged();
    // Hides ids 23680 to 23686, bits 6 to 0, and leaves 23679, the bit 7 button of port 2.
    if (!paged && (port2HighBitOnlyA || port2HighBitOnlyB))
        for (UINT id = kP2Bit6Button; id <= kP2Bit0Button; ++id) ShowItem(*this, int(id), false);
    for (int r = 3; r < 7; ++r)
        for (int bit = 0; bit < 8; ++bit) {
            const int id = int(DriveButton(kDriveRows[r], bit));
            ShowItem(*this, id, paged);
            if (paged) LoadDriveButton(id, kDriveRows[r].position, BYTE(1u << bit));
        }
    ShowItem(*this, int(kP7DriveButton), paged);
    if (paged) LoadDriveButton(int(kP7DriveButton), kP7Drv, 0x01);
    for (UINT id = kPort3DriveLabel; id <= kPort7DriveLabel; ++id) ShowItem(*this, int(id), paged);
    SetDlgItemText(kPreview, GetCodePreview());
}

void CPortIODriveStrengthPropPage::LoadDriveButton(int control, BYTE position, BYTE mask) {
    const bool high = TestRegBits(position, mask);
    CheckDlgButton(control, high ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(control, high ? "High" : "Low");
}

// The button is an auto check box and has already flipped when its click arrives, so the state
// read here is the new one and is copied into the register bit, not inverted.
void CPortIODriveStrengthPropPage::ToggleDriveButton(int control, BYTE position, BYTE mask) {
    const bool high = IsDlgButtonChecked(control) == BST_CHECKED;
    SetRegBits(high, position, mask);
    SetDlgItemText(control, high ? "High" : "Low");
    if (IsPaged()) return; // the paging pass places the page lines
    // On unpaged parts the three drive registers get their switch pair right here, opened with
    // kLockToConfigPage where the paging pass uses kToConfigPage.
    if (periph) SetPageSwitches(RegsAt(*periph, {kP0Drv, kP1Drv, kP2Drv}), kLockToConfigPage, kToLegacyPage);
}

void CPortIODriveStrengthPropPage::UpdateSfrPaging() {
    // The qualifier is needed because this member hides the free function of the same name.
    if (IsPaged() && periph) abrel::UpdateSfrPaging(*periph, false);
}

// The preview is read last so that it shows both the new value and the newly placed page switches.
// An id without a binding changes nothing.
void CPortIODriveStrengthPropPage::OnDriveButton(UINT id) {
    BYTE position = 0, mask = 0;
    if (!DriveBinding(id, position, mask)) return;
    ToggleDriveButton(int(id), position, mask);
    UpdateSfrPaging();
    SetDlgItemText(kPreview, GetCodePreview());
}

// Reaches beyond the drive registers: positions 0 to 32 on paged parts and 0 to 18 on the others,
// so the port modes and both crossbar registers in the shared record return to their reset values
// too. A refused confirmation leaves everything as it was.
void CPortIODriveStrengthPropPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    const int last = IsPaged() ? kP7Drv : kP1Mask;
    for (int pos = 0; pos <= last; ++pos)
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    UpdateControls();
}

// =============================================================================================
// Port match page

IMPLEMENT_FAMILY_CLASS(CPortIOMatchPropPage, CPortMatchPage, kPortMatch, kContext)

// =============================================================================================
// Ports 3 to 7 page

namespace {

// Positions 14 to 18, kP1Mask among them, are left out, so their texts survive an edit on the
// ports page.
void EmptyPortTexts(Periph& portIO) {
    for (size_t pos = 0; pos < portIO.regs.size(); ++pos)
        if (pos <= kXbr1 || (pos >= kP3Mdin && pos <= kP7Drv)) EmptyTexts(&portIO.regs[pos]);
}

// Any change drops the page lines of the port registers, then places them over the paged set.
void PortsAfterEdit(Periph& portIO) {
    // Emptying comes first because the paging pass handles only the registers it knows by name; a
    // text on kP0Mdout, for instance, would otherwise stay.
    EmptyPortTexts(portIO);
    UpdateSfrPaging(portIO, false);
}

// Nothing is emptied beforehand here, so this hook leaves texts on registers outside the paged set
// as they are.
void PortsAfterReset(Periph& portIO) { UpdateSfrPaging(portIO, false); }

// The reset list goes past the buttons on the page: kModeRows covers positions 19 to 27, while a
// reset also takes kP1Mdin, positions 3 to 5 and the two crossbar registers.
const pages::PinButtonsBinding kPorts = {
    .dialogId = 23018,
    .rows = {std::begin(kModeRows), std::end(kModeRows)},
    .resetPositions = {kP1Mdin, 19, 20, 21, 22, kP0Mdout, 4, kP2Mdout, 23, 24, 25, 26, 27, kXbr0, kXbr1},
    .afterEdit = PortsAfterEdit,
    .afterReset = PortsAfterReset,
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOOutputPropPage, CPinButtonsPage, kPorts, kContext)

// =============================================================================================
// Templates

namespace {

using namespace dlg;

// The size of the low-resolution crossbar page, so that these pages never make the sheet larger
// than the crossbar page needs, at either resolution; the previews line up with its preview.
constexpr int kPageCx = 379, kPageCy = 290;

DlgItem PreviewBox() { return At(Preview(kPreview), 7, 231, 365, 52); }

const char* const kBitNames[8] = {"0", "1", "2", "3", "4", "5", "6", "7"};

// Builds one row of push buttons per port with bit 7 at the left. columnX(7) is 150 and columnX(0)
// is 150 + 27 * 7 = 339, so the last button ends at 363, inside the group's right edge at 372.
DlgTemplate DriveStrengthTemplate() {
    constexpr int kFirstX = 150, kStep = 27, kWidth = 24, kHeight = 14, kTop = 30, kRowStep = 22;
    auto columnX = [](int bit) { return kFirstX + kStep * (7 - bit); };
    std::vector<DlgItem> items;
    for (int bit = 7; bit >= 0; --bit)
        items.push_back(At(Label(kBitNames[bit], 0xFFFF, SS_CENTER), columnX(bit), kTop - 13, kWidth, 8));
    static const char* const kRowLabels[8] = {
        "Port 0 Output Drive Strength -->", "Port 1 Output Drive Strength -->", "Port 2 Output Drive Strength -->",
        "Port 3 Output Drive Strength -->", "Port 4 Output Drive Strength -->", "Port 5 Output Drive Strength -->",
        "Port 6 Output Drive Strength -->", "Port 7 Output Drive Strength -->"};
    for (int port = 0; port < 8; ++port) {
        const int y = kTop + kRowStep * port;
        // Labels of ports 3 to 7 need ids, 23803 to 23807, because UpdateControls shows or hides
        // them; those of ports 0 to 2 are never addressed and take 0xFFFF.
        const UINT labelId = port >= 3 ? kPort3DriveLabel + UINT(port - 3) : 0xFFFF;
        items.push_back(At(Label(kRowLabels[port], labelId), 14, y + 3, 134, 8));
        for (int bit = 7; bit >= 0; --bit) {
            if (port == 7 && bit != 0) continue;
            const UINT id = port == 7 ? kP7DriveButton : DriveButton(kDriveRows[port], bit);
            // "High" is only a starting caption; LoadDriveButton replaces it with the state of the
            // register bit.
            items.push_back(At(Check(id, "High", BS_AUTOCHECKBOX | BS_PUSHLIKE), columnX(bit), y, kWidth, kHeight));
        }
    }
    DlgTemplate t;
    t.id = 23063;
    t.caption = "Port Drive Strength";
    t.cx = kPageCx;
    t.cy = kPageCy;
    t.items = {At(Group("Port Drive Strength Selection", std::move(items)), 7, 7, 365, 204), PreviewBox()};
    return t;
}

// Ports 3 to 6 take two rows each, 15 units apart within a step of 34: port 4 starts at 30 + 34 =
// 64 and has its output row at 79. Port 7 has just the output row, at 30 + 34 * 4 = 166.
DlgTemplate PortsTemplate() {
    constexpr int kFirstX = 146, kStep = 20, kWidth = 18, kHeight = 13, kTop = 30, kPortStep = 34, kModeStep = 15;
    auto columnX = [](int bit) { return kFirstX + kStep * (7 - bit); };
    std::vector<DlgItem> items;
    for (int bit = 7; bit >= 0; --bit)
        items.push_back(At(Label(kBitNames[bit], 0xFFFF, SS_CENTER), columnX(bit), kTop - 13, kWidth, 8));
    // Inside this function the name hides the page binding that is also called kPorts.
    static const char* const kPorts[5] = {"P3", "P4", "P5", "P6", "P7"};
    static const UINT kPortLabels[5] = {23220, 23213, 23214, 23215, 23216};
    static const UINT kOutputLabels[5] = {23217, 23218, 23219, 0xFFFF, 0xFFFF};
    for (int port = 0; port < 5; ++port) {
        const int y = kTop + kPortStep * port;
        const bool inputs = port < 4; // P7 has its output mode of P7.0 only
        const int outputY = inputs ? y + kModeStep : y;
        items.push_back(At(Label(kPorts[port], kPortLabels[port]), 14, inputs ? y + 10 : y + 3, 16, 8));
        if (inputs) {
            items.push_back(At(Label("Analog / Digital -->"), 34, y + 3, 108, 8));
            for (int bit = 7; bit >= 0; --bit)
                items.push_back(At(Check(kModeRows[port].ids[bit], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), columnX(bit), y,
                                   kWidth, kHeight));
        }
        items.push_back(At(Label("Push-Pull / Open Drain -->", kOutputLabels[port]), 34, outputY + 3, 108, 8));
        for (int bit = 7; bit >= 0; --bit)
            if (kModeRows[4 + port].ids[bit] != 0)
                items.push_back(At(Check(kModeRows[4 + port].ids[bit], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), columnX(bit),
                                   outputY, kWidth, kHeight));
    }
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), 310, kTop, 58, 42));
    DlgTemplate t;
    t.id = 23018;
    t.caption = "Ports 3/4/5/6/7 Input/Output";
    t.cx = kPageCx;
    t.cy = kPageCy;
    t.items = {At(Group("Ports 3/4/5/6 Input/Output Mode Selection", std::move(items), 23212), 7, 7, 365, 190),
               PreviewBox()};
    return t;
}

} // namespace

// The two local templates write their dialog ids as literals: 23063 must equal the id in the drive
// strength page's constructor, and 23018 the one in kPorts.
void AddPortIOPageTemplates(CResourceModule& module) {
    module.AddDialog(DriveStrengthTemplate());
    module.AddDialog(pages::PortMatchTemplate(kPortMatch, kPreview));
    module.AddDialog(PortsTemplate());
}

} // namespace abrel
