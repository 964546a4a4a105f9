// The external memory interface page: memory mode (EMI0CF bits 3-2) and the multiplexed-bus
// timing fields of EMI0CF and EMI0TC, with the family's page switch lines where it has them.
#pragma once

#include "BoundPage.h"

class CDeviceView;

namespace pages {

struct EmiBinding {
    UINT dialogId;
    const char* caption;
    const char* modeGroup;   // the group of the four mode radios
    UINT modeFirst;          // "Internal Only" .. "External Only", consecutive ids
    UINT aleWidth, addressSetup, wrRdWidth, addressHold;
    const char* setupLabel;  // "EMI Address Setup Time:"
    const char* holdLabel;   // "EMI Address Hold Time:"
    const char* holdClock;   // the clock's name in the hold list's items ("SYSCLK")
    int cx, cy;              // the dialog's size
    // Rewrites the page switch lines of the record after every change (null: none).
    void (*updatePaging)(Periph& emi) = nullptr;
    // The multiplex choice in EMI0CF bit 4 (0: none): the group, the multiplexed and
    // non-multiplexed radios, and the parts on which the group is disabled (null: none).
    UINT multiplexGroup = 0, multiplexed = 0, nonMultiplexed = 0;
    bool (*multiplexFixed)(int deviceId) = nullptr;
    // The multiplex radios set bit 4 alone: the ALE width stays as chosen (false: the
    // non-multiplexed bus takes the longest ALE width and disables its list).
    bool multiplexSetsBitOnly = false;
    const char* multiplexCaption = "EMIF Multiplex Mode";
    // A check box on EMI0CF bit 5 that moves the interface to the high ports, in a group of its
    // own below the multiplex group (0: none).
    UINT portPinsBox = 0;
    const char* portPinsGroup = nullptr;
    const char* portPinsText = nullptr;
    // The mode radios where their ids are not consecutive (0: from modeFirst on).
    UINT modeIds[4] = {};
    // Bit 5 as two radios in the port pins group instead of the box (0: none).
    UINT portPinsLow = 0, portPinsHigh = 0;
    const char* portPinsLowText = nullptr;
    // A multiplex change is refused with this message while this bit of the port I/O record is
    // set (the crossbar has placed the pins; -1: never refused).
    int multiplexLockReg = -1;
    BYTE multiplexLockMask = 0;
    const char* multiplexRefusal = nullptr;

    constexpr UINT ModeId(int i) const { return modeIds[0] ? modeIds[i] : modeFirst + UINT(i); }
};

class CEmiPage : public CBoundPage {
    DECLARE_DYNAMIC(CEmiPage)
public:
    CEmiPage(const EmiBinding& binding, const FamilyContext& context);

    Periph* portIOPeriph = nullptr; // set by openers that hand it; read for the multiplex lock

    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdateSfrPaging();

    void OnResetDefaults();

private:
    void SetField(int position, BYTE mask, BYTE bits);
    void SetListField(UINT combo, int position, BYTE mask, int shift);
    void OnMultiplex(bool nonMultiplexed);
    void EnableItem(UINT id, bool on);

    const EmiBinding& b;
};

// The "EMIF" command (the sheet titled `title`): the page on copies of the EMIF and port I/O
// records; OK stores the EMIF record.
void RunEmiSheet(CDeviceView& view, CEmiPage& page, int emiId, const char* title = "EMIF");

DlgTemplate EmiTemplate(const EmiBinding& b, UINT previewId);

} // namespace pages
