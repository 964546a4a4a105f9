// What an XML import leaves out of the port I/O function: the pin-assignment comment block that
// the crossbar page writes, rebuilt from the register values by the crossbar's priority walk.
#pragma once

#include "DeviceDocument.h"

// Where a family's port I/O record keeps the registers of ports 0 to 2 and the crossbar (by
// default PnMDIN 0-2, PnMDOUT 3-5, PnSKIP 6-8, XBR0 12, XBR1 13), and where the SPI record keeps
// SPI0CN (by default position 1).
struct PinTableLayout {
    int mdin = 0, mdout = 3, skip = 6, xbr0 = 12, xbr1 = 13;
    int spi0cn = 1;
};

class CPinTableFixup {
public:
    explicit CPinTableFixup(CDeviceDocument* doc, PinTableLayout layout = {}) : m_doc(doc), m_layout(layout) {}
    virtual ~CPinTableFixup() = default;

    // The steps of the priority walk over the crossbar signals.
    enum Step { SCK, MISO, MOSI, NSS, SDA, SCL, CP0, CP0A, SYSCLK, CEX0, CEX1, CEX2, ECI, T0, T1, End };

    // Fetches the port I/O and SPI records, runs UpdatePinTable on the port I/O copy and stores it
    // back; nothing without a document.
    void FixPinTable(int portIOId, int spiId);
    virtual void UpdatePinTable(Periph& portIO, const Periph& spi) = 0;

    // Sets the crossbar enable (XBR1 bit 6) when XBR0, XBR1 outside bit 7 or the output mode of
    // ports 0 to 2 differ from their reset values, as the crossbar page offers to.
    void EnableCrossbarIfUsed(Periph& portIO) const;

    // The C (asmFlag 0) or assembler comment block of the first `pinCount` pins, each with a
    // fresh walk, into the peripheral's prefixes.
    void WritePinTables(Periph& portIO, const Periph& spi, int pinCount);
    CString GetPinLine(const Periph& portIO, const Periph& spi, int pin, int& walk, int asmFlag);
    CString GetOutputModeText(const Periph& portIO, int pin);
    CString PinModeText(const Periph& portIO, int pin);
    CString GetNextSignalText(const Periph& portIO, const Periph& spi, int& walk);
    // 1 when SPI0CN's NSSMD bits (3:2) are not zero; the walk gives NSS a pin only then.
    int IsSpi4WireMode(const Periph& spi) const;

protected:
    BYTE Value(const Periph& p, int pos) const;
    bool PinBit(const Periph& p, int base, int pin) const;

    CDeviceDocument* m_doc;
    PinTableLayout m_layout;
};
