/*
 * Hands crossbar signals to port pins in the order of the binding's groups, passing over analog
 * and external memory pins, and presents the result as a coloured grid, as pin tables and as a
 * dialog template. Click handlers change register bits and the cached counts, then
 * AfterSignalChange refreshes enables, grid and preview. assignedPins, analogPins and skip mirror
 * the registers, so code that rewrites registers in bulk must call UpdateControls to rebuild them.
 * On a scrolled page m_h and m_v select the half of the pins and of the signal rows on view; the
 * assignment itself covers them all.
 */
#include "BudgetCrossbarPage.h"

#include "CrossbarPage.h"
#include "DeviceDocument.h"
#include "DeviceView.h"
#include "Layout.h"
#include "PortIORun.h"
#include "SheetCommon.h"
#include "SheetUnits.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace pages {

namespace {

BYTE Bit(int bit) { return BYTE(1u << bit); }

// True when at least one bit of the mask is set, not necessarily all: value 0x04 under mask 0x0C
// is true. A position outside the record, such as -1, reads as clear.
bool RegBits(const Periph& p, int pos, BYTE mask) {
    return pos >= 0 && pos < int(p.regs.size()) && (p.regs[size_t(pos)].value & mask) != 0;
}

// Value 0x1A with mask 0x38 and shift 3 gives 0x18 >> 3 = 3. A position outside the record gives
// 0.
int Field(const Periph& p, int pos, BYTE mask, int shift) {
    return pos >= 0 && pos < int(p.regs.size()) ? (p.regs[size_t(pos)].value & mask) >> shift : 0;
}

// The input-mode row of a pin; null for a pin without an input-mode bit.
const BudgetPinRow* InputRow(const BudgetCrossbarBinding& b, int pin) {
    // A row covers eight pins from its first one, so a row with firstPin 8 answers for pins 8 to
    // 15. The pointer leads into the binding and is valid as long as its rows stay in place.
    for (const BudgetPinRow& row : b.inputRows)
        if (pin >= row.firstPin && pin < row.firstPin + 8) return &row;
    return nullptr;
}

// A clear bit means analog. A pin without an input row counts as digital, while a row whose
// register lies outside the record makes its pins analog, because RegBits then reads as clear.
bool IsAnalog(const BudgetCrossbarBinding& b, const Periph& portIO, int pin) {
    const BudgetPinRow* row = InputRow(b, pin);
    return row && !RegBits(portIO, row->reg, Bit(pin - row->firstPin));
}

// The pins the low-port external memory takes: 2 non-multiplexed (/RD, /WR), else 3 (ALE too).
int EmiCost(const BudgetCrossbarBinding& b, const Periph* emi) { return emi && RegBits(*emi, b.emiConfig, 0x10) ? 2 : 3; }

bool EmiSkips(const BudgetCrossbarBinding& b, const Periph& portIO, const Periph* emi, int pin) {
    if (!b.emiBox || !RegBits(portIO, b.enableReg, b.emiMask)) return false;
    // Pins 6 and 7 go in both modes, pin 5 only when the memory costs three pins. OnEmiBox marks
    // the same pins as 8 - cost to 7, and the two must agree.
    return pin == 6 || pin == 7 || (pin == 5 && EmiCost(b, emi) == 3);
}

// The rows of a group that carry a pin: SPI's last one only in four-wire mode, the PCA's first n.
int SignalRowsTaken(const BudgetGroup& g, const Periph& portIO, bool fourWire, int cexField) {
    switch (g.kind) {
    // An SPI group of four rows yields four signals in four-wire mode and three otherwise. The
    // dropped signal must be the group's last row, since callers take rows from the front.
    case BudgetGroup::Spi: return RegBits(portIO, g.reg, g.mask) ? int(g.rows.size()) - (fourWire ? 0 : 1) : 0;
    // The field holds a count of modules, not a bit per module. A count above the group's rows
    // takes no pins at all: 7 in a group of six rows gives 0, not 6.
    case BudgetGroup::Pca: return cexField <= int(g.rows.size()) ? cexField : 0;
    case BudgetGroup::Plain: break;
    }
    return RegBits(portIO, g.reg, g.mask) ? int(g.rows.size()) : 0;
}

} // namespace

// Works in two passes: the active signals are listed in priority order, then each pin that is not
// skipped takes the next one. With signals A and B and pin 0 analog, pin 0 is skipped, pin 1 gets
// A, pin 2 gets B and the later pins are unassigned. Signals left over when the pins run out do
// not appear.
std::vector<CString> BudgetPinSignals(const BudgetCrossbarBinding& b, const Periph& portIO, bool fourWire,
                                      int pinCount, const Periph* emi) {
    std::vector<const char*> walk;
    for (const BudgetGroup& g : b.groups) {
        const int field = g.kind == BudgetGroup::Pca ? Field(portIO, g.reg, g.mask, b.pcaShift) : 0;
        const int taken = SignalRowsTaken(g, portIO, fourWire, field);
        // The count comes from the group's rows but indexes its texts, so a group needs at least
        // as many texts as rows.
        for (int k = 0; k < taken; ++k) walk.push_back(g.texts[size_t(k)]);
    }
    std::vector<CString> texts;
    size_t next = 0;
    for (int pin = 0; pin < pinCount; ++pin) {
        if (IsAnalog(b, portIO, pin) || EmiSkips(b, portIO, emi, pin))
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
        // A blank line separates the ports: it goes before pins 8, 16 and so on, but not before
        // pin 0.
        if (pin > 0 && pin % 8 == 0) text += "\r\n";
        bool pushPull = false;
        // The output row is found by the first pin of the port, so a row's firstPin must be a
        // multiple of 8. Pin 13 looks for firstPin 8 and tests bit 5. A pin without such a row is
        // listed as open-drain.
        for (const BudgetPinRow& row : b.outputRows)
            if (row.firstPin == pin / 8 * 8) pushPull = RegBits(portIO, row.reg, Bit(pin % 8));
        const char* input = InputRow(b, pin) && IsAnalog(b, portIO, pin) ? "Analog" : "Digital";
        text += FormatString("%sP%d.%d%s%s%s\r\n", asmFlag ? "    ; " : "    // ", pin / 8, pin % 8,
                             signals[size_t(pin)].c_str(), pushPull ? "Push-Pull,  " : "Open-Drain, ", input);
    }
    text += "\r\n";
    // A binding without a suffix for the chosen language ends the table with the blank line alone.
    if (const char* suffix = asmFlag ? b.asmSuffix : b.cSuffix) {
        text += suffix;
        text += "\r\n";
    }
    return text;
}

IMPLEMENT_DYNAMIC(CBudgetCrossbarPage, CBoundPage)

BEGIN_MESSAGE_MAP(CBudgetCrossbarPage, CBoundPage)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

CBudgetCrossbarPage::CBudgetCrossbarPage(const BudgetCrossbarBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    int firstRow = 0;
    for (const BudgetGroup& g : b.groups) {
        // The number of signal rows before each group, used later to tell whether the group is in
        // the window. Groups of 2, 4 and 2 rows start at 0, 2 and 6. The PCA group is counted too,
        // which is why the row is advanced before the loop skips it.
        m_firstRows.push_back(firstRow);
        firstRow += int(g.rows.size());
        if (g.kind == BudgetGroup::Pca) continue;
        // The handler keeps a reference to the group, so b.groups must not be resized while the
        // page lives. GroupPins is evaluated at the click, so the SPI mode of that moment decides
        // the cost.
        OnClicked(g.box, [this, &g] {
            TogglePeripheral(g.box, g.reg, g.mask, GroupPins(g));
            AfterSignalChange();
        });
    }
    // The PCA has one box per module instead of one per group. An id of 0 marks a module the
    // family lacks.
    for (int k = 0; k < 6; ++k)
        if (b.cexBoxes[k]) OnClicked(b.cexBoxes[k], [this, k] {
            OnCex(k);
            AfterSignalChange();
        });
    // A button shared by two rows is bound once; the click goes to the row the window shows.
    std::vector<UINT> bound;
    auto bindOnce = [&](UINT id, void (CBudgetCrossbarPage::*fn)(UINT)) {
        // The list serves input and output rows together, so an id gets one handler, from the row
        // that is met first.
        if (!id || std::find(bound.begin(), bound.end(), id) != bound.end()) return;
        bound.push_back(id);
        OnClicked(id, [this, id, fn] { (this->*fn)(id); });
    };
    for (const BudgetPinRow& row : b.inputRows)
        for (UINT id : row.ids) bindOnce(id, &CBudgetCrossbarPage::OnInputButton);
    for (const BudgetPinRow& row : b.outputRows)
        for (UINT id : row.ids) bindOnce(id, &CBudgetCrossbarPage::OnOutputButton);
    if (b.emiBox) OnClicked(b.emiBox, [this] {
        OnEmiBox();
        AfterSignalChange();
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
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

void CBudgetCrossbarPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    // A full-size page has no scroll bars, and DDX_Control fails on a control the dialog does not
    // contain. The grid is always required.
    if (b.hscroll) DDX_Control(dx, int(b.hscroll), horizontal);
    if (b.vscroll) DDX_Control(dx, int(b.vscroll), vertical);
    DDX_Control(dx, int(b.grid), grid);
}

bool CBudgetCrossbarPage::IsFourWire() const {
    // Either of the two mode bits selects four wires. Without an SPI record the page assumes
    // three.
    return spiPeriph && RegBits(*spiPeriph, b.spi0cn, 0x0C);
}

// The cost that ticking a box adds to assignedPins. It must follow the same SPI rule as
// SignalRowsTaken, or the count would disagree with the pins coloured in the grid.
int CBudgetCrossbarPage::GroupPins(const BudgetGroup& g) const {
    const int rows = int(g.rows.size());
    return g.kind == BudgetGroup::Spi && !IsFourWire() ? rows - 1 : rows;
}

// Returns the raw field, which may exceed the number of PCA rows. Callers compare it with the rows
// before they use it as a count, or leave that to SignalRowsTaken.
int CBudgetCrossbarPage::CexField() const {
    for (const BudgetGroup& g : b.groups)
        if (g.kind == BudgetGroup::Pca && periph) return Field(*periph, g.reg, g.mask, b.pcaShift);
    return 0;
}

bool CBudgetCrossbarPage::Shown(const BudgetPinRow& row) const { return b.window.PinVisible(row.firstPin, m_h); }

bool CBudgetCrossbarPage::Shown(size_t group) const { return b.window.RowVisible(m_firstRows[group], m_v); }

bool CBudgetCrossbarPage::CexShown(size_t group, int k) const {
    // With cexByRow a box follows the row of its own signal, so the PCA's boxes can be split
    // between the two windows. Otherwise they all follow the group's first row.
    return b.cexByRow ? b.window.RowVisible(m_firstRows[group] + k, m_v) : Shown(group);
}

// Rebuilds the whole page from the registers, and the order matters. The scroll position is
// settled before anything that depends on the window, the counts before UpdateEnables, and the
// skip marks before FillGrid. The check marks also precede UpdateEnables, which reads them back
// from the controls.
void CBudgetCrossbarPage::UpdateControls() {
    if (!periph) return;
    pinCount = b.pinCount ? b.pinCount(DeviceId()) : kPins;
    // Every activation starts at the first pins and the first signal rows.
    m_h = m_v = 0;
    // A bar with id 0 was not attached to a window in DoDataExchange and must not be touched. The
    // range has two positions, one for each half.
    for (auto [id, bar] : {std::pair{b.hscroll, &horizontal}, std::pair{b.vscroll, &vertical}})
        if (id) {
            bar->SetScrollRange(0, 1);
            bar->SetScrollPos(0);
        }
    ShowRegion();
    ShowPeripheralChecks();
    // Both counts must start at zero, because the loop below and CountAnalogPins add to them.
    assignedPins = analogPins = 0;
    for (const BudgetGroup& g : b.groups) {
        if (g.kind == BudgetGroup::Pca) {
            // A PCA field above the group's rows adds nothing, just as SignalRowsTaken gives it no
            // pins.
            if (const int n = CexField(); n <= int(g.rows.size())) assignedPins += n;
        } else if (TestRegBits(g.reg, g.mask)) {
            assignedPins += GroupPins(g);
        }
    }
    CountAnalogPins();
    ShowPinButtons();
    if (b.extraButton) {
        const bool pushPull = TestRegBits(b.extraReg, b.extraMask);
        SetCheck(b.extraButton, pushPull);
        SetDlgItemText(int(b.extraButton), pushPull ? "P" : "O");
    }
    if (b.emiBox) SetCheck(b.emiBox, TestRegBits(b.enableReg, b.emiMask));
    UpdateEnables();
    SetCheck(b.enableBox, TestRegBits(b.enableReg, 0x40));
    SetCheck(b.weakPullUpBox, TestRegBits(b.enableReg, 0x80));
    if (b.extraButton && b.hideExtra && b.hideExtra(DeviceId())) {
        ShowItem(b.extraLabel, false);
        ShowItem(b.extraButton, false);
    }
    FillGrid();
}

void CBudgetCrossbarPage::ShowPeripheralChecks() {
    if (!periph) return;
    for (size_t i = 0; i < b.groups.size(); ++i) {
        const BudgetGroup& g = b.groups[i];
        const bool shown = Shown(i);
        if (g.kind == BudgetGroup::Pca) {
            ShowItem(b.pcaLabel, shown);
            for (int k = 0; k < 6; ++k) ShowItem(b.cexBoxes[k], CexShown(i, k));
            const int n = CexField();
            // With an out-of-range count the boxes are shown or hidden, but keep their checks and
            // enabled state.
            if (n > int(g.rows.size())) continue;
            for (int k = 0; k < 6; ++k) {
                // With n = 2, boxes 0 and 1 are checked and boxes 0 to 2 enabled. The user can
                // thus add the next module but not leave a gap, since the register stores only a
                // count. UpdateEnables may afterwards disable the free box at the pin limit.
                SetCheck(b.cexBoxes[k], k < n);
                if (CWnd* w = GetDlgItem(int(b.cexBoxes[k]))) w->EnableWindow(k <= n);
            }
            continue;
        }
        ShowItem(g.box, shown);
        SetCheck(g.box, TestRegBits(g.reg, g.mask));
    }
}

void CBudgetCrossbarPage::ShowPinButtons() {
    if (!periph) return;
    // A button that two rows share shows while either of them is in the window.
    std::vector<UINT> shownIds;
    for (const BudgetPinRow& row : b.inputRows)
        if (Shown(row)) shownIds.insert(shownIds.end(), std::begin(row.ids), std::end(row.ids));
    for (const BudgetPinRow& row : b.inputRows) {
        const bool shown = Shown(row);
        for (int bit = 0; bit < 8; ++bit) {
            ShowItem(row.ids[bit], std::find(shownIds.begin(), shownIds.end(), row.ids[bit]) != shownIds.end());
            // Only the row in the window writes to its buttons. Otherwise a hidden row sharing
            // them would replace the visible pins' state with its own.
            if (!shown) continue;
            const bool digital = TestRegBits(row.reg, Bit(bit));
            SetCheck(row.ids[bit], digital);
            SetDlgItemText(int(row.ids[bit]), digital ? "D" : "A");
        }
    }
    // Output buttons are not hidden here, only relabelled for the rows in the window. On the page
    // made by ScrolledBudgetCrossbar the same eight buttons stand for pins 0 to 7 and then for
    // pins 16 to 23.
    for (const BudgetPinRow& row : b.outputRows) {
        if (!Shown(row)) continue;
        for (int bit = 0; bit < 8; ++bit) {
            const bool pushPull = TestRegBits(row.reg, Bit(bit));
            SetCheck(row.ids[bit], pushPull);
            SetDlgItemText(int(row.ids[bit]), pushPull ? "P" : "O");
        }
    }
}

void CBudgetCrossbarPage::ShowRegion() {
    if (!Windowed()) return;
    for (UINT id : b.regionPictures) ShowItem(id, false);
    // The four pictures are ordered by pin half first, then by row half: the second pins with the
    // first rows give index 1, the second half of both gives 3. All are hidden first, so that
    // exactly one remains.
    ShowItem(b.regionPictures[m_h + 2 * m_v], true);
    for (int h = 0; h < 2; ++h)
        for (UINT id : b.windowTexts[h]) ShowItem(id, h == m_h);
}

void CBudgetCrossbarPage::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    OnScroll(true, code, pos);
    CPropertyPage::OnHScroll(code, pos, bar);
}

void CBudgetCrossbarPage::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    OnScroll(false, code, pos);
    CPropertyPage::OnVScroll(code, pos, bar);
}

// Down, page down and bottom show the second half, up, page up and top the first, the thumb its
// position; the end of a scroll changes nothing.
void CBudgetCrossbarPage::OnScroll(bool pins, UINT code, UINT pos) {
    // SB_ENDSCROLL is 8, one past SB_BOTTOM, the last code that moves the position. Full-size
    // pages have nothing to scroll.
    if (!Windowed() || !periph || code > 7) return;
    int& position = pins ? m_h : m_v;
    // The thumb position is cut to 0 or 1, so anything above zero means the second half.
    position = xbar::ScrollPosition(int(code), int(pos) > 0 ? 1 : 0, position);
    (pins ? horizontal : vertical).SetScrollPos(position);
    ShowRegion();
    if (pins)
        ShowPinButtons();
    else
        ShowPeripheralChecks();
    // Comes after the checks have been redrawn, because it reads them from the controls and
    // because ShowPeripheralChecks sets the PCA boxes' enabled state without regard to the pin
    // limit.
    UpdateEnables();
    FillGrid();
}

void CBudgetCrossbarPage::OnInputButton(UINT id) {
    for (const BudgetPinRow& row : b.inputRows) {
        // A button id can occur in two rows, and this test picks the pin on view. If pins 3 and 19
        // share a button, a click in the second window changes pin 19. Returning at the match
        // keeps one click from toggling a second pin.
        if (!Shown(row)) continue;
        for (int bit = 0; bit < 8; ++bit)
            if (row.ids[bit] == id) {
                TogglePinMode(id, row.reg, Bit(bit), row.firstPin + bit);
                AfterSignalChange();
                return;
            }
    }
}

void CBudgetCrossbarPage::OnOutputButton(UINT id) {
    for (const BudgetPinRow& row : b.outputRows) {
        if (!Shown(row)) continue;
        for (int bit = 0; bit < 8; ++bit)
            if (row.ids[bit] == id) {
                ToggleOutputMode(id, row.reg, Bit(bit));
                // The output mode does not change which signal a pin carries, so counts, enables
                // and grid stay as they are.
                RefreshPreview();
                return;
            }
    }
}

// Adds to analogPins without clearing it, so the caller must zero the count first. It also
// rewrites the skip marks, including those of pins that have no input row.
void CBudgetCrossbarPage::CountAnalogPins() {
    for (int pin = 0; pin < kPins; ++pin)
        if (!InputRow(b, pin)) skip[pin] = 0;
    for (const BudgetPinRow& row : b.inputRows)
        for (int bit = 0; bit < 8; ++bit) {
            const bool analog = !TestRegBits(row.reg, Bit(bit));
            skip[row.firstPin + bit] = analog ? 1 : 0;
            if (analog) ++analogPins;
        }
    // Memory pins are counted with the analog ones, since the walk passes over both in the same
    // way. The loop covers the only pins EmiSkips can name.
    for (int pin = 5; pin < 8; ++pin)
        if (periph && EmiSkips(b, *periph, emiPeriph, pin)) {
            skip[pin] = 1;
            ++analogPins;
        }
}

int CBudgetCrossbarPage::EmiPins() const { return EmiCost(b, emiPeriph); }

// The low-port memory takes its pins while they fit; else the box goes back off.
void CBudgetCrossbarPage::OnEmiBox() {
    const bool on = IsChecked(b.emiBox);
    SetRegBits(on, b.enableReg, b.emiMask);
    const int cost = EmiPins();
    // The memory needs its full cost in free pins. With 32 pins, 29 in use and a cost of 3 it fits
    // exactly; with 30 in use it is refused.
    if (on && assignedPins + analogPins + cost <= pinCount) {
        for (int pin = 8 - cost; pin < 8; ++pin) skip[pin] = 1;
        analogPins += cost;
        return;
    }
    // Reached when the box is cleared and also when a tick is refused, so box and register bit end
    // up off in both cases. Testing skip keeps an unmarked pin out of the subtraction: a two-pin
    // memory leaves pin 5 unmarked, for example.
    SetCheck(b.emiBox, false);
    SetRegBits(FALSE, b.enableReg, b.emiMask);
    for (int pin = 5; pin < 8; ++pin)
        if (skip[pin]) {
            skip[pin] = 0;
            --analogPins;
        }
}

// At full size: below the limit everything that can take a pin is enabled, at the limit every
// unchecked box and every digital pin button disabled. A window first enables its own controls,
// then applies the limit to them.
void CBudgetCrossbarPage::UpdateEnables() {
    auto enable = [this](UINT id, bool on) {
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(on);
    };
    const int used = assignedPins + analogPins;
    // A window runs this step even at the limit, because scrolling brings other controls into view
    // whose enabled state may be stale. The next step then takes back what the limit forbids.
    if (Windowed() || used < pinCount) {
        for (size_t i = 0; i < b.groups.size(); ++i) {
            const BudgetGroup& g = b.groups[i];
            if (g.kind == BudgetGroup::Pca) {
                // A module's box opens once the one before it is checked. This keeps the checked
                // boxes a gapless run from 0, which OnCex relies on when it turns a box number
                // into a count.
                for (int k = 0; k < 6; ++k)
                    if (CexShown(i, k)) enable(b.cexBoxes[k], k == 0 || IsChecked(b.cexBoxes[k - 1]));
            } else if (Shown(i)) {
                enable(g.box, true);
            }
        }
        // A checked pin button means digital, and switching it to analog would use up a pin.
        // Analog buttons need no such handling, since clicking one frees a pin.
        for (const BudgetPinRow& row : b.inputRows)
            for (UINT id : row.ids)
                if (IsChecked(id)) enable(id, true);
        if (b.emiBox && !IsChecked(b.emiBox)) enable(b.emiBox, true);
    }
    if (used == pinCount) {
        for (size_t i = 0; i < b.groups.size(); ++i) {
            const BudgetGroup& g = b.groups[i];
            if (g.kind == BudgetGroup::Pca) {
                for (int k = 0; k < 6; ++k)
                    if (CexShown(i, k) && !IsChecked(b.cexBoxes[k])) enable(b.cexBoxes[k], false);
            } else if (Shown(i) && !IsChecked(g.box)) {
                enable(g.box, false);
            }
        }
        for (const BudgetPinRow& row : b.inputRows)
            if (Shown(row))
                for (UINT id : row.ids)
                    if (IsChecked(id)) enable(id, false);
    }
    // The memory box needs room for all its pins.
    if (b.emiBox && !IsChecked(b.emiBox) && (used == pinCount || used > pinCount - EmiPins())) enable(b.emiBox, false);
}

void CBudgetCrossbarPage::InitGrid() {
    ClearPinGrid(grid);
    grid.SetColWidth(0, 0, b.captionTwips);
    const long cols = grid.GetCols(0);
    for (int pin = 0; pin < kPins; ++pin) {
        const long c = b.window.Column(pin, m_h);
        // The column test matters because cells are addressed by one running index: a column past
        // the end would write into the next grid row.
        if (!b.window.PinVisible(pin, m_h) || c >= cols) continue;
        grid.SetTextArray(c, FormatString("P%d", pin / 8));
        // Cell index is row * cols + column, so adding cols moves to the second heading row. The
        // port number stands in the first row, the pin number below it.
        grid.SetTextArray(cols + c, FormatString("%d", pin % 8));
    }
    grid.SetTextArray(cols, "Pin I/O");
    int row = 0;
    // The row number advances in the loop header, so rows outside the window are counted although
    // the body skips them.
    for (const BudgetGroup& g : b.groups)
        for (size_t k = 0; k < g.rows.size(); ++k, ++row) {
            if (!b.window.RowVisible(row, m_v)) continue;
            // In three-wire mode the last SPI row still occupies its place but shows another
            // caption, because it takes no pin.
            const bool nss = g.kind == BudgetGroup::Spi && k + 1 == g.rows.size() && !IsFourWire();
            grid.SetTextArray(b.window.GridRow(row, m_v) * cols, nss ? b.nssThreeWire : g.rows[k]);
        }
    grid.Refresh();
}

// The walk over every pin and signal row; only what falls into the window is coloured.
void CBudgetCrossbarPage::FillGrid() {
    if (!periph) return;
    // Redrawing stays off while cells are coloured one by one. It must be switched on again at the
    // end, so a return added in between would leave the grid frozen.
    grid.SetRedraw(FALSE);
    InitGrid();
    const long rows = grid.GetRows();
    // Colours the pin's whole column below the two heading rows. The argument counts pins from 1,
    // so the pin number is column - 1.
    auto paintSkipped = [&](int column) {
        if (!b.window.PinVisible(column - 1, m_h)) return;
        for (long r = 2; r < rows; ++r) {
            grid.SetRow(r);
            grid.SetCol(b.window.Column(column - 1, m_h));
            grid.SetCellBackColor(kSkipped);
        }
    };
    // p is the pin counted from 1 and r the signal row plus the two heading rows, both in
    // full-size terms. GridRow and Column turn them into cells of the window.
    int p = 1, r = 2;
    // The walk stops at the package's last pin: a loaded record may claim more than it has.
    auto assign = [&](int count) {
        for (int k = 0; k < count && p <= pinCount; ++k) {
            while (p <= pinCount && skip[p - 1]) paintSkipped(p++);
            if (p > pinCount) return;
            // Only the painting depends on the window; p and r advance regardless. A scrolled view
            // therefore shows the same assignment as the full grid.
            if (b.window.PinVisible(p - 1, m_h) && b.window.RowVisible(r - 2, m_v)) {
                grid.SetRow(b.window.GridRow(r - 2, m_v));
                grid.SetCol(b.window.Column(p - 1, m_h));
                grid.SetCellBackColor(kAssigned);
            }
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
        // Jumps to the next group's first row however many signals were taken. A PCA group of six
        // rows with three modules in use still moves r by 6.
        r = rowStart + int(g.rows.size());
    }
    // Skipped pins behind the last assigned one were not reached by the walk and are coloured
    // here.
    for (; p <= pinCount; ++p)
        if (skip[p - 1]) paintSkipped(p);
    // A window's rows past the last signal are greyed.
    if (Windowed()) {
        const long cols = grid.GetCols(0);
        // At this point r - 2 is the total number of signal rows. With 20 signals and windows of
        // 12 rows, the second window covers rows 12 to 23 and rows 20 to 23 are greyed. Column 0
        // keeps its colour because it holds the captions.
        for (int row = b.window.rowStep * m_v; row < b.window.rowStep * m_v + b.window.rowCount; ++row) {
            if (row < r - 2) continue;
            grid.SetRow(b.window.GridRow(row, m_v));
            for (long c = 1; c < cols; ++c) {
                grid.SetCol(c);
                grid.SetCellBackColor(kUnused);
            }
        }
    }
    grid.SetRedraw(TRUE);
}

// The box has already changed when the click arrives. A tick is tried on the count first: with 31
// of 32 pins used, a two-pin peripheral gives 33, so the count and the box are put back and the
// register is never written. Clearing must subtract what ticking added, or assignedPins drifts
// until UpdateControls counts again.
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
    // Box k stands for a count of k + 1, as the boxes below it are already checked. When no pin is
    // free, the count goes back to k.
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
        // Clearing a box also clears the ones above it, each returning its pin. With boxes 0 to 3
        // checked, clearing box 1 writes 1 to the field, unchecks 2 and 3 and lowers assignedPins
        // by 3 in all.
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
    // Becoming digital frees a pin, so no limit is checked.
    if (IsChecked(id)) {
        --analogPins;
        skip[pin] = 0;
        SetRegBits(TRUE, reg, mask);
        SetDlgItemText(int(id), "D");
        return;
    }
    ++analogPins;
    // An analog pin uses up room because the crossbar passes over it. The test comes before skip,
    // register and caption change, so a refusal needs only the count and the check mark restored,
    // and the button still reads D.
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

// To be called once the registers, counts and skip marks are up to date, since the enables depend
// on the counts and the grid on the marks and register bits.
void CBudgetCrossbarPage::AfterSignalChange() {
    UpdateEnables();
    FillGrid();
    RefreshPreview();
}

void CBudgetCrossbarPage::AskToEnableCrossbar() {
    // Compares with the reset value rather than with zero, so a register whose default has bits
    // set does not count as used.
    auto changed = [&](int pos, BYTE mask) {
        Reg* r = RegAt(pos);
        return r && ((r->value ^ r->resetValue) & mask) != 0;
    };
    // Mask 0x7F leaves out bit 7, the weak pull-up switch: changing that alone does not bring up
    // the question.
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
        // Taken afresh, so the tables do not depend on an earlier UpdateControls. Both are built
        // from the registers, not from the controls.
        pinCount = b.pinCount ? b.pinCount(DeviceId()) : kPins;
        periph->cPrefix = BudgetPinTable(b, *periph, IsFourWire(), pinCount, 0, emiPeriph);
        periph->asmPrefix = BudgetPinTable(b, *periph, IsFourWire(), pinCount, 1, emiPeriph);
    }
    CPropertyPage::OnOK();
}

void CBudgetCrossbarPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    for (int pos = 0; pos < b.resetCount; ++pos)
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    // The counts, skip marks and check marks are out of date after the registers change in bulk.
    // This rebuilds them and also returns a scrolled page to its first window.
    UpdateControls();
    RefreshPreview();
}

// ---- Template ---------------------------------------------------------------------------------

namespace {

// The grid's cells are whole pixels of the sheets' dialog units; a place in pixels is reached by
// the first dialog unit at or after it.
using sheet::DluX, sheet::DluY, sheet::kPixelsPerDluX, sheet::kPixelsPerDluY;
// Converts the cell sizes at 15 twips per pixel. Integer division gives columns of 23 pixels and
// rows of 16.
constexpr int kColumnPixels = 350 / 15, kRowPixels = 240 / 15, kGridFrame = 1;
constexpr int kButtonCx = 12, kBoxCy = 8;

struct GridPlace {
    int x, y; // the grid control
    int captionPixels;

    static GridPlace Of(const BudgetCrossbarBinding& b) {
        return {b.window.pinColumns ? 64 : 72, 18, b.captionTwips / 15};
    }
    // Pixels from the dialog's left edge to grid column `column`, and from its top to grid row `row`.
    double Left(int column) const {
        // Column 0 is the caption column and pin columns follow at 23-pixel steps, so column 3
        // starts 46 pixels after the captions end. The grid's own offset is cut to whole pixels
        // before the frame is added.
        return int(x * kPixelsPerDluX) + kGridFrame + (column ? captionPixels + (column - 1) * kColumnPixels : 0);
    }
    double Top(int row) const { return int(y * kPixelsPerDluY) + kGridFrame + row * kRowPixels; }
    // The control's size: its cells and frame.
    int Cx(int columns) const { return DluX(captionPixels + columns * kColumnPixels + 2 * kGridFrame); }
    int Cy(int rows) const { return DluY(rows * kRowPixels + 2 * kGridFrame); }
    // A control `cx` wide centred under a pin column, `cy` high centred on a row (a cell's last
    // pixel is its grid line).
    int CenteredX(int column, int cx) const {
        // One pixel of the 23 is the grid line, so the control is centred in the remaining 22.
        // DluX then turns the pixel position into a dialog unit.
        return DluX(Left(column) + (kColumnPixels - 1 - int(cx * kPixelsPerDluX)) / 2.0);
    }
    int CenteredY(int row, int cy) const {
        return DluY(Top(row) + (kRowPixels - 1 - int(cy * kPixelsPerDluY)) / 2.0);
    }
};

// A zero in the window means that the grid is not scrolled and has a column for each pin.
// SignalRows treats rowCount the same way.
int PinColumns(const BudgetCrossbarBinding& b) { return b.window.pinColumns ? b.window.pinColumns : CBudgetCrossbarPage::kPins; }

int SignalRows(const BudgetCrossbarBinding& b) {
    int rows = 0;
    for (const BudgetGroup& g : b.groups) rows += int(g.rows.size());
    return b.window.rowCount ? b.window.rowCount : rows;
}

int ButtonsY(const BudgetCrossbarBinding& b) {
    const GridPlace g = GridPlace::Of(b);
    // The two extra rows are the headings. The gap is 10 units when a horizontal bar, 9 units
    // high, lies between grid and buttons, and 6 otherwise.
    return g.y + g.Cy(SignalRows(b) + 2) + (b.hscroll ? 10 : 6);
}

} // namespace

int BudgetColumnX(const BudgetCrossbarBinding& b, int column) { return DluX(GridPlace::Of(b).Left(column)); }

int BudgetColumnsCx(const BudgetCrossbarBinding& b, int first, int last) {
    const GridPlace g = GridPlace::Of(b);
    // Subtracts two rounded edges instead of rounding the width, so neighbouring spans meet
    // without a gap or an overlap. The right edge is the left edge of the column after `last`.
    return DluX(g.Left(last + 1)) - DluX(g.Left(first));
}

// The lower button row starts 12 units down and is 11 high, so the text begins 2 units below it.
int BudgetTextY(const BudgetCrossbarBinding& b) { return ButtonsY(b) + 25; }

// Takes the full-size binding by value and returns a changed copy, so the caller's binding is not
// altered. Groups and input rows are carried over as they are.
BudgetCrossbarBinding ScrolledBudgetCrossbar(BudgetCrossbarBinding b, const ScrolledCrossbarIds& ids) {
    b.dialogId = ids.dialogId;
    // The four output registers must follow one another from p0mdout. Ports 0 and 2 share the low
    // buttons, ports 1 and 3 the high ones, because the two windows show them in the same columns.
    BudgetPinRow low = {ids.p0mdout, 0, {}}, high = {ids.p0mdout + 1, 8, {}};
    std::copy(std::begin(ids.lowButtons), std::end(ids.lowButtons), low.ids);
    std::copy(std::begin(ids.highButtons), std::end(ids.highButtons), high.ids);
    BudgetPinRow p2 = low, p3 = high;
    p2.reg = ids.p0mdout + 2;
    p2.firstPin = 16;
    p3.reg = ids.p0mdout + 3;
    p3.firstPin = 24;
    b.outputRows = {low, high, p2, p3};
    // Step and count are equal in both directions, so the two halves neither overlap nor leave a
    // gap: pins 0 to 15, then 16 to 31.
    b.window = {.pinStep = 16, .pinColumns = 16, .rowStep = ids.rows, .rowCount = ids.rows};
    b.hscroll = ids.hscroll;
    b.vscroll = ids.vscroll;
    std::copy(std::begin(ids.pictures), std::end(ids.pictures), b.regionPictures);
    std::copy(std::begin(ids.bitmaps), std::end(ids.bitmaps), b.regionBitmaps);
    b.windowTexts[0] = ids.windowTexts[0];
    b.windowTexts[1] = ids.windowTexts[1];
    b.cexByRow = true;
    return b;
}

std::vector<DlgItem> BudgetPortTextItems(const BudgetCrossbarBinding& b, const BudgetPortTexts& t) {
    using namespace dlg;
    const int y = BudgetTextY(b);
    if (b.hscroll == 0) {
        auto column = [&](int c) { return BudgetColumnX(b, c); };
        // The item runs from the left edge of the first column to 12 units past that of the last,
        // which is the width of a pin button.
        auto under = [&](int first, int last, DlgItem item) {
            return At(std::move(item), column(first), y, column(last) - column(first) + 12, 8);
        };
        const int sideX = column(33) + 8;
        return {At(Check(t.emiBox, "Enable Low Port EMI", BS_AUTOCHECKBOX | BS_MULTILINE), sideX, 80, 50, 18),
                At(Label("ALE /RD /WR", t.ale, SS_CENTER), column(6) - 8, y, column(8) - column(6) + 28, 8),
                under(9, 16, Label("|_______                         _______|", t.p1Bracket, SS_CENTER)),
                At(Label(t.p1Function, t.p1Text, SS_CENTER), column(11), y + 10, column(14) - column(11) + 12, 8),
                under(17, 24, Label("|________                      ________|", t.p2Bracket, SS_CENTER)),
                At(Label("An+8m/An", t.p2Text, SS_CENTER), column(19), y + 10, column(22) - column(19) + 12, 8),
                under(25, 32, Label("|_________                   _________|", t.p3Bracket, SS_CENTER)),
                At(Label("ADn/Dn", t.p3Text, SS_CENTER), column(27), y + 10, column(30) - column(27) + 12, 8),
                At(Label("n = Pin Number within the Port Selection"), column(1), y + 10, 150, 8)};
    }
    // Two rows, so that the preview keeps three lines: the brackets of P1 (shown with P0/P1) and P2
    // (with P2/P3), then the memory pins' text under P0 and P3's bracket, the note at the left; the
    // memory box, shown with P0/P1, on the right under the legend.
    std::vector<DlgItem> items;
    // `first` is a column of the window, not a pin: port 2 starts at column 1 of the second
    // window, ports 1 and 3 at column 9 of theirs. The short text is centred on the same line as
    // its bracket, in the blank middle.
    auto bracket = [&](const char* line, UINT lineId, const char* text, UINT textId, int first, int textCx, int ty) {
        const int x = BudgetColumnX(b, first), cx = BudgetColumnsCx(b, first, first + 7);
        items.push_back(At(Label(line, lineId, SS_CENTER), x, ty, cx, 8));
        items.push_back(At(Label(text, textId, SS_CENTER), x + (cx - textCx) / 2, ty, textCx, 8));
    };
    bracket("|_______                          _______|", t.p1Bracket, t.p1Function, t.p1Text, 9, 44, y);
    bracket("|________                      ________|", t.p2Bracket, "An+8m/An", t.p2Text, 1, 36, y);
    bracket("|_________                   _________|", t.p3Bracket, "ADn/Dn", t.p3Text, 9, 28, y + 9);
    items.push_back(At(Label("ALE /RD /WR", t.ale, SS_CENTER), BudgetColumnX(b, 6) - 2, y + 9, BudgetColumnsCx(b, 6, 8) + 4, 8));
    items.push_back(At(Label("n = Pin Number within the Port Selection"), 10, y + 9, 150, 8));
    const GridPlace g = GridPlace::Of(b);
    // The same side position that BudgetCrossbarTemplate uses for the legend of a scrolled page.
    const int sideX = g.x + g.Cx(PinColumns(b)) + 14;
    items.push_back(At(Check(t.emiBox, "Enable Low Port EMI", BS_AUTOCHECKBOX | BS_MULTILINE), sideX, 152, 50, 26));
    return items;
}

DlgTemplate BudgetCrossbarTemplate(const BudgetCrossbarBinding& b, int cx, int cy, const BudgetLegend& legend,
                                   std::vector<DlgItem> extra, UINT previewId) {
    using namespace dlg;
    const DWORD pushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
    const bool lores = b.hscroll != 0;
    const GridPlace g = GridPlace::Of(b);
    const int columns = PinColumns(b), rows = SignalRows(b) + 2;
    std::vector<DlgItem> items;
    items.push_back(At(Grid(b.grid, rows, 1 + columns), g.x, g.y, g.Cx(columns), g.Cy(rows)));
    const int gridRight = g.x + g.Cx(columns), gridBottom = g.y + g.Cy(rows);
    // Each box at the height of its first row in the window that shows it (boxes of the two
    // windows take turns on the same rows); the PCA's boxes one per row beside the "PCA" label.
    const int captionX = lores ? 10 : 14, bareX = g.x - 12;
    // Counts signal rows in the same way as the page's constructor fills m_firstRows, so that each
    // box stands in the row where the grid shows its signal.
    int first = 0;
    for (const BudgetGroup& group : b.groups) {
        const int v = b.window.RowVisible(first, 0) ? 0 : 1;
        const int row = b.window.GridRow(first, v);
        if (group.kind == BudgetGroup::Pca) {
            items.push_back(At(Label("PCA", b.pcaLabel), captionX, g.CenteredY(row + 2, kBoxCy), 30, 8));
            // A counter array of five modules has no sixth box (its row is the next signal's).
            for (int k = 0; k < 6 && b.cexBoxes[k]; ++k) {
                const int vk = b.window.RowVisible(first + k, 0) ? 0 : 1;
                const int rowK = b.cexByRow ? b.window.GridRow(first + k, vk) : row + k;
                items.push_back(At(Check(b.cexBoxes[k], ""), bareX, g.CenteredY(rowK, kBoxCy), 10, kBoxCy));
            }
        } else if (*group.caption) {
            // A captioned box is stretched so that its right edge falls where that of a bare box
            // does.
            items.push_back(At(Check(group.box, group.caption), captionX, g.CenteredY(row, kBoxCy), bareX + 10 - captionX, kBoxCy));
        } else {
            items.push_back(At(Check(group.box, ""), bareX, g.CenteredY(row, kBoxCy), 10, kBoxCy));
        }
        first += int(group.rows.size());
    }
    if (lores) {
        items.push_back(At(Scroll(b.hscroll, SBS_HORZ), BudgetColumnX(b, 1), gridBottom, gridRight - BudgetColumnX(b, 1), 9));
        // The vertical bar starts below the two heading rows, which do not scroll.
        const int top = DluY(g.Top(2));
        items.push_back(At(Scroll(b.vscroll, SBS_VERT), gridRight, top, 10, gridBottom - top));
    }
    // The pin buttons under the columns of their pins in the window that shows them.
    const int buttonsY = ButtonsY(b);
    const int arrowCx = BudgetColumnX(b, 1) - 4 - captionX;
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), captionX, buttonsY + 2, arrowCx, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), captionX, buttonsY + 14, arrowCx, 8));
    // A pin is placed by the window that shows it: with 16 columns, pin 19 belongs to the second
    // window and stands under the same column as pin 3.
    auto column = [&](int pin) { return b.window.Column(pin, b.window.PinVisible(pin, 0) ? 0 : 1); };
    std::vector<UINT> placed;
    for (const BudgetPinRow& r : b.inputRows)
        for (int bit = 0; bit < 8; ++bit) {
            // A button shared by two rows must be created only once, or the dialog would hold two
            // controls with the same id. The first row decides its place.
            if (std::find(placed.begin(), placed.end(), r.ids[bit]) != placed.end()) continue;
            placed.push_back(r.ids[bit]);
            items.push_back(At(Check(r.ids[bit], "D", pushLike), g.CenteredX(column(r.firstPin + bit), kButtonCx), buttonsY, kButtonCx, 11));
        }
    for (const BudgetPinRow& r : b.outputRows)
        for (int bit = 0; bit < 8; ++bit) {
            if (std::find(placed.begin(), placed.end(), r.ids[bit]) != placed.end()) continue;
            placed.push_back(r.ids[bit]);
            items.push_back(At(Check(r.ids[bit], "O", pushLike), g.CenteredX(column(r.firstPin + bit), kButtonCx), buttonsY + 12, kButtonCx, 11));
        }
    const int sideX = lores ? gridRight + 14 : gridRight + 8, sideCx = cx - 10 - sideX;
    if (b.switchesOnTitleRow) {
        // At full size the memory box joins them.
        const bool emi = !lores && b.emiBox;
        AddSwitchesOnTitleRow(items, cx - 7, 7, b.enableBox, b.weakPullUpBox, "Disable Weak Pull-Up", emi ? b.emiBox : 0,
                              "Enable Low Port EMI");
    } else {
        items.push_back(At(Check(b.enableBox, "Enable Crossbar", BS_AUTOCHECKBOX | BS_MULTILINE), sideX, 20, sideCx, 18));
        items.push_back(At(Check(b.weakPullUpBox, "Disable Weak Pull-Up", BS_AUTOCHECKBOX | BS_MULTILINE), sideX, 44,
                           sideCx, lores ? 26 : 18));
    }
    // The further button: at full size under the last port's last column, in the window below
    // the row labels; its label left of it.
    if (b.extraButton) {
        const int x = lores ? BudgetColumnX(b, 1) - 4 - kButtonCx : g.CenteredX(columns, kButtonCx);
        const int y = (lores ? BudgetTextY(b) - 1 : buttonsY + 26) + b.extraDy;
        items.push_back(At(Label(b.extraText, b.extraLabel, SS_RIGHT), x - 72, y + 2, 68, 8));
        items.push_back(At(Check(b.extraButton, "O", pushLike), x, y, kButtonCx, 11));
    }
    const int legendY = b.switchesOnTitleRow ? 20 : lores ? 78 : 120;
    items.push_back(At(Picture(legend.assignedBitmap, legend.assignedPicture), sideX, legendY, 10, 8));
    items.push_back(At(Label("Assigned"), sideX + 14, legendY, sideCx - 14, 8));
    items.push_back(At(Picture(legend.skippedBitmap, legend.skippedPicture), sideX, legendY + 12, 10, 8));
    items.push_back(At(Label("Skipped"), sideX + 14, legendY + 12, sideCx - 14, 8));
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), sideX, legendY + 30, sideCx, 42));
    // The window's place: right of the pin buttons, under the scroll bars.
    if (lores) {
        items.push_back(At(Label("Crossbar Region:"), gridRight + 2, gridBottom + 3, cx - 12 - gridRight, 8));
        for (int k = 0; k < 4; ++k)
            items.push_back(At(Picture(b.regionBitmaps[k], b.regionPictures[k]), gridRight + 4, gridBottom + 13, 28, 20));
    }
    // When the memory box already stands on the title row, the one among the extra items is
    // dropped so that its id is not used twice.
    for (DlgItem& item : extra)
        if (!(b.switchesOnTitleRow && !lores && b.emiBox && item.id == b.emiBox)) items.push_back(std::move(item));
    // The group ends 3 units below its lowest control.
    int lowest = 0;
    for (const DlgItem& item : items) lowest = std::max(lowest, item.y + item.cy);
    // The group starts at y = 7, so that offset is taken from its height: a lowest edge of 200
    // gives a height of 196 and a bottom edge at 203.
    const int groupCy = lowest + 3 - 7;
    std::vector<DlgItem> page = {At(Group("Crossbar Priority Decoder Setup", std::move(items)), 7, 7, cx - 14, groupCy)};
    return layout::Page(b.dialogId, "Priority Crossbar", cx, cy, std::move(page), previewId, groupCy + 7 + (lores ? 2 : 3));
}

namespace {

// The page of the view's resolution, reading `emi` filled from the document.
CBudgetCrossbarPage& SheetPage(const CDeviceView* view, CBudgetCrossbarPage& hires, CBudgetCrossbarPage& lores,
                               int emiId, Periph& emi) {
    // Without a view the scrolled page is chosen. The page keeps a pointer to the caller's `emi`,
    // which must therefore live as long as the page runs. With a negative id the page's memory
    // record is left as it was.
    CBudgetCrossbarPage& page = view && view->highRes ? hires : lores;
    if (emiId >= 0) {
        if (CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument()) doc->GetPeripheral(&emi, emiId);
        page.emiPeriph = &emi;
    }
    return page;
}

} // namespace

void RunBudgetPortIOSheet(CDeviceView& view, CBudgetCrossbarPage& hires, CBudgetCrossbarPage& lores,
                          BudgetSheetIds ids, CBoundPage& output, bool (*hasOutput)(int deviceId)) {
    Periph emi;
    CBudgetCrossbarPage& crossbar = SheetPage(&view, hires, lores, ids.emiId, emi);
    // A family that passes no test has the output page on every device.
    if (!hasOutput || hasOutput(CBoundPage::DeviceId()))
        RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, ids.spiId, {&output});
    else
        RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, ids.spiId, {});
}

INT_PTR RunBudgetCrossbarAlone(CBudgetCrossbarPage& hires, CBudgetCrossbarPage& lores, BudgetSheetIds ids,
                               Periph* portIO, Periph* spi) {
    Periph emi;
    // The cast gives null for no view or one of another class, and SheetPage then falls back to
    // the scrolled page.
    CBudgetCrossbarPage& page = SheetPage(dynamic_cast<CDeviceView*>(CRegisterPageHelper::GetDeviceView()), hires,
                                          lores, ids.emiId, emi);
    return RunPortIOPageAlone(page, page.spiPeriph, portIO, ids.spiId, spi);
}

} // namespace pages
