// What an XML import leaves out of the port I/O function: the pin-assignment comment block that
// the crossbar page writes, rebuilt from the register values by the crossbar's priority walk.
// Registers by position: PnMDIN 0-2, PnMDOUT 3-5, PnSKIP 6-8, XBR0 12, XBR1 13; SPI0CN at 1.
#pragma once

#include "DeviceDocument.h"

class CPinTableFixup {
public:
    explicit CPinTableFixup(CDeviceDocument* doc) : m_doc(doc) {}
    virtual ~CPinTableFixup() = default;

    // The steps of the priority walk over the crossbar signals.
    enum Step { SCK, MISO, MOSI, NSS, SDA, SCL, CP0, CP0A, SYSCLK, CEX0, CEX1, CEX2, ECI, T0, T1, End };

    // Fetches the port I/O and SPI records, runs UpdatePinTable on the port I/O copy and stores it
    // back; nothing without a document.
    void FixPinTable(int portIOId, int spiId);
    virtual void UpdatePinTable(Periph& portIO, const Periph& spi) = 0;

    // The C (asmFlag 0) or assembler comment block of the first `pinCount` pins, each with a
    // fresh walk, into the peripheral's prefixes.
    void WritePinTables(Periph& portIO, const Periph& spi, int pinCount);
    CString GetPinLine(const Periph& portIO, const Periph& spi, int pin, int& walk, int asmFlag);
    CString GetOutputModeText(const Periph& portIO, int pin);
    CString PinModeText(const Periph& portIO, int pin);
    CString GetNextSignalText(const Periph& portIO, const Periph& spi, int& walk);
    static int IsSpi4WireMode(const Periph& spi);

protected:
    CDeviceDocument* m_doc;
};
