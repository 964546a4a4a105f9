// The Hennik "Port I/O" sheet: the priority crossbar page (20 pins) and the ports 2/3 input/output
// page, on the 20-pin line's engines.
#pragma once

#include "TwentyPinPortIO.h"

namespace hennik {

TWENTY_PIN_PORTIO_CLASSES;

} // namespace hennik
