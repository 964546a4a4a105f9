/*
 * Shows a comparator's enable, hysteresis, edge, response time and input mux fields in dialog
 * controls and writes the user's changes back to a peripheral record, from which the code preview
 * is refreshed. A binding supplies control ids, register positions, masks and input lists, so one
 * page class serves the different layouts built by the template functions. The status texts come
 * from separate port I/O, interrupt and PCA records; BindComparatorPage or RunComparatorSheet
 * attaches these after construction and before the page is shown. Handlers change the register
 * first, then the wait text that depends on it, and refresh the preview last. List position, mux
 * code and pin number are three separate numbers throughout.
 */
#include "ComparatorPage.h"

#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "SheetCommon.h"

#include <tuple>

namespace pages {

namespace {

// One declaration serves the wait loops of all comparators in the record, so it sits in the
// record's shared prefix and may go only when no comparator still waits.
const char* const kLoopDeclaration = "    int i = 0;\r\n";

} // namespace

// Translates a mux code into a position in `list` by way of the entry's text, because the same pin
// can stand at another position in the list of another package. The first entry of `table` with
// the code decides. A code that `table` knows but `list` lacks gives kClearSelection; a code that
// `table` does not know gives kKeepSelection, and the caller then leaves the combo box alone.
int FindInputByCode(const ComparatorInputs& table, const ComparatorInputs& list, int code) {
    for (const ComparatorInput& t : table) {
        if (t.code != code) continue;
        // Wrapping one side in CString compares the characters; two bare pointers would compare
        // addresses, and equal names from different tables could then fail to match.
        for (size_t i = 0; i < list.size(); ++i)
            if (CString(list[i].text) == t.text) return int(i);
        return kClearSelection;
    }
    return kKeepSelection;
}

namespace {

// Pin 2i (positive) or 2i + 1 (negative) with code i, for the first `pins` pairs.
ComparatorInputs PairedPins(bool negative, int pins) {
    // Both name tables run in code order, since the index below becomes the entry's code and also
    // gives its pin number. Negative code 5 is "P1.3" with pin 2 * 5 + 1 = 11, that is port 11 / 8
    // = 1, bit 11 % 8 = 3.
    static const char* const kPositive[] = {"P0.0", "P0.2", "P0.4", "P0.6", "P1.0", "P1.2",
                                            "P1.4", "P1.6", "P2.0", "P2.2", "P2.4", "P2.6"};
    static const char* const kNegative[] = {"P0.1", "P0.3", "P0.5", "P0.7", "P1.1", "P1.3",
                                            "P1.5", "P1.7", "P2.1", "P2.3", "P2.5", "P2.7"};
    ComparatorInputs list;
    // The second limit is the length of the name tables, so a larger `pins` gives 12 entries
    // instead of reading past them.
    for (int i = 0; i < pins && i < 12; ++i)
        list.push_back({negative ? kNegative[i] : kPositive[i], i, 2 * i + (negative ? 1 : 0), ""});
    return list;
}

// Takes the first list by value, so the result is a new list and a caller's own list stays as it
// was.
ComparatorInputs Then(ComparatorInputs list, const ComparatorInputs& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

} // namespace

// Entries with pin -1 are internal signals: ShowInputStatus shows their fixed text and does no pin
// check for them. The lists are function statics, built on first use, so the returned reference
// stays valid after the call.
const ComparatorInputs& PairedPinInputs(bool negative) {
    static const char* const kTactara = "Selected:\nCapacitive Tactara Compare";
    static const char* const kHalf = "Selected:\nVDD/DC+\ndivided by 2";
    static const ComparatorInputs positive =
        Then(PairedPins(false, 12), {{"Tactara", 0xC, -1, kTactara},
                                     {"VDD/DC+ / 2", 0xD, -1, kHalf},
                                     {"VBAT", 0xE, -1, "Selected:\nVBAT Supply Voltage"},
                                     {"VDD/DC+", 0xF, -1, "Selected:\nVDD/DC+\nSupply Voltage"}});
    // Eleven pins here against twelve in the positive list, so code 0xB has no entry and from
    // there on the position is one less than the code: Ground has code 0xF but position 14. A
    // stored code must therefore be looked up and not used as an index.
    static const ComparatorInputs negativeList =
        Then(PairedPins(true, 11), {{"Tactara", 0xC, -1, kTactara},
                                    {"VDD/DC+ / 2", 0xD, -1, kHalf},
                                    {"VREG", 0xE, -1, "Selected:\nDigital Supply Voltage"},
                                    {"Ground", 0xF, -1, "Selected:\nGround"}});
    return negative ? negativeList : positive;
}

IMPLEMENT_DYNAMIC(CComparatorPage, CBoundPage)

BEGIN_MESSAGE_MAP(CComparatorPage, CBoundPage)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CComparatorPage::CComparatorPage(const ComparatorBinding& binding, const FamilyContext& context, UINT captionId)
    : CBoundPage(binding.dialogId, context, captionId), m_binding(binding), b(m_binding) {
    // The record pointers are read inside the lambdas because they are set on the page only after
    // construction; capturing their values here would capture them too early.
    FollowDocument([this] { return interruptPeriph; }, context.interruptsId);
    FollowDocument([this] { return portIOPeriph; }, context.portIOId);
    OnClicked(b.enable, [this] { OnEnableComparator(); });
    // The distance from the first radio is the field value, so the four ids must be consecutive
    // and in field order. The positive field is bits 3-2: the third radio gives 2 << 2 = 0x08.
    On(BN_CLICKED, b.posHystFirst, b.posHystFirst + 3, [this](UINT id) {
        SetRegField(b.control, 0x0C, BYTE((id - b.posHystFirst) << 2));
        RefreshPreview();
    });
    // The same scheme for bits 1-0 of the same register, so no shift is needed; the mask 0x03
    // keeps the positive hysteresis and the enable bit.
    On(BN_CLICKED, b.negHystFirst, b.negHystFirst + 3, [this](UINT id) {
        SetRegField(b.control, 0x03, BYTE(id - b.negHystFirst));
        RefreshPreview();
    });
    OnClicked(b.rising, [this] {
        SetRegBits(IsChecked(b.rising), b.mode, 0x20);
        RefreshPreview();
    });
    OnClicked(b.falling, [this] {
        SetRegBits(IsChecked(b.falling), b.mode, 0x10);
        RefreshPreview();
    });
    // An id of 0 means the comparator has no high speed mode, so no handler is bound;
    // UpdateControls and ComparatorTemplate make the same test.
    if (b.highSpeed)
        OnClicked(b.highSpeed, [this] {
            SetRegBits(IsChecked(b.highSpeed), b.mode, 0x80);
            RefreshPreview();
        });
    // The nested dialog works on the attached interrupt record and not on the comparator
    // registers, so afterwards the status texts are renewed and the controls stay as they are.
    OnClicked(b.configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateDocumentTexts();
    });
    // A runner in the binding takes precedence over the family's port I/O dialog. OnInitDialog
    // greys the button when neither exists, so the two conditions have to be changed together.
    OnClicked(b.configurePortIO, [this] {
        if (b.runPortIO)
            RunNested(portIOPeriph, Context().portIOId, b.runPortIO);
        else
            ConfigurePortIO(portIOPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(b.configurePca, [this] {
        ConfigurePca(pcaPeriph, b.pcaId);
        UpdateDocumentTexts();
    });
    OnSelChanged(b.negativeList, [this] { OnSelchangeNegativeInput(); });
    OnSelChanged(b.positiveList, [this] { OnSelchangePositiveInput(); });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

void CComparatorPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    // DDX_Control needs an existing control, so a page without a slider must have 0 as its slider
    // id in the binding.
    if (b.slider) DDX_Control(dx, int(b.slider), responseTimeSlider);
}

// The one place that decides which list the combo boxes hold. Filling, status texts and selection
// go through it, so a combo position indexes the same list everywhere. A package-dependent list
// takes precedence over the device-dependent one, and the latter needs m_deviceId to be set.
const ComparatorInputs& CComparatorPage::List(bool negative) const {
    if (b.packageInputs) return b.packageInputs(smallPackage, negative);
    return b.inputs(m_deviceId, negative);
}

BOOL CComparatorPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The range 0 to 3 is that of the two-bit response time field, so slider position and field
    // value are the same number.
    if (b.slider) {
        responseTimeSlider.SetRangeMin(0, FALSE);
        responseTimeSlider.SetRangeMax(3, FALSE);
    }
    // Must come before the lists are filled, because List() passes the device id to the binding's
    // input function.
    m_deviceId = DeviceId();
    GreyUnless(b.runPortIO || Context().runCrossbar, {b.configurePortIO});
    GreyUnless(Context().runPca, {b.configurePca});
    // Empties each combo box first, since the template may already have put items in it and they
    // would appear twice. A negative mux position means there are no input lists. The filling has
    // to precede UpdateControls, which selects entries by position.
    for (bool negative : {false, true}) {
        if (b.mux < 0) break;
        const int combo = int(negative ? b.negativeList : b.positiveList);
        SendDlgItemMessage(combo, CB_RESETCONTENT);
        for (const ComparatorInput& e : List(negative)) SendDlgItemMessage(combo, CB_ADDSTRING, 0, LPARAM(e.text));
    }
    UpdateControls();
    return TRUE;
}

// Reads the registers again on activation, because pages of one sheet can share a comparator
// record and another page may have changed it in the meantime, for example by a reset of the whole
// record.
BOOL CComparatorPage::OnSetActive() {
    UpdateControls();
    if (b.activeEnableText) SetDlgItemText(int(b.enable), b.activeEnableText);
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

// The legacy-page line follows the loop declaration; it is added once.
void CComparatorPage::OnOK() {
    // Added when the sheet is accepted, so the line does not show up in the preview while the page
    // is being edited. The device id comes from OnInitDialog, which has run by then, as a page
    // without a window gets no OnOK.
    if (b.legacyPaged && b.legacyPaged(m_deviceId) && periph) AppendLegacyPrefix(*periph);
    CPropertyPage::OnOK();
}

// Controls only: a stored code without an entry leaves the register as it is.
void CComparatorPage::UpdateControls() {
    // With a control value of 0x86 the enable box is checked (bit 7), the positive field is (0x86
    // >> 2) & 3 = 1, the second radio, and the negative field is 0x86 & 3 = 2, the third radio.
    const BYTE cn = GetRegValue(b.control), md = GetRegValue(b.mode);
    SetCheck(b.enable, cn & 0x80);
    SetCheck(b.rising, md & 0x20);
    SetCheck(b.falling, md & 0x10);
    if (b.highSpeed) SetCheck(b.highSpeed, md & 0x80);
    CheckRadioButton(int(b.posHystFirst), int(b.posHystFirst) + 3, int(b.posHystFirst) + ((cn >> 2) & 0x03));
    CheckRadioButton(int(b.negHystFirst), int(b.negHystFirst) + 3, int(b.negHystFirst) + (cn & 0x03));
    if (b.slider) responseTimeSlider.SetPos(md & 0x03);
    if (b.mux >= 0) {
        const BYTE mx = GetRegValue(b.mux);
        // Both codes share one register, negative in the high nibble and positive in the low one.
        // A value of 0x31 shows negative code 3 and positive code 1 with the masks 0x70 and 0x07.
        ShowStoredInput(true, (mx & b.negativeMask) >> 4);
        ShowStoredInput(false, mx & b.positiveMask);
    }
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
    UpdatePcaClearText();
}

void CComparatorPage::ShowStoredInput(bool negative, int code) {
    // The list for `false` serves as the table that gives a code its name, and the list on display
    // is then searched for that name. Without package lists the binding's own function maps the
    // code straight to a position.
    const int entry = b.packageInputs ? FindInputByCode(b.packageInputs(false, negative), List(negative), code)
                                      : b.entryOfCode(m_deviceId, negative, code);
    // Keep must be told apart from the other negative results before the next line, which turns
    // those into -1, the value that makes CB_SETCURSEL clear the selection.
    if (entry == kKeepSelection) return;
    SendDlgItemMessage(int(negative ? b.negativeList : b.positiveList), CB_SETCURSEL, WPARAM(entry < 0 ? -1 : entry));
}

// Renews just the texts that depend on the other records. It touches neither the comparator
// registers nor the input selection, which makes it fit for use after a nested dialog.
void CComparatorPage::UpdateDocumentTexts() {
    UpdateInterruptStatus();
    UpdateCrossbarStatus();
    UpdatePcaClearText();
}

// A binding with a falling status box gets two lines, and `interruptBit` with `interruptStatus`
// then stands for the rising edge. Otherwise a single line covers the comparator's one interrupt
// bit, and `lowerCaseStates` applies to that form alone.
void CComparatorPage::UpdateInterruptStatus() {
    const BYTE eie1 = ValueAt(interruptPeriph, b.eie1);
    if (b.fallingStatus) {
        const CString name = b.name;
        const CString rising = b.risingName ? CString(b.risingName) : name + " Rising";
        const CString falling = b.fallingName ? CString(b.fallingName) : name + " Falling";
        SetDlgItemText(int(b.fallingStatus),
                       falling + ((eie1 & b.fallingBit) ? " Interrupt is Enabled" : " Interrupt is Disabled"));
        SetDlgItemText(int(b.interruptStatus),
                       rising + ((eie1 & b.interruptBit) ? " Interrupt is Enabled" : " Interrupt is Disabled"));
        return;
    }
    CString text = b.interruptName ? b.interruptName : b.name;
    const bool on = eie1 & b.interruptBit;
    if (b.lowerCaseStates)
        text += on ? " Interrupt is enabled" : " Interrupt is disabled";
    else
        text += on ? " Interrupt is Enabled" : " Interrupt is Disabled";
    SetDlgItemText(int(b.interruptStatus), text);
}

// Besides the crossbar lines this renews the input texts, since a pin's analog and skip state
// comes from the same port I/O record. The second line gets an "A" after the signal name: "CP0"
// becomes "CP0A".
void CComparatorPage::UpdateCrossbarStatus() {
    const BYTE xbr0 = ValueAt(portIOPeriph, b.xbr0);
    const CString signal = b.signal;
    auto state = [xbr0, this](BYTE bit) {
        if (b.lowerCaseStates) return (xbr0 & bit) ? " is enabled on the Crossbar" : " is disabled on the Crossbar";
        return (xbr0 & bit) ? " is Enabled on the Crossbar" : " is Disabled on the Crossbar";
    };
    SetDlgItemText(int(b.crossbarStatus), signal + state(b.crossbarBit));
    if (b.crossbarAltStatus) SetDlgItemText(int(b.crossbarAltStatus), signal + "A" + state(b.crossbarAltBit));
    // Fixed pins and input lists exclude each other here: a binding with an output mode position
    // takes this path and returns before the mux texts.
    if (b.pinMdout >= 0) {
        ShowFixedPinStatus(false);
        ShowFixedPinStatus(true);
        return;
    }
    // Without inputs (neither lists nor fixed pins) there are no input texts.
    if (b.mux < 0) return;
    UpdateNegativeInputStatus();
    UpdatePositiveInputStatus();
}

// "Push Pull" without a hyphen on a digital pin, with one on an analog pin.
void CComparatorPage::ShowFixedPinStatus(bool negative) {
    // A set input mode bit means digital and a set output mode bit means push-pull. Of the four
    // combinations just one, analog with open drain, is reported as configured properly.
    const BYTE bit = negative ? b.negativePinBit : b.positivePinBit;
    const bool digital = ValueAt(portIOPeriph, b.pinMdin) & bit, pushPull = ValueAt(portIOPeriph, b.pinMdout) & bit;
    CString text = CString(b.signal) + (negative ? "- Pin is " : "+ Pin is ");
    if (digital)
        text += pushPull ? "Digital and Push Pull, NOT Configured Properly" : "Digital and Open Drain, NOT Configured Properly";
    else
        text += pushPull ? "Analog and Push-Pull, NOT Configured Properly" : "Analog and Open Drain, Configured Properly";
    SetDlgItemText(int(negative ? b.negativeStatus : b.positiveStatus), text);
}

void CComparatorPage::UpdatePcaClearText() {
    // Pages without the PCA text have box id 0. They may also have no PCA record attached, as that
    // is set only for a binding with a PCA id.
    if (!b.pcaClearStatus) return;
    SetDlgItemText(int(b.pcaClearStatus), (ValueAt(pcaPeriph, b.pcaClr) & 0x80)
                                              ? "PCA channel(s) will be cleared when comparator result goes logic low."
                                              : "PCA channel(s) will be cleared when comparator result goes logic high.");
}

// The status of the selected entry (`chosen`: as just chosen in the list); no selection shows
// the binding's text for it or leaves the box as it is.
void CComparatorPage::ShowInputStatus(bool negative, bool chosen) {
    // Turns the selected entry into a status text: a fixed one for an internal signal, or a check
    // of the pin's mode in the port I/O record. The combo position indexes List() directly, which
    // works because the box was filled from that list in the same order.
    const int sel = int(SendDlgItemMessage(int(negative ? b.negativeList : b.positiveList), CB_GETCURSEL));
    const ComparatorInputs& list = List(negative);
    const int box = int(negative ? b.negativeStatus : b.positiveStatus);
    if (sel < 0 || sel >= int(list.size())) {
        if (b.noSelectionStatus) SetDlgItemText(box, b.noSelectionStatus);
        return;
    }
    const ComparatorInput& e = list[size_t(sel)];
    if (e.pin < 0) {
        // The alternative text appears only right after a choice; a later refresh, such as on
        // activation, goes back to the ordinary one.
        SetDlgItemText(box, chosen && e.chosenStatus ? e.chosenStatus : e.status);
        return;
    }
    PinMode mode{true, false}; // outside the checked pins: "analog and not skipped"
    // The registers of consecutive ports are consecutive in the record, so the port number is
    // added to the position for port 0. Pin 20 is P2.4: it reads positions p0mdin + 2 and p0skip +
    // 2, bit 4.
    if (e.pin <= b.lastPin) mode = GetPinMode(portIOPeriph, b.p0mdin + e.pin / 8, b.p0skip + e.pin / 8, e.pin % 8);
    // A port beyond those with a skip register counts as skipped, whatever was read above. In the
    // single-crossbar binding P4.3 is pin 35, port 4, and p0skip + 4 = 14 is the position of XBR0,
    // so the bit read there says nothing about skipping and must be overridden.
    if (e.pin <= b.lastPin && e.pin / 8 >= b.portsWithSkip) mode.skipped = true;
    for (int pin : b.skippedPins)
        if (e.pin <= b.lastPin && pin == e.pin) mode.skipped = true;
    // Comes after the two rules above because it has to win over them: pins from this number up to
    // the last checked one are shown as not skipped. The binding chooses between the full text and
    // one that speaks only of the analog state.
    if (b.firstPinWithoutSkip >= 0 && e.pin >= b.firstPinWithoutSkip && e.pin <= b.lastPin) {
        mode.skipped = false;
        SetDlgItemText(box, b.unskippedPinsFullText ? PinCheckText(mode) : UnskippedPinCheckText(mode.analog));
    } else
        SetDlgItemText(box, PinCheckText(mode));
}

void CComparatorPage::RefreshPreview() {
    // Updates the paging in the record before the preview is drawn, so that the displayed code
    // already contains it.
    if (b.updatePaging && periph) b.updatePaging(*periph);
    CBoundPage::RefreshPreview();
}

void CComparatorPage::UpdateNegativeInputStatus() { ShowInputStatus(true); }

void CComparatorPage::UpdatePositiveInputStatus() { ShowInputStatus(false); }

// The field is cleared, then takes the selected entry's code.
void CComparatorPage::SelectInput(bool negative) {
    // Clearing first means that an empty selection leaves the field at 0 instead of keeping the
    // former code.
    SetRegField(b.mux, negative ? b.negativeMask : b.positiveMask, 0);
    const int sel = int(SendDlgItemMessage(int(negative ? b.negativeList : b.positiveList), CB_GETCURSEL));
    const ComparatorInputs& list = List(negative);
    if (sel >= 0 && sel < int(list.size())) {
        const int code = list[size_t(sel)].code;
        // Writes the entry's code and not its position. A negative code moves to the high nibble:
        // 0xD becomes 0xD0. The mask is 0 because the field was already cleared above.
        SetRegField(b.mux, 0, BYTE(negative ? code << 4 : code));
        ShowInputStatus(negative, true);
    }
    RefreshPreview();
}

void CComparatorPage::OnSelchangeNegativeInput() { SelectInput(true); }

void CComparatorPage::OnSelchangePositiveInput() { SelectInput(false); }

// The range test keeps a position outside the two-bit field from reaching the neighbouring bits of
// the mode register.
void CComparatorPage::ApplyResponseTime() {
    const int pos = responseTimeSlider.GetPos();
    if (pos >= 0 && pos <= 3) SetRegField(b.mode, 0x03, BYTE(pos));
    RefreshPreview();
}

void CComparatorPage::OnHScroll(UINT code, UINT, CScrollBar*) {
    // TB_ENDTRACK arrives when the key or mouse button is released, so a drag changes the register
    // and redraws the preview once at its end and not at every step.
    if (code == TB_ENDTRACK) ApplyResponseTime();
}

void CComparatorPage::OnEnableComparator() {
    // The bit must be written before SetComparatorSettling runs, since that function reads the
    // comparator's state from the register. The RegAt test below guards the unchecked index it
    // uses.
    SetRegBits(IsChecked(b.enable), b.control, 0x80);
    if (periph && RegAt(b.control))
        SetComparatorSettling(*periph, b.control, b.regName, {b.otherControl, b.otherControl2}, b.settlingLoops,
                              b.settlingTime, b.settlingTailC, b.settlingTailAsm, b.settlingLoopAsm);
    RefreshPreview();
}

// Sets or removes the code that follows the control register's write: a wait loop for the
// comparator to settle, then the clearing of two bits. Which of the two happens depends on bit 7
// of the register as it stands now. `control` must be a valid position, while `others` may hold -1
// or positions past the end.
void SetComparatorSettling(Periph& p, int control, const CString& regName, std::initializer_list<int> others,
                           int loops, const char* time, const char* tailC, const char* tailAsm,
                           const char* loopAsm) {
    Reg& cn = p.regs[size_t(control)];
    if (cn.value & 0x80) {
        // Prefix and texts are assigned and not appended, so enabling the comparator again does
        // not add a second declaration or loop.
        p.cPrefix = kLoopDeclaration;
        cn.cAfter = FormatString("    for (i = 0; i < %d; i++);  // Wait %s for initialization\r\n    ", loops, time) +
                    regName + "    &= ~0x30;\r\n";
        // The assembly form of the same step: 0CFh is the one-byte complement of 0x30, so both
        // languages clear bits 5 and 4 and keep the rest, after the wait has run.
        cn.asmAfter = FormatString("    clr  A                     ; Wait %s for initialization\r\n", time) +
                      loopAsm + "\r\n    anl  " + regName + ",    #0CFh\r\n";
        // The tails are optional and come after the clearing, so code placed there runs once the
        // comparator has settled.
        if (tailC) cn.cAfter += tailC;
        if (tailAsm) cn.asmAfter += tailAsm;
        return;
    }
    // The other comparators' wait loops use the same variable.
    bool otherOn = false;
    // With both comparators on, switching Comparator0 off removes its own loop but keeps the
    // declaration, because the loop of Comparator1 still uses `i`. Without this check the
    // remaining C code would not compile.
    for (int pos : others)
        if (pos >= 0 && size_t(pos) < p.regs.size() && (p.regs[size_t(pos)].value & 0x80)) otherOn = true;
    if (!otherOn) p.cPrefix.Empty();
    cn.cAfter.Empty();
    cn.asmAfter.Empty();
}

// Every register of the record, and the wait texts of both comparators; or this comparator's
// registers and wait alone.
void CComparatorPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    if (periph && b.resetsOwnRegisters) {
        // The values are reset before the wait texts are rebuilt, as the rebuild follows the
        // control register's new enable bit and looks at the other comparators before it drops the
        // shared declaration.
        for (int pos : {b.control, b.mux, b.mode})
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        if (RegAt(b.control))
            SetComparatorSettling(*periph, b.control, b.regName, {b.otherControl, b.otherControl2}, b.settlingLoops,
                                  b.settlingTime, b.settlingTailC, b.settlingTailAsm, b.settlingLoopAsm);
    } else if (periph) {
        // The whole record goes back to its reset values, so the prefix and the wait texts are
        // emptied directly without asking which comparator is on. Unused positions are -1 and are
        // passed over.
        for (Reg& r : periph->regs) r.value = r.resetValue;
        periph->cPrefix.Empty();
        for (int pos : {b.control, b.otherControl, b.otherControl2})
            if (Reg* r = pos >= 0 ? RegAt(pos) : nullptr) {
                r->cAfter.Empty();
                r->asmAfter.Empty();
            }
    }
    UpdateControls();
    RefreshPreview();
}

// Gives the page its records and must precede its display, as the controls and status texts are
// read from them. A negative PCA id leaves the page without a PCA record.
void BindComparatorPage(CPeripheralCommand& command, CComparatorPage& page) {
    const FamilyContext& context = page.Context();
    page.periph = command.Copy(context.comparatorsId);
    page.portIOPeriph = command.Copy(context.portIOId);
    page.interruptPeriph = command.Copy(context.interruptsId);
    if (page.Binding().pcaId >= 0) page.pcaPeriph = command.Copy(page.Binding().pcaId);
}

// The first page supplies the context for the whole sheet, so the list must not be empty and its
// pages should belong to one family. The command object has to live until Run returns, which it
// does as a local here.
void RunComparatorPages(CDeviceView& view, LPCTSTR title, std::initializer_list<CComparatorPage*> pages) {
    CPeripheralCommand command(view, title);
    for (CComparatorPage* page : pages) {
        BindComparatorPage(command, *page);
        command.AddPage(page);
    }
    const FamilyContext& context = (*pages.begin())->Context();
    command.Run({context.comparatorsId});
}

// Appends "NONE" with code 0xF after the pins, so its position depends on `pins`: with 8 pins it
// stands at position 8. Codes and positions agree for the pins alone.
ComparatorInputs PinPairInputs(bool negative, int pins) {
    return Then(PairedPins(negative, pins), {{"NONE", 0xF, -1, "Selected:\nNone"}});
}

// Lays out the full-size page. Ids and texts come from the binding, and the radio ids are counted
// up from the first one in the order in which the constructor's handlers turn them back into field
// values.
DlgTemplate ComparatorTemplate(const ComparatorBinding& b, UINT previewId) {
    using namespace dlg;
    using layout::RadioStyle;
    static const char* const kHysteresis[4] = {"Disabled", "5 mV", "10 mV", "20 mV"};
    std::vector<DlgItem> positive, negative;
    for (int i = 0; i < 4; ++i) {
        // RadioStyle(true) on the first of the four starts a new radio group, so that the positive
        // and negative columns are chosen independently.
        positive.push_back(At(Radio(b.posHystFirst + UINT(i), kHysteresis[i], RadioStyle(i == 0)), 15, 50 + 12 * i, 76, 10));
        negative.push_back(At(Radio(b.negHystFirst + UINT(i), kHysteresis[i], RadioStyle(i == 0)), 109, 50 + 12 * i, 76, 10));
    }
    std::vector<CString> positiveItems, negativeItems;
    if (b.listsInTemplate) {
        // No device is known while the template is built, so it takes the list for `false` or for
        // device id 0. OnInitDialog replaces the items by those of the actual device.
        auto inputs = [&b](bool negative) -> const ComparatorInputs& {
            return b.packageInputs ? b.packageInputs(false, negative) : b.inputs(0, negative);
        };
        for (const ComparatorInput& e : inputs(false)) positiveItems.push_back(e.text);
        for (const ComparatorInput& e : inputs(true)) negativeItems.push_back(e.text);
    }
    const CString enable = CString("Enable ") + b.name;
    // The enable row 13 units below its group's top, clear of the frame line under the title.
    std::vector<DlgItem> enableBoxes = {At(Check(b.enable, enable), 15, 20, 160, 10)};
    if (b.highSpeed) enableBoxes.push_back(At(Check(b.highSpeed, "Enable High Speed Analog Mode"), 185, 20, 160, 10));
    std::vector<DlgItem> interrupts = {At(Check(b.rising, "Enable Rising Edge Interrupt"), 15, 119, 155, 10),
                                       At(Check(b.falling, "Enable Falling Edge Interrupt"), 15, 131, 155, 10),
                                       At(Push(b.configureInterrupts, "Configure CP Interrupts"), 15, 145, 110, 14)};
    // A comparator without edge boxes has the button at their place.
    if (!b.rising && !b.falling) {
        // Works only while the vector holds the two boxes and then the button: erasing two leaves
        // the button in front, which moves from 145 up to 125. The status labels are added
        // afterwards for that reason.
        interrupts.erase(interrupts.begin(), interrupts.begin() + 2);
        interrupts.front().y = 125;
    }
    if (b.fallingStatus) {
        interrupts.push_back(At(Label("", b.interruptStatus, SS_CENTER), 11, 162, 162, 9));
        interrupts.push_back(At(Label("", b.fallingStatus, SS_CENTER), 11, 171, 162, 9));
    } else {
        interrupts.push_back(At(Label("", b.interruptStatus, SS_CENTER), 11, 166, 162, 9));
    }
    std::vector<DlgItem> items = {
        At(Group("Comparator Enable", std::move(enableBoxes)), 7, 7, 346, 26),
        At(Group(b.positiveHysteresisCaption, std::move(positive)), 7, 38, 90, 64),
        At(Group(b.negativeHysteresisCaption, std::move(negative)), 101, 38, 90, 64),
        At(Group("Response Time",
                 {At(Label("Fastest Response Time"), 203, 50, 142, 8),
                  At(Slider(b.slider, TBS_HORZ | TBS_AUTOTICKS), 203, 62, 142, 16),
                  At(Label("Lowest Power Consumption", 0xFFFF, SS_RIGHT), 203, 84, 142, 8)}),
           195, 38, 158, 64),
        At(Group("Interrupts", std::move(interrupts)), 7, 107, 170, 76),
        At(Group("Crossbar",
                 {At(Push(b.configurePortIO, "Configure Port I/O"), 191, 121, 110, 14),
                  At(Label("", b.crossbarStatus, SS_CENTER), 187, 144, 162, 9),
                  At(Label("", b.crossbarAltStatus, SS_CENTER), 187, 158, 162, 9)}),
           183, 107, 170, 76),
        At(Group("Inputs",
                 {At(Label("Positive Input:"), 15, 202, 60, 8),
                  At(Combo(b.positiveList, std::move(positiveItems)), 77, 200, 90, 12),
                  At(Label("", b.positiveStatus), 15, 216, 330, 26),
                  At(Label("Negative Input:"), 15, 250, 60, 8),
                  At(Combo(b.negativeList, std::move(negativeItems)), 77, 248, 90, 12),
                  At(Label("", b.negativeStatus), 15, 264, 330, 26)}),
           7, 188, 346, 104),
    };
    // The last group ends at 188 + 104 = 292 units and the preview starts at 297, so a taller
    // group needs both the preview and the page height moved with it.
    return layout::Page(b.dialogId, b.name, 360, 352, std::move(items), previewId, 297);
}

namespace {

// The enable, hysteresis (two columns, each under its static) and response time groups of the
// compact pages, then `more`.
std::vector<DlgItem> CompactPage(const ComparatorBinding& b, std::vector<DlgItem> more) {
    using namespace dlg;
    using layout::RadioStyle;
    static const char* const kStandard[4] = {"Disabled", "5 mV", "10 mV", "20 mV"};
    // A binding's own texts must have four entries, one for each value of the two-bit field,
    // because the loops below read indices 0 to 3.
    const char* const* kHysteresis = b.hysteresisTexts ? b.hysteresisTexts : kStandard;
    // The two statics fill the group's width and keep clear of its frame.
    std::vector<DlgItem> hysteresis = {At(Label("Positive Hysteresis:"), 10, 50, 66, 8),
                                       At(Label("Negative Hysteresis:"), 77, 50, 68, 8)};
    for (int i = 0; i < 4; ++i)
        hysteresis.push_back(At(Radio(b.posHystFirst + UINT(i), kHysteresis[i], RadioStyle(i == 0)), 15, 60 + 12 * i, 60, 10));
    for (int i = 0; i < 4; ++i)
        hysteresis.push_back(At(Radio(b.negHystFirst + UINT(i), kHysteresis[i], RadioStyle(i == 0)), 78, 60 + 12 * i, 60, 10));
    const CString enable = CString("Enable ") + b.name;
    std::vector<DlgItem> items = {
        At(Group("Comparator Enable", {At(Check(b.enable, enable), 15, 20, 124, 10)}), 7, 7, 140, 26),
        At(Group("Comparator Hysteresis", std::move(hysteresis)), 7, 37, 140, 74),
        At(Group("Comparator Response Time",
                 {At(Label("Fastest Response Time"), 157, 19, 126, 8),
                  At(Slider(b.slider, TBS_HORZ | TBS_AUTOTICKS), 157, 29, 126, 14),
                  At(Label("Lowest Power Consumption", 0xFFFF, SS_RIGHT), 157, 45, 126, 8)}),
           151, 7, 138, 50),
    };
    // `more` is this function's own copy, so its items can be moved out. They come after the
    // common groups, which also places them later in the tab order.
    items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return items;
}

} // namespace

// Builds the compact page in one of two arrangements, chosen by whether the binding has a PCA
// button. The lists come from `inputs` alone, so a binding used here needs that function even if
// it also has package lists.
DlgTemplate ComparatorPcaTemplate(const ComparatorBinding& b, UINT previewId) {
    using namespace dlg;
    std::vector<CString> positiveItems, negativeItems;
    for (const ComparatorInput& e : b.inputs(0, false)) positiveItems.push_back(e.text);
    for (const ComparatorInput& e : b.inputs(0, true)) negativeItems.push_back(e.text);
    std::vector<DlgItem> more = {
        At(Group("Comparator Interrupts",
                 {At(Check(b.rising, "Enable Rising Edge Interrupt"), 157, 73, 126, 10),
                  At(Check(b.falling, "Enable Falling Edge Interrupt"), 157, 85, 126, 10),
                  At(Push(b.configureInterrupts, "Configure CP Interrupts"), 157, 99, 100, 14),
                  At(Label("", b.interruptStatus, SS_CENTER), 155, 117, 130, 9)}),
           151, 61, 138, 70),
        At(Group("Comparator MUX Selection",
                 {At(Label("Positive Input:"), 15, 128, 54, 8),
                  At(Combo(b.positiveList, std::move(positiveItems)), 70, 126, 70, 12),
                  At(Label("", b.positiveStatus), 15, 141, 126, 18),
                  At(Label("Negative Input:"), 15, 163, 54, 8),
                  At(Combo(b.negativeList, std::move(negativeItems)), 70, 161, 70, 12),
                  At(Label("", b.negativeStatus), 15, 176, 126, 18)}),
           7, 115, 140, 84),
        At(Group("Comparator on the Crossbar",
                 {At(Push(b.configurePortIO, "Configure Port I/O"), 157, 147, 100, 14),
                  At(Label("", b.crossbarStatus, SS_CENTER), 155, 165, 130, 9),
                  At(Label("", b.crossbarAltStatus, SS_CENTER), 155, 177, 130, 9)}),
           151, 135, 138, 64),
    };
    // Without the PCA's clear polarity the crossbar group takes the left column and the inputs the
    // whole width below, each pin text under its list (the texts do not wrap).
    if (!b.configurePca) {
        // Each input takes a block that starts at its `y`: the negative one has its list at 210,
        // its label at 212 and its status text at 225, ending at 234 inside a group that ends at
        // 237.
        std::vector<DlgItem> inputs;
        for (const auto& [y, negative] : {std::pair{184, false}, std::pair{210, true}}) {
            inputs.push_back(At(Label(negative ? "Negative Input:" : "Positive Input:"), 15, y + 2, 54, 8));
            inputs.push_back(At(Combo(negative ? b.negativeList : b.positiveList,
                                      negative ? std::move(negativeItems) : std::move(positiveItems)),
                                70, y, 70, 12));
            inputs.push_back(At(Label("", negative ? b.negativeStatus : b.positiveStatus), 15, y + 15, 266, 9));
        }
        // Takes over the interrupts group, which must therefore stay the first element of `more`;
        // the other two groups are built again with new positions.
        std::vector<DlgItem> rest = {
            std::move(more[0]),
            At(Group("Comparator on the Crossbar",
                     {At(Push(b.configurePortIO, "Configure Port I/O"), 15, 127, 100, 14),
                      At(Label("", b.crossbarStatus, SS_CENTER), 11, 145, 130, 9),
                      At(Label("", b.crossbarAltStatus, SS_CENTER), 11, 157, 130, 9)}),
               7, 115, 140, 54),
            At(Group("Comparator MUX Selection", std::move(inputs)), 7, 173, 282, 64)};
        // The preview below, three lines in Quenmar's 287 units.
        return layout::Page(b.dialogId, b.name, 296, b.compactCy, CompactPage(b, std::move(rest)), previewId, 239);
    }
    more.push_back(At(Group("PCA Comparator Clear Polarity",
                            {At(Label("", b.pcaClearStatus), 15, 215, 266, 18),
                             At(Push(b.configurePca, "Configure PCA Comparator Clear Polarity"), 15, 233, 170, 14)}),
                      7, 203, 282, 50));
    return layout::Page(b.dialogId, b.name, 296, 333, CompactPage(b, std::move(more)), previewId, 258);
}

DlgTemplate ComparatorFixedPinsTemplate(const ComparatorBinding& b, UINT previewId) {
    using namespace dlg;
    const CString signal = b.signal;
    // The status labels start with plausible texts that serve until the page opens; UpdateControls
    // then replaces them with the state in the attached records. This layout has no input lists,
    // so its binding needs a negative mux position.
    std::vector<DlgItem> items = CompactPage(b, {
        At(Group("Comparator Interrupts",
                 {At(Check(b.rising, "Enable Rising Edge Interrupt"), 157, 73, 126, 10),
                  At(Check(b.falling, "Enable Falling Edge Interrupt"), 157, 85, 126, 10),
                  At(Label(CString(b.name) + " Interrupt is Disabled", b.interruptStatus, SS_CENTER), 155, 99, 130, 9),
                  At(Push(b.configureInterrupts, "Configure CP Interrupts"), 157, 113, 100, 14)}),
           151, 61, 138, 72),
        At(Group("Comparator on the Crossbar",
                 {At(Label(signal + "+ Pin is Analog, Configured Properly", b.positiveStatus), 15, 151, 270, 9),
                  At(Label(signal + "- Pin is Analog, Configured Properly", b.negativeStatus), 15, 162, 270, 9),
                  At(Label(signal + " Disabled on the Crossbar", b.crossbarStatus), 15, 173, 270, 9),
                  At(Push(b.configurePortIO, "Configure Port I/O"), 15, 185, 100, 14)}),
           7, 137, 282, 66),
    });
    return layout::Page(b.dialogId, b.caption ? b.caption : b.name, 296, 266, std::move(items), previewId, 208);
}

// A page with both edges as status lines instead of check boxes, so the edges are changed through
// the interrupts dialog. The fourth hysteresis text is 15 mV here, and the binding's own
// hysteresis texts are not consulted.
DlgTemplate ComparatorStatusTemplate(const ComparatorBinding& b, UINT previewId) {
    using namespace dlg;
    using layout::RadioStyle;
    const CString name = b.name, signal = b.signal;
    // Builds one column of four radios with consecutive ids; it is called once per polarity, and
    // each call starts its own radio group.
    auto radios = [](UINT first, int x, int y) {
        const char* texts[4] = {"Disabled", "5 mV", "10 mV", "15 mV"};
        std::vector<DlgItem> r;
        for (int i = 0; i < 4; ++i) r.push_back(At(Radio(first + UINT(i), texts[i], RadioStyle(i == 0)), x, y + 12 * i, 60, 10));
        return r;
    };
    std::vector<DlgItem> hysteresis = {At(Label("Positive Hysteresis:"), 15, 52, 80, 8), At(Label("Negative Hysteresis:"), 151, 52, 80, 8)};
    for (DlgItem& r : radios(b.posHystFirst, 25, 63)) hysteresis.push_back(std::move(r));
    for (DlgItem& r : radios(b.negHystFirst, 161, 63)) hysteresis.push_back(std::move(r));
    std::vector<DlgItem> items = {
        At(Group("Comparator Enable", {At(Check(b.enable, static_cast<const char*>("Enable " + name)), 15, 19, 200, 10)}), 7, 6, 282, 28),
        At(Group("Comparator Hysteresis", std::move(hysteresis)), 7, 38, 282, 76),
        At(Group("Comparator Response Time",
                 {At(Label("Fastest Response Time"), 15, 130, 80, 8), At(Slider(b.slider, TBS_HORZ | TBS_AUTOTICKS), 99, 127, 86, 14),
                  At(Label("Lowest Power Consumption"), 189, 130, 96, 8)}),
           7, 118, 282, 30),
        At(Group("Comparator Interrupts",
                 {At(Label(name + " Falling Interrupt is Disabled", b.fallingStatus), 15, 164, 160, 9),
                  At(Label(name + " Rising Interrupt is Disabled", b.interruptStatus), 15, 176, 160, 9),
                  At(Push(b.configureInterrupts, "Configure CP Interrupts"), 181, 167, 100, 14)}),
           7, 152, 282, 38),
        At(Group("Comparator on the Crossbar",
                 {At(Label(signal + " Disabled on the Crossbar", b.crossbarStatus), 15, 208, 160, 9),
                  At(Push(b.configurePortIO, "Configure Port I/O"), 181, 205, 100, 14)}),
           7, 194, 282, 30),
    };
    return layout::Page(b.dialogId, b.caption ? b.caption : b.name, 296, 282, std::move(items), previewId, 230);
}

// This layout has no response time slider, so its binding must have slider id 0; otherwise
// DoDataExchange would look for a control that is not in the dialog.
DlgTemplate ComparatorHysteresisTemplate(const ComparatorBinding& b, UINT previewId) {
    using namespace dlg;
    using layout::RadioStyle;
    static const char* const kStandard[4] = {"Disabled", "5 mV", "10 mV", "20 mV"};
    const char* const* texts = b.hysteresisTexts ? b.hysteresisTexts : kStandard;
    std::vector<DlgItem> hysteresis = {At(Label("Positive Hysteresis:"), 15, 49, 70, 8),
                                       At(Label("Negative Hysteresis:"), 90, 49, 70, 8)};
    // Each column one radio group.
    for (int i = 0; i < 4; ++i)
        hysteresis.push_back(At(Radio(b.posHystFirst + UINT(i), texts[i], RadioStyle(i == 0)), 18, 60 + 12 * i, 60, 10));
    for (int i = 0; i < 4; ++i)
        hysteresis.push_back(At(Radio(b.negHystFirst + UINT(i), texts[i], RadioStyle(i == 0)), 93, 60 + 12 * i, 60, 10));
    const CString enable = CString("Enable ") + b.name, name = b.name, signal = b.signal;
    std::vector<DlgItem> items = {
        At(Group("Comparator Enable", {At(Check(b.enable, enable), 15, 20, 140, 10)}), 7, 7, 282, 26),
        At(Group("Comparator Hysteresis", std::move(hysteresis)), 7, 37, 170, 74),
        At(Group("Comparator Interrupts",
                 {At(Label(name + " Falling Interrupt is Disabled", b.fallingStatus, SS_CENTER), 15, 128, 266, 9),
                  At(Label(name + " Rising Interrupt is Disabled", b.interruptStatus, SS_CENTER), 15, 139, 266, 9),
                  At(Push(b.configureInterrupts, "Configure CP Interrupts"), 98, 151, 100, 14)}),
           7, 115, 282, 56),
        At(Group("Comparator on the Crossbar",
                 {At(Label(signal + " is Disabled on the Crossbar", b.crossbarStatus, SS_CENTER), 15, 188, 266, 9),
                  At(Push(b.configurePortIO, "Configure Port I/O"), 98, 200, 100, 14)}),
           7, 175, 282, 45),
    };
    return layout::Page(b.dialogId, b.caption ? b.caption : b.name, 296, 280, std::move(items), previewId, 226);
}

// Runs the pages on a comparator record supplied by the caller, which they edit in place. Port
// I/O, interrupts and PCA are local copies read from the document. A missing document or record
// gives IDCANCEL without opening a sheet, and `pages` must not be empty because the first one
// supplies the context and the PCA id.
INT_PTR RunComparatorSheet(LPCTSTR title, std::initializer_list<CComparatorPage*> pages, Periph* comparators) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc || !comparators) return IDCANCEL;
    const FamilyContext& context = (*pages.begin())->Context();
    const int pcaId = (*pages.begin())->Binding().pcaId;
    Periph portIO, interrupts, pca;
    doc->GetPeripheral(&portIO, context.portIOId);
    doc->GetPeripheral(&interrupts, context.interruptsId);
    if (pcaId >= 0) doc->GetPeripheral(&pca, pcaId);
    CDeviceDlg sheet(title);
    for (CComparatorPage* page : pages) {
        // Every page gets the same record, so the wait texts and the shared loop declaration stay
        // consistent between comparators.
        page->periph = comparators;
        page->portIOPeriph = &portIO;
        page->interruptPeriph = &interrupts;
        if (pcaId >= 0) page->pcaPeriph = &pca;
        sheet.AddPage(page);
    }
    const INT_PTR result = sheet.DoModal();
    // Only the comparator record is stored from here, and only on OK. The other three records are
    // not written back by this function.
    if (result == IDOK) {
        doc->StorePeripheral(*comparators, context.comparatorsId);
    }
    return result;
}

INT_PTR RunComparatorSheet(CComparatorPage& page, Periph* comparators) {
    return RunComparatorSheet("Comparator", {&page}, comparators);
}

} // namespace pages

namespace pages {

// Derives the pin number from the name, which must have the form "Pn.m" with single digits: "P2.4"
// gives 2 * 8 + 4 = 20. The code is passed separately since it does not follow from the pin.
ComparatorInput PortPinInput(const char* name, int code) {
    return {name, code, (name[1] - '0') * 8 + (name[3] - '0'), ""};
}

// "None" comes first, so each pin stands one position after its code: P1.0 has code 4 and position
// 5. With `port2` the codes run to 9 instead of 7.
ComparatorInputs AlternatePinInputs(bool negative, bool port2) {
    ComparatorInputs list = {{"None", 0xF, -1, "No Pin Selected"}};
    static const char* const kPositive[] = {"P0.0", "P0.2", "P0.4", "P0.6", "P1.0",
                                            "P1.2", "P1.4", "P1.6", "P2.0", "P2.2"};
    static const char* const kNegative[] = {"P0.1", "P0.3", "P0.5", "P0.7", "P1.1",
                                            "P1.3", "P1.5", "P1.7", "P2.1", "P2.3"};
    for (int code = 0; code < (port2 ? 10 : 8); ++code)
        list.push_back(PortPinInput((negative ? kNegative : kPositive)[code], code));
    return list;
}

namespace {

ComparatorInput Pin(const char* name, int code) { return PortPinInput(name, code); }

} // namespace

// Chooses by comparator, presence of port 4 and polarity; a nonzero `n` counts as Comparator1.
// `fiveInputs` matters only for Comparator1 without port 4, whose ordinary list has no code 3, so
// P0.4 with code 4 stands at position 3.
const ComparatorInputs& SingleCrossbarComparatorInputs(int n, bool port4, bool negative, bool fiveInputs) {
    // [comparator][port 4][negative]
    static const ComparatorInputs lists[2][2][2] = {
        {{{Pin("P1.0", 0), Pin("P1.4", 1), Pin("P2.0", 2), Pin("P2.4", 3), Pin("P0.0", 4)},
          {Pin("P1.1", 0), Pin("P1.5", 1), Pin("P2.1", 2), Pin("P2.5", 3), Pin("P0.1", 4)}},
         {{Pin("P2.0", 0), Pin("P2.5", 1), Pin("P3.4", 2), Pin("P4.3", 3), Pin("P0.3", 4)},
          {Pin("P2.1", 0), Pin("P2.6", 1), Pin("P3.5", 2), Pin("P4.4", 3), Pin("P0.4", 4)}}},
        {{{Pin("P1.2", 0), Pin("P1.6", 1), Pin("P2.2", 2), Pin("P0.4", 4)},
          {Pin("P1.3", 0), Pin("P1.7", 1), Pin("P2.3", 2), Pin("P0.5", 4)}},
         {{Pin("P2.2", 0), Pin("P3.0", 1), Pin("P3.7", 2), Pin("P4.5", 3), Pin("P1.1", 4)},
          {Pin("P2.3", 0), Pin("P3.1", 1), Pin("P4.0", 2), Pin("P4.6", 3), Pin("P1.2", 4)}}},
    };
    static const ComparatorInputs fiveOf1[2] = {
        {Pin("P1.2", 0), Pin("P1.6", 1), Pin("P2.2", 2), Pin("P2.6", 3), Pin("P0.4", 4)},
        {Pin("P1.3", 0), Pin("P1.7", 1), Pin("P2.3", 2), Pin("P2.7", 3), Pin("P0.5", 4)}};
    if (n == 1 && !port4 && fiveInputs) return fiveOf1[negative ? 1 : 0];
    return lists[n == 0 ? 0 : 1][port4 ? 1 : 0][negative ? 1 : 0];
}

void AddComparatorTemplates(CResourceModule& module, std::initializer_list<const ComparatorBinding*> bindings,
                            UINT previewId) {
    for (const ComparatorBinding* b : bindings) module.AddDialog(ComparatorTemplate(*b, previewId));
}

// Searches instead of indexing because the lists can have gaps. In the four-entry list of
// Comparator1 code 4 gives position 3, while code 3 gives `missing`, with which the caller decides
// whether the selection is kept or cleared.
int SingleCrossbarEntryOfCode(const ComparatorInputs& list, int code, int missing) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return int(i);
    return missing;
}

namespace {

// The entries must stay in the order of codes 0 to 3, because FourPinEntryOfCode returns the code
// itself as the position.
const ComparatorInputs& FourPinInputs(int n, bool negative) {
    static const ComparatorInputs lists[2][2] = {
        {{Pin("P1.0", 0), Pin("P1.4", 1), Pin("P2.0", 2), Pin("P2.4", 3)},
         {Pin("P1.1", 0), Pin("P1.5", 1), Pin("P2.1", 2), Pin("P2.5", 3)}},
        {{Pin("P1.2", 0), Pin("P1.6", 1), Pin("P2.2", 2), Pin("P2.6", 3)},
         {Pin("P1.3", 0), Pin("P1.7", 1), Pin("P2.3", 2), Pin("P2.7", 3)}}};
    return lists[n == 0 ? 0 : 1][negative ? 1 : 0];
}

// Fixes the comparator number at compile time, since the binding takes a plain function pointer
// that passes a device id and a polarity but no comparator number.
template <int N>
const ComparatorInputs& FourPinInputsOf(int, bool negative) {
    return FourPinInputs(N, negative);
}

// Two bits: every code has its entry.
int FourPinEntryOfCode(int, bool, int code) { return code & 0x03; }

// P2.4 to P2.7, the pins behind code 3 of both comparators. ShowInputStatus treats them as skipped
// regardless of the skip bit in the record.
constexpr int kFourPinSkipped[] = {20, 21, 22, 23};

} // namespace

// Starts from the single-crossbar binding and overrides what differs, so a change to that function
// reaches these pages too, except for the fields set again below.
ComparatorBinding FourPinComparatorBinding(int n, const FourPinComparatorIds& ids) {
    const int i = n == 0 ? 0 : 1;
    ComparatorBinding b = SingleCrossbarComparatorBinding(
        n,
        {.dialogIds = {ids.dialogIds[0], ids.dialogIds[1]}, .enable = ids.enable, .configurePortIO = ids.configurePortIO,
         .positiveList = ids.positiveList, .positiveStatus = ids.positiveStatus,
         .crossbarStatus = {ids.crossbarStatus[0], ids.crossbarStatus[1]}},
        i == 0 ? &FourPinInputsOf<0> : &FourPinInputsOf<1>, FourPinEntryOfCode);
    // The base binding assumes that each negative id follows its positive one; here the ids are
    // given separately, so the derived values are replaced.
    b.negativeList = ids.negativeList;
    b.negativeStatus = ids.negativeStatus;
    b.crossbarAltStatus = ids.crossbarAltStatus[i];
    // Pin 23 is P2.7, the last pin checked. The three skip registers take positions 8 to 10,
    // directly followed by XBR0 at 11, so these numbers depend on each other.
    b.lastPin = 23;
    b.p0skip = 8;
    b.xbr0 = 11;
    b.portsWithSkip = 3;
    // Two-bit codes in place of the base's three bits; these masks fit the four entries per list.
    b.positiveMask = 0x03;
    b.negativeMask = 0x30;
    b.skippedPins = kFourPinSkipped;
    return b;
}

// Each comparator has three consecutive registers, control, mux and mode, at 0 to 2 or 3 to 5, and
// `otherControl` names the other one's control register so that the shared loop declaration
// survives while that comparator is on.
ComparatorBinding SingleCrossbarComparatorBinding(int n, const SingleCrossbarComparatorIds& ids,
                                                  const ComparatorInputs& (*inputs)(int deviceId, bool negative),
                                                  int (*entryOfCode)(int deviceId, bool negative, int code)) {
    const bool first = n == 0;
    // Fourteen consecutive control ids start here: the enable box, the interrupt status at + 1,
    // the hysteresis radios at + 2 and + 6, the edge boxes at + 10 and + 11, the button at + 12
    // and the slider at + 13. The input lists, input texts and crossbar texts are pairs of
    // consecutive ids as well, so a renumbered dialog has to keep these distances.
    const UINT e = ids.enable;
    return {
        .dialogId = ids.dialogIds[first ? 0 : 1],
        .name = first ? "Comparator0" : "Comparator1",
        .signal = first ? "CP0" : "CP1",
        .regName = first ? "CPT0CN" : "CPT1CN",
        .control = first ? 0 : 3,
        .mux = first ? 1 : 4,
        .mode = first ? 2 : 5,
        .otherControl = first ? 3 : 0,
        .enable = e,
        .posHystFirst = e + 2,
        .negHystFirst = e + 6,
        .rising = e + 10,
        .falling = e + 11,
        .slider = e + 13,
        .configureInterrupts = e + 12,
        .configurePortIO = ids.configurePortIO,
        .positiveList = ids.positiveList,
        .negativeList = ids.positiveList + 1,
        .positiveStatus = ids.positiveStatus,
        .negativeStatus = ids.positiveStatus + 1,
        .interruptStatus = e + 1,
        .crossbarStatus = ids.crossbarStatus[first ? 0 : 1],
        .crossbarAltStatus = ids.crossbarStatus[first ? 0 : 1] + 1,
        .interruptBit = BYTE(first ? 0x20 : 0x40),
        .crossbarBit = BYTE(first ? 0x10 : 0x40),
        .crossbarAltBit = BYTE(first ? 0x20 : 0x80),
        .lastPin = 39,
        .inputs = inputs,
        .entryOfCode = entryOfCode,
        .eie1 = 1,
        .p0mdin = 0,
        .p0skip = 10,
        .xbr0 = 14,
        .listsInTemplate = true,
        .positiveMask = 0x07,
        .negativeMask = 0x70,
        .portsWithSkip = 4,
    };
}

} // namespace pages
