// The comparator pages, the capacitive-sense page and the reset sources page.
// Comparator peripheral: CPT0CN, CPT0MX, CPT0MD, CPT1CN, CPT1MX, CPT1MD at positions 0 to 5.
// Capacitive sense: CS0CN, CS0CF, CS0MX, CS0SS, CS0SE, CS0THH, CS0THL at positions 0 to 6.
// Reset sources: VDM0CN, RSTSRC at positions 0 and 1 (RSTSRC also at 1 of the comparator reset source).
#pragma once

#include "RegisterPageHelper.h"
#include "afxwin.h"

namespace abrel {

void AddComparatorTemplates(CResourceModule& module);

// Input multiplexer lists of the comparator pages and their codes.
namespace cmpinput {

enum class ListKind { Default, Short, Alternative, Brisko };

struct Entry {
    const char* text;
    int code;
    int pin;            // port * 8 + bit, or -1 for an internal source
    const char* status; // the status text of an internal source
};

// The list a page shows, in order.
const std::vector<Entry>& List(ListKind kind, bool negative);
// The code of a list entry; -1 when the entry does not exist.
int CodeOfEntry(ListKind kind, bool negative, int entry);
// The entry a stored code selects; -1 when the code has no entry (the selection stays as it is).
int EntryOfCode(ListKind kind, bool negative, int code);
// The list kind of a part: `comparator0` decides whether the alternative list applies.
ListKind KindFor(int deviceId, bool comparator0);

} // namespace cmpinput

// The page-switch texts of CS0SS and CS0SE: one switch to the configuration page before the first
// of them that differs from its reset value, one back to the legacy page after the last.
void UpdateCs0SfrPaging(Periph& cs0);

// The channel codes the CS0 multiplexer list of a part offers; `alt` selects the P0.0 to P1.5 table.
std::vector<int> Cs0MuxCodes(bool alt, int deviceId);

// What a comparator page is bound to: its registers, bits, control ids and texts.
struct ComparatorBinding {
    int control, mux, mode, otherControl; // register positions
    BYTE interruptBit;                    // in EIE1
    BYTE crossbarBit, crossbarAltBit;     // in XBR0
    UINT interruptStatus, crossbarStatus, crossbarAltStatus;
    const char* name;    // "Comparator0"
    const char* signal;  // "CP0"
    const char* regName; // "CPT0CN"
    bool comparator0;    // only comparator 0 has the alternative input list
};

// Both comparator pages: one template bound to the registers of comparator 0 or 1.
class CComparatorPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNAMIC(CComparatorPage)
public:
    CComparatorPage(UINT templateId, const ComparatorBinding& binding);

    Periph* interruptPeriph = nullptr;
    Periph* portIOPeriph = nullptr;
    CSliderCtrl responseTimeSlider;
    BOOL pagedDevice = FALSE;
    BOOL altPinList = FALSE;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void UpdateInterruptStatus();
    void UpdateCrossbarStatus();
    void UpdateNegativeInputStatus();
    void UpdatePositiveInputStatus();
    void ApplyResponseTime();

    void OnEnableComparator();
    void OnPositiveHysteresis(UINT id);
    void OnNegativeHysteresis(UINT id);
    void OnRisingEdge();
    void OnFallingEdge();
    void OnConfigureCpInterrupts();
    void OnConfigurePortIO();
    void OnSelchangeNegativeInput();
    void OnSelchangePositiveInput();
    void OnResetDefaults();
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);

protected:
    cmpinput::ListKind Kind() const;
    void FillList(UINT combo, bool negative);
    void ShowInputStatus(UINT combo, UINT statusBox, bool negative);
    void SelectInput(UINT combo, UINT statusBox, bool negative);
    void ShowAnalogPinStatus(UINT statusBox, int pin);

    const ComparatorBinding& m_binding;
    int m_deviceId = 0;
    DECLARE_MESSAGE_MAP()
};

class CComparator0PropPage : public CComparatorPage {
    DECLARE_DYNCREATE(CComparator0PropPage)
public:
    CComparator0PropPage();
    void OnOK() override;

    // The pin state from the port I/O record: analog when no mask bit of the input-mode register
    // is set, skipped when any mask bit of the skip register is set. Missing positions read 0.
    static void GetPinMode(BOOL& analog, BOOL& skipped, int modeRegister, int skipRegister, BYTE modeMask,
                           BYTE skipMask, const Periph* portIO);
};

class CComparator1PropPage : public CComparatorPage {
    DECLARE_DYNCREATE(CComparator1PropPage)
public:
    CComparator1PropPage();
};

// Capacitive sense CS0: enable, comparator, conversion start, accumulator, channels, threshold.
class CCS0PropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CCS0PropPage)
public:
    CCS0PropPage();

    Periph* interruptPeriph = nullptr;
    BOOL altPinList = FALSE;

    BOOL OnInitDialog() override;

    void UpdateControls();
    void FillMuxChannelList();
    void FillScanChannelLists();
    void UpdateInterruptStatus();
    void UpdateSfrPaging();

    void OnEnableCs0();
    void OnDigitalComparator();
    void OnDisconnect();
    void OnStartOfConversion(UINT id);
    void OnAccumulator(UINT id);
    void OnConfigureCs0Interrupts();
    void OnSelchangeMuxChannel();
    void OnSelchangeScanStart();
    void OnSelchangeScanEnd();
    void OnChangeHighByte();
    void OnChangeLowByte();
    void OnResetDefaults();

private:
    void StoreHex(UINT box, int reg);
    void SelectChannel(UINT combo, int reg);
    void ShowChannel(UINT combo, int reg, bool clearWhenMissing);
    DECLARE_MESSAGE_MAP()
};

} // namespace abrel
