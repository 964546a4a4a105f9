/*
 * Decodes a pin's mode from two port register bits and words the result as a status text for the
 * analog pages.
 */
#include "PinStatus.h"

namespace pages {

BYTE ValueAt(const Periph* p, int pos) {
    return p && pos >= 0 && pos < int(p->regs.size()) ? p->regs[size_t(pos)].value : 0;
}

PinMode GetPinMode(const Periph* portIO, int mdinPos, int skipPos, int bit) {
    // Keeping the low three bits holds the mask within a byte: bit 10 gives 1 << 2 = 0x04.
    const BYTE mask = BYTE(1u << (bit & 7));
    // The analog test is inverted, so a missing register, read as 0, comes out as analog and not
    // skipped.
    return {(ValueAt(portIO, mdinPos) & mask) == 0, (ValueAt(portIO, skipPos) & mask) != 0};
}

CString NamedPinStatus(const char* pin, const char* use, PinMode mode) {
    CString text = pin;
    text += mode.analog ? " is Analog and " : " is Digital and ";
    text += mode.skipped ? "Skipped for " : "Not Skipped for ";
    text += use;
    // Both conditions must hold; the other three states share the NOT ending.
    text += mode.analog && mode.skipped ? ": Configured Properly" : ": NOT Configured Properly";
    return text;
}

const char* PinCheckText(PinMode mode) {
    if (mode.analog)
        return mode.skipped ? "Pin is Analog and Skipped: Configured Properly"
                            : "Pin is Analog and Not Skipped: NOT Configured Properly";
    return mode.skipped ? "Pin is Digital and Skipped: NOT Configured Properly"
                        : "Pin is Digital and Not Skipped: NOT Configured Properly";
}

const char* UnskippedPinCheckText(bool analog) {
    return analog ? "Pin is Analog: Configured Properly" : "Pin is Digital: NOT Configured Properly";
}

} // namespace pages
