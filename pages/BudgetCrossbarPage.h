// The priority crossbar page of the 8052-style line: signal groups take port pins in priority
// order; a click that would make the assigned pins plus the analog (skipped) P1/P2 pins exceed the
// package's pin count is refused. The pin buttons set input and output modes; OK writes a pin
// table into the record's prefixes.
#pragma once

#include "BoundPage.h"
#include "CrossbarWindow.h"
#include "MSHFlexGrid.h"
#include "Resources.h"

#include <vector>

class CDeviceView;
class CResourceModule;

namespace pages {

// One check box's signals, in priority order. SPI takes its last pin (NSS) only in four-wire mode;
// the PCA group is the count field of the CEX boxes.
struct BudgetGroup {
    enum Kind { Plain, Spi, Pca };
    UINT box; // the PCA group: 0 (its boxes are the binding's cexBoxes)
    const char* caption;
    int reg;
    BYTE mask;
    std::vector<const char*> rows;  // grid row labels
    std::vector<const char*> texts; // pin-table texts, one per row
    Kind kind = Plain;
};

// Pin buttons of one register, bit 0 first, for the pins firstPin.. (input mode) or the port
// (output mode). Rows of pins that the window never shows together may share their buttons: a
// button belongs to the row the window shows.
struct BudgetPinRow {
    int reg;
    int firstPin;
    UINT ids[8];
};

struct BudgetCrossbarBinding {
    UINT dialogId;
    UINT grid;
    std::vector<BudgetGroup> groups;
    UINT cexBoxes[6];
    UINT pcaLabel;
    int pcaShift; // the PCA group's field is (reg & mask) >> pcaShift; a field above its CEX rows counts no pin
    const char* nssThreeWire; // SPI's last row label in three-wire mode
    int spi0cn;               // position in the SPI record
    int (*pinCount)(int deviceId);
    std::vector<BudgetPinRow> inputRows;  // "D"/"A": the analog pins are skipped
    std::vector<BudgetPinRow> outputRows; // "P"/"O"
    // A further output-mode button (0: none), hidden with its label on the parts `hideExtra` names.
    UINT extraButton, extraLabel;
    const char* extraText;
    int extraReg;
    BYTE extraMask;
    bool (*hideExtra)(int deviceId);
    int extraDy = 0; // the further button and its label this much below their place
    int enableReg; // crossbar enable (bit 6), weak pull-up disable (bit 7)
    UINT enableBox, weakPullUpBox;
    // Registers whose change from reset (or of enableReg bits 0-6) asks to enable the crossbar.
    std::vector<int> questionRegs;
    int resetCount; // positions 0.. that Reset returns
    // The lines after the C and the assembler pin table and an empty line, without their CR LF
    // (null: the table ends with the empty line).
    const char* cSuffix;
    const char* asmSuffix;
    int captionTwips = 800; // grid column 0
    // Low resolution: the grid shows the window of pins and signal rows that the two scroll bars
    // choose (0: no scroll bars, the whole grid), with the "Crossbar Region:" picture of
    // (h, v) = (0,0), (1,0), (0,1), (1,1) and the texts that go with the first or second pins.
    xbar::CrossbarWindow window = {};
    UINT hscroll = 0, vscroll = 0;
    UINT regionPictures[4] = {};
    UINT regionBitmaps[4] = {};
    std::vector<UINT> windowTexts[2] = {};
    // The low-port external memory box (0: none): its bit in enableReg makes the crossbar skip
    // P0.6 and P0.7, and P0.5 too unless the EMI record's emiConfig has bit 4 (non-multiplexed).
    UINT emiBox = 0;
    BYTE emiMask = 0x02;
    int emiConfig = 0;
    // Low resolution: each CEX box shows with its own signal row (false: all six with the PCA
    // group's first row).
    bool cexByRow = false;
    // The crossbar and weak pull-up boxes (at full size the memory box too) at the upper right on
    // the group's title row, each on one line (false: at the top of the column right of the grid,
    // wrapped to its width).
    bool switchesOnTitleRow = false;
};

class CBudgetCrossbarPage : public CBoundPage {
    DECLARE_DYNAMIC(CBudgetCrossbarPage)
public:
    CBudgetCrossbarPage(const BudgetCrossbarBinding& binding, const FamilyContext& context);

    static constexpr COLORREF kAssigned = 234, kSkipped = 0x808040, kUnused = 0x999999;
    static constexpr int kPins = 32;

    int analogPins = 0;
    int assignedPins = 0;
    int skip[kPins] = {};
    Periph* spiPeriph = nullptr;
    Periph* emiPeriph = nullptr; // read where the binding has emiBox
    int pinCount = 0;
    CScrollBar horizontal, vertical; // low resolution
    CMSHFlexGrid grid;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void UpdateControls() override;

    bool IsFourWire() const;
    int GroupPins(const BudgetGroup& g) const;

    // Low resolution: the boxes, pin buttons, region picture and texts of the window.
    void ShowPeripheralChecks();
    void ShowPinButtons();
    void ShowRegion();
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);

protected:
    const BudgetCrossbarBinding& b;
    std::vector<int> m_firstRows; // each group's first signal row (0: TX0)
    int m_h = 0, m_v = 0;         // the window: second pins (h), second signal rows (v)

    bool Windowed() const { return b.hscroll != 0; }
    bool Shown(const BudgetPinRow& row) const;
    bool Shown(size_t group) const;
    bool CexShown(size_t group, int k) const;
    void OnInputButton(UINT id);
    void OnOutputButton(UINT id);
    void CountAnalogPins();
    void UpdateEnables();
    void InitGrid();
    void FillGrid();
    void TogglePeripheral(UINT box, int reg, BYTE mask, int pins);
    void OnCex(int k);
    int EmiPins() const; // the pins the low-port memory takes when on
    void OnEmiBox();
    void TogglePinMode(UINT id, int reg, BYTE mask, int pin);
    void ToggleOutputMode(UINT id, int reg, BYTE mask);
    void AskToEnableCrossbar();
    void OnResetDefaults();
    void AfterSignalChange();
    int CexField() const;
    void OnScroll(bool pins, UINT code, UINT pos);
    DECLARE_MESSAGE_MAP()
};

// The signal texts of the pins 0..pinCount-1 as OK writes them: the priority walk over the enabled
// groups, "  -  Skipped,     " for an analog pin (and a low-port memory pin, with `emi`),
// "  -  Unassigned,  " after the last signal.
std::vector<CString> BudgetPinSignals(const BudgetCrossbarBinding& b, const Periph& portIO, bool fourWire, int pinCount,
                                      const Periph* emi = nullptr);
// The whole pin table, C (asmFlag 0) or assembler, with the binding's suffix.
CString BudgetPinTable(const BudgetCrossbarBinding& b, const Periph& portIO, bool fourWire, int pinCount, int asmFlag,
                       const Periph* emi = nullptr);

// The dialog of a binding: the grid of its pin columns by its signal rows (a window of them with
// the scroll bars), the boxes left of it, the pin buttons under it, the switches and legend right
// of it. `extra` adds family texts to the group.
struct BudgetLegend {
    UINT assignedPicture, assignedBitmap, skippedPicture, skippedBitmap;
};
DlgTemplate BudgetCrossbarTemplate(const BudgetCrossbarBinding& b, int cx, int cy, const BudgetLegend& legend,
                                   std::vector<DlgItem> extra, UINT previewId);
// Where the dialog puts the left edge of grid column `column` (1: the first pin), the width of the
// columns first..last, and the first line under the pin buttons.
int BudgetColumnX(const BudgetCrossbarBinding& b, int column);
int BudgetColumnsCx(const BudgetCrossbarBinding& b, int first, int last);
int BudgetTextY(const BudgetCrossbarBinding& b);

// The texts under the pin buttons of a 32-pin crossbar with the low-port memory interface: "ALE
// /RD /WR" over P0.5-P0.7, the brackets and analog functions of P1 to P3 (in the window the P2 and
// P3 lines below the first ones, sharing the columns), the pin-number note and the memory box.
struct BudgetPortTexts {
    UINT emiBox;
    const char* p1Function;                       // "AIN2.n/An+8"
    UINT ale, p1Bracket, p1Text, p2Bracket, p2Text, p3Bracket, p3Text; // 0xFFFF: no id
};
std::vector<DlgItem> BudgetPortTextItems(const BudgetCrossbarBinding& b, const BudgetPortTexts& t);

// The 32-pin crossbar in a window of 16 pins by `rows` signal rows: the output buttons of P0/P1
// (registers p0mdout and the next) serve P2/P3 too, each CEX box shows with its own row, the
// region pictures and the two windows' texts as given.
struct ScrolledCrossbarIds {
    UINT dialogId;
    int p0mdout;
    UINT lowButtons[8], highButtons[8];
    int rows;
    UINT hscroll, vscroll;
    UINT pictures[4], bitmaps[4];
    std::vector<UINT> windowTexts[2];
};
BudgetCrossbarBinding ScrolledBudgetCrossbar(BudgetCrossbarBinding full, const ScrolledCrossbarIds& ids);

// The "Port I/O" sheets of a family with both resolutions: the crossbar page of the view's
// resolution, its low-port memory following a fresh copy of the document's EMI record (emiId < 0:
// the family has none). The view's sheet puts `output` after the crossbar page on the parts for
// which `hasOutput` holds (null: on every part); the nested sheet holds the crossbar page alone,
// with `spi` or else a copy of the document's SPI record.
struct BudgetSheetIds {
    int spiId, emiId;
};
void RunBudgetPortIOSheet(CDeviceView& view, CBudgetCrossbarPage& hires, CBudgetCrossbarPage& lores,
                          BudgetSheetIds ids, CBoundPage& output, bool (*hasOutput)(int deviceId));
INT_PTR RunBudgetCrossbarAlone(CBudgetCrossbarPage& hires, CBudgetCrossbarPage& lores, BudgetSheetIds ids,
                               Periph* portIO, Periph* spi);

} // namespace pages
