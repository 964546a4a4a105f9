// The capacitive sense page on CS0: enable, digital comparator, start of conversion, accumulator,
// channel and auto-scan lists, the 16-bit threshold and the interrupt status text.
#pragma once

#include "BoundPage.h"

#include <vector>

class CResourceModule;

namespace pages {

// A radio of a group and the field value it writes.
struct ValueRadio {
    UINT id = 0; // 0 ends the group
    int value = 0;
    const char* caption = "";
};

// The channel names of a part: code c is pin "P<firstPort + c / 8>.<c % 8>" for c < count.
struct ChannelTable {
    int firstPort;
    int count;
};

struct CapacitiveSenseBinding {
    UINT dialogId;
    UINT enable, digitalComparator, disconnect;
    ValueRadio starts[8];  // CS0CF bits 6-4
    ValueRadio samples[8]; // CS0CF accumulator field
    BYTE samplesMask;      // 0x03 or 0x07
    UINT configureInterrupts, interruptStatus;
    UINT muxList, highByte, lowByte, scanStart, scanEnd;
    // Interrupt enables in EIE2 that the status text reads.
    BYTE intEnable, cmpEnable;
    // Channel names of a part, and the codes of its multiplexer list.
    ChannelTable (*channels)(int deviceId);
    std::vector<int> (*muxCodes)(int deviceId);
    // Whether the scan registers are written on the configuration SFR page.
    bool pagedScan;
    // Showing the page rebuilds the scan registers' page switches (false: showing it keeps the
    // texts the record holds, as an import gave them; a threshold change or Reset rebuilds them).
    bool pagingOnOpening = true;
    int eie2 = 3;
    int cs0cn = 0, cs0cf = 1, cs0mx = 2, cs0ss = 3, cs0se = 4, cs0thh = 5, cs0thl = 6;
};

// The page switches of CS0SS and CS0SE: all four texts of both are emptied; on a paged record one
// switch to the configuration page goes before the first of them that differs from its reset
// value and one back to the legacy page after the last.
void UpdateScanPaging(Periph& cs0, const CapacitiveSenseBinding& b);

class CCapacitiveSensePage : public CBoundPage {
    DECLARE_DYNAMIC(CCapacitiveSensePage)
public:
    CCapacitiveSensePage(const CapacitiveSenseBinding& binding, const FamilyContext& context);

    Periph* interruptPeriph = nullptr;

    BOOL OnInitDialog() override;

    void UpdateControls() override;
    void FillMuxChannelList();
    void FillScanChannelLists();
    void UpdateInterruptStatus();
    void UpdateSfrPaging();
    void OnResetDefaults();

private:
    CString ChannelName(int code) const;
    void ShowChannel(UINT combo, int reg);
    void SelectChannel(UINT combo, int reg);
    void StoreHex(UINT box, int reg);

    const CapacitiveSenseBinding& b;
    ChannelTable m_channels{0, 0};
    bool m_refreshing = false; // the refresh fills the threshold boxes
};

DlgTemplate CapacitiveSenseTemplate(const CapacitiveSenseBinding& b, UINT previewId);

} // namespace pages
