#include "MuxInputTable.h"

namespace pages {

void MuxInputTable::Add(BYTE listIndex, const CString& name, BYTE muxCode, BYTE inputModeReg, BYTE inputModeMask,
                        BYTE skipReg, BYTE skipMask) {
    m_entries.push_back({listIndex, name, muxCode, inputModeReg, inputModeMask, skipReg, skipMask});
}

MuxInput MuxInputTable::FindByIndex(BYTE listIndex) const {
    for (const MuxInput& e : m_entries)
        if (e.listIndex == listIndex) return e;
    return {};
}

MuxInput MuxInputTable::FindByMux(BYTE muxCode) const {
    for (const MuxInput& e : m_entries)
        if (e.muxCode == muxCode) return e;
    return {};
}

void AddMuxInput(MuxInputTable& table, const char* name, BYTE muxCode, int p0mdin, int p0skip, int portsWithSkip) {
    const BYTE index = BYTE(table.Entries().size());
    const CString text = name;
    const bool pin = text.GetLength() == 4 && text[0] == 'P' && text[2] == '.' && text[1] >= '0' && text[1] <= '9' &&
                     text[3] >= '0' && text[3] <= '7';
    if (!pin) {
        table.Add(index, text, muxCode, kNoRegister, 0, kNoRegister, 0);
        return;
    }
    const int port = text[1] - '0';
    const BYTE mask = BYTE(1u << (text[3] - '0'));
    const bool skip = port < portsWithSkip;
    table.Add(index, text, muxCode, BYTE(p0mdin + port), mask, skip ? BYTE(p0skip + port) : kNoRegister,
              skip ? mask : BYTE(0));
}

PinMode MuxInputPinMode(const Periph* portIO, const MuxInput& input) {
    PinMode mode;
    mode.analog = input.inputModeReg == kNoRegister || (ValueAt(portIO, input.inputModeReg) & input.inputModeMask) == 0;
    mode.skipped = input.skipReg == kNoRegister || (ValueAt(portIO, input.skipReg) & input.skipMask) != 0;
    return mode;
}

} // namespace pages
