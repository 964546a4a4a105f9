#include "CrossbarSignalList.h"

#include "PinStatus.h"

#include <algorithm>

namespace pages::xbar {

namespace {

Reg* RegAt(Periph& p, int pos) { return pos >= 0 && pos < int(p.regs.size()) ? &p.regs[size_t(pos)] : nullptr; }
const Reg* RegAt(const Periph& p, int pos) {
    return pos >= 0 && pos < int(p.regs.size()) ? &p.regs[size_t(pos)] : nullptr;
}

void SetValue(Periph& p, int pos, BYTE value) {
    if (Reg* r = RegAt(p, pos)) r->value = value;
}

bool OnAt(const CrossbarSignal& s, BYTE value) {
    const BYTE v = value & s.mask;
    return v != 0 && v >= s.minimum;
}

std::vector<CrossbarSignal> FindIn(const std::vector<CrossbarSignal>& records, int controlId) {
    std::vector<CrossbarSignal> found;
    for (const CrossbarSignal& r : records)
        if (r.controlId == controlId) found.push_back(r);
    return found;
}

// The decode over a pin table of all free pins, with the register at `trialReg` read as
// `trialValue` (no trial when trialReg is -1). Fails when a skipped pin is already taken or an
// enabled signal finds no pin; `marks` receives what a page paints.
bool Walk(const CrossbarSignalList& list, const Periph& portIO, std::vector<PinAssignment>& pins, int trialReg,
          BYTE trialValue, GridMarks* marks) {
    auto value = [&](int pos) { return pos == trialReg ? trialValue : ValueAt(&portIO, pos); };
    bool fits = true;
    for (const CrossbarSignal& s : list.skipBits) {
        if (!OnAt(s, value(s.regIndex))) continue;
        const int pin = s.firstPin;
        if (pin < 0 || pin >= int(pins.size())) continue; // no such pin on this part: skip it
        if (!pins[size_t(pin)].free) {
            fits = false;
            continue;
        }
        pins[size_t(pin)] = {0, s.label};
        if (marks) marks->skippedPins.push_back(pin);
    }
    for (const CrossbarSignal& s : list.signals) {
        if (!OnAt(s, value(s.regIndex))) continue;
        const int pin = FindFreePin(pins, s.firstPin, s.lastPin);
        if (pin == kNoFreePin) fits = false;
        if (pin < 0) continue;
        pins[size_t(pin)] = {0, s.label};
        if (marks) marks->assigned.emplace_back(s.gridRow, pin);
    }
    return fits;
}

const char* const kConfigPageC = "    SFRPAGE   = CONFIG_PAGE;\r\n";
const char* const kConfigPageAsm = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
const char* const kActivePageC = "    SFRPAGE   = ACTIVE_PAGE;\r\n";
const char* const kActivePageAsm = "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n";

} // namespace

// ---------------------------------------------------------------------------------------------
// Records

bool CrossbarSignal::IsOn(const Periph& portIO) const { return OnAt(*this, ValueAt(&portIO, regIndex)); }

BYTE CrossbarSignal::SwitchedOn(BYTE value) const {
    return minimum ? BYTE((value & ~mask) | (minimum & mask)) : BYTE(value | mask);
}

void CrossbarSignalList::SetPinCount(int count) {
    pinCount = std::max(count, 0);
    pins.assign(size_t(pinCount), PinAssignment{});
}

void CrossbarSignalList::AddSignal(CString name, int gridRow, int firstPin, int lastPin, int controlId,
                                   CString label, BYTE regIndex, BYTE mask) {
    signals.emplace_back(std::move(name), gridRow, firstPin, lastPin, controlId, std::move(label), regIndex, mask);
}

void CrossbarSignalList::AddSignalWithMinimum(CString name, int gridRow, int firstPin, int lastPin, int controlId,
                                              CString label, BYTE regIndex, BYTE mask, BYTE minimum) {
    AddSignalWithMinimum(std::move(name), gridRow, firstPin, lastPin, controlId, std::move(label), regIndex, mask,
                         minimum, BYTE(minimum >= 4 ? minimum - 4 : 0));
}

void CrossbarSignalList::AddSignalWithMinimum(CString name, int gridRow, int firstPin, int lastPin, int controlId,
                                              CString label, BYTE regIndex, BYTE mask, BYTE minimum,
                                              BYTE clearValue) {
    CrossbarSignal s(std::move(name), gridRow, firstPin, lastPin, controlId, std::move(label), regIndex, mask);
    s.minimum = minimum;
    s.clearValue = clearValue;
    signals.push_back(std::move(s));
}

void CrossbarSignalList::AddSkipBit(CString name, int gridRow, int firstPin, int lastPin, int controlId,
                                    CString label, BYTE regIndex, BYTE mask) {
    skipBits.emplace_back(std::move(name), gridRow, firstPin, lastPin, controlId, std::move(label), regIndex, mask);
}

void CrossbarSignalList::AddPinBit(int controlId, BYTE regIndex, BYTE mask) {
    inputModeBits.emplace_back(CString(), 0, 0, 0, controlId, CString(), regIndex, mask);
}

void CrossbarSignalList::AddOutputPinBit(int controlId, BYTE regIndex, BYTE mask) {
    outputModeBits.emplace_back(CString(), 0, 0, 0, controlId, CString(), regIndex, mask);
}

std::vector<CrossbarSignal> CrossbarSignalList::FindByControl(int id) const { return FindIn(signals, id); }
std::vector<CrossbarSignal> CrossbarSignalList::FindSkipByControl(int id) const { return FindIn(skipBits, id); }
std::vector<CrossbarSignal> CrossbarSignalList::FindInputModeByControl(int id) const {
    return FindIn(inputModeBits, id);
}
std::vector<CrossbarSignal> CrossbarSignalList::FindOutputModeByControl(int id) const {
    return FindIn(outputModeBits, id);
}

CString CrossbarSignalList::GetOutputModeText(CrossbarSignal record, const Periph& portIO) {
    return ValueAt(&portIO, record.regIndex) & record.mask ? "Push-Pull,  " : "Open-Drain, ";
}

CString CrossbarSignalList::GetInputModeText(CrossbarSignal record, const Periph& portIO) {
    return ValueAt(&portIO, record.regIndex) & record.mask ? "Digital" : "Analog";
}

int FindFreePin(const std::vector<PinAssignment>& pins, int first, int last) {
    if (first == kNoPin) return kNoPin;
    const int end = std::min(last, int(pins.size()) - 1);
    for (int pin = std::max(first, 0); pin <= end; ++pin)
        if (pins[size_t(pin)].free) return pin;
    return kNoFreePin;
}

// ---------------------------------------------------------------------------------------------
// Decode and enable test

GridMarks CrossbarModel::Decode(const Periph& portIO) {
    list.pins.assign(size_t(std::max(list.pinCount, 0)), PinAssignment{});
    GridMarks marks;
    Walk(list, portIO, list.pins, -1, 0, &marks);
    return marks;
}

bool CrossbarModel::CanEnableSignal(const CrossbarSignal& record, const Periph& portIO) const {
    const auto& gone = rules.unavailableBoxes;
    if (std::find(gone.begin(), gone.end(), record.controlId) != gone.end()) return false;
    std::vector<PinAssignment> pins(size_t(std::max(list.pinCount, 0)));
    return Walk(list, portIO, pins, record.regIndex, record.SwitchedOn(ValueAt(&portIO, record.regIndex)), nullptr);
}

std::vector<std::pair<int, bool>> CrossbarModel::SignalEnables(const Periph& portIO,
                                                               const std::function<bool(int)>& isChecked) const {
    std::vector<std::pair<int, bool>> enables;
    for (size_t i = 0; i < list.signals.size(); ++i) {
        const CrossbarSignal& s = list.signals[i];
        if (i > 0 && list.signals[i - 1].controlId == s.controlId) continue;
        if (!isChecked(s.controlId)) enables.emplace_back(s.controlId, CanEnableSignal(s, portIO));
    }
    for (const CrossbarSignal& s : list.skipBits)
        if (!isChecked(s.controlId)) enables.emplace_back(s.controlId, CanEnableSignal(s, portIO));
    return enables;
}

std::vector<ControlState> CrossbarModel::Controls(const Periph& portIO) const {
    std::vector<ControlState> states;
    for (const CrossbarSignal& s : list.skipBits) states.push_back({s.controlId, s.IsOn(portIO), ""});
    for (size_t i = 0; i < list.signals.size(); ++i) {
        const CrossbarSignal& s = list.signals[i];
        if (i == 0 || list.signals[i - 1].controlId != s.controlId) states.push_back({s.controlId, s.IsOn(portIO), ""});
    }
    for (const CrossbarSignal& s : list.inputModeBits) {
        const bool on = s.IsOn(portIO);
        states.push_back({s.controlId, on, on ? "D" : "A"});
    }
    for (const CrossbarSignal& s : list.outputModeBits) {
        const bool on = s.IsOn(portIO);
        states.push_back({s.controlId, on, on ? "P" : "O"});
    }
    const BYTE xbr = ValueAt(&portIO, rules.enableReg);
    states.push_back({rules.weakPullUpBox, (xbr & rules.weakPullUpMask) != 0, ""});
    states.push_back({rules.enableBox, (xbr & rules.enableMask) != 0, ""});
    return states;
}

// ---------------------------------------------------------------------------------------------
// Bit writes

bool CrossbarModel::ApplyPinButton(const CrossbarSignal& record, bool checked, Periph& portIO) const {
    const BYTE v = ValueAt(&portIO, record.regIndex);
    BYTE next;
    if (checked)
        next = record.SwitchedOn(v);
    else if (record.minimum)
        next = BYTE((v & ~record.mask) | (record.clearValue & record.mask));
    else
        next = BYTE(v & ~record.mask);
    SetValue(portIO, record.regIndex, next);
    if (record.regIndex == rules.beforeLinesReg && record.mask == rules.beforeLinesMask && !record.minimum)
        if (Reg* r = RegAt(portIO, rules.beforeLinesReg)) {
            r->cBefore = checked ? rules.beforeLinesC : "";
            r->asmBefore = checked ? rules.beforeLinesAsm : "";
        }
    UpdateSfrPaging(portIO);
    return record.minimum != 0;
}

bool CrossbarModel::OnSignalCheck(int controlId, bool checked, Periph& portIO) const {
    bool reread = false;
    const auto signal = list.FindByControl(controlId);
    if (!signal.empty()) reread = ApplyPinButton(signal.front(), checked, portIO);
    const auto skip = list.FindSkipByControl(controlId);
    if (!skip.empty()) reread = ApplyPinButton(skip.front(), checked, portIO) || reread;
    return reread;
}

const char* CrossbarModel::OnPinButton(int controlId, bool checked, Periph& portIO) const {
    const auto found = list.FindInputModeByControl(controlId);
    if (found.empty()) return nullptr;
    ApplyPinButton(found.front(), checked, portIO);
    return checked ? "D" : "A";
}

const char* CrossbarModel::OnOutputModeButton(int controlId, bool checked, Periph& portIO) const {
    const auto found = list.FindOutputModeByControl(controlId);
    if (found.empty()) return nullptr;
    ApplyPinButton(found.front(), checked, portIO);
    return checked ? "P" : "O";
}

void CrossbarModel::OnEnableCrossbar(bool checked, Periph& portIO) const {
    ApplyPinButton(CrossbarSignal("XBARE", 0, 0, 0, rules.enableBox, "", BYTE(rules.enableReg), rules.enableMask),
                   checked, portIO);
}

void CrossbarModel::OnDisableWeakPullUp(bool checked, Periph& portIO) const {
    ApplyPinButton(
        CrossbarSignal("WEAKPUD", 0, 0, 0, rules.weakPullUpBox, "", BYTE(rules.enableReg), rules.weakPullUpMask),
        checked, portIO);
}

// ---------------------------------------------------------------------------------------------
// OK, Reset and paging

bool CrossbarModel::NeedsCrossbarQuestion(const Periph& portIO) const {
    if (!rules.asksToEnable) return false;
    auto changed = [&](int pos, BYTE bits) {
        const Reg* r = RegAt(portIO, pos);
        return r && ((r->value ^ r->resetValue) & bits) != 0;
    };
    bool used = changed(rules.enableReg, BYTE(~rules.weakPullUpMask));
    for (int pos : rules.usedRegs) used = used || changed(pos, 0xFF);
    return used && !(ValueAt(&portIO, rules.enableReg) & rules.enableMask);
}

void CrossbarModel::EnableCrossbar(Periph& portIO) const {
    SetValue(portIO, rules.enableReg, BYTE(ValueAt(&portIO, rules.enableReg) | rules.enableMask));
    UpdateSfrPaging(portIO);
}

void CrossbarModel::Reset(Periph& portIO) const {
    for (Reg& r : portIO.regs) r.value = r.resetValue;
    if (Reg* r = RegAt(portIO, rules.beforeLinesReg)) {
        r->cBefore.Empty();
        r->asmBefore.Empty();
    }
    UpdateSfrPaging(portIO);
}

void CrossbarModel::UpdateSfrPaging(Periph& portIO) const {
    Reg* first = nullptr;
    Reg* last = nullptr;
    for (int pos = rules.pagedFirst; pos <= rules.pagedLast; ++pos) {
        Reg* r = RegAt(portIO, pos);
        if (!r) continue;
        r->cBefore.Empty();
        r->asmBefore.Empty();
        r->cAfter.Empty();
        r->asmAfter.Empty();
        if (r->value == r->resetValue) continue;
        if (!first) first = r;
        last = r;
    }
    if (!first) return;
    first->cBefore = kConfigPageC;
    first->asmBefore = kConfigPageAsm;
    last->cAfter = kActivePageC;
    last->asmAfter = kActivePageAsm;
}

// ---------------------------------------------------------------------------------------------
// Pin-table comment

CString CrossbarModel::PinTableText(const Periph& portIO, int asmFlag) const {
    const char* marker = asmFlag ? "    ; " : "    // ";
    CString text;
    const int count = std::min(list.pinCount, int(list.pins.size()));
    for (int pin = 0; pin < count; ++pin) {
        if (pin % 8 == 0 && pin != 0) text += "\r\n";
        text += marker + FormatString("P%d.%d", pin / 8, pin % 8) + "  -  " + list.pins[size_t(pin)].label;
        if (size_t(pin) < list.outputModeBits.size())
            text += list.outputModeBits[size_t(pin)].IsOn(portIO) ? rules.pushPullText : rules.openDrainText;
        else
            text += "Open-Drain [Fixed], ";
        text += size_t(pin) < list.inputModeBits.size()
                    ? CrossbarSignalList::GetInputModeText(list.inputModeBits[size_t(pin)], portIO)
                    : CString(rules.fixedInputText);
        text += "\r\n";
    }
    text += "\r\n";
    return text;
}

void CrossbarModel::UpdatePinTableComment(Periph& portIO) const {
    portIO.cPrefix = PinTableText(portIO, 0);
    portIO.asmPrefix = PinTableText(portIO, 1);
}

} // namespace pages::xbar
