/*
 * Runs the "Temperature Sensor" sheet, whose first page edits the conversion length and whose
 * second only reports how the ADC's own sensor is set up. The command makes one set of record
 * copies and lends the pages pointers to them, so both see the same sensor and interrupt data.
 * Button handlers registered in the constructors change a record or open a nested sheet, then
 * redraw the controls and the preview from the records. The dialog templates at the end use the
 * same control ids as the handlers.
 */
#include "TempSensorPages.h"

#include "AdcPages.h"
#include "Context.h"
#include "InterruptPages.h"
#include "Layout.h"
#include "MarrekDocs.h"
#include "MarrekView.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"

namespace marrek {

using pages::ValueAt;

namespace {

constexpr UINT kPtsDialog = 25294, kPtsAdcDialog = 25296;
constexpr UINT kLengthFirst = 25317; // eight radios, TS0CN bits 2-0 = 0 to 7
constexpr UINT kConfigureInterrupts = 25326, kInterruptText = 25329;
constexpr UINT kReferenceText = 25330, kConfigureReference = 25325, kAdcText = 25328, kConfigureAdc = 25327;
// Interrupts: EIE2 at 4. Voltage reference: REF0CN at 0. ADC: AMX0P at 0, the sensor's code 10.
constexpr int kEie2 = 4, kRef0cn = 0, kAmx0p = 0;
constexpr BYTE kTempSensorInput = 0x10;

// The "Interrupts" sheet with all three interrupt pages on a copy; OK stores it.
INT_PTR RunAllInterrupts(Periph* interrupts) {
    // The three pages are locals whose addresses go to the sheet, so they must outlive the call,
    // as they do here.
    CIntEnablePropPage enable;
    CIntPriorityPropPage priority;
    CInt01ConfigPropPage config;
    return pages::RunInterruptsSheet(interrupts, kInterrupts, {&enable, &priority, &config});
}

} // namespace

// Only the dynamic macro fits this base: MFC's DYNCREATE needs a default constructor, and this one
// requires a dialog id.
IMPLEMENT_DYNAMIC(CTempSensorPage, CBoundPage)

// Reset on either page puts TS0CN back to its reset value.
CTempSensorPage::CTempSensorPage(UINT dialogId) : CBoundPage(dialogId, kContext) {
    // Declining the confirmation leaves everything as it was. The handler runs on a click, long
    // after construction, so the virtual UpdateControls reaches the derived page's version. If
    // register 0 is not found, nothing is reset but the page is still redrawn.
    OnClicked(pages::kResetCommand, [this] {
        if (!ConfirmReset()) return;
        if (Reg* r = RegAt(0)) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

IMPLEMENT_DYNCREATE(CPtsPropPage, CTempSensorPage)

CPtsPropPage::CPtsPropPage() : CTempSensorPage(kPtsDialog) {
    // The radio ids must stay consecutive, because the distance from the first one is the value
    // stored. Radio 25320 gives 25320 - 25317 = 3, written to bits 2-0 while the mask 0x07 limits
    // the change to that field.
    On(BN_CLICKED, kLengthFirst, kLengthFirst + 7, [this](UINT id) {
        SetRegField(0, 0x07, BYTE(id - kLengthFirst));
        RefreshPreview();
    });
    // Only the status text needs refreshing afterwards, since the interrupt sheet does not work on
    // TS0CN and the radios cannot have changed.
    OnClicked(kConfigureInterrupts, [this] {
        RunNested(interruptPeriph, kInterrupts, RunAllInterrupts);
        UpdateInterruptStatus();
        RefreshPreview();
    });
}

// The radios too: the other page's Reset may have changed TS0CN.
BOOL CPtsPropPage::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CPtsPropPage::UpdateControls() {
    // The mask keeps the chosen id inside the group whatever the upper bits hold: 0x85 & 0x07 = 5
    // checks radio 25322. CheckRadioButton clears the others in the range.
    CheckRadioButton(int(kLengthFirst), int(kLengthFirst + 7), int(kLengthFirst + (GetRegValue(0) & 0x07)));
    UpdateInterruptStatus();
}

void CPtsPropPage::UpdateInterruptStatus() {
    SetDlgItemText(int(kInterruptText),
                   (ValueAt(interruptPeriph, kEie2) & 0x08) ? "PTS Interrupt is Enabled" : "PTS Interrupt is Disabled");
}

IMPLEMENT_DYNCREATE(CPtsADCPropPage, CTempSensorPage)

// The ADC sheet's own nested sheets may store the reference, port I/O and interrupt records
// whatever its result: the page reads them again and shows both texts after either sheet.
CPtsADCPropPage::CPtsADCPropPage() : CTempSensorPage(kPtsAdcDialog) {
    // The records are passed as lambdas, not as pointers, because the members are still null here;
    // RunTempSensor assigns them after the page is constructed.
    FollowDocument([this] { return referencePeriph; }, kVoltageRef);
    FollowDocument([this] { return portIOPeriph; }, kContext.portIOId);
    FollowDocument([this] { return interruptPeriph; }, kContext.interruptsId);
    OnClicked(kConfigureReference, [this] {
        ConfigureVoltageReference(referencePeriph, portIOPeriph);
        UpdateControls();
        RefreshPreview();
    });
    OnClicked(kConfigureAdc, [this] {
        // The sheet edits the ADC record that RunNested passes in, but gets the port I/O and
        // interrupt records straight from this page.
        RunNested(adcPeriph, kADC, [this](Periph* adc) { return RunNestedAdc(adc, portIOPeriph, interruptPeriph); });
        UpdateControls();
        RefreshPreview();
    });
}

BOOL CPtsADCPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    GreyUnless(Context().runVoltageReference, {kConfigureReference});
    UpdateControls();
    return TRUE;
}

BOOL CPtsADCPropPage::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CPtsADCPropPage::UpdateControls() {
    SetDlgItemText(int(kReferenceText), (ValueAt(referencePeriph, kRef0cn) & 0x04) ? "ADC Temperature Sensor is Enabled"
                                                                                   : "ADC Temperature Sensor is Disabled");
    // All five low bits are compared, not just bit 4: 0x30 & 0x1F = 0x10 counts as selected, while
    // 0x11 is another input and does not.
    SetDlgItemText(int(kAdcText), (ValueAt(adcPeriph, kAmx0p) & 0x1F) == kTempSensorInput
                                      ? "ADC Temperature Sensor is selected"
                                      : "ADC Temperature Sensor is not selected");
}

namespace {

// The "Temperature Sensor" command: both pages on the sensor record, the ADC page's copies lent;
// OK stores the sensor record only.
void RunTempSensor(CDeviceView& view) {
    // The pointers are set before Run because the pages read them as soon as they are shown.
    // Sharing one sensor copy is what lets a Reset on the second page show up in the radios of the
    // first.
    CPeripheralCommand command(view, "Temperature Sensor");
    CPtsPropPage pts;
    CPtsADCPropPage ptsAdc;
    pts.periph = ptsAdc.periph = command.Copy(kTempSensor);
    pts.interruptPeriph = ptsAdc.interruptPeriph = command.Copy(kInterrupts);
    ptsAdc.referencePeriph = command.Copy(kVoltageRef);
    ptsAdc.adcPeriph = command.Copy(kADC);
    ptsAdc.portIOPeriph = command.Copy(kPortIO);
    command.AddPage(&pts);
    command.AddPage(&ptsAdc);
    command.Run({kTempSensor});
}

DlgTemplate PtsTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    // The index is the value stored in TS0CN bits 2-0, so the order of these texts must follow the
    // register's coding.
    static const char* const kLengths[8] = {"1509 micro sec.",  "2494 micro sec.",  "4463 micro sec.",
                                            "8401 micro sec.",  "16278 micro sec.", "32032 micro sec.",
                                            "63540 micro sec.", "126555 micro sec."};
    std::vector<DlgItem> lengths = {At(Label("Note: A longer conversion length results "), 15, 17, 200, 8),
                                    At(Label("in a more accurate measurement."), 15, 26, 200, 8)};
    // The radios fill two columns of four, top to bottom. For i = 5 the column is 5 / 4 = 1 and
    // the row 5 % 4 = 1, which puts "32032 micro sec." at x = 161 in the second row.
    for (int i = 0; i < 8; ++i)
        lengths.push_back(At(Radio(kLengthFirst + UINT(i), kLengths[i], RadioStyle(i == 0)), 21 + 140 * (i / 4),
                             40 + kPitch * (i % 4), 120, kRowCy));
    std::vector<DlgItem> items = {
        At(Group("Temperature Sensor Conversion Length", std::move(lengths)), 7, 4, 283, 40 + 4 * kPitch + 2),
        At(Group("Interrupts", {At(Label("PTS interrupt is Enabled.", kInterruptText, SS_CENTER), 15, 108, 267, 8),
                                At(Push(kConfigureInterrupts, "Configure Interrupts"), 103, 120, 90, kButtonCy)}),
           7, 95, 283, 44),
    };
    return Page(kPtsDialog, "Precision Temperature Sensor", 297, 245, std::move(items), kPreview, 145);
}

DlgTemplate PtsAdcTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    // Each status label is the first half of a sentence that the fixed label below it finishes,
    // such as "in REF0CN.". UpdateControls replaces only the first half, so its texts must still
    // read on into the second.
    std::vector<DlgItem> items = {
        At(Group("Voltage Reference",
                 {At(Label("ADC Temperature Sensor is not enabled", kReferenceText, SS_CENTER), 15, 17, 267, 8),
                  At(Label("in REF0CN.", 25331, SS_CENTER), 15, 27, 267, 8),
                  At(Push(kConfigureReference, "Configure Voltage Reference"), 88, 39, 120, kButtonCy)}),
           7, 4, 283, 55),
        At(Group("ADC MUX Selection",
                 {At(Label("ADC Temperature Sensor is not selected", kAdcText, SS_CENTER), 15, 75, 267, 8),
                  At(Label("as AMUX0 positive input.", 25332, SS_CENTER), 15, 85, 267, 8),
                  At(Push(kConfigureAdc, "Configure ADC"), 108, 97, 80, kButtonCy)}),
           7, 62, 283, 55),
    };
    return Page(kPtsAdcDialog, "ADC Temperature Sensor", 297, 245, std::move(items), kPreview, 124);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(PtsTemplate());
    module.AddDialog(PtsAdcTemplate());
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_TEMP_SENSOR, &RunTempSensor},
    {Registry(), &AddTemplates},
};

} // namespace

} // namespace marrek
