#include "SkipRegisterCrossbarPage.h"

#include "CrossbarPage.h"
#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "PeripheralCommand.h"
#include "Layout.h"
#include "PinStatus.h"
#include "SheetCommon.h"
#include "Resources.h"

namespace pages {

namespace {

BYTE Bit(int pin) { return BYTE(1 << pin); }

void Caption(CWnd& page, UINT id, const char* text) {
    if (CWnd* w = page.GetDlgItem(int(id))) w->SetWindowText(text);
}

// Grid rows: TX0, RX0, SDA, SCL, CP0, CP0A, SYSCLK, CEX0-2, ECI, T0, T1 from row 2 on.
const char* const kRows[13] = {"TX0", "RX0", "SDA", "SCL", "CP0", "CP0A", "SYSCLK",
                               "CEX0", "CEX1", "CEX2", "ECI", "T0", "T1"};

} // namespace

IMPLEMENT_DYNAMIC(CSkipRegisterCrossbarPage, CBoundPage)

CSkipRegisterCrossbarPage::CSkipRegisterCrossbarPage(const SkipRegisterCrossbarBinding& binding,
                                                     const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnClicked(b.tx0, [this] { OnUart(b.tx0, 0x01, b.txPin); });
    OnClicked(b.rx0, [this] { OnUart(b.rx0, 0x02, b.rxPin); });
    const struct {
        UINT box;
        int reg;
        BYTE mask;
        int pins;
    } signals[] = {{b.smbus, b.xbr1, 0x04, 2}, {b.cp0, b.xbr1, 0x10, 1}, {b.cp0a, b.xbr1, 0x20, 1},
                   {b.sysclk, b.xbr1, 0x08, 1}, {b.eci, b.xbr2, 0x01, 1}, {b.t0, b.xbr2, 0x02, 1},
                   {b.t1, b.xbr2, 0x04, 1}};
    for (const auto& s : signals) OnClicked(s.box, [this, s] { OnSignal(s.box, s.reg, s.mask, s.pins); });
    for (int k = 0; k < 3; ++k) OnClicked(b.cex[k], [this, k] { OnCex(k); });
    for (int pin = 0; pin < kPins; ++pin) {
        if (b.skipBoxes[pin]) OnClicked(b.skipBoxes[pin], [this, pin] { OnSkip(pin); });
        OnClicked(b.modeButtons[pin], [this, pin] { OnPinButton(b.modeButtons[pin], b.mdin, pin, "D", "A"); });
        OnClicked(b.outputButtons[pin], [this, pin] { OnPinButton(b.outputButtons[pin], b.mdout, pin, "P", "O"); });
    }
    OnClicked(b.enableCrossbar, [this] {
        SetRegBits(IsChecked(b.enableCrossbar), b.xbr2, 0x40);
        RefreshPreview();
    });
    OnClicked(b.weakPullUp, [this] {
        SetRegBits(IsChecked(b.weakPullUp), b.xbr2, 0x80);
        RefreshPreview();
    });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        for (int pos : {b.mdin, b.mdout, b.xbr0, b.xbr1, b.xbr2})
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        pinsNeeded = skippedCount = 0;
        ApplyEnableRules();
        UpdateControls();
    });
}

void CSkipRegisterCrossbarPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, int(b.grid), grid);
}

BOOL CSkipRegisterCrossbarPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

// The controls and counters from the registers on every activation; the preview with them.
BOOL CSkipRegisterCrossbarPage::OnSetActive() {
    UpdateControls();
    return CPropertyPage::OnSetActive();
}

bool CSkipRegisterCrossbarPage::Locked() const { return b.lockedPart && b.lockedPart(DeviceId()); }

void CSkipRegisterCrossbarPage::Enable(UINT id, bool on) {
    if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(on);
}

// ---------------------------------------------------------------------------------------------
// Loading

void CSkipRegisterCrossbarPage::UpdateControls() {
    pinsNeeded = skippedCount = 0;
    for (int& flag : pinFlags) flag = 0;
    auto load = [&](UINT box, int reg, BYTE mask, int pins) {
        const bool on = TestRegBits(reg, mask);
        SetCheck(box, on);
        if (on) pinsNeeded += pins;
        return on;
    };
    const bool tx = load(b.tx0, b.xbr1, 0x01, 1), rx = load(b.rx0, b.xbr1, 0x02, 1);
    if (tx) Enable(b.skipBoxes[b.txPin], false);
    if (rx) Enable(b.skipBoxes[b.rxPin], false);
    load(b.smbus, b.xbr1, 0x04, 2);
    load(b.sysclk, b.xbr1, 0x08, 1);
    load(b.cp0, b.xbr1, 0x10, 1);
    load(b.cp0a, b.xbr1, 0x20, 1);
    const int field = CexField();
    for (int k = 0; k < 3; ++k) SetCheck(b.cex[k], k < field);
    if (field == 0) Enable(b.cex[1], false);
    if (field <= 1) Enable(b.cex[2], false);
    pinsNeeded += field;
    load(b.eci, b.xbr2, 0x01, 1);
    load(b.t0, b.xbr2, 0x02, 1);
    load(b.t1, b.xbr2, 0x04, 1);
    for (int pin = 0; pin < kPins; ++pin) {
        if (!b.skipBoxes[pin]) continue;
        const bool skipped = TestRegBits(b.xbr0, Bit(pin));
        SetCheck(b.skipBoxes[pin], skipped);
        if (skipped) {
            pinFlags[pin] = 1;
            ++skippedCount;
        }
    }
    for (int pin = 0; pin < kPins; ++pin) {
        const bool digital = TestRegBits(b.mdin, Bit(pin)), pushPull = TestRegBits(b.mdout, Bit(pin));
        SetCheck(b.modeButtons[pin], digital);
        Caption(*this, b.modeButtons[pin], digital ? "D" : "A");
        SetCheck(b.outputButtons[pin], pushPull);
        Caption(*this, b.outputButtons[pin], pushPull ? "P" : "O");
    }
    SetCheck(b.enableCrossbar, TestRegBits(b.xbr2, 0x40));
    SetCheck(b.weakPullUp, TestRegBits(b.xbr2, 0x80));
    if (tx) pinFlags[b.txPin] = 1;
    if (rx) pinFlags[b.rxPin] = 1;
    Enable(b.tx0, !IsChecked(b.skipBoxes[b.txPin]));
    Enable(b.rx0, !IsChecked(b.skipBoxes[b.rxPin]));
    // Pins that are not bonded out are always skipped, each counted once.
    if (Locked()) {
        for (int pin = 0; pin < kPins; ++pin) {
            if (!LockedPin(pin) || !b.skipBoxes[pin]) continue;
            if (!TestRegBits(b.xbr0, Bit(pin))) ++skippedCount;
            SetRegBits(TRUE, b.xbr0, Bit(pin));
            SetCheck(b.skipBoxes[pin], true);
            Enable(b.skipBoxes[pin], false);
            pinFlags[pin] = 1;
        }
        for (UINT id : b.lockedHidden)
            if (id) ShowItem(id, false);
    }
    ApplyEnableRules();
    FillGrid();
    RefreshPreview();
}

// ---------------------------------------------------------------------------------------------
// Handlers

void CSkipRegisterCrossbarPage::OnUart(UINT box, BYTE mask, int pin) {
    const UINT skip = b.skipBoxes[pin];
    if (IsChecked(box)) {
        if (Total() + 1 > kPins) {
            SetCheck(box, false);
        } else {
            SetRegBits(TRUE, b.xbr1, mask);
            pinFlags[pin] = 1;
            ++pinsNeeded;
            Enable(skip, false);
        }
    } else {
        SetRegBits(FALSE, b.xbr1, mask);
        pinFlags[pin] = 0;
        --pinsNeeded;
        Enable(skip, true);
    }
    AfterSignalChange();
}

void CSkipRegisterCrossbarPage::OnSignal(UINT box, int reg, BYTE mask, int pins) {
    if (IsChecked(box)) {
        if (Total() + pins > kPins) {
            SetCheck(box, false);
        } else {
            pinsNeeded += pins;
            SetRegBits(TRUE, reg, mask);
        }
    } else {
        pinsNeeded -= pins;
        SetRegBits(FALSE, reg, mask);
    }
    AfterSignalChange();
}

void CSkipRegisterCrossbarPage::OnSkip(int pin) {
    const UINT box = b.skipBoxes[pin];
    if (IsChecked(box)) {
        if (skippedCount + 1 + pinsNeeded > kPins) {
            SetCheck(box, false);
        } else {
            ++skippedCount;
            pinFlags[pin] = 1;
            SetRegBits(TRUE, b.xbr0, Bit(pin));
        }
    } else {
        --skippedCount;
        pinFlags[pin] = 0;
        SetRegBits(FALSE, b.xbr0, Bit(pin));
    }
    if (pin == b.txPin) Enable(b.tx0, !IsChecked(box));
    if (pin == b.rxPin) Enable(b.rx0, !IsChecked(box));
    AfterSignalChange();
}

// The CEX boxes are a chain: each needs the one before it; unchecking one unchecks those after it.
void CSkipRegisterCrossbarPage::OnCex(int k) {
    const int before = CexField();
    SetCexField(0);
    if (IsChecked(b.cex[k])) {
        if (Total() + 1 > kPins) {
            SetCheck(b.cex[k], false);
            SetCexField(before);
        } else {
            ++pinsNeeded;
            SetCexField(k + 1);
            if (k < 2) Enable(b.cex[k + 1], true);
        }
    } else {
        --pinsNeeded;
        for (int later = k + 1; later < 3; ++later)
            if (IsChecked(b.cex[later])) {
                SetCheck(b.cex[later], false);
                --pinsNeeded;
            }
        for (int later = k + 1; later < 3; ++later) Enable(b.cex[later], false);
        SetCexField(k);
    }
    AfterSignalChange();
}

void CSkipRegisterCrossbarPage::OnPinButton(UINT id, int reg, int pin, const char* on, const char* off) {
    const bool checked = IsChecked(id);
    SetRegBits(checked, reg, Bit(pin));
    Caption(*this, id, checked ? on : off);
    RefreshPreview();
}

void CSkipRegisterCrossbarPage::AfterSignalChange() {
    ApplyEnableRules();
    FillGrid();
    RefreshPreview();
}

// At the limit every unchecked box is disabled; below it the boxes are enabled by their rules.
void CSkipRegisterCrossbarPage::ApplyEnableRules() {
    const UINT signals[] = {b.tx0, b.rx0, b.smbus, b.cp0, b.cp0a, b.sysclk, b.cex[0], b.cex[1], b.cex[2],
                            b.eci, b.t0, b.t1};
    if (Total() >= kPins) {
        for (UINT id : signals)
            if (!IsChecked(id)) Enable(id, false);
        for (int pin = 0; pin < kPins; ++pin)
            if (b.skipBoxes[pin] && !IsChecked(b.skipBoxes[pin])) Enable(b.skipBoxes[pin], false);
        return;
    }
    for (UINT id : signals) Enable(id, true);
    Enable(b.tx0, !IsChecked(b.skipBoxes[b.txPin]));
    Enable(b.rx0, !IsChecked(b.skipBoxes[b.rxPin]));
    Enable(b.cex[1], IsChecked(b.cex[0]));
    Enable(b.cex[2], IsChecked(b.cex[1]));
    for (int pin = 0; pin < kPins; ++pin) {
        if (!b.skipBoxes[pin]) continue;
        bool on = !LockedPin(pin);
        if (pin == b.txPin) on = on && !IsChecked(b.tx0);
        if (pin == b.rxPin) on = on && !IsChecked(b.rx0);
        Enable(b.skipBoxes[pin], on);
    }
}

// ---------------------------------------------------------------------------------------------
// Grid: the priority decoder

void CSkipRegisterCrossbarPage::FillGrid() {
    grid.SetRedraw(FALSE);
    ClearPinGrid(grid);
    const long cols = grid.GetCols(0);
    for (long c = 1; c <= kPins; ++c) {
        grid.SetTextArray(c, "P0");
        grid.SetTextArray(cols + c, FormatString("%ld", c - 1));
    }
    grid.SetTextArray(cols, "Pin I/O");
    for (int r = 0; r < 13; ++r) grid.SetTextArray((r + 2) * cols, kRows[r]);
    auto mark = [&](int row, int pin) {
        grid.SetRow(row);
        grid.SetCol(pin + 1);
        grid.SetCellBackColor(kAssigned);
    };
    const bool tx = IsChecked(b.tx0), rx = IsChecked(b.rx0);
    // A passed-over pin's column turns grey, except the UART pins in use, which keep their cell.
    auto passOver = [&](int pin) {
        if ((pin == b.txPin && tx) || (pin == b.rxPin && rx)) return;
        for (int row = 2; row < 15; ++row) {
            grid.SetRow(row);
            grid.SetCol(pin + 1);
            grid.SetCellBackColor(kSkipped);
        }
    };
    if (tx) mark(2, b.txPin);
    if (rx) mark(3, b.rxPin);
    const struct {
        UINT box;
        int rows;
    } walk[] = {{b.smbus, 2}, {b.cp0, 1},    {b.cp0a, 1}, {b.sysclk, 1}, {b.cex[0], 1},
                {b.cex[1], 1}, {b.cex[2], 1}, {b.eci, 1},  {b.t0, 1},     {b.t1, 1}};
    int pin = 0, row = 4;
    for (const auto& s : walk) {
        if (!IsChecked(s.box)) {
            row += s.rows;
            continue;
        }
        for (int n = 0; n < s.rows; ++n) {
            while (pin < kPins && pinFlags[pin]) passOver(pin++);
            if (pin < kPins) mark(row, pin++);
            ++row;
        }
    }
    for (; pin < kPins; ++pin)
        if (pinFlags[pin]) passOver(pin);
    grid.SetRedraw(TRUE);
}

// ---------------------------------------------------------------------------------------------
// OK: the crossbar-enable question and the pin tables

CString CSkipRegisterCrossbarPage::PinTable(const Periph& portIO, int asmFlag) const {
    auto value = [&](int pos) { return ValueAt(&portIO, pos); };
    const BYTE xbr1 = value(b.xbr1), xbr2 = value(b.xbr2);
    const int field = (xbr1 >> 6) & 0x03;
    const struct {
        bool on;
        const char* text;
    } signals[] = {{(xbr1 & 0x04) != 0, "  -  SDA (SMBus), "}, {(xbr1 & 0x04) != 0, "  -  SCL (SMBus), "},
                   {(xbr1 & 0x10) != 0, "  -  CP0 (Cmp0),  "}, {(xbr1 & 0x20) != 0, "  -  CP0A (Cp0A), "},
                   {(xbr1 & 0x08) != 0, "  -  SYSCLK,      "}, {field >= 1, "  -  CEX0 (PCA),  "},
                   {field >= 2, "  -  CEX1 (PCA),  "},       {field >= 3, "  -  CEX2 (PCA),  "},
                   {(xbr2 & 0x01) != 0, "  -  ECI,         "}, {(xbr2 & 0x02) != 0, "  -  T0 (Timr0),  "},
                   {(xbr2 & 0x04) != 0, "  -  T1 (Timr1),  "}};
    CString text;
    size_t cursor = 0;
    for (int pin = 0; pin < kPins; ++pin) {
        CString line = asmFlag ? "    ; " : "    // ";
        const CString name = FormatString("P0.%d", pin);
        if (b.skipBoxes[pin] && (value(b.xbr0) & Bit(pin))) {
            line += name + "  -  Skipped,     ";
        } else if (pin == b.txPin && (xbr1 & 0x01)) {
            line += name + "  -  TX0 (UART0), ";
        } else if (pin == b.rxPin && (xbr1 & 0x02)) {
            line += name + "  -  RX0 (UART0), ";
        } else {
            while (cursor < std::size(signals) && !signals[cursor].on) ++cursor;
            line += name + (cursor < std::size(signals) ? signals[cursor++].text : "  -  Unassigned,  ");
        }
        line += (value(b.mdout) & Bit(pin)) ? "Push-Pull,  " : "Open-Drain, ";
        line += (value(b.mdin) & Bit(pin)) ? "Digital" : "Analog";
        text += line + "\r\n";
    }
    return text + "\r\n";
}

void CSkipRegisterCrossbarPage::OnOK() {
    auto changed = [&](int pos, BYTE mask) {
        const Reg* r = RegAt(pos);
        return r && ((r->value ^ r->resetValue) & mask) != 0;
    };
    const bool used = changed(b.xbr0, 0xFF) || changed(b.xbr1, 0xFF) || changed(b.mdout, 0xFF) ||
                      changed(b.xbr2, 0x7F);
    if (used && !TestRegBits(b.xbr2, 0x40) &&
        MessageBox("You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not enabled the "
                   "crossbar,\n would you like to do so now?",
                   "", MB_YESNO) == IDYES)
        SetRegBits(TRUE, b.xbr2, 0x40);
    if (periph) {
        periph->cPrefix = PinTable(*periph, 0);
        periph->asmPrefix = PinTable(*periph, 1);
    }
    CPropertyPage::OnOK();
}

// ---------------------------------------------------------------------------------------------
// Dialog

DlgTemplate SkipRegisterCrossbarTemplate(const SkipRegisterCrossbarBinding& b, UINT previewId) {
    using namespace dlg;
    constexpr int kGridX = 62, kGridY = 20, kGridCx = 166, kGridCy = 152;
    auto pinX = [](int pin) { return 100 + (pin * 1535 + 50) / 100; }; // 350 twips a column
    auto rowY = [](int row) { return kGridY + (row * 986 + 50) / 100; };
    std::vector<DlgItem> items;
    items.push_back(At(Grid(b.grid, 15, 9), kGridX, kGridY, kGridCx, kGridCy));
    items.push_back(At(Label("UART0"), 12, rowY(2) + 6, 30, 8));
    items.push_back(At(Check(b.tx0, ""), 50, rowY(2) + 1, 10, 8));
    items.push_back(At(Check(b.rx0, ""), 50, rowY(3) + 1, 10, 8));
    items.push_back(At(Check(b.smbus, "SMBus"), 12, rowY(4) + 6, 48, 8));
    items.push_back(At(Label("CP0"), 32, rowY(6) + 6, 16, 8));
    items.push_back(At(Check(b.cp0, ""), 50, rowY(6) + 1, 10, 8));
    items.push_back(At(Check(b.cp0a, ""), 50, rowY(7) + 1, 10, 8));
    items.push_back(At(Check(b.sysclk, "SYSCLK"), 12, rowY(8) + 1, 48, 8));
    items.push_back(At(Label("PCA"), 32, rowY(10) + 1, 16, 8));
    for (int k = 0; k < 3; ++k) items.push_back(At(Check(b.cex[k], ""), 50, rowY(9 + k) + 1, 10, 8));
    items.push_back(At(Check(b.eci, ""), 50, rowY(12) + 1, 10, 8));
    items.push_back(At(Check(b.t0, "Timer 0"), 12, rowY(13) + 1, 48, 8));
    items.push_back(At(Check(b.t1, "Timer 1"), 12, rowY(14) + 1, 48, 8));
    constexpr int kModeY = kGridY + kGridCy + 4, kOutputY = kModeY + 10, kSkipY = kOutputY + 10, kLabelY = kSkipY + 11;
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 6, kModeY, 90, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 6, kOutputY, 90, 8));
    items.push_back(At(Label("Pin Skip -->", 0xFFFF, SS_RIGHT), 6, kSkipY, 90, 8));
    for (int pin = 0; pin < 8; ++pin) {
        const int x = pinX(pin);
        items.push_back(At(Check(b.modeButtons[pin], "A", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, kModeY, 10, 9));
        items.push_back(At(Check(b.outputButtons[pin], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE), x, kOutputY, 10, 9));
        if (b.skipBoxes[pin]) items.push_back(At(Check(b.skipBoxes[pin], ""), x + 1, kSkipY, 10, 9));
    }
    for (const auto& l : b.pinLabels)
        if (l.text) items.push_back(At(Label(l.text, l.id, SS_CENTER), pinX(l.pin) - 13, kLabelY, 36, 17));
    constexpr int kSideX = 262;
    items.push_back(At(Check(b.enableCrossbar, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), kSideX, 20, 74, 20));
    items.push_back(At(Check(b.weakPullUp, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), kSideX, 44, 74, 20));
    items.push_back(At(Picture(b.assignedPicture), kSideX, 100, 10, 8));
    items.push_back(At(Label("Assigned"), kSideX + 14, 100, 52, 8));
    items.push_back(At(Picture(b.skippedPicture), kSideX, 113, 10, 8));
    items.push_back(At(Label("Skipped"), kSideX + 14, 113, 52, 8));
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), kSideX, 130, 66, 42));
    DlgTemplate t;
    t.id = b.dialogId;
    t.caption = "Priority Crossbar";
    t.cx = 352;
    t.cy = 330;
    const int groupCy = kLabelY + 20;
    t.items = {At(Group(b.groupText, std::move(items)), 7, 7, 338, groupCy),
               At(Preview(previewId), 7, groupCy + 14, 338, t.cy - 7 - (groupCy + 14))};
    return t;
}

void RunSkipRegisterCrossbarCommand(CDeviceView& view, CSkipRegisterCrossbarPage& page) {
    CPeripheralCommand command(view, "Port I/O");
    const int id = page.Context().portIOId;
    page.periph = command.Copy(id);
    command.AddPage(&page);
    command.Run({id});
}

INT_PTR RunSkipRegisterCrossbarSheet(CSkipRegisterCrossbarPage& page, Periph* portIO) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc || !portIO) return IDCANCEL;
    CDeviceDlg sheet("Port I/O");
    page.periph = portIO;
    sheet.AddPage(&page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->StorePeripheral(*portIO, page.Context().portIOId);
    }
    return result;
}

} // namespace pages
