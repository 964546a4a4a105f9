#include "TableCrossbarPage.h"

#include "CrossbarPage.h"
#include "Resources.h"
#include "SheetCommon.h"
#include "SheetUnits.h"

#include <algorithm>
#include <cstring>

namespace pages::xbar {

namespace {

// The grid sizes its cells in whole pixels; the controls against it are placed in the dialog
// units of the sheets that show the page.
using sheet::DluX, sheet::DluY, sheet::GridPixels;

const char* const kQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have not "
                              "enabled the crossbar,\n would you like to do so now?";

} // namespace

IMPLEMENT_DYNAMIC(CTableCrossbarPage, CBoundPage)

BEGIN_MESSAGE_MAP(CTableCrossbarPage, CBoundPage)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

CTableCrossbarPage::CTableCrossbarPage(const TableCrossbarBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding), m_package(binding.package(binding.lores)) {
    for (const SignalBox& box : b.boxes)
        for (const int id : {box.controlId, TwinOf(m_package, box.controlId)})
            if (id) On(BN_CLICKED, UINT(id), UINT(id), [this](UINT clicked) { OnSignalCheck(clicked); });
    auto bindPins = [&](int base, int count, int PinControls::*which, std::function<void(UINT)> fn) {
        for (int pin = 0; pin < count; ++pin) {
            int id = base + pin;
            for (const PinControls& o : m_package.overrides)
                if (o.pin == pin && o.*which) {
                    id = o.*which; // the first, as the tables bind it
                    break;
                }
            On(BN_CLICKED, UINT(id), UINT(id), fn);
            if (const int twin = TwinOf(m_package, id)) On(BN_CLICKED, UINT(twin), UINT(twin), fn);
        }
    };
    bindPins(m_package.skipBase, m_package.skipPins, &PinControls::skip, [this](UINT id) { OnSignalCheck(id); });
    for (int pin : m_package.moreSkipPins) {
        const UINT id = UINT(m_package.skipBase + pin);
        On(BN_CLICKED, id, id, [this](UINT clicked) { OnSignalCheck(clicked); });
    }
    bindPins(m_package.modeBase, m_package.inputPins, &PinControls::mode, [this](UINT id) { OnPinButton(id, false); });
    bindPins(m_package.outputBase, m_package.outputPins, &PinControls::output,
             [this](UINT id) { OnPinButton(id, true); });
    const CrossbarRules rules = b.rules(true, true);
    On(BN_CLICKED, UINT(rules.enableBox), UINT(rules.enableBox), [this](UINT id) { OnEnableBit(id); });
    On(BN_CLICKED, UINT(rules.weakPullUpBox), UINT(rules.weakPullUpBox), [this](UINT id) { OnEnableBit(id); });
    if (b.bitBox) OnClicked(b.bitBox, [this] { OnBitBox(); });
    for (const BitBox& box : b.moreBitBoxes) OnClicked(box.id, [this, &box] { OnMoreBitBox(box); });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

CTableCrossbarPage::~CTableCrossbarPage() = default;

void CTableCrossbarPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, int(b.grid), grid);
    if (b.lores) {
        DDX_Control(dx, int(b.hscroll), horizontal);
        DDX_Control(dx, int(b.vscroll), vertical);
    }
}

BOOL CTableCrossbarPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    InitSignalTables();
    UpdatePage();
    if (b.flaggedRows || b.flaggedPackage || b.sizedPackage) HideUnusedPinControls();
    if (b.rowlessBoxHidden) HideRowlessBoxes();
    return TRUE;
}

void CTableCrossbarPage::HideRowlessBoxes() {
    const std::vector<SignalRow>& rows = b.rows();
    for (const SignalBox& box : b.boxes)
        if (std::none_of(rows.begin(), rows.end(), [&](const SignalRow& r) { return r.controlId == box.controlId; }))
            ShowItem(UINT(box.controlId), false);
}

BOOL CTableCrossbarPage::OnSetActive() {
    UpdatePage();
    return CPropertyPage::OnSetActive();
}

void CTableCrossbarPage::OnOK() {
    if (m_model && periph) {
        if (m_model->NeedsCrossbarQuestion(*periph) && MessageBox(kQuestion, "", MB_YESNO) == IDYES)
            m_model->EnableCrossbar(*periph);
        UpdatePinTableComment();
    }
    CPropertyPage::OnOK();
}

// ---------------------------------------------------------------------------------------------
// Tables and refresh

BOOL CTableCrossbarPage::IsSPI0ThreeWire() const { return xbar::IsSPI0ThreeWire(spiPeriph, b.spi0cn); }

void CTableCrossbarPage::InitSignalTables() {
    const std::vector<SignalRow>& rows = b.sizedRows     ? b.sizedRows(packagePins)
                                         : b.flaggedRows ? b.flaggedRows(port4 != 0, secondUart != 0)
                                                         : b.rows();
    const CrossbarPackage& package = b.sizedPackage     ? b.sizedPackage(packagePins, p2Skip != 0)
                                     : b.flaggedPackage ? b.flaggedPackage(port4 != 0)
                                                        : m_package;
    m_tables = &package;
    xbar::InitSignalTables(list, rows, package, b.pinRegs, IsSPI0ThreeWire());
    m_model = std::make_unique<CrossbarModel>(list, b.rules(hasCAN != 0, hasLIN != 0));
}

void CTableCrossbarPage::InitGrid() {
    grid.Clear();
    const GridLayout layout = LayoutGrid(list, b.window, m_h, m_v);
    const long cols = grid.GetCols(0);
    grid.SetColWidth(0, 0, b.captionTwips);
    for (long c = 1; c < cols; ++c) {
        grid.SetColWidth(c, 0, m_package.pinColumnTwips);
        grid.SetColAlignment(c, 4);
    }
    for (long r = 0, rows = grid.GetRows(); r < rows; ++r) grid.SetRowHeight(r, b.rowTwips);
    // A template built for more pins or rows than the flags give: the rest takes no room.
    for (long c = layout.columns; c < cols; ++c) grid.SetColWidth(c, 0, 0);
    for (long r = layout.rows, rows = grid.GetRows(); r < rows; ++r) grid.SetRowHeight(r, 0);
    grid.SetMergeCells(1);
    grid.SetMergeRow(0, TRUE);
    for (const GridCell& cell : layout.cells) grid.SetTextArray(cell.row * cols + cell.column, cell.text);
    grid.Refresh();
}

void CTableCrossbarPage::UpdateGrid() {
    if (!m_model || !periph) return;
    grid.SetRedraw(FALSE);
    InitGrid();
    const GridPaint paint = PaintGrid(m_model->Decode(*periph), b.window, m_h, m_v);
    const long rows = grid.GetRows();
    for (int column : paint.skippedColumns) {
        grid.SetCol(column);
        for (long row = 2; row < rows; ++row) {
            grid.SetRow(row);
            grid.SetCellBackColor(kSkipped);
        }
    }
    for (auto [row, column] : paint.assignedCells) {
        grid.SetRow(row);
        grid.SetCol(column);
        grid.SetCellBackColor(kAssigned);
    }
    if (m_tables)
        for (int pin : m_tables->absentPins) {
            grid.SetCol(pin + 1);
            for (long row = 2; row < rows; ++row) {
                grid.SetRow(row);
                grid.SetCellBackColor(kAbsent);
            }
        }
    grid.Refresh();
    grid.SetRedraw(TRUE);
}

void CTableCrossbarPage::UpdateControls() {
    if (!m_model || !periph) return;
    for (const ControlState& s : m_model->Controls(*periph)) {
        for (int id : {s.controlId, TwinOf(m_package, s.controlId)}) {
            if (!id) continue;
            SetCheck(UINT(id), s.checked);
            if (!s.caption.IsEmpty()) SetDlgItemText(id, s.caption);
        }
    }
    if (b.bitBox) SetCheck(b.bitBox, (GetRegValue(b.bitBoxReg) & b.bitBoxMask) != 0);
    for (const BitBox& box : b.moreBitBoxes) SetCheck(box.id, (GetRegValue(box.reg) & box.mask) != 0);
    EnableMoreBitBoxes();
}

void CTableCrossbarPage::EnableMoreBitBoxes() {
    if (b.moreBitBoxes.empty() || !m_model) return;
    const bool allOff = IsChecked(UINT(m_model->rules.weakPullUpBox));
    for (const BitBox& box : b.moreBitBoxes)
        if (CWnd* w = GetDlgItem(int(box.id))) w->EnableWindow(!allOff);
}

void CTableCrossbarPage::RunAfterChange() {
    if (b.afterChange && periph) b.afterChange(*periph);
}

void CTableCrossbarPage::UpdateSignalEnables() {
    if (!m_model || !periph) return;
    auto checked = [this](int id) { return IsChecked(UINT(id)); };
    for (auto [id, enable] : m_model->SignalEnables(*periph, checked))
        for (int each : {id, TwinOf(m_package, id)})
            if (CWnd* w = each ? GetDlgItem(each) : nullptr) w->EnableWindow(enable);
}

void CTableCrossbarPage::UpdatePage() {
    if (b.lores) {
        m_h = m_v = 0;
        for (CScrollBar* bar : {&horizontal, &vertical}) {
            bar->SetScrollRange(0, 1);
            bar->SetScrollPos(0);
        }
        ShowPortBitmap();
        ShowPortControls();
        ShowPeripheralChecks();
    }
    UpdateGrid();
    UpdateControls();
    UpdateSignalEnables();
    RunAfterChange();
    RefreshPreview();
}

void CTableCrossbarPage::UpdatePinTableComment() {
    if (m_model && periph) m_model->UpdatePinTableComment(*periph);
}

void CTableCrossbarPage::HideUnusedPinControls() {
    const bool port4Note = port4 && b.port4PinNoteId;
    if (b.pinNoteId) ShowItem(b.pinNoteId, !port4Note);
    if (b.port4PinNoteId) ShowItem(b.port4PinNoteId, port4Note);
    if (b.sizedPackage && m_tables) {
        for (int id : m_tables->hiddenControls) ShowItem(UINT(id), false);
        for (int id : m_tables->shownControls) ShowItem(UINT(id), true);
        return;
    }
    if (port4) return;
    if (!secondUart && b.secondUartBox) ShowItem(UINT(b.secondUartBox), false);
    // The largest form's pin controls past the pins the package has.
    CrossbarSignalList all;
    xbar::InitSignalTables(all, b.rows(), m_package, b.pinRegs, false);
    auto hideFrom = [this](const std::vector<CrossbarSignal>& records, size_t first) {
        for (size_t pin = first; pin < records.size(); ++pin) ShowItem(UINT(records[pin].controlId), false);
    };
    hideFrom(all.skipBits, list.skipBits.size());
    hideFrom(all.inputModeBits, size_t(list.pinCount));
    hideFrom(all.outputModeBits, size_t(list.pinCount));
}

// ---------------------------------------------------------------------------------------------
// Clicks

int CTableCrossbarPage::FollowTwin(UINT id) {
    const int record = RecordControl(m_package, int(id));
    const int other = TwinOf(m_package, int(id));
    if (other) SetCheck(UINT(other), IsChecked(id));
    return record;
}

void CTableCrossbarPage::OnSignalCheck(UINT id) {
    if (!m_model || !periph) return;
    const int record = FollowTwin(id);
    if (m_model->OnSignalCheck(record, IsChecked(UINT(record)), *periph)) UpdateControls();
    RunAfterChange();
    RefreshPreview();
    UpdateGrid();
    UpdateSignalEnables();
}

void CTableCrossbarPage::OnPinButton(UINT id, bool output) {
    if (!m_model || !periph) return;
    const int record = FollowTwin(id);
    const bool checked = IsChecked(UINT(record));
    const char* caption = output ? m_model->OnOutputModeButton(record, checked, *periph)
                                 : m_model->OnPinButton(record, checked, *periph);
    if (caption)
        for (int each : {record, TwinOf(m_package, record)})
            if (each) SetDlgItemText(each, caption);
    if (output) RunAfterChange();
    RefreshPreview();
}

void CTableCrossbarPage::OnEnableBit(UINT id) {
    if (!m_model || !periph) return;
    if (int(id) == m_model->rules.enableBox)
        m_model->OnEnableCrossbar(IsChecked(id), *periph);
    else
        m_model->OnDisableWeakPullUp(IsChecked(id), *periph);
    EnableMoreBitBoxes();
    RefreshPreview();
}

void CTableCrossbarPage::OnBitBox() {
    if (!periph) return;
    SetRegBits(IsChecked(b.bitBox), b.bitBoxReg, b.bitBoxMask);
    RefreshPreview();
}

void CTableCrossbarPage::OnMoreBitBox(const BitBox& box) {
    if (!periph) return;
    SetRegBits(IsChecked(box.id), box.reg, box.mask);
    RefreshPreview();
}

void CTableCrossbarPage::OnResetDefaults() {
    if (!ConfirmReset() || !m_model || !periph) return;
    m_model->Reset(*periph);
    UpdatePage();
}

// ---------------------------------------------------------------------------------------------
// Low resolution

void CTableCrossbarPage::ShowVisible(bool signalBoxes) {
    const std::vector<std::pair<int, bool>> shown = ControlVisibility(list, m_package, b.window, m_h, m_v);
    for (auto [id, visible] : shown) {
        const int record = RecordControl(m_package, id);
        const bool isBox = std::any_of(b.boxes.begin(), b.boxes.end(), [record](const SignalBox& box) {
            return box.controlId == record;
        });
        if (isBox == signalBoxes) ShowItem(UINT(id), visible);
    }
}

void CTableCrossbarPage::ShowPortControls() { ShowVisible(false); }

void CTableCrossbarPage::ShowPeripheralChecks() { ShowVisible(true); }

void CTableCrossbarPage::ShowPortBitmap() {
    for (UINT id : b.regionPictures)
        if (id) ShowItem(id, false);
    if (const UINT id = b.regionPictures[m_h + 2 * m_v]) ShowItem(id, true);
}

void CTableCrossbarPage::OnHScroll(UINT code, UINT pos, CScrollBar*) { OnScroll(true, code, pos); }

void CTableCrossbarPage::OnVScroll(UINT code, UINT pos, CScrollBar*) { OnScroll(false, code, pos); }

void CTableCrossbarPage::OnScroll(bool pins, UINT code, UINT pos) {
    if (!b.lores || code > 7) return;
    int& position = pins ? m_h : m_v;
    position = ScrollPosition(int(code), int(pos) > 0 ? 1 : 0, position);
    (pins ? horizontal : vertical).SetScrollPos(position);
    ShowPortBitmap();
    ShowVisible(!pins);
    UpdateGrid();
}

// ---------------------------------------------------------------------------------------------
// Template

namespace {

// Where a binding's grid columns and rows lie: in pixels of the shown sheet, and in the dialog
// units that reach them.
struct GridGeometry {
    const TableCrossbarBinding& b;
    int pinTwips, columns, rows;

    // Pixels from the page's left edge to grid column `column` (inside the grid's frame).
    double Left(int column) const {
        return sheet::PixelX(b.gridX) + 1 +
               (column == 0 ? 0 : GridPixels(b.captionTwips) + (column - 1) * GridPixels(pinTwips));
    }
    int ColumnLeft(int column) const { return DluX(Left(column)); }
    int ColumnCx() const { return DluX(GridPixels(pinTwips)); }
    // The left of a control `cx` wide centred under a pin column (a cell's last pixel is its
    // grid line).
    int CenteredX(int column, int cx) const {
        return DluX(Left(column) + (GridPixels(pinTwips) - 1 - sheet::PixelX(cx)) / 2.0);
    }
    int RowTop(int row) const { return DluY(sheet::PixelY(b.gridY) + 1 + row * GridPixels(b.rowTwips)); }
    int Cx() const { return DluX(GridPixels(b.captionTwips) + columns * GridPixels(pinTwips) + 2); }
    int Cy() const { return DluY(rows * GridPixels(b.rowTwips) + 2); }
};

} // namespace

DlgTemplate TableCrossbarTemplate(const TableCrossbarBinding& b, UINT previewId) {
    using namespace dlg;
    const CrossbarPackage& package = b.package(b.lores);
    CrossbarSignalList list;
    xbar::InitSignalTables(list, b.rows(), package, b.pinRegs, false);
    const GridGeometry g{b, package.pinColumnTwips, b.window.Columns(list), b.window.Rows(list) + 2};
    const CrossbarRules rules = b.rules(true, true);

    std::vector<DlgItem> items;
    items.push_back(At(Grid(b.grid, g.rows, g.columns + 1), b.gridX, b.gridY, g.Cx(), g.Cy()));

    // Peripheral boxes beside the row of their first signal.
    for (const SignalBox& box : b.boxes) {
        const auto first = std::find_if(list.signals.begin(), list.signals.end(),
                                        [&](const CrossbarSignal& s) { return s.controlId == box.controlId; });
        if (first == list.signals.end()) {
            if (b.rowlessBoxHidden)
                items.push_back(At(Check(UINT(box.controlId), box.hires), 12, g.RowTop(1) + 1, b.gridX - 14, 8));
            continue;
        }
        // A box whose row both signal windows show has a twin for the second window.
        const int twin = TwinOf(package, box.controlId);
        for (const int v : {0, 1}) {
            if (!twin && b.window.RowVisible(first->gridRow, 0) != (v == 0)) continue;
            const UINT id = UINT(v == 1 && twin ? twin : box.controlId);
            const int y = g.RowTop(b.window.GridRow(first->gridRow, v)) + 1;
            const char* caption = b.lores ? box.lores : box.hires;
            if (*caption)
                items.push_back(At(Check(id, caption), 10, y, b.gridX - 12, 8));
            else
                items.push_back(At(Check(id, ""), b.gridX - 12, y, 10, 8));
        }
    }

    // Pin rows under the grid: each control in the column of its pin in the window that shows it.
    const int modeY = b.gridY + g.Cy() + (b.lores ? 15 : 4);
    const int outputY = b.modeAndSkipRows ? modeY + 10 : modeY, skipY = outputY + 11;
    const int labelCx = g.ColumnLeft(1) - 13;
    if (b.modeAndSkipRows)
        items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 10, modeY + 1, labelCx, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 10, outputY + 1, labelCx, 8));
    if (b.modeAndSkipRows && b.skipRow)
        items.push_back(At(Label("Pin Skip -->", 0xFFFF, SS_RIGHT), 10, skipY + 1, labelCx, 8));
    const int buttonCx = std::min(11, g.ColumnCx() - 2);
    auto place = [&](int id, int pin, int y, DlgItem item) {
        const int first = RecordControl(package, id);
        const int h = first != id ? 1 : b.window.PinVisible(pin, 0) ? 0 : 1;
        items.push_back(At(std::move(item), g.CenteredX(b.window.Column(pin, h), buttonCx), y, buttonCx, 9));
    };
    auto placeAll = [&](int id, int pin, int y, auto make) {
        place(id, pin, y, make(id));
        if (const int twin = TwinOf(package, id)) place(twin, pin, y, make(twin));
    };
    const DWORD pushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
    for (size_t pin = 0; pin < list.inputModeBits.size(); ++pin)
        placeAll(list.inputModeBits[pin].controlId, int(pin), modeY, [&](int id) { return Check(UINT(id), "A", pushLike); });
    for (size_t pin = 0; pin < list.outputModeBits.size(); ++pin)
        placeAll(list.outputModeBits[pin].controlId, int(pin), outputY,
                 [&](int id) { return Check(UINT(id), "O", pushLike); });
    for (const CrossbarSignal& s : list.skipBits)
        placeAll(s.controlId, s.firstPin, skipY, [&](int id) { return Check(UINT(id), ""); });
    // Marks and labels under the pin columns; labels one or two lines below the skip row.
    const int labelY = (b.modeAndSkipRows && !b.skipRow ? outputY : skipY) + 11;
    int labelLines = 0;
    for (const PinMark& m : b.pinMarks) {
        const int rowY[] = {modeY, outputY, skipY, labelY, labelY + 9};
        const int columnCx = g.ColumnCx();
        const int cx = m.row >= 3 ? b.markColumns * columnCx : buttonCx;
        const int left = g.CenteredX(b.window.Column(m.pin, 0), cx) +
                         (m.row >= 3 && b.markColumns % 2 == 0 ? columnCx / 2 : 0);
        // A text with line breaks takes one label line more for each.
        const int breaks = int(std::count(m.text, m.text + std::strlen(m.text), '\n'));
        items.push_back(At(Label(m.text, m.id, SS_CENTER), left, rowY[std::clamp(m.row, 0, 4)] + 1, cx,
                           8 + 9 * breaks));
        labelLines = std::max(labelLines, m.row - 2 + breaks);
    }

    // Low resolution: the scroll bars along the pin columns and the signal rows.
    const int gridRight = b.gridX + g.Cx();
    if (b.lores) {
        items.push_back(At(Scroll(b.hscroll, SBS_HORZ), g.ColumnLeft(1), b.gridY + g.Cy(), gridRight - g.ColumnLeft(1), 9));
        items.push_back(At(Scroll(b.vscroll, SBS_VERT), gridRight, g.RowTop(2), 10, b.gridY + g.Cy() - g.RowTop(2)));
    }

    // The right-hand column: the crossbar bits, the legend and the notes, flowing down.
    const int sideX = gridRight + (b.lores ? 12 : 6), sideCx = b.cx - 7 - sideX;
    const int lines = sideCx >= 85 ? 1 : sideCx >= 66 ? 2 : 3; // "Disable Weak Pull-Up" wrapped
    const int gap = b.lores ? 2 : 6;
    const DWORD multi = BS_AUTOCHECKBOX | BS_MULTILINE;
    int y = b.gridY;
    if (b.switchesOnTitleRow) {
        AddSwitchesOnTitleRow(items, b.cx - 5, 4, UINT(rules.enableBox), UINT(rules.weakPullUpBox), rules.weakPullUpText);
    } else {
        if (rules.enableBox) {
            items.push_back(At(Check(UINT(rules.enableBox), "Enable Crossbar", multi), sideX, y, sideCx, lines > 1 ? 22 : 10));
            y += (lines > 1 ? 22 : 10) + gap;
        }
        const int weakCy = lines == 1 ? 10 : lines == 2 ? 22 : 30;
        items.push_back(At(Check(UINT(rules.weakPullUpBox), rules.weakPullUpText, multi), sideX, y, sideCx, weakCy));
        y += weakCy + gap;
    }
    if (b.bitBox) {
        items.push_back(At(Check(b.bitBox, b.bitBoxCaption, multi), sideX, y, sideCx, 10));
        y += 10 + gap;
    }
    for (const BitBox& box : b.moreBitBoxes) {
        items.push_back(At(Check(box.id, box.caption, multi), sideX, y, sideCx, 10));
        y += 10 + gap;
    }
    items.push_back(At(Picture(b.assignedBitmap, b.assignedPicture), sideX, y, 14, 9));
    items.push_back(At(Label(b.assignedText), sideX + 18, y + 1, sideCx - 18, 8));
    if (b.modeAndSkipRows && b.skipRow) {
        items.push_back(At(Picture(b.skippedBitmap, b.skippedPicture), sideX, y + 13, 14, 9));
        items.push_back(At(Label("Skipped"), sideX + 18, y + 14, sideCx - 18, 8));
        y += 13;
    }
    y += 11 + gap;
    if (!b.modeAndSkipRows) {
        items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), sideX, y, sideCx, 18));
        y += 26;
    } else if (b.lores) {
        items.push_back(At(Label("D - Digital\nA - Analog"), sideX, y, sideCx, 18));
        items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), sideX, y + 18, sideCx, 18));
        y += 38;
    } else {
        items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), sideX, y, sideCx, 42));
        y += 50;
    }
    // A note of n lines is 8n high.
    auto noteCy = [](const char* note) { return 8 * int(1 + std::count(note, note + std::strlen(note), '\n')) + 2; };
    if (*b.pinNote) items.push_back(At(Label(b.pinNote, b.pinNoteId ? b.pinNoteId : 0xFFFF), sideX, y,
                                       sideCx, b.pinNoteId ? noteCy(b.pinNote) : 34));
    if (*b.port4PinNote)
        items.push_back(At(Label(b.port4PinNote, b.port4PinNoteId), sideX, y, sideCx, noteCy(b.port4PinNote)));
    if (b.lores) {
        const int regionY = skipY - 20;
        items.push_back(At(Label("Crossbar Region:"), sideX, regionY - 10, sideCx, 8));
        for (int k = 0; k < 4; ++k)
            if (b.regionPictures[k])
                items.push_back(At(Picture(b.regionBitmaps[k], b.regionPictures[k]), sideX, regionY, 28, 28));
    }

    // The group ends 3 units below its last row of boxes or labels, the preview 3 units below it.
    const int lastBottom = labelLines ? labelY + 9 + 9 * (labelLines - 1) : (b.modeAndSkipRows && b.skipRow ? skipY : outputY) + 9;
    const int groupBottom = lastBottom + 3;
    DlgTemplate t;
    t.id = b.dialogId;
    t.caption = b.caption;
    t.cx = b.cx;
    t.cy = b.cy;
    t.items = {At(Group(b.groupCaption, std::move(items)), 5, 4, b.cx - 10, groupBottom - 4)};
    const int previewY = std::max(groupBottom + 3, b.cy - (b.lores ? 59 : 61));
    t.items.push_back(At(Preview(previewId), 7, previewY, b.cx - 14, b.cy - 7 - previewY));
    return t;
}

void AddTableCrossbarBitmaps(CResourceModule& module, const TableCrossbarBinding& b) {
    AddLegendBitmaps(module, b.assignedBitmap, b.skippedBitmap);
    // A 2 x 2 field with the quarter that the window shows filled.
    for (int k = 0; k < 4; ++k) {
        if (!b.regionBitmaps[k]) continue;
        module.AddBitmap(FramedBitmap(b.regionBitmaps[k], 24, 24, [k](int x, int y) -> COLORREF {
            if (x == 12 || y == 12) return RGB(0, 0, 0);
            const int quarter = (x > 12 ? 1 : 0) + (y > 12 ? 2 : 0);
            return quarter == k ? RGB(0, 0, 128) : RGB(255, 255, 255);
        }));
    }
}

} // namespace pages::xbar
