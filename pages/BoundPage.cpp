/*
 * Routes control notifications to handlers bound at run time and gives derived pages common steps
 * for register edits, text boxes and nested sheets. Derived pages fill m_handlers through On and
 * its wrappers, and OnCmdMsg searches that list before the message map. Nested sheets work on
 * record copies: RunNested loads the copy, runs the sheet and undoes a cancel, then
 * RunNestedDialog reloads the followed copies. The family context is held by reference, so it must
 * outlive the page.
 */
#include "BoundPage.h"

#include "DeviceDocument.h"
#include "SheetCommon.h"

#include <algorithm>

namespace pages {

IMPLEMENT_DYNAMIC(CBoundPage, CPropertyPage)

CBoundPage::CBoundPage(UINT dialogId, const FamilyContext& context, UINT captionId)
    : CPropertyPage(dialogId, captionId), m_context(context) {}

BOOL CBoundPage::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    // A bound handler receives just an id and could not answer a UI update request, so those go
    // straight to the message map.
    if (code != CN_UPDATE_COMMAND_UI)
        for (const Handler& h : m_handlers) {
            // The first match ends the search: a second handler bound to the same code and id
            // would not run.
            if (h.code != code || id < h.first || id > h.last) continue;
            // A query learns that a handler exists without running it. A typed-only handler held
            // back during FillBox still counts as handled.
            if (!query && !(h.typedOnly && m_filling)) h.fn(id);
            return TRUE;
        }
    return CPropertyPage::OnCmdMsg(id, code, args, query);
}

BOOL CBoundPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The base call comes first because it runs the data exchange that attaches the control
    // members UpdateControls may use.
    UpdateControls();
    return TRUE;
}

BOOL CBoundPage::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

int CBoundPage::DeviceId() {
    CDeviceDocument* doc = GetDeviceDocument();
    return doc ? doc->deviceId : 0;
}

void CBoundPage::On(int code, UINT first, UINT last, std::function<void(UINT)> fn) {
    if (first == 0) return;
    m_handlers.push_back({code, first, last, std::move(fn)});
}

void CBoundPage::OnClicked(UINT id, std::function<void()> fn) {
    On(BN_CLICKED, id, id, [fn = std::move(fn)](UINT) { fn(); });
}

void CBoundPage::OnChanged(UINT id, std::function<void()> fn) {
    On(EN_CHANGE, id, id, [fn = std::move(fn)](UINT) { fn(); });
}

void CBoundPage::OnTyped(UINT id, std::function<void()> fn) {
    OnChanged(id, std::move(fn));
    // With id 0 nothing was added, and back() would mark another handler or read an empty list.
    if (id) m_handlers.back().typedOnly = true;
}

void CBoundPage::FillBox(UINT id, const CString& text) {
    // SetDlgItemText sends EN_CHANGE before it returns, so OnCmdMsg sees the raised count. A
    // count, unlike a flag, survives a FillBox called from another box's handler.
    struct Scope {
        int& n;
        explicit Scope(int& count) : n(count) { ++n; }
        ~Scope() { --n; }
    } filling(m_filling);
    SetDlgItemText(int(id), text);
}

void CBoundPage::OnSelChanged(UINT id, std::function<void()> fn) {
    On(CBN_SELCHANGE, id, id, [fn = std::move(fn)](UINT) { fn(); });
}

void CBoundPage::OnBitBox(UINT id, int reg, BYTE mask, std::function<void()> then) {
    OnClicked(id, [this, id, reg, mask, then = std::move(then)] {
        SetRegBits(IsChecked(id), reg, mask);
        if (then) then();
        RefreshPreview();
    });
}

void CBoundPage::RefreshPreview() { SetDlgItemText(int(m_context.previewId), GetCodePreview()); }

bool CBoundPage::ConfirmReset() { return pages::ConfirmReset(*this); }

void CBoundPage::ResetRegisters(int first, int last) {
    if (!periph) return;
    // A negative `last` becomes the record's last position; positions without a register are
    // passed over.
    if (last < 0) last = int(periph->regs.size()) - 1;
    for (int pos = first; pos <= last; ++pos)
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
}

UINT CBoundPage::ReadHexBox(UINT box) {
    CString text;
    GetDlgItemText(int(box), text);
    if (!ValidateHex(text, 2)) SetDlgItemText(int(box), text);
    // Read again so that the conversion uses what the box holds after a correction.
    GetDlgItemText(int(box), text);
    return HexToInt(text, 2) & 0xFF;
}

void CBoundPage::StoreDividerBox(UINT box, int reg, BYTE mask, int shift, UINT max, const char* tooLarge) {
    const UINT v = ReadHexBox(box);
    // With max 0x1F and 3A typed, 1F is stored, then shown, and the warning comes last, when
    // register and box already agree.
    SetRegField(reg, mask, BYTE(std::min(v, max) << shift));
    if (v <= max) return;
    SetDlgItemText(int(box), FormatString("%02X", max));
    MessageBox(tooLarge, "", MB_OK | MB_ICONWARNING);
}

void CBoundPage::ShowReferenceStatus(UINT biasText, UINT bufferText, BYTE refcn) {
    SetDlgItemText(int(biasText), refcn & 0x02 ? "Internal Bias Generator is On, Configured Properly"
                                               : "Internal Bias Generator is Off, NOT Configured Properly");
    SetDlgItemText(int(bufferText), refcn & 0x01 ? "Internal Reference Buffer is On" : "Internal Reference Buffer is Off");
}

void CBoundPage::CheckFieldRadio(std::span<const FieldValueRadio> radios, BYTE value) {
    // Without this test an unlisted value would uncheck every radio.
    if (std::none_of(radios.begin(), radios.end(), [value](const FieldValueRadio& r) { return r.value == value; })) return;
    for (const FieldValueRadio& r : radios) SetCheck(r.radio, r.value == value);
}

void CBoundPage::ShowItem(UINT id, bool show) {
    if (CWnd* w = GetDlgItem(int(id))) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CBoundPage::GreyUnless(bool available, std::initializer_list<UINT> ids) {
    if (available) return;
    for (UINT id : ids)
        if (CWnd* w = id ? GetDlgItem(int(id)) : nullptr) w->EnableWindow(FALSE);
}

void CBoundPage::FollowDocument(std::function<Periph*()> copy, int id) {
    if (copy && id >= 0) m_followed.emplace_back(std::move(copy), id);
}

INT_PTR CBoundPage::RunNestedDialog(const std::function<INT_PTR()>& run) {
    const INT_PTR result = run();
    // The page's own record is left out, since reloading it would discard edits not yet stored.
    if (CDeviceDocument* doc = GetDeviceDocument())
        for (const auto& [copy, id] : m_followed)
            if (Periph* p = copy(); p && p != periph) doc->GetPeripheral(p, id);
    return result;
}

INT_PTR CBoundPage::RunNestedDialog(CDialog& dialog) {
    return RunNestedDialog([&dialog] { return dialog.DoModal(); });
}

bool CBoundPage::RunNested(Periph* copy, int id, const std::function<INT_PTR(Periph*)>& run) {
    if (!copy || !run) return false;
    if (CDeviceDocument* doc = GetDeviceDocument()) doc->GetPeripheral(copy, id);
    // Taken after the reload, so a cancel returns to the document's values, not to older ones in
    // the copy.
    const Periph before = *copy;
    return RunNestedDialog([&] {
        const INT_PTR result = run(copy);
        // The undo happens before RunNestedDialog reloads the followed copies, so it cannot
        // overwrite what they receive.
        if (result != IDOK) *copy = before;
        return result;
    }) == IDOK;
}

bool CBoundPage::ConfigurePortIO(Periph* portIO, Periph* spi) {
    if (spi && m_context.runCrossbarWithSpi)
        return RunNested(portIO, m_context.portIOId, [&](Periph* p) { return m_context.runCrossbarWithSpi(p, spi); });
    // A null function pointer makes an empty std::function, which RunNested answers with false.
    return RunNested(portIO, m_context.portIOId, m_context.runCrossbar);
}

bool CBoundPage::ConfigureCrossbarAlone(Periph* portIO) {
    return RunNested(portIO, m_context.portIOId, m_context.runCrossbarAlone);
}

bool CBoundPage::ConfigureInterrupts(Periph* interrupts) {
    return RunNested(interrupts, m_context.interruptsId, m_context.runInterrupts);
}

bool CBoundPage::ConfigurePca(Periph* pca, int pcaId) { return RunNested(pca, pcaId, m_context.runPca); }

bool CBoundPage::ConfigureVoltageReference(Periph* reference, Periph* portIO) {
    // The lambda below is never empty, so RunNested could not notice a missing function.
    if (!m_context.runVoltageReference) return false;
    return RunNested(reference, m_context.voltageReferenceId,
                     [&](Periph* p) { return m_context.runVoltageReference(p, portIO); });
}

} // namespace pages
