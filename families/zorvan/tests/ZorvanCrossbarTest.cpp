// The pin table that the Zorvan crossbar page writes on OK, for register states: the priority walk
// over the enabled signals, the analog P1 pins and the low-port EMI pins skipped (P0.5 only while
// the external memory is multiplexed), the three-wire SPI without NSS.
#include "ZorvanDocs.h"
#include "PortIOPages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace zorvan;

namespace {

struct PinCase {
    const char* what;
    std::vector<std::pair<int, BYTE>> portIO; // position, value
    BYTE emi0cf;
    bool fourWire;
    std::vector<std::pair<int, const char*>> pins; // pin, text
};

const std::vector<PinCase> kCases = {
    {"reset", {}, 0x03, true, {{0, "  -  Unassigned,  "}, {31, "  -  Unassigned,  "}}},
    {"UART0 and three-wire SPI0", {{9, 0x06}}, 0x03, false,
     {{0, "  -  TX0 (UART0), "}, {1, "  -  RX0 (UART0), "}, {4, "  -  MOSI (SPI0), "}, {5, "  -  Unassigned,  "}}},
    {"four-wire SPI0 then SMBus", {{9, 0x03}}, 0x03, true,
     {{3, "  -  NSS  (SPI0), "}, {4, "  -  SDA (SMBus), "}, {5, "  -  SCL (SMBus), "}}},
    {"P1.0 analog with UART0 and SMBus", {{0, 0xFE}, {9, 0x05}}, 0x03, true,
     {{3, "  -  SCL (SMBus), "}, {8, "  -  Skipped,     "}, {9, "  -  Unassigned,  "}}},
    {"low-port EMI multiplexed", {{9, 0x04}, {11, 0x06}}, 0x03, true,
     {{2, "  -  TX1 (UART1), "}, {4, "  -  Unassigned,  "}, {5, "  -  Skipped,     "}, {6, "  -  Skipped,     "},
      {7, "  -  Skipped,     "}}},
    {"low-port EMI non-multiplexed", {{9, 0x2C}, {11, 0x02}}, 0x13, true,
     {{4, "  -  CEX2 (PCA),  "}, {5, "  -  CEX3 (PCA),  "}, {6, "  -  Skipped,     "}, {7, "  -  Skipped,     "},
      {8, "  -  CEX4 (PCA),  "}}},
    {"PCA field 7 routes nothing, CNVSTR0 last, XBR2 bit 5 no signal", {{9, 0x38}, {11, 0x21}}, 0x03, true,
     {{0, "  -  CNVSTR0,     "}, {1, "  -  Unassigned,  "}}},
    {"every signal: the last ones run out at P3.7", {{9, 0xF7}, {10, 0xFF}, {11, 0x1D}}, 0x03, true,
     {{0, "  -  TX0 (UART0), "}, {6, "  -  SDA (SMBus), "}, {10, "  -  CEX0 (PCA),  "}, {15, "  -  CEX5 (PCA),  "},
      {16, "  -  ECI,         "}, {27, "  -  SYSCLK,      "}, {28, "  -  CNVSTR0,     "}, {29, "  -  Unassigned,  "}}},
    {"timers and T4EX", {{10, 0x7E}, {11, 0x18}}, 0x03, true,
     {{0, "  -  T0 (Timer0), "}, {5, "  -  T2EX (Tmr2), "}, {6, "  -  T4 (Timer4), "}, {7, "  -  T4EX (Tmr4), "}}},
};

TEST(ZorvanCrossbar, PinTableTexts) {
    for (const PinCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CZorvanFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        Periph portIO = doc.deviceData.periphs.at(kPortIO);
        Periph emi = doc.deviceData.periphs.at(kEMI);
        for (const auto& [pos, value] : c.portIO) portIO.regs[size_t(pos)].value = value;
        emi.regs[0].value = c.emi0cf;
        const std::vector<CString> texts = pages::BudgetPinSignals(CrossbarBinding(), portIO, c.fourWire, 32, &emi);
        ASSERT_EQ(texts.size(), 32u);
        for (const auto& [pin, text] : c.pins) EXPECT_EQ(std::string(texts[size_t(pin)].c_str()), text) << "pin " << pin;
    }
}

// The C line of P0.0 with UART0 on a push-pull pin, a blank line before each further port, the
// configuration page switch after the table.
TEST(ZorvanCrossbar, PinTableLines) {
    CZorvanFamilyDoc doc(0);
    ASSERT_TRUE(doc.OnNewDocument());
    Periph portIO = doc.deviceData.periphs.at(kPortIO);
    portIO.regs[9].value = 0x04;
    portIO.regs[1].value = 0x01;
    const std::string c = pages::BudgetPinTable(CrossbarBinding(), portIO, true, 32, 0).c_str();
    EXPECT_EQ(c.find("    // P0.0  -  TX0 (UART0), Push-Pull,  Digital\r\n"), 0u);
    EXPECT_NE(c.find("Digital\r\n\r\n    // P1.0"), std::string::npos);
    EXPECT_NE(c.find("\r\n\r\n    SFRPAGE   = CONFIG_PAGE;\r\n"), std::string::npos);
    const std::string a = pages::BudgetPinTable(CrossbarBinding(), portIO, true, 32, 1).c_str();
    EXPECT_EQ(a.find("    ; P0.0  -  TX0 (UART0), Push-Pull,  Digital\r\n"), 0u);
    EXPECT_NE(a.find("    mov  SFRPAGE,   #CONFIG_PAGE\r\n"), std::string::npos);
}

} // namespace
