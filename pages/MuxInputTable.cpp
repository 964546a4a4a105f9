/*
 * Builds the lists that tie the entries of an analog multiplexer's drop-down to mux codes and to
 * the port register bits behind them, and searches them. The two fill functions run a fixed list
 * of pins and internal inputs through AddMuxInput, which turns a pin name into register positions
 * and masks. They append to the positive and negative tables in step, so tables that start at the
 * same size give an entry the same list index in both. MuxInputPinMode later reads those positions
 * in a port I/O record.
 */
#include "MuxInputTable.h"

#include <iterator>

namespace pages {

void MuxInputTable::Add(BYTE listIndex, const CString& name, BYTE muxCode, BYTE inputModeReg, BYTE inputModeMask,
                        BYTE skipReg, BYTE skipMask) {
    m_entries.push_back({listIndex, name, muxCode, inputModeReg, inputModeMask, skipReg, skipMask});
}

void MuxInputTable::SetStatus(BYTE listIndex, const CString& status) {
    // No early exit: every entry with this list index gets the text, and an index that matches
    // none changes nothing.
    for (MuxInput& e : m_entries)
        if (e.listIndex == listIndex) e.status = status;
}

MuxInput MuxInputTable::FindByIndex(BYTE listIndex) const {
    for (const MuxInput& e : m_entries)
        if (e.listIndex == listIndex) return e;
    // The default entry has register positions 0 with masks 0, not kNoRegister, so MuxInputPinMode
    // would report it as analog and not skipped. List index 255 tells it from a real entry.
    return {};
}

MuxInput MuxInputTable::FindByMux(BYTE muxCode) const {
    for (const MuxInput& e : m_entries)
        if (e.muxCode == muxCode) return e;
    return {};
}

void AddMuxInput(MuxInputTable& table, const char* name, BYTE muxCode, int p0mdin, int p0skip, int portsWithSkip,
                 const char* status) {
    // The index is the size before the append, so a table that starts empty is numbered 0, 1, 2
    // and so on without gaps.
    const BYTE index = BYTE(table.Entries().size());
    const CString text = name;
    // Length alone does not tell a pin: "VREF" and "None" have four characters too and fail on the
    // letter 'P'. Bit digits 8 and 9 are refused because a port has eight pins.
    const bool pin = text.GetLength() == 4 && text[0] == 'P' && text[2] == '.' && text[1] >= '0' && text[1] <= '9' &&
                     text[3] >= '0' && text[3] <= '7';
    if (!pin) {
        table.Add(index, text, muxCode, kNoRegister, 0, kNoRegister, 0);
    } else {
        // "P2.5" with p0mdin 0 and p0skip 10 gives port 2, mask 0x20, input-mode register 2 and
        // skip register 12.
        const int port = text[1] - '0';
        const BYTE mask = BYTE(1u << (text[3] - '0'));
        const bool skip = port < portsWithSkip;
        table.Add(index, text, muxCode, BYTE(p0mdin + port), mask, skip ? BYTE(p0skip + port) : kNoRegister,
                  skip ? mask : BYTE(0));
    }
    // This must follow Add, because SetStatus finds the entry by its list index.
    if (status) table.SetStatus(index, status);
}

namespace {

// An entry of both lists: its positive and negative name (null: the same) and its code.
struct SingleCrossbarInput {
    const char* positive;
    const char* negative;
    BYTE code;
};

// Code 16 is not offered with port 4.
const SingleCrossbarInput kPort4Inputs[] = {
    {"P2.0", nullptr, 0},  {"P2.1", nullptr, 1},  {"P2.2", nullptr, 2},  {"P2.3", nullptr, 3},
    {"P2.5", nullptr, 4},  {"P2.6", nullptr, 5},  {"P3.0", nullptr, 6},  {"P3.1", nullptr, 7},
    {"P3.4", nullptr, 8},  {"P3.5", nullptr, 9},  {"P3.7", nullptr, 10}, {"P4.0", nullptr, 11},
    {"P4.3", nullptr, 12}, {"P4.4", nullptr, 13}, {"P4.5", nullptr, 14}, {"P4.6", nullptr, 15},
    {"P0.3", nullptr, 17}, {"P0.4", nullptr, 18}, {"P1.1", nullptr, 19}, {"P1.2", nullptr, 20},
    {"P1.0", nullptr, 21}, {"P1.3", nullptr, 22}, {"P1.6", nullptr, 23}, {"P1.7", nullptr, 24},
    {"P2.4", nullptr, 25}, {"P2.7", nullptr, 26}, {"P3.2", nullptr, 27}, {"P3.3", nullptr, 28},
    {"P3.6", nullptr, 29}, {"Temp Sensor", "VREF", 30}, {"VDD", "GND", 31}, {"P4.1", nullptr, 32},
    {"P4.2", nullptr, 33}, {"P4.7", nullptr, 34},
};

const SingleCrossbarInput kInputs[] = {
    {"P1.0", nullptr, 0},  {"P1.1", nullptr, 1},  {"P1.2", nullptr, 2},  {"P1.3", nullptr, 3},
    {"P1.4", nullptr, 4},  {"P1.5", nullptr, 5},  {"P1.6", nullptr, 6},  {"P1.7", nullptr, 7},
    {"P2.0", nullptr, 8},  {"P2.1", nullptr, 9},  {"P2.2", nullptr, 10}, {"P2.3", nullptr, 11},
    {"P2.4", nullptr, 12}, {"P2.5", nullptr, 13}, {"P2.6", nullptr, 14}, {"P2.7", nullptr, 15},
    {"P3.0", nullptr, 16}, {"P0.0", nullptr, 17}, {"P0.1", nullptr, 18}, {"P0.4", nullptr, 19},
    {"P0.5", nullptr, 20}, {"Temp Sensor", "VREF", 30}, {"VDD", "GND", 31},
};

// Port 4 lies beyond the ports with a skip register, so "P4.0" gets input-mode register 4 and
// kNoRegister for the skip.
constexpr int kP0Mdin = 0, kP0Skip = 10, kPortsWithSkip = 4;

} // namespace

void FillSingleCrossbarInputs(bool port4, int lastPinCode, MuxInputTable& positive, MuxInputTable& negative) {
    const SingleCrossbarInput* first = port4 ? std::begin(kPort4Inputs) : std::begin(kInputs);
    const SingleCrossbarInput* last = port4 ? std::end(kPort4Inputs) : std::end(kInputs);
    for (const SingleCrossbarInput* e = first; e != last; ++e) {
        // Only pins are filtered. With lastPinCode 15 and no port 4, P3.0 (16) to P0.5 (20) go,
        // while codes 30 and 31 stay because they have a negative name. Skipping both appends
        // keeps the two tables in step.
        if (!e->negative && e->code > lastPinCode) continue;
        AddMuxInput(positive, e->positive, e->code, kP0Mdin, kP0Skip, kPortsWithSkip);
        AddMuxInput(negative, e->negative ? e->negative : e->positive, e->code, kP0Mdin, kP0Skip, kPortsWithSkip);
    }
}

PinMode MuxInputPinMode(const Periph* portIO, const MuxInput& input) {
    PinMode mode;
    // An internal input has no registers and so counts as analog and skipped, the same result as a
    // pin set up for analog use.
    mode.analog = input.inputModeReg == kNoRegister || (ValueAt(portIO, input.inputModeReg) & input.inputModeMask) == 0;
    mode.skipped = input.skipReg == kNoRegister || (ValueAt(portIO, input.skipReg) & input.skipMask) != 0;
    return mode;
}

void FillPort2AdcInputs(bool port2, int p0mdin, int p0skip, MuxInputTable& positive, MuxInputTable& negative) {
    struct Input {
        const char* positive;
        const char* positiveStatus;
        const char* negative;
        const char* negativeStatus;
        BYTE code;
    };
    // "None" comes first, so it has list index 0 in an empty table although its code is 0x1F.
    std::vector<Input> inputs = {{"None", "No Pin Selected", "None", "No Pin Selected", 0x1F}};
    static const char* const kPins[] = {"P0.0", "P0.1", "P0.2", "P0.3", "P0.4", "P0.5", "P0.6", "P0.7", "P1.0",
                                        "P1.1", "P1.2", "P1.3", "P1.4", "P1.5", "P1.6", "P1.7", "P2.0", "P2.1",
                                        "P2.2", "P2.3"};
    for (BYTE code = 0; code < 16; ++code) inputs.push_back({kPins[code], nullptr, kPins[code], nullptr, code});
    inputs.push_back({"TmpSensor", "Temp Sensor Selected", "VREF", "VREF Selected", 0x10});
    inputs.push_back({"VDD", "VDD Selected", "GND", "GND Selected", 0x11});
    // Codes 0x10 and 0x11 belong to internal inputs, so the port 2 names sit two places below
    // their codes: 0x12 reads kPins[16], "P2.0", and 0x15 reads kPins[19], "P2.3".
    if (port2)
        for (BYTE code = 0x12; code <= 0x15; ++code)
            inputs.push_back({kPins[code - 2], nullptr, kPins[code - 2], nullptr, code});
    for (const Input& e : inputs) {
        AddMuxInput(positive, e.positive, e.code, p0mdin, p0skip, 3, e.positiveStatus);
        AddMuxInput(negative, e.negative, e.code, p0mdin, p0skip, 3, e.negativeStatus);
    }
}

} // namespace pages
