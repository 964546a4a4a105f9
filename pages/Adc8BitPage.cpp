#include "Adc8BitPage.h"

#include "DeviceDocument.h"
#include "Layout.h"
#include "PinStatus.h"
#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CAdc8BitPage, CBoundPage)

CAdc8BitPage::CAdc8BitPage(const Adc8BitBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnBitBox(b.enable, b.adccn, 0x80);
    OnBitBox(b.lowPowerTrack, b.adccn, 0x40, [this] { UpdateTrackingText(); });
    OnBitBox(b.leftJustify, b.adccn, 0x01);
    for (const FieldValueRadio& start : b.starts)
        OnClicked(start.radio, [this, value = start.value] {
            SetRegField(b.adccn, b.startMask, value);
            UpdateInputStatus();
            RefreshPreview();
        });
    for (int pair = 0; pair < 4; ++pair) OnClicked(b.pairBoxes[pair], [this, pair] { OnPair(pair); });
    const std::pair<UINT, int> windowBoxes[] = {
        {b.greaterHigh, b.gth}, {b.greaterLow, b.gtl}, {b.lessHigh, b.lth}, {b.lessLow, b.ltl}};
    for (const auto& [id, reg] : windowBoxes) OnChanged(id, [this, id = id, reg = reg] { OnHexValue(id, reg); });
    OnChanged(b.sarBox, [this] { OnSarDivider(); });
    OnSelChanged(b.channelList, [this] {
        const int index = int(SendDlgItemMessage(int(b.channelList), CB_GETCURSEL));
        if (index < 0) return;
        SetRegField(b.amxsl, 0x0F, BYTE(index));
        UpdateInputStatus();
        RefreshPreview();
    });
    OnClicked(b.changeSar, [this] { OnChangeSar(); });
    OnClicked(b.configureInterrupts, [this] {
        if (ConfigureInterrupts(interruptPeriph)) UpdateInterruptStatus();
    });
    OnClicked(b.configurePortIO, [this] {
        if (ConfigurePortIO(portIOPeriph)) UpdateInputStatus();
    });
    OnClicked(b.configureReference, [this] {
        if (RunNested(referencePeriph, b.referenceId, b.runReference))
            UpdateReferenceStatus();
    });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

void CAdc8BitPage::UpdateControls() {
    SetCheck(b.enable, TestRegBits(b.adccn, 0x80));
    SetCheck(b.lowPowerTrack, TestRegBits(b.adccn, 0x40));
    CheckFieldRadio(b.starts, GetRegValue(b.adccn) & b.startMask);
    SetDlgItemText(int(b.sarBox), FormatRegField(b.adccf, 0xF8, 3));
    SetDlgItemText(int(b.greaterHigh), FormatRegField(b.gth, 0xFF, 0));
    SetDlgItemText(int(b.greaterLow), FormatRegField(b.gtl, 0xFF, 0));
    SetDlgItemText(int(b.lessHigh), FormatRegField(b.lth, 0xFF, 0));
    SetDlgItemText(int(b.lessLow), FormatRegField(b.ltl, 0xFF, 0));
    for (int pair = 0; pair < 4; ++pair) {
        const bool differential = TestRegBits(b.amxcf, BYTE(1 << pair));
        SetCheck(b.pairBoxes[pair], differential);
        ShowPairPictures(pair, differential);
    }
    SetCheck(b.leftJustify, TestRegBits(b.adccn, 0x01));
    FillChannelList();
    UpdateSarClockDisplay();
    UpdateInterruptStatus();
    UpdateInputStatus();
    UpdateTrackingText();
    UpdateReferenceStatus();
}

void CAdc8BitPage::ShowPairPictures(int pair, bool differential) {
    ShowItem(b.singlePictures[pair], !differential);
    ShowItem(b.pairPictures[pair], differential);
}

void CAdc8BitPage::OnPair(int pair) {
    const bool differential = IsChecked(b.pairBoxes[pair]);
    SetRegBits(differential, b.amxcf, BYTE(1 << pair));
    ShowPairPictures(pair, differential);
    FillChannelList();
    UpdateInputStatus();
    RefreshPreview();
}

// Pins 2k and 2k+1 as single entries, or as the pair's two differential entries.
void CAdc8BitPage::FillChannelList() {
    const int list = int(b.channelList);
    SendDlgItemMessage(list, CB_RESETCONTENT);
    for (int pair = 0; pair < 4; ++pair) {
        const int low = 2 * pair, high = low + 1;
        const bool differential = TestRegBits(b.amxcf, BYTE(1 << pair));
        for (const auto& [plus, minus] : {std::pair{low, high}, std::pair{high, low}}) {
            const CString entry = differential ? FormatString(b.pairEntry, plus, minus) : FormatString(b.pinName, plus);
            SendDlgItemMessage(list, CB_ADDSTRING, 0, LPARAM(LPCTSTR(entry)));
        }
    }
    SendDlgItemMessage(list, CB_ADDSTRING, 0, LPARAM(b.sensorName));
    // A code beyond the entries leaves the list without a selection.
    SendDlgItemMessage(list, CB_SETCURSEL, WPARAM(GetRegValue(b.amxsl) & 0x0F));
}

void CAdc8BitPage::UpdateInputStatus() {
    const int index = int(SendDlgItemMessage(int(b.channelList), CB_GETCURSEL));
    if (index == 8) {
        SetDlgItemText(int(b.firstPinStatus), b.sensorStatus);
        SetDlgItemText(int(b.secondPinStatus), "");
    } else if (index >= 0 && index < 8) {
        const int pair = index / 2;
        if (TestRegBits(b.amxcf, BYTE(1 << pair))) {
            UpdatePinStatus(b.firstPinStatus, 2 * pair);
            UpdatePinStatus(b.secondPinStatus, 2 * pair + 1);
        } else {
            UpdatePinStatus(b.firstPinStatus, index);
            SetDlgItemText(int(b.secondPinStatus), "");
        }
    }
    CString cnvstr;
    if ((GetRegValue(b.adccn) & b.startMask) == b.cnvstrValue)
        cnvstr = ValueAt(portIOPeriph, b.xbr) & b.cnvstrXbarBit
                     ? "CNVSTR2 is Enabled on the Crossbar, Configured Properly"
                     : "CNVSTR2 is Disabled on the Crossbar, NOT Configured Properly";
    SetDlgItemText(int(b.cnvstrStatus), cnvstr);
}

void CAdc8BitPage::UpdatePinStatus(UINT box, int pin) {
    const BYTE mask = BYTE(1 << pin);
    const bool analog = (ValueAt(portIOPeriph, b.pmdin) & mask) == 0;
    const bool openDrain = (ValueAt(portIOPeriph, b.pmdout) & mask) == 0;
    CString text = FormatString(b.pinName, pin);
    text += analog ? (openDrain ? " is Analog and Open Drain: Configured Properly"
                                : " is Analog and Push-Pull: NOT Configured Properly")
                   : (openDrain ? " is Digital and Open Drain: NOT Configured Properly"
                                : " is Digital and Push-Pull: NOT Configured Properly");
    SetDlgItemText(int(box), text);
}

// SYSCLK / (divider + 1); no SYSCLK shows 0.
void CAdc8BitPage::UpdateSarClockDisplay() {
    SetDlgItemText(int(b.sarClockBox), FormatString("%u", SarClock(Sysclk(), GetRegValue(b.adccf) >> 3)));
}

void CAdc8BitPage::UpdateInterruptStatus() {
    const BYTE eie = ValueAt(interruptPeriph, b.eie);
    SetDlgItemText(int(b.interruptText),
                   FormatString("%s Interrupt is %s", b.name, eie & b.interruptBit ? "Enabled" : "Disabled"));
    SetDlgItemText(int(b.windowInterruptText),
                   FormatString("%s Window Interrupt is %s", b.name, eie & b.windowInterruptBit ? "Enabled" : "Disabled"));
}

void CAdc8BitPage::UpdateTrackingText() {
    const bool tracking = IsChecked(b.lowPowerTrack);
    SetDlgItemText(int(b.trackingHead), tracking ? "Tracking initiated:" : "ADC conversion initiated:");
    SetDlgItemText(int(b.trackingTail), tracking ? b.trackingTailText : "");
    SetDlgItemText(int(b.cnvstrRadio), tracking ? b.cnvstrTracking : b.cnvstrPlain);
}

void CAdc8BitPage::UpdateReferenceStatus() {
    ShowReferenceStatus(b.biasText, b.bufferText, ValueAt(referencePeriph, b.refcn));
}

void CAdc8BitPage::OnHexValue(UINT id, int reg) {
    SetRegField(reg, 0xFF, BYTE(ReadHexBox(id)));
    RefreshPreview();
}

// Above 31 the divider is 0x1F, with the warning.
void CAdc8BitPage::OnSarDivider() {
    StoreDividerBox(b.sarBox, b.adccf, 0xF8, 3, 31, FormatString("Error: %s Value Too Large. Defaulting to 0x1F", b.sarName));
    UpdateSarClockDisplay();
    RefreshPreview();
}

// The calculator's oscillator sheet may have stored a new SYSCLK; the page reads the port I/O
// record again either way.
void CAdc8BitPage::OnChangeSar() {
    CCalculateSARDlg dlg(*b.sar, Context());
    dlg.periph = periph;
    dlg.fclk = Sysclk();
    if (dlg.DoModal() == IDOK) {
        SetDlgItemText(int(b.sarBox), FormatRegField(b.adccf, 0xF8, 3));
        RefreshPreview();
    }
    CDeviceDocument* doc = GetDeviceDocument();
    if (doc && portIOPeriph) doc->GetPeripheral(portIOPeriph, Context().portIOId);
    UpdateSarClockDisplay();
}

void CAdc8BitPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    ResetRegisters(b.resetFirst, b.resetLast);
    UpdateControls();
    RefreshPreview();
}

// =============================================================================================
// Template: the enable boxes beside the interrupts, the start of conversion across the page, the
// SAR clock beside the window detector, the references, the multiplexer, then the preview.

DlgTemplate Adc8BitTemplate(const Adc8BitBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    constexpr int kLx = 7, kLcx = 138, kRx = 149, kRcx = 140, kFull = 282, kGap = 2;
    std::vector<DlgItem> items;
    auto group = [&](const char* caption, std::vector<DlgItem> children, int x, int y, int cx, int cy) {
        items.push_back(At(Group(caption, std::move(children)), x, y, cx, cy));
    };
    int y = 4;
    constexpr int kCheckCy = kTitle + kRowCy + 3;
    group("ADC Enable", {At(Check(b.enable, FormatString("Enable %s", b.name)), kLx + 8, y + 11, kLcx - 16, kRowCy)}, kLx, y, kLcx, kCheckCy);
    group("Low Power Track Mode Enable",
          {At(Check(b.lowPowerTrack, "Enable Low Power Track Mode"), kLx + 8, y + kCheckCy + kGap + 11, kLcx - 16, kRowCy)},
          kLx, y + kCheckCy + kGap, kLcx, kCheckCy);
    const int topCy = 2 * kCheckCy + kGap;
    group("ADC Interrupt",
          {At(Label(FormatString("%s Interrupt is Disabled", b.name), b.interruptText), kRx + 8, y + 12, kRcx - 16, 8),
           At(Label(FormatString("%s Window Interrupt is Disabled", b.name), b.windowInterruptText), kRx + 8, y + 22, kRcx - 16, 8),
           At(Push(b.configureInterrupts, "Configure ADC Interrupts"), kRx + 8, y + 34, 100, kButtonCy)},
          kRx, y, kRcx, topCy);
    y += topCy + kGap;

    // Two columns of start radios; the CNVSTR radio takes two lines.
    {
        std::vector<DlgItem> c = {At(Label("ADC conversion initiated:", b.trackingHead), kLx + 8, y + 11, 200, 8)};
        for (int i = 0; i < 4; ++i) {
            const FieldValueRadio& s = b.starts[i];
            const bool cnvstr = s.radio == b.cnvstrRadio;
            DlgItem radio = Radio(s.radio, s.text, RadioStyle(i == 0) | (cnvstr ? DWORD(BS_MULTILINE) : DWORD(0)));
            c.push_back(At(radio, (i < 2 ? kLx + 14 : kRx + 6), y + 21 + (i % 2) * 11, i < 2 ? kLcx - 14 : kRcx - 10,
                           cnvstr ? 17 : kRowCy));
        }
        c.push_back(At(Label("and lasts 3 SARs clocks, followed by conversion.", b.trackingTail), kLx + 8, y + 50,
                       kFull - 16, 8));
        group("Start of Conversion Mode", std::move(c), kLx, y, kFull, 60);
        y += 60 + kGap;
    }

    const int middleCy = 53;
    {
        CString sarLabel = FormatString("%s Value (Hex)", b.sarName);
        group("SAR Conversion Clock",
              {At(Edit(b.sarClockBox, kReadOnly | WS_DISABLED), kLx + 8, y + 11, 58, 12),
               At(Label("Hz"), kLx + 69, y + 13, 12, 8),
               At(Push(b.changeSar, "Change SAR"), kLx + 84, y + 10, 48, kButtonCy),
               At(Label(sarLabel), kLx + 8, y + 28, 64, 8),
               At(Edit(b.sarBox, kHexStyle), kLx + 74, y + 26, 22, 12),
               At(Check(b.leftJustify, FormatString("Left justify %sH:%sL registers", b.name, b.name)), kLx + 8, y + 41, kLcx - 12, kRowCy)},
              kLx, y, kLcx, middleCy);
    }
    group("Programmable Window Detector",
          {At(Label("High  :  Low"), kRx + 60, y + 11, 56, 8),
           At(Label("Greater Than:"), kRx + 8, y + 24, 50, 8),
           At(Edit(b.greaterHigh, kHexStyle), kRx + 60, y + 22, 24, 12),
           At(Edit(b.greaterLow, kHexStyle), kRx + 88, y + 22, 24, 12),
           At(Label("Less Than:"), kRx + 8, y + 39, 50, 8),
           At(Edit(b.lessHigh, kHexStyle), kRx + 60, y + 37, 24, 12),
           At(Edit(b.lessLow, kHexStyle), kRx + 88, y + 37, 24, 12)},
          kRx, y, kRcx, middleCy);
    y += middleCy + kGap;

    group("Reference Control",
          {At(Label("Internal Bias Generator is Off, NOT Configured Properly", b.biasText), kLx + 8, y + 11, kFull - 16, 8),
           At(Label("Internal Reference Buffer is Off", b.bufferText), kLx + 8, y + 22, 160, 8),
           At(Push(b.configureReference, "Configure Reference Control"), kLx + kFull - 106, y + 20, 98, kButtonCy)},
          kLx, y, kFull, 37);
    y += 37 + kGap;

    // The pins 7 to 0 from left to right, a picture over each pair and its box below.
    {
        constexpr int kPinX = kLx + 10, kPinPitch = 12;
        std::vector<DlgItem> c = {At(Label(b.pairsLabel), kLx + 8, y + 11, 110, 8)};
        for (int pin = 7; pin >= 0; --pin)
            c.push_back(At(Label(FormatString("%d", pin), 0xFFFF, SS_CENTER), kPinX + (7 - pin) * kPinPitch, y + 21,
                           kPinPitch, 8));
        for (int pair = 0; pair < 4; ++pair) {
            const int x = kPinX + (3 - pair) * 2 * kPinPitch;
            c.push_back(At(Picture(b.singleBitmap, b.singlePictures[pair]), x + 2, y + 29, 2 * kPinPitch - 4, 10));
            c.push_back(At(Picture(b.pairBitmap, b.pairPictures[pair]), x + 2, y + 29, 2 * kPinPitch - 4, 10));
            c.push_back(At(Check(b.pairBoxes[pair], ""), x + 8, y + 40, 10, kRowCy));
        }
        constexpr int kChannelX = kLx + 128;
        c.push_back(At(Label("Input Channel:"), kChannelX, y + 13, 50, 8));
        c.push_back(At(Combo(b.channelList), kChannelX + 52, y + 11, kLx + kFull - 8 - kChannelX - 52, 12));
        c.push_back(At(Push(b.configurePortIO, "Configure Port I/O"), kChannelX + 52, y + 30, 90, kButtonCy));
        CString initial = FormatString(b.pinName, 0) + " is not Analog, NOT Configured Properly";
        c.push_back(At(Label(initial, b.firstPinStatus), kLx + 8, y + 53, kFull - 16, 8));
        c.push_back(At(Label("", b.secondPinStatus), kLx + 8, y + 62, kFull - 16, 8));
        c.push_back(At(Label("CNVSTR2 is Disabled on the Crossbar, NOT Configured Properly", b.cnvstrStatus), kLx + 8,
                       y + 71, kFull - 16, 8));
        group("ADC MUX Selection", std::move(c), kLx, y, kFull, 82);
        y += 82 + kGap;
    }
    return Page(b.dialogId, b.caption, b.cx, b.cy, std::move(items), previewId, y + 1);
}

namespace {

// Two pins' leads: apart (single-ended) or joined at the bottom (a differential pair).
BitmapResource PairBitmap(UINT id, bool joined) {
    constexpr int kCx = 20, kCy = 10;
    BitmapResource bitmap{id, kCx, kCy, {}};
    for (int y = 0; y < kCy; ++y)
        for (int x = 0; x < kCx; ++x) {
            const bool lead = (x >= 4 && x <= 5) || (x >= 14 && x <= 15);
            const bool bar = joined && y >= kCy - 2 && x >= 4 && x <= 15;
            bitmap.pixels.push_back(lead || bar ? RGB(0, 0, 128) : RGB(240, 240, 240));
        }
    return bitmap;
}

} // namespace

void AddAdc8BitTemplates(CResourceModule& module, const Adc8BitBinding& b, UINT previewId) {
    module.AddDialog(Adc8BitTemplate(b, previewId));
    if (b.sar) module.AddDialog(SarCalculatorTemplate(*b.sar));
    module.AddBitmap(PairBitmap(b.singleBitmap, false));
    module.AddBitmap(PairBitmap(b.pairBitmap, true));
}

} // namespace pages
