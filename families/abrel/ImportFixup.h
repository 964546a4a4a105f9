// Rebuilds the pin-table comment of the port I/O function from imported register values.
#pragma once

#include "DeviceDocument.h"

namespace abrel {

class CImportFixup {
public:
    explicit CImportFixup(CDeviceDocument* doc) : m_doc(doc) {}
    virtual ~CImportFixup() = default;

    void Apply();

    // The steps of the priority walk over the crossbar signals.
    enum Step { SCK, MISO, MOSI, NSS, SDA, SCL, CP0, CP0A, SYSCLK, CEX0, CEX1, CEX2, ECI, T0, T1, End };

    void UpdatePinTable(Periph& portIO, const Periph& spi);
    CString GetPinLine(const Periph& portIO, const Periph& spi, int pin, int& walk, int asmFlag);
    CString GetOutputModeText(const Periph& portIO, int pin);
    CString PinModeText(const Periph& portIO, int pin);
    CString GetNextSignalText(const Periph& portIO, const Periph& spi, int& walk);
    static int IsSpi4WireMode(const Periph& spi);

private:
    CDeviceDocument* m_doc;
};

} // namespace abrel
