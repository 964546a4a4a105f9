// A page of push-like buttons, one per pin bit of some port registers, each caption showing the
// bit's state ("High"/"Low" drive strength, "D"/"A" input mode, "P"/"O" output mode).
#pragma once

#include "BoundPage.h"
#include "Resources.h"

#include <vector>

namespace pages {

// The buttons of one register, bit 0 first; 0 where the bit has none.
struct PinButtonRow {
    int position;
    UINT ids[8];
    const char* on;  // caption of a set bit
    const char* off; // caption of a clear bit
};

struct PinButtonsBinding {
    UINT dialogId;
    std::vector<PinButtonRow> rows;
    std::vector<int> resetPositions = {}; // what Reset returns to the reset values
    // Run after every change and after Reset (null: nothing), e.g. an SFR paging pass.
    void (*afterEdit)(Periph& portIO) = nullptr;
    // Buttons disabled for the opener's part (the pins its package lacks); null: none.
    std::vector<UINT> (*missingButtons)(int deviceId) = nullptr;
    // Run after Reset instead of afterEdit when set.
    void (*afterReset)(Periph& portIO) = nullptr;
    // Buttons and labels hidden for the part (the pins its package lacks); null: none.
    std::vector<UINT> (*hiddenButtons)(int deviceId) = nullptr;
    // A check box under the buttons that sets one register bit, disabled while the greying bits
    // are set (0: none; the one-port form draws it).
    UINT bitBox = 0;
    const char* bitBoxCaption = "";
    int bitBoxReg = 0;
    BYTE bitBoxMask = 0, bitBoxGreyMask = 0;
};

class CPinButtonsPage : public CBoundPage {
    DECLARE_DYNAMIC(CPinButtonsPage)
public:
    CPinButtonsPage(const PinButtonsBinding& binding, const FamilyContext& context);

    int deviceId = 0; // set by the opener

    BOOL OnInitDialog() override;
    void UpdateControls() override;
    void LoadButton(UINT id, const PinButtonRow& row, int bit);
    void ToggleButton(UINT id, const PinButtonRow& row, int bit);

private:
    void AfterEdit();
    void AfterReset();
    const PinButtonsBinding& b;
};

// The one-port form of the page: a group with the port's name and its bits 7 to 0 over the
// "A"/"D" buttons of rows[0] and the "O"/"P" buttons of rows[1], the legend, the preview below.
struct PortModesForm {
    const char* caption;
    const char* group;
    int cx, cy;
    UINT portLabelId;
    const char* portLabel;
    UINT highBitsId, lowBitsId; // "7     6     5     4" and "3     2     1     0"
};
DlgTemplate PortModesTemplate(const PinButtonsBinding& b, const PortModesForm& form, UINT previewId);

// Output modes of ports outside the crossbar: per binding row a port label, "Push-Pull / Open
// Drain -->" and its "O"/"P" buttons of bits 7 to 0 under the bit numbers; `missingText` stands
// over a row's bits without a button. The legend "O- Open Drain\nP - Push-Pull" on the right.
// A previewId of 0 leaves the code preview out.
struct PortOutputsForm {
    const char* caption;
    const char* group;
    int cx, cy;
    std::vector<const char*> portLabels; // one per binding row
    const char* missingText;
    // A text under the first row's bits 7 to 5 (null: none); the later rows move down for it.
    const char* firstRowNote = nullptr;
    // The numbers over bits 7 to 4.
    const char* highBitsText = "7     6     5     4";
};
DlgTemplate PortOutputsTemplate(const PinButtonsBinding& b, const PortOutputsForm& form, UINT previewId);
// The nibble form: rows[0] holds one register whose bits 2n and 2n+1 set the low and the high
// nibble of port n (a label of `form.portLabels` each); each button spans its nibble's four bit
// columns. `firstRowNote` stands under the first port's bits 7 to 5.
DlgTemplate PortNibbleOutputsTemplate(const PinButtonsBinding& b, const PortOutputsForm& form, UINT previewId);

// "Port Drive Strength": a row "Port n Output Drive Strength -->" per binding row with its buttons
// of bits 7 to 0 under the column numbers, in the group "Port Drive Strength Selection".
DlgTemplate DriveStrengthTemplate(const PinButtonsBinding& b, UINT previewId);

} // namespace pages
