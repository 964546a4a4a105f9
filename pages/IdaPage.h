// The DAC page on DACnCN / IDAnCN: enable (bit 7), two radio groups on register fields (the
// update source, and the full-scale current or the data format), a status line from a record the
// sheet lends the page with the button that opens that record's nested sheet, and Reset.
// Marrek's current DACs are the defaults: eight update sources on bits 6-4, three currents on bits
// 1-0, the output pin's skip bit with "Configure Port I/O".
#pragma once

#include "BoundPage.h"

#include <initializer_list>
#include <span>
#include <tuple>
#include <vector>

class CDeviceView;

namespace pages {

// A radio that writes `value` into its group's field.
struct FieldRadio {
    UINT id;
    const char* text;
    BYTE value;
};

struct IdaBinding {
    UINT dialogId;
    const char* name; // "IDA0": caption, enable box and pin texts
    int position;     // IDAnCN in the DAC record
    // The enable box; the three current radios (0.5, 1.0, 2.0 mA) and the eight update-source
    // radios (values 0 to 7) follow their first id.
    UINT enable, currentFirst, updateFirst;
    UINT pinStatus, configurePortIO;
    const char* updateLabel; // "DAC output updates on:" (null: no update-source group)
    // The status line's group.
    const char* statusGroup = "IDA0 on the Crossbar";
    // The output pin; the status reads bit `statusMask` of position `statusReg` in the lent record
    // (the pin's skip bit in the port I/O record).
    const char* pin = "P0.1";
    int statusReg = 6;
    BYTE statusMask = 0x02;
    // On the parts `altPinParts` names the output pin is `altPin`, its skip bit `altStatusMask`
    // (null: `pin` on every part).
    bool (*altPinParts)(int deviceId) = nullptr;
    const char* altPin = nullptr;
    BYTE altStatusMask = 0;
    // The update-source radios on `updateMask` (empty: the eight from updateFirst on bits 6-4).
    std::span<const FieldRadio> updateRadios = {};
    BYTE updateMask = 0x70;
    // The second group (empty: the three currents from currentFirst on bits 1-0). A field value
    // without a radio leaves the group as it is.
    const char* modeGroup = "Output Mode";
    std::span<const FieldRadio> modeRadios = {};
    BYTE modeMask = 0x03;
    // Under each mode radio, a picture of the 12-bit value in the 16-bit register pair shifted
    // left by the radio's value: the bitmap ids in radio order (empty: no pictures).
    std::span<const UINT> formatBitmaps = {};
    // The lent record (-1: the port I/O record) and the nested sheet the button opens on it
    // (null: the crossbar page); the status texts when the bit is set and clear (null: the pin's
    // skip texts).
    int statusId = -1;
    INT_PTR (*configure)(Periph* lent) = nullptr;
    const char* configureText = "Configure Port I/O";
    const char* statusOn = nullptr;
    const char* statusOff = nullptr;
    // Reset restores these positions (-1: the page's own register only).
    int resetFirst = -1, resetLast = -1;
    // The mode group fills the right column and the update sources stand under the enable box
    // (false: the reverse); the page's height.
    bool modesRight = false;
    int cy = 199;
    // Left and right justification radios on `justifyBit` (clear / set) in a group of their own
    // under the left column (0: none).
    UINT justifyLeft = 0, justifyRight = 0;
    const char* justifyLeftText = nullptr;
    const char* justifyRightText = nullptr;
    const char* justifyGroup = "Data Justification";
    BYTE justifyBit = 0x04;
    // A further group of radios on `extraMask`, under the mode group (null group: none).
    const char* extraGroup = nullptr;
    std::span<const FieldRadio> extraRadios = {};
    BYTE extraMask = 0;
};

class CIdaPage : public CBoundPage {
    DECLARE_DYNAMIC(CIdaPage)
public:
    CIdaPage(const IdaBinding& binding, const FamilyContext& context);

    // The record the status line reads and the button's nested sheet edits (the sheet's copy).
    Periph* statusPeriph = nullptr;
    int StatusId() const;

    BOOL OnInitDialog() override;
    void UpdateControls() override;
    void UpdateStatus();

private:
    void ShowField(const std::vector<FieldRadio>& radios, BYTE mask);

    const IdaBinding& b;
    std::vector<FieldRadio> m_update, m_mode, m_extra;
};

// The radios of a page's groups, the defaults filled in.
std::vector<FieldRadio> UpdateRadiosOf(const IdaBinding& b);
std::vector<FieldRadio> ModeRadiosOf(const IdaBinding& b);

// The "DACs" command: the pages in this order on one copy of the DAC record and of each page's
// lent record; OK stores the DAC record.
void RunIdaSheet(CDeviceView& view, std::initializer_list<CIdaPage*> pages, int dacId, const char* title = "DACs");

template <class... Page>
void RunIdaSheetOf(CDeviceView& view, int dacId, const char* title = "DACs") {
    std::tuple<Page...> pages;
    std::apply([&](Page&... p) { RunIdaSheet(view, {static_cast<CIdaPage*>(&p)...}, dacId, title); }, pages);
}

DlgTemplate IdaTemplate(const IdaBinding& b, UINT previewId);
// The data-format pictures of a page (formatBitmaps).
void AddIdaBitmaps(CResourceModule& module, const IdaBinding& b);

} // namespace pages
