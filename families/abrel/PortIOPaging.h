// The SFR page lines of the port registers on the paged parts.
#pragma once

#include "DeviceData.h"

namespace abrel {

// Position of a register by name in a peripheral; -1 when it has none of that name.
int RegisterPosition(const Periph& p, const char* name);

// Empties the page lines of the paged port registers (and of P2SKIP when asked), then puts the
// CONFIG_PAGE line before the first of them whose value differs from its reset value and the
// LEGACY_PAGE line after the last such one.
void UpdateSfrPaging(Periph& portIO, bool alsoP2Skip);

} // namespace abrel
