/*
 * Property pages for EMI0, the DC-DC converters, DMA, AES and the encoder edit register values and
 * preview the code made from them. The EMI0 and first DC-DC pages only bind ids to shared page
 * classes; the other four are written out here. In those four the registers hold the state:
 * controls are filled from them, and a handler writes its own field back under a mask before it
 * redraws the preview. PlacePageSwitches derives the SFRPAGE lines from the register values, so it
 * belongs after a write and before the preview. The templates at the end repeat the control ids of
 * the tables and message maps, so an id has to change in all of these places together.
 */
#include "OtherPages.h"

#include "Context.h"
#include "Layout.h"
#include "PageCommon.h"
#include "DeviceDocument.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace abrel {

namespace {


// The question; on Yes the registers of positions first..last take their reset values.
bool ResetRegisters(CPropertyPage& page, CRegisterPageHelper& helper, int first, int last) {
    // On No nothing has been touched yet, and the false result tells the page to skip its repaint.
    if (!ConfirmReset(page)) return false;
    // Both ends are included, and a position for which RegAt gives null is passed over.
    for (int pos = first; pos <= last; ++pos)
        if (Reg* r = helper.RegAt(pos)) r->value = r->resetValue;
    // Only register values have changed here; the caller still has to refill its controls and
    // redraw the preview.
    return true;
}

// Handlers call this last, so that the text shows the value they have just written.
void ShowPreview(CPropertyPage& page, const CRegisterPageHelper& helper) {
    page.SetDlgItemText(kPreview, helper.GetCodePreview());
}

// CB_GETCURSEL gives CB_ERR, which is -1, when no entry is selected, so callers test for a
// negative index before they store it.
int SelectedIndex(CWnd& page, int combo) { return int(page.SendDlgItemMessage(combo, CB_GETCURSEL)); }

// An index of -1 clears the selection. CB_SETCURSEL does not send CBN_SELCHANGE, so filling a list
// from a register does not run its handler.
void SelectIndex(CWnd& page, int combo, int index) { page.SendDlgItemMessage(combo, CB_SETCURSEL, WPARAM(index)); }

// Any nonzero value counts as on, so a masked register value such as 0x08 can be passed directly,
// although BST_CHECKED is 1.
UINT CheckState(BOOL on) { return on ? BST_CHECKED : BST_UNCHECKED; }

// A radio button or check box bound to a register field: radios write `bits`, boxes set `mask`.
struct FieldButton {
    UINT id;
    // Index of the register within the page's peripheral, not a hardware address.
    int position;
    BYTE mask;
    // Already in place under the mask, not a shifted-down field value. Check boxes leave it 0
    // because their handler takes the state from the box.
    BYTE bits;
};

// Null means that the id has no row. That is a normal result, since a message range can span ids
// that belong to other kinds of control.
template <size_t N>
const FieldButton* FindButton(const FieldButton (&table)[N], UINT id) {
    for (const FieldButton& b : table)
        if (b.id == id) return &b;
    return nullptr;
}

// Radios of a group: selects the one whose bits the register holds; other values leave the group.
template <size_t N>
void ShowRadioStack(CWnd& page, const CRegisterPageHelper& helper, const FieldButton (&table)[N], UINT first,
                    UINT last) {
    // Rows outside first..last are skipped, so one table can serve several groups. With DC0MD at
    // 0x3D and the peak current group, 0x3D & 0x70 is 0x30, which selects 23828.
    for (const FieldButton& b : table)
        if (b.id >= first && b.id <= last && (helper.GetRegValue(b.position) & b.mask) == b.bits) {
            // CheckRadioButton clears the other radios from first to last, so the range must not
            // reach into a neighbouring group.
            page.CheckRadioButton(int(first), int(last), int(b.id));
            return;
        }
}

// Hex entry: the corrected text goes back into the box (which runs the handler again), then the
// register field takes the value of the text the box keeps.
UINT ReadHexBox(CWnd& page, int box) {
    CString text;
    page.GetDlgItemText(box, text);
    if (!ValidateHex(text, 2)) page.SetDlgItemText(box, text);
    // The second read is needed because setting the text raises EN_CHANGE, and the handler run by
    // it may have put another text in the box, as the limited boxes do with a value that is too
    // large.
    page.GetDlgItemText(box, text);
    return HexToInt(text, 2);
}

} // namespace

// Writes the SFRPAGE lines around the registers that differ from their reset values: the switch to
// pageName goes before the first of them and the return to LEGACY_PAGE after the last. If only
// positions 1 and 3 of 0 to 3 have changed, 1 gets the switch and 3 the return; with a single
// changed register both land on it, and with none no line is written.
void PlacePageSwitches(Periph& periph, int first, int last, const char* pageName) {
    const int count = int(periph.regs.size());
    // Clamping lets a caller name a range larger than the peripheral. With no registers, last
    // becomes -1 and none of the loops run.
    if (first < 0) first = 0;
    if (last >= count) last = count - 1;
    for (int pos = first; pos <= last; ++pos) {
        Reg& r = periph.regs[pos];
        // The old lines go first, because the first and last changed registers can move between
        // calls and a stale switch would stay in the middle of the code.
        r.cBefore = r.asmBefore = r.cAfter = r.asmAfter = "";
    }
    for (int pos = first; pos <= last; ++pos) {
        Reg& r = periph.regs[pos];
        // A register at its reset value cannot carry the switch, so the search goes on to the next
        // one.
        if (r.value == r.resetValue) continue;
        r.cBefore = CString("    SFRPAGE   = ") + pageName + ";\r\n";
        r.asmBefore = CString("    mov  SFRPAGE,   #") + pageName + "\r\n";
        break;
    }
    // Searching from the end finds the last changed register; the loop stops at the same one as
    // the loop above when only one has changed.
    for (int pos = last; pos >= first; --pos) {
        Reg& r = periph.regs[pos];
        if (r.value == r.resetValue) continue;
        r.cAfter = "    SFRPAGE   = LEGACY_PAGE;\r\n";
        r.asmAfter = "    mov  SFRPAGE,   #LEGACY_PAGE\r\n";
        break;
    }
}

// =============================================================================================
// EMI0 page

namespace {
// The page class and AddOtherPageTemplates both take this binding, so the dialog and its handlers
// share one set of ids. Designated initializers must keep the order in which the members are
// declared.
const pages::EmiBinding kEmi = {
    .dialogId = 23052,
    .caption = "EMI0",
    .modeGroup = "EMI Mode",
    .modeFirst = 23348,
    .aleWidth = 23331,
    .addressSetup = 23332,
    .wrRdWidth = 23333,
    .addressHold = 23334,
    .setupLabel = "EMI Address Setup Time:",
    .holdLabel = "EMI Address Hold Time:",
    .holdClock = "SYSCLK",
    .cx = 296,
    .cy = 201,
};
} // namespace

using pages::CEmiPage;
IMPLEMENT_FAMILY_CLASS(CEMI0PropPage, CEmiPage, kEmi, kContext)

// =============================================================================================
// DC-DC converter page (Abrel01 to Abrel08)

namespace {
// Positions within the DC-DC peripheral, used by the buck page. No control there edits kDC0RDY,
// but reset and page switching run up to it.
enum : int { kDC0CN = 0, kDC0CF = 1, kDC0MD = 2, kDC0RDY = 3 };

// The two ids stand for the parts named in the low power group's caption below, so the caption and
// this test must change together.
bool HasLowPowerMode(int deviceId) { return deviceId == 231 || deviceId == 233; }

const pages::DcdcConverterBinding kDcdc = {
    .dialogId = 23093,
    .cx = 297,
    .cy = 332,
    .outputVoltage = 23299,
    .pulseFirst = 23300,
    .highCurrentBypass = 23304,
    .lowCurrentBypass = 23305,
    .adcSync = 23306,
    .limit125 = 23315,
    .limit500 = 23316,
    .localOscillator = 23307,
    .systemClock = 23308,
    .dividerGroup = 23319,
    .divideFirst = 23309,
    .clockSkew = 23313,
    .clockInvert = 23314,
    .sleepVbat = 23317,
    .sleepFloating = 23318,
    .lowPower = 23321,
    .lowPowerGroup = "Low Power Mode Enable, Abrel02/Abrel04 only",
    .hasLowPower = HasLowPowerMode,
};
} // namespace

using pages::CDcdcConverterPage;
IMPLEMENT_FAMILY_CLASS(CDCDCConverterPropPage, CDcdcConverterPage, kDcdc, kContext)

// =============================================================================================
// DC-DC buck converter page (Brisko)

namespace {
constexpr UINT kBuckDivider = 23809, kBuckPulseWidth = 23817, kBuckVoltage = 23820;
// End buttons of the two radio groups that are kept out of kBuckPairs: the peak current group has
// five buttons, and the power switch has two buttons on a two-bit field.
constexpr UINT kPowerSmall = 23824, kPowerLarge = 23825, kPeak200 = 23826, kPeak600 = 23830;

// Used in both directions: OnRadio writes a row's bits and ShowRadioStack looks for them. The
// masks in one register must not overlap those of other groups or of kBuckLists, or a click would
// change a second setting. A row such as 23825 writes both bits of its field, giving 0x03.
constexpr FieldButton kBuckRadios[] = {
    {23808, kDC0CN, 0x80, 0x00}, {23810, kDC0CN, 0x80, 0x80}, {23811, kDC0CN, 0x10, 0x00}, {23812, kDC0CN, 0x10, 0x10},
    {23813, kDC0CN, 0x08, 0x00}, {23814, kDC0CN, 0x08, 0x08}, {23815, kDC0CN, 0x04, 0x00}, {23816, kDC0CN, 0x04, 0x04},
    {23821, kDC0CF, 0x04, 0x00}, {23822, kDC0CF, 0x04, 0x04}, {23824, kDC0CF, 0x03, 0x00}, {23825, kDC0CF, 0x03, 0x03},
    {23826, kDC0MD, 0x70, 0x10}, {23827, kDC0MD, 0x70, 0x20}, {23828, kDC0MD, 0x70, 0x30}, {23829, kDC0MD, 0x70, 0x40},
    {23830, kDC0MD, 0x70, 0x50}, {23831, kDC0MD, 0x08, 0x00}, {23832, kDC0MD, 0x08, 0x08}, {23833, kDC0MD, 0x04, 0x00},
    {23834, kDC0MD, 0x04, 0x04}, {23835, kDC0MD, 0x01, 0x00}, {23836, kDC0MD, 0x01, 0x01},
};

// Two-state radio groups: first and second button.
constexpr std::pair<UINT, UINT> kBuckPairs[] = {{23808, 23810}, {23811, 23812}, {23813, 23814}, {23815, 23816},
                                                {23821, 23822}, {23831, 23832}, {23833, 23834}, {23835, 23836}};

// A combo box whose entry index is the field value, so the order of the entries in the template is
// part of the register encoding.
struct ListField {
    UINT id;
    int position;
    BYTE mask;
    int shift;
};
constexpr ListField kBuckLists[] = {
    {kBuckDivider, kDC0CN, 0x60, 5}, {kBuckPulseWidth, kDC0CN, 0x03, 0}, {kBuckVoltage, kDC0CF, 0x78, 3}};
} // namespace

IMPLEMENT_DYNCREATE(CDCDCBuckConverterPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDCDCBuckConverterPropPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, 23808, 23836, &CDCDCBuckConverterPropPage::OnRadio)
ON_CONTROL(CBN_SELCHANGE, kBuckDivider, &CDCDCBuckConverterPropPage::OnSelchangeList)
ON_CONTROL(CBN_SELCHANGE, kBuckPulseWidth, &CDCDCBuckConverterPropPage::OnSelchangeList)
ON_CONTROL(CBN_SELCHANGE, kBuckVoltage, &CDCDCBuckConverterPropPage::OnSelchangeList)
ON_COMMAND(kResetCommand, &CDCDCBuckConverterPropPage::OnResetDefaults)
END_MESSAGE_MAP()

CDCDCBuckConverterPropPage::CDCDCBuckConverterPropPage() : CPropertyPage(23095) {}

// The base class call comes first; the controls are then filled from the registers, which hold the
// starting state.
BOOL CDCDCBuckConverterPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

// Filling the controls again on activation picks up register changes made while another page of
// the sheet was in front.
BOOL CDCDCBuckConverterPropPage::OnSetActive() {
    UpdateControls();
    ShowPreview(*this, *this);
    return CPropertyPage::OnSetActive();
}

void CDCDCBuckConverterPropPage::UpdateControls() {
    // DC0CF at 0x2C gives (0x2C & 0x78) >> 3 = 5, which selects "2.3 V", the sixth entry from 1.8
    // V.
    for (const ListField& l : kBuckLists)
        SelectIndex(*this, int(l.id), (GetRegValue(l.position) & l.mask) >> l.shift);
    // These fields are one bit wide, so one button of the pair matches whatever the register
    // holds.
    for (const auto& [first, second] : kBuckPairs)
        ShowRadioStack(*this, *this, kBuckRadios, first, second);
    // Power switch values 1 and 2 and peak current values 0, 6 and 7 have no radio.
    ShowRadioStack(*this, *this, kBuckRadios, kPowerSmall, kPowerLarge);
    ShowRadioStack(*this, *this, kBuckRadios, kPeak200, kPeak600);
}

void CDCDCBuckConverterPropPage::UpdateSfrPaging() {
    // Without a peripheral there are no registers to carry the lines, so nothing is placed.
    if (periph) PlacePageSwitches(*periph, kDC0CN, kDC0RDY, "DPPE_PAGE");
}

// One handler serves all the radios of the page. The table row supplies the register and field, so
// a new radio in the id range needs a row but no handler.
void CDCDCBuckConverterPropPage::OnRadio(UINT id) {
    const FieldButton* b = FindButton(kBuckRadios, id);
    // The mapped range also contains ids without a row, such as the divider list 23809; these must
    // not reach the register write.
    if (!b) return;
    SetRegField(b->position, b->mask, b->bits);
    UpdateSfrPaging();
    ShowPreview(*this, *this);
}

void CDCDCBuckConverterPropPage::OnSelchangeList(UINT id) {
    for (const ListField& l : kBuckLists) {
        if (l.id != id) continue;
        const int index = SelectedIndex(*this, int(id));
        // With nothing selected the register keeps its value, and neither the page switches nor
        // the preview change.
        if (index < 0) return;
        // "divided by 4" has index 2 and is stored as 2 << 5 = 0x40. The mask protects the
        // neighbouring fields of the register.
        SetRegField(l.position, l.mask, BYTE((index << l.shift) & l.mask));
    }
    UpdateSfrPaging();
    ShowPreview(*this, *this);
}

void CDCDCBuckConverterPropPage::OnResetDefaults() {
    // Answering No leaves the registers, controls and preview as they are.
    if (!ResetRegisters(*this, *this, kDC0CN, kDC0RDY)) return;
    UpdateControls();
    ShowPreview(*this, *this);
}

// =============================================================================================
// DMA page

namespace {
// Positions 2 and 3 have no control on this page, but page switching and reset run from 0 to 11
// and include them.
enum : int {
    kDMA0SEL = 0,
    kDMA0NCF = 1,
    kDMA0NMD = 4,
    kDMA0EN = 5,
    kDMA0NBAH = 6,
    kDMA0NBAL = 7,
    kDMA0NAOH = 8,
    kDMA0NAOL = 9,
    kDMA0NSZH = 10,
    kDMA0NSZL = 11,
};
constexpr UINT kChannelList = 23851, kEnableChannel = 23852, kPeripheralList = 23856;
// Both fields are three bits wide. The channel field can therefore hold 7, which is no channel,
// while the eight peripheral codes use up the values of theirs.
constexpr int kChannels = 7, kPeripheralCodes = 8;

// The last column is unused for check boxes. Id 23856 between these rows is the peripheral list,
// so 23857 has its own message map entry outside the 23853 to 23855 range.
constexpr FieldButton kDMABoxes[] = {
    {23853, kDMA0NCF, 0x80, 0}, {23854, kDMA0NCF, 0x40, 0}, {23855, kDMA0NCF, 0x08, 0}, {23857, kDMA0NMD, 0x01, 0}};

struct HexBox {
    UINT id;
    int position;
    BYTE mask; // also the largest value of a limited box
};
// The message map sends the boxes with a mask below 0xFF to the limited handler and the full-byte
// ones to the plain handler. Changing a mask here may mean moving the box's entry there.
constexpr HexBox kDMAHexBoxes[] = {{23858, kDMA0NBAH, 0x0F}, {23859, kDMA0NBAL, 0xFF}, {23860, kDMA0NAOH, 0x03},
                                   {23861, kDMA0NAOL, 0xFF}, {23862, kDMA0NSZH, 0x03}, {23863, kDMA0NSZL, 0xFF}};

const HexBox* FindHexBox(UINT id) {
    for (const HexBox& b : kDMAHexBoxes)
        if (b.id == id) return &b;
    return nullptr;
}
} // namespace

IMPLEMENT_DYNCREATE(CDMAPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDMAPropPage, CPropertyPage)
ON_CBN_SELCHANGE(kChannelList, &CDMAPropPage::OnSelchangeChannel)
ON_BN_CLICKED(kEnableChannel, &CDMAPropPage::OnEnableChannel)
ON_CONTROL_RANGE(BN_CLICKED, 23853, 23855, &CDMAPropPage::OnCheckBox)
ON_BN_CLICKED(23857, &CDMAPropPage::OnCheckBox)
ON_CBN_SELCHANGE(kPeripheralList, &CDMAPropPage::OnSelchangePeripheral)
ON_CONTROL(EN_CHANGE, 23859, &CDMAPropPage::OnChangeHexValue)
ON_CONTROL(EN_CHANGE, 23861, &CDMAPropPage::OnChangeHexValue)
ON_CONTROL(EN_CHANGE, 23863, &CDMAPropPage::OnChangeHexValue)
ON_CONTROL(EN_CHANGE, 23858, &CDMAPropPage::OnChangeLimitedHexValue)
ON_CONTROL(EN_CHANGE, 23860, &CDMAPropPage::OnChangeLimitedHexValue)
ON_CONTROL(EN_CHANGE, 23862, &CDMAPropPage::OnChangeLimitedHexValue)
ON_COMMAND(kResetCommand, &CDMAPropPage::OnResetDefaults)
END_MESSAGE_MAP()

CDMAPropPage::CDMAPropPage() : CPropertyPage(23100) {}

BOOL CDMAPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CDMAPropPage::OnSetActive() {
    UpdateControls();
    // The page switches are brought up to date before the preview is drawn, so opening the page
    // already shows them.
    UpdateSfrPaging();
    ShowPreview(*this, *this);
    return CPropertyPage::OnSetActive();
}

// Common end of the handlers. The order matters: the switches depend on the values just written,
// and the preview comes after both.
void CDMAPropPage::Refresh() {
    UpdateSfrPaging();
    ShowPreview(*this, *this);
}

void CDMAPropPage::UpdateControls() {
    // The member follows the register's channel field, and the enable handlers work on the channel
    // it names, so it is set before UpdateChannelEnable reads it.
    selectedChannel = GetRegValue(kDMA0SEL) & 0x07;
    // A stored 7 names no channel, and -1 leaves the list without a selection.
    SelectIndex(*this, kChannelList, selectedChannel < kChannels ? selectedChannel : -1);
    UpdateChannelEnable();
    for (const FieldButton& b : kDMABoxes)
        CheckDlgButton(int(b.id), CheckState(TestRegBits(b.position, b.mask)));
    SelectIndex(*this, kPeripheralList, GetRegValue(kDMA0NCF) & 0x07);
    // Setting the text raises EN_CHANGE, so the hex handlers also run while the page is being
    // filled, not only when the user types.
    for (const HexBox& b : kDMAHexBoxes)
        SetDlgItemText(int(b.id), FormatRegField(b.position, b.mask, 0));
}

void CDMAPropPage::UpdateChannelEnable() {
    // Guards the shift below and leaves the box alone when the register names no channel.
    if (selectedChannel < 0 || selectedChannel >= kChannels) return;
    // The channel number is the bit number in DMA0EN: channel 5 is tested with 0x20.
    CheckDlgButton(kEnableChannel, CheckState(TestRegBits(kDMA0EN, BYTE(1 << selectedChannel))));
}

// Takes the peripheral instead of a page, so DMA page switches can be placed without an open
// dialog.
void UpdateDmaPaging(Periph& dma) { PlacePageSwitches(dma, kDMA0SEL, kDMA0NSZL, "DMA0_PAGE"); }

void CDMAPropPage::UpdateSfrPaging() {
    if (periph) UpdateDmaPaging(*periph);
}

void CDMAPropPage::OnSelchangeChannel() {
    const int index = SelectedIndex(*this, kChannelList);
    if (index < 0) return;
    selectedChannel = index;
    SetRegField(kDMA0SEL, 0x07, BYTE(index & 0x07));
    // Choosing a channel also disables the seven channels: with channel 1 enabled (0x02), a move
    // to channel 3 leaves 0x00. The box then shows unchecked, and the new channel must be enabled
    // explicitly. Bit 7 lies outside the mask and is kept.
    SetRegField(kDMA0EN, 0x7F, 0x00);
    UpdateChannelEnable();
    Refresh();
}

void CDMAPropPage::OnEnableChannel() {
    // The enables are cleared before one is set, so this page leaves at most one channel enabled.
    // Checking the box with channel 4 selected gives 0x10 in the low seven bits.
    SetRegField(kDMA0EN, 0x7F, 0x00);
    if (IsDlgButtonChecked(kEnableChannel) == BST_CHECKED && selectedChannel >= 0 && selectedChannel < kChannels)
        SetRegBits(TRUE, kDMA0EN, BYTE(1 << selectedChannel));
    Refresh();
}

void CDMAPropPage::OnCheckBox(UINT id) {
    // The new state is read from the box, and the row says which bit of which register takes it.
    if (const FieldButton* b = FindButton(kDMABoxes, id))
        SetRegBits(IsDlgButtonChecked(int(id)) == BST_CHECKED, b->position, b->mask);
    Refresh();
}

// The field has three bits for nine entries: an entry past the eighth is not stored, and the list
// goes back to the entry the register holds.
void CDMAPropPage::OnSelchangePeripheral() {
    const int index = SelectedIndex(*this, kPeripheralList);
    // A negative index, when nothing is selected, takes the same way back as an entry that is too
    // large. The mask 0x07 keeps the interrupt and endian flags that share this register.
    if (index >= 0 && index < kPeripheralCodes)
        SetRegField(kDMA0NCF, 0x07, BYTE(index));
    else
        SelectIndex(*this, kPeripheralList, GetRegValue(kDMA0NCF) & 0x07);
    Refresh();
}

void CDMAPropPage::OnChangeHexValue(UINT id) {
    // These boxes own a whole register, so two hex digits always fit and no limit check is needed.
    if (const HexBox* b = FindHexBox(id)) SetRegField(b->position, 0xFF, BYTE(ReadHexBox(*this, int(id))));
    Refresh();
}

// For the high-byte boxes, whose fields are narrower than two hex digits. Typing 1F into a box
// with mask 0x03 stores 0x03, changes the text to "03" and shows the warning.
void CDMAPropPage::OnChangeLimitedHexValue(UINT id) {
    const HexBox* b = FindHexBox(id);
    if (!b) return;
    const UINT value = ReadHexBox(*this, int(id));
    // The mask can serve as the limit because these fields start at bit 0 and their bits are
    // contiguous.
    if (value > b->mask) {
        SetRegField(b->position, b->mask, b->mask);
        const CString limit = FormatString("%02X", unsigned(b->mask));
        // This raises EN_CHANGE and runs the handler again inside this call. The limit is not
        // greater than the mask, so the inner run stores it without a second warning.
        SetDlgItemText(int(id), limit);
        MessageBox(CString("Error: Value Too Large. Defaulting to 0x") + limit, "", MB_OK | MB_ICONWARNING);
    } else {
        SetRegField(b->position, b->mask, BYTE(value));
    }
    Refresh();
}

void CDMAPropPage::OnResetDefaults() {
    if (!ResetRegisters(*this, *this, kDMA0SEL, kDMA0NSZL)) return;
    // Refilling the controls also brings selectedChannel back in line with the register.
    UpdateControls();
    // With the registers at their reset values the placement leaves no SFRPAGE lines, so this has
    // to follow the reset.
    Refresh();
}

// =============================================================================================
// AES page

namespace {
enum : int { kAESBCF = 0, kAESDCF = 1 };
constexpr UINT kEnableAES = 23845, kDecryption = 23846, kEncryption = 23847, kKeySize = 23848, kDataSelect = 23849,
               kEnableXor = 23850;
} // namespace

IMPLEMENT_DYNCREATE(CAESPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CAESPropPage, CPropertyPage)
ON_BN_CLICKED(kEnableAES, &CAESPropPage::OnEnableAES)
ON_BN_CLICKED(kDecryption, &CAESPropPage::OnDecryption)
ON_BN_CLICKED(kEncryption, &CAESPropPage::OnEncryption)
ON_CBN_SELCHANGE(kKeySize, &CAESPropPage::OnSelchangeKeySize)
ON_CBN_SELCHANGE(kDataSelect, &CAESPropPage::OnSelchangeDataSelect)
ON_BN_CLICKED(kEnableXor, &CAESPropPage::OnEnableXorInput)
ON_COMMAND(kResetCommand, &CAESPropPage::OnResetDefaults)
END_MESSAGE_MAP()

CAESPropPage::CAESPropPage() : CPropertyPage(23098) {}

BOOL CAESPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CAESPropPage::OnSetActive() {
    UpdateControls();
    ShowPreview(*this, *this);
    return CPropertyPage::OnSetActive();
}

void CAESPropPage::Refresh() {
    UpdateSfrPaging();
    ShowPreview(*this, *this);
}

// AESBCF holds the enable in bit 3, the direction in bit 2 and the key size in bits 1 and 0;
// AESDCF holds the data select in bits 2 and 1 and the XOR input in bit 0. AESBCF at 0x0E
// therefore shows as enabled, encryption, key size entry 2.
void CAESPropPage::UpdateControls() {
    const BYTE bcf = GetRegValue(kAESBCF), dcf = GetRegValue(kAESDCF);
    CheckDlgButton(kEnableAES, CheckState(bcf & 0x08));
    CheckRadioButton(kDecryption, kEncryption, (bcf & 0x04) ? kEncryption : kDecryption);
    // The field has four values for three entries. CB_SETCURSEL with an index past the end clears
    // the selection, so a stored 3 shows as an empty choice.
    SelectIndex(*this, kKeySize, bcf & 0x03);
    SelectIndex(*this, kDataSelect, (dcf >> 1) & 0x03);
    CheckDlgButton(kEnableXor, CheckState(dcf & 0x01));
}

void CAESPropPage::UpdateSfrPaging() {
    if (periph) PlacePageSwitches(*periph, kAESBCF, kAESDCF, "AES0_PAGE");
}

void CAESPropPage::OnEnableAES() {
    SetRegBits(IsDlgButtonChecked(kEnableAES) == BST_CHECKED, kAESBCF, 0x08);
    Refresh();
}

void CAESPropPage::OnDecryption() {
    // Decryption is the cleared state of the bit, so both radios write the same mask and the
    // register cannot hold two directions.
    SetRegField(kAESBCF, 0x04, 0x00);
    Refresh();
}

void CAESPropPage::OnEncryption() {
    SetRegField(kAESBCF, 0x04, 0x04);
    Refresh();
}

void CAESPropPage::OnSelchangeKeySize() {
    const int index = SelectedIndex(*this, kKeySize);
    // Without a selection there is no field value to store, so the register is left alone.
    if (index < 0) return;
    SetRegField(kAESBCF, 0x03, BYTE(index & 0x03));
    Refresh();
}

void CAESPropPage::OnSelchangeDataSelect() {
    const int index = SelectedIndex(*this, kDataSelect);
    if (index < 0) return;
    // The field starts at bit 1: entry 2, "Inverse Key", is stored as 0x04, and the XOR bit below
    // it is kept.
    SetRegField(kAESDCF, 0x06, BYTE((index << 1) & 0x06));
    Refresh();
}

void CAESPropPage::OnEnableXorInput() {
    SetRegBits(IsDlgButtonChecked(kEnableXor) == BST_CHECKED, kAESDCF, 0x01);
    Refresh();
}

void CAESPropPage::OnResetDefaults() {
    // The two positions cover the registers this page edits; the prompt is asked once for both.
    if (!ResetRegisters(*this, *this, kAESBCF, kAESDCF)) return;
    UpdateControls();
    Refresh();
}

// =============================================================================================
// Encoder page

namespace {
enum : int { kENC0CN = 0 };
// Control ids need to be unique only within one dialog, so 23845 can also be the enable box of the
// AES page.
constexpr UINT kDmaMode = 23840, kBigEndianDma = 23841, kManchester = 23844, kThreeOutOfSix = 23845;
} // namespace

IMPLEMENT_DYNCREATE(CEndoderPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CEndoderPropertyPage, CPropertyPage)
ON_BN_CLICKED(kDmaMode, &CEndoderPropertyPage::OnEnableDmaMode)
ON_BN_CLICKED(kBigEndianDma, &CEndoderPropertyPage::OnBigEndianDma)
ON_BN_CLICKED(kManchester, &CEndoderPropertyPage::OnManchester)
ON_BN_CLICKED(kThreeOutOfSix, &CEndoderPropertyPage::OnThreeOutOfSix)
ON_COMMAND(kResetCommand, &CEndoderPropertyPage::OnResetDefaults)
END_MESSAGE_MAP()

CEndoderPropertyPage::CEndoderPropertyPage() : CPropertyPage(23097) {}

BOOL CEndoderPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CEndoderPropertyPage::OnSetActive() {
    UpdateControls();
    ShowPreview(*this, *this);
    return CPropertyPage::OnSetActive();
}

// Bit 2 is DMA mode, bit 1 big-endian and bit 0 the coding. A value of 0x05 shows DMA mode on,
// big-endian off and Three-out-of-Six selected.
void CEndoderPropertyPage::UpdateControls() {
    const BYTE cn = GetRegValue(kENC0CN);
    CheckDlgButton(kDmaMode, CheckState(cn & 0x04));
    CheckDlgButton(kBigEndianDma, CheckState(cn & 0x02));
    CheckRadioButton(kManchester, kThreeOutOfSix, (cn & 0x01) ? kThreeOutOfSix : kManchester);
}

void CEndoderPropertyPage::OnEnableDmaMode() {
    // This page places no page switches, so its handlers go straight from the register write to
    // the preview.
    SetRegBits(IsDlgButtonChecked(kDmaMode) == BST_CHECKED, kENC0CN, 0x04);
    ShowPreview(*this, *this);
}

void CEndoderPropertyPage::OnBigEndianDma() {
    SetRegBits(IsDlgButtonChecked(kBigEndianDma) == BST_CHECKED, kENC0CN, 0x02);
    ShowPreview(*this, *this);
}

void CEndoderPropertyPage::OnManchester() {
    // Manchester is the cleared state of bit 0, and the two DMA flags are outside the mask.
    SetRegField(kENC0CN, 0x01, 0x00);
    ShowPreview(*this, *this);
}

void CEndoderPropertyPage::OnThreeOutOfSix() {
    SetRegField(kENC0CN, 0x01, 0x01);
    ShowPreview(*this, *this);
}

void CEndoderPropertyPage::OnResetDefaults() {
    // First and last position are the same because the page has a single register.
    if (!ResetRegisters(*this, *this, kENC0CN, kENC0CN)) return;
    UpdateControls();
    ShowPreview(*this, *this);
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

constexpr int kTitle = 14, kPitch = 12, kRowCy = 10, kComboCy = 12, kInset = 8, kGap = 4;
// ES_UPPERCASE turns typed letters into capitals, which matches the %02X text that the limited
// boxes put back.
constexpr DWORD kHexStyle = ES_CENTER | ES_UPPERCASE | ES_AUTOHSCROLL;

using pages::layout::CheckBoxGroup;
using pages::layout::ComboGroup;
using pages::layout::RadioStack;

// Fills the rest of the page below y with margins of 7: on a page 286 high with y at 200 the
// preview is 79 high. The y passed in must stay well above the bottom, or no height is left.
DlgItem PreviewAt(int y, int pageCx, int pageCy) { return At(Preview(kPreview), 7, y, pageCx - 14, pageCy - 7 - y); }

// Three columns are laid out from the top. The layout helpers move y down past the group they add,
// so the order of the calls is the order on the page.
DlgTemplate BuckTemplate() {
    DlgTemplate t;
    t.id = 23095;
    t.caption = "DC-DC Buck Converter";
    t.cx = 381;
    t.cy = 286;
    // The columns end at 141, 257 and 374, which leaves gaps of 4 between them and a margin of 7
    // on a page 381 wide.
    constexpr int x1 = 7, cx1 = 134, x2 = 145, cx2 = 112, x3 = 261, cx3 = 113;
    int y = 7;
    t.items.push_back(RadioStack("Clock Source Select",
                                 {{23808, "Clocked from local oscillator."}, {23810, "Clocked from the system clock."}},
                                 x1, cx1, y));
    // The list is sorted by text and its index goes into the register, so the texts have to sort
    // in the order of the field values, as these do.
    t.items.push_back(ComboGroup("Clock Divider",
                                Combo(kBuckDivider, {"divided by 1", "divided by 2", "divided by 4", "divided by 8"},
                                      CBS_DROPDOWN | CBS_SORT | WS_VSCROLL),
                                62, x1, cx1, y, "System Clock:", 48));
    t.items.push_back(RadioStack("ADC0 Clock Inversion",
                                 {{23811, "SAR clock is inverted"}, {23812, "SAR clock is not inverted"}}, x1, cx1, y));
    t.items.push_back(
        RadioStack("DC-DC Converter Clock Invert", {{23813, "Not inverted"}, {23814, "Inverted"}}, x1, cx1, y));
    t.items.push_back(
        RadioStack("ADC0 Synchronization Enable", {{23815, "Not synchronized"}, {23816, "Synchronized"}}, x1, cx1, y));
    // The lowest edge so far is remembered before y returns to the top; the preview has to start
    // below the longest column.
    int bottom = y;
    y = 7;
    // Left unsorted on purpose of the encoding: sorting by text would move "logic is disabled"
    // behind the times, and index 0 would no longer mean it.
    t.items.push_back(
        ComboGroup("Minimum Pulse Width",
                  Combo(kBuckPulseWidth, {"logic is disabled", "10 ns", "20 ns", "40 ns"}, CBS_DROPDOWN | WS_VSCROLL),
                  80, x2, cx2, y));
    std::vector<CString> volts;
    // Counting in whole tenths gives exactly 16 entries, 1.8 V to 3.3 V, one for each value of the
    // four-bit field.
    for (int tenths = 18; tenths <= 33; ++tenths)
        volts.push_back(FormatString("%d.%d V", tenths / 10, tenths % 10));
    t.items.push_back(ComboGroup("Output Voltage Select",
                                Combo(kBuckVoltage, volts, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL), 60, x2, cx2, y));
    t.items.push_back(RadioStack("Local Oscillator", {{23821, "Enabled"}, {23822, "Disabled"}}, x2, cx2, y));
    t.items.push_back(
        RadioStack("Power Switch Select", {{23824, "Smaller than 5 mA"}, {23825, "Greater than 5 mA"}}, x2, cx2, y));
    t.items.push_back(RadioStack("Forced Bypass Mode", {{23831, "Disabled"}, {23832, "Enabled"}}, x2, cx2, y));
    bottom = std::max(bottom, y);
    y = 7;
    t.items.push_back(RadioStack(
        "Peak Current Limit Threshold",
        {{23826, "200 mA"}, {23827, "300 mA"}, {23828, "400 mA"}, {23829, "500 mA"}, {23830, "600 mA"}}, x3, cx3, y));
    t.items.push_back(RadioStack("Automatic Bypass Mode", {{23833, "Disabled"}, {23834, "Enabled"}}, x3, cx3, y));
    t.items.push_back(RadioStack("DC-DC Converter", {{23835, "Disabled"}, {23836, "Enabled"}}, x3, cx3, y));
    bottom = std::max(bottom, y);
    t.items.push_back(PreviewAt(bottom + 2, t.cx, t.cy));
    return t;
}

DlgTemplate DMATemplate() {
    DlgTemplate t;
    t.id = 23100;
    t.caption = "Direct Memory Access";
    t.cx = 328;
    t.cy = 249;
    const std::vector<CString> channels = {"channel 0", "channel 1", "channel 2", "channel 3",
                                           "channel 4", "channel 5", "channel 6"};
    const std::vector<CString> peripherals = {"XRAM to ENC0L/M/H",   "ENC0L/M/H sfrs to XRAM", "XRAM to CRC1IN sfr",
                                              "XRAM to SPI1DAT sfr", "SPI1DAT sfr to XRAM",    "XRAM to AES0KIN sfr",
                                              "XRAM to AES0BIN sfr", "XRAM to AES0XIN sfr",    "AES0YOUT sfr to XRAM"};
    constexpr int lx = 7, lcx = 170, sx = 15, scx = 154;
    const int sy = 19;
    // Child items are built before their group because Group takes the list over. Their positions
    // count from the page corner, not from the group, so moving the group means changing sx or sy.
    std::vector<DlgItem> settings = {
        At(Label("Select Channel:"), sx + kInset, sy + kTitle + 2, 56, 8),
        At(Combo(kChannelList, channels, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_GROUP | WS_TABSTOP),
           sx + kInset + 60, sy + kTitle, 70, kComboCy),
        At(Check(kEnableChannel, "Enable Selected Channel", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP), sx + kInset,
           sy + kTitle + 18, scx - 2 * kInset, kRowCy),
        At(Check(23853, "Enable Full-Length Interrupt"), sx + kInset, sy + kTitle + 18 + kPitch, scx - 2 * kInset,
           kRowCy),
        At(Check(23854, "Enable Mid-Point Interrupt"), sx + kInset, sy + kTitle + 18 + 2 * kPitch, scx - 2 * kInset,
           kRowCy)};
    // Caption space, the list row, three check box rows and a small margin: 14 + 18 + 36 + 2 = 70.
    const int settingsCy = kTitle + 18 + 3 * kPitch + 2;
    int y = sy + settingsCy + 6;
    std::vector<DlgItem> channel = {
        At(Group("Settings", std::move(settings)), sx, sy, scx, settingsCy),
        At(Check(23855, "Big Endian"), sx, y, scx, kRowCy),
        At(Check(23857, "Enable Wrapping"), sx, y + kPitch, scx, kRowCy),
        At(Label("Peripheral Selection:"), sx, y + 2 * kPitch + 4, scx, 8),
        At(Combo(kPeripheralList, peripherals, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_GROUP | WS_TABSTOP), sx,
           y + 2 * kPitch + 14, scx, kComboCy)};
    // With the settings ending at 89, y is 95 and this comes to 95 + 24 + 14 + 12 + 7 = 152, the
    // lower edge of the left group.
    const int channelBottom = y + 2 * kPitch + 14 + kComboCy + 7;
    t.items.push_back(At(Group("Channel Configuration", std::move(channel)), lx, 7, lcx, channelBottom - 7));
    constexpr int rx = 183, rcx = 138;
    int ry = 7;
    // Adds one High/Low pair of hex boxes at the current ry. It captures by reference because it
    // both appends to the template and moves ry.
    auto addressGroup = [&](const char* caption, UINT high, UINT low) {
        const int row = ry + kTitle;
        t.items.push_back(
            At(Group(caption, {At(Label("High:"), rx + kInset, row + 2, 22, 8),
                               At(Edit(high, kHexStyle | WS_GROUP | WS_TABSTOP), rx + kInset + 24, row, 30, 12),
                               At(Label("Low:"), rx + 72, row + 2, 20, 8),
                               At(Edit(low, kHexStyle | WS_TABSTOP), rx + 94, row, 30, 12)}),
               rx, ry, rcx, kTitle + 12 + 7));
        // The group just added is 33 high, so the three groups start at 7, 44 and 81.
        ry += t.items.back().cy + kGap;
    };
    addressGroup("Memory Base Address", 23858, 23859);
    addressGroup("Memory Address Offset", 23860, 23861);
    addressGroup("Transfer Size", 23862, 23863);
    // The left side ends at 152 and the right at 118, so the preview starts at 156.
    t.items.push_back(PreviewAt(std::max(channelBottom, ry) + 4, t.cx, t.cy));
    return t;
}

DlgTemplate AESTemplate() {
    DlgTemplate t;
    t.id = 23098;
    t.caption = "Advanced Encryption Standard";
    t.cx = 290;
    t.cy = 257;
    constexpr int lx = 7, lcx = 135, rx = 148, rcx = 135;
    int y = 7;
    t.items.push_back(CheckBoxGroup("AES Enable", kEnableAES, "Enable AES", lx, lcx, y));
    // The entry order is the key size code, 0 to 2, and the texts also sort that way.
    t.items.push_back(ComboGroup("AES Key Size",
                                Combo(kKeySize, {"128-bits (16-bytes)", "198-bits (24-bytes)", "256-bits (32-bytes)"},
                                      CBS_DROPDOWN | CBS_SORT | WS_VSCROLL),
                                100, lx, lcx, y));
    t.items.push_back(CheckBoxGroup("XOR Input", kEnableXor, "Enable XOR Input", lx, lcx, y));
    int bottom = y;
    y = 7;
    t.items.push_back(RadioStack("Encryption/Decryption Select",
                                 {{kDecryption, "Decryption operation"}, {kEncryption, "Encryption operation"}}, rx,
                                 rcx, y));
    // Not sorted, because "AES Data XOR with AES0XIN" would come before "Direct AES Data" and the
    // two codes would change places.
    t.items.push_back(ComboGroup(
        "Data Select",
        Combo(kDataSelect, {"Direct AES Data", "AES Data XOR with AES0XIN", "Inverse Key"}, CBS_DROPDOWN | WS_VSCROLL),
        118, rx, rcx, y));
    bottom = std::max(bottom, y);
    t.items.push_back(PreviewAt(bottom + 2, t.cx, t.cy));
    return t;
}

DlgTemplate EncoderTemplate() {
    DlgTemplate t;
    t.id = 23097;
    t.caption = "Encoder";
    t.cx = 127;
    t.cy = 222;
    int y = 7;
    t.items.push_back(CheckBoxGroup("DMA Mode", kDmaMode, "Enable DMA Mode", 7, 113, y));
    t.items.push_back(CheckBoxGroup("Big-Endian DMA Mode ", kBigEndianDma, "Use DMA with Big-Endian", 7, 113, y));
    // The two ids must stay next to each other in this order, since UpdateControls uses them as
    // the ends of the radio range.
    t.items.push_back(
        RadioStack("Mode", {{kManchester, "Manchester"}, {kThreeOutOfSix, "Three-out-of-Six"}}, 7, 113, y));
    t.items.push_back(PreviewAt(y + 2, t.cx, t.cy));
    return t;
}

} // namespace

// The page constructors name their dialogs by number, so these templates must be in the module
// before a page is opened, under the same ids: 23095, 23100, 23098 and 23097 for the four pages
// written out here.
void AddOtherPageTemplates(CResourceModule& module) {
    module.AddDialog(pages::EmiTemplate(kEmi, kPreview));
    module.AddDialog(pages::DcdcConverterTemplate(kDcdc, kPreview));
    module.AddDialog(BuckTemplate());
    module.AddDialog(DMATemplate());
    module.AddDialog(AESTemplate());
    module.AddDialog(EncoderTemplate());
}

} // namespace abrel
