// The input tables of the AMX0P/AMX0N converter pages: for each entry of a drop-down list, its
// multiplexer code and the PnMDIN and PnSKIP bits of the pin it occupies.
#pragma once

#include "PinStatus.h"

#include <vector>

namespace pages {

// A register position that names no register (a pin without skip bit, an internal input).
constexpr BYTE kNoRegister = 255;

struct MuxInput {
    BYTE listIndex = 255;
    CString name;
    BYTE muxCode = 0;
    BYTE inputModeReg = 0, inputModeMask = 0;
    BYTE skipReg = 0, skipMask = 0;
    // The status text shown for the entry instead of its pin's (empty: the pin's).
    CString status = {};
};

class MuxInputTable {
public:
    void Add(BYTE listIndex, const CString& name, BYTE muxCode, BYTE inputModeReg, BYTE inputModeMask, BYTE skipReg,
             BYTE skipMask);
    void SetStatus(BYTE listIndex, const CString& status);
    // The first entry with this list index or code; the default entry (list index 255) if none.
    MuxInput FindByIndex(BYTE listIndex) const;
    MuxInput FindByMux(BYTE muxCode) const;

    const std::vector<MuxInput>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }

private:
    std::vector<MuxInput> m_entries;
};

// Appends the next entry: "Pp.b" (p, b digits) is pin b of port p, its input-mode register at
// p0mdin + p and its skip register at p0skip + p for the ports below `portsWithSkip`; any other
// name is an internal input without registers. `status`: the entry's own status text (null: none).
void AddMuxInput(MuxInputTable& table, const char* name, BYTE muxCode, int p0mdin, int p0skip, int portsWithSkip,
                 const char* status = nullptr);

// The input tables of a converter with 16 or 20 port pins (ports 0 to 2, PnMDIN from `p0mdin`,
// PnSKIP from `p0skip`): "None" (code 1F), P0.0-P1.7 (00-0F), "TmpSensor" / "VREF" (10), "VDD" /
// "GND" (11), then with `port2` P2.0-P2.3 (12-15).
void FillPort2AdcInputs(bool port2, int p0mdin, int p0skip, MuxInputTable& positive, MuxInputTable& negative);

// The input tables of the single-crossbar converter pages (port I/O record: PnMDIN at 0-4, PnSKIP
// at 10-13, no skip register for port 4): with `port4` the pins of ports 0 to 4, else those of
// ports 0 to 3, and "Temp Sensor" / "VREF" (code 30) and "VDD" / "GND" (31) in both lists. Pins
// with a code above `lastPinCode` are left out.
void FillSingleCrossbarInputs(bool port4, int lastPinCode, MuxInputTable& positive, MuxInputTable& negative);

// Analog when the input-mode register is none or the pin's bit is clear; skipped when the skip
// register is none or the pin's bit is set.
PinMode MuxInputPinMode(const Periph* portIO, const MuxInput& input);

} // namespace pages
