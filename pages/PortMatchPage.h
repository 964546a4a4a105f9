// The port match page: one three-state button per pin of P0 and P1 (and more ports where bound). "0" or "1": the pin is
// compared with that value (mask bit set); "X": the pin is left out (mask bit clear).
#pragma once

#include "BoundPage.h"

#include <array>
#include <utility>
#include <vector>

namespace pages {

struct PortMatchBinding {
    UINT dialogId;
    int cx, cy;           // dialog size
    UINT bit7Buttons[4];  // P0, P1 ...: the bit-b button lies 7 - b ids above
    int match[4] = {15, 16}, mask[4] = {17, 18};
    int resetCount = 19;  // Reset returns positions 0.. to their reset values
    // Run after every change and after Reset (null: nothing), e.g. an SFR paging pass.
    void (*afterEdit)(Periph& portIO, int deviceId) = nullptr;
    int ports = 2;
    // Ports whose buttons do not follow bit7Buttons: the button of each bit, bit 0 first.
    std::vector<std::pair<int, std::array<UINT, 8>>> portButtons = {};
    UINT portGroups[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}; // group box ids
    // Hidden when the opener flags a smaller package: 32 pins (and 24), and 24 pins only.
    std::vector<UINT> hiddenSmall = {}, hidden24 = {};
    // Non-zero: each button's pin label has the button's id plus this, and hides with it.
    UINT labelOffset = 0;
    // Reset returns these positions instead (empty: 0 to resetCount - 1).
    std::vector<int> resetPositions = {};
    // Reset also empties the code written before this register (-1: none).
    int resetEmptiesBefore = -1;
    // Labels "7" .. "0" over the buttons and the port's name ("P0") left of them, with these ids
    // per port (bit 7 first, the port name last; 0: none). Empty: "P0.7" .. over the buttons.
    std::vector<std::array<UINT, 9>> bitLabelIds = {};
};

class CPortMatchPage : public CBoundPage {
    DECLARE_DYNAMIC(CPortMatchPage)
public:
    CPortMatchPage(const PortMatchBinding& binding, const FamilyContext& context);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // Set by the opener: the package lacks the pins of `hiddenSmall` (and of `hidden24`).
    void SetPackage32Pin(BOOL flag) { package32Pin = flag; }
    void SetPackage24Pin(BOOL flag) { package24Pin = flag; }
    BOOL package32Pin = FALSE;
    BOOL package24Pin = FALSE;

    void UpdateControls() override;
    void LoadTriStateButton(int control, int matchPosition, int maskPosition, BYTE matchBit, BYTE maskBit);
    void ToggleTriStateButton(int control, int matchPosition, int maskPosition, BYTE matchBit, BYTE maskBit);

private:
    void AfterEdit();
    UINT Button(int port, int bit) const;
    const PortMatchBinding& b;
};

// The button of a port bit.
UINT PortMatchButton(const PortMatchBinding& b, int port, int bit);

DlgTemplate PortMatchTemplate(const PortMatchBinding& b, UINT previewId);

} // namespace pages
