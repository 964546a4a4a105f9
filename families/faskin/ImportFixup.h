// What an XML import implies beyond its register values: the crossbar enable, the pin table of
// Port_IO_Init and the SFR page switches around the changed port I/O, counter-array and
// capacitive-sense registers.
#pragma once

#include "PinTableFixup.h"

namespace faskin {

class CImportFixup : public CPinTableFixup {
public:
    explicit CImportFixup(CDeviceDocument* doc);

    void Apply();

    void UpdatePinTable(Periph& portIO, const Periph& spi) override;
    static void UpdatePortIOPaging(Periph& portIO);
    static void UpdatePCAPaging(Periph& pca);
    static void FixCS0(Periph& cs0);
    // Marks the pins the part's package lacks as skipped in P0SKIP and P1SKIP, as the crossbar
    // grid counts them, so that the pin table and the crossbar agree with it.
    static void SkipMissingPins(Periph& portIO, int deviceId);
};

} // namespace faskin
