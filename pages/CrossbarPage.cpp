/*
 * Edits the port I/O crossbar registers through check boxes, draws the pin that a routed signal
 * lands on, and writes the result as a pin table in C and assembly comments. The Run functions
 * give the pages a port I/O peripheral and an SPI peripheral, then show them modally.
 * UpdateControls loads the boxes from the registers and counts needed and skipped pins; the click
 * handlers then keep boxes, counts, pin arrays and registers in step. Row labels, grid and
 * pin-table walk follow one priority order and must change together. The low-resolution page
 * overrides the drawing and lookup steps to show one quarter, chosen by H and V.
 */
#include "CrossbarPage.h"
#include "PortIORun.h"

#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "DeviceView.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "Resources.h"
#include "SheetCommon.h"

#include <algorithm>

namespace pages {

namespace {

// Pins are numbered through the ports, eight to a port: pin 13 is P1.5, and its bit in the port's
// register is 0x20.
CString PinName(int pin) { return FormatString("P%d.%d", pin / 8, pin % 8); }
BYTE PinMask(int pin) { return BYTE(1 << (pin % 8)); }

void SetCaption(CWnd* page, UINT id, const char* text) {
    if (id == 0) return;
    if (CWnd* w = page->GetDlgItem(int(id))) w->SetWindowText(text);
}

// The pin of a control in a per-pin id list, or -1.
int PinOf(const UINT* ids, int count, UINT id) {
    // A zero entry means that the pin has no such control, so it is passed over and an id of 0
    // cannot match a pin.
    for (int pin = 0; pin < count; ++pin)
        if (ids[pin] != 0 && ids[pin] == id) return pin;
    return -1;
}

} // namespace

INT_PTR RunCrossbarAlone(CCrossbarPage& page, Periph* portIO, int spiId, Periph* spi) {
    return RunPortIOPageAlone(page, page.spiPeriph, portIO, spiId, spi);
}

INT_PTR RunPortIOPageAlone(CBoundPage& page, Periph*& spiSlot, Periph* portIO, int spiId, Periph* spi) {
    return RunPortIOPagesOn(page, spiSlot, {}, portIO, spiId, spi);
}

// Shows the pages in one sheet on the same port I/O peripheral, so an edit made on one page is
// there for the others. A null portIO returns IDCANCEL before a dialog is built.
INT_PTR RunPortIOPagesOn(CBoundPage& crossbar, Periph*& spiSlot, std::initializer_list<CBoundPage*> more,
                         Periph* portIO, int spiId, Periph* spi) {
    if (!portIO) return IDCANCEL;
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    Periph documentSpi;
    // The SPI peripheral is needed for its wire mode, which decides whether an SPI takes three or
    // four pins. The caller's own has precedence; the document is asked only when none was passed.
    if (doc && !spi) doc->GetPeripheral(&documentSpi, spiId);
    CDeviceDlg sheet("Port I/O");
    crossbar.periph = portIO;
    spiSlot = spi ? spi : &documentSpi;
    sheet.AddPage(&crossbar);
    for (CBoundPage* page : more) {
        page->periph = portIO;
        sheet.AddPage(page);
    }
    const INT_PTR result = sheet.DoModal();
    // Port I/O goes back to the document on OK and only if there is a document; the SPI peripheral
    // is not stored here.
    if (result == IDOK && doc) {
        doc->StorePeripheral(*portIO, crossbar.Context().portIOId);
    }
    return result;
}

// Without a device view, or with one of another class, the cast gives null and the low-resolution
// page is chosen.
CCrossbarPage& PageOfResolution(CCrossbarPage& hires, CCrossbarPage& lores) {
    auto* view = dynamic_cast<CDeviceView*>(CRegisterPageHelper::GetDeviceView());
    return view && view->highRes ? hires : lores;
}

void RunPortIOSheet(CDeviceView& view, CCrossbarPage& hires, CCrossbarPage& lores, int spiId,
                    std::initializer_list<CBoundPage*> more) {
    CCrossbarPage& crossbar = view.highRes ? hires : lores;
    RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, spiId, more);
}

// The counterpart of RunPortIOPagesOn for an open view: the pages work on copies taken by the
// command, and the command runs the sheet. The peripheral and SPI slots must be filled before Run,
// because the pages load their controls from them.
void RunPortIOSheetOn(CDeviceView& view, CBoundPage& crossbar, Periph*& spiSlot, int spiId,
                      std::initializer_list<CBoundPage*> more) {
    CPeripheralCommand command(view, "Port I/O");
    Periph* portIO = command.Copy(crossbar.Context().portIOId);
    crossbar.periph = portIO;
    spiSlot = command.Copy(spiId);
    command.AddPage(&crossbar);
    for (CBoundPage* page : more) {
        page->periph = portIO;
        command.AddPage(page);
    }
    // Only the port I/O id is handed to Run; the SPI copy serves the pages as a source for the
    // wire mode.
    command.Run({crossbar.Context().portIOId});
}

namespace {

// The binding's own pin-table texts replace the engine's.
std::vector<CrossbarSignal> WithComments(const CrossbarBinding& b, std::vector<CrossbarSignal> signals) {
    // Signals and texts are matched by box id. The inner loop does not stop at a match, so with
    // two texts for one box the later one stands.
    for (CrossbarSignal& s : signals)
        for (const auto& [box, text] : b.comments)
            if (box == s.box) s.comment = text;
    return signals;
}

} // namespace

// Single-pin signals that come before the PCA channels. The table order is the priority order used
// by the row labels, the grid and the pin-table walk, so a reordering here moves signals to other
// pins in all three.
std::vector<CrossbarSignal> CrossbarSignalsBeforePca(const CrossbarBinding& b) {
    const CrossbarSignal all[] = {
        {b.cp0, b.xbr0, 0x10, "CP0", "  -  CP0 (Cmp0),  ", false},   {b.cp0a, b.xbr0, 0x20, "CP0A", "  -  CP0A (Cmp0), ", false},
        {b.cp1, b.xbr0, 0x40, "CP1", "  -  CP1 (Cmp1),  ", true},    {b.cp1a, b.xbr0, 0x80, "CP1A", "  -  CP1A (Cmp1), ", true},
        {b.sysclk, b.xbr0, 0x08, "SYSCLK", "  -  SYSCLK,      ", false}};
    std::vector<CrossbarSignal> signals;
    // A signal without a box is dropped. So is a comparator output with a fixed pin: it has its
    // own row and pin through FixedOutputs, and keeping it here would count its pin twice.
    for (const CrossbarSignal& s : all)
        if (s.box && !(s.box == b.cp0 && b.cp0FixedPin >= 0) && !(s.box == b.cp0a && b.cp0aFixedPin >= 0))
            signals.push_back(s);
    return WithComments(b, signals);
}

std::vector<CrossbarSignal> CrossbarSignalsAfterPca(const CrossbarBinding& b) {
    const CrossbarSignal all[] = {{b.eci, b.xbr1, 0x08, "ECI", "  -  ECI,         ", false},
                                  {b.t0, b.xbr1, 0x10, "T0", "  -  T0 (Timer0), ", false},
                                  {b.t1, b.xbr1, 0x20, "T1", "  -  T1 (Timer1), ", false}};
    std::vector<CrossbarSignal> signals;
    for (const CrossbarSignal& s : all)
        if (s.box) signals.push_back(s);
    return WithComments(b, signals);
}

// Gives one label per grid row, starting at grid row 2. The sequence has to agree with the row
// counting in UpdateGrid and ShowPeripheralChecks. Example with SPI1 and no fixed outputs: TX0 and
// RX0 are rows 2 and 3, SPI1 rows 4 to 7, SPI0 rows 8 to 11, SDA row 12.
std::vector<CString> CrossbarRowLabels(const CrossbarBinding& b, bool spi0FourWire, bool spi1FourWire) {
    std::vector<CString> labels = {"TX0", "RX0"};
    if (b.cp0aFixedPin >= 0) labels.push_back("CP0A");
    if (b.cp0FixedPin >= 0) labels.push_back("CP0");
    // An SPI keeps four rows in three-wire mode too, so the rows below do not move when the mode
    // changes; just the label of the fourth row differs.
    if (b.spi1) labels.insert(labels.end(), {"SCK1", "MISO1", "MOSI1", spi1FourWire ? "NSS1" : "NSS1*"});
    labels.insert(labels.end(), {b.spi0Labels[0], b.spi0Labels[1], b.spi0Labels[2],
                                 spi0FourWire ? b.spi0Labels[3] : b.spi0Labels[4], "SDA", "SCL"});
    for (const CrossbarSignal& s : CrossbarSignalsBeforePca(b)) labels.push_back(s.label);
    for (int k = 0; k < b.cexCount; ++k) labels.push_back(FormatString("CEX%d", k));
    for (const CrossbarSignal& s : CrossbarSignalsAfterPca(b)) labels.push_back(s.label);
    if (b.uart1) labels.insert(labels.end(), {"TX1", "RX1"});
    return labels;
}

// Pixels are stored row by row from y = 0. The outermost ring is black and the callback is asked
// only for points inside it, with coordinates that count the ring, so the first inner point is (1,
// 1).
BitmapResource FramedBitmap(UINT id, int cx, int cy, const std::function<COLORREF(int, int)>& pixel) {
    BitmapResource b{id, cx, cy, {}};
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            b.pixels.push_back(x == 0 || y == 0 || x == cx - 1 || y == cy - 1 ? RGB(0, 0, 0) : pixel(x, y));
    return b;
}

// The legend takes its fill from the constants that paint the grid, so the two cannot drift apart.
void AddLegendBitmaps(CResourceModule& module, UINT assigned, UINT skipped) {
    module.AddBitmap(FramedBitmap(assigned, 16, 12, [](int, int) { return CCrossbarPage::kMarked; }));
    module.AddBitmap(FramedBitmap(skipped, 16, 12, [](int, int) { return CCrossbarPage::kSkippedColor; }));
}

// Places the boxes from right to left along the group's title. With groupRight 400 the weak
// pull-up box starts at 400 - 4 - 86 = 310, the enable box at 310 - 78 = 232 and the further box
// at 232 - 92 = 140. Without an enable box the further one moves up to 218.
void AddSwitchesOnTitleRow(std::vector<DlgItem>& items, int groupRight, int groupY, UINT enable, UINT weakPullUp,
                           const char* weakPullUpText, UINT more, const char* moreText) {
    using namespace dlg;
    constexpr int kWeakCx = 86, kEnableCx = 70, kMoreCx = 84, kGap = 8;
    int x = groupRight - 4 - kWeakCx;
    items.push_back(At(Check(weakPullUp, weakPullUpText), x, groupY - 1, kWeakCx, 10));
    if (enable) {
        x -= kGap + kEnableCx;
        items.push_back(At(Check(enable, "Enable Crossbar"), x, groupY - 1, kEnableCx, 10));
    }
    if (more) items.push_back(At(Check(more, moreText), x - kGap - kMoreCx, groupY - 1, kMoreCx, 10));
}

// Draws a cross at x = 21 and y = 15 and fills the quarter chosen by h and v in dark blue. For h =
// 1, v = 0 that is x above 21 with y below 15, the upper right one.
BitmapResource RegionBitmap(UINT id, int h, int v) {
    constexpr int kCx = 43, kCy = 30;
    return FramedBitmap(id, kCx, kCy, [=](int x, int y) {
        if (x == kCx / 2 || y == kCy / 2) return RGB(0, 0, 0);
        return (x > kCx / 2) == (h == 1) && (y > kCy / 2) == (v == 1) ? RGB(0, 0, 128) : RGB(255, 255, 255);
    });
}

// Empties the C and assembly texts around the named registers and leaves their values alone.
// Positions outside the register list are ignored, so one list can serve register sets of
// different length.
void ClearRegisterTexts(Periph& portIO, std::initializer_list<int> positions) {
    for (int pos : positions) {
        if (pos < 0 || pos >= int(portIO.regs.size())) continue;
        Reg& r = portIO.regs[size_t(pos)];
        r.cBefore.Empty();
        r.asmBefore.Empty();
        r.cAfter.Empty();
        r.asmAfter.Empty();
    }
}

IMPLEMENT_DYNAMIC(CCrossbarPage, CBoundPage)

CCrossbarPage::CCrossbarPage(const CrossbarBinding& binding, const FamilyContext& context, bool lores)
    : CBoundPage(lores ? binding.loresDialogId : binding.dialogId, context), b(binding), m_lores(lores),
      m_before(CrossbarSignalsBeforePca(binding)), m_after(CrossbarSignalsAfterPca(binding)) {
    // SignalBoxes reads the two signal tables, which are already built by the initializer list at
    // this point.
    for (UINT box : SignalBoxes()) {
        // The PCA boxes are left out here because they form a chain and need their index: they go
        // to OnCex below, and a second handler would count their pins twice.
        if (std::find(b.cexBoxes, b.cexBoxes + b.cexCount, box) != b.cexBoxes + b.cexCount) continue;
        On(BN_CLICKED, box, box, [this](UINT id) { OnSignal(id); });
    }
    for (int k = 0; k < b.cexCount; ++k) OnClicked(b.cexBoxes[k], [this, k] { OnCex(k); });
    for (int pin = 0; pin < b.columns; ++pin) {
        On(BN_CLICKED, b.skipBoxes[pin], b.skipBoxes[pin], [this](UINT id) { OnSkip(id); });
        On(BN_CLICKED, b.modeButtons[pin], b.modeButtons[pin], [this](UINT id) { OnPinMode(id); });
        On(BN_CLICKED, b.outputButtons[pin], b.outputButtons[pin], [this](UINT id) { OnOutputMode(id); });
    }
    // The enable and weak pull-up switches share one register, bits 0x40 and 0x80. Neither takes a
    // pin, so the handlers skip the recount and the grid and go straight to AfterModeChange.
    OnClicked(b.enableCrossbar, [this] {
        SetRegBits(IsChecked(b.enableCrossbar), b.enableReg, 0x40);
        AfterModeChange();
    });
    OnClicked(b.weakPullup, [this] {
        SetRegBits(IsChecked(b.weakPullup), b.enableReg, 0x80);
        AfterModeChange();
    });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

// Comparator outputs bound to a set pin instead of the next free one. CP0A comes before CP0, as in
// CrossbarRowLabels; UpdateGrid gives them rows in this order.
std::vector<CCrossbarPage::FixedOutput> CCrossbarPage::FixedOutputs() const {
    std::vector<FixedOutput> outputs;
    if (b.cp0aFixedPin >= 0) outputs.push_back({b.cp0a, 0x20, b.cp0aFixedPin});
    if (b.cp0FixedPin >= 0) outputs.push_back({b.cp0, 0x10, b.cp0FixedPin});
    return outputs;
}

// A fixed output is offered while its pin is not skipped; its pin's skip box while it is off.
void CCrossbarPage::UpdateFixedOutputEnables() {
    // Box and skip box exclude each other, because both would claim the same pin. The state is
    // read from the check boxes, so they have to be loaded before this runs.
    for (const FixedOutput& f : FixedOutputs()) {
        Enable(f.box, !IsChecked(b.skipBoxes[f.pin]));
        Enable(b.skipBoxes[f.pin], !IsChecked(f.box));
    }
}

// The order is the crossbar's priority order: UpdateGrid hands out pins while walking this list.
// Entries without a control are left out.
std::vector<UINT> CCrossbarPage::SignalBoxes() const {
    std::vector<UINT> boxes;
    for (UINT id : {b.uart0, b.spi1, b.spi0, b.smbus})
        if (id) boxes.push_back(id);
    for (const FixedOutput& f : FixedOutputs()) boxes.push_back(f.box);
    for (const CrossbarSignal& s : m_before) boxes.push_back(s.box);
    boxes.insert(boxes.end(), b.cexBoxes, b.cexBoxes + b.cexCount);
    for (const CrossbarSignal& s : m_after) boxes.push_back(s.box);
    if (b.uart1) boxes.push_back(b.uart1);
    return boxes;
}

void CCrossbarPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, int(b.grid), grid);
}

void CCrossbarPage::OnOK() {
    // The question comes first because a yes sets the enable bit and may run the binding's edit
    // hook; the tables are then written from the final registers.
    AskToEnableCrossbar();
    WritePinTables();
    CPropertyPage::OnOK();
}

// Id 0 stands for a control that the dialog lacks, or for a pin outside the shown window, so this
// and Enable do nothing for it and callers need no test.
void CCrossbarPage::Show(UINT id, bool show) {
    if (id != 0) ShowItem(id, show);
}

void CCrossbarPage::Enable(UINT id, bool enable) {
    if (id == 0) return;
    if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(enable);
}

// ---------------------------------------------------------------------------------------------
// Loading

void CCrossbarPage::SelectPart() {
    const int id = b.partFromOpener ? deviceId : DeviceId();
    part = b.selectPart ? b.selectPart(id) : CrossbarPart{};
    part.lockedSkips |= part.missingPins;
    if (part.pinCount <= 0 || part.pinCount > b.columns) part.pinCount = b.columns;
    pinCount = part.pinCount;
}

// Either of the bits 0x0C in the SPI control register means that NSS is in use, so 0x04, 0x08 and
// 0x0C all give four wires and 0x00 gives three.
BOOL CCrossbarPage::IsSPI0FourWire() const { return (ValueAt(spiPeriph, b.spi0cn) & 0x0C) != 0; }

BOOL CCrossbarPage::IsSPI1FourWire() const { return b.spi1 && (ValueAt(spiPeriph, b.spi1cn) & 0x0C) != 0; }

// Adds to neededPins, so the counter must be zeroed before a load. A peripheral without a box
// returns first and costs no pins, even if its register bit is set.
void CCrossbarPage::LoadPeripheralCheck(UINT box, int reg, BYTE mask, int pins) {
    if (box == 0) return;
    bool on = TestRegBits(reg, mask);
    SetCheck(box, on);
    if (on) neededPins += pins;
}

int CCrossbarPage::ControlPin(const UINT* ids, UINT id) const { return PinOf(ids, b.columns, id); }

// Unlike LoadPeripheralCheck this counts a set bit even when box is 0. The low-resolution page has
// no box for a pin outside its window, yet the skip still uses up a pin of the part.
void CCrossbarPage::LoadSkipCheck(UINT box, int reg, BYTE mask, int pin) {
    bool on = TestRegBits(reg, mask);
    if (box) SetCheck(box, on);
    if (on) {
        ++skippedPins;
        if (pin >= 0 && pin < kMaxCrossbarPins) skipPin[pin] = 1;
    }
}

// Sets the mode and output buttons and their letters from the registers: D or A for digital and
// analog, P or O for push-pull and open-drain. Each port has its own register, so pin 13 reads bit
// 0x20 of the register at mdin + 1. Pins outside the shown window get id 0 and are passed over.
void CCrossbarPage::LoadPinButtons() {
    for (int pin = 0; pin < b.columns; ++pin) {
        const UINT mode = b.modeButtons[pin] ? PinControl(b.modeButtons, pin) : 0;
        if (mode && !(pin == LastPin() && part.lastPinSkipped)) {
            bool digital = TestRegBits(b.mdin + pin / 8, PinMask(pin));
            SetCheck(mode, digital);
            SetCaption(this, mode, digital ? "D" : "A");
        }
        const UINT output = b.outputButtons[pin] ? PinControl(b.outputButtons, pin) : 0;
        if (output) {
            bool pushPull = TestRegBits(b.mdout + pin / 8, PinMask(pin));
            SetCheck(output, pushPull);
            SetCaption(this, output, pushPull ? "P" : "O");
        }
    }
}

// Forces the skip bit of pins that the part does not have, so that no signal is routed to them.
// Pin 20, for example, sets bit 0x10 of the register at skip + 2. Loading a page can therefore
// change registers; the edit hook runs once afterwards, and only if a bit really changed.
void CCrossbarPage::SkipMissingPins() {
    if (!part.missingPins || !periph) return;
    bool changed = false;
    for (int pin = 0; pin < b.columns; ++pin)
        if ((part.missingPins >> pin) & 1) {
            Reg* r = RegAt(b.skip + pin / 8);
            if (r && !(r->value & PinMask(pin))) {
                r->value |= PinMask(pin);
                changed = true;
            }
        }
    if (changed && b.afterEdit) b.afterEdit(*periph, part, m_lores);
}

// Rebuilds boxes, counters, pin arrays and enables from the registers. The order matters: the part
// is chosen first, then missing pins are skipped so that the count includes them, then the boxes
// are loaded, and last come the enables and the grid, which read boxes and counters.
void CCrossbarPage::UpdateControls() {
    SelectPart();
    SkipMissingPins();
    const int last = LastPin();
    Show(PinControl(b.skipBoxes, last), !part.lastPinSkipped);
    Show(PinControl(b.modeButtons, last), !part.lastPinSkipped);
    for (UINT id : b.hiddenTexts) Show(id, false);

    // Counters and tables from the registers.
    neededPins = skippedPins = 0;
    std::fill(std::begin(fixedPin), std::end(fixedPin), 0);
    std::fill(std::begin(skipPin), std::end(skipPin), 0);
    std::fill(std::begin(reservedColumn), std::end(reservedColumn), 0);
    // The pin counts passed below add up in neededPins: UART0, a four-wire SPI0 and SMBus alone
    // give 2 + 4 + 2 = 8.
    const int spi1Pins = IsSPI1FourWire() ? 4 : 3;
    LoadPeripheralCheck(b.uart0, b.xbr0, 0x01, 2);
    LoadPeripheralCheck(b.spi1, b.xbr1, 0x40, spi1Pins);
    LoadPeripheralCheck(b.spi0, b.xbr0, 0x02, IsSPI0FourWire() ? 4 : 3);
    LoadPeripheralCheck(b.smbus, b.xbr0, 0x04, 2);
    for (const CrossbarSignal& s : m_before) LoadPeripheralCheck(s.box, s.reg, s.mask, 1);
    for (const FixedOutput& f : FixedOutputs()) {
        LoadPeripheralCheck(f.box, b.xbr0, f.mask, 1);
        fixedPin[f.pin] = IsChecked(f.box) ? 1 : 0;
    }
    // UART0 and SPI1 sit on set pins. Marking these in fixedPin makes AssignPins step over them
    // when it places the other signals.
    if (IsChecked(b.uart0)) fixedPin[b.uartFirstPin] = fixedPin[b.uartFirstPin + 1] = 1;
    if (b.spi1 && IsChecked(b.spi1))
        for (int k = 0; k < spi1Pins; ++k) fixedPin[part.spi1FirstPin + k] = 1;
    // The field holds the number of routed channels, not a bit per channel: 3 checks CEX0 to CEX2.
    // A value above cexCount leaves the boxes as they are and adds no pins.
    int cex = GetRegValue(b.xbr1) & b.cexMask;
    if (cex <= b.cexCount) {
        for (int k = 0; k < b.cexCount; ++k) {
            SetCheck(b.cexBoxes[k], k < cex);
            // The channel right after the last routed one stays enabled, since it is the next that
            // can be added. With a count of 3, CEX3 is left alone and CEX4 onwards is disabled.
            if (b.loadDisablesPcaChain && k > cex) Enable(b.cexBoxes[k], false);
        }
        neededPins += cex;
    }
    for (const CrossbarSignal& s : m_after) LoadPeripheralCheck(s.box, s.reg, s.mask, 1);
    LoadPeripheralCheck(b.uart1, b.uart1Reg, b.uart1Mask, 2);
    for (int pin = 0; pin < last; ++pin)
        if (b.skipBoxes[pin]) LoadSkipCheck(PinControl(b.skipBoxes, pin), b.skip + pin / 8, PinMask(pin), pin);
    // On such parts the last pin counts as skipped whatever its register bit says, so it is
    // handled apart from the loop above.
    if (part.lastPinSkipped) {
        skipPin[last] = 1;
        ++skippedPins;
    } else if (b.skipBoxes[last]) {
        LoadSkipCheck(PinControl(b.skipBoxes, last), b.skip + last / 8, PinMask(last), last);
    }
    // This table is indexed by grid column, one more than the pin, since column 0 holds the row
    // labels. A negative absentFirst means no absent range and the loop does not run.
    for (int pin = part.absentFirst; pin >= 0 && pin <= part.absentLast; ++pin) reservedColumn[pin + 1] = 1;
    if (IsChecked(b.uart0)) {
        Enable(PinControl(b.skipBoxes, b.uartFirstPin), false);
        Enable(PinControl(b.skipBoxes, b.uartFirstPin + 1), false);
    }
    if (b.spi1 && IsChecked(b.spi1))
        for (int k = 0; k < spi1Pins; ++k) Enable(b.skipBoxes[part.spi1FirstPin + k], false);

    LoadPinButtons();
    SetCheck(b.enableCrossbar, TestRegBits(b.enableReg, 0x40));
    SetCheck(b.weakPullup, TestRegBits(b.enableReg, 0x80));
    // These three rules read the skip and signal boxes, so they can run only after all of them are
    // loaded.
    UpdateUartEnable();
    UpdateSpi1Enable();
    UpdateFixedOutputEnables();

    for (int pin = part.absentFirst; pin >= 0 && pin <= part.absentLast; ++pin) {
        Show(b.modeButtons[pin], false);
        Show(b.skipBoxes[pin], false);
        Show(b.outputButtons[pin], false);
    }
    for (int pin = 0; pin < b.columns; ++pin)
        if ((part.missingPins >> pin) & 1)
            for (UINT id : {b.modeButtons[pin], b.skipBoxes[pin], b.outputButtons[pin]}) {
                Show(id, false);
                Enable(id, false);
            }
    // Such a pin loses its mode and skip controls but keeps its output button.
    for (int pin = 0; pin < b.columns; ++pin)
        if ((part.hiddenPinControls >> pin) & 1) {
            Show(b.modeButtons[pin], false);
            Show(b.skipBoxes[pin], false);
        }
    if (part.noSpi1)
        for (UINT id : b.secondGroup) Enable(id, false);

    UpdateSignalEnables();
    UpdateGrid();
}

// UART0 is offered while neither of its two pins is skipped. SkipChecked is used and not the
// boxes, because in the low-resolution page the boxes may stand for other pins.
void CCrossbarPage::UpdateUartEnable() {
    Enable(b.uart0, !SkipChecked(b.uartFirstPin) && !SkipChecked(b.uartFirstPin + 1));
}

void CCrossbarPage::UpdateSpi1Enable() {
    if (!b.spi1 || part.noSpi1) return;
    // The paged parts test all four pins; the others the fourth only in four-wire mode.
    int pins = part.paged || IsSPI1FourWire() ? 4 : 3;
    bool anySkipped = false;
    for (int k = 0; k < pins; ++k)
        if (IsChecked(b.skipBoxes[part.spi1FirstPin + k])) anySkipped = true;
    Enable(b.spi1, !anySkipped);
}

// ---------------------------------------------------------------------------------------------
// Enables

void CCrossbarPage::UpdateSignalEnables() {
    // Compares the pins in use with those of the part. When they are equal, nothing more can be
    // added and unchecked boxes are disabled; with pins to spare, the normal rules are restored. A
    // loaded configuration that needs more than the part has keeps the enables as they are.
    int used = neededPins + skippedPins;
    if (used == pinCount)
        DisableUncheckedCheckboxes();
    else if (used < pinCount)
        EnableAllCheckboxes();
    // Runs last because EnableAllCheckboxes may just have enabled these boxes.
    for (int pin = 0; pin < b.columns; ++pin)
        if (part.lockedSkips & (1ull << pin)) Enable(b.skipBoxes[pin], false);
}

// Checked boxes stay enabled, since clearing one is how the user frees a pin again.
void CCrossbarPage::DisableUncheckedCheckboxes() {
    std::vector<UINT> boxes = SignalBoxes();
    for (int pin = 0; pin < SkipBoxCount(); ++pin)
        if (b.skipBoxes[pin] && PinControl(b.skipBoxes, pin)) boxes.push_back(PinControl(b.skipBoxes, pin));
    for (UINT id : boxes)
        if (!IsChecked(id)) Enable(id, false);
}

// Puts every group back under its own rule rather than enabling it blindly: UART0 and SPI1 depend
// on skips, a PCA channel on the one before it, and a skip box on whether a signal holds its pin.
void CCrossbarPage::EnableAllCheckboxes() {
    UpdateUartEnable();
    UpdateSpi1Enable();
    for (UINT id : {b.spi0, b.smbus}) Enable(id, true);
    for (const CrossbarSignal& s : m_before)
        if (!s.second || !part.noSpi1) Enable(s.box, true);
    if (b.cexCount > 0) Enable(b.cexBoxes[0], true);
    for (int k = 1; k < b.cexCount; ++k) Enable(b.cexBoxes[k], IsChecked(b.cexBoxes[k - 1]));
    for (const CrossbarSignal& s : m_after) Enable(s.box, true);
    Enable(b.uart1, true);
    const bool uart = IsChecked(b.uart0);
    const bool spi1 = b.spi1 && !part.noSpi1 && IsChecked(b.spi1);
    for (int pin = 0; pin < SkipBoxCount(); ++pin) {
        // Missing and absent pins are passed over, so the disabled state given to them at load is
        // kept.
        if ((part.missingPins >> pin) & 1) continue;
        if (part.absentFirst >= 0 && pin >= part.absentFirst && pin <= part.absentLast) continue;
        if (pin == b.uartFirstPin || pin == b.uartFirstPin + 1) {
            Enable(PinControl(b.skipBoxes, pin), !uart);
            continue;
        }
        int k = pin - part.spi1FirstPin;
        if (spi1 && k >= 0 && k < 4) {
            // The fourth pin of a three-wire SPI1 keeps its state, except on port 2 of the paged parts
            // and where the binding enables it.
            if (k < 3 || IsSPI1FourWire())
                Enable(b.skipBoxes[pin], false);
            else if (part.paged || b.threeWireFourthSkipEnabled)
                Enable(b.skipBoxes[pin], true);
            continue;
        }
        Enable(PinControl(b.skipBoxes, pin), true);
    }
    // Has to follow the loop, which enables the skip boxes of fixed outputs without looking at
    // whether the output is on.
    UpdateFixedOutputEnables();
}

// ---------------------------------------------------------------------------------------------
// Handlers

void CCrossbarPage::TogglePeripheral(UINT box, int reg, BYTE mask, int pins) {
    if (IsChecked(box)) {
        neededPins += pins;
        if (neededPins + skippedPins > pinCount) {
            SetCheck(box, false);
            neededPins -= pins;
            return;
        }
        SetRegBits(TRUE, reg, mask);
    } else {
        neededPins -= pins;
        SetRegBits(FALSE, reg, mask);
    }
}

// The same refusal rule for a skip, which costs one pin. skipPin changes together with the
// register because the grid places signals by that array, not by the register.
void CCrossbarPage::ToggleSkip(UINT box, int reg, BYTE mask, int pin) {
    if (IsChecked(box)) {
        ++skippedPins;
        if (neededPins + skippedPins > pinCount) {
            SetCheck(box, false);
            --skippedPins;
            return;
        }
        skipPin[pin] = 1;
        SetRegBits(TRUE, reg, mask);
    } else {
        --skippedPins;
        skipPin[pin] = 0;
        SetRegBits(FALSE, reg, mask);
    }
}

void CCrossbarPage::OnSignal(UINT id) {
    for (const FixedOutput& f : FixedOutputs())
        if (f.box == id) {
            TogglePeripheral(id, b.xbr0, f.mask, 1);
            // The box is read again after the toggle, as the request may have been refused and the
            // box cleared. The branches below do the same.
            fixedPin[f.pin] = IsChecked(id) ? 1 : 0;
            Enable(b.skipBoxes[f.pin], !IsChecked(id));
            AfterSignalChange();
            return;
        }
    if (id == b.uart0) {
        TogglePeripheral(id, b.xbr0, 0x01, 2);
        const bool on = IsChecked(b.uart0);
        fixedPin[b.uartFirstPin] = fixedPin[b.uartFirstPin + 1] = on ? 1 : 0;
        Enable(PinControl(b.skipBoxes, b.uartFirstPin), !on);
        Enable(PinControl(b.skipBoxes, b.uartFirstPin + 1), !on);
    } else if (id == b.spi1) {
        // The count taken here must equal the one used at load, or clearing the box would leave
        // neededPins wrong; both come from the SPI wire mode.
        const int pins = IsSPI1FourWire() ? 4 : 3;
        TogglePeripheral(id, b.xbr1, 0x40, pins);
        const bool on = IsChecked(b.spi1);
        for (int k = 0; k < pins; ++k) {
            fixedPin[part.spi1FirstPin + k] = on ? 1 : 0;
            Enable(b.skipBoxes[part.spi1FirstPin + k], !on);
        }
    } else if (id == b.spi0) {
        TogglePeripheral(id, b.xbr0, 0x02, IsSPI0FourWire() ? 4 : 3);
    } else if (id == b.smbus) {
        TogglePeripheral(id, b.xbr0, 0x04, 2);
    } else if (id == b.uart1) {
        TogglePeripheral(id, b.uart1Reg, b.uart1Mask, 2);
    } else {
        for (const std::vector<CrossbarSignal>* table : {&m_before, &m_after})
            for (const CrossbarSignal& s : *table)
                if (s.box == id) TogglePeripheral(id, s.reg, s.mask, 1);
    }
    AfterSignalChange();
}

// The PCA chain: CEXk is routed while the count field is greater than k.
void CCrossbarPage::OnCex(int k) {
    const UINT id = b.cexBoxes[k];
    // The old count is kept because the next line clears the field, and one refusal rule writes it
    // back.
    const BYTE before = BYTE(GetRegValue(b.xbr1) & b.cexMask);
    SetRegField(b.xbr1, b.cexMask, 0);
    if (IsChecked(id)) {
        ++neededPins;
        if (neededPins + skippedPins > pinCount) {
            SetCheck(id, false);
            --neededPins;
            // The binding decides which count remains after a refusal: the index of the clicked
            // channel, the count from before, or the number of boxes still checked. The last is
            // taken after the refused box has been cleared, so that box is not included.
            int count = k;
            if (b.cexRefusal == CrossbarBinding::CexRefusal::CountBefore) count = before;
            if (b.cexRefusal == CrossbarBinding::CexRefusal::BoxesChecked)
                count = int(std::count_if(b.cexBoxes, b.cexBoxes + b.cexCount,
                                          [this](UINT box) { return IsChecked(box); }));
            SetRegField(b.xbr1, b.cexMask, BYTE(count));
        } else {
            // Checking CEX2 writes a count of 3 and makes CEX3 available.
            SetRegField(b.xbr1, b.cexMask, BYTE(k + 1));
            if (k + 1 < b.cexCount) Enable(b.cexBoxes[k + 1], true);
        }
    } else {
        --neededPins;
        // Channels are routed without gaps, so clearing one clears those after it. With CEX0 to
        // CEX3 on, clearing CEX1 writes 1, unchecks CEX2 and CEX3 and gives back three pins.
        SetRegField(b.xbr1, b.cexMask, BYTE(k));
        for (int j = k + 1; j < b.cexCount; ++j) {
            if (IsChecked(b.cexBoxes[j])) {
                SetCheck(b.cexBoxes[j], false);
                --neededPins;
            }
            Enable(b.cexBoxes[j], false);
        }
    }
    AfterSignalChange();
}

// After the toggle, the signals that need this pin are offered or withdrawn. The box is tested
// again because the skip may have been refused.
void CCrossbarPage::OnSkip(UINT id) {
    const int pin = ControlPin(b.skipBoxes, id);
    if (pin < 0) return;
    ToggleSkip(id, b.skip + pin / 8, PinMask(pin), pin);
    const int u = b.uartFirstPin;
    if (pin == u || pin == u + 1) {
        if (IsChecked(id))
            Enable(b.uart0, false);
        else if (!SkipChecked(pin == u ? u + 1 : u))
            Enable(b.uart0, true);
    }
    if (b.spi1 && !part.noSpi1 && pin >= 8 && pin <= 11) {
        // On the paged parts these handlers look at the skip boxes of SPI1's port 2 pins.
        const int base = part.spi1FirstPin;
        const int own = base + (pin - 8);
        if (IsChecked(b.skipBoxes[own])) {
            Enable(b.spi1, false);
        } else {
            bool other = false;
            for (int k = 0; k < 4; ++k)
                if (base + k != own && IsChecked(b.skipBoxes[base + k])) other = true;
            if (!other) Enable(b.spi1, true);
        }
    }
    for (const FixedOutput& f : FixedOutputs())
        if (f.pin == pin) Enable(f.box, !IsChecked(id));
    AfterSignalChange();
}

// A pressed button sets the pin's bit and means digital. The mode does not change how many pins
// are used, so neither the enables nor the grid are updated.
void CCrossbarPage::OnPinMode(UINT id) {
    const int pin = ControlPin(b.modeButtons, id);
    if (pin >= 0) {
        const bool on = IsChecked(id);
        SetRegBits(on, b.mdin + pin / 8, PinMask(pin));
        SetCaption(this, id, on ? "D" : "A");
    }
    AfterModeChange();
}

void CCrossbarPage::OnOutputMode(UINT id) {
    const int pin = ControlPin(b.outputButtons, id);
    if (pin >= 0) {
        const bool on = IsChecked(id);
        SetRegBits(on, b.mdout + pin / 8, PinMask(pin));
        SetCaption(this, id, on ? "P" : "O");
    }
    AfterModeChange();
}

void CCrossbarPage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    // An explicit list of positions has precedence; an empty one means the first resetCount
    // registers.
    std::vector<int> positions = b.resetPositions;
    if (positions.empty())
        for (int pos = 0; pos < b.resetCount; ++pos) positions.push_back(pos);
    for (int pos : positions)
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    // Boxes that the old configuration disabled are released first, because loading restores the
    // full set of enables only if the reset configuration leaves pins free.
    EnableAllCheckboxes();
    UpdateControls();
    // The hook may change the peripheral once more, so the preview is refreshed after it.
    if (b.afterReset && periph) b.afterReset(*periph, part, m_lores);
    RefreshPreview();
}

// Common end of the handlers that change pin use. The enables and the grid depend on the counters
// and arrays, so the caller must have updated these before.
void CCrossbarPage::AfterSignalChange() {
    UpdateSignalEnables();
    UpdateGrid();
    AfterModeChange();
}

void CCrossbarPage::AfterModeChange() {
    // The binding's hook gets the registers before the preview does, so that the preview is
    // refreshed with the hook's changes in place.
    if (b.afterEdit && periph) b.afterEdit(*periph, part, m_lores);
    RefreshPreview();
}

// ---------------------------------------------------------------------------------------------
// Grid

void CCrossbarPage::InitGrid() {
    // The grid's texts are one array, indexed row times column count plus column. Row 0 holds the
    // port and row 1 the bit, so column 10 reads P1 and 1 for pin 9. Signal labels start at row 2.
    ClearPinGrid(grid);
    const long cols = grid.GetCols(0);
    for (long c = 1; c <= b.columns; ++c) {
        grid.SetTextArray(c, FormatString("P%ld", (c - 1) / 8));
        grid.SetTextArray(cols + c, FormatString("%ld", (c - 1) % 8));
    }
    grid.SetTextArray(cols, "Pin I/O");
    const std::vector<CString> labels = CrossbarRowLabels(b, IsSPI0FourWire(), IsSPI1FourWire());
    for (size_t r = 0; r < labels.size(); ++r) grid.SetTextArray(long(r + 2) * cols, labels[r]);
    grid.Refresh();
}

void CCrossbarPage::MarkCell(int row, int column) {
    grid.SetRow(row);
    grid.SetCol(column);
    grid.SetCellBackColor(kMarked);
}

void CCrossbarPage::PaintColumn(int column, COLORREF color) {
    for (int row = 2; row < b.gridRows; ++row) {
        grid.SetRow(row);
        grid.SetCol(column);
        grid.SetCellBackColor(color);
    }
}

// Places the next count signals on free pins. Row and column are references, so the following
// signal continues where this one stopped. If pin 0 is skipped, a first signal of two pins marks
// columns 2 and 3 and leaves column at 4.
void CCrossbarPage::AssignPins(int& row, int& column, int count) {
    int placed = 0;
    // A loaded configuration may claim more pins than the part has: the walk stops at its last pin,
    // and what does not fit stays unmarked.
    while (placed < count && column - 1 < pinCount) {
        const int pin = column - 1;
        if (skipPin[pin] || fixedPin[pin]) {
            ++column;
            continue;
        }
        MarkCell(row, column);
        ++row;
        ++column;
        ++placed;
    }
    // Signals that found no pin still use up their rows, which keeps the later ones beside their
    // labels.
    row += count - placed;
}

// Replays the crossbar's assignment: signals on set pins are drawn first, then one column walk
// serves SPI0, SMBus and the rest in priority order. A signal that is off advances the row but not
// the column, so it takes no pin. Redraw is off meanwhile to avoid showing the partly painted
// grid.
void CCrossbarPage::UpdateGrid() {
    grid.SetRedraw(FALSE);
    InitGrid();
    if (IsChecked(b.uart0)) {
        MarkCell(2, b.uartFirstPin + 1);
        MarkCell(3, b.uartFirstPin + 2);
    }
    int row = 4;
    for (const FixedOutput& f : FixedOutputs()) {
        if (IsChecked(f.box)) MarkCell(row, f.pin + 1);
        ++row;
    }
    if (b.spi1) {
        if (IsChecked(b.spi1)) {
            const int column = part.spi1FirstPin + 1;
            for (int k = 0; k < 3; ++k) MarkCell(4 + k, column + k);
            if (IsSPI1FourWire()) MarkCell(7, column + 3);
        }
        // The labels place SPI0 at row 8 when SPI1 is present, whether SPI1 is on or not.
        row = 8;
    }
    int column = 1;
    if (IsChecked(b.spi0)) {
        if (IsSPI0FourWire()) {
            AssignPins(row, column, 4);
        } else {
            AssignPins(row, column, 3);
            // In three-wire mode the NSS row stays empty but must be stepped over.
            row += 1;
        }
    } else {
        row += 4;
    }
    if (IsChecked(b.smbus))
        AssignPins(row, column, 2);
    else
        row += 2;
    for (UINT box : SignalBoxes()) {
        // These four were drawn above, and fixed outputs have their own rows; a second pass would
        // move every later signal.
        if (box == b.uart0 || box == b.spi1 || box == b.spi0 || box == b.smbus) continue;
        if ((box == b.cp0 && b.cp0FixedPin >= 0) || (box == b.cp0a && b.cp0aFixedPin >= 0)) continue;
        const int pins = box == b.uart1 ? 2 : 1;
        if (IsChecked(box))
            AssignPins(row, column, pins);
        else
            row += pins;
    }
    // Skip columns are painted over the marks. Where the binding asks for it, the columns of UART0
    // and the fixed outputs are held back, so their marks remain visible on a pin that is also
    // skipped.
    std::vector<bool> held(size_t(b.columns), false);
    if (b.fixedColumnsOverSkip) {
        if (IsChecked(b.uart0)) held[size_t(b.uartFirstPin)] = held[size_t(b.uartFirstPin + 1)] = true;
        for (const FixedOutput& f : FixedOutputs())
            if (IsChecked(f.box)) held[size_t(f.pin)] = true;
    }
    for (int pin = 0; pin < pinCount; ++pin)
        if (skipPin[pin] && !held[size_t(pin)]) PaintColumn(pin + 1, kSkippedColor);
    for (int c = 0; c <= b.columns; ++c)
        if (reservedColumn[c]) PaintColumn(c, kAbsentColor);
    grid.SetRedraw(TRUE);
}

// ---------------------------------------------------------------------------------------------
// Pin table

CString CCrossbarPage::GetOutputModeText(const Periph& port, int pin) const {
    // Both texts are twelve characters long, which keeps the input mode that follows aligned in
    // the table.
    return ValueAt(&port, b.mdout + pin / 8) & PinMask(pin) ? "Push-Pull,  " : "Open-Drain, ";
}

CString CCrossbarPage::GetInputModeText(const Periph& port, int pin) const {
    // A last pin that the part always skips reads as digital whatever its register bit says.
    if (pin == LastPin() && part.lastPinSkipped) return "Digital";
    return ValueAt(&port, b.mdin + pin / 8) & PinMask(pin) ? "Digital" : "Analog";
}

// Builds the part of the line that names the signal. Pins must be asked for in ascending order
// with the same walk variable, because a pin that is neither skipped nor held by a set signal
// takes the next signal from the walk.
CString CCrossbarPage::GetPinTableLine(const Periph& port, int pin, int& walk, int asmFlag) const {
    const CString marker = asmFlag ? "    ; " : "    // ";
    // A blank line separates the ports. The branches for set signals start again from marker, so a
    // pin that returns there has no blank line before it.
    CString line = (pin == 8 || (pin == 16 && b.blankBeforeP2)) ? CString("\r\n") : CString();
    line += marker + PinName(pin);
    const BYTE xbr0 = ValueAt(&port, b.xbr0), xbr1 = ValueAt(&port, b.xbr1);
    if (pin == LastPin() && part.lastPinSkipped) return marker + PinName(pin) + "  -  Skipped,     ";
    // Tested before the set signals, so a pin with its skip bit on is listed as skipped even if
    // such a signal is routed to it.
    if (ValueAt(&port, b.skip + pin / 8) & PinMask(pin)) return line + "  -  Skipped,     ";
    if (pin == b.cp0FixedPin && (xbr0 & 0x10)) return marker + PinName(pin) + b.cp0FixedComment;
    if (pin == b.cp0aFixedPin && (xbr0 & 0x20)) return marker + PinName(pin) + b.cp0aFixedComment;
    if (xbr0 & 0x01) {
        if (pin == b.uartFirstPin) return marker + PinName(pin) + "  -  TX0 (UART0), ";
        if (pin == b.uartFirstPin + 1) return marker + PinName(pin) + "  -  RX0 (UART0), ";
    }
    if (b.spi1 && (xbr1 & 0x40)) {
        static const char* const kSpi1[] = {"  -  SCK  (SPI1), ", "  -  MISO (SPI1), ", "  -  MOSI (SPI1), ",
                                            "  -  NSS  (SPI1), "};
        const int k = pin - part.spi1FirstPin;
        if (k >= 0 && k < (IsSPI1FourWire() ? 4 : 3)) return marker + PinName(pin) + kSpi1[k];
    }
    return line + GetNextSignalText(port, walk);
}

// Walk states: 0-3 SPI0, 4-5 SMBus, then one per single signal and PCA channel in priority order.
CString CCrossbarPage::GetNextSignalText(const Periph& port, int& s) const {
    // Returns the next routed signal and moves s past it, so a signal is given out once per table.
    // With five signals before the PCA, five channels, three signals after it and UART1, the
    // channels start at state 11, the later signals at 16, UART1 at 19, and the walk ends at 21.
    const BYTE xbr0 = ValueAt(&port, b.xbr0), xbr1 = ValueAt(&port, b.xbr1);
    const int cex = xbr1 & b.cexMask;
    const int firstCex = 6 + int(m_before.size()), firstAfter = firstCex + b.cexCount,
              firstUart1 = firstAfter + int(m_after.size()), end = firstUart1 + (b.uart1 ? 2 : 0);
    while (s < end) {
        switch (s) {
        case 0:
            if (xbr0 & 0x02) {
                s = 1;
                return "  -  SCK  (SPI0), ";
            }
            // SPI0 is off: its four states are skipped at once.
            s = 4;
            continue;
        case 1: s = 2; return "  -  MISO (SPI0), ";
        case 2: s = IsSPI0FourWire() ? 3 : 4; return "  -  MOSI (SPI0), ";
        case 3: s = 4; return "  -  NSS  (SPI0), ";
        case 4:
            if (xbr0 & 0x04) {
                s = 5;
                return "  -  SDA (SMBus), ";
            }
            s = 6;
            continue;
        case 5: s = 6; return "  -  SCL (SMBus), ";
        default: break;
        }
        // s moves on before the test, so a signal that is off is passed and the loop tries the
        // next. The result is that unrouted signals take no line.
        const int state = s++;
        if (state < firstCex) {
            const CrossbarSignal& sig = m_before[size_t(state - 6)];
            if (ValueAt(&port, sig.reg) & sig.mask) return sig.comment;
        } else if (state < firstAfter) {
            const int k = state - firstCex;
            // A count above cexCount lists no channel, in agreement with UpdateControls, which
            // loads none for it.
            if (cex >= k + 1 && cex <= b.cexCount) return FormatString("  -  CEX%d (PCA),  ", k);
        } else if (state < firstUart1) {
            const CrossbarSignal& sig = m_after[size_t(state - firstAfter)];
            if (ValueAt(&port, sig.reg) & sig.mask) return sig.comment;
        } else if (state == firstUart1) {
            if (ValueAt(&port, b.uart1Reg) & b.uart1Mask) {
                s = firstUart1 + 1;
                return "  -  TX1 (UART1), ";
            }
            s = end;
        } else {
            return "  -  RX1 (UART1), ";
        }
    }
    // s stays at the end, so the remaining free pins are reported as unassigned too.
    return "  -  Unassigned,  ";
}

CString CrossbarLegacyPageLine(bool lores, int asmFlag) {
    if (asmFlag) return kLegacyPageAsm;
    return lores ? kLegacyPageC : "    SFRPAGE   = LEGACY_PAGE ;\r\n";
}

CString CCrossbarPage::LegacyPageLine(int asmFlag) const { return CrossbarLegacyPageLine(false, asmFlag); }

void CCrossbarPage::AskToEnableCrossbar() {
    // Compares with the reset value and not with zero, so a register that starts with bits set
    // does not count as edited.
    auto changed = [&](int pos, BYTE mask) {
        Reg* r = RegAt(pos);
        return r && ((r->value ^ r->resetValue) & mask) != 0;
    };
    // The mask 0x7F leaves out the weak pull-up bit 0x80: switching that alone does not need the
    // crossbar.
    bool used = changed(b.xbr0, 0xFF) || changed(b.mdout, 0xFF) || changed(b.mdout + 1, 0xFF) ||
                changed(b.mdout + 2, 0xFF) || changed(b.enableReg, 0x7F);
    // Some bindings keep both in one register. Testing it here with 0xFF would bring the weak
    // pull-up bit back into the question.
    if (b.xbr1 != b.enableReg) used = used || changed(b.xbr1, 0xFF);
    for (int pos : b.moreQuestionRegs) used = used || changed(pos, 0xFF);
    if (!used || TestRegBits(b.enableReg, 0x40)) return;
    const char* question = b.enableQuestion ? b.enableQuestion
                                            : "You have enabled peripherals on the crossbar or set\n a pin to push-pull "
                                              "but have not enabled the crossbar;\n would you like to do so now?";
    if (MessageBox(question, "", MB_YESNO) == IDYES) {
        SetRegBits(TRUE, b.enableReg, 0x40);
        if (b.editAfterEnable && b.afterEdit && periph) b.afterEdit(*periph, part, m_lores);
    }
}

void CCrossbarPage::WritePinTables() {
    if (!periph) return;
    // A binding with its own pin table replaces the whole text below.
    if (b.pinTable) return b.pinTable(*periph, spiPeriph);
    // One pass for C and one for assembly. The walk starts at 0 again in each, otherwise the
    // second table would find its signals already given out.
    for (int asmFlag = 0; asmFlag <= 1; ++asmFlag) {
        CString text;
        int walk = 0;
        const int pins = b.tableListsEveryColumn ? b.columns : pinCount;
        for (int pin = 0; pin < pins; ++pin)
            text += GetPinTableLine(*periph, pin, walk, asmFlag) + GetOutputModeText(*periph, pin) +
                    GetInputModeText(*periph, pin) + "\r\n";
        text += "\r\n";
        if (part.paged) text += LegacyPageLine(asmFlag);
        (asmFlag ? periph->asmPrefix : periph->cPrefix) = text;
    }
}

// =============================================================================================
// Low resolution

IMPLEMENT_DYNAMIC(CCrossbarLoresPage, CCrossbarPage)

BEGIN_MESSAGE_MAP(CCrossbarLoresPage, CCrossbarPage)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {
// The window shows 12 pins and 13 signal rows, so two horizontal positions cover 24 pins.
constexpr int kWindowPins = 12, kWindowRows = 13;
}

CCrossbarLoresPage::CCrossbarLoresPage(const CrossbarBinding& binding, const FamilyContext& context)
    : CCrossbarPage(binding, context, true) {}

void CCrossbarLoresPage::DoDataExchange(CDataExchange* dx) {
    CCrossbarPage::DoDataExchange(dx);
    DDX_Control(dx, int(b.hscroll), horizontal);
    DDX_Control(dx, int(b.vscroll), vertical);
}

void CCrossbarLoresPage::UpdateControls() {
    // The window returns to the upper left before the base class loads, because PinControl and
    // MarkCell translate through H and V. The three Show calls follow the load, as the base class
    // shows and hides controls without regard to the window.
    H = V = 0;
    horizontal.SetScrollRange(0, 1);
    horizontal.SetScrollPos(0);
    vertical.SetScrollRange(0, 1);
    vertical.SetScrollPos(0);
    CCrossbarPage::UpdateControls();
    ShowPeripheralChecks();
    ShowPortControls();
    ShowPortBitmap();
}

// A box shows in the half of the rows that holds its first grid row.
void CCrossbarLoresPage::ShowPeripheralChecks() {
    std::vector<std::pair<UINT, int>> boxes; // box, first row
    // Counts rows as UpdateGrid does, with four for an SPI whatever its wire mode.
    int row = 2;
    boxes.push_back({b.uart0, row});
    row += 2;
    if (b.spi1) {
        boxes.push_back({b.spi1, row});
        row += 4;
    }
    boxes.push_back({b.spi0, row});
    row += 4;
    boxes.push_back({b.smbus, row});
    row += 2;
    for (const CrossbarSignal& s : m_before) boxes.push_back({s.box, row++});
    const int pcaRow = row;
    for (int k = 0; k < b.cexCount; ++k) boxes.push_back({b.cexBoxes[k], row++});
    for (const CrossbarSignal& s : m_after) boxes.push_back({s.box, row++});
    boxes.push_back({b.pcaLabel, pcaRow});
    // With loresFirstRows at 13 the limit is row 15: a box whose first row is 14 shows in the
    // upper half, one at 15 in the lower. A peripheral that crosses the limit shows with its first
    // row.
    for (const auto& [box, first] : boxes) Show(box, (first >= 2 + b.loresFirstRows) == (V == 1));
}

void CCrossbarLoresPage::ShowPortControls() {
    auto showPin = [&](int pin, bool show) {
        Show(b.modeButtons[pin], show);
        Show(b.outputButtons[pin], show);
        Show(b.skipBoxes[pin], show);
    };
    const int last = LastPin();
    // Everything is hidden first because boxes may be shared between the windows. Hiding pin by
    // pin after showing could remove a box that had just been shown for another pin.
    for (int pin = 0; pin < b.columns; ++pin) showPin(pin, false);
    for (int pin = kWindowPins * H; pin < std::min(b.columns, kWindowPins * (H + 1)); ++pin) {
        if (part.absentFirst >= 0 && pin >= part.absentFirst && pin <= part.absentLast) continue;
        const UINT mode = PinControl(b.modeButtons, pin), output = PinControl(b.outputButtons, pin),
                   skip = PinControl(b.skipBoxes, pin);
        if (pin == last) {
            Show(output, true);
            Show(skip, !part.lastPinSkipped);
            Show(mode, !part.lastPinSkipped);
            continue;
        }
        const bool controls = !((part.hiddenPinControls >> pin) & 1);
        Show(mode, controls);
        Show(output, true);
        Show(skip, controls);
    }
    for (UINT id : b.hiddenTexts) Show(id, false);
    Show(b.windowTexts[0], H == 0);
    Show(b.windowTexts[1], H == 1);
    for (UINT id : b.firstWindowTexts) Show(id, H == 0);
}

void CCrossbarLoresPage::ShowPortBitmap() {
    for (UINT id : b.regionPictures) Show(id, false);
    // H counts 1 and V counts 2, so the lower right quarter is picture 3.
    Show(b.regionPictures[H + 2 * V], true);
}

void CCrossbarLoresPage::UpdateSignalEnables() {
    const int used = neededPins + skippedPins;
    if (used == pinCount) {
        DisableUncheckedCheckboxes();
        // The last pin's box is treated by itself here and in EnableAllCheckboxes, independent of
        // how far SkipBoxCount() reaches. On a part that always skips this pin it is left alone.
        const UINT lastSkip = PinControl(b.skipBoxes, LastPin());
        if (!part.lastPinSkipped && lastSkip && !IsChecked(lastSkip)) Enable(lastSkip, false);
    } else if (used < pinCount) {
        EnableAllCheckboxes();
    }
}

void CCrossbarLoresPage::EnableAllCheckboxes() {
    CCrossbarPage::EnableAllCheckboxes();
    if (!part.lastPinSkipped) Enable(PinControl(b.skipBoxes, LastPin()), true);
}

// With loresWindowBoxes the boxes of pins 0-11 stand for the shown window's pins.
UINT CCrossbarLoresPage::PinControl(const UINT* ids, int pin) const {
    // With shared boxes and H = 1, pin 15 uses entry 3, while pin 5 gives -7 and so 0, which the
    // callers take as no control.
    if (!b.loresWindowBoxes) return ids[pin];
    const int j = pin - kWindowPins * H;
    return j >= 0 && j < kWindowPins ? ids[j] : 0;
}

int CCrossbarLoresPage::ControlPin(const UINT* ids, UINT id) const {
    if (!b.loresWindowBoxes) return CCrossbarPage::ControlPin(ids, id);
    const int j = PinOf(ids, std::min(kWindowPins, b.columns), id);
    // The reverse of PinControl: entry 3 at H = 1 is pin 15. A box that would stand for a pin
    // beyond the last column gives -1, and the handlers then change no register.
    return j < 0 || j + kWindowPins * H >= b.columns ? -1 : j + kWindowPins * H;
}

// The UART0 rule reads the skip bits of P0.4 and P0.5 whatever window is shown.
bool CCrossbarLoresPage::SkipChecked(int pin) const {
    if (!b.loresWindowBoxes) return CCrossbarPage::SkipChecked(pin);
    return TestRegBits(b.skip + pin / 8, PinMask(pin));
}

// The shown window's boxes from the registers.
void CCrossbarLoresPage::LoadPinWindow() {
    // Only the boxes are set. The counters and skipPin cover all pins since the load, and counting
    // here again would add the window's skips twice.
    for (int pin = kWindowPins * H; pin < std::min(b.columns, kWindowPins * (H + 1)); ++pin)
        if (UINT skip = PinControl(b.skipBoxes, pin)) SetCheck(skip, TestRegBits(b.skip + pin / 8, PinMask(pin)));
    LoadPinButtons();
}

void CCrossbarLoresPage::InitGrid() {
    ClearPinGrid(grid);
    const long cols = grid.GetCols(0);
    for (long c = 1; c <= kWindowPins; ++c) {
        const int pin = int(c) - 1 + kWindowPins * H;
        grid.SetTextArray(c, FormatString("P%d", pin / 8));
        grid.SetTextArray(cols + c, FormatString("%d", pin % 8));
    }
    grid.SetTextArray(cols, "Pin I/O");
    const std::vector<CString> labels = CrossbarRowLabels(b, IsSPI0FourWire(), IsSPI1FourWire());
    // The upper view takes the labels before loresFirstRows and the lower one the rest. When the
    // upper part has fewer than 13 labels, its last rows stay blank.
    const int first = V ? b.loresFirstRows : 0, last = V ? int(labels.size()) : b.loresFirstRows;
    for (long r = 0; r < kWindowRows; ++r) {
        const size_t i = size_t(r + first);
        if (int(i) < last && i < labels.size()) grid.SetTextArray((r + 2) * cols, labels[i]);
    }
    grid.Refresh();
}

// Cells of the full layout are drawn where they fall into the visible quarter.
void CCrossbarLoresPage::MarkCell(int row, int column) {
    // With H = 1 and V = 1 and 13 first rows, the full cell (15, 13) becomes (2, 1). Cells outside
    // the window are dropped, so UpdateGrid can walk the full layout without knowing about
    // windows.
    const int c = column - kWindowPins * H, r = row - b.loresFirstRows * V;
    if (c < 1 || c > kWindowPins || r < 2 || r > kWindowRows + 1) return;
    // Rows that belong to the lower half could still fit below a short upper half; without this
    // test they would be marked beside no label.
    if (V == 0 && row >= 2 + b.loresFirstRows) return;
    CCrossbarPage::MarkCell(r, c);
}

void CCrossbarLoresPage::PaintColumn(int column, COLORREF color) {
    const int c = column - kWindowPins * H;
    if (c < 1 || c > kWindowPins) return;
    // A column colour fills the visible height, so it does not depend on V.
    for (int row = 2; row <= kWindowRows + 1; ++row) {
        grid.SetRow(row);
        grid.SetCol(c);
        grid.SetCellBackColor(color);
    }
}

CString CCrossbarLoresPage::LegacyPageLine(int asmFlag) const { return CrossbarLegacyPageLine(true, asmFlag); }

static int NewScrollPosition(UINT code, UINT pos, int current) {
    // Each bar has just two positions, so a step or page in either direction goes straight to the
    // end. Codes not listed keep the current position.
    switch (code) {
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
    case SB_BOTTOM: return 1;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return int(pos) > 0 ? 1 : 0;
    case SB_LINEUP:
    case SB_PAGEUP:
    case SB_TOP: return 0;
    default: return current;
    }
}

void CCrossbarLoresPage::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    // This code only reports that scrolling has ended; the position was handled with the message
    // before it.
    if (code == SB_ENDSCROLL) return;
    UpdateData(TRUE);
    H = NewScrollPosition(code, pos, H);
    horizontal.SetScrollPos(H);
    UpdateData(FALSE);
    ShowPortBitmap();
    ShowPortControls();
    // Shared boxes still show the previous window's pins and are reloaded once H has its new
    // value.
    if (b.loresWindowBoxes) LoadPinWindow();
    // Enables also belong to the previous window. They are released first, as UpdateSignalEnables
    // only disables when the part is full.
    EnableAllCheckboxes();
    UpdateSignalEnables();
    UpdateGrid();
}

void CCrossbarLoresPage::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    if (code == SB_ENDSCROLL) return;
    UpdateData(TRUE);
    V = NewScrollPosition(code, pos, V);
    vertical.SetScrollPos(V);
    UpdateData(FALSE);
    ShowPortBitmap();
    // Vertical scrolling changes the rows and not the pins, so the signal boxes are shown anew
    // while the pin controls need no reload.
    ShowPeripheralChecks();
    EnableAllCheckboxes();
    UpdateSignalEnables();
    UpdateGrid();
}

} // namespace pages
