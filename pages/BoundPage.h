// The base of every engine page: the family's context, handlers bound at run time to the
// control ids of the page's binding, and what every page does (preview, Reset question, nested
// Port I/O and interrupt sheets).
#pragma once

#include "RegisterPageHelper.h"
#include "afxwin.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class CDeviceDocument;

namespace pages {

// A radio that stands for one value of a register field, with its text.
struct FieldValueRadio {
    UINT radio;
    BYTE value;
    const char* text;
};

// What a family module tells its pages: its preview box, its peripheral ids and the nested
// sheets its pages open. A nested sheet stores into the document on OK.
struct FamilyContext {
    const char* family = "";
    UINT previewId = 0;
    int portIOId = -1;
    int interruptsId = -1;
    int oscillatorsId = -1;
    // The crossbar page alone on a port I/O copy ("Configure Port I/O").
    INT_PTR (*runCrossbar)(Periph* portIO) = nullptr;
    // The Interrupts sheet on an interrupt copy.
    INT_PTR (*runInterrupts)(Periph* interrupts) = nullptr;
    // The Oscillators sheet of the document (a calculator's "Change Clock Frequency").
    INT_PTR (*runOscillators)(CDeviceDocument* doc) = nullptr;
    // The /INT0-/INT1 configuration page alone on an interrupt copy.
    INT_PTR (*runInt01Config)(Periph* interrupts) = nullptr;
    // A "Timers" sheet with one timer page (0, 1, 2 ...) on a timers copy, for pages that
    // configure a timer they use; the interrupt and port I/O copies are read back afterwards.
    INT_PTR (*runTimers)(int page, Periph* timers, Periph* interrupts, Periph* portIO) = nullptr;
    // The crossbar page alone on a port I/O copy, showing the caller's SPI record (the SPI page's
    // own) instead of the document's. Null: runCrossbar.
    INT_PTR (*runCrossbarWithSpi)(Periph* portIO, Periph* spi) = nullptr;
    // The "Comparator" sheet with comparator 0 on a comparators copy ("Configure Comparator0").
    int comparatorsId = -1;
    INT_PTR (*runComparator0)(Periph* comparators) = nullptr;
    // The "Voltage Reference" sheet on a reference copy with the caller's port I/O copy; it
    // stores the reference record on OK ("Configure Reference Control").
    int voltageReferenceId = -1;
    INT_PTR (*runVoltageReference)(Periph* reference, Periph* portIO) = nullptr;
    // The "Programmable Counter Array" sheet on a PCA copy; it stores the copy on OK.
    INT_PTR (*runPca)(Periph* pca) = nullptr;
    // runTimers' Timer 1 sheet for a UART page, whose Timer 1 page reads SSTA0 from that page's
    // UART copy. Null: runTimers.
    INT_PTR (*runTimer1ForUart)(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) = nullptr;
    // The crossbar page alone on a port I/O copy, for pages whose sheet has no further port page
    // (null: runCrossbar).
    INT_PTR (*runCrossbarAlone)(Periph* portIO) = nullptr;
};

class CBoundPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNAMIC(CBoundPage)
public:
    CBoundPage(UINT dialogId, const FamilyContext& context, UINT captionId = 0);

    const FamilyContext& Context() const { return m_context; }

    // The handlers bound to ids first, then the class's message map.
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;

    // Shows the registers in the controls: on the page's first showing and on every activation
    // (then with the preview).
    virtual void UpdateControls() {}
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // The device id of the active document (0 without one).
    static int DeviceId();

protected:
    // Binds a handler to a notification of the controls first..last; id 0 binds nothing (the
    // family has no such control).
    void On(int code, UINT first, UINT last, std::function<void(UINT id)> fn);
    // A click, or a command such as the sheet's Reset (both have code 0).
    void OnClicked(UINT id, std::function<void()> fn);
    void OnChanged(UINT id, std::function<void()> fn);     // edit text changed
    // An edit box's change handler that checks, limits or corrects the text: it runs on typing
    // only, not while the page fills the box from the registers (FillBox).
    void OnTyped(UINT id, std::function<void()> fn);
    // Sets an edit box's text from code: the box's OnTyped handler does not run, its other
    // handlers do. A refresh shows what the record holds, whatever the typing rule allows.
    void FillBox(UINT id, const CString& text);
    void OnSelChanged(UINT id, std::function<void()> fn);  // combo or list selection changed
    // A check box that sets or clears `mask` of register `reg`; `then` runs before the preview.
    void OnBitBox(UINT id, int reg, BYTE mask, std::function<void()> then = {});

    void RefreshPreview();
    // The Reset button's question; true on Yes.
    bool ConfirmReset();
    // Positions first to last (-1: the record's last) back to their reset values.
    void ResetRegisters(int first, int last);
    void ShowItem(UINT id, bool show);
    // Greys the buttons of a nested sheet the family does not have (yet): `available` false.
    void GreyUnless(bool available, std::initializer_list<UINT> ids);
    // A hex box of two digits: its text checked (a corrected text is written back) and converted.
    UINT ReadHexBox(UINT box);
    // A divider box of two hex digits into the field `mask` of `reg` (from bit `shift`): a value
    // above `max` stores `max`, shows it in the box and warns with `tooLarge`.
    void StoreDividerBox(UINT box, int reg, BYTE mask, int shift, UINT max, const char* tooLarge);
    // "Internal Bias Generator is On, Configured Properly" (REFnCN bit 1) and "Internal Reference
    // Buffer is On" (bit 0), or their Off texts.
    void ShowReferenceStatus(UINT biasText, UINT bufferText, BYTE refcn);
    // Checks the radio of `value` and unchecks the others; a value without a radio changes none.
    void CheckFieldRadio(std::span<const FieldValueRadio> radios, BYTE value);
    void SetCheck(UINT id, bool on) { CheckDlgButton(int(id), on ? BST_CHECKED : BST_UNCHECKED); }
    bool IsChecked(UINT id) const { return IsDlgButtonChecked(int(id)) == BST_CHECKED; }

    // A copy of another record that the page shows and nested sheets store (the interrupt or port
    // I/O record): read again from the document after every nested sheet or dialog the page
    // opens, whatever its result, since a sheet nested deeper may have stored it. The
    // page's own record is never read back. `copy` gives the copy (null: none).
    void FollowDocument(std::function<Periph*()> copy, int id);
    // Runs a nested sheet or dialog, then reads the followed copies back. Returns its result.
    INT_PTR RunNestedDialog(const std::function<INT_PTR()>& run);
    INT_PTR RunNestedDialog(CDialog& dialog);

    // A nested sheet on a copy the page holds, read afresh from the document before it opens and
    // put back as it was read when the sheet is cancelled; the followed copies are read back
    // afterwards. True on OK.
    // With an SPI record, the crossbar shows it instead of the document's.
    bool ConfigurePortIO(Periph* portIO, Periph* spi = nullptr);
    // The same with the crossbar page alone (the context's runCrossbarAlone).
    bool ConfigureCrossbarAlone(Periph* portIO);
    bool ConfigureInterrupts(Periph* interrupts);
    bool ConfigureVoltageReference(Periph* reference, Periph* portIO);
    bool ConfigurePca(Periph* pca, int pcaId);
    // `run` on `copy` read afresh from the document's record `id`, put back on Cancel. True on OK.
    bool RunNested(Periph* copy, int id, const std::function<INT_PTR(Periph*)>& run);

private:
    struct Handler {
        int code;
        UINT first, last;
        std::function<void(UINT)> fn;
        bool typedOnly = false;
    };

    const FamilyContext& m_context;
    std::vector<Handler> m_handlers;
    int m_filling = 0; // FillBox calls under way
    std::vector<std::pair<std::function<Periph*()>, int>> m_followed;
};

} // namespace pages
