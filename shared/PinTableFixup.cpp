/*
 * Rebuilds the comment block that tells what each port pin carries. FixPinTable fetches both
 * records, lets the derived class's UpdatePinTable edit the port copy and stores that copy back;
 * the SPI record is only read. WritePinTables goes through the pins in order and passes one walk
 * position along, so each pin that is neither skipped nor held by the UART takes the next enabled
 * signal.
 */
#include "PinTableFixup.h"

// A position the peripheral lacks reads as 0.
BYTE CPinTableFixup::Value(const Periph& p, int pos) const {
    return pos >= 0 && pos < int(p.regs.size()) ? p.regs[size_t(pos)].value : 0;
}

// Eight pins share a register: with base 6, pin 13 tests bit 5 of the register at position 7.
bool CPinTableFixup::PinBit(const Periph& p, int base, int pin) const {
    return (Value(p, base + pin / 8) & (1 << (pin % 8))) != 0;
}

void CPinTableFixup::EnableCrossbarIfUsed(Periph& portIO) const {
    auto changed = [&](int pos) {
        const Reg* r = pos < int(portIO.regs.size()) ? &portIO.regs[size_t(pos)] : nullptr;
        return r && r->value != r->resetValue;
    };
    if (m_layout.xbr1 >= int(portIO.regs.size())) return;
    Reg& xbr1 = portIO.regs[size_t(m_layout.xbr1)];
    // The XOR keeps the bits that moved away from reset and 0x7F drops bit 7, so 0x80 over a reset
    // value of 0x00 does not count as use.
    bool used = ((xbr1.value ^ xbr1.resetValue) & 0x7F) != 0 || changed(m_layout.xbr0);
    for (int port = 0; port < 3; ++port) used = used || changed(m_layout.mdout + port);
    if (used) xbr1.value |= 0x40;
}

void CPinTableFixup::FixPinTable(int portIOId, int spiId) {
    if (!m_doc) return;
    Periph portIO, spi;
    m_doc->GetPeripheral(&portIO, portIOId);
    m_doc->GetPeripheral(&spi, spiId);
    UpdatePinTable(portIO, spi);
    m_doc->SetPeripheral(&portIO, portIOId);
}

void CPinTableFixup::WritePinTables(Periph& portIO, const Periph& spi, int pinCount) {
    for (int asmFlag = 0; asmFlag <= 1; ++asmFlag) {
        CString text;
        // Restarted for each table, so the C and assembler blocks assign the same signals to the
        // same pins.
        int walk = SCK;
        for (int pin = 0; pin < pinCount; ++pin)
            text += GetPinLine(portIO, spi, pin, walk, asmFlag) + GetOutputModeText(portIO, pin) + PinModeText(portIO, pin) +
                    "\r\n";
        text += "\r\n";
        (asmFlag ? portIO.asmPrefix : portIO.cPrefix) = text;
    }
}

CString CPinTableFixup::GetPinLine(const Periph& portIO, const Periph& spi, int pin, int& walk, int asmFlag) {
    CString marker = asmFlag ? "    ; " : "    // ";
    CString line = (pin == 8 || pin == 16) ? CString("\r\n") : CString();
    line += marker + FormatString("P%d.%d", pin / 8, pin % 8);
    bool uart = (Value(portIO, m_layout.xbr0) & 0x01) != 0;
    // Skip is tested first, so a skipped pin 4 reads as skipped even with the UART enabled.
    // Skipped and UART pins leave `walk` alone, and the signal waiting there goes to a later pin.
    if (PinBit(portIO, m_layout.skip, pin))
        line += "  -  Skipped,     ";
    else if (pin == 4 && uart)
        line += "  -  TX0 (UART0), ";
    else if (pin == 5 && uart)
        line += "  -  RX0 (UART0), ";
    else
        line += GetNextSignalText(portIO, spi, walk);
    return line;
}

CString CPinTableFixup::GetOutputModeText(const Periph& portIO, int pin) {
    return PinBit(portIO, m_layout.mdout, pin) ? "Push-Pull,  " : "Open-Drain, ";
}

CString CPinTableFixup::PinModeText(const Periph& portIO, int pin) {
    return PinBit(portIO, m_layout.mdin, pin) ? "Digital" : "Analog";
}

// An enabled signal moves `walk` on and returns; a disabled one only moves it on, so a single call
// may pass several signals but hands out one. With XBR0 = 0x06, XBR1 = 0 and NSSMD zero,
// successive calls give SCK, MISO, MOSI, SDA, SCL and then Unassigned for good, because `walk`
// stays at End.
CString CPinTableFixup::GetNextSignalText(const Periph& portIO, const Periph& spi, int& walk) {
    BYTE xbr0 = Value(portIO, m_layout.xbr0), xbr1 = Value(portIO, m_layout.xbr1);
    // The low three bits count the CEX signals: 2 gives CEX0 and CEX1, 3 adds CEX2, and 4 to 7
    // give none.
    int cex = xbr1 & 0x07;
    while (walk != End) {
        switch (walk) {
        case SCK:
            if (xbr0 & 0x02) {
                walk = MISO;
                return "  -  SCK  (SPI0), ";
            }
            walk = SDA;
            break;
        case MISO: walk = MOSI; return "  -  MISO (SPI0), ";
        case MOSI: walk = IsSpi4WireMode(spi) ? NSS : SDA; return "  -  MOSI (SPI0), ";
        case NSS: walk = SDA; return "  -  NSS  (SPI0), ";
        case SDA:
            if (xbr0 & 0x04) {
                walk = SCL;
                return "  -  SDA (SMBus), ";
            }
            walk = CP0;
            break;
        case SCL: walk = CP0; return "  -  SCL (SMBus), ";
        case CP0:
            walk = CP0A;
            if (xbr0 & 0x10) return "  -  CP0 (Cmp0),  ";
            break;
        case CP0A:
            walk = SYSCLK;
            if (xbr0 & 0x20) return "  -  CP0A (Cmp0), ";
            break;
        case SYSCLK:
            walk = CEX0;
            if (xbr0 & 0x08) return "  -  SYSCLK,      ";
            break;
        case CEX0:
            walk = CEX1;
            if (cex >= 1 && cex <= 3) return "  -  CEX0 (PCA),  ";
            break;
        case CEX1:
            walk = CEX2;
            if (cex == 2 || cex == 3) return "  -  CEX1 (PCA),  ";
            break;
        case CEX2:
            walk = ECI;
            if (cex == 3) return "  -  CEX2 (PCA),  ";
            break;
        case ECI:
            walk = T0;
            if (xbr1 & 0x08) return "  -  ECI,         ";
            break;
        case T0:
            walk = T1;
            if (xbr1 & 0x10) return "  -  T0 (Timer0), ";
            break;
        case T1:
            walk = End;
            if (xbr1 & 0x20) return "  -  T1 (Timer1), ";
            break;
        default: walk = End; break;
        }
    }
    return "  -  Unassigned,  ";
}

// The SPI0CN reset value 0x04 of SpiRegs already yields 1, so an untouched SPI record gives NSS a
// pin once SPI is enabled in XBR0.
int CPinTableFixup::IsSpi4WireMode(const Periph& spi) const { return (Value(spi, m_layout.spi0cn) & 0x0C) != 0 ? 1 : 0; }
