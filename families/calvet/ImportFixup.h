// What an XML import implies beyond its register values: the crossbar enable, the pin table of
// Port_IO_Init and the SFR page switches around the changed port I/O and capacitive-sense registers.
#pragma once

#include "PinTableFixup.h"

namespace calvet {

class CImportFixup : public CPinTableFixup {
public:
    using CPinTableFixup::CPinTableFixup;

    void Apply();

    void UpdatePinTable(Periph& portIO, const Periph& spi) override;
    static void UpdatePortIOPaging(Periph& portIO);
    static void FixCS0(Periph& cs0);
};

} // namespace calvet
