// The priority crossbar of the one-port parts whose skip bits sit in XBR0: the UART's TX and RX on
// fixed pins with a box each, the other signals (SMBus, CP0, CP0A, SYSCLK, up to three CEX, ECI,
// T0, T1) on the free pins in priority order. A box that would need more pins than the port has
// (assigned plus skipped) is unchecked again. OK writes a pin table into the record's prefixes.
#pragma once

#include "BoundPage.h"
#include "MSHFlexGrid.h"

class CDeviceView;
class CResourceModule;

namespace pages {

struct SkipRegisterCrossbarBinding {
    UINT dialogId;
    UINT grid;
    UINT tx0, rx0, smbus, cp0, cp0a, sysclk, cex[3], eci, t0, t1;
    UINT enableCrossbar, weakPullUp;
    UINT modeButtons[8], outputButtons[8];
    UINT skipBoxes[8]; // 0: the pin has no skip bit
    int mdin = 0, mdout = 1, xbr0 = 2, xbr1 = 3, xbr2 = 4;
    int txPin = 4, rxPin = 5;
    // Parts whose pins `lockedPins` (bit per pin) are not bonded out: always skipped, their boxes
    // checked and disabled, the texts `lockedHidden` hidden (null: none).
    bool (*lockedPart)(int deviceId) = nullptr;
    unsigned lockedPins = 0;
    UINT lockedHidden[4] = {};
    // The labels under the pin boxes: text, id (0xFFFF: none) and pin.
    struct PinLabel {
        const char* text;
        UINT id;
        int pin;
    };
    PinLabel pinLabels[4] = {};
    UINT assignedPicture, skippedPicture;
    // The caption of the group round the grid and the boxes (none by default).
    const char* groupText = "";
};

class CSkipRegisterCrossbarPage : public CBoundPage {
    DECLARE_DYNAMIC(CSkipRegisterCrossbarPage)
public:
    CSkipRegisterCrossbarPage(const SkipRegisterCrossbarBinding& binding, const FamilyContext& context);

    static constexpr COLORREF kAssigned = 234, kSkipped = 0x808040;
    static constexpr int kPins = 8;

    int pinFlags[kPins] = {}; // passed over by the decoder: skipped, or TX/RX on their pins
    int skippedCount = 0;
    int pinsNeeded = 0;
    CMSHFlexGrid grid;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;
    void UpdateControls() override;

    // The C (asmFlag 0) or assembler pin table of a port I/O record.
    CString PinTable(const Periph& portIO, int asmFlag) const;

private:
    const SkipRegisterCrossbarBinding& b;

    int Total() const { return pinsNeeded + skippedCount; }
    bool Locked() const;
    bool LockedPin(int pin) const { return Locked() && (b.lockedPins >> pin & 1); }
    int CexField() const { return (GetRegValue(b.xbr1) >> 6) & 0x03; }
    void SetCexField(int n) { SetRegField(b.xbr1, 0xC0, BYTE(n << 6)); }
    void Enable(UINT id, bool on);
    void OnUart(UINT box, BYTE mask, int pin);
    void OnSignal(UINT box, int reg, BYTE mask, int pins);
    void OnSkip(int pin);
    void OnCex(int k);
    void OnPinButton(UINT id, int reg, int pin, const char* on, const char* off);
    void ApplyEnableRules();
    void FillGrid();
    void AfterSignalChange();
};

DlgTemplate SkipRegisterCrossbarTemplate(const SkipRegisterCrossbarBinding& b, UINT previewId);

// The view's "Port I/O" command: the page alone on a copy of the port I/O record, stored on OK.
void RunSkipRegisterCrossbarCommand(CDeviceView& view, CSkipRegisterCrossbarPage& page);
// A nested "Port I/O" sheet with the page alone on the caller's port I/O copy; OK stores the copy
// into the document.
INT_PTR RunSkipRegisterCrossbarSheet(CSkipRegisterCrossbarPage& page, Periph* portIO);

} // namespace pages
