#include "IdaPage.h"

#include "Layout.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"

#include <algorithm>

namespace pages {

namespace {

constexpr BYTE kEnable = 0x80;

const char* const kCurrents[3] = {"0.5 mA full-scale output current", "1.0 mA full-scale output current",
                                  "2.0 mA full-scale output current"};
const char* const kUpdates[8] = {"Timer 0 overflow",      "Timer 1 overflow",       "Timer 2 overflow",
                                 "Timer 3 overflow",      "rising edge of CNVSTR",  "falling edge of CNVSTR",
                                 "any edge of CNVSTR",    "write to IDA0H"};

// The status line with its bit set or clear, naming `pinName`.
CString StatusText(const IdaBinding& b, bool on, const char* pinName) {
    if (b.statusOn) return on ? b.statusOn : b.statusOff;
    const CString pin = pinName, name = b.name;
    return on ? pin + " is Skipped For " + name + ": Configured Properly"
              : pin + " is NOT Skipped For " + name + ": NOT Configured Properly";
}

} // namespace

std::vector<FieldRadio> UpdateRadiosOf(const IdaBinding& b) {
    if (!b.updateLabel) return {};
    if (!b.updateRadios.empty()) return {b.updateRadios.begin(), b.updateRadios.end()};
    std::vector<FieldRadio> radios;
    for (int i = 0; i < 8; ++i) radios.push_back({b.updateFirst + UINT(i), kUpdates[i], BYTE(i << 4)});
    return radios;
}

std::vector<FieldRadio> ModeRadiosOf(const IdaBinding& b) {
    if (!b.modeRadios.empty()) return {b.modeRadios.begin(), b.modeRadios.end()};
    std::vector<FieldRadio> radios;
    for (int i = 0; i < 3; ++i) radios.push_back({b.currentFirst + UINT(i), kCurrents[i], BYTE(i)});
    return radios;
}

IMPLEMENT_DYNAMIC(CIdaPage, CBoundPage)

CIdaPage::CIdaPage(const IdaBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding), m_update(UpdateRadiosOf(binding)), m_mode(ModeRadiosOf(binding)),
      m_extra(binding.extraRadios.begin(), binding.extraRadios.end()) {
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), b.position, kEnable);
        RefreshPreview();
    });
    for (const auto& [radios, mask] :
         {std::pair{&m_update, b.updateMask}, std::pair{&m_mode, b.modeMask}, std::pair{&m_extra, b.extraMask}})
        for (const FieldRadio& r : *radios)
            OnClicked(r.id, [this, mask = mask, value = r.value] {
                SetRegField(b.position, mask, value);
                RefreshPreview();
            });
    for (UINT id : {b.justifyLeft, b.justifyRight})
        OnClicked(id, [this, id] {
            SetRegBits(id == b.justifyRight, b.position, b.justifyBit);
            RefreshPreview();
        });
    OnClicked(b.configurePortIO, [this] {
        auto run = b.configure ? b.configure : Context().runCrossbar;
        RunNested(statusPeriph, StatusId(), run);
        UpdateStatus();
    });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        const int first = b.resetFirst >= 0 ? b.resetFirst : b.position;
        const int last = b.resetFirst >= 0 ? b.resetLast : b.position;
        for (int pos = first; pos <= last; ++pos)
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

int CIdaPage::StatusId() const { return b.statusId >= 0 ? b.statusId : Context().portIOId; }

BOOL CIdaPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    GreyUnless(b.configure || Context().runCrossbar, {b.configurePortIO});
    UpdateControls();
    return TRUE;
}

// A field value without a radio leaves its group as it is.
void CIdaPage::ShowField(const std::vector<FieldRadio>& radios, BYTE mask) {
    const BYTE field = GetRegValue(b.position) & mask;
    if (std::none_of(radios.begin(), radios.end(), [&](const FieldRadio& r) { return r.value == field; })) return;
    for (const FieldRadio& r : radios) SetCheck(r.id, r.value == field);
}

// Also on every activation: the other page's Reset may have changed this page's register.
void CIdaPage::UpdateControls() {
    SetCheck(b.enable, (GetRegValue(b.position) & kEnable) != 0);
    ShowField(m_update, b.updateMask);
    ShowField(m_mode, b.modeMask);
    if (b.justifyLeft) {
        const bool right = (GetRegValue(b.position) & b.justifyBit) != 0;
        SetCheck(b.justifyLeft, !right);
        SetCheck(b.justifyRight, right);
    }
    if (!m_extra.empty()) ShowField(m_extra, b.extraMask);
    UpdateStatus();
}

void CIdaPage::UpdateStatus() {
    const bool alt = b.altPinParts && b.altPinParts(DeviceId());
    const BYTE mask = alt ? b.altStatusMask : b.statusMask;
    SetDlgItemText(int(b.pinStatus), StatusText(b, (ValueAt(statusPeriph, b.statusReg) & mask) != 0, alt ? b.altPin : b.pin));
}

void RunIdaSheet(CDeviceView& view, std::initializer_list<CIdaPage*> pages, int dacId, const char* title) {
    CPeripheralCommand command(view, title);
    for (CIdaPage* page : pages) {
        page->periph = command.Copy(dacId);
        page->statusPeriph = command.Copy(page->StatusId());
        command.AddPage(page);
    }
    command.Run({dacId});
}

namespace {

// The register pair DACnH:DACnL as 16 cells, bit 15 on the left, a double line between the
// bytes; the cells of the 12-bit value shifted left by `shift` are filled.
BitmapResource RegisterPairBitmap(UINT id, int shift) {
    constexpr int kCell = 6, kCy = 10;
    std::vector<int> column; // the bit of each pixel column, -1 for a line
    column.push_back(-1);
    for (int bit = 15; bit >= 0; --bit) {
        for (int i = 0; i < kCell; ++i) column.push_back(bit);
        column.push_back(-1);
        if (bit == 8) column.push_back(-1);
    }
    BitmapResource bmp{id, int(column.size()), kCy, {}};
    for (int y = 0; y < kCy; ++y)
        for (int bit : column) {
            const bool line = bit < 0 || y == 0 || y == kCy - 1;
            const bool used = bit >= shift && bit < shift + 12;
            bmp.pixels.push_back(line ? RGB(0, 0, 0) : used ? RGB(0, 0, 128) : RGB(255, 255, 255));
        }
    return bmp;
}

} // namespace

void AddIdaBitmaps(CResourceModule& module, const IdaBinding& b) {
    const std::vector<FieldRadio> modes = ModeRadiosOf(b);
    for (size_t i = 0; i < b.formatBitmaps.size() && i < modes.size(); ++i)
        module.AddBitmap(RegisterPairBitmap(b.formatBitmaps[i], modes[i].value));
}

DlgTemplate IdaTemplate(const IdaBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const CString enable = "Enable " + CString(b.name);
    const int x = 7, half = 138, x2 = x + half + 6, full = 2 * half + 6;
    std::vector<DlgItem> items;
    const int top = 4;
    items.push_back(At(Group("DAC Enable", {At(Check(b.enable, enable), x + 8, top + kTitle, half - 16, kRowCy)}), x,
                       top, half, kTitle + kRowCy + 4));
    const int underEnable = top + items.back().cy + 3;
    // One group goes under the enable box, the other fills the right column; returns its bottom.
    auto modeGroup = [&](int gx, int gy) {
        // A picture under each radio makes its rows taller.
        const int pitch = b.formatBitmaps.empty() ? kPitch : kPitch + 8;
        const std::vector<FieldRadio> modes = ModeRadiosOf(b);
        std::vector<DlgItem> rows;
        for (size_t i = 0; i < modes.size(); ++i) {
            const int rowY = gy + kTitle + pitch * int(i);
            rows.push_back(At(Radio(modes[i].id, modes[i].text, RadioStyle(i == 0)), gx + 8, rowY, half - 12, kRowCy));
            if (i < b.formatBitmaps.size()) rows.push_back(At(Picture(b.formatBitmaps[i]), gx + 20, rowY + 10, 96, 8));
        }
        items.push_back(At(Group(b.modeGroup, std::move(rows)), gx, gy, half, kTitle + pitch * int(modes.size()) + 2));
        return gy + items.back().cy;
    };
    auto updateGroup = [&](int gx, int gy) {
        if (!b.updateLabel) return gy;
        // A closer pitch, so that the preview keeps room for three lines below.
        constexpr int kUpdatePitch = 10;
        const std::vector<FieldRadio> radios = UpdateRadiosOf(b);
        std::vector<DlgItem> rows = {At(Label(b.updateLabel), gx + 8, gy + kTitle, half - 16, 8)};
        for (size_t i = 0; i < radios.size(); ++i)
            rows.push_back(At(Radio(radios[i].id, radios[i].text, RadioStyle(i == 0)), gx + 12,
                              gy + kTitle + 10 + kUpdatePitch * int(i), half - 20, kRowCy));
        items.push_back(At(Group("Update Source Select", std::move(rows)), gx, gy, half,
                           kTitle + 10 + kUpdatePitch * int(radios.size()) + 2));
        return gy + items.back().cy;
    };
    int leftBottom = b.modesRight ? updateGroup(x, underEnable) : modeGroup(x, underEnable);
    if (b.justifyLeft) {
        const int gy = leftBottom + 3;
        items.push_back(At(Group(b.justifyGroup,
                                 {At(Radio(b.justifyLeft, b.justifyLeftText, RadioStyle(true)), x + 8, gy + kTitle,
                                     half - 12, kRowCy),
                                  At(Radio(b.justifyRight, b.justifyRightText, RadioStyle(false)), x + 8,
                                     gy + kTitle + kPitch, half - 12, kRowCy)}),
                           x, gy, half, kTitle + 2 * kPitch + 2));
        leftBottom = gy + items.back().cy;
    }
    if (b.extraGroup) {
        std::vector<DlgItem> rows;
        for (size_t i = 0; i < b.extraRadios.size(); ++i)
            rows.push_back(At(Radio(b.extraRadios[i].id, b.extraRadios[i].text, RadioStyle(i == 0)), x + 8,
                              leftBottom + 3 + kTitle + kPitch * int(i), half - 12, kRowCy));
        items.push_back(At(Group(b.extraGroup, std::move(rows)), x, leftBottom + 3, half,
                           kTitle + kPitch * int(b.extraRadios.size()) + 2));
        leftBottom += 3 + items.back().cy;
    }
    const int rightBottom = b.modesRight ? modeGroup(x2, top) : updateGroup(x2, top);
    const CString status = StatusText(b, false, b.pin);
    const int y = std::max(leftBottom, rightBottom) + 3;
    const int buttonCx = std::max(90, 4 * CString(b.configureText).GetLength() + 10);
    items.push_back(At(Group(b.statusGroup,
                             {At(Label(status, b.pinStatus, SS_CENTER), x + 8, y + kTitle, full - 16, 8),
                              At(Push(b.configurePortIO, b.configureText), x + (full - buttonCx) / 2, y + kTitle + 9,
                                 buttonCx, kButtonCy)}),
                       x, y, full, kTitle + 9 + kButtonCy + 2));
    const int previewY = y + items.back().cy + 2;
    return Page(b.dialogId, b.name, 296, b.cy, std::move(items), previewId, previewY);
}

} // namespace pages
