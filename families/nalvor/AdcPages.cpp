#include "AdcPages.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "Layout.h"
#include "NalvorDocs.h"
#include "NalvorView.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "ReferencePages.h"
#include "SheetCommon.h"

namespace nalvor {

namespace {

// The controls every conversion-time page has.
enum : UINT {
    kEnable = 4193,
    kContinuous = 4008,
    kByStartMode = 4009,
    kTrackingHead = 4204,
    kTrackingTail = 4206,
    kConfigureInterrupts = 4218,
    kBiasText = 4532,
    kBufferText = 4533,
    kConfigureReference = 4564,
    kConversionTimes = 4565,
    kChangeSysclk = 4224,
    kExternalCalibration = 4563,
};

constexpr int kEie2 = 3; // in the interrupt record

// SAR clocks per conversion for ADnSC = 0 to 15, with continuous tracking and with tracking
// defined by the start mode.
constexpr int kSarClocks[2][16] = {
    {21, 40, 58, 78, 97, 115, 134, 152, 171, 189, 208, 226, 245, 263, 282, 300},
    {38, 72, 106, 142, 177, 211, 246, 280, 315, 349, 384, 418, 453, 487, 522, 556}};

// Nalvor01 to Nalvor04 have ADC2 and the third reference page in the converters' sheets.
bool HasAdc2(int deviceId) { return HasDacs(deviceId); }

INT_PTR RunAdc1Reference(Periph* reference) {
    if (HasAdc2(pages::CBoundPage::DeviceId())) return RunNestedReference(reference, {1, 0, 2});
    return RunNestedReference(reference, {1, 0});
}

INT_PTR RunAdc2Reference(Periph* reference) { return RunNestedReference(reference, {2, 0, 1}); }

const ConversionAdcBinding kAdc1 = {
    .dialogId = 4426,
    .caption = "ADC1",
    .adccf = 8,
    .adccn = 9,
    .starts = {{4240, 0x02, "every write of '1' to AD0BUSY"},
               {4238, 0x00, "every write of '1' to AD1BUSY"},
               {4243, 0x0C, "on overflow of Timer 2"},
               {4245, 0x04, "on overflow of Timer 3"},
               {4536, 0x08, "on rising edge of CNVSTR1"}},
    .startMask = 0x0E,
    .cnvstrRadio = 4536,
    .cnvstrTracking = "when CNVSTR1 is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR1",
    .trackingText = "Tracking defined by AD1CM",
    .startGroup = "Start of Conversion Mode (AD1CM)",
    .sarBox = 4566,
    .sarName = "AD1SC",
    .interruptText = 4534,
    .interruptBit = 0x02,
    .refcn = 1,
    .runReference = RunAdc1Reference,
};

const pages::SarCalculatorBinding kCalculateSar = {
    .dialogId = 4436,
    .targetBox = 4212,
    .fclkBox = 4058,
    .changeClock = 4067,
    .adc0cf = 12,
    .adc0cn = 13,
    .fclkLabel = "SYSCLK Frequency",
    .clockOnTop = true,
    .fieldName = "AD2SC",
};

// ADC2 on positions 10 to 17; P1MDIN, P1MDOUT and XBR3 of the port I/O record; EIE2 bits 4
// and 3; REF2CN.
const pages::Adc8BitBinding kAdc2 = {
    .dialogId = 4428,
    .enable = 4193,
    .lowPowerTrack = 4196,
    .leftJustify = 4228,
    .trackingHead = 4204,
    .trackingTail = 4206,
    .starts = {{4238, 0x00, "every write of '1' to AD2BUSY"},
               {4243, 0x0C, "on overflow of Timer 2"},
               {4245, 0x04, "on overflow of Timer 3"},
               {4537, 0x08, "when CNVSTR2 is logic low (conversion on rising edge)"}},
    .startMask = 0x0C,
    .cnvstrRadio = 4537,
    .cnvstrValue = 0x08,
    .cnvstrTracking = "when CNVSTR2 is logic low (conversion on rising edge)",
    .cnvstrPlain = "on rising edge of CNVSTR2",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 4540,
    .greaterLow = 4539,
    .lessHigh = 4541,
    .lessLow = 4542,
    .interruptText = 4552,
    .windowInterruptText = 4556,
    .configureInterrupts = 4218,
    .pairBoxes = {4547, 4548, 4549, 4550},
    .singlePictures = {4546, 4545, 4544, 4543},
    .pairPictures = {4555, 4554, 4553, 4551},
    .singleBitmap = 4431,
    .pairBitmap = 4433,
    .channelList = 4209,
    .firstPinStatus = 4557,
    .secondPinStatus = 4558,
    .configurePortIO = 4161,
    .cnvstrStatus = 4226,
    .sarClockBox = 4212,
    .changeSar = 4214,
    .sarBox = 4538,
    .biasText = 4532,
    .bufferText = 4533,
    .configureReference = 4564,
    .amxcf = 10,
    .amxsl = 11,
    .adccf = 12,
    .adccn = 13,
    .gth = 14,
    .gtl = 15,
    .lth = 16,
    .ltl = 17,
    .pmdin = 0,
    .pmdout = 3,
    .xbr = 12,
    .cnvstrXbarBit = 0x04,
    .eie = kEie2,
    .interruptBit = 0x10,
    .windowInterruptBit = 0x08,
    .refcn = 2,
    .pinName = "AIN2.%d",
    .pairEntry = "+(AIN2.%d) -(AIN2.%d)",
    .pairsLabel = "Set Differential Pairs in AIN2:",
    .sarName = "AD2SC",
    .sar = &kCalculateSar,
    .runReference = RunAdc2Reference,
};

// ADC0 and ADC1 on the interrupt, reference and SYSCLK copies (the list of conversion-time pages,
// in tab order); ADC2 also on the port I/O copy, on the parts that have it. OK gives each
// converter's registers their SFR page switch.
void RunAdcs(CDeviceView& view) {
    CPeripheralCommand command(view, "ADCs");
    Periph* adc = command.Copy(kADC);
    Periph* interrupts = command.Copy(kInterrupts);
    Periph* reference = command.Copy(kVoltageRef);
    CAdc1PropPage adc1;
    CAdc2PropPage adc2;
    for (CConversionAdcPage* page : {&adc1}) {
        page->periph = adc;
        page->interruptPeriph = interrupts;
        page->referencePeriph = reference;
        page->sysclk = command.Clock(0);
        command.AddPage(page);
    }
    if (command.Document() && HasAdc2(command.Document()->deviceId)) {
        adc2.periph = adc;
        adc2.referencePeriph = reference;
        adc2.portIOPeriph = command.Copy(kPortIO);
        adc2.interruptPeriph = interrupts;
        adc2.sysclk = command.Clock(0);
        command.AddPage(&adc2);
    }
    command.BeforeStore([adc] { UpdateAdcPaging(*adc); });
    command.Run({kADC});
}

// Full-width groups below two columns: the enable and tracking boxes beside the SAR clock, the
// start of conversion, the interrupt, the references and the calibration.
DlgTemplate ConversionAdcTemplate(const ConversionAdcBinding& b) {
    using namespace dlg;
    using namespace pages::layout;
    constexpr int kLx = 7, kLcx = 134, kRx = 145, kRcx = 144, kFull = 282, kGap = 3;
    std::vector<DlgItem> items;
    auto group = [&](const char* caption, std::vector<DlgItem> children, int x, int y, int cx, int cy) {
        items.push_back(At(Group(caption, std::move(children)), x, y, cx, cy));
    };
    int y = 4;
    constexpr int kEnableCy = kTitle + kRowCy + 3, kTrackCy = kTitle + 11 + kRowCy + 4;
    group("ADC Enable", {At(Check(kEnable, FormatString("Enable %s", b.caption)), kLx + 8, y + 11, kLcx - 16, kRowCy)},
          kLx, y, kLcx, kEnableCy);
    const int trackY = y + kEnableCy + kGap;
    group("Track Mode",
          {At(Radio(kContinuous, "Continuous Tracking", RadioStyle(true)), kLx + 8, trackY + 11, kLcx - 16, kRowCy),
           At(Radio(kByStartMode, b.trackingText, RadioStyle(false)), kLx + 8, trackY + 22, kLcx - 16, kRowCy)},
          kLx, trackY, kLcx, kTrackCy);
    const int topCy = kEnableCy + kGap + kTrackCy;
    group("SAR Conversion Clock / Conversion Time",
          {At(Combo(kConversionTimes), kRx + 8, y + 12, 64, 12),
           At(Label("us"), kRx + 75, y + 14, 12, 8),
           At(Label(FormatString("%s Value (Hex)", b.sarName)), kRx + 8, y + 31, 66, 8),
           At(Edit(b.sarBox, kHexStyle), kRx + 76, y + 29, 22, 12),
           At(Push(kChangeSysclk, "Change SYSCLK"), kRx + 8, y + 46, 70, kButtonCy)},
          kRx, y, kRcx, topCy);
    y += topCy + kGap;

    // Two columns of start radios; the CNVSTR radio, last, takes two lines.
    {
        std::vector<DlgItem> c = {At(Label("ADC conversion initiated:", kTrackingHead), kLx + 8, y + 11, 200, 8)};
        for (int i = 0; i < 5; ++i) {
            const pages::FieldRadio& s = b.starts[i];
            const bool cnvstr = s.radio == b.cnvstrRadio;
            DlgItem radio = Radio(s.radio, s.text, RadioStyle(i == 0) | (cnvstr ? DWORD(BS_MULTILINE) : DWORD(0)));
            c.push_back(At(radio, i < 3 ? kLx + 14 : kRx + 6, y + 21 + (i < 3 ? i : i - 3) * 11,
                           i < 3 ? kLcx - 14 : kRcx - 10, cnvstr ? 18 : kRowCy));
        }
        c.push_back(At(Label("and lasts 16 SARs clocks, followed by conversion.", kTrackingTail), kLx + 8, y + 55,
                       kFull - 16, 8));
        group(b.startGroup, std::move(c), kLx, y, kFull, 66);
        y += 66 + kGap;
    }
    group("ADC Interrupt",
          {At(Label(FormatString("%s Interrupt is Disabled", b.caption), b.interruptText), kLx + 8, y + 14, 150, 8),
           At(Push(kConfigureInterrupts, "Configure ADC Interrupts"), kLx + kFull - 106, y + 10, 98, kButtonCy)},
          kLx, y, kFull, 31);
    y += 31 + kGap;
    group("Reference Control",
          {At(Label("Internal Bias Generator is Off, NOT Configured Properly", kBiasText), kLx + 8, y + 11, kFull - 16, 8),
           At(Label("Internal Reference Buffer is Off", kBufferText), kLx + 8, y + 22, 160, 8),
           At(Push(kConfigureReference, "Configure Reference Control"), kLx + kFull - 106, y + 20, 98, kButtonCy)},
          kLx, y, kFull, 37);
    y += 37 + kGap;
    group("Calibration",
          {At(Check(kExternalCalibration, "Use External Voltages during Offset and Gain Calibration"), kLx + 8, y + 11,
              kFull - 16, kRowCy)},
          kLx, y, kFull, kEnableCy);
    y += kEnableCy + kGap;
    return Page(b.dialogId, b.caption, 296, 332, std::move(items), kPreview, y + 1);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(ConversionAdcTemplate(kAdc1));
    pages::AddAdc8BitTemplates(module, kAdc2, kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_ADCS, &RunAdcs},
    {Registry(), &AddTemplates},
};

} // namespace

std::vector<CString> ConversionTimes(UINT sysclk, bool trackingByStartMode) {
    const double period = sysclk ? 1.0 / double(sysclk) : 0.0;
    std::vector<CString> times;
    for (int clocks : kSarClocks[trackingByStartMode ? 1 : 0]) times.push_back(FormatString("%.4f", clocks * period * 1000000.0));
    return times;
}

using pages::CAdc8BitPage;
using pages::CBoundPage;

IMPLEMENT_DYNAMIC(CConversionAdcPage, CBoundPage)

CConversionAdcPage::CConversionAdcPage(const ConversionAdcBinding& binding)
    : CBoundPage(binding.dialogId, kContext), b(binding) {
    OnBitBox(kEnable, b.adccn, 0x80);
    for (const pages::FieldRadio& start : b.starts)
        OnClicked(start.radio, [this, value = start.value] {
            SetRegField(b.adccn, b.startMask, value);
            RefreshPreview();
        });
    OnClicked(kContinuous, [this] { OnTracking(false); });
    OnClicked(kByStartMode, [this] { OnTracking(true); });
    OnBitBox(kExternalCalibration, b.adccf, 0x08);
    OnChanged(b.sarBox, [this] { OnSarDivider(); });
    OnSelChanged(kConversionTimes, [this] { OnConversionTime(); });
    OnClicked(kConfigureInterrupts, [this] {
        if (ConfigureInterrupts(interruptPeriph)) UpdateInterruptStatus();
    });
    OnClicked(kConfigureReference, [this] {
        if (RunNested(referencePeriph, kVoltageRef, b.runReference)) UpdateReferenceStatus();
    });
    OnClicked(kChangeSysclk, [this] { OnChangeSysclk(); });
    OnClicked(pages::kResetCommand, [this] { OnResetDefaults(); });
}

void CConversionAdcPage::UpdateControls() {
    SetCheck(kEnable, TestRegBits(b.adccn, 0x80));
    SetCheck(kByStartMode, TestRegBits(b.adccn, 0x40));
    SetCheck(kContinuous, !TestRegBits(b.adccn, 0x40));
    CheckFieldRadio(b.starts, GetRegValue(b.adccn) & b.startMask);
    SetCheck(kExternalCalibration, TestRegBits(b.adccf, 0x08));
    SetDlgItemText(int(b.sarBox), FormatRegField(b.adccf, 0xF0, 4));
    FillConversionTimeList();
    UpdateInterruptStatus();
    UpdateTrackingText();
    UpdateReferenceStatus();
}

void CConversionAdcPage::FillConversionTimeList() {
    SendDlgItemMessage(int(kConversionTimes), CB_RESETCONTENT);
    for (const CString& time : ConversionTimes(sysclk ? UINT(*sysclk) : 0, TestRegBits(b.adccn, 0x40)))
        SendDlgItemMessage(int(kConversionTimes), CB_ADDSTRING, 0, LPARAM(LPCTSTR(time)));
    SendDlgItemMessage(int(kConversionTimes), CB_SETCURSEL, WPARAM(GetRegValue(b.adccf) >> 4));
}

void CConversionAdcPage::UpdateInterruptStatus() {
    const bool on = pages::ValueAt(interruptPeriph, kEie2) & b.interruptBit;
    SetDlgItemText(int(b.interruptText), FormatString("%s Interrupt is %s", b.caption, on ? "Enabled" : "Disabled"));
}

void CConversionAdcPage::UpdateTrackingText() {
    const bool byStartMode = IsChecked(kByStartMode);
    SetDlgItemText(int(kTrackingHead), byStartMode ? "Tracking initiated:" : "ADC conversion initiated:");
    SetDlgItemText(int(kTrackingTail), byStartMode ? "and lasts 16 SARs clocks, followed by conversion." : "");
    SetDlgItemText(int(b.cnvstrRadio), byStartMode ? b.cnvstrTracking : b.cnvstrPlain);
}

void CConversionAdcPage::UpdateReferenceStatus() {
    ShowReferenceStatus(kBiasText, kBufferText, pages::ValueAt(referencePeriph, b.refcn));
}

void CConversionAdcPage::OnTracking(bool byStartMode) {
    SetRegBits(byStartMode, b.adccn, 0x40);
    UpdateTrackingText();
    FillConversionTimeList();
    RefreshPreview();
}

// Above 15 the divider is 0x0F, with the warning.
void CConversionAdcPage::OnSarDivider() {
    StoreDividerBox(b.sarBox, b.adccf, 0xF0, 4, 15, FormatString("Error: %s Value Too Large. Defaulting to 0x0F", b.sarName));
    FillConversionTimeList();
    RefreshPreview();
}

// The divider box follows the list; its change handler refreshes the preview.
void CConversionAdcPage::OnConversionTime() {
    const int index = int(SendDlgItemMessage(int(kConversionTimes), CB_GETCURSEL));
    if (index < 0) return;
    SetRegField(b.adccf, 0xF0, BYTE(index << 4));
    SetDlgItemText(int(b.sarBox), FormatRegField(b.adccf, 0xF0, 4));
}

// The Oscillators sheet keeps or puts back the document's clocks itself.
void CConversionAdcPage::OnChangeSysclk() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (doc && Context().runOscillators) {
        Context().runOscillators(doc);
        if (sysclk) *sysclk = doc->clocks[0];
    }
    FillConversionTimeList();
}

void CConversionAdcPage::OnResetDefaults() {
    if (!ConfirmReset() || !periph) return;
    for (Reg& r : periph->regs) r.value = r.resetValue;
    UpdateControls();
    RefreshPreview();
}

IMPLEMENT_FAMILY_CLASS(CAdc1PropPage, CConversionAdcPage, kAdc1)

IMPLEMENT_FAMILY_CLASS(CAdc2PropPage, CAdc8BitPage, kAdc2, kContext)

} // namespace nalvor
