// The priority crossbar pages: the signals take the free pins of P0.0 to P2.7 in priority order,
// skipped pins are passed over; UART0 and SPI1 sit on fixed pins.
#pragma once

#include "AbrelDocs.h"
#include "MSHFlexGrid.h"
#include "RegisterPageHelper.h"
#include "afxdoc.h"

namespace abrel {

void AddCrossbarTemplates(CResourceModule& module);

// Part kinds of the crossbar.
enum class CrossbarPartKind { Kind16, Kind16NoSpi1, Kind17NoSpi1, Kind24, Kind16Port2, KindPagedOdd, KindPagedEven, None };

// The model and the controls shared by the high- and low-resolution pages.
class CCrossbarPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNAMIC(CCrossbarPage)
public:
    explicit CCrossbarPage(UINT templateId);

    Periph* spiPeriph = nullptr;
    int kind16 = 0, kind16NoSpi1 = 0, kind17NoSpi1 = 0, kind24 = 0, kind16Port2 = 0, kindPagedOdd = 0, kindPagedEven = 0;
    CMSHFlexGrid grid;
    int fixedPin[24] = {};
    int skipPin[24] = {};
    int reservedColumn[24] = {};
    int skippedPins = 0;
    int neededPins = 0;
    int pinCount = 24;

    // Register positions in the port I/O peripheral and the SPI peripheral.
    enum { kMdin = 0, kMdout = 3, kSkip = 6, kXbr0 = 12, kXbr1 = 13, kXbr2 = 14, kSpi0cn = 1, kSpi1cn = 4 };
    enum { kFirstSignalRow = 2, kLastRow = 27 };
    static constexpr COLORREF kMarked = 234, kSkippedColor = 0x808040, kAbsentColor = 0x999999;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    CrossbarPartKind Kind() const;
    bool IsPaged() const { return kindPagedOdd || kindPagedEven; }
    bool IsNoPort2() const { return kind16 || kind16NoSpi1 || kind17NoSpi1; }
    bool IsNoSpi1() const { return kind16NoSpi1 || kind17NoSpi1; }
    BOOL IsSPI0FourWire() const;
    BOOL IsSPI1FourWire() const;
    int Spi1FirstPin() const { return IsPaged() ? 16 : 8; }

    virtual void UpdateControls();
    void SelectPartKind();
    void LoadPeripheralCheck(int box, int reg, BYTE mask, int pins);
    void LoadSkipCheck(int box, int reg, BYTE mask, int pin);
    void LoadPinButtons();
    void TogglePeripheral(int box, int reg, BYTE mask, int pins);
    void ToggleSkip(int box, int reg, BYTE mask, int pin);
    virtual void UpdateSignalEnables();
    void DisableUncheckedCheckboxes();
    virtual void EnableAllCheckboxes();
    void UpdateUartEnable();
    void UpdateSpi1Enable();

    // Grid: labels, the walk and the colours.
    virtual void InitGrid();
    virtual void UpdateGrid();
    void AssignPins(int& row, int& column, int count);
    virtual void MarkCell(int row, int column);
    virtual void PaintColumn(int column, COLORREF color);

    // The pin-table comment block.
    CString GetPinTableLine(const Periph& port, int pin, int& walk, int asmFlag) const;
    CString GetNextSignalText(const Periph& port, int& walk) const;
    CString GetOutputModeText(const Periph& port, int pin) const;
    CString GetInputModeText(const Periph& port, int pin) const;
    virtual CString LegacyPageLine(int asmFlag) const;
    void WritePinTables();
    void AskToEnableCrossbar();

    // The page line texts of P2SKIP are emptied by the paging pass of this page.
    virtual bool PagingClearsP2Skip() const { return true; }
    void AfterSignalChange();
    void AfterModeChange();
    void RefreshPreview();

    // Handlers.
    void OnSignal(UINT id);
    void OnSkip(UINT id);
    void OnPinMode(UINT id);
    void OnOutputMode(UINT id);
    void OnEnableCrossbar();
    void OnWeakPullup();
    void OnResetDefaults();

    // Control ids by pin.
    static const UINT kSkipBox[24];
    static const UINT kModeButton[24];
    static const UINT kOutputButton[24];
    static const UINT kCexBox[6];

    DECLARE_MESSAGE_MAP()
};

class CPortIOCrossbarHiresPropPage : public CCrossbarPage {
    DECLARE_DYNCREATE(CPortIOCrossbarHiresPropPage)
public:
    CPortIOCrossbarHiresPropPage() : CCrossbarPage(23054) {}
};

class CPortIOCrossbarLoresPropPage : public CCrossbarPage {
    DECLARE_DYNCREATE(CPortIOCrossbarLoresPropPage)
public:
    CPortIOCrossbarLoresPropPage() : CCrossbarPage(23094) {}

    CScrollBar horizontal, vertical;
    int H = 0, V = 0; // the visible quarter: pins P0.0-P1.3 or P1.4-P2.7, rows TX0-CP0 or CP0A-T1

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;
    void UpdateSignalEnables() override;
    void EnableAllCheckboxes() override;
    void InitGrid() override;
    void MarkCell(int row, int column) override;
    void PaintColumn(int column, COLORREF color) override;
    CString LegacyPageLine(int asmFlag) const override;
    bool PagingClearsP2Skip() const override { return false; }

    void ShowPeripheralChecks();
    void ShowPortControls();
    void ShowPortBitmap();
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    DECLARE_MESSAGE_MAP()
};

// Opens the crossbar page alone in a "Port I/O" sheet on a port I/O copy, in the resolution of the
// active view; stores the copy into the document when the sheet ends with OK. Returns the result.
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace abrel
