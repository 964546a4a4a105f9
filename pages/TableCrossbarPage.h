// The table-driven priority crossbar page: the grid of signal rows by pin columns, a box per
// crossbar peripheral, a skip box and "A"/"D" and "O"/"P" buttons per pin, all decoded from and
// written to the port I/O record through CrossbarModel. High resolution shows everything; low
// resolution one pin half and one signal half at a time, chosen by two scroll bars.
#pragma once

#include "BoundPage.h"
#include "CrossbarWindow.h"
#include "MSHFlexGrid.h"

#include <memory>

class CResourceModule;

namespace pages::xbar {

// A peripheral box beside the grid, at the row of its first signal; "" for a bare box.
struct SignalBox {
    int controlId;
    const char* hires;
    const char* lores;
};

// A static text under a pin column: "X" in place of a pin control the package lacks, or a pin's
// second use. Rows: 0 "A"/"D", 1 "O"/"P", 2 pin skip, 3 and 4 the label lines below.
struct PinMark {
    UINT id;
    const char* text;
    int pin;
    int row;
};

// A box under the weak pull-up box that sets one register bit and leaves the grid alone.
struct BitBox {
    UINT id;
    const char* caption;
    int reg;
    BYTE mask;
};

struct TableCrossbarBinding {
    UINT dialogId;
    int cx, cy; // dialog size
    bool lores;
    UINT grid;
    int gridX, gridY; // the grid's size follows its columns and rows
    const std::vector<SignalRow>& (*rows)();
    const CrossbarPackage& (*package)(bool lores);
    PinRegisters pinRegs;
    CrossbarWindow window;
    // Registers and boxes that the records do not carry; CAN0/LIN0 by the part's flags.
    CrossbarRules (*rules)(bool hasCAN, bool hasLIN);
    int spi0cn;       // position of SPI0CN in the SPI record (three-wire test)
    int captionTwips; // grid column 0
    std::vector<SignalBox> boxes;
    UINT assignedBitmap, skippedBitmap;
    const char* pinNote = ""; // pins with a second use, right of the grid
    // Low resolution: the scroll bars and the "Crossbar Region:" pictures of (h, v) = (0, 0),
    // (1, 0), (0, 1), (1, 1) with their bitmaps.
    UINT hscroll = 0, vscroll = 0;
    UINT regionPictures[4] = {};
    UINT regionBitmaps[4] = {};
    int rowTwips = 240; // grid row height
    // One page for every package (single-page families): the rows and the pin tables follow the
    // opener's port-4 and second-UART flags; `rows` and `package` give the largest form, which the
    // template and the handlers use. Null: `rows` and `package` alone.
    const std::vector<SignalRow>& (*flaggedRows)(bool port4, bool secondUart) = nullptr;
    const CrossbarPackage& (*flaggedPackage)(bool port4) = nullptr;
    // The pin note as a control of its own, and the note shown in its place with the port-4 flag.
    UINT pinNoteId = 0;
    const char* port4PinNote = "";
    UINT port4PinNoteId = 0;
    // Hidden when neither the port-4 nor the second-UART flag is set.
    int secondUartBox = 0;
    // One page for every package size: the tables of the opener's package pins and P2-skip flag
    // (`package` gives the largest form); the package's own controls hidden and shown.
    const CrossbarPackage& (*sizedPackage)(int packagePins, bool p2Skip) = nullptr;
    std::vector<PinMark> pinMarks = {};
    // The pin columns a label mark spans (rows 3 and 4), centred on its pin's column, or for an
    // even count on the boundary after it.
    int markColumns = 3;
    // A box under "Disable Weak Pull-Up" that sets one register bit and leaves the grid alone
    // (0: none).
    UINT bitBox = 0;
    const char* bitBoxCaption = "";
    int bitBoxReg = 0;
    BYTE bitBoxMask = 0;
    // The legend pictures' control ids.
    UINT assignedPicture = 0xFFFF, skippedPicture = 0xFFFF;
    // False: no analog/digital and skip rows under the grid and no "Skipped" or "D"/"A" legend;
    // the "O"/"P" row alone.
    bool modeAndSkipRows = true;
    // Sized bindings whose rows also follow the package pins (null: `rows`).
    const std::vector<SignalRow>& (*sizedRows)(int packagePins) = nullptr;
    // The dialog's caption, its group's caption and the legend text of an assigned cell.
    const char* caption = "Priority Crossbar";
    const char* groupCaption = "Crossbar Priority Decoder Setup";
    const char* assignedText = "Assigned";
    // With modeAndSkipRows: false leaves out the skip row's label and the "Skipped" legend (a
    // family without skip bits).
    bool skipRow = true;
    // Further bit boxes after bitBox, disabled while the weak pull-up box is checked (their bits
    // stay as they are).
    std::vector<BitBox> moreBitBoxes = {};
    // Run on the port I/O record after every signal box, every output-mode button and every page
    // update, before the preview (null: none).
    void (*afterChange)(Periph& portIO) = nullptr;
    // A box of `boxes` that no signal row names: true puts it in the header row above the first
    // box and hides it always (one such box); false leaves it out.
    bool rowlessBoxHidden = false;
    // "Enable Crossbar" and the weak pull-up box at the upper right on the group's title row, each
    // on one line, for a page whose size leaves the column right of the grid too narrow for them
    // (false: at the top of that column, wrapped to its width).
    bool switchesOnTitleRow = false;
};

class CTableCrossbarPage : public CBoundPage {
    DECLARE_DYNAMIC(CTableCrossbarPage)
public:
    CTableCrossbarPage(const TableCrossbarBinding& binding, const FamilyContext& context);
    ~CTableCrossbarPage() override;

    static constexpr COLORREF kAssigned = RGB(234, 0, 0), kSkipped = RGB(64, 128, 128), kAbsent = 0x999999;

    // Set by the opener before the sheet runs.
    Periph* spiPeriph = nullptr;
    int hasCAN = 0;
    int hasLIN = 0;
    int port4 = 0;      // bindings with flagged rows or packages
    int secondUart = 0;
    int packagePins = 0; // bindings with sized packages
    int p2Skip = 0;

    CMSHFlexGrid grid;
    CScrollBar horizontal, vertical;
    CrossbarSignalList list;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    void InitSignalTables();
    BOOL IsSPI0ThreeWire() const;
    void InitGrid();
    void UpdateGrid();
    void UpdateControls() override;
    void UpdateSignalEnables();
    void UpdatePage();
    void UpdatePinTableComment();
    // Flagged and sized bindings: hides the controls of pins the package lacks and picks the pin note.
    void HideUnusedPinControls();
    // rowlessBoxHidden: the boxes no signal row names.
    void HideRowlessBoxes();

    // Low resolution.
    void ShowPortControls();
    void ShowPeripheralChecks();
    void ShowPortBitmap();
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);

protected:
    const TableCrossbarBinding& b;
    const CrossbarPackage& m_package;
    const CrossbarPackage* m_tables = nullptr; // the package of the opener's flags
    std::unique_ptr<CrossbarModel> m_model;
    int m_h = 0, m_v = 0; // window position (low resolution)

    void OnSignalCheck(UINT id);
    void OnPinButton(UINT id, bool output);
    void OnEnableBit(UINT id);
    void OnBitBox();
    void OnMoreBitBox(const BitBox& box);
    void EnableMoreBitBoxes();
    void RunAfterChange();
    void OnResetDefaults();
    void ShowVisible(bool signalBoxes);
    // A scroll notification of the pin (horizontal) or signal (vertical) bar.
    void OnScroll(bool pins, UINT code, UINT pos);
    // Gives a clicked twin's state to the control that carries the records; returns that control.
    int FollowTwin(UINT id);
    DECLARE_MESSAGE_MAP()
};

DlgTemplate TableCrossbarTemplate(const TableCrossbarBinding& b, UINT previewId);
// The legend colours and the four "Crossbar Region:" quarters of a binding's dialogs.
void AddTableCrossbarBitmaps(CResourceModule& module, const TableCrossbarBinding& b);

} // namespace pages::xbar
