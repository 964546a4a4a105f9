// Rebuilds the pin-table comment of the port I/O function from imported register values, for the
// families on the Abrel/Brisko design (24 crossbar pins, the design's peripheral ids).
#pragma once

#include "AbrelDesignIds.h"
#include "PinTableFixup.h"

namespace abreldesign {

class CImportFixup : public CPinTableFixup {
public:
    using CPinTableFixup::CPinTableFixup;

    void Apply() { FixPinTable(kPortIO, kSPI); }
    void UpdatePinTable(Periph& portIO, const Periph& spi) override { WritePinTables(portIO, spi, 24); }
};

} // namespace abreldesign
