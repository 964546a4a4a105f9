// The table-driven priority crossbar: every crossbar signal, pin-skip bit and pin-mode bit is one
// record naming its register by position in the port I/O record. One decode walks the records in
// priority order; the enable test repeats it with one record switched on. No window code here: a
// page (either resolution) sits on `CrossbarModel`.
#pragma once

#include "DeviceData.h"

#include <functional>
#include <utility>
#include <vector>

namespace pages::xbar {

// A pin index is port * 8 + bit (P0.0 = 0, P1.0 = 8, P4.0 = 32).
constexpr int kNoPin = -2; // firstPin and lastPin of a signal that takes no pin
constexpr int kNoFreePin = -1;

struct CrossbarSignal {
    CrossbarSignal() = default;
    CrossbarSignal(CString name, int gridRow, int firstPin, int lastPin, int controlId, CString label,
                   BYTE regIndex, BYTE mask)
        : name(std::move(name)), gridRow(gridRow), firstPin(firstPin), lastPin(lastPin),
          controlId(controlId), label(std::move(label)), regIndex(regIndex), mask(mask) {}

    CString name;      // grid row caption; "Skipped" in skip records; empty in pin-mode records
    int gridRow = 0;   // signal row below the two header rows
    int firstPin = 0;  // kNoPin: takes no pin
    int lastPin = 0;   // may lie past the package's last pin
    int controlId = 0; // its box or button
    CString label;     // pin-table text of a pin the record takes
    BYTE regIndex = 0; // position in the port I/O record
    BYTE mask = 0;
    BYTE minimum = 0;    // 0: a one-bit enable; else a count field, on from this value up
    BYTE clearValue = 0; // field value left when the box of a record with a minimum is cleared

    // On when the masked value is not 0 and not below `minimum`.
    bool IsOn(const Periph& portIO) const;
    // The register value with this record switched on (a field set to its minimum).
    BYTE SwitchedOn(BYTE value) const;
};

struct PinAssignment {
    int free = 1;
    CString label = "Unassigned,  ";
};

class CrossbarSignalList {
public:
    int pinCount = 0;
    int gridPins = 0; // pin columns of the grid when it shows more pins than the crossbar has
    std::vector<PinAssignment> pins;
    std::vector<CrossbarSignal> signals; // priority order; position n has gridRow n
    std::vector<CrossbarSignal> skipBits;
    std::vector<CrossbarSignal> inputModeBits;  // entry i belongs to pin i
    std::vector<CrossbarSignal> outputModeBits; // entry i belongs to pin i

    // Sets the pin count and refills `pins` with free entries; the record vectors stay.
    void SetPinCount(int count);

    void AddSignal(CString name, int gridRow, int firstPin, int lastPin, int controlId, CString label,
                   BYTE regIndex, BYTE mask);
    // A count field; clearing its box leaves the field at `minimum` - 4 (the next lower count).
    void AddSignalWithMinimum(CString name, int gridRow, int firstPin, int lastPin, int controlId,
                              CString label, BYTE regIndex, BYTE mask, BYTE minimum);
    // The same with the field value that clearing the box leaves.
    void AddSignalWithMinimum(CString name, int gridRow, int firstPin, int lastPin, int controlId,
                              CString label, BYTE regIndex, BYTE mask, BYTE minimum, BYTE clearValue);
    void AddSkipBit(CString name, int gridRow, int firstPin, int lastPin, int controlId, CString label,
                    BYTE regIndex, BYTE mask);
    void AddPinBit(int controlId, BYTE regIndex, BYTE mask);
    void AddOutputPinBit(int controlId, BYTE regIndex, BYTE mask);

    // Copies of the records of one vector bound to the control, in vector order.
    std::vector<CrossbarSignal> FindByControl(int controlId) const;
    std::vector<CrossbarSignal> FindSkipByControl(int controlId) const;
    std::vector<CrossbarSignal> FindInputModeByControl(int controlId) const;
    std::vector<CrossbarSignal> FindOutputModeByControl(int controlId) const;

    static CString GetOutputModeText(CrossbarSignal record, const Periph& portIO);
    static CString GetInputModeText(CrossbarSignal record, const Periph& portIO);
};

// The first free pin from `first` to the smaller of `last` and the last pin of `pins`; kNoPin for
// a signal that takes no pin, kNoFreePin when none is free.
int FindFreePin(const std::vector<PinAssignment>& pins, int first, int last);

// What the decode paints: skipped pin columns and (grid row, pin) cells of assigned signals.
struct GridMarks {
    std::vector<int> skippedPins;
    std::vector<std::pair<int, int>> assigned;
    bool operator==(const GridMarks&) const = default;
};

// The family's crossbar registers and boxes that the records do not carry.
struct CrossbarRules {
    int enableReg = 0;            // XBR2: crossbar enable and weak pull-up disable
    BYTE enableMask = 0x40;       // "Enable Crossbar"
    BYTE weakPullUpMask = 0x80;   // "Disable Weak Pull-Up"
    int enableBox = 0, weakPullUpBox = 0;
    std::vector<int> usedRegs;    // any change from reset asks to enable the crossbar (not P4MDOUT)
    int pagedFirst = 0, pagedLast = 0; // the registers written on CONFIG_PAGE
    std::vector<int> unavailableBoxes; // boxes of peripherals the part lacks (CAN0, LIN0)
    // Pin-table texts: the output mode of a pin with its bit, the input mode of a pin without one.
    const char* pushPullText = "Push-Pull,  ";
    const char* openDrainText = "Open-Drain, ";
    const char* fixedInputText = "Digital [Fixed]";
    // A signal bit that, while on, writes these lines before its own register (the UART's pins
    // skipped just before XBR0); off and Reset empty them. -1: none.
    int beforeLinesReg = -1;
    BYTE beforeLinesMask = 0;
    const char* beforeLinesC = nullptr;
    const char* beforeLinesAsm = nullptr;
    const char* weakPullUpText = "Disable Weak Pull-Up"; // the weak pull-up box's text
    // OK asks to enable the crossbar when its registers changed (false: never; no enable box).
    bool asksToEnable = true;
};

// What a box or button shows after a refresh.
struct ControlState {
    int controlId = 0;
    bool checked = false;
    CString caption; // "A"/"D", "O"/"P"; empty for check boxes
    bool operator==(const ControlState&) const = default;
};

// The crossbar logic of one page on one list; every operation reads or writes the given port I/O
// record (registers by position: a missing position reads 0 and is never written).
class CrossbarModel {
public:
    CrossbarModel(CrossbarSignalList& list, CrossbarRules rules) : list(list), rules(std::move(rules)) {}

    CrossbarSignalList& list;
    const CrossbarRules rules;

    // The decode: skipped pins first, then each signal that is on takes the first free pin of its
    // range in priority order; a signal without a free pin gets none. Refills list.pins.
    GridMarks Decode(const Periph& portIO);
    // Whether every enabled signal still finds a pin with `record` switched on.
    bool CanEnableSignal(const CrossbarSignal& record, const Periph& portIO) const;
    // Enabled state of each unchecked signal box (first record of each run) and skip box.
    std::vector<std::pair<int, bool>> SignalEnables(const Periph& portIO,
                                                    const std::function<bool(int)>& isChecked) const;
    // Every box and button as the registers set it.
    std::vector<ControlState> Controls(const Periph& portIO) const;

    // Writes the record's bits for its box checked or not; true when a count field changed, so
    // every box must be read again. Then the paging lines.
    bool ApplyPinButton(const CrossbarSignal& record, bool checked, Periph& portIO) const;
    // A click on a signal or skip box: its first signal and first skip record.
    bool OnSignalCheck(int controlId, bool checked, Periph& portIO) const;
    // A click on an "A"/"D" or "O"/"P" button; the button's new caption (null: no record).
    const char* OnPinButton(int controlId, bool checked, Periph& portIO) const;
    const char* OnOutputModeButton(int controlId, bool checked, Periph& portIO) const;
    void OnEnableCrossbar(bool checked, Periph& portIO) const;
    void OnDisableWeakPullUp(bool checked, Periph& portIO) const;

    // Whether OK asks to enable the crossbar; Yes sets the enable bit.
    bool NeedsCrossbarQuestion(const Periph& portIO) const;
    void EnableCrossbar(Periph& portIO) const;
    // Every register of the record back to its reset value, then the paging lines.
    void Reset(Periph& portIO) const;
    // CONFIG_PAGE before the first paged register that differs from reset, ACTIVE_PAGE after the last.
    void UpdateSfrPaging(Periph& portIO) const;

    // The pin table of the last decode, C (asmFlag 0) or assembler.
    CString PinTableText(const Periph& portIO, int asmFlag) const;
    // Both texts into the record's code prefixes.
    void UpdatePinTableComment(Periph& portIO) const;
};

} // namespace pages::xbar
