/*
 * Runs the ADC0 property page for many register layouts: an Adc0Binding `b` names the controls,
 * the register positions and the bit fields, and the code below is shared. RunAdc0Sheet hands the
 * page its records and clock, OnInitDialog fills the lists, and UpdateControls carries register
 * values into the controls. From then on the handlers set in the constructor write a control's
 * value back into the record and refresh the preview. Status texts also depend on the port I/O,
 * interrupt and reference records, so they are redone after nested dialogs. The dialog templates
 * at the end are built from the same binding, where a control id of 0 generally means that the
 * control is absent.
 */
#include "Adc0Page.h"
#include "SfrPaging.h"

#include "DeviceDocument.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <cstring>

namespace pages {

namespace {

// In Hz. Fclk returns it while BurstOn holds, so the SAR clock shown then does not follow the
// system clock.
constexpr UINT kBurstClock = 20000000;

// 0x1F is 31, the largest value of the five-bit AD0SC field and the limit that OnAd0sc passes on.
const char* const kAd0scTooLarge = "Error: AD0SC Value Too Large. Defaulting to 0x1F";
// Asked when the repeat count is raised while left justify is already set. kJustifyWarning covers
// the opposite order, so the combination is questioned whichever list is used last.
const char* const kRepeatWarning =
    "Warning:\n\nADC Accumulator Shift and Justify is currently set to Left Justify; simultaneously\n"
    "setting the Repeat Count to multiple conversions may result in lost conversion data.\n"
    "Are you sure you wish to continue?";
const char* const kJustifyWarning =
    "Warning:\n\nThe ADC Repeat Count is currently set to multiple conversions; simultaneously setting\n"
    "Accumulator Shift and Justify to Left Justify may result in lost conversion data.\n"
    "Are you sure you wish to continue?";

// The list index is the code of the four-bit field: index 0 is 200 ns and index 15 is 3200 ns. The
// sixteen entries cover the field completely.
std::vector<CString> PowerUpTimes() {
    std::vector<CString> l;
    for (int i = 1; i <= 16; ++i) l.push_back(FormatString("%d ns", 200 * i));
    return l;
}

// One entry per value of the six-bit track field, from 50 ns at index 0 to 3200 ns at index 63.
// The index is not always the stored code; see TrackTimeFlip in the handler and in UpdateControls.
std::vector<CString> TrackTimes() {
    std::vector<CString> l;
    for (int i = 1; i <= 64; ++i) l.push_back(FormatString("%d ns", 50 * i));
    return l;
}

// The index is the repeat code, so the entries must stay in this order. Codes 6 and 7 have no
// entry and leave the list without a selection.
const std::vector<CString> kRepeatCounts = {"1 conversion performed",
                                            "4 conversions performed and accumulated",
                                            "8 conversions performed and accumulated",
                                            "16 conversions performed and accumulated",
                                            "32 conversions performed and accumulated",
                                            "64 conversions performed and accumulated"};
// The index is written unchanged to bits 1-0 of ADC0TK.
const std::vector<CString> kPostTrackTimes = {"2 SAR clock cycles", "4 SAR clock cycles", "8 SAR clock cycles",
                                              "16 SAR clock cycles"};
// Index 4, the left justified entry, is tested as a plain number in OnRepeatCount and
// OnShiftJustify. Inserting an entry before it would break both tests.
const std::vector<CString> kShifts = {"Right Justified, No Shifting Applied", "Right Justified, Shifted Right by 1 Bit",
                                      "Right Justified, Shifted Right by 2 Bits",
                                      "Right Justified, Shifted Right by 3 Bits", "Left Justified, No Shifting Applied"};

} // namespace

// Builds two parallel lists, in which entry i of `codes` belongs to entry i of `names`. Pins take
// the codes 0 to pins - 1, and the internal inputs follow from firstInternalCode or, if that is
// negative, directly after the pins.
AdcInputList PinsThenInternal(int pins, std::initializer_list<const char*> internal, int firstInternalCode) {
    AdcInputList list;
    for (int n = 0; n < pins; ++n) list.names.push_back(FormatString("P%d.%d", n / 8, n % 8));
    for (const char* s : internal) list.names.push_back(s);
    // The gap between the last pin code and the first internal one. With 16 pins and a first
    // internal code of 30 the gap is 14, so list index 16 gets code 16 + 14 = 30.
    const int skip = firstInternalCode < 0 ? 0 : firstInternalCode - pins;
    for (int i = 0; i < int(list.names.size()); ++i) list.codes.push_back(i < pins ? i : i + skip);
    return list;
}

namespace {

// The four window registers from `first` on end the record; 8-bit mode and delayed tracking have
// no bits.
void WindowAfterControl(Adc0Binding& b, int first) {
    b.adc0gth = first;
    b.adc0gtl = first + 1;
    b.adc0lth = first + 2;
    b.adc0ltl = first + 3;
    // The count also bounds the reset: OnResetDefaults restores positions 0 to registerCount - 1.
    // With `first` at 4 that is eight registers, 0 to 7.
    b.registerCount = first + 4;
    // A position of -1 stands for a register that the record does not have; the zero masks go with
    // it.
    b.eightBitReg = b.trackingReg = -1;
    b.eightBitMask = b.trackingMask = 0;
}

} // namespace

// Takes the binding by value and returns it changed, so the caller's own object stays as it was.
// Fields not assigned here keep what the caller put in them, while those assigned here override
// it.
Adc0Binding SingleCrossbarAdc0Binding(Adc0Binding b) {
    b.adc0mx = 0;
    b.amx0n = 1;
    b.adc0cf = b.leftJustifyReg = 2;
    b.adc0cn = 3;
    WindowAfterControl(b, 4);
    // These two are positions in the port I/O record and eie1 is one in the interrupt record, not
    // in the ADC record like the fields above.
    b.p0mdin = 0;
    b.p0skip = 10;
    b.eie1 = 1;
    // Cleared, so the caller has to supply either `inputs` or `muxTables` afterwards: OnInitDialog
    // calls `inputs` whenever there are no mux tables.
    b.inputs = nullptr;
    b.inputLabel = "Positive Input:";
    return b;
}

Adc0Binding::CnvstrPin SingleCrossbarCnvstrPin(bool onP14) {
    // Has to stay equal to the p0skip position set in SingleCrossbarAdc0Binding. Port 1's skip
    // register directly follows port 0's, hence the + 1 for P1.4, whose bit is 0x10 (1 << 4).
    constexpr int kP0Skip = 10;
    if (onP14)
        return {kP0Skip + 1, 0x10, "P1.4 is Skipped For CNVSTR: Configured Properly",
                "P1.4 is NOT Skipped For CNVSTR: NOT Configured Properly"};
    return {kP0Skip, 0x40, "P0.6 is Skipped For CNVSTR: Configured Properly",
            "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly"};
}

IMPLEMENT_DYNAMIC(CAdc0Page, CBoundPage)

CAdc0Page::CAdc0Page(const Adc0Binding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    // The records are passed as lambdas and not as pointers, because RunAdc0Sheet sets these
    // members after the page has been constructed. A pointer taken here would be the one from
    // before that.
    FollowDocument([this] { return interruptPeriph; }, context.interruptsId);
    FollowDocument([this] { return portIOPeriph; }, context.portIOId);
    OnClicked(b.enableAdc, [this] {
        SetRegBits(IsChecked(b.enableAdc), b.adc0cn, 0x80);
        RefreshPreview();
    });
    OnClicked(b.enable8Bit, [this] { OnEightBit(); });
    OnClicked(b.enable12Bit, [this] {
        SetRegBits(IsChecked(b.enable12Bit), b.adc0ac, 0x80);
        RefreshPreview();
    });
    // The tracking texts and the caption of the CNVSTR radio depend on this box, so they are
    // redone with it.
    OnClicked(b.delayedTracking, [this] {
        SetRegBits(IsChecked(b.delayedTracking), b.trackingReg, b.trackingMask);
        UpdateTrackingText();
        RefreshPreview();
    });
    // The loop index is the start source code itself. It is captured by value, since the handler
    // runs long after the loop has ended.
    for (int source = 0; source < 8; ++source)
        OnClicked(StartRadio(source), [this, source] {
            SetRegField(b.adc0cn, b.startMask, BYTE(source));
            // The CNVSTR pin line is shown for one start source alone, so a change of source has
            // to redo the input status.
            UpdateInputStatus();
            RefreshPreview();
        });
    // A negative value means that the button has no code to write. It then gets no handler, and
    // the two-column template shows it disabled.
    if (b.extraStartValue >= 0)
        OnClicked(b.unusedStart, [this] {
            SetRegField(b.adc0cn, b.startMask, BYTE(b.extraStartValue));
            UpdateInputStatus();
            RefreshPreview();
        });
    OnChanged(b.ad0scBox, [this] { OnAd0sc(); });
    OnClicked(b.changeSar, [this] { OnChangeSar(); });
    OnClicked(b.enableBurst, [this] {
        SetRegBits(IsChecked(b.enableBurst), b.adc0cn, 0x40);
        // Burst mode can replace the clock that Fclk returns, so the displayed SAR clock may
        // change although the divider did not.
        UpdateSarClockDisplay();
        RefreshPreview();
    });
    OnSelChanged(b.powerUpList, [this] {
        const int index = ListIndex(b.powerUpList);
        // Without a selection the index is negative, and -1 & 0x0F would store code 15.
        if (index < 0) return;
        // The shift places the four-bit field in its register. With a shift of 4, index 3 gives
        // the mask 0xF0 and the value 0x30, and the low four bits are kept.
        SetRegField(PowerUpReg(), BYTE(0x0F << b.powerUpShift), BYTE((index & 0x0F) << b.powerUpShift));
        // Has to come before RefreshPreview, as the page switch texts depend on which registers
        // now differ.
        if (b.pagingTexts) UpdateSfrPaging();
        RefreshPreview();
    });
    OnSelChanged(b.trackList, [this] {
        const int index = ListIndex(b.trackList);
        if (index < 0) return;
        // XOR works the same in both directions, so UpdateControls gets the index back with the
        // same flip. With a flip of 0x3F, index 0 (50 ns) is stored as 0x3F.
        SetRegField(b.adc0tk, 0x3F, BYTE((index ^ TrackTimeFlip()) & 0x3F));
        if (b.pagingTexts) UpdateSfrPaging();
        RefreshPreview();
    });
    OnSelChanged(b.repeatList, [this] { OnRepeatCount(); });
    OnClicked(b.enableAccumulator, [this] {
        SetRegBits(IsChecked(b.enableAccumulator), b.adc0ac, 0x40);
        RefreshPreview();
    });
    OnSelChanged(b.shiftList, [this] { OnShiftJustify(); });
    OnClicked(b.gainHalf, [this] {
        SetRegField(b.adc0cf, b.gainField, 0x00);
        RefreshPreview();
    });
    OnClicked(b.gainOne, [this] {
        SetRegField(b.adc0cf, b.gainField, 0x01);
        RefreshPreview();
    });
    // Four gain codes in bits 1-0 of ADC0CF, for bindings with four gain radios. The two radios
    // above write through b.gainField instead.
    for (BYTE n = 0; n < 4; ++n)
        OnClicked(b.gainRadios[n], [this, n] {
            SetRegField(b.adc0cf, 0x03, n);
            RefreshPreview();
        });
    // Two boxes that differ only by their bit in ADC0PWR. The lambda copies both names with
    // initialisers because C++17 does not let a lambda capture a structured binding directly.
    const std::pair<UINT, BYTE> powerBoxes[] = {{b.lowPower, b.lowPowerMask}, {b.muxRefLowPower, 0x20}};
    for (const auto& [box, mask] : powerBoxes)
        OnClicked(box, [this, box = box, mask = mask] {
            SetRegBits(IsChecked(box), b.adc0pwr, mask);
            if (b.pagingTexts) UpdateSfrPaging();
            RefreshPreview();
        });
    OnSelChanged(b.biasPowerList, [this] {
        const int index = ListIndex(b.biasPowerList);
        if (index < 0) return;
        // The mode occupies bits 7-6: Mode 2 is stored as 0x80, and the other bits of ADC0PWR
        // stay.
        SetRegField(b.adc0pwr, 0xC0, BYTE((index & 0x03) << 6));
        if (b.pagingTexts) UpdateSfrPaging();
        RefreshPreview();
    });
    OnClicked(b.commonModeBuffer, [this] {
        SetRegBits(IsChecked(b.commonModeBuffer), b.adc0cn1, 0x01);
        RefreshPreview();
    });
    OnSelChanged(b.negativeList, [this] { OnInputSelected(true); });
    // This is the same ADC0CN bit that the burst box writes, so a binding that had both boxes
    // would let them change each other's setting. The tracking texts follow this box when the
    // binding has lowPowerTrackTexts.
    OnClicked(b.lowPowerTrack, [this] {
        SetRegBits(IsChecked(b.lowPowerTrack), b.adc0cn, 0x40);
        UpdateTrackingText();
        RefreshPreview();
    });
    OnSelChanged(b.inputList, [this] {
        // With mux tables the code is looked up in the table; without them it comes from m_inputs,
        // whose order matches the list.
        if (b.muxTables) return OnInputSelected(false);
        const int index = ListIndex(b.inputList);
        // Guards the lookup below against an empty selection and against a list longer than the
        // codes.
        if (index < 0 || size_t(index) >= m_inputs.codes.size()) return;
        SetRegField(b.adc0mx, b.inputMask, BYTE(m_inputs.codes[size_t(index)] & b.inputMask));
        UpdateInputStatus();
        RefreshPreview();
    });
    OnClicked(b.configurePortIO, [this] {
        // A binding may bring its own port I/O dialog, which is then run as a nested one.
        // Otherwise the common ConfigurePortIO is used. Either may change how pins are set, hence
        // the texts afterwards.
        if (b.runPortIO)
            RunNested(portIOPeriph, Context().portIOId, b.runPortIO);
        else
            ConfigurePortIO(portIOPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(b.configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateDocumentTexts();
    });
    OnChanged(b.greaterHigh, [this] { OnHexValue(b.greaterHigh, b.adc0gth); });
    OnChanged(b.greaterLow, [this] { OnHexValue(b.greaterLow, b.adc0gtl); });
    OnChanged(b.lessHigh, [this] { OnHexValue(b.lessHigh, b.adc0lth); });
    OnChanged(b.lessLow, [this] { OnHexValue(b.lessLow, b.adc0ltl); });
    OnClicked(b.leftJustify, [this] {
        SetRegBits(IsChecked(b.leftJustify), LeftJustifyReg(), 0x04);
        RefreshPreview();
    });
    // Modes 1 to 3 go to bits 3-2 of ADC0TK, and the radio array starts at mode 1. Mode 2 writes
    // 0x08 from trackingRadios[1]. Mode 0 has no radio.
    for (int mode = 1; mode <= 3; ++mode)
        OnClicked(b.trackingRadios[mode - 1], [this, mode] {
            SetRegField(b.adc0tk, 0x0C, BYTE(mode << 2));
            RefreshPreview();
        });
    OnSelChanged(b.postTrackList, [this] {
        const int index = ListIndex(b.postTrackList);
        if (index < 0) return;
        SetRegField(b.adc0tk, 0x03, BYTE(index & 0x03));
        RefreshPreview();
    });
    OnClicked(b.configureReference, [this] {
        // The port I/O record is passed along with the reference record, so the pin status has to
        // be redone too, which UpdateDocumentTexts does.
        ConfigureVoltageReference(referencePeriph, portIOPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

// The lists are filled before UpdateControls runs, because a selection cannot be set in a list
// that is still empty.
BOOL CAdc0Page::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The button is of use when the binding has its own port I/O dialog or the context offers a
    // crossbar one; without either it is greyed.
    GreyUnless(b.runPortIO || Context().runCrossbar, {b.configurePortIO});
    if (b.muxTables) {
        // Both tables start empty, as the fresh ones in TemplateInputNames do, before b.muxTables
        // fills them for the actual device.
        m_positive.Clear();
        m_negative.Clear();
        b.muxTables(DeviceId(), m_positive, m_negative);
        const std::pair<UINT, const MuxInputTable*> lists[] = {{b.inputList, &m_positive}, {b.negativeList, &m_negative}};
        for (const auto& [list, table] : lists) {
            // The template was built with the names of device id 0. They are thrown away here, so
            // that the list shows this device's inputs and not both sets.
            SendDlgItemMessage(int(list), CB_RESETCONTENT);
            for (const MuxInput& e : table->Entries())
                SendDlgItemMessage(int(list), CB_ADDSTRING, 0, LPARAM(LPCTSTR(e.name)));
        }
    } else {
        // Kept as a member because the list index is later used to look up both the code and the
        // name. The list must therefore hold exactly these names in this order.
        m_inputs = b.inputs(DeviceId());
        SendDlgItemMessage(int(b.inputList), CB_RESETCONTENT);
        for (const CString& s : m_inputs.names) SendDlgItemMessage(int(b.inputList), CB_ADDSTRING, 0, LPARAM(LPCTSTR(s)));
    }
    UpdateControls();
    return TRUE;
}

// Every control on every activation, not only the texts: the status texts come with it.
BOOL CAdc0Page::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

// The texts that can change through something other than this page's own controls: the clock, the
// interrupt record, the port I/O record and the reference record. The handlers that open nested
// dialogs finish with it.
void CAdc0Page::UpdateDocumentTexts() {
    UpdateSarClockDisplay();
    UpdateInterruptStatus();
    UpdateInputStatus();
    UpdateReferenceStatus();
}

void CAdc0Page::OnOK() {
    // The prefix must be in the record before the base class's OnOK closes the page. Whether it is
    // the paged one is decided per device, and a binding without legacyPaged leaves the prefix
    // alone.
    if (b.legacyPaged) SetLegacyPrefix(periph, b.legacyPaged(DeviceId()));
    CPropertyPage::OnOK();
}

UINT CAdc0Page::Fclk() const {
    // Burst mode takes precedence over the system clock. Without a clock pointer the result is 0,
    // so callers get a defined value.
    if (BurstOn()) return kBurstClock;
    return sysclk ? UINT(*sysclk) : 0;
}

// A start value that no radio stands for leaves the group as it is.
void CAdc0Page::CheckStart(int source) {
    // Tested first, since the extra button's value may lie outside the 0 to 7 that the radios
    // cover. UpdateControls passes a masked and thus non-negative source, so a negative
    // extraStartValue does not match.
    const bool extra = b.unusedStart && source == b.extraStartValue;
    // Leaves before anything is cleared; returning after the loop below would lose the current
    // mark.
    if (!extra && (source < 0 || source > 7 || StartRadio(source) == 0)) return;
    // The marks are cleared across the whole group and one is set at the end, so the old radio
    // cannot stay checked next to the new one.
    for (int s = 0; s < 8; ++s)
        if (StartRadio(s)) SetCheck(StartRadio(s), false);
    if (b.unusedStart) SetCheck(b.unusedStart, false);
    SetCheck(extra ? b.unusedStart : StartRadio(source), true);
}

// Reads the registers only: a mux code or start source that no control stands for leaves it as is.
void CAdc0Page::UpdateControls() {
    SetCheck(b.enableAdc, TestRegBits(b.adc0cn, 0x80));
    SetCheck(b.delayedTracking, TestRegBits(b.trackingReg, b.trackingMask));
    SetCheck(b.enable8Bit, TestRegBits(b.eightBitReg, b.eightBitMask));
    if (b.enableAccumulator) SetCheck(b.enableAccumulator, TestRegBits(b.adc0ac, 0x40));
    if (b.enableBurst) SetCheck(b.enableBurst, TestRegBits(b.adc0cn, 0x40));
    if (b.enable12Bit) SetCheck(b.enable12Bit, TestRegBits(b.adc0ac, 0x80));
    if (b.lowPower) SetCheck(b.lowPower, TestRegBits(b.adc0pwr, b.lowPowerMask));
    if (b.muxRefLowPower) SetCheck(b.muxRefLowPower, TestRegBits(b.adc0pwr, 0x20));
    // Takes the index from bits 7-6, the reverse of the handler: 0x80 gives index 2.
    if (b.biasPowerList) SendDlgItemMessage(int(b.biasPowerList), CB_SETCURSEL, (GetRegValue(b.adc0pwr) >> 6) & 0x03);
    if (b.commonModeBuffer) SetCheck(b.commonModeBuffer, TestRegBits(b.adc0cn1, 0x01));
    if (b.leftJustify) SetCheck(b.leftJustify, TestRegBits(LeftJustifyReg(), 0x04));
    if (b.lowPowerTrack) SetCheck(b.lowPowerTrack, TestRegBits(b.adc0cn, 0x40));
    CheckStart(GetRegValue(b.adc0cn) & b.startMask);
    if (b.trackingRadios[0]) {
        // Mode 0 matches none of the three radios, so they are then left unchecked.
        const int mode = (GetRegValue(b.adc0tk) >> 2) & 0x03;
        for (int m = 1; m <= 3; ++m) SetCheck(b.trackingRadios[m - 1], m == mode);
    }
    if (b.postTrackList) SendDlgItemMessage(int(b.postTrackList), CB_SETCURSEL, GetRegValue(b.adc0tk) & 0x03);
    const int code = GetRegValue(b.adc0mx) & b.inputMask;
    if (b.muxTables) {
        // List index 255 (no entry has the code) leaves the list without a selection.
        for (const auto& [list, reg, table] : {std::tuple{b.inputList, b.adc0mx, &m_positive},
                                               std::tuple{b.negativeList, b.amx0n, &m_negative}}) {
            // The positive field starts at bit 0, the negative one at negativeShift, which lets
            // both share a register. With a shift of 4, a register value of 0x53 and a mask of
            // 0x0F the negative code is 5.
            const int shift = table == &m_negative ? b.negativeShift : 0;
            const BYTE index = table->FindByMux(BYTE((GetRegValue(reg) >> shift) & b.inputMask)).listIndex;
            SendDlgItemMessage(int(list), CB_SETCURSEL, index == 255 ? WPARAM(-1) : WPARAM(index));
        }
    } else if (const auto found = std::find(m_inputs.codes.begin(), m_inputs.codes.end(), code);
               found != m_inputs.codes.end()) {
        // The position found in `codes` is also the list index, as names and codes are parallel.
        // When several entries share a code, the first one is selected.
        SendDlgItemMessage(int(b.inputList), CB_SETCURSEL, WPARAM(found - m_inputs.codes.begin()));
    }
    if (b.powerUpList)
        SendDlgItemMessage(int(b.powerUpList), CB_SETCURSEL, (GetRegValue(PowerUpReg()) >> b.powerUpShift) & 0x0F);
    // The field may sit in ADC0AC or in another register, which is why register, mask and shift
    // come from the binding and not from constants.
    if (b.repeatList)
        SendDlgItemMessage(int(b.repeatList), CB_SETCURSEL, (GetRegValue(RepeatReg()) & RepeatMask()) >> b.repeatShift);
    // The three-bit field can hold 5 to 7, but the list ends at index 4, so those values leave it
    // without a selection.
    if (b.shiftList) SendDlgItemMessage(int(b.shiftList), CB_SETCURSEL, (GetRegValue(b.adc0ac) >> 3) & 0x07);
    // Inverted: bits 7-6 set put the index past the list, so no entry is selected. Not inverted:
    // the field alone is the index.
    if (b.trackList) {
        // With a flip of 0x3F, 0x05 becomes 0x3A, index 58, which is 2950 ns. 0xC5 becomes 0xFA,
        // or 250, which is beyond the 64 entries.
        const int tk = b.trackTimeInverted ? GetRegValue(b.adc0tk) : GetRegValue(b.adc0tk) & 0x3F;
        SendDlgItemMessage(int(b.trackList), CB_SETCURSEL, tk ^ TrackTimeFlip());
    }
    // If the field is wider than one bit, values above 1 leave both radios unchecked.
    const int gain = GetRegValue(b.adc0cf) & b.gainField;
    SetCheck(b.gainHalf, gain == 0);
    SetCheck(b.gainOne, gain == 1);
    if (b.gainRadios[0])
        for (int n = 0; n < 4; ++n) SetCheck(b.gainRadios[n], (GetRegValue(b.adc0cf) & 0x03) == n);
    // A binding without the extendedModes test counts as having them. For a device that lacks them
    // the 12-bit and low power boxes are hidden, though their checks were set above like the
    // others.
    const bool extended = !b.extendedModes || b.extendedModes(DeviceId());
    for (UINT id : {b.enable12Bit, b.lowPower})
        if (id) ShowItem(id, extended);
    SetDlgItemText(int(b.ad0scBox), FormatRegField(b.adc0cf, 0xF8, 3));
    SetDlgItemText(int(b.greaterHigh), FormatRegField(b.adc0gth, 0xFF, 0));
    SetDlgItemText(int(b.greaterLow), FormatRegField(b.adc0gtl, 0xFF, 0));
    SetDlgItemText(int(b.lessHigh), FormatRegField(b.adc0lth, 0xFF, 0));
    SetDlgItemText(int(b.lessLow), FormatRegField(b.adc0ltl, 0xFF, 0));
    // These come last because they read the controls: the input status uses the selected list
    // entries and the tracking text the state of its check box, both set above.
    UpdateSarClockDisplay();
    UpdateInterruptStatus();
    UpdateInputStatus();
    UpdateTrackingText();
    UpdateReferenceStatus();
}

void CAdc0Page::UpdateSarClockDisplay() {
    // Bits 7-3 of ADC0CF hold the divider value, so 0xF8 reads as 31 and the low three bits play
    // no part.
    const int ad0sc = (GetRegValue(b.adc0cf) >> 3) & 0x1F;
    SetDlgItemText(int(b.sarClockBox), FormatString("%u", SarClock(Fclk(), ad0sc)));
}

void CAdc0Page::UpdateInterruptStatus() {
    // One register holds both enable bits; their masks come from the binding because they differ
    // between layouts.
    const BYTE eie1 = ValueAt(interruptPeriph, b.eie1);
    SetDlgItemText(int(b.interruptText), (eie1 & b.adcInterruptBit) ? "ADC0 Interrupt is Enabled" : "ADC0 Interrupt is Disabled");
    SetDlgItemText(int(b.windowInterruptText),
                   (eie1 & b.windowInterruptBit) ? "ADC0 Window Interrupt is Enabled" : "ADC0 Window Interrupt is Disabled");
}

void CAdc0Page::UpdateInputStatus() {
    // The status follows the list's selection and not the register, so a code that no entry stands
    // for keeps the text of whatever is selected.
    const int index = ListIndex(b.inputList);
    if (b.muxTables) {
        UpdateTableInputStatus();
    } else if (index >= 0 && size_t(index) < m_inputs.names.size()) {
        // The binding's own text for a name wins. Next comes a pin name, recognised by its four
        // characters as in P1.3, which is pin 1 * 8 + 3 = 11. What remains is an internal input,
        // shown by name in the form that the binding asks for, or as an empty text.
        const CString& name = m_inputs.names[size_t(index)];
        auto own = std::find_if(b.inputTexts.begin(), b.inputTexts.end(),
                                [&](const auto& t) { return name == t.first; });
        if (own != b.inputTexts.end())
            SetDlgItemText(int(b.inputStatus), own->second);
        else if (name.GetLength() == 4 && name[0] == 'P' && name[2] == '.')
            ShowAnalogPinStatus((name[1] - '0') * 8 + (name[3] - '0'));
        else if (!b.internalInputTexts)
            SetDlgItemText(int(b.inputStatus), "");
        else if (b.selectedAfterName)
            SetDlgItemText(int(b.inputStatus), name + " Selected");
        else if (name == "Temp Sensor")
            SetDlgItemText(int(b.inputStatus), "Selected: Temperature Sensor");
        else
            SetDlgItemText(int(b.inputStatus), "Selected: " + name);
    } else if (!b.internalInputTexts) {
        // With nothing selected the old text is cleared for bindings without internal input texts;
        // the others keep what was shown last.
        SetDlgItemText(int(b.inputStatus), "");
    }
    // The pin for CNVSTR can depend on the device. Without a function for it, the fixed register,
    // bit and texts of the binding are used.
    const Adc0Binding::CnvstrPin pin = b.cnvstrPin ? b.cnvstrPin(DeviceId())
                                                   : Adc0Binding::CnvstrPin{b.p0skip, b.cnvstrSkipBit, b.cnvstrSkipped,
                                                                            b.cnvstrNotSkipped};
    // The skip bit matters while CNVSTR is the start source, so for other sources the line is
    // emptied instead of showing an old verdict.
    if ((GetRegValue(b.adc0cn) & b.startMask) == b.cnvstrSource)
        SetDlgItemText(int(b.cnvstrStatus),
                       (ValueAt(portIOPeriph, pin.skipReg) & pin.bit) ? pin.skipped : pin.notSkipped);
    else
        SetDlgItemText(int(b.cnvstrStatus), "");
}

void CAdc0Page::ShowAnalogPinStatus(int pin) {
    // A pin outside the binding's range leaves the text untouched.
    if (pin < 0 || pin >= b.pinCount) return;
    const int port = pin / 8;
    // The MDIN and SKIP registers of successive ports have to be adjacent in the port I/O record.
    // Pin 11 is read from p0mdin + 1 and p0skip + 1 at bit 3.
    const PinMode mode = GetPinMode(portIOPeriph, b.p0mdin + port, b.p0skip + port, pin % 8);
    // From this pin on there is no skip bit to check, so the analog setting alone decides the
    // text. A negative value turns the distinction off.
    if (b.firstPinWithoutSkip >= 0 && pin >= b.firstPinWithoutSkip)
        SetDlgItemText(int(b.inputStatus), UnskippedPinCheckText(mode.analog));
    else
        SetDlgItemText(int(b.inputStatus), PinCheckText(mode));
}

// A new selection writes its entry's code into the field; the upper bits of the register stay.
void CAdc0Page::OnInputSelected(bool negative) {
    const UINT list = negative ? b.negativeList : b.inputList;
    // Without a selection an index of -1 becomes 255 as a BYTE, the value that UpdateControls
    // treats as no entry.
    const MuxInput e = (negative ? m_negative : m_positive).FindByIndex(BYTE(ListIndex(list)));
    const int shift = negative ? b.negativeShift : 0;
    // The mask is moved along with the code, so the other multiplexer's bits survive in a shared
    // register. Mask 0x0F, shift 4 and code 3 write 0x30 under 0xF0.
    SetRegField(negative ? b.amx0n : b.adc0mx, BYTE(b.inputMask << shift), BYTE((e.muxCode & b.inputMask) << shift));
    UpdateInputStatus();
    RefreshPreview();
}

void CAdc0Page::UpdateTableInputStatus() {
    const MuxInput positive = m_positive.FindByIndex(BYTE(ListIndex(b.inputList)));
    const MuxInput negative = m_negative.FindByIndex(BYTE(ListIndex(b.negativeList)));
    // Depending on the binding, a list without a selection either keeps its last status or has it
    // rewritten from what the lookup returned. The two lists are judged separately.
    if (!b.noSelectionKeepsStatus || ListIndex(b.inputList) >= 0)
        ShowTableInputStatus(b.inputStatus, positive, "Temp Sensor", "VDD");
    if (!b.noSelectionKeepsStatus || ListIndex(b.negativeList) >= 0)
        ShowTableInputStatus(b.negativeStatus, negative, "VREF", "GND");
    // The mode is taken from the name of the negative entry, so a table that spelled GND
    // differently would be reported as differential.
    SetDlgItemText(int(b.modeText),
                   negative.name == "GND" ? "ADC0 is in Single-ended Mode" : "ADC0 is in Differential Mode");
}

void CAdc0Page::ShowTableInputStatus(UINT box, const MuxInput& input, const char* internal1, const char* internal2) {
    // An entry's own status text comes first and the two internal names of this multiplexer next.
    // Anything else is treated as a pin and judged by its port I/O setting.
    if (!input.status.IsEmpty())
        SetDlgItemText(int(box), input.status);
    else if (input.name == internal1 || input.name == internal2)
        SetDlgItemText(int(box), input.name + " selected");
    else
        SetDlgItemText(int(box), PinCheckText(MuxInputPinMode(portIOPeriph, input)));
}

void CAdc0Page::UpdateReferenceStatus() {
    // Layouts without the reference group have no text to fill and may have no reference record
    // either, because RunAdc0Sheet copies one only for a non-negative id.
    if (!b.biasText) return;
    ShowReferenceStatus(b.biasText, b.bufferText, ValueAt(referencePeriph, b.ref0cn));
}

void CAdc0Page::UpdateTrackingText() {
    static const Adc0Binding::CnvstrTexts kDelayed = {"on rising edge of CNVSTR",
                                                      "on rising edge of CNVSTR (Tracking occurs when CNVSTR is low)"};
    // Texts for low power tracking make that box the deciding one; otherwise it is the delayed
    // tracking box. If the chosen box does not exist, the captions from the template stay.
    const UINT box = b.lowPowerTrackTexts ? b.lowPowerTrack : b.delayedTracking;
    if (!box) return;
    const Adc0Binding::CnvstrTexts& cnvstr = b.lowPowerTrackTexts ? *b.lowPowerTrackTexts : kDelayed;
    if (IsChecked(box)) {
        SetDlgItemText(int(b.trackingHead), "Tracking initiated:");
        SetDlgItemText(int(b.trackingTail), "and lasts 3 SARs clocks, followed by conversion.");
        // The radio at index 4 is the CNVSTR one, and its caption changes with the tracking mode
        // while its start code does not.
        SetDlgItemText(int(b.startRadios[4]), cnvstr.on);
    } else {
        SetDlgItemText(int(b.trackingHead), "ADC conversion initiated:");
        SetDlgItemText(int(b.trackingTail), "");
        SetDlgItemText(int(b.startRadios[4]), cnvstr.off);
    }
}

// ADC0TK and ADC0PWR sit on the configuration page: switch there before the first that is
// written and back after the last.
void CAdc0Page::UpdateSfrPaging() { PageAdc0Registers(*periph, b.adc0tk, b.adc0pwr); }

// Works on a record and two positions without needing the page, so the paging rule can also be
// applied where no dialog is open. The member above merely passes the binding's positions.
void PageAdc0Registers(Periph& adc, int adc0tk, int adc0pwr) {
    SetPageSwitches(RegsAt(adc, {adc0tk, adc0pwr}), kLockToConfigPage, kToLegacyPage);
}

void CAdc0Page::OnEightBit() {
    const bool on = IsChecked(b.enable8Bit);
    SetRegBits(on, b.eightBitReg, b.eightBitMask);
    // For such bindings the low window bytes are zero in 8-bit mode. Switching the mode off
    // restores the reset values, not what was entered before. RegAt may give no register, which is
    // skipped.
    if (b.eightBitSetsLowWindow)
        for (int pos : {b.adc0gtl, b.adc0ltl})
            if (Reg* r = RegAt(pos)) r->value = on ? 0 : r->resetValue;
    // The boxes are reloaded from the registers even if nothing was changed above, so they cannot
    // show other values than the record.
    SetDlgItemText(int(b.greaterLow), FormatRegField(b.adc0gtl, 0xFF, 0));
    SetDlgItemText(int(b.lessLow), FormatRegField(b.adc0ltl, 0xFF, 0));
    RefreshPreview();
}

void CAdc0Page::OnAd0sc() {
    // The arguments describe the field: mask 0xF8, shift 3 and a largest value of 31. The SAR
    // clock is computed afterwards, since it reads the divider back from the register.
    StoreDividerBox(b.ad0scBox, b.adc0cf, 0xF8, 3, 31, kAd0scTooLarge);
    UpdateSarClockDisplay();
    RefreshPreview();
}

// The calculator's clock sheet may have stored the port I/O record: the page reads it again.
void CAdc0Page::OnChangeSar() {
    CCalculateSARDlg dlg(*b.sar, Context(), nullptr);
    // The calculator gets this page's own record, so the new divider is read from the register on
    // IDOK and no value is handed back.
    dlg.periph = periph;
    dlg.fclk = Fclk();
    if (RunNestedDialog(dlg) == IDOK) {
        SetDlgItemText(int(b.ad0scBox), FormatRegField(b.adc0cf, 0xF8, 3));
        RefreshPreview();
    }
    // Done for a cancelled calculator as well, because its clock sheet may already have stored
    // something by then.
    UpdateDocumentTexts();
}

void CAdc0Page::OnRepeatCount() {
    const int index = ListIndex(b.repeatList);
    if (index < 0) return;
    const BYTE ac = GetRegValue(b.adc0ac);
    // The question is asked when the count goes from one conversion to several while left justify
    // is set, and only if the count lies in ADC0AC. With 0x20 there (count 0, shift code 4),
    // choosing index 2 asks; with 0x21 the count is already multiple and nothing is asked.
    if (b.repeatReg < 0 && index > 0 && (ac & 0x07) == 0 && ((ac >> 3) & 0x07) == 4 &&
        MessageBox(kRepeatWarning, "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // The list already shows the new choice when the handler runs, so a refusal has to put the
        // stored one back.
        SendDlgItemMessage(int(b.repeatList), CB_SETCURSEL, ac & 0x07);
        return;
    }
    // The shift comes before the mask: with a shift of 1, index 3 becomes 0x06.
    SetRegField(RepeatReg(), RepeatMask(), BYTE((index << b.repeatShift) & RepeatMask()));
    RefreshPreview();
}

void CAdc0Page::OnShiftJustify() {
    const int index = ListIndex(b.shiftList);
    if (index < 0) return;
    const BYTE ac = GetRegValue(b.adc0ac);
    // The counterpart of the test in OnRepeatCount: left justify is questioned when the stored
    // repeat code is not 0. A refusal reselects the shift code still held in bits 5-3.
    if (index == 4 && (ac & 0x07) != 0 && MessageBox(kJustifyWarning, "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        SendDlgItemMessage(int(b.shiftList), CB_SETCURSEL, (ac >> 3) & 0x07);
        return;
    }
    // Index 4 is stored as 0x20, and the repeat code in bits 2-0 stays as it was.
    SetRegField(b.adc0ac, 0x38, BYTE((index & 0x07) << 3));
    RefreshPreview();
}

void CAdc0Page::OnHexValue(UINT id, int reg) {
    // The box stands for the whole register, hence the full mask; the cast keeps the low eight
    // bits of the number read.
    SetRegField(reg, 0xFF, BYTE(ReadHexBox(id)));
    RefreshPreview();
}

void CAdc0Page::OnResetDefaults() {
    if (!ConfirmReset()) return;
    // Covers the positions up to registerCount - 1. The controls are read again afterwards,
    // because resetting the registers does not touch them.
    ResetRegisters(0, b.registerCount - 1);
    UpdateControls();
    RefreshPreview();
}

// Like PinsThenInternal, but with fixed codes for three internal inputs that are not consecutive.
// With more than 48 pins, pin code 0x30 would equal that of the temperature sensor, and
// UpdateControls would select the pin.
AdcInputList PinAndInternalInputs(int pins) {
    AdcInputList list;
    for (int n = 0; n < pins; ++n) {
        list.names.push_back(FormatString("P%d.%d", n / 8, n % 8));
        list.codes.push_back(n);
    }
    const std::pair<const char*, int> internal[] = {{"Temp Sensor", 0x30}, {"VDD", 0x31}, {"GND", 0x3F}};
    for (const auto& [name, code] : internal) {
        list.names.push_back(name);
        list.codes.push_back(code);
    }
    return list;
}

// The layout with ten registers, where ADC0AC, ADC0TK and ADC0PWR stand between the control and
// window registers. It takes and returns the binding by value, so it can be applied on top of a
// partly filled one.
Adc0Binding BurstAdc0Binding(Adc0Binding b) {
    static const char* const kStarts[5] = {"every write of '1' to AD0BUSY", "on overflow of Timer 0",
                                           "on overflow of Timer 2", "on overflow of Timer 3",
                                           "when CNVSTR is logic low"};
    // startTexts needs room for at least five entries; the fifth is the CNVSTR text.
    std::copy(std::begin(kStarts), std::end(kStarts), std::begin(b.startTexts));
    b.adc0mx = 0;
    b.adc0cf = 1;
    b.adc0cn = 2;
    b.adc0ac = 3;
    b.adc0tk = 4;
    b.adc0pwr = 5;
    b.adc0gth = 6;
    b.adc0gtl = 7;
    b.adc0lth = 8;
    b.adc0ltl = 9;
    b.registerCount = 10;
    // 8-bit mode and delayed tracking are both bits of ADC0CF here, so the two positions are the
    // same and the masks tell them apart.
    b.eightBitReg = b.trackingReg = 1;
    b.eightBitMask = 0x04;
    b.trackingMask = 0x02;
    return b;
}

// The layout with eight registers, in which ADC0TK is shared by three settings: the power up time
// in bits 7-4, the tracking mode in bits 3-2 and the post-track time in bits 1-0.
Adc0Binding TrackedAdc0Binding(Adc0Binding b) {
    // Static because the binding stores a pointer to it, which must stay valid after this function
    // has returned.
    static const std::vector<CString> kAccumulated = {"1 conversion accumulated", "4 conversions accumulated",
                                                      "8 conversions accumulated", "16 conversions accumulated"};
    // The start field has two bits, so there are four sources, and the fifth text stays empty.
    // CNVSTR is source 2 here and not the radio at index 4.
    static const char* const kStarts[5] = {"every write of '1' to AD0BUSY", "on overflow of Timer 1",
                                           "on external CNVSTR rising edge", "on overflow of Timer 2", ""};
    std::copy(std::begin(kStarts), std::end(kStarts), std::begin(b.startTexts));
    b.adc0mx = 0;
    b.adc0cf = 1;
    b.adc0cn = 2;
    b.adc0tk = 3;
    // Sets registerCount to 8 and marks 8-bit mode and delayed tracking as absent. The fields
    // assigned below are not affected by it.
    WindowAfterControl(b, 4);
    b.p0skip = 9;
    b.startMask = 0x03;
    b.cnvstrSource = 2;
    b.cnvstrSkipBit = 0x02;
    b.cnvstrSkipped = "P0.1 for CNVSTR is Skipped, Configured Properly";
    b.cnvstrNotSkipped = "P0.1 for CNVSTR is Not Skipped, NOT Configured Properly";
    b.inputMask = 0x3F;
    b.pinCount = 32;
    b.internalInputTexts = false;
    b.inputLabel = "Input Channel:";
    b.adcInterruptBit = 0x04;
    b.windowInterruptBit = 0x02;
    b.burstOwnClock = false;
    b.pagingTexts = false;
    b.powerUpReg = 3;
    b.powerUpShift = 4;
    // The repeat count lies in ADC0CF from bit 1 on. A non-negative position here also turns off
    // the left justify question in OnRepeatCount.
    b.repeatReg = 1;
    b.repeatShift = 1;
    b.repeatTexts = &kAccumulated;
    b.ref0cn = 0;
    return b;
}

// The SAR calculator has a template of its own, added when the binding has one. OnChangeSar
// dereferences b.sar, so a binding that shows the Change SAR button needs it.
void AddAdc0Templates(CResourceModule& module, const Adc0Binding& b, UINT previewId) {
    module.AddDialog(Adc0Template(b, previewId));
    if (b.sar) module.AddDialog(SarCalculatorTemplate(*b.sar));
}

// Connects the page to its data before it is shown: the handlers and UpdateControls read these
// pointers, so they must be set before Run. The records come from the local `command`, and the
// page is meant to use them for the length of this call.
void RunAdc0Sheet(CDeviceView& view, CAdc0Page& page, const Adc0Records& ids) {
    CPeripheralCommand command(view, "ADC");
    page.periph = command.Copy(ids.adc);
    // A negative id means that the part has no such record, and the page's pointer is then left
    // alone.
    if (ids.reference >= 0) page.referencePeriph = command.Copy(ids.reference);
    page.portIOPeriph = command.Copy(ids.portIO);
    page.interruptPeriph = command.Copy(ids.interrupts);
    page.sysclk = command.Clock(0);
    command.AddPage(&page);
    command.Run({ids.adc});
}

// =============================================================================================
// Template: one group per function in three columns, the input and interrupt groups below them,
// then the preview.

namespace {

// Positions are dialog coordinates, and a group's children are placed with the same x and y as the
// group, not relative to it. This layout calls b.inputs without testing it, so the binding must
// have it set.
DlgTemplate GroupPerFunctionTemplate(const Adc0Binding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    std::vector<DlgItem> items;
    constexpr int kGap = 3;
    // Not constants: the lambdas capture them by reference, and they are given new values for the
    // second and third columns.
    int columnCx = 132, inner = columnCx - 16;
    int y = 4;
    // Places a group of `cy` units in the column at `x` and moves y below it.
    auto group = [&](const char* caption, std::vector<DlgItem> children, int x, int cy) {
        // The children's positions were worked out from the old y when the arguments were built.
        // It is therefore moved only after the group has been placed.
        items.push_back(At(Group(caption, std::move(children)), x, y, columnCx, cy));
        y += cy + kGap;
    };
    auto checkGroup = [&](const char* caption, UINT id, const char* text, int x) {
        group(caption, {At(Check(id, text), x + 6, y + kTitle, inner + 4, kRowCy)}, x, kTitle + kRowCy + 5);
    };

    int x = 7;
    checkGroup("ADC Enable", b.enableAdc, "Enable ADC0", x);
    group("Bit Mode",
          {At(Check(b.enable8Bit, "Enable 8-bit ADC Mode"), x + 8, y + kTitle, inner, kRowCy),
           At(Check(b.enable12Bit, "Enable 12-bit ADC Mode"), x + 8, y + kTitle + kPitch, inner, kRowCy)},
          x, kTitle + kPitch + kRowCy + 5);
    checkGroup("Delayed Tracking Mode Enable", b.delayedTracking, "Enable Delayed Tracking Mode", x);
    checkGroup("Common mode buffer", b.commonModeBuffer, "Enable Common mode buffer", x);
    group("Internal Amplifier Gain",
          {At(Radio(b.gainHalf, "Gain = 0.5", RadioStyle(true)), x + 8, y + kTitle, 60, kRowCy),
           At(Radio(b.gainOne, "Gain = 1", RadioStyle(false)), x + 74, y + kTitle, 60, kRowCy)},
          x, kTitle + kRowCy + 5);
    group("Accumulator Enable",
          {At(Check(b.enableAccumulator, "Enable ADC Accumulator"), x + 8, y + kTitle, inner, kRowCy),
           At(Label("(when Burst Mode is Disabled)"), x + 20, y + kTitle + kPitch, inner - 12, 8)},
          x, kTitle + kPitch + 8 + 5);
    // Holds the lowest edge reached by a column so far. The row below the columns starts there,
    // whichever of them is the longest.
    int bottom = y;

    x = 143;
    columnCx = 176;
    inner = columnCx - 16;
    y = 4;
    {
        std::vector<DlgItem> c = {At(Label("ADC conversion initiated:", b.trackingHead), x + 8, y + kTitle, inner, 8)};
        int ry = y + kTitle + 10;
        // The rows are added up in ry instead of being computed from i, because the last radio is
        // 26 units high and the others one row.
        for (int i = 0; i < 5; ++i) {
            // The CNVSTR radio's texts take up to three lines.
            DlgItem radio = Radio(b.startRadios[i], b.startTexts[i], RadioStyle(i == 0) | (i == 4 ? DWORD(BS_MULTILINE) : DWORD(0)));
            const int cy = i == 4 ? 26 : kRowCy;
            c.push_back(At(radio, x + 14, ry, inner - 6, cy));
            ry += cy + 2;
        }
        c.push_back(At(Label("and lasts 3 SARs clocks, followed by conversion.", b.trackingTail), x + 6, ry, inner + 4, 8));
        // The height runs from the group's top to the end of the tail text plus a margin, so it
        // follows the radios if their heights change.
        group("Start of Conversion Mode", std::move(c), x, ry + 8 + 5 - y);
    }
    group("SAR Conversion Clock",
          {At(Label("AD0SC Value (Hex)"), x + 8, y + kTitle + 2, 66, 8),
           At(Edit(b.ad0scBox, kHexStyle), x + 76, y + kTitle, 24, 12),
           At(Edit(b.sarClockBox, kReadOnly), x + 8, y + kTitle + 17, 60, 12),
           At(Label("Hz"), x + 71, y + kTitle + 19, 12, 8),
           At(Push(b.changeSar, "Change SAR"), x + 88, y + kTitle + 16, 54, kButtonCy)},
          x, kTitle + 16 + kButtonCy + 5);
    group("Power Control",
          {At(Check(b.lowPower, "Enable Lower Power Mode"), x + 8, y + kTitle, inner, kRowCy),
           At(Check(b.muxRefLowPower, "Enable Mux and Reference Low Power Mode "), x + 4, y + kTitle + kPitch,
              columnCx - 8, kRowCy),
           At(Label("Bias Power Select"), x + 8, y + kTitle + 2 * kPitch + 4, 66, 8),
           At(Combo(b.biasPowerList, {"Mode 0", "Mode 1", "Mode 2", "Mode 3"}), x + 76, y + kTitle + 2 * kPitch + 2,
              58, 12)},
          x, kTitle + 2 * kPitch + 2 + 12 + 5);
    bottom = std::max(bottom, y);

    x = 323;
    columnCx = 147;
    inner = columnCx - 16;
    y = 4;
    group("Burst Mode",
          {At(Check(b.enableBurst, "Enable Burst Mode"), x + 8, y + kTitle, inner, kRowCy),
           At(Label("Burst Power Up Time:"), x + 8, y + kTitle + 16, 72, 8),
           At(Combo(b.powerUpList, PowerUpTimes()), x + 82, y + kTitle + 14, 52, 12),
           At(Label("Burst Track Time:"), x + 8, y + kTitle + 32, 72, 8),
           At(Combo(b.trackList, TrackTimes()), x + 82, y + kTitle + 30, 52, 12),
           At(Label("Burst Mode Power Up Time"), x + 8, y + kTitle + 48, inner, 8),
           At(Combo(b.repeatList, kRepeatCounts), x + 8, y + kTitle + 58, inner, 12)},
          x, kTitle + 58 + 12 + 5);
    group("Programmable Window Detector",
          {At(Label("High  :  Low"), x + 62, y + kTitle, 60, 8),
           At(Label("Greater Than:"), x + 8, y + kTitle + 12, 50, 8),
           At(Edit(b.greaterHigh, kHexStyle), x + 62, y + kTitle + 10, 24, 12),
           At(Edit(b.greaterLow, kHexStyle), x + 92, y + kTitle + 10, 24, 12),
           At(Label("Less Than:"), x + 8, y + kTitle + 28, 50, 8),
           At(Edit(b.lessHigh, kHexStyle), x + 62, y + kTitle + 26, 24, 12),
           At(Edit(b.lessLow, kHexStyle), x + 92, y + kTitle + 26, 24, 12)},
          x, kTitle + 26 + 12 + 5);
    group("Accumulator Shift and Justify", {At(Combo(b.shiftList, kShifts), x + 8, y + kTitle, inner, 12)}, x,
          kTitle + 12 + 5);
    bottom = std::max(bottom, y);

    y = bottom;
    const int rowCy = kTitle + kButtonCy + 2 * 10 + 4;
    // Spans the first two columns: 7 + 312 = 319, four units before the interrupt group at 323.
    // Both groups share rowCy, so their lower edges line up.
    items.push_back(At(Group("ADC MUX Selection",
                             {At(Label("Input:"), 15, y + kTitle + 3, 22, 8),
                              At(Combo(b.inputList, b.inputs(0).names), 39, y + kTitle + 1, 70, 12),
                              At(Push(b.configurePortIO, "Configure Port I/O"), 221, y + kTitle, 90, kButtonCy),
                              At(Label("", b.inputStatus), 15, y + kTitle + kButtonCy + 2, 296, 8),
                              At(Label("", b.cnvstrStatus), 15, y + kTitle + kButtonCy + 12, 296, 8)}),
                       7, y, 312, rowCy));
    items.push_back(At(Group("ADC Interrupt",
                             {At(Label("", b.interruptText), 331, y + kTitle, 131, 8),
                              At(Label("", b.windowInterruptText), 331, y + kTitle + 10, 131, 8),
                              At(Push(b.configureInterrupts, "Configure ADC Interrupts"), 337, y + kTitle + 20, 118,
                                 kButtonCy)}),
                       323, y, 147, rowCy));
    // The width is the end of the third column plus the left margin again: 323 + 147 + 7 = 477.
    return Page(b.dialogId, "ADC0", 477, 347, std::move(items), previewId, y + rowCy + 5);
}

} // namespace

// =============================================================================================
// Template: two columns of groups above the preview. The left column holds the control bits, the
// start of conversion, the SAR clock and burst mode; the right one the accumulator, gain, input,
// window and interrupts.

namespace {

// The entries of the positive and negative input tables of the dialog template (device id 0).
std::pair<std::vector<CString>, std::vector<CString>> TemplateInputNames(const Adc0Binding& b) {
    MuxInputTable positive, negative;
    // Device id 0 stands in for a real one while the template is built; OnInitDialog replaces the
    // names. b.muxTables has to be set, as it is not tested here.
    b.muxTables(0, positive, negative);
    std::vector<CString> positiveNames, negativeNames;
    for (const MuxInput& e : positive.Entries()) positiveNames.push_back(e.name);
    for (const MuxInput& e : negative.Entries()) negativeNames.push_back(e.name);
    return {positiveNames, negativeNames};
}

// Lays out just the groups and boxes whose ids the binding has, so heights are counted up while
// building. Each column keeps its own running y, and the preview goes below the longer one.
DlgTemplate TwoColumnAdc0Template(const Adc0Binding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    std::vector<DlgItem> items;
    // The left column spans 7 to 269, with an inner margin of 8 on both sides: li is 15 and lin is
    // 246.
    const int lx = 7, lcx = 262, li = lx + 8, lin = lcx - 16;
    int y = 4;
    {
        // Rows of check boxes, each with an optional second box beside it.
        struct Row {
            UINT left;
            const char* leftText;
            UINT right;
            const char* rightText;
        };
        const Row rows[] = {{b.enableAdc, "Enable ADC0", 0, ""},
                            {b.lowPowerTrack, "Enable Low Power Track Mode", 0, ""},
                            {b.enable8Bit, "Enable 8-bit ADC Mode", b.enable12Bit, "Enable 12-bit ADC Mode"},
                            {b.delayedTracking, "Enable Delayed Tracking Mode", b.lowPower, "Enable Lower Power Mode"},
                            {b.leftJustify, "Left justify ADC0H:ADC0L registers", 0, ""},
                            {b.commonModeBuffer, "Enable Common mode buffer", 0, ""},
                            {b.muxRefLowPower, "Enable Mux and Reference Low Power Mode ", 0, ""}};
        std::vector<DlgItem> c;
        int n = 0;
        for (const Row& row : rows) {
            // Rows close up over an absent box, since n counts the rows kept. The right box goes
            // with the left one, so it does not appear if the left id is 0.
            if (!row.left) continue;
            const int ry = y + kTitle + n * kPitch;
            c.push_back(At(Check(row.left, row.leftText), li, ry, row.right ? 120 : lin, kRowCy));
            if (row.right) c.push_back(At(Check(row.right, row.rightText), li + 124, ry, 120, kRowCy));
            ++n;
        }
        // Taken after the loop, when the number of rows is known; the bias list adds its own 16
        // units below.
        int cy = kTitle + n * kPitch + 2;
        if (b.biasPowerList) {
            static const std::vector<CString> kBiasModes = {"Mode 0", "Mode 1", "Mode 2", "Mode 3"};
            c.push_back(At(Label("Bias Power Select"), li, y + cy + 2, 66, 8));
            c.push_back(At(Combo(b.biasPowerList, kBiasModes), li + 68, y + cy, 60, 12));
            cy += 16;
        }
        items.push_back(At(Group("ADC0 Control", std::move(c)), lx, y, lcx, cy));
    }
    // items.back() is the group just added, so groups must be pushed in the order in which they
    // stand, with nothing pushed in between.
    y += items.back().cy + 3;
    {
        // The CNVSTR radio stays last, beside the tracking texts.
        std::vector<std::pair<UINT, const char*>> radios;
        for (int i = 0; i < 4; ++i)
            if (b.startRadios[i]) radios.push_back({b.startRadios[i], b.startTexts[i]});
        // Placed after the first four radios and before the CNVSTR one, even if it has no start
        // value.
        if (b.unusedStart) radios.push_back({b.unusedStart, b.unusedStartText});
        if (b.startRadios[4]) radios.push_back({b.startRadios[4], b.startTexts[4]});
        for (int i = 0; i < 3; ++i)
            if (b.laterStartRadios[i]) radios.push_back({b.laterStartRadios[i], b.laterStartTexts[i]});
        const int n = int(radios.size());
        const int tail = b.trackingTail ? 10 : 0;
        std::vector<DlgItem> c;
        c.push_back(At(Label("ADC conversion initiated:", b.trackingHead), li, y + kTitle, lin, 8));
        for (int i = 0; i < n; ++i) {
            // The style differs for the first radio, which opens the group. It goes by the
            // position in the collected list, because startRadios[0] may be absent.
            DlgItem radio = Radio(radios[size_t(i)].first, radios[size_t(i)].second, RadioStyle(i == 0));
            // Without a start value the button stands there for show, matching the constructor,
            // which gives it no handler.
            if (radios[size_t(i)].first == b.unusedStart && b.extraStartValue < 0) radio.style |= WS_DISABLED;
            c.push_back(At(radio, li + 6, y + kTitle + 10 + kPitch * i, lin - 6, kRowCy));
        }
        if (b.trackingTail) c.push_back(At(Label("", b.trackingTail), li, y + kTitle + 10 + n * kPitch, lin, 8));
        c.push_back(At(Label("", b.cnvstrStatus), li, y + kTitle + 10 + tail + n * kPitch, lin, 8));
        items.push_back(At(Group("Start of Conversion", std::move(c)), lx, y, lcx, kTitle + 22 + tail + n * kPitch));
    }
    if (b.trackingRadios[0]) {
        y += items.back().cy + 3;
        // Listed pre, dual, post; the array holds them by ADC0TK value 01, 10, 11.
        const std::pair<UINT, const char*> radios[] = {{b.trackingRadios[1], "Pre-Tracking Mode"},
                                                       {b.trackingRadios[2], "Dual-Tracking Mode"},
                                                       {b.trackingRadios[0], "Post-Tracking Mode"}};
        std::vector<DlgItem> c;
        // Fills two columns row by row: radio 0 on the left, 1 on the right and 2 on the left of
        // the second row. The post-track list comes below these two rows.
        for (int i = 0; i < 3; ++i)
            c.push_back(At(Radio(radios[i].first, radios[i].second, RadioStyle(i == 0)), li + 124 * (i % 2),
                           y + kTitle + kPitch * (i / 2), 120, kRowCy));
        c.push_back(At(Label(b.postTrackLabel), li, y + kTitle + 2 * kPitch + 4, b.postTrackLabelCx, 8));
        c.push_back(At(Combo(b.postTrackList, kPostTrackTimes), li + b.postTrackLabelCx + 4, y + kTitle + 2 * kPitch + 2,
                       100, 12));
        items.push_back(At(Group("Tracking Mode", std::move(c)), lx, y, lcx, kTitle + 2 * kPitch + 20));
    }
    y += items.back().cy + 3;
    items.push_back(At(Group("SAR Conversion Clock",
                             {At(Label("AD0SC Value (Hex)"), li, y + kTitle + 2, 66, 8),
                              At(Edit(b.ad0scBox, kHexStyle), li + 68, y + kTitle, 24, 12),
                              At(Push(b.changeSar, "Change SAR"), li + 100, y + kTitle - 1, 60, kButtonCy),
                              At(Label("SAR Clock:"), li, y + kTitle + 20, 66, 8),
                              At(Edit(b.sarClockBox, kReadOnly), li + 68, y + kTitle + 18, 60, 12),
                              At(Label("Hz"), li + 132, y + kTitle + 20, 16, 8)}),
                       lx, y, lcx, kTitle + 36));
    if (b.enableBurst) {
        y += items.back().cy + 3;
        std::vector<DlgItem> c = {At(Check(b.enableBurst, "Enable Burst Mode"), li, y + kTitle, 120, kRowCy),
                                  At(Label(b.powerUpLabel), li, y + kTitle + kPitch + 4, b.powerUpLabelCx, 8),
                                  At(Combo(b.powerUpList, PowerUpTimes()), li + b.powerUpLabelCx + 2,
                                     y + kTitle + kPitch + 2, 60, 12)};
        // Shares the row with the power up list, so the group's height is the same with and
        // without it.
        if (b.trackList) {
            c.push_back(At(Label("Track time:"), li + 130, y + kTitle + kPitch + 4, 48, 8));
            c.push_back(At(Combo(b.trackList, TrackTimes()), li + 180, y + kTitle + kPitch + 2, 60, 12));
        }
        items.push_back(At(Group("Burst Mode", std::move(c)), lx, y, lcx, kTitle + kPitch + 20));
    }
    const int leftBottom = y + items.back().cy;

    // The right column starts six units after the left: rx = 7 + 262 + 6 = 275. With rcx = 212 and
    // a margin of 7 the page is 494 wide.
    const int rx = lx + lcx + 6, rcx = 212, ri = rx + 8, rin = rcx - 16;
    y = 4;
    // With the accumulator box the repeat and shift lists belong to its group. A binding that has
    // a repeat list alone gets a small group of its own, with its own texts if repeatTexts is set.
    if (b.enableAccumulator) {
        items.push_back(At(Group("Accumulator",
                                 {At(Check(b.enableAccumulator, "Enable ADC Accumulator"), ri, y + kTitle, rin, kRowCy),
                                  At(Label("Repeat Count:"), ri, y + kTitle + kPitch + 2, rin, 8),
                                  At(Combo(b.repeatList, kRepeatCounts), ri, y + kTitle + 2 * kPitch, rin, 12),
                                  At(Label("Shift and Justify:"), ri, y + kTitle + 3 * kPitch + 4, rin, 8),
                                  At(Combo(b.shiftList, kShifts), ri, y + kTitle + 4 * kPitch + 2, rin, 12)}),
                           rx, y, rcx, kTitle + 5 * kPitch + 8));
        y += items.back().cy + 3;
    } else if (b.repeatList) {
        items.push_back(At(Group("Repeat Count", {At(Combo(b.repeatList, b.repeatTexts ? *b.repeatTexts : kRepeatCounts),
                                                     ri, y + kTitle, rin, 12)}),
                           rx, y, rcx, kTitle + 18));
        y += items.back().cy + 3;
    }
    if (b.gainHalf) {
        items.push_back(
            At(Group("Amplifier Gain", {At(Radio(b.gainHalf, "Gain = 0.5", RadioStyle(true)), ri, y + kTitle, 80, kRowCy),
                                        At(Radio(b.gainOne, "Gain = 1", RadioStyle(false)), ri + 90, y + kTitle, 80, kRowCy)}),
               rx, y, rcx, kTitle + kPitch + 2));
        y += items.back().cy + 3;
    }
    // amx0n below 0 means no negative multiplexer. This test has to stand before the plain
    // muxTables one, which would otherwise take the case and add the negative list.
    if (b.muxTables && b.amx0n < 0) {
        // A positive multiplexer alone: no negative input and no mode text.
        const auto [positiveNames, negativeNames] = TemplateInputNames(b);
        items.push_back(At(Group("Input Select",
                                 {At(Label(b.inputLabel), ri, y + kTitle + 2, 56, 8),
                                  At(Combo(b.inputList, positiveNames), ri + 58, y + kTitle, 100, 12),
                                  At(Label("", b.inputStatus), ri, y + kTitle + 16, rin, 8),
                                  At(Push(b.configurePortIO, "Configure Port I/O"), ri, y + kTitle + 28, 90, kButtonCy)}),
                           rx, y, rcx, kTitle + 46));
    } else if (b.muxTables) {
        const auto [positiveNames, negativeNames] = TemplateInputNames(b);
        items.push_back(At(Group("Input Select",
                                 {At(Label("Positive Input:"), ri, y + kTitle + 2, 56, 8),
                                  At(Combo(b.inputList, positiveNames), ri + 58, y + kTitle, 100, 12),
                                  At(Label("", b.inputStatus), ri, y + kTitle + 16, rin, 8),
                                  At(Label("Negative Input:"), ri, y + kTitle + 30, 56, 8),
                                  At(Combo(b.negativeList, negativeNames), ri + 58, y + kTitle + 28, 100, 12),
                                  At(Label("", b.negativeStatus), ri, y + kTitle + 44, rin, 8),
                                  At(Label("", b.modeText), ri, y + kTitle + 56, rin, 8),
                                  At(Push(b.configurePortIO, "Configure Port I/O"), ri, y + kTitle + 68, 90, kButtonCy)}),
                           rx, y, rcx, kTitle + 86));
    } else {
        // Allows four units a character and at least 24. "Input Channel:" has 14 characters and
        // gets 56, and the list starts two units after it.
        const int labelCx = std::max(24, 4 * int(std::strlen(b.inputLabel)));
        items.push_back(At(Group("Input Select",
                                 {At(Label(b.inputLabel), ri, y + kTitle + 2, labelCx, 8),
                                  At(Combo(b.inputList, b.inputs ? b.inputs(0).names : std::vector<CString>{}),
                                     ri + labelCx + 2, y + kTitle, 100, 12),
                                  At(Label("", b.inputStatus), ri, y + kTitle + 16, rin, 8),
                                  At(Push(b.configurePortIO, "Configure Port I/O"), ri, y + kTitle + 28, 90, kButtonCy)}),
                           rx, y, rcx, kTitle + 46));
    }
    y += items.back().cy + 3;
    items.push_back(At(Group("Window Compare (Hex)",
                             {At(Label("Greater Than:"), ri, y + kTitle + 2, 56, 8),
                              At(Edit(b.greaterHigh, kHexStyle), ri + 60, y + kTitle, 24, 12),
                              At(Edit(b.greaterLow, kHexStyle), ri + 88, y + kTitle, 24, 12),
                              At(Label("Less Than:"), ri, y + kTitle + 18, 56, 8),
                              At(Edit(b.lessHigh, kHexStyle), ri + 60, y + kTitle + 16, 24, 12),
                              At(Edit(b.lessLow, kHexStyle), ri + 88, y + kTitle + 16, 24, 12),
                              At(Label("High / Low Byte"), ri + 118, y + kTitle + 10, 70, 8)}),
                       rx, y, rcx, kTitle + 32));
    y += items.back().cy + 3;
    items.push_back(At(Group("ADC Interrupts",
                             {At(Label("", b.interruptText), ri, y + kTitle, rin, 8),
                              At(Label("", b.windowInterruptText), ri, y + kTitle + 11, rin, 8),
                              At(Push(b.configureInterrupts, "Configure ADC Interrupts"), ri, y + kTitle + 23, 100, kButtonCy)}),
                       rx, y, rcx, kTitle + 41));
    // The same condition as in UpdateReferenceStatus: without the bias text there is neither a
    // group nor a status to fill.
    if (b.biasText) {
        y += items.back().cy + 3;
        items.push_back(
            At(Group("Reference Control",
                     {At(Label("", b.biasText), ri, y + kTitle, rin, 8), At(Label("", b.bufferText), ri, y + kTitle + 11, rin, 8),
                      At(Push(b.configureReference, "Configure Reference Control"), ri, y + kTitle + 23, 110, kButtonCy)}),
               rx, y, rcx, kTitle + 41));
    }
    const int rightBottom = y + items.back().cy;
    // The columns have different lengths depending on the binding, so the preview starts five
    // units below the longer one, and the page grows with it by a fixed 62.
    const int previewY = std::max(leftBottom, rightBottom) + 5;
    return Page(b.dialogId, "ADC0", rx + rcx + 7, previewY + 62, std::move(items), previewId, previewY);
}

} // namespace

// =============================================================================================
// Template: a group per setting in 296 x 321, two columns where the texts are short; the start
// of conversion radios in id order, the CNVSTR one last on its own row.

namespace {

// Uses fixed coordinates at the top and lets the start group's height move what follows. The
// negative input and the mux tables are taken for granted, so a binding for this layout must
// provide muxTables.
DlgTemplate CompactGroupsAdc0Template(const Adc0Binding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // Both columns end at the same edge as the full-width groups: 147 + 142 = 7 + 282 = 289, and a
    // margin of 7 gives 296.
    constexpr int lx = 7, lcx = 136, rx = 147, rcx = 142, full = 282;
    // Not upper-case: a lower-case letter reaches ValidateHex, which refuses it.
    constexpr DWORD kHexBox = ES_CENTER | ES_AUTOHSCROLL;
    std::vector<DlgItem> items;
    items.push_back(At(Group("ADC Enable", {At(Check(b.enableAdc, "Enable ADC0"), lx + 8, 17, lcx - 16, kRowCy)}), lx,
                       4, lcx, 24));
    items.push_back(At(Group("Low Power Track Mode Enable",
                             {At(Check(b.lowPowerTrack, "Enable Low Power Track Mode"), lx + 8, 43, lcx - 16, kRowCy)}),
                       lx, 30, lcx, 24));
    items.push_back(At(Group("ADC Interrupt",
                             {At(Label("ADC0 Interrupt is Disabled", b.interruptText, SS_CENTER), rx + 4, 16, rcx - 8, 8),
                              At(Label("ADC0 Window Interrupt is Disabled", b.windowInterruptText, SS_CENTER), rx + 4,
                                 26, rcx - 8, 8),
                              At(Push(b.configureInterrupts, "Configure ADC Interrupts"), rx + (rcx - 100) / 2, 37, 100,
                                 kButtonCy)}),
                       rx, 4, rcx, 50));

    std::vector<std::pair<UINT, const char*>> radios;
    for (int i = 0; i < 4; ++i)
        if (b.startRadios[i]) radios.push_back({b.startRadios[i], b.startTexts[i]});
    for (int i = 0; i < 3; ++i)
        if (b.laterStartRadios[i]) radios.push_back({b.laterStartRadios[i], b.laterStartTexts[i]});
    // Pairs compare by their first member, so this sorts by control id. The CNVSTR radio is added
    // after the sort, or it could end up among the others.
    std::sort(radios.begin(), radios.end());
    radios.push_back({b.startRadios[4], b.startTexts[4]});
    const int shortRadios = int(radios.size()) - 1;
    // Rounded up, so the left column takes the odd one: seven short radios give four rows, with
    // four on the left and three on the right.
    const int perColumn = (shortRadios + 1) / 2;
    constexpr int sy = 57;
    std::vector<DlgItem> start = {At(Label("ADC conversion initiated:", b.trackingHead), lx + 8, sy + 11, full - 16, 8)};
    for (size_t i = 0; i < radios.size(); ++i) {
        const bool last = i + 1 == radios.size();
        // The last radio goes to the row below both columns at full width. Testing for it first
        // also avoids dividing by perColumn when there are no other radios and it is 0.
        const int column = last ? 0 : int(i) / perColumn, row = last ? perColumn : int(i) % perColumn;
        start.push_back(At(Radio(radios[i].first, radios[i].second, RadioStyle(i == 0)), lx + 14 + 136 * column,
                           sy + 21 + 10 * row, last ? full - 22 : 128, kRowCy));
    }
    // Follows the number of rows: with perColumn at 4 it is 57 + 21 + 50 + 1 = 129, and the group
    // is then 129 + 21 - 57 = 93 high.
    const int tailY = sy + 21 + 10 * (perColumn + 1) + 1;
    start.push_back(
        At(Label("and lasts 3 SARs clocks, followed by conversion.", b.trackingTail), lx + 8, tailY, full - 16, 8));
    start.push_back(At(Label("", b.cnvstrStatus, SS_CENTER), lx + 4, tailY + 10, full - 8, 8));
    items.push_back(At(Group("Start of Conversion Mode", std::move(start)), lx, sy, full, tailY + 21 - sy));

    // Everything from here on hangs on the end of the start group, so more start radios push the
    // remaining groups and the preview down.
    const int my = items.back().y + items.back().cy + 3;
    const auto [positiveNames, negativeNames] = TemplateInputNames(b);
    items.push_back(At(Group("ADC MUX Selection",
                             {At(Label("Positive Input:"), lx + 8, my + 14, 54, 8),
                              At(Combo(b.inputList, positiveNames), lx + 64, my + 12, 64, 12),
                              At(Push(b.configurePortIO, "Configure Port I/O"), lx + full - 92, my + 10, 84, kButtonCy),
                              At(Label("", b.inputStatus, SS_CENTER), lx + 4, my + 25, full - 8, 8),
                              At(Label("Negative Input:"), lx + 8, my + 37, 54, 8),
                              At(Combo(b.negativeList, negativeNames), lx + 64, my + 35, 64, 12),
                              At(Label("", b.negativeStatus, SS_CENTER), lx + 4, my + 48, full - 8, 8),
                              At(Label("ADC0 is in Differential Mode", b.modeText, SS_CENTER), lx + 4, my + 57, full - 8,
                                 8)}),
                       lx, my, full, 68));

    // The window and clock groups close under the multiplexer, so that the preview shows three lines.
    const int wy = my + 71;
    // An 8-bit window (no low bytes) has one box per limit.
    std::vector<DlgItem> window;
    // The caption names two columns, so it goes when the low boxes do. The other rows keep their
    // places, and the group keeps its height of 50.
    if (b.greaterLow) window.push_back(At(Label("High  :  Low", 0xFFFF, SS_CENTER), lx + 56, wy + 11, 56, 8));
    window.push_back(At(Label("Greater Than:"), lx + 8, wy + 23, 46, 8));
    window.push_back(At(Edit(b.greaterHigh, kHexBox), lx + 56, wy + 21, 24, 12));
    if (b.greaterLow) window.push_back(At(Edit(b.greaterLow, kHexBox), lx + 84, wy + 21, 24, 12));
    window.push_back(At(Label("Less Than:"), lx + 8, wy + 37, 46, 8));
    window.push_back(At(Edit(b.lessHigh, kHexBox), lx + 56, wy + 35, 24, 12));
    if (b.lessLow) window.push_back(At(Edit(b.lessLow, kHexBox), lx + 84, wy + 35, 24, 12));
    items.push_back(At(Group("Programmable Window Detector", std::move(window)), lx, wy, lcx, 50));
    items.push_back(At(Group("SAR Conversion Clock",
                             {At(Label("AD0SC Value (Hex)"), rx + 8, wy + 14, 66, 8),
                              At(Edit(b.ad0scBox, kHexBox), rx + 76, wy + 12, 24, 12),
                              At(Edit(b.sarClockBox, kReadOnly), rx + 8, wy + 27, 56, 12),
                              At(Label("Hz"), rx + 67, wy + 29, 12, 8),
                              At(Push(b.changeSar, "Change SAR"), rx + 84, wy + 26, 52, kButtonCy)}),
                       rx, wy, rcx, 44));
    // Stands on its own below the clock group, in the space left because that group is 44 high and
    // the window group 50.
    if (b.leftJustify)
        items.push_back(At(Check(b.leftJustify, "Left justify ADC0H:ADC0L registers"), rx + 4, wy + 47, rcx - 6, kRowCy));
    // The gain group needs a row of its own below the window group, so this variant puts the
    // preview at wy + 82 instead of wy + 60 and makes the page 335 high instead of 321.
    if (b.gainRadios[0]) {
        static const char* const kGains[4] = {"Gain = 0.5", "Gain = 1", "Gain = 2", "Gain = 4"};
        std::vector<DlgItem> gains;
        for (int n = 0; n < 4; ++n)
            gains.push_back(At(Radio(b.gainRadios[n], kGains[n], RadioStyle(n == 0)), lx + 8 + 70 * n, wy + 64, 62, kRowCy));
        items.push_back(At(Group("Amplifier Gain", std::move(gains)), lx, wy + 52, full, 26));
        return Page(b.dialogId, "ADC0", 296, 335, std::move(items), previewId, wy + 82);
    }
    return Page(b.dialogId, "ADC0", 296, 321, std::move(items), previewId, wy + 60);
}

} // namespace

// compactGroups is tested first and wins if both flags are set; without either flag the two-column
// layout is used. The choice also decides what the binding must supply: mux tables for the compact
// layout, `inputs` for the one with a group per function.
DlgTemplate Adc0Template(const Adc0Binding& b, UINT previewId) {
    if (b.compactGroups) return CompactGroupsAdc0Template(b, previewId);
    if (b.groupPerFunction) return GroupPerFunctionTemplate(b, previewId);
    return TwoColumnAdc0Template(b, previewId);
}

} // namespace pages
