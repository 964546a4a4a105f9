/*
 * Shows and edits the register b.ref0cn as a property page that comes in several forms. The
 * binding picks a four-way select, a list of choices or a VREF/VDD pair, and the constructor,
 * UpdateControls and UpdatePinStatus branch on that. Clicks write register bits and then refresh
 * the dependent controls and the preview, while UpdateControls goes from the register back to the
 * controls. The pin status comes from a separate port I/O record. RunReferenceControlSheet
 * connects both records to the page and stores the reference on OK; the template functions build
 * the dialog from the same binding.
 */
#include "ReferenceControlPage.h"

#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "Layout.h"
#include "PinStatus.h"
#include "SheetCommon.h"

#include <bit>
#include <tuple>

namespace pages {

// A reference pin counts as configured when it is both analog and skipped. Both halves are
// reported, so the reader sees which one is missing: a digital, skipped P0.0 gives "P0.0 is
// Digital and Skipped for VREF: NOT Configured Properly".
CString ReferencePinStatus(const char* pin, bool digital, bool skipped) {
    CString text = pin;
    text += digital ? " is Digital and " : " is Analog and ";
    text += skipped ? "Skipped for VREF: " : "Not Skipped for VREF: ";
    text += (!digital && skipped) ? "Configured Properly" : "NOT Configured Properly";
    return text;
}

IMPLEMENT_DYNAMIC(CReferenceControlPage, CBoundPage)

CReferenceControlPage::CReferenceControlPage(const ReferenceControlBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    // The forms give the same bits different meanings: bit 7 is the high-speed level here, while
    // BindCommon uses it for the gain pair or a single box. A binding should fill in the ids for
    // one meaning of a bit, or two controls would overwrite each other.
    if (FourWay()) {
        const std::pair<UINT, BYTE> selects[] = {{b.vrefPin, 0x00}, {b.vdd, 0x08}, {b.internalSupply, 0x10}, {b.highSpeed, 0x18}};
        for (const auto& [id, field] : selects) OnClicked(id, [this, field = field] { OnSelect(field); });
        BindBit(b.hsLevelLow, 0x80, false);
        BindBit(b.hsLevelHigh, 0x80, true);
        BindBit(b.groundPin, 0x20, false);
        BindBit(b.agndPin, 0x20, true);
    } else if (Choices()) {
        BindChoices();
    } else {
        BindPairSelect();
    }
    BindCommon();
}

// Each radio writes its value; the boxes put their bits back.
void CReferenceControlPage::BindChoices() {
    // The handler keeps a reference to the element of b.choices, so the list must stay unchanged
    // for as long as the page takes clicks. ShowChoice depends on this too, as it compares
    // addresses and not values.
    for (const ReferenceChoice& c : b.choices)
        OnClicked(c.radio, [this, &c] {
            // If choiceMask covers bit 1 or 2, this write takes them from c.value, so it has to
            // come before the two box writes.
            SetRegField(b.ref0cn, b.choiceMask, c.value);
            // A bit without a box on the page stays as it is.
            if (b.bias) SetRegBits(IsChecked(b.bias), b.ref0cn, 0x02);
            if (b.tempSensor) SetRegBits(IsChecked(b.tempSensor), b.ref0cn, 0x04);
            ShowChoice(&c);
            RefreshPreview();
        });
}

// Several choices can match when their masks test different numbers of bits, so the one testing
// the most bits wins. With one choice testing 0x08 for 0x08 and another testing 0x18 for 0x18, a
// register of 0x18 matches both and the second is shown, two mask bits against one. Among equals
// the first stays, and null means that no choice matches.
const ReferenceChoice* CReferenceControlPage::ShownChoice() const {
    const BYTE value = GetRegValue(b.ref0cn);
    const ReferenceChoice* shown = nullptr;
    for (const ReferenceChoice& c : b.choices)
        if ((value & c.testMask) == (c.value & c.testMask) &&
            (!shown || std::popcount(c.testMask) > std::popcount(shown->testMask)))
            shown = &c;
    return shown;
}

// A null argument clears every radio and disables the button. The status is looked up again
// through ShownChoice, so the register must already hold the choice when this is called.
void CReferenceControlPage::ShowChoice(const ReferenceChoice* shown) {
    for (const ReferenceChoice& c : b.choices) SetCheck(c.radio, &c == shown);
    const bool pin = shown && shown->pin;
    if (CWnd* w = GetDlgItem(int(b.configurePortIO))) w->EnableWindow(pin && Context().runCrossbar);
    UpdatePinStatus();
}

// The pair on bit 3.
void CReferenceControlPage::BindPairSelect() {
    OnClicked(b.vrefPin, [this] {
        SetRegBits(FALSE, b.ref0cn, 0x08);
        UpdatePinStatus();
        EnablePortIO(true);
        RefreshPreview();
    });
    OnClicked(b.vdd, [this] {
        SetRegBits(TRUE, b.ref0cn, 0x08);
        SetDlgItemText(int(StatusId()), "");
        EnablePortIO(false);
        RefreshPreview();
    });
}

// Tests the function that goes with the same portIOAlone choice as in OpenPortIO; testing the
// other one could enable a button whose sheet the family does not have.
bool CReferenceControlPage::PortIOAvailable() const {
    return (b.portIOAlone ? Context().runCrossbarAlone : Context().runCrossbar) != nullptr;
}

// Enabled only where the family has the crossbar sheet.
void CReferenceControlPage::EnablePortIO(bool on) {
    if (CWnd* w = GetDlgItem(int(b.configurePortIO))) w->EnableWindow(on && PortIOAvailable());
}

bool CReferenceControlPage::OpenPortIO() {
    if (b.portIOAlone) return ConfigureCrossbarAlone(portIOPeriph);
    return ConfigurePortIO(portIOPeriph);
}

void CReferenceControlPage::BindCommon() {
    // Bit 4 is the output level for one pair below and the regulator reference in
    // OnRegulatorReference; the ids in the binding decide which meaning applies.
    BindBit(b.zeroTcAuto, 0x20, false);
    BindBit(b.zeroTcOn, 0x20, true);
    BindBit(b.lowLevel, 0x10, false);
    BindBit(b.highLevel, 0x10, true);
    BindBit(b.gain2x, 0x80, false);
    BindBit(b.gain1x, 0x80, true);
    OnClicked(b.regulatorRef, [this] { OnRegulatorReference(); });
    for (const auto& [box, mask] : {std::pair{b.tempSensor, BYTE(0x04)}, {b.bias, BYTE(0x02)}, {b.buffer, BYTE(0x01)},
                                    {b.bit7Box, BYTE(0x80)}})
        OnClicked(box, [this, box = box, mask = mask] {
            SetRegBits(IsChecked(box), b.ref0cn, mask);
            RefreshPreview();
        });
    OnClicked(b.configurePortIO, [this] {
        OpenPortIO();
        UpdatePinStatus();
    });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        // With resetAll the whole record returns to its reset values, otherwise b.ref0cn alone.
        // Assigning r.value does not touch the controls, so UpdateControls has to follow.
        if (b.resetAll && periph)
            for (Reg& r : periph->regs) r.value = r.resetValue;
        else if (Reg* r = RegAt(b.ref0cn))
            r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

// The VREF pin alone shows its status and offers its Port I/O button; the high-speed reference
// alone keeps bit 7 (its level).
void CReferenceControlPage::OnSelect(BYTE field) {
    // The mask decides what happens to bit 7. From 0x98 (high speed, upper level), choosing VDD
    // writes 0x08 under mask 0x98 and leaves 0x08. Going back to high speed writes 0x18 under mask
    // 0x18 and gives 0x18, which is now the lower level.
    SetRegField(b.ref0cn, field == 0x18 ? 0x18 : 0x98, field);
    ShowSelect(field);
    RefreshPreview();
}

// The level radios are marked for the high-speed reference alone; for the other references they
// are greyed and keep their last marks. UpdatePinStatus looks at the VREF radio, so the four
// select radios must be set before this runs.
void CReferenceControlPage::ShowSelect(BYTE field) {
    const bool high = TestRegBits(b.ref0cn, 0x80);
    for (UINT id : {b.hsLevelLow, b.hsLevelHigh})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(field == 0x18);
    if (field == 0x18) {
        SetCheck(b.hsLevelLow, !high);
        SetCheck(b.hsLevelHigh, high);
    }
    if (CWnd* w = GetDlgItem(int(b.configurePortIO))) w->EnableWindow(field == 0 && Context().runCrossbar);
    UpdatePinStatus();
}

// A radio of a pair: the bit takes the radio's side.
void CReferenceControlPage::BindBit(UINT id, BYTE mask, bool on) {
    OnClicked(id, [this, mask, on] {
        SetRegBits(on, b.ref0cn, mask);
        RefreshPreview();
    });
}

// The regulator as the reference takes the VREF side of the select (bit 3 clear).
void CReferenceControlPage::OnRegulatorReference() {
    const bool regulator = IsChecked(b.regulatorRef);
    SetRegBits(regulator, b.ref0cn, 0x10);
    // In this form the regulator overrides the select without altering it: bit 3 and both radios
    // keep their state while greyed, so unticking the box brings the earlier choice back.
    if (GreyingRegulator()) {
        EnableSelect(!regulator);
        if (CWnd* w = GetDlgItem(int(b.pinStatus))) w->EnableWindow(!regulator);
        EnablePortIO(!regulator && IsChecked(b.vrefPin));
        RefreshPreview();
        return;
    }
    // Here bit 3 is cleared when the box is ticked and also when it is unticked, so an earlier VDD
    // choice is lost. The radios are set before UpdatePinStatus, which reads them and not the
    // register.
    SetRegBits(FALSE, b.ref0cn, 0x08);
    SetCheck(b.vrefPin, true);
    SetCheck(b.vdd, false);
    EnableSelect(!regulator);
    if (CWnd* w = GetDlgItem(int(b.configurePortIO))) w->EnableWindow(!regulator);
    UpdatePinStatus();
    RefreshPreview();
}

void CReferenceControlPage::EnableSelect(bool on) {
    for (UINT id : {b.vrefPin, b.vdd})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(on);
}

BOOL CReferenceControlPage::OnInitDialog() {
    CBoundPage::OnInitDialog();
    ApplyPartVariants(*this, b.variants, DeviceId());
    if (b.sensorGreyed && b.sensorGreyed(DeviceId()))
        if (CWnd* w = GetDlgItem(int(b.tempSensor))) w->EnableWindow(FALSE);
    // The predicate is optional; parts it rejects get the level and select radios greyed. An id of
    // 0 is skipped, as a page need not have both pairs.
    if (b.selectsEnabled && !b.selectsEnabled(DeviceId()))
        for (UINT id : {b.lowLevel, b.highLevel, b.vrefPin, b.vdd})
            if (CWnd* w = id ? GetDlgItem(int(id)) : nullptr) w->EnableWindow(FALSE);
    // The two labels occupy the same place in the choices layout, so one is shown and the other
    // hidden. StatusId makes the same decision when a text is written, which keeps the text on the
    // visible label.
    if (b.altPinStatus)
        for (UINT id : {b.pinStatus, b.altPinStatus})
            if (CWnd* w = GetDlgItem(int(id))) w->ShowWindow(id == StatusId() ? SW_SHOW : SW_HIDE);
    return TRUE;
}

UINT CReferenceControlPage::StatusId() const {
    return b.altPinStatus && b.altPinParts && b.altPinParts(DeviceId()) ? b.altPinStatus : b.pinStatus;
}

// With the regulator as the reference the VREF radio shows, whatever bit 3 holds.
void CReferenceControlPage::UpdateControls() {
    if (Choices()) {
        SetCheck(b.bias, TestRegBits(b.ref0cn, 0x02));
        SetCheck(b.tempSensor, TestRegBits(b.ref0cn, 0x04));
        ShowChoice(ShownChoice());
        return;
    }
    if (FourWay()) {
        const BYTE field = GetRegValue(b.ref0cn) & 0x18;
        const UINT radios[4] = {b.vrefPin, b.vdd, b.internalSupply, b.highSpeed};
        // The shifted index is the field value: n = 2 is compared with 0x10, the internal supply.
        for (int n = 0; n < 4; ++n) SetCheck(radios[n], field == (n << 3));
        SetCheck(b.tempSensor, TestRegBits(b.ref0cn, 0x04));
        const bool agnd = TestRegBits(b.ref0cn, 0x20);
        SetCheck(b.groundPin, !agnd);
        SetCheck(b.agndPin, agnd);
        ShowSelect(field);
        return;
    }
    // Bit 4 counts as the regulator where the binding has that box; elsewhere it is the output
    // level read further down.
    const bool regulator = b.regulatorRef && TestRegBits(b.ref0cn, 0x10);
    if (b.regulatorRef) {
        SetCheck(b.regulatorRef, regulator);
        EnableSelect(!regulator);
    }
    if (GreyingRegulator())
        if (CWnd* w = GetDlgItem(int(b.pinStatus))) w->EnableWindow(!regulator);
    // With bits 4 and 3 both set, the greying form marks VDD, though greyed, while the other
    // regulator form marks VREF. The button needs VREF selected and the regulator off.
    const bool vdd = (GreyingRegulator() || !regulator) && TestRegBits(b.ref0cn, 0x08);
    SetCheck(b.vdd, vdd);
    SetCheck(b.vrefPin, !vdd);
    EnablePortIO(!vdd && !regulator);
    // Each of these pairs is one bit shown as two radios. The test looks at the id of one radio,
    // so a binding has to give both ids or neither.
    if (b.zeroTcAuto) {
        const bool zeroTc = TestRegBits(b.ref0cn, 0x20);
        SetCheck(b.zeroTcOn, zeroTc);
        SetCheck(b.zeroTcAuto, !zeroTc);
    }
    if (b.lowLevel) {
        const bool high = TestRegBits(b.ref0cn, 0x10);
        SetCheck(b.highLevel, high);
        SetCheck(b.lowLevel, !high);
    }
    const bool gain1x = TestRegBits(b.ref0cn, 0x80);
    if (b.gain2x) {
        SetCheck(b.gain1x, gain1x);
        SetCheck(b.gain2x, !gain1x);
    }
    SetCheck(b.bias, TestRegBits(b.ref0cn, 0x02));
    if (!(b.sensorGreyed && b.sensorGreyed(DeviceId()))) SetCheck(b.tempSensor, TestRegBits(b.ref0cn, 0x04));
    SetCheck(b.buffer, TestRegBits(b.ref0cn, 0x01));
    if (b.bit7Box) SetCheck(b.bit7Box, TestRegBits(b.ref0cn, 0x80));
    // This comes last because it reads the marks of the VREF radio and the regulator box set
    // above.
    UpdatePinStatus();
}

void CReferenceControlPage::UpdatePinStatus() {
    if (!b.pinStatus) return;
    const ReferenceChoice* shown = Choices() ? ShownChoice() : nullptr;
    const bool regulatorEmpties = b.regulatorRef && !b.regulatorGreysSelect && IsChecked(b.regulatorRef);
    const bool vddEmpties = !b.vddKeepsPinStatus && !IsChecked(b.vrefPin);
    // The conditional binds more loosely than the ||. In the choices form a text needs a matching
    // choice that uses the pin; in the other forms either of the two reasons empties it.
    if (Choices() ? !(shown && shown->pin) : vddEmpties || regulatorEmpties) {
        SetDlgItemText(int(StatusId()), "");
        return;
    }
    // This test does not ask for altPinStatus, so a part can use the alternate pin and registers
    // while its text goes to the ordinary label.
    const bool alt = b.altPinParts && b.altPinParts(DeviceId());
    const BYTE mask = alt ? b.altPinMask : b.pinMask;
    // A set bit means digital in the first register and skipped in the second. For a mask of 0x01,
    // register values 0xFE and 0x01 give analog and skipped, hence "Configured Properly".
    const bool digital = (ValueAt(portIOPeriph, alt ? b.altPinMdin : b.pinMdin) & mask) != 0;
    const bool skipped = (ValueAt(portIOPeriph, alt ? b.altPinSkip : b.pinSkip) & mask) != 0;
    SetDlgItemText(int(StatusId()), ReferencePinStatus(alt ? b.altPinName : b.pinName, digital, skipped));
}

// The page works through the caller's pointers, so both records must stay valid until DoModal
// returns. Without a document or a reference record nothing opens and the caller sees a cancel. On
// OK the reference record goes to the document; the port I/O record is not stored here.
INT_PTR RunReferenceControlSheet(CReferenceControlPage& page, Periph* reference, Periph* portIO, int referenceId) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc || !reference) return IDCANCEL;
    CDeviceDlg sheet("Voltage Reference");
    page.periph = reference;
    page.portIOPeriph = portIO;
    sheet.AddPage(&page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->StorePeripheral(*reference, referenceId);
    }
    return result;
}

namespace {

// The four-way select with the high-speed level, the temperature sensor and the analog ground.
DlgTemplate FourWayTemplate(const ReferenceControlBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = 256, x = 7, gcx = cx - 14, i = x + 8, in = gcx - 16;
    int y = 4;
    const int top = y + kTitle;
    std::vector<DlgItem> items;
    // The level radios sit in the same frame but start a radio group of their own; otherwise
    // picking a level would clear the four-way select. Positions are counted in rows of kPitch, so
    // a new row means shifting the status, the button and the frame height together.
    items.push_back(At(Group(b.selectGroup,
                             {At(Radio(b.vrefPin, "VREF", RadioStyle(true)), i, top, 60, kRowCy),
                              At(Radio(b.vdd, "VDD", RadioStyle(false)), i + 70, top, 60, kRowCy),
                              At(Radio(b.internalSupply, "Internal 1.8V digital supply voltage", RadioStyle(false)), i,
                                 top + kPitch, in, kRowCy),
                              At(Radio(b.highSpeed, "Internal high speed voltage reference", RadioStyle(false)), i,
                                 top + 2 * kPitch, in, kRowCy),
                              At(Label("IREFLVL:"), i + 12, top + 3 * kPitch + 2, 34, 8),
                              At(Radio(b.hsLevelLow, "1.65 V nominal", RadioStyle(true)), i + 48, top + 3 * kPitch + 1, 70, kRowCy),
                              At(Radio(b.hsLevelHigh, "2.4 V nominal", RadioStyle(false)), i + 122, top + 3 * kPitch + 1, 70,
                                 kRowCy),
                              At(Label(b.initialStatus, b.pinStatus), i, top + 4 * kPitch + 4, in, 8),
                              At(Push(b.configurePortIO, "Configure Port I/O"), i, top + 5 * kPitch + 4, 90, kButtonCy)}),
                       x, y, gcx, kTitle + 5 * kPitch + 4 + kButtonCy + 5));
    y += items.back().cy + 3;
    items.push_back(At(Group(b.sensorGroup, {At(Check(b.tempSensor, b.tempSensorText), i, y + kTitle, in, kRowCy)}), x, y,
                       gcx, kTitle + 13));
    y += items.back().cy + 3;
    items.push_back(At(Group("Analog Ground Reference",
                             {At(Radio(b.groundPin, "GND pin", RadioStyle(true)), i, y + kTitle, 60, kRowCy),
                              At(Radio(b.agndPin, "AGND pin", RadioStyle(false)), i + 70, y + kTitle, 60, kRowCy)}),
                       x, y, gcx, kTitle + 13));
    y += items.back().cy + 3;
    // VREF and VDD on one row, so that the preview shows three lines.
    return Page(b.dialogId, b.caption, cx, 209, std::move(items), previewId, y);
}

// The reference radios, the pin's status and its button; then the bias generator and the
// temperature sensor, each in its group.
DlgTemplate ChoicesTemplate(const ReferenceControlBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int x = 7, gcx = b.cx - 14, i = x + 8, in = gcx - 16;
    int y = 4;
    std::vector<DlgItem> select;
    // The first radio starts the group of the choices.
    const int rows = int(b.choices.size());
    for (int row = 0; row < rows; ++row) {
        const ReferenceChoice& c = b.choices[size_t(row)];
        select.push_back(At(Radio(c.radio, c.text, RadioStyle(row == 0)), i, y + kTitle + kPitch * row, in, kRowCy));
    }
    const int statusY = y + kTitle + kPitch * rows + 2;
    // The status takes the group's whole width; a page without the VREF pin's status and button
    // (both 0) ends the group after the radios.
    const bool pin = b.pinStatus || b.configurePortIO;
    if (pin) {
        select.push_back(At(Label(b.initialStatus, b.pinStatus), x + 3, statusY, gcx - 6, 8));
        // Uses the same rectangle as the label above; OnInitDialog hides the one that does not
        // apply.
        if (b.altPinStatus) select.push_back(At(Label(b.altInitialStatus, b.altPinStatus), x + 3, statusY, gcx - 6, 8));
        select.push_back(At(Push(b.configurePortIO, "Configure Port I/O"), i, statusY + 12, 90, kButtonCy));
    }
    const int selectBottom = pin ? statusY + 12 + kButtonCy + 3 : statusY + 2;
    std::vector<DlgItem> items = {At(Group(b.selectGroup, std::move(select)), x, y, gcx, selectBottom - y)};
    y += items.back().cy + 3;
    for (const auto& [group, box, text] : {std::tuple{b.biasGroup, b.bias, "Enable Internal Bias Generator"},
                                           std::tuple{b.sensorGroup, b.tempSensor, b.tempSensorText}}) {
        if (!box) continue; // the page has no such box
        items.push_back(At(Group(group, {At(Check(box, text), i, y + kTitle, in, kRowCy)}), x, y, gcx, kTitle + 13));
        y += items.back().cy + 3;
    }
    return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, y);
}

// Two select pairs, each in its group, and the three boxes below them.
DlgTemplate PairsTemplate(const ReferenceControlBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int x = 7, gcx = b.cx - 14, i = x + 8, in = gcx - 16;
    int y = 4;
    std::vector<DlgItem> items;
    // A nonzero groupId lets code find the frame later; 0 becomes 0xFFFF, the usual id for statics
    // that are never looked up.
    auto pair = [&](const char* group, UINT groupId, UINT first, const char* firstText, UINT second,
                    const char* secondText) {
        items.push_back(At(Group(group,
                                 {At(Radio(first, firstText, RadioStyle(true)), i, y + kTitle, 80, kRowCy),
                                  At(Radio(second, secondText, RadioStyle(false)), i + 90, y + kTitle, 80, kRowCy)},
                                 groupId ? groupId : 0xFFFF),
                           x, y, gcx, kTitle + 13));
        y += items.back().cy + 3;
    };
    pair(b.levelGroup, 0, b.lowLevel, b.lowLevelText, b.highLevel, b.highLevelText);
    pair(b.selectGroup, b.selectGroupId, b.vrefPin, b.vrefText, b.vdd, b.vddText);
    for (const auto& [box, text] : {std::pair{b.bias, "Enable Internal Bias Generator"},
                                    std::pair{b.buffer, b.bufferText},
                                    std::pair{b.tempSensor, b.tempSensorText}}) {
        items.push_back(At(Check(box, text), i, y + 2, in, kRowCy));
        y += kPitch;
    }
    return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, y + 6);
}

// The bias generator and the buffer each in its group; below them the select pair beside the
// sensor where the page has them.
DlgTemplate GroupedTemplate(const ReferenceControlBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = 242, x = 7, half = (cx - 18) / 2, rowCy = kTitle + 13;
    auto at = [&](DlgItem item, int column, int y, int cx) { return At(std::move(item), x + column * (half + 4) + 8, y + kTitle, cx, kRowCy); };
    int y = 4;
    std::vector<DlgItem> items;
    // The long captions take the whole width.
    for (const auto& [group, check, text] : {std::tuple{b.biasGroup, b.bias, "Enable Internal Bias Generator"},
                                             std::tuple{b.bufferGroup, b.buffer, b.bufferText}}) {
        items.push_back(At(Group(group, {at(Check(check, text), 0, y, cx - 30)}), x, y, cx - 14, rowCy));
        y += rowCy + 3;
    }
    if (b.selectGroupId) {
        // The select pair's group narrower, the sensor's wider for its caption.
        constexpr int kNarrow = 8;
        // Moving 8 units from the select to the sensor gives frames of 104 and 120. The second
        // starts at 115 and ends at 235, in line with the full-width groups above.
        const int selectCx = half - kNarrow, sensorX = x + selectCx + 4, sensorCx = cx - 14 - selectCx - 4;
        items.push_back(At(Group(b.selectGroup,
                                 {at(Radio(b.vrefPin, b.vrefText, RadioStyle(true)), 0, y, 52),
                                  At(Radio(b.vdd, b.vddText, RadioStyle(false)), x + 64, y + kTitle, 36, kRowCy)},
                                 b.selectGroupId),
                           x, y, selectCx, rowCy));
        items.push_back(At(Group(b.sensorGroup, {At(Check(b.tempSensor, b.tempSensorText), sensorX + 8, y + kTitle, sensorCx - 12, kRowCy)},
                                 b.sensorGroupId ? b.sensorGroupId : 0xFFFF),
                           sensorX, y, sensorCx, rowCy));
        y += rowCy + 3;
    } else if (b.tempSensor) {
        // No select pair: the sensor box in its group across the page.
        items.push_back(At(Group(b.sensorGroup, {at(Check(b.tempSensor, b.tempSensorText), 0, y, cx - 30)}), x, y, cx - 14, rowCy));
        y += rowCy + 3;
    }
    return Page(b.dialogId, b.caption, cx, 140, std::move(items), previewId, y + 3);
}

} // namespace

DlgTemplate ReferenceControlTemplate(const ReferenceControlBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = b.cx ? b.cx : 250, x = 7, gcx = cx - 14, i = x + 8, in = gcx - 16;
    int y = 4;
    std::vector<DlgItem> items;
    // The first field that is set decides, so the order of the tests matters: a binding with both
    // bufferGroup and levelGroup gets the grouped layout. A binding with none of the four gets the
    // plain layout below.
    if (b.highSpeed) return FourWayTemplate(b, previewId);
    if (!b.choices.empty()) return ChoicesTemplate(b, previewId);
    if (b.bufferGroup) return GroupedTemplate(b, previewId);
    if (b.levelGroup) return PairsTemplate(b, previewId);
    // The status runs on to a few units from the group's frame: "P0.0 is Analog and Not Skipped
    // for VREF: NOT Configured Properly" needs more than the width of the rows.
    items.push_back(At(Group(b.selectGroup,
                             {At(Radio(b.vrefPin, "VREF", RadioStyle(true)), i, y + kTitle, 60, kRowCy),
                              At(Radio(b.vdd, "VDD", RadioStyle(false)), i + 70, y + kTitle, 60, kRowCy),
                              At(Label(b.initialStatus, b.pinStatus), i, y + kTitle + 14, gcx - 11, 8),
                              At(Push(b.configurePortIO, "Configure Port I/O"), i, y + kTitle + 26, 90, kButtonCy)}),
                       x, y, gcx, kTitle + 46));
    y += items.back().cy + 3;
    // Two frames and a gap of 4 fill the row: at the default width gcx is 236 and half is 116, so
    // the second frame runs from 127 to 243.
    const int half = (gcx - 4) / 2;
    // The output level pair is drawn together with the ZeroTC pair, so in this layout it depends
    // on zeroTcAuto as well.
    if (b.zeroTcAuto) {
        items.push_back(At(Group("ZeroTC",
                                 {At(Radio(b.zeroTcAuto, "ZeroTC auto-enable", RadioStyle(true)), i, y + kTitle, half - 16, kRowCy),
                                  At(Radio(b.zeroTcOn, "ZeroTC is on", RadioStyle(false)), i, y + kTitle + kPitch, half - 16, kRowCy)}),
                           x, y, half, kTitle + kPitch + 13));
        items.push_back(At(Group("Output Level",
                                 {At(Radio(b.lowLevel, b.lowLevelText, RadioStyle(true)), x + half + 12, y + kTitle, half - 16, kRowCy),
                                  At(Radio(b.highLevel, b.highLevelText, RadioStyle(false)), x + half + 12, y + kTitle + kPitch,
                                     half - 16, kRowCy)}),
                           x + half + 4, y, half, kTitle + kPitch + 13));
        y += items.back().cy + 3;
    }
    if (b.gain2x) {
        items.push_back(At(Group("Reference Gain",
                                 {At(Radio(b.gain2x, b.gain2xText, RadioStyle(true)), i, y + kTitle, 60, kRowCy),
                                  At(Radio(b.gain1x, b.gain1xText, RadioStyle(false)), i + 70, y + kTitle, 60, kRowCy)}),
                           x, y, gcx, kTitle + 13));
        y += items.back().cy + 3;
    }
    // The boxes the family has, one a row.
    std::vector<DlgItem> checks;
    // The row comes from the number of boxes already added, so an absent one leaves no empty line.
    for (const auto& [box, text] : {std::pair{b.tempSensor, "Enable Temperature Sensor"},
                                    std::pair{b.bias, "Enable Internal Bias Generator"},
                                    std::pair{b.buffer, b.bufferText},
                                    std::pair{b.regulatorRef, b.regulatorRefText}})
        if (box) checks.push_back(At(Check(box, text), i, y + kTitle + int(checks.size()) * kPitch, in, kRowCy));
    if (b.bit7Box)
        checks.push_back(At(Check(b.bit7Box, b.bit7Text), i, y + kTitle + int(checks.size()) * kPitch, in, kRowCy));
    const int rows = int(checks.size());
    // The last row takes 13 units in place of a full pitch: three boxes need kTitle + 2 * kPitch +
    // 13.
    items.push_back(At(Group("Reference Control", std::move(checks)), x, y, gcx, kTitle + (rows - 1) * kPitch + 13));
    y += items.back().cy + 6;
    // The height follows the content, with 56 units from the preview's top to the page's bottom,
    // whereas the other layouts use a fixed height or the binding's.
    return Page(b.dialogId, b.caption, cx, y + 56, std::move(items), previewId, y);
}

} // namespace pages
