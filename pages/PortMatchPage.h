// The port match page: one three-state button per pin of P0 and P1. "0" or "1": the pin is
// compared with that value (mask bit set); "X": the pin is left out (mask bit clear).
#pragma once

#include "BoundPage.h"

namespace pages {

struct PortMatchBinding {
    UINT dialogId;
    int cx, cy;           // dialog size
    UINT bit7Buttons[2];  // P0, P1: the bit-b button lies 7 - b ids above
    int match[2] = {15, 16}, mask[2] = {17, 18};
    int resetCount = 19;  // Reset returns positions 0.. to their reset values
    // Run after every change and after Reset (null: nothing), e.g. an SFR paging pass.
    void (*afterEdit)(Periph& portIO, int deviceId) = nullptr;
};

class CPortMatchPage : public CBoundPage {
    DECLARE_DYNAMIC(CPortMatchPage)
public:
    CPortMatchPage(const PortMatchBinding& binding, const FamilyContext& context);

    BOOL OnSetActive() override;

    void UpdateControls();
    void LoadTriStateButton(int control, int matchPosition, int maskPosition, BYTE matchBit, BYTE maskBit);
    void ToggleTriStateButton(int control, int matchPosition, int maskPosition, BYTE matchBit, BYTE maskBit);

private:
    void AfterEdit();
    const PortMatchBinding& b;
};

DlgTemplate PortMatchTemplate(const PortMatchBinding& b, UINT previewId);

} // namespace pages
