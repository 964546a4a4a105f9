// The comparator page: enable, hysteresis, response time slider, edge interrupts, the input
// multiplexer lists with their pin checks, and the interrupt and crossbar status texts.
#pragma once

#include "BoundPage.h"
#include "PinStatus.h"

#include <span>
#include <vector>

class CPeripheralCommand;
class CDeviceView;
class CResourceModule;

#include <initializer_list>

namespace pages {

// An entry of an input list: a port pin (its status is the pin check) or an internal source.
struct ComparatorInput {
    const char* text;
    int code;
    int pin;            // port * 8 + bit, or -1 for an internal source
    const char* status; // the status text of an internal source
    // The text when the entry is chosen in the list (null: status).
    const char* chosenStatus = nullptr;
};
using ComparatorInputs = std::vector<ComparatorInput>;

// An input pin "Pp.b" with its multiplexer code.
ComparatorInput PortPinInput(const char* name, int code);

// "None" (0xF), then every other pin from P0.0 (positive) or P0.1 (negative) up to P1.6 / P1.7,
// with `port2` up to P2.2 / P2.3, coded from 0.
ComparatorInputs AlternatePinInputs(bool negative, bool port2);

// What a stored code does to a list besides selecting an entry.
constexpr int kKeepSelection = -1;
constexpr int kClearSelection = -2;

// The entry of `list` named as the entry of `table` that has this code; kClearSelection when the
// list lacks that name, kKeepSelection when the table has no such code.
int FindInputByCode(const ComparatorInputs& table, const ComparatorInputs& list, int code);

// Entry i is pin 2i (positive: "P0.0", "P0.2" ...) or 2i + 1 (negative: "P0.1", "P0.3" ...) with
// code i, for the first `pins` entries (at most 12); then "NONE", code 0xF, "Selected:\nNone".
ComparatorInputs PinPairInputs(bool negative, int pins);

// The lists of the comparators whose inputs pair the port pins: P0.0, P0.2 ... P2.6 (positive) or
// P0.1, P0.3 ... P2.5 (negative) with codes from 0, then "Tactara", "VDD/DC+ / 2" and two supply
// inputs at codes 0xC to 0xF.
const ComparatorInputs& PairedPinInputs(bool negative);

struct ComparatorBinding {
    UINT dialogId;
    const char* name;    // "Comparator0": caption, enable box and interrupt texts
    const char* signal;  // "CP0": crossbar texts
    const char* regName; // "CPT0CN": the wait loop after enabling
    // Register positions in the comparator record; otherControl < 0 when there is no second
    // comparator sharing the wait loop's variable.
    int control, mux, mode, otherControl;
    UINT enable, posHystFirst, negHystFirst, rising, falling, slider;
    UINT configureInterrupts, configurePortIO;
    UINT positiveList, negativeList, positiveStatus, negativeStatus;
    UINT interruptStatus, crossbarStatus, crossbarAltStatus;
    BYTE interruptBit;                // in EIE1
    BYTE crossbarBit, crossbarAltBit; // in XBR0
    int lastPin;                      // pins 0..lastPin have a pin check
    // The lists of a part and the entry a stored code selects (an index, kKeepSelection or
    // kClearSelection).
    const ComparatorInputs& (*inputs)(int deviceId, bool negative);
    int (*entryOfCode)(int deviceId, bool negative, int code);
    // Parts whose function starts on the legacy SFR page (null: none).
    bool (*legacyPaged)(int deviceId) = nullptr;
    int eie1 = 1;
    int p0mdin = 0, p0skip = 6, xbr0 = 12; // in the port I/O record
    bool listsInTemplate = false;          // the dialog's own lists are those of device id 0
    // Lists chosen by the opener's package flag instead of the device id (null: `inputs`); a
    // stored code then selects by name in the full list (FindInputByCode).
    const ComparatorInputs& (*packageInputs)(bool smallPackage, bool negative) = nullptr;
    // A third comparator's control register position (-1: none), which shares the loop variable.
    int otherControl2 = -1;
    // Rewrites the record's page switch lines after every change on the page (null: none).
    void (*updatePaging)(Periph& comparators) = nullptr;
    // The multiplexer fields (shifted by 4 for the negative input).
    BYTE positiveMask = 0x0F, negativeMask = 0xF0;
    // Ports at or above this have no skip register: their pins count as skipped.
    int portsWithSkip = 8;
    // Pins from this one on have no skip bit: their check reads the input mode alone (-1: every
    // checked pin has one).
    int firstPinWithoutSkip = -1;
    // Those pins read as never skipped with the full pin text (false: the text without the skip).
    bool unskippedPinsFullText = false;
    // Reset sets only this comparator's three registers (false: the whole record).
    bool resetsOwnRegisters = false;
    // The PCA comparator-clear polarity text from this bit 7 of the PCA record (0: no such text).
    UINT pcaClearStatus = 0, configurePca = 0;
    int pcaId = -1, pcaClr = 14;
    // Fixed input pins instead of the multiplexer lists (mux < 0): the bits of the one port whose
    // PnMDIN and PnMDOUT are at these port I/O positions (pinMdout < 0: none).
    int pinMdin = -1, pinMdout = -1;
    BYTE positivePinBit = 0, negativePinBit = 0;
    const char* caption = nullptr; // null: name
    // Input pins that count as skipped whatever their skip bit holds (empty: none).
    std::span<const int> skippedPins = {};
    // The hysteresis radios' texts (null: "Disabled", "5 mV", "10 mV", "20 mV") and the wait after
    // enabling: its loop count and the time its comment names.
    const char* const* hysteresisTexts = nullptr;
    int settlingLoops = 35;
    const char* settlingTime = "10us";
    // Lines after that wait's flag clear, C and assembler, each ending in CR LF (null: none).
    const char* settlingTailC = nullptr;
    const char* settlingTailAsm = nullptr;
    // The wait's assembler loop line.
    const char* settlingLoopAsm = "    djnz ACC, $";
    // The captions of the two hysteresis groups of ComparatorTemplate.
    const char* positiveHysteresisCaption = "Positive Hysteresis:";
    const char* negativeHysteresisCaption = "Negative Hysteresis:";
    // "Enable High Speed Analog Mode" on bit 7 of the mode register, beside the enable box (0: none).
    UINT highSpeed = 0;
    // A second interrupt text for the falling edge from this EIE1 bit (0: one text, "<name>
    // Interrupt is ..."); the two texts then read "<risingName> Interrupt is ..." from
    // `interruptBit` and "<fallingName> Interrupt is ..." (null: "<name> Rising", "<name> Falling").
    UINT fallingStatus = 0;
    BYTE fallingBit = 0;
    const char* risingName = nullptr;
    const char* fallingName = nullptr;
    // The interrupt text's name (null: name), and "enabled"/"disabled" in lower case in the
    // interrupt and crossbar texts.
    const char* interruptName = nullptr;
    bool lowerCaseStates = false;
    // The enable box's text from the page's first activation on (null: the template's).
    const char* activeEnableText = nullptr;
    // The height of the compact form without the PCA group (the preview takes what is left).
    int compactCy = 305;
    // The sheet "Configure Port I/O" opens (null: the family's crossbar sheet).
    INT_PTR (*runPortIO)(Periph* portIO) = nullptr;
    // The pin status while a list has no selection (null: the box keeps its text).
    const char* noSelectionStatus = nullptr;
};

// The comparator pages of the single-crossbar families: two comparators on CPTnCN, CPTnMX (positive
// input bits 2-0, negative 6-4) and CPTnMD at 0-2 and 3-5, EIE1 bits 5 and 6, XBR0 bits 4-5 and 6-7,
// PnMDIN at 0 and PnSKIP at 10 (no skip register for port 4).
struct SingleCrossbarComparatorIds {
    UINT dialogIds[2];
    // The interrupt status, hysteresis radios, edge boxes, interrupt button and slider follow at
    // +1, +2, +6, +10, +11, +12 and +13.
    UINT enable;
    UINT configurePortIO;
    UINT positiveList, positiveStatus; // the negative list and status follow each
    UINT crossbarStatus[2];            // CPn of each comparator; CPnA follows
};

// Comparator n's lists with or without port 4; comparator 1 without port 4 has code 3 ("P2.6",
// "P2.7") only with `fiveInputs`. A list position is the code but where a code is missing.
const ComparatorInputs& SingleCrossbarComparatorInputs(int n, bool port4, bool negative, bool fiveInputs);
// The position of `code` in `list` (`missing`: none).
int SingleCrossbarEntryOfCode(const ComparatorInputs& list, int code, int missing = kClearSelection);

ComparatorBinding SingleCrossbarComparatorBinding(int n, const SingleCrossbarComparatorIds& ids,
                                                  const ComparatorInputs& (*inputs)(int deviceId, bool negative),
                                                  int (*entryOfCode)(int deviceId, bool negative, int code));

// The family's lists by its port-4 parts.
template <bool (*Port4)(int deviceId), bool FiveInputs>
struct SingleCrossbarComparatorLists {
    template <int N>
    static const ComparatorInputs& Inputs(int deviceId, bool negative) {
        return SingleCrossbarComparatorInputs(N, Port4(deviceId), negative, FiveInputs);
    }
    template <int N>
    static int EntryOfCode(int deviceId, bool negative, int code) {
        return SingleCrossbarEntryOfCode(Inputs<N>(deviceId, negative), code);
    }
};

template <bool (*Port4)(int deviceId), bool FiveInputs>
ComparatorBinding SingleCrossbarComparator(int n, const SingleCrossbarComparatorIds& ids) {
    using Lists = SingleCrossbarComparatorLists<Port4, FiveInputs>;
    return n == 0 ? SingleCrossbarComparatorBinding(0, ids, &Lists::template Inputs<0>, &Lists::template EntryOfCode<0>)
                  : SingleCrossbarComparatorBinding(1, ids, &Lists::template Inputs<1>, &Lists::template EntryOfCode<1>);
}

// The comparators of the 20-pin single-crossbar families: four pins a side on CPTnMX bits 1-0 and
// 5-4 (comparator 0: P1.0, P1.4, P2.0, P2.4 / P1.1, P1.5, P2.1, P2.5; comparator 1 the next pins),
// P2.4 to P2.7 off the crossbar and so counted as skipped; PnMDIN at 0, PnSKIP at 8 (none for port
// 3), XBR0 at 11. The other ids follow `enable` as in SingleCrossbarComparatorIds.
struct FourPinComparatorIds {
    UINT dialogIds[2];
    UINT enable;
    UINT configurePortIO;
    UINT positiveList, negativeList, positiveStatus, negativeStatus;
    UINT crossbarStatus[2], crossbarAltStatus[2]; // CPn and CPnA of each comparator
};
ComparatorBinding FourPinComparatorBinding(int n, const FourPinComparatorIds& ids);

class CComparatorPage : public CBoundPage {
    DECLARE_DYNAMIC(CComparatorPage)
public:
    // `captionId`: the tab's caption string (0: the dialog's caption).
    CComparatorPage(const ComparatorBinding& binding, const FamilyContext& context, UINT captionId = 0);

    Periph* interruptPeriph = nullptr;
    Periph* portIOPeriph = nullptr;
    Periph* pcaPeriph = nullptr; // read where the binding has pcaClearStatus
    const ComparatorBinding& Binding() const { return b; }
    BOOL smallPackage = FALSE; // set by the opener; read where the binding has packageInputs
    CSliderCtrl responseTimeSlider;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    void UpdateControls() override;
    void UpdateInterruptStatus();
    void UpdateCrossbarStatus();
    void UpdatePcaClearText();
    // What the page shows of other records, after every nested sheet it opens, whatever its
    // result.
    void UpdateDocumentTexts();
    void UpdateNegativeInputStatus();
    void UpdatePositiveInputStatus();
    void ApplyResponseTime();

    void OnEnableComparator();
    void OnSelchangeNegativeInput();
    void OnSelchangePositiveInput();
    void OnResetDefaults();
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);

private:
    const ComparatorInputs& List(bool negative) const;
    void ShowInputStatus(bool negative, bool chosen = false);
    void ShowFixedPinStatus(bool negative);
    void SelectInput(bool negative);
    void ShowStoredInput(bool negative, int code);
    // Hides the base's: the binding's paging rule runs before every preview.
    void RefreshPreview();

protected:
    // One page class for several comparators on the same controls: the page's own copy of the
    // row it serves, replaced before the page is shown.
    void SelectBinding(const ComparatorBinding& binding) { m_binding = binding; }

private:
    ComparatorBinding m_binding;
    const ComparatorBinding& b;
    int m_deviceId = 0;
    DECLARE_MESSAGE_MAP()
};

// Points the page at the command's copies of the comparator, port I/O and interrupt records
// (every comparator page of one command shares them); the caller adds the page.
void BindComparatorPage(CPeripheralCommand& command, CComparatorPage& page);

// A "Comparators" command: the pages in this order on the command's copies (BindComparatorPage);
// OK stores the comparators record.
void RunComparatorPages(CDeviceView& view, LPCTSTR title, std::initializer_list<CComparatorPage*> pages);

DlgTemplate ComparatorTemplate(const ComparatorBinding& b, UINT previewId);
// The page of the comparators with fixed input pins and one crossbar text.
DlgTemplate ComparatorFixedPinsTemplate(const ComparatorBinding& b, UINT previewId);
// Enable, hysteresis and response time, the edge interrupt texts (falling from fallingStatus,
// rising from interruptStatus) and the crossbar text.
DlgTemplate ComparatorStatusTemplate(const ComparatorBinding& b, UINT previewId);
// The page without inputs, edge boxes or response time (slider 0): enable, hysteresis, the
// interrupt texts and the crossbar text with their buttons.
DlgTemplate ComparatorHysteresisTemplate(const ComparatorBinding& b, UINT previewId);
// The smaller page whose groups are named "Comparator ...", with the PCA clear polarity group
// where the binding has its button.
DlgTemplate ComparatorPcaTemplate(const ComparatorBinding& b, UINT previewId);

// A family's "Comparator" command on its two page classes, in this order.
template <class Page0, class Page1>
void RunComparatorPair(CDeviceView& view) {
    Page0 page0;
    Page1 page1;
    RunComparatorPages(view, "Comparator", {&page0, &page1});
}

// Adds the templates of the pages of these bindings.
void AddComparatorTemplates(CResourceModule& module, std::initializer_list<const ComparatorBinding*> bindings,
                            UINT previewId);

// A sheet with the pages on a comparators copy and fresh port I/O, interrupt (and PCA) copies of
// the document ("Configure Comparator0"); OK stores the comparators copy.
INT_PTR RunComparatorSheet(LPCTSTR title, std::initializer_list<CComparatorPage*> pages, Periph* comparators);
// The "Comparator" sheet with this page alone.
INT_PTR RunComparatorSheet(CComparatorPage& page, Periph* comparators);

// The same on a new page of the family's class.
template <class Page>
INT_PTR RunComparatorSheetOf(Periph* comparators) {
    Page page;
    return RunComparatorSheet(page, comparators);
}

// The "Comparators" sheet with both pages of a family.
template <class Page0, class Page1>
INT_PTR RunComparatorPairSheet(Periph* comparators) {
    Page0 page0;
    Page1 page1;
    return RunComparatorSheet("Comparators", {&page0, &page1}, comparators);
}

// The wait that follows enabling the comparator of control register position `control` (named
// `regName`): the loop variable in the record's C prefix, the wait and the flag clear after the
// register. Disabled: nothing after the register, and no loop variable unless a comparator of
// `others` (control positions, -1 skipped) is enabled. `tailC` and `tailAsm` follow the flag clear.
void SetComparatorSettling(Periph& p, int control, const CString& regName, std::initializer_list<int> others,
                           int loops = 35, const char* time = "10us", const char* tailC = nullptr,
                           const char* tailAsm = nullptr, const char* loopAsm = "    djnz ACC, $");

} // namespace pages
