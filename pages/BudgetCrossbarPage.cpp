#include "BudgetCrossbarPage.h"

#include "DeviceDocument.h"
#include "Layout.h"
#include "SheetCommon.h"

namespace pages {

namespace {

BYTE Bit(int bit) { return BYTE(1u << bit); }

bool RegBits(const Periph& p, int pos, BYTE mask) {
    return pos >= 0 && pos < int(p.regs.size()) && (p.regs[size_t(pos)].value & mask) != 0;
}

int Field(const Periph& p, int pos, BYTE mask, int shift) {
    return pos >= 0 && pos < int(p.regs.size()) ? (p.regs[size_t(pos)].value & mask) >> shift : 0;
}

// The input-mode row of a pin; null for a pin without an input-mode bit.
const BudgetPinRow* InputRow(const BudgetCrossbarBinding& b, int pin) {
    for (const BudgetPinRow& row : b.inputRows)
        if (pin >= row.firstPin && pin < row.firstPin + 8) return &row;
    return nullptr;
}

bool IsAnalog(const BudgetCrossbarBinding& b, const Periph& portIO, int pin) {
    const BudgetPinRow* row = InputRow(b, pin);
    return row && !RegBits(portIO, row->reg, Bit(pin - row->firstPin));
}

// The rows of a group that carry a pin: SPI's last one only in four-wire mode, the PCA's first n.
int SignalRowsTaken(const BudgetGroup& g, const Periph& portIO, bool fourWire, int cexField) {
    switch (g.kind) {
    case BudgetGroup::Spi: return RegBits(portIO, g.reg, g.mask) ? int(g.rows.size()) - (fourWire ? 0 : 1) : 0;
    case BudgetGroup::Pca: return cexField <= 6 ? cexField : 0;
    case BudgetGroup::Plain: break;
    }
    return RegBits(portIO, g.reg, g.mask) ? int(g.rows.size()) : 0;
}

bool Multiplexed(const BudgetCrossbarBinding& b, const Periph* emi) { return !(emi && RegBits(*emi, b.emi0cf, 0x10)); }

// P0.6 and P0.7, and P0.5 while multiplexed, are skipped with the low-port EMI on.
bool LowPortSkipped(const BudgetCrossbarBinding& b, const Periph& portIO, const Periph* emi, int pin) {
    if (!b.lowPortBox || !RegBits(portIO, b.lowPortReg, b.lowPortMask)) return false;
    return pin == 6 || pin == 7 || (pin == 5 && Multiplexed(b, emi));
}

} // namespace

std::vector<CString> BudgetPinSignals(const BudgetCrossbarBinding& b, const Periph& portIO, bool fourWire,
                                      int pinCount, const Periph* emi) {
    std::vector<const char*> walk;
    for (const BudgetGroup& g : b.groups) {
        const int field = g.kind == BudgetGroup::Pca ? Field(portIO, g.reg, g.mask, b.pcaShift) : 0;
        const int taken = SignalRowsTaken(g, portIO, fourWire, field);
        for (int k = 0; k < taken; ++k) walk.push_back(g.texts[size_t(k)]);
    }
    std::vector<CString> texts;
    size_t next = 0;
    for (int pin = 0; pin < pinCount; ++pin) {
        if (IsAnalog(b, portIO, pin) || LowPortSkipped(b, portIO, emi, pin))
            texts.push_back("  -  Skipped,     ");
        else
            texts.push_back(next < walk.size() ? walk[next++] : "  -  Unassigned,  ");
    }
    return texts;
}

CString BudgetPinTable(const BudgetCrossbarBinding& b, const Periph& portIO, bool fourWire, int pinCount, int asmFlag,
                       const Periph* emi) {
    const std::vector<CString> signals = BudgetPinSignals(b, portIO, fourWire, pinCount, emi);
    CString text;
    for (int pin = 0; pin < pinCount; ++pin) {
        if (pin > 0 && pin % 8 == 0) text += "\r\n";
        bool pushPull = false;
        for (const BudgetPinRow& row : b.outputRows)
            if (row.firstPin == pin / 8 * 8) pushPull = RegBits(portIO, row.reg, Bit(pin % 8));
        const char* input = InputRow(b, pin) && IsAnalog(b, portIO, pin) ? "Analog" : "Digital";
        text += FormatString("%sP%d.%d%s%s%s\r\n", asmFlag ? "    ; " : "    // ", pin / 8, pin % 8,
                             signals[size_t(pin)].c_str(), pushPull ? "Push-Pull,  " : "Open-Drain, ", input);
    }
    text += "\r\n";
    text += asmFlag ? b.asmSuffix : b.cSuffix;
    text += "\r\n";
    return text;
}

IMPLEMENT_DYNAMIC(CBudgetCrossbarPage, CBoundPage)

CBudgetCrossbarPage::CBudgetCrossbarPage(const BudgetCrossbarBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    for (const BudgetGroup& g : b.groups) {
        if (g.kind == BudgetGroup::Pca) continue;
        OnClicked(g.box, [this, &g] {
            TogglePeripheral(g.box, g.reg, g.mask, GroupPins(g));
            AfterSignalChange();
        });
    }
    for (int k = 0; k < 6; ++k)
        if (b.cexBoxes[k]) OnClicked(b.cexBoxes[k], [this, k] {
            OnCex(k);
            AfterSignalChange();
        });
    for (const BudgetPinRow& row : b.inputRows)
        for (int bit = 0; bit < 8; ++bit)
            if (row.ids[bit]) OnClicked(row.ids[bit], [this, &row, bit] {
                TogglePinMode(row.ids[bit], row.reg, Bit(bit), row.firstPin + bit);
                AfterSignalChange();
            });
    for (const BudgetPinRow& row : b.outputRows)
        for (int bit = 0; bit < 8; ++bit)
            if (row.ids[bit]) OnClicked(row.ids[bit], [this, &row, bit] {
                ToggleOutputMode(row.ids[bit], row.reg, Bit(bit));
                RefreshPreview();
            });
    if (b.extraButton) OnClicked(b.extraButton, [this] {
        ToggleOutputMode(b.extraButton, b.extraReg, b.extraMask);
        RefreshPreview();
    });
    OnClicked(b.enableBox, [this] {
        SetRegBits(IsChecked(b.enableBox), b.enableReg, 0x40);
        RefreshPreview();
    });
    OnClicked(b.weakPullUpBox, [this] {
        SetRegBits(IsChecked(b.weakPullUpBox), b.enableReg, 0x80);
        RefreshPreview();
    });
    OnClicked(b.lowPortBox, [this] {
        OnLowPortEmi();
        AfterSignalChange();
    });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

int CBudgetCrossbarPage::LowPortCost() const { return Multiplexed(b, &m_emi) ? 3 : 2; }

// Refused, or turned off: the low-port pins that were skipped come back.
void CBudgetCrossbarPage::OnLowPortEmi() {
    SetRegBits(IsChecked(b.lowPortBox), b.lowPortReg, b.lowPortMask);
    if (IsChecked(b.lowPortBox)) {
        const int cost = LowPortCost();
        if (assignedPins + analogPins + cost <= pinCount) {
            skip[6] = skip[7] = 1;
            if (cost == 3) skip[5] = 1;
            analogPins += cost;
            return;
        }
    }
    SetCheck(b.lowPortBox, false);
    SetRegBits(FALSE, b.lowPortReg, b.lowPortMask);
    for (int pin : {5, 6, 7})
        if (skip[pin]) {
            skip[pin] = 0;
            --analogPins;
        }
}

void CBudgetCrossbarPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, int(b.grid), grid);
}

bool CBudgetCrossbarPage::IsFourWire() const {
    return spiPeriph && RegBits(*spiPeriph, b.spi0cn, 0x0C);
}

int CBudgetCrossbarPage::GroupPins(const BudgetGroup& g) const {
    const int rows = int(g.rows.size());
    return g.kind == BudgetGroup::Spi && !IsFourWire() ? rows - 1 : rows;
}

int CBudgetCrossbarPage::CexField() const {
    for (const BudgetGroup& g : b.groups)
        if (g.kind == BudgetGroup::Pca && periph) return Field(*periph, g.reg, g.mask, b.pcaShift);
    return 0;
}

void CBudgetCrossbarPage::UpdateControls() {
    if (!periph) return;
    pinCount = b.pinCount ? b.pinCount(DeviceId()) : kPins;
    m_emi = Periph();
    if (CDeviceDocument* doc = b.emiId >= 0 ? GetDeviceDocument() : nullptr) doc->GetPeripheral(&m_emi, b.emiId);
    ShowItem(b.pcaLabel, true);
    assignedPins = analogPins = 0;
    for (const BudgetGroup& g : b.groups) {
        if (g.kind == BudgetGroup::Pca) {
            const int n = CexField();
            for (UINT box : b.cexBoxes) ShowItem(box, true);
            if (n > 6) continue;
            for (int k = 0; k < 6; ++k) {
                SetCheck(b.cexBoxes[k], k < n);
                if (CWnd* w = GetDlgItem(int(b.cexBoxes[k]))) w->EnableWindow(k <= n);
            }
            assignedPins += n;
            continue;
        }
        ShowItem(g.box, true);
        const bool on = TestRegBits(g.reg, g.mask);
        SetCheck(g.box, on);
        if (on) assignedPins += GroupPins(g);
    }
    CountAnalogPins();
    for (const BudgetPinRow& row : b.inputRows)
        for (int bit = 0; bit < 8; ++bit) {
            const bool digital = TestRegBits(row.reg, Bit(bit));
            SetCheck(row.ids[bit], digital);
            SetDlgItemText(int(row.ids[bit]), digital ? "D" : "A");
        }
    for (const BudgetPinRow& row : b.outputRows)
        for (int bit = 0; bit < 8; ++bit) {
            const bool pushPull = TestRegBits(row.reg, Bit(bit));
            SetCheck(row.ids[bit], pushPull);
            SetDlgItemText(int(row.ids[bit]), pushPull ? "P" : "O");
        }
    if (b.extraButton) {
        const bool pushPull = TestRegBits(b.extraReg, b.extraMask);
        SetCheck(b.extraButton, pushPull);
        SetDlgItemText(int(b.extraButton), pushPull ? "P" : "O");
    }
    SetCheck(b.lowPortBox, TestRegBits(b.lowPortReg, b.lowPortMask));
    UpdateEnables();
    SetCheck(b.enableBox, TestRegBits(b.enableReg, 0x40));
    SetCheck(b.weakPullUpBox, TestRegBits(b.enableReg, 0x80));
    if (b.extraButton && b.hideExtra && b.hideExtra(DeviceId())) {
        ShowItem(b.extraLabel, false);
        ShowItem(b.extraButton, false);
    }
    FillGrid();
}

void CBudgetCrossbarPage::CountAnalogPins() {
    for (int pin = 0; pin < kPins; ++pin)
        if (!InputRow(b, pin)) skip[pin] = 0;
    for (const BudgetPinRow& row : b.inputRows)
        for (int bit = 0; bit < 8; ++bit) {
            const bool analog = !TestRegBits(row.reg, Bit(bit));
            skip[row.firstPin + bit] = analog ? 1 : 0;
            if (analog) ++analogPins;
        }
    for (int pin : {5, 6, 7})
        if (LowPortSkipped(b, *periph, &m_emi, pin)) {
            skip[pin] = 1;
            ++analogPins;
        }
}

void CBudgetCrossbarPage::UpdateEnables() {
    auto enable = [this](UINT id, bool on) {
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(on);
    };
    const int used = assignedPins + analogPins;
    if (used == pinCount) {
        for (const BudgetGroup& g : b.groups)
            if (g.kind != BudgetGroup::Pca && !IsChecked(g.box)) enable(g.box, false);
        for (UINT box : b.cexBoxes)
            if (!IsChecked(box)) enable(box, false);
        for (const BudgetPinRow& row : b.inputRows)
            for (UINT id : row.ids)
                if (IsChecked(id)) enable(id, false);
    } else if (used < pinCount) {
        for (const BudgetGroup& g : b.groups)
            if (g.kind != BudgetGroup::Pca) enable(g.box, true);
        for (int k = 0; k < 6; ++k) enable(b.cexBoxes[k], k == 0 || IsChecked(b.cexBoxes[k - 1]));
        for (const BudgetPinRow& row : b.inputRows)
            for (UINT id : row.ids)
                if (IsChecked(id)) enable(id, true);
    }
    // The low-port box takes its pins only where they are left.
    if (b.lowPortBox) enable(b.lowPortBox, IsChecked(b.lowPortBox) || used + LowPortCost() <= pinCount);
}

void CBudgetCrossbarPage::InitGrid() {
    ClearPinGrid(grid);
    const long cols = grid.GetCols(0);
    for (long c = 1; c < cols; ++c) {
        grid.SetTextArray(c, FormatString("P%ld", (c - 1) / 8));
        grid.SetTextArray(cols + c, FormatString("%ld", (c - 1) % 8));
    }
    grid.SetTextArray(cols, "Pin I/O");
    long row = 2;
    for (const BudgetGroup& g : b.groups)
        for (size_t k = 0; k < g.rows.size(); ++k, ++row) {
            const bool nss = g.kind == BudgetGroup::Spi && k + 1 == g.rows.size() && !IsFourWire();
            grid.SetTextArray(row * cols, nss ? b.nssThreeWire : g.rows[k]);
        }
    grid.Refresh();
}

void CBudgetCrossbarPage::FillGrid() {
    if (!periph) return;
    grid.SetRedraw(FALSE);
    InitGrid();
    const long rows = grid.GetRows();
    auto paintSkipped = [&](int column) {
        for (long r = 2; r < rows; ++r) {
            grid.SetRow(r);
            grid.SetCol(column);
            grid.SetCellBackColor(kSkipped);
        }
    };
    int p = 1, r = 2;
    // The walk stops at the package's last pin: a loaded record may claim more than it has.
    auto assign = [&](int count) {
        for (int k = 0; k < count && p <= pinCount; ++k) {
            while (p <= pinCount && skip[p - 1]) paintSkipped(p++);
            if (p > pinCount) return;
            grid.SetRow(r);
            grid.SetCol(p);
            grid.SetCellBackColor(kAssigned);
            ++r;
            ++p;
        }
    };
    const bool fourWire = IsFourWire();
    const int cex = CexField();
    for (const BudgetGroup& g : b.groups) {
        const int taken = SignalRowsTaken(g, *periph, fourWire, cex);
        const int rowStart = r;
        assign(taken);
        r = rowStart + int(g.rows.size());
    }
    for (; p <= pinCount; ++p)
        if (skip[p - 1]) paintSkipped(p);
    grid.SetRedraw(TRUE);
}

void CBudgetCrossbarPage::TogglePeripheral(UINT box, int reg, BYTE mask, int pins) {
    if (IsChecked(box)) {
        assignedPins += pins;
        if (assignedPins + analogPins > pinCount) {
            assignedPins -= pins;
            SetCheck(box, false);
        } else {
            SetRegBits(TRUE, reg, mask);
        }
    } else {
        assignedPins -= pins;
        SetRegBits(FALSE, reg, mask);
    }
}

void CBudgetCrossbarPage::OnCex(int k) {
    const BudgetGroup* pca = nullptr;
    for (const BudgetGroup& g : b.groups)
        if (g.kind == BudgetGroup::Pca) pca = &g;
    if (!pca) return;
    SetRegField(pca->reg, pca->mask, 0);
    auto setField = [&](int n) { SetRegField(pca->reg, pca->mask, BYTE(n << b.pcaShift)); };
    if (IsChecked(b.cexBoxes[k])) {
        ++assignedPins;
        if (assignedPins + analogPins > pinCount) {
            --assignedPins;
            SetCheck(b.cexBoxes[k], false);
            setField(k);
        } else {
            setField(k + 1);
            if (k < 5)
                if (CWnd* w = GetDlgItem(int(b.cexBoxes[k + 1]))) w->EnableWindow(TRUE);
        }
    } else {
        --assignedPins;
        setField(k);
        for (int j = k + 1; j < 6; ++j) {
            if (IsChecked(b.cexBoxes[j])) {
                SetCheck(b.cexBoxes[j], false);
                --assignedPins;
            }
            if (CWnd* w = GetDlgItem(int(b.cexBoxes[j]))) w->EnableWindow(FALSE);
        }
    }
}

void CBudgetCrossbarPage::TogglePinMode(UINT id, int reg, BYTE mask, int pin) {
    if (IsChecked(id)) {
        --analogPins;
        skip[pin] = 0;
        SetRegBits(TRUE, reg, mask);
        SetDlgItemText(int(id), "D");
        return;
    }
    ++analogPins;
    if (assignedPins + analogPins > pinCount) {
        --analogPins;
        SetCheck(id, true);
        return;
    }
    skip[pin] = 1;
    SetRegBits(FALSE, reg, mask);
    SetDlgItemText(int(id), "A");
}

void CBudgetCrossbarPage::ToggleOutputMode(UINT id, int reg, BYTE mask) {
    const bool on = IsChecked(id);
    SetRegBits(on, reg, mask);
    SetDlgItemText(int(id), on ? "P" : "O");
}

void CBudgetCrossbarPage::AfterSignalChange() {
    UpdateEnables();
    FillGrid();
    RefreshPreview();
}

void CBudgetCrossbarPage::AskToEnableCrossbar() {
    auto changed = [&](int pos, BYTE mask) {
        Reg* r = RegAt(pos);
        return r && ((r->value ^ r->resetValue) & mask) != 0;
    };
    bool used = changed(b.enableReg, 0x7F);
    for (int pos : b.questionRegs) used = used || changed(pos, 0xFF);
    if (!used || TestRegBits(b.enableReg, 0x40)) return;
    if (MessageBox("You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not enabled the "
                   "crossbar,\n would you like to do so now?",
                   "", MB_YESNO) == IDYES)
        SetRegBits(TRUE, b.enableReg, 0x40);
}

void CBudgetCrossbarPage::OnOK() {
    if (periph) {
        AskToEnableCrossbar();
        pinCount = b.pinCount ? b.pinCount(DeviceId()) : kPins;
        periph->cPrefix = BudgetPinTable(b, *periph, IsFourWire(), pinCount, 0, &m_emi);
        periph->asmPrefix = BudgetPinTable(b, *periph, IsFourWire(), pinCount, 1, &m_emi);
    }
    CPropertyPage::OnOK();
}

void CBudgetCrossbarPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    for (int pos = 0; pos < b.resetCount; ++pos)
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    UpdateControls();
    RefreshPreview();
}

// ---- Template ---------------------------------------------------------------------------------

namespace {
constexpr int kGridX = 72, kGridY = 18;
}

int BudgetColumnX(int column) { return kGridX + 38 + (column * 1535 + 50) / 100; }
int BudgetRowY(int row) { return kGridY + (row * 986 + 50) / 100; }

DlgTemplate BudgetCrossbarTemplate(const BudgetCrossbarBinding& b, int cx, int cy, const BudgetLegend& legend,
                                   std::vector<DlgItem> extra, UINT previewId) {
    using namespace dlg;
    const DWORD pushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
    std::vector<DlgItem> items;
    int rows = 2;
    for (const BudgetGroup& g : b.groups) rows += int(g.rows.size());
    items.push_back(At(Grid(b.grid, rows, 1 + CBudgetCrossbarPage::kPins), kGridX, kGridY,
                       BudgetColumnX(CBudgetCrossbarPage::kPins) - kGridX + 4, BudgetRowY(rows) - kGridY + 2));
    // Each box at the height of its first row; the PCA's boxes one per row under the "PCA" label.
    int row = 2;
    for (const BudgetGroup& g : b.groups) {
        const int y = BudgetRowY(row) + 1;
        if (g.kind == BudgetGroup::Pca) {
            items.push_back(At(Label("PCA", b.pcaLabel), 14, y + 20, 30, 8));
            for (int k = 0; k < 6; ++k) items.push_back(At(Check(b.cexBoxes[k], ""), 58, BudgetRowY(row + k) + 1, 10, 8));
        } else {
            items.push_back(At(Check(g.box, g.caption), *g.caption ? 14 : 58, y, *g.caption ? 54 : 10, 8));
        }
        row += int(g.rows.size());
    }
    const int buttonsY = BudgetRowY(rows) + 6;
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 6, buttonsY + 2, 104, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 6, buttonsY + 14, 104, 8));
    for (const BudgetPinRow& r : b.inputRows)
        for (int bit = 0; bit < 8; ++bit)
            items.push_back(At(Check(r.ids[bit], "D", pushLike), BudgetColumnX(r.firstPin + bit), buttonsY, 12, 11));
    for (const BudgetPinRow& r : b.outputRows)
        for (int bit = 0; bit < 8; ++bit)
            items.push_back(At(Check(r.ids[bit], "O", pushLike), BudgetColumnX(r.firstPin + bit), buttonsY + 12, 12, 11));
    const int sideX = BudgetColumnX(CBudgetCrossbarPage::kPins) + 12;
    items.push_back(At(Check(b.enableBox, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), sideX, 20, 50, 18));
    items.push_back(At(Check(b.weakPullUpBox, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), sideX, 44, 50, 18));
    if (b.lowPortBox)
        items.push_back(At(Check(b.lowPortBox, "Enable Low Port EMI", BS_AUTOCHECKBOX | BS_MULTILINE), sideX, 80, 50, 18));
    // The further button under the last port's columns, its label left of it.
    if (b.extraButton) {
        const int x = BudgetColumnX(CBudgetCrossbarPage::kPins - 1);
        items.push_back(At(Label(b.extraText, b.extraLabel, SS_RIGHT), x - 72, buttonsY + 28, 68, 8));
        items.push_back(At(Check(b.extraButton, "O", pushLike), x, buttonsY + 26, 12, 11));
    }
    items.push_back(At(Picture(legend.assignedBitmap, legend.assignedPicture), sideX, 120, 10, 8));
    items.push_back(At(Label("Assigned"), sideX + 14, 120, 40, 8));
    items.push_back(At(Picture(legend.skippedBitmap, legend.skippedPicture), sideX, 132, 10, 8));
    items.push_back(At(Label("Skipped"), sideX + 14, 132, 40, 8));
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), sideX, 150, 54, 42));
    for (DlgItem& item : extra) items.push_back(std::move(item));
    const int groupCy = buttonsY + 46;
    std::vector<DlgItem> page = {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, cx - 14, groupCy)};
    return layout::Page(b.dialogId, "Priority Crossbar", cx, cy, std::move(page), previewId, groupCy + 12);
}

} // namespace pages
