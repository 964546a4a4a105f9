/*
 * Drives one converter page from a binding of control ids, register positions and masks, and lays
 * out its dialog from the same binding. Handlers set up in the constructor carry a click or an
 * edit into a register and then refresh the preview; UpdateControls goes the other way, from
 * registers to controls. The conversion time list and the SAR clock box show the same four-bit
 * field, and a pick in the list is passed on through the box. AddConversionTimeAdcPage fills the
 * page's record and clock pointers after construction, and the status texts and times are read
 * through them.
 */
#include "ConversionTimeAdcPage.h"

#include "DeviceDocument.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"

namespace pages {

// `cycles` must point to at least 16 entries, one for each value of the four-bit clock field, so
// that a text's index is also its field value. An entry of 50 clocks at 25000000 Hz has a period
// of 0.00000004 s and gives 50 * 0.00000004 * 1000000 = "2.0000".
std::vector<CString> ConversionTimeTexts(unsigned sysclk, const int* cycles) {
    std::vector<CString> texts;
    // The test keeps a zero clock from being used as a divisor; the product below is then 0 for
    // every entry.
    const double period = sysclk ? 1.0 / double(sysclk) : 0.0;
    for (int i = 0; i < 16; ++i) texts.push_back(FormatString("%.4f", cycles[i] * period * 1000000));
    return texts;
}

IMPLEMENT_DYNAMIC(CConversionTimeAdcPage, CBoundPage)

CConversionTimeAdcPage::CConversionTimeAdcPage(const ConversionTimeAdcBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    // The record is handed over as a function because interruptPeriph is still null here;
    // AddConversionTimeAdcPage sets it later, and the lambda reads the member at the time it is
    // called. The page also keeps the binding by reference, so the binding must outlive it.
    FollowDocument([this] { return interruptPeriph; }, context.interruptsId);
    OnBitBox(b.autoIncrement, b.calibration, 0x80);
    OnBitBox(b.enable, b.control, 0x80);
    OnBitBox(b.externalCalibration, b.config, 0x08);
    // The two radios of a pair share one register bit, and `on` is the bit's level for that radio:
    // differential sets bit 6 of the mux register, single-ended clears it.
    const struct {
        UINT radio;
        int reg;
        BYTE mask;
        bool on;
    } radios[] = {{b.singleEnded, b.mux, 0x40, false},
                  {b.differential, b.mux, 0x40, true},
                  {b.pointerFirst, b.calibration, 0x40, false},
                  {b.pointerSecond, b.calibration, 0x40, true}};
    // The entry is captured by value, since the array ends with the constructor while the handlers
    // run later.
    for (const auto& radio : radios)
        OnClicked(radio.radio, [this, radio] {
            SetRegBits(radio.on, radio.reg, radio.mask);
            RefreshPreview();
        });
    // Start values are already in register position: they go in under startMask without a shift,
    // just as UpdateControls compares them with the masked register.
    for (const AdcStartRadio& start : b.starts)
        OnClicked(start.radio, [this, value = start.value] {
            SetRegField(b.control, b.startMask, value);
            RefreshPreview();
        });
    OnClicked(b.continuousTracking, [this] { OnTracking(false); });
    OnClicked(b.startTracking, [this] { OnTracking(true); });
    const std::pair<UINT, int> window[] = {{b.greaterHigh, b.gth}, {b.greaterLow, b.gtl}, {b.lessHigh, b.lth}, {b.lessLow, b.ltl}};
    // The init-captures make copies of the structured bindings, which go out of scope with the
    // loop. The mask 0xFF replaces the whole register, and the BYTE conversion keeps the low eight
    // bits of what was typed.
    for (const auto& [box, reg] : window)
        OnChanged(box, [this, box = box, reg = reg] {
            SetRegField(reg, 0xFF, BYTE(ReadHexBox(box)));
            RefreshPreview();
        });
    OnChanged(b.scBox, [this] { OnScEntry(); });
    OnSelChanged(b.timeList, [this] { OnTimeSelected(); });
    OnClicked(b.configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateDocumentTexts();
    });
    // The nested sheet works on the reference record, not on the converter's registers, so the
    // status texts are rebuilt afterwards but the preview is not refreshed here.
    OnClicked(b.configureReference, [this] {
        RunNested(referencePeriph, b.referenceId, b.runReference);
        UpdateDocumentTexts();
    });
    OnClicked(b.changeSysclk, [this] { OnChangeSysclk(); });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

void CConversionTimeAdcPage::UpdateControls() {
    SetCheck(b.enable, TestRegBits(b.control, 0x80));
    // CheckRadioButton clears the other radios in the id range from its first to its last
    // argument, so each pair needs ascending ids with no foreign radio between them. A zero id
    // marks a pair this converter lacks, and the call is skipped.
    if (b.differential) CheckRadioButton(int(b.singleEnded), int(b.differential),
                                         TestRegBits(b.mux, 0x40) ? int(b.differential) : int(b.singleEnded));
    CheckRadioButton(int(b.continuousTracking), int(b.startTracking),
                     TestRegBits(b.control, 0x40) ? int(b.startTracking) : int(b.continuousTracking));
    if (b.pointerSecond) CheckRadioButton(int(b.pointerFirst), int(b.pointerSecond),
                                          TestRegBits(b.calibration, 0x40) ? int(b.pointerSecond) : int(b.pointerFirst));
    // A start value that no radio stands for leaves the radios as they are.
    CheckFieldRadio(b.starts, GetRegValue(b.control) & b.startMask);
    if (b.autoIncrement) SetCheck(b.autoIncrement, TestRegBits(b.calibration, 0x80));
    SetCheck(b.externalCalibration, TestRegBits(b.config, 0x08));
    // The field sits in the upper four bits and is shown shifted down: a register value of 0xA8
    // shows as 0x0A, while bit 3 belongs to the external calibration box above.
    SetDlgItemText(int(b.scBox), FormatRegField(b.config, 0xF0, 4));
    const std::pair<UINT, int> window[] = {{b.greaterHigh, b.gth}, {b.greaterLow, b.gtl}, {b.lessHigh, b.lth}, {b.lessLow, b.ltl}};
    for (const auto& [box, reg] : window)
        if (box) SetDlgItemText(int(box), FormatRegField(reg, 0xFF, 0));
    // The list goes by the tracking bit in the register, but UpdateTrackingText goes by the radio,
    // so the tracking radios must be set before this point.
    FillConversionTimeList();
    UpdateInterruptStatus();
    UpdateTrackingText();
    UpdateReferenceStatus();
}

// The list from the tracking mode's table; the entry of the SAR clock field is selected.
void CConversionTimeAdcPage::FillConversionTimeList() {
    // Bit 6 of the control register picks the clock table, so a caller that changes tracking has
    // to write the bit before refilling.
    const int* cycles = TestRegBits(b.control, 0x40) ? b.trackedCycles : b.cycles;
    // Without the reset a refill would append 16 more entries, and indexes would no longer match
    // field values.
    SendDlgItemMessage(int(b.timeList), CB_RESETCONTENT);
    // A null clock pointer counts as a zero clock, which still gives 16 entries, each "0.0000".
    for (const CString& text : ConversionTimeTexts(sysclk ? unsigned(*sysclk) : 0u, cycles))
        SendDlgItemMessage(int(b.timeList), CB_ADDSTRING, 0, LPARAM(LPCTSTR(text)));
    // A register value of 0x53 selects entry 5. CB_SETCURSEL sends no selection notification, so
    // the refill does not come back through OnTimeSelected.
    SendDlgItemMessage(int(b.timeList), CB_SETCURSEL, GetRegValue(b.config) >> 4);
}

void CConversionTimeAdcPage::UpdateInterruptStatus() {
    const BYTE ie = ValueAt(interruptPeriph, b.interruptReg);
    // Made a CString so that the + below joins texts; two plain character pointers could not be
    // added.
    const CString name = b.name;
    SetDlgItemText(int(b.interruptText), name + ((ie & b.interruptBit) ? " Interrupt is Enabled" : " Interrupt is Disabled"));
    if (b.windowInterruptText)
        SetDlgItemText(int(b.windowInterruptText),
                       name + ((ie & b.windowInterruptBit) ? " Window Interrupt is Enabled" : " Window Interrupt is Disabled"));
}

void CConversionTimeAdcPage::UpdateTrackingText() {
    // Reads the radio, not the register. Both callers meet this: UpdateControls sets the radio
    // beforehand, and OnTracking runs from a click on it.
    if (IsChecked(b.startTracking)) {
        SetDlgItemText(int(b.trackingHead), "Tracking initiated:");
        SetDlgItemText(int(b.trackingTail), "and lasts 16 SARs clocks, followed by conversion.");
        SetDlgItemText(int(b.cnvstrRadio), b.cnvstrTracked);
    } else {
        SetDlgItemText(int(b.trackingHead), "ADC conversion initiated:");
        SetDlgItemText(int(b.trackingTail), "");
        SetDlgItemText(int(b.cnvstrRadio), b.cnvstrText);
    }
}

void CConversionTimeAdcPage::UpdateReferenceStatus() {
    ShowReferenceStatus(b.biasText, b.bufferText, ValueAt(referencePeriph, b.refcn));
}

void CConversionTimeAdcPage::OnTracking(bool startDefined) {
    // The bit is written first because the refill below chooses its table by it. The clock field
    // itself stays as it was, so the same index stays selected, now with the other table's time.
    SetRegBits(startDefined, b.control, 0x40);
    UpdateTrackingText();
    FillConversionTimeList();
    RefreshPreview();
}

// The field has four bits: a larger value is replaced by 0x0F with a warning. A corrected text
// has been entered by the time its box is read again, so the warning comes once.
void CConversionTimeAdcPage::OnScEntry() {
    // The limit 15 is the largest value that fits the mask 0xF0 after the shift by 4: an entry of
    // 0F is stored as 0xF0, and 1F is brought down to 0F.
    StoreDividerBox(b.scBox, b.config, 0xF0, 4, 15, FormatString("Error: %s Value Too Large. Defaulting to 0x0F", b.scName));
    FillConversionTimeList();
    RefreshPreview();
}

// The new field goes into the SAR clock box, whose entry refreshes the list and the preview.
void CConversionTimeAdcPage::OnTimeSelected() {
    const int index = int(SendDlgItemMessage(int(b.timeList), CB_GETCURSEL));
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; without this return, -1 &
    // 0x0F would store field 15.
    if (index < 0) return;
    // Entry 5 becomes 0x50. The mask leaves the lower four bits alone, among them the external
    // calibration bit.
    SetRegField(b.config, 0xF0, BYTE((index & 0x0F) << 4));
    SetDlgItemText(int(b.scBox), FormatRegField(b.config, 0xF0, 4));
}

// The Oscillators sheet stores its record and leaves SYSCLK changed on OK, puts it back on Cancel.
void CConversionTimeAdcPage::OnChangeSysclk() {
    // runOscillators is optional; without it the button just recomputes the times and texts.
    if (Context().runOscillators) RunNestedDialog([this] { return Context().runOscillators(GetDeviceDocument()); });
    // The times are worked out again from *sysclk whatever the nested dialog returned.
    FillConversionTimeList();
    UpdateDocumentTexts();
}

void CConversionTimeAdcPage::UpdateDocumentTexts() {
    UpdateInterruptStatus();
    UpdateReferenceStatus();
}

void CConversionTimeAdcPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    // Positions are inclusive, hence the - 1. The registers are restored before UpdateControls,
    // which copies them into the controls.
    ResetRegisters(0, b.registerCount - 1);
    UpdateControls();
    RefreshPreview();
}

void AddConversionTimeAdcPage(CPeripheralCommand& command, CConversionTimeAdcPage& page, int adcId) {
    // The pointers are set before the page joins the sheet, so they are in place when
    // UpdateControls first reads through them.
    page.periph = command.Copy(adcId);
    page.interruptPeriph = command.Copy(page.Context().interruptsId);
    page.referencePeriph = command.Copy(page.Binding().referenceId);
    page.sysclk = command.Clock(0);
    command.AddPage(&page);
}

// =============================================================================================
// Template: the short groups in two columns (enable, calibration and SAR clock on the left;
// tracking, interrupts and window on the right), then the start of conversion (its radios in two
// columns) and the reference control across the page, the preview below. Rows are 10 units apart.

DlgTemplate ConversionTimeAdcTemplate(const ConversionTimeAdcBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    constexpr int kCx = 296, kCy = 332, kRow = 10, kPad = 4, kGap = 3;
    // The columns span 7 to 153 and 157 to 289, and `wide` is 282, so a full-width group also ends
    // at 7 + 282 = 289. That leaves a margin of 7 on both sides of the 296 units; change these
    // numbers together.
    constexpr int lx = 7, lcx = 146, rx = 157, rcx = 132, wide = kCx - 14;
    std::vector<DlgItem> items;
    // Adds a group box and returns the y at which the next one starts, which is how the layout
    // flows downwards when optional parts are absent.
    auto group = [&](const char* caption, std::vector<DlgItem> children, int x, int y, int cx, int cy) {
        items.push_back(At(Group(caption, std::move(children)), x, y, cx, cy));
        return y + cy + kGap;
    };
    auto text = [](DlgItem item, const CString& s) {
        item.text = s;
        return item;
    };
    const CString name = b.name;

    // Left column.
    int y = 4;
    {
        std::vector<DlgItem> c = {At(Check(b.enable, b.enableText), lx + 8, y + kTitle, lcx - 16, kRowCy)};
        // The height counts rows: with one row the group is kTitle + kRowCy + kPad tall, with the
        // two mode radios 2 * kRow = 20 units more.
        int rows = 1;
        if (b.differential) {
            c.push_back(At(Radio(b.singleEnded, "Single-Ended Mode", RadioStyle(true)), lx + 8, y + kTitle + kRow, lcx - 16,
                           kRowCy));
            c.push_back(At(Radio(b.differential, "Differential Mode", RadioStyle(false)), lx + 8, y + kTitle + 2 * kRow,
                           lcx - 16, kRowCy));
            rows = 3;
        }
        y = group("ADC Enable", std::move(c), lx, y, lcx, kTitle + (rows - 1) * kRow + kRowCy + kPad);
    }
    {
        std::vector<DlgItem> c;
        // `top` moves down past each optional part that exists, and the group's height is taken
        // from where it ends up. With auto increment and the pointer radios, the last check box
        // starts 10 + 20 = 30 units lower than without them.
        int top = y + kTitle;
        if (b.autoIncrement) {
            c.push_back(At(Check(b.autoIncrement, "Enable Auto Increment"), lx + 8, top, lcx - 16, kRowCy));
            top += kRow;
        }
        if (b.pointerFirst) {
            c.push_back(At(Label("Set Read/Write of ADC0CCF to Access:"), lx + 8, top + 1, lcx - 12, 8));
            c.push_back(At(Radio(b.pointerFirst, "ADC0", RadioStyle(true)), lx + 14, top + kRow, 40, kRowCy));
            c.push_back(At(Radio(b.pointerSecond, "ADC1", RadioStyle(false)), lx + 60, top + kRow, 40, kRowCy));
            top += 2 * kRow;
        }
        // The long caption breaks over two lines.
        c.push_back(At(Check(b.externalCalibration, "Use External Voltages during Offset and Gain Calibration",
                             BS_AUTOCHECKBOX | BS_MULTILINE),
                       lx + 8, top, lcx - 16, 2 * kRowCy));
        y = group(b.calibrationGroup, std::move(c), lx, y, lcx, top + 2 * kRowCy + kPad - y);
    }
    {
        const int top = y + kTitle;
        // The combo box has no CBS_SORT style: sorted texts would break the match between index
        // and field value. The 28 in the height is the lowest edge inside, the hex box at top + 16
        // with height 12.
        y = group("SAR Conversion Clock / Conversion Time",
                  {At(Combo(b.timeList, {}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP), lx + 8, top, 50, 12),
                   At(Label("us"), lx + 61, top + 2, 10, 8),
                   At(Push(b.changeSysclk, "Change SYSCLK"), lx + lcx - 74, top - 1, 66, kButtonCy),
                   text(At(Label(""), lx + 8, top + 18, 66, 8), CString(b.scName) + " Value (Hex)"),
                   At(Edit(b.scBox, kHexStyle), lx + 78, top + 16, 22, 12)},
                  lx, y, lcx, kTitle + 28 + kPad);
    }
    const int leftBottom = y;

    // Right column.
    y = 4;
    y = group("Track Mode",
              {At(Radio(b.continuousTracking, "Continuous Tracking", RadioStyle(true)), rx + 8, y + kTitle, rcx - 16, kRowCy),
               At(Radio(b.startTracking, b.startTrackingText, RadioStyle(false)), rx + 8, y + kTitle + kRow, rcx - 16, kRowCy)},
              rx, y, rcx, kTitle + kRow + kRowCy + kPad);
    {
        // The "Disabled" texts are starting captions; UpdateInterruptStatus replaces them from the
        // interrupt record.
        std::vector<DlgItem> c = {text(At(Label("", b.interruptText), rx + 8, y + kTitle, rcx - 12, 8), name + " Interrupt is Disabled")};
        int top = y + kTitle + kRow;
        if (b.windowInterruptText) {
            c.push_back(text(At(Label("", b.windowInterruptText), rx + 8, top, rcx - 12, 8), name + " Window Interrupt is Disabled"));
            top += kRow;
        }
        c.push_back(At(Push(b.configureInterrupts, "Configure ADC Interrupts"), rx + 8, top, 100, kButtonCy));
        y = group("ADC Interrupt", std::move(c), rx, y, rcx, top + kButtonCy + kPad - y);
    }
    // The group is left out as a whole when greaterHigh is 0, so a binding gives either all four
    // window boxes or none. Its 35 is again the lowest edge: 23 + 12.
    if (b.greaterHigh) {
        const int ex = rx + 62, top = y + kTitle;
        y = group("Programmable Window Detector",
                  {At(Label("High  :  Low"), ex + 1, top, 52, 8), At(Label("Greater Than:"), rx + 8, top + 11, 52, 8),
                   At(Edit(b.greaterHigh, kHexStyle), ex, top + 9, 22, 12),
                   At(Edit(b.greaterLow, kHexStyle), ex + 28, top + 9, 22, 12),
                   At(Label("Less Than:"), rx + 8, top + 25, 52, 8), At(Edit(b.lessHigh, kHexStyle), ex, top + 23, 22, 12),
                   At(Edit(b.lessLow, kHexStyle), ex + 28, top + 23, 22, 12)},
                  rx, y, rcx, kTitle + 35 + kPad);
    }
    // Both columns end at different heights depending on the optional parts; the full-width groups
    // start below the taller one.
    y = std::max(y, leftBottom);

    // Across the page.
    {
        std::vector<DlgItem> c = {At(Label("ADC conversion initiated:", b.trackingHead), lx + 8, y + kTitle, wide - 16, 8)};
        // The radios in two columns, the CNVSTR one (whose tracking text is long) on a row of its own.
        const int first = y + kTitle + kRow;
        int top = first, column = 0;
        // `column` is 1 while the left half of a row is taken. Three plain radios followed by the
        // CNVSTR one fill left and right of the first row and left of the second; CNVSTR then
        // closes that row and takes the third alone, leaving `column` at 0.
        for (const AdcStartRadio& s : b.starts) {
            const bool own = s.radio == b.cnvstrRadio;
            if (own && column) top += kRow, column = 0;
            // Taking the address works because the loop variable refers into the span; a copy
            // would never equal front(), and no radio would get RadioStyle(true).
            c.push_back(At(Radio(s.radio, s.text, RadioStyle(&s == &b.starts.front())), lx + 14 + column * (wide / 2), top,
                           own ? wide - 22 : wide / 2 - 14, kRowCy));
            if (own || column) top += kRow;
            column = own ? 0 : 1 - column;
        }
        // A row with just its left half filled has not moved `top` yet; without this step the
        // closing label would overlap that radio.
        if (column) top += kRow;
        c.push_back(At(Label("and lasts 16 SARs clocks, followed by conversion.", b.trackingTail), lx + 8, top + 1, wide - 16, 8));
        y = group(b.startGroup, std::move(c), lx, y, wide, top + 8 + kPad - y);
    }
    {
        const int top = y + kTitle;
        y = group("Reference Control",
                  {At(Label("Internal Bias Generator is Off, NOT Configured Properly", b.biasText), lx + 8, top, wide - 16, 8),
                   At(Label("Internal Reference Buffer is Off", b.bufferText), lx + 8, top + 13, 140, 8),
                   At(Push(b.configureReference, "Configure Reference Control"), lx + wide - 118, top + 10, 110, kButtonCy)},
                  lx, y, wide, kTitle + 10 + kButtonCy + kPad);
    }
    // The last argument is the y below the reference group, where the preview can start.
    return Page(b.dialogId, b.caption, kCx, kCy, std::move(items), previewId, y);
}

} // namespace pages
