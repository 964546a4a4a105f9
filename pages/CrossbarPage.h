// The priority crossbar page with the counting rule: the enabled signals take the free pins in
// priority order, skipped pins and fixed-pin signals are passed over, and a signal or skip box
// that would need more pins than the part has is unchecked again. High- and low-resolution forms.
#pragma once

#include "BoundPage.h"
#include "MSHFlexGrid.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CDeviceView;
class CResourceModule;

namespace pages {

// A signal with one box and one pin, walked in priority order.
struct CrossbarSignal {
    UINT box;
    int reg; // enable register position in the port I/O record
    BYTE mask;
    const char* label;   // grid row label
    const char* comment; // pin-table text
    bool second;         // one of the second comparator's signals: off on parts without SPI1
};

// What a part offers on the crossbar, chosen from its device id by the binding.
struct CrossbarPart {
    int pinCount = 0;
    bool paged = false;          // SFR paging pass, legacy-page line, SPI1 on port 2
    bool lastPinSkipped = false; // the last pin has no skip box and counts as skipped
    bool noSpi1 = false;         // SPI1 and the second comparator are disabled
    int absentFirst = -1, absentLast = -1; // pins the package lacks: hidden, columns grey
    int spi1FirstPin = 8;
    unsigned long long lockedSkips = 0; // pins whose skip boxes stay disabled (high resolution)
    // Pins the package lacks that count as skipped: their skip bits are set, their controls hidden.
    unsigned long long missingPins = 0;
    // Pins whose skip box and analog/digital button are hidden; they stay on the crossbar.
    unsigned long long hiddenPinControls = 0;
};

constexpr int kMaxCrossbarPins = 32;

struct CrossbarBinding {
    UINT dialogId;      // high resolution
    UINT loresDialogId = 0; // 0: no low-resolution form
    UINT grid;
    int columns;        // pin columns of the grid and the dialog
    int gridRows;       // rows of the grid control
    CrossbarPart (*selectPart)(int deviceId);

    // Signal boxes; 0 where the family has none.
    UINT uart0 = 0, spi1 = 0, spi0 = 0, smbus = 0;
    const char* spi0Labels[5]; // SCK, MISO, MOSI, NSS four-wire, NSS three-wire
    UINT cp0 = 0, cp0a = 0, cp1 = 0, cp1a = 0, sysclk = 0; // XBR0 bits 4, 5, 6, 7, 3
    const UINT* cexBoxes;              // XBR1 bits 2-0: the number of PCA outputs
    int cexCount;
    BYTE cexMask = 0x07;               // XBR1's count field (bits 1-0 where there are three outputs)
    UINT eci, t0, t1; // XBR1 bits 3, 4, 5
    UINT enableCrossbar, weakPullup;
    // Pin controls by pin; 0 where a pin has none.
    const UINT* skipBoxes;
    const UINT* modeButtons;
    const UINT* outputButtons;
    std::vector<UINT> hiddenTexts = {}; // hidden when the page loads
    std::vector<UINT> secondGroup = {}; // disabled on parts without SPI1 (SPI1, CP1, CP1A, a label)

    // Register positions.
    int mdin = 0, mdout = 3, skip = 6, xbr0 = 12, xbr1 = 13;
    int enableReg = 14; // crossbar enable (bit 6) and weak pull-up disable (bit 7)
    int spi0cn = 1, spi1cn = 4; // in the SPI record
    int uartFirstPin = 4;
    int resetCount = 19; // positions 0.. that Reset returns to their reset values
    // The loaded PCA count also disables the boxes past the chain.
    bool loadDisablesPcaChain = false;
    // What a CEX box refused for want of pins leaves in the count field: the box's number, the
    // number of CEX boxes that stay checked, or the count from before the click. They differ only
    // where a loaded state left the boxes off the chain.
    enum class CexRefusal { BoxNumber, BoxesChecked, CountBefore };
    CexRefusal cexRefusal = CexRefusal::BoxNumber;
    // After every edit of a register (not Reset), and after Reset.
    void (*afterEdit)(Periph& portIO, const CrossbarPart& part, bool lores) = nullptr;
    void (*afterReset)(Periph& portIO, const CrossbarPart& part, bool lores) = nullptr;

    // Low resolution: the window of 12 pins by 13 rows.
    UINT hscroll = 0, vscroll = 0, pcaLabel = 0;
    UINT regionPictures[4] = {}; // (H, V) = (0,0), (1,0), (0,1), (1,1)

    // The part comes from the page's deviceId (set by the opener, 0 when none), not the document.
    bool partFromOpener = false;
    // The last pin's skip box is enabled and disabled with the others.
    bool lastSkipLikeOthers = false;
    // Yes to the crossbar-enable question runs afterEdit.
    bool editAfterEnable = false;
    // Reset returns these positions (empty: 0 to resetCount - 1).
    std::vector<int> resetPositions = {};
    // Writes the pin-table comment into the prefixes in place of the page's own walk.
    void (*pinTable)(Periph& portIO, const Periph* spi) = nullptr;
    // Low resolution: signal rows of the first vertical window; texts shown with the first or the
    // second horizontal window only.
    int loresFirstRows = 13;
    UINT windowTexts[2] = {};
    // Further texts shown with the first horizontal window only.
    std::vector<UINT> firstWindowTexts = {};
    // With SPI1 checked in three-wire mode, enabling the boxes enables the fourth pin's skip box
    // too (otherwise it keeps its state).
    bool threeWireFourthSkipEnabled = false;
    // A second UART (0: none): one box, two pins (TX1, RX1) after the signals after the PCA.
    UINT uart1 = 0;
    int uart1Reg = 0;
    BYTE uart1Mask = 0x01;
    // Pin-table texts of single signals by box, in place of the engine's own.
    std::vector<std::pair<UINT, const char*>> comments = {};
    // The crossbar-enable question (null: the engine's text).
    const char* enableQuestion = nullptr;
    // Further positions whose change from reset asks that question.
    std::vector<int> moreQuestionRegs = {};
    // The pin table's empty line before P2.0 (always before P1.0).
    bool blankBeforeP2 = true;
    // The pin table lists every column's pin, also those the part lacks.
    bool tableListsEveryColumn = false;
    // Skip boxes 0.. that the enable rules switch (-1: all but the last, or all with lastSkipLikeOthers).
    int switchedSkipBoxes = -1;
    // While UART0 (or a fixed comparator output) is on, its columns show its cells even when a loaded
    // skip bit is set (false: painted as skipped).
    bool fixedColumnsOverSkip = false;
    // Low resolution: one row of twelve skip, input-mode and output-mode boxes (the ids of pins 0-11)
    // stands for the pins of the shown window, pin j or pin 12 + j (false: a box per pin).
    bool loresWindowBoxes = false;
    // Comparator 0's outputs on fixed pins (-1: they walk with the signals before the PCA): rows
    // CP0A and CP0 after RX0, each box reserving its pin and locking that pin's skip box, the
    // pin's skip locking the box; the pin table names them on their pins.
    int cp0FixedPin = -1, cp0aFixedPin = -1;
    const char* cp0FixedComment = "  -  CP0 (Cmp0), ";
    const char* cp0aFixedComment = "  -  CP0A (Cp0A), ";
};

class CCrossbarPage : public CBoundPage {
    DECLARE_DYNAMIC(CCrossbarPage)
public:
    CCrossbarPage(const CrossbarBinding& binding, const FamilyContext& context, bool lores = false);

    static constexpr COLORREF kMarked = 234, kSkippedColor = 0x808040, kAbsentColor = 0x999999;

    Periph* spiPeriph = nullptr;
    int deviceId = 0; // the opener's part, read with partFromOpener
    CMSHFlexGrid grid;
    CrossbarPart part;
    int fixedPin[kMaxCrossbarPins] = {};
    int skipPin[kMaxCrossbarPins] = {};
    int reservedColumn[kMaxCrossbarPins + 1] = {};
    int skippedPins = 0;
    int neededPins = 0;
    int pinCount = 0;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    BOOL IsSPI0FourWire() const;
    BOOL IsSPI1FourWire() const;

    void UpdateControls() override;
    virtual void UpdateSignalEnables();
    virtual void EnableAllCheckboxes();
    void DisableUncheckedCheckboxes();

    // The pin-table comment block.
    CString GetPinTableLine(const Periph& port, int pin, int& walk, int asmFlag) const;
    CString GetNextSignalText(const Periph& port, int& walk) const;
    CString GetOutputModeText(const Periph& port, int pin) const;
    CString GetInputModeText(const Periph& port, int pin) const;

protected:
    const CrossbarBinding& b;
    const bool m_lores;
    // The one-pin signals before and after the PCA outputs, in priority order.
    const std::vector<CrossbarSignal> m_before, m_after;

    int LastPin() const { return b.columns - 1; }
    // The box of a pin in a per-pin id list as the page shows it (0: not shown), and the pin of a box.
    virtual UINT PinControl(const UINT* ids, int pin) const { return ids[pin]; }
    virtual int ControlPin(const UINT* ids, UINT id) const;
    // Whether a pin counts as skipped for the UART0 rule.
    virtual bool SkipChecked(int pin) const { return IsChecked(b.skipBoxes[pin]); }
    int SkipBoxCount() const {
        return b.switchedSkipBoxes >= 0 ? b.switchedSkipBoxes : b.lastSkipLikeOthers ? b.columns : LastPin();
    }
    void SelectPart();
    void SkipMissingPins();
    void LoadPeripheralCheck(UINT box, int reg, BYTE mask, int pins);
    void LoadSkipCheck(UINT box, int reg, BYTE mask, int pin);
    void LoadPinButtons();
    void TogglePeripheral(UINT box, int reg, BYTE mask, int pins);
    void ToggleSkip(UINT box, int reg, BYTE mask, int pin);
    void UpdateUartEnable();
    void UpdateSpi1Enable();
    // The fixed comparator outputs (cp0FixedPin): their boxes, masks and pins.
    struct FixedOutput {
        UINT box;
        BYTE mask;
        int pin;
    };
    std::vector<FixedOutput> FixedOutputs() const;
    void UpdateFixedOutputEnables();
    void Enable(UINT id, bool enable);
    void Show(UINT id, bool show);
    std::vector<UINT> SignalBoxes() const;

    virtual void InitGrid();
    void UpdateGrid();
    void AssignPins(int& row, int& column, int count);
    virtual void MarkCell(int row, int column);
    virtual void PaintColumn(int column, COLORREF color);

    virtual CString LegacyPageLine(int asmFlag) const;
    void WritePinTables();
    void AskToEnableCrossbar();

    void AfterSignalChange();
    void AfterModeChange();

private:
    void OnSignal(UINT id);
    void OnCex(int k);
    void OnSkip(UINT id);
    void OnPinMode(UINT id);
    void OnOutputMode(UINT id);
    void OnResetDefaults();
};

// The low-resolution form: a quarter of the crossbar at a time, chosen by two scroll bars.
class CCrossbarLoresPage : public CCrossbarPage {
    DECLARE_DYNAMIC(CCrossbarLoresPage)
public:
    CCrossbarLoresPage(const CrossbarBinding& binding, const FamilyContext& context);

    CScrollBar horizontal, vertical;
    int H = 0, V = 0; // the visible quarter: the first or second 12 pins, the first or second 13 rows

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;
    void UpdateSignalEnables() override;
    void EnableAllCheckboxes() override;

    void ShowPeripheralChecks();
    void ShowPortControls();
    void ShowPortBitmap();
    void LoadPinWindow();
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);

protected:
    UINT PinControl(const UINT* ids, int pin) const override;
    int ControlPin(const UINT* ids, UINT id) const override;
    bool SkipChecked(int pin) const override;
    void InitGrid() override;
    void MarkCell(int row, int column) override;
    void PaintColumn(int column, COLORREF color) override;
    CString LegacyPageLine(int asmFlag) const override;
    DECLARE_MESSAGE_MAP()
};

// "Configure Port I/O": the page alone in a "Port I/O" sheet on portIO, with `spi` or else a copy
// of the document's SPI record; on OK portIO is stored into the document as the port I/O peripheral.
INT_PTR RunCrossbarAlone(CCrossbarPage& page, Periph* portIO, int spiId, Periph* spi = nullptr);
// The page of the active view's resolution.
CCrossbarPage& PageOfResolution(CCrossbarPage& hires, CCrossbarPage& lores);

// RunCrossbarAlone with a page of each resolution, the view's one shown.
template <class Hires, class Lores>
INT_PTR RunCrossbarOfResolution(Periph* portIO, int spiId, Periph* spi = nullptr) {
    Hires hires;
    Lores lores;
    return RunCrossbarAlone(PageOfResolution(hires, lores), portIO, spiId, spi);
}

// The view's "Port I/O" sheet: the crossbar page of the view's resolution, then `more`, all on a
// copy of the port I/O record, the crossbar page with a copy of the SPI record; OK stores the
// port I/O record.
void RunPortIOSheet(CDeviceView& view, CCrossbarPage& hires, CCrossbarPage& lores, int spiId,
                    std::initializer_list<CBoundPage*> more);

// The one-pin signals that the binding has, before and after the PCA outputs.
std::vector<CrossbarSignal> CrossbarSignalsBeforePca(const CrossbarBinding& b);
std::vector<CrossbarSignal> CrossbarSignalsAfterPca(const CrossbarBinding& b);

// The grid labels of column 0, rows 2 on, as the binding orders them.
std::vector<CString> CrossbarRowLabels(const CrossbarBinding& b, bool spi0FourWire, bool spi1FourWire);

// A framed picture whose pixels come from a rule, and the legend's two colour samples.
BitmapResource FramedBitmap(UINT id, int cx, int cy, const std::function<COLORREF(int, int)>& pixel);
void AddLegendBitmaps(CResourceModule& module, UINT assigned, UINT skipped);
// The low-resolution page's picture of the visible quarter (h, v) of the crossbar.
BitmapResource RegionBitmap(UINT id, int h, int v);

// The crossbar's switches at the upper right of a page, on the title row of its group (whose
// right edge is `groupRight`, its top `groupY`), each on one line, from the right: the weak
// pull-up box, "Enable Crossbar" (`enable` 0: none) and a further box (`more` 0: none), for
// pages whose column right of the grid is too narrow for their captions.
void AddSwitchesOnTitleRow(std::vector<DlgItem>& items, int groupRight, int groupY, UINT enable, UINT weakPullUp,
                           const char* weakPullUpText, UINT more = 0, const char* moreText = nullptr);

// Empties the code texts around the registers at these positions.
void ClearRegisterTexts(Periph& portIO, std::initializer_list<int> positions);

// The legacy-page line that ends the pin table of a paged part's port I/O function (its C form
// differs between the high- and low-resolution pages).
CString CrossbarLegacyPageLine(bool lores, int asmFlag);

} // namespace pages
