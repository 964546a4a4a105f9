// Rebuilds the pin-table comment of the port I/O function from imported register values.
#pragma once

#include "PinTableFixup.h"

namespace abrel {

class CImportFixup : public CPinTableFixup {
public:
    using CPinTableFixup::CPinTableFixup;

    void Apply();
    void UpdatePinTable(Periph& portIO, const Periph& spi) override { WritePinTables(portIO, spi, 24); }
};

} // namespace abrel
