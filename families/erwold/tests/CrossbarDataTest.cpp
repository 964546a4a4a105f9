// The table-driven crossbar on Erwold's tables: the 41 rows with XBR3, the three packages and
// their pin controls, the decode walk, the enable test, the count fields of both counter arrays,
// the crossbar-enable question, the paging lines over P0MDIN to XBR3 and the pin-table comment.
#include "CrossbarData.h"

#include <gtest/gtest.h>

#include <map>

using namespace pages::xbar;
using erwold::Package;
using erwold::Pins32;
using erwold::Pins40;
using erwold::Pins48;

namespace {

// Erwold's port I/O record: P0-P3MDIN, P0-P4MDOUT, P0-P3SKIP, XBR0-XBR3, P0-P3MAT, P0-P3MASK.
enum Pos { P0MDIN = 0, P1MDIN = 1, P0MDOUT = 4, P3MDOUT = 7, P4MDOUT = 8, P0SKIP = 9, XBR0 = 13, XBR1 = 14,
           XBR2 = 15, XBR3 = 16, P0MAT = 17, P3MASK = 24 };

Periph PortIO() {
    Periph p;
    p.id = 15;
    p.regs.resize(25);
    for (int i = 0; i < 25; ++i) {
        Reg& r = p.regs[size_t(i)];
        r.index = i;
        r.resetValue = r.value = (i < 4 || (i >= 17 && i < 21)) ? 0xFF : 0x00;
    }
    return p;
}

struct Page {
    explicit Page(Package pkg, bool lores = false, bool threeWire = false, bool canLin = true)
        : model(list, erwold::Rules(canLin, canLin)) {
        InitSignalTables(list, erwold::SignalRows(pkg, lores), erwold::PackageTable(pkg, lores), erwold::PinRegs(),
                         threeWire);
    }
    CrossbarSignalList list;
    CrossbarModel model;
    Periph io = PortIO();

    BYTE& At(int pos) { return io.regs[size_t(pos)].value; }
    CString Label(int pin) const { return list.pins[size_t(pin)].label; }
    void Decode() { model.Decode(io); }
    bool Enabled(int id) const {
        for (const CrossbarSignal& s : list.FindByControl(id)) return model.CanEnableSignal(s, io);
        for (const CrossbarSignal& s : list.FindSkipByControl(id)) return model.CanEnableSignal(s, io);
        return false;
    }
    std::map<int, bool> Checks() const {
        std::map<int, bool> c;
        for (const ControlState& s : model.Controls(io)) c[s.controlId] = s.checked;
        return c;
    }
};

constexpr int kUart0 = 7270, kCan0 = 7066, kSpi0 = 7245, kSmbus = 7244, kLin0 = 7120, kCex0 = 7069, kCex6 = 7077,
              kCex7 = 7078, kCex9 = 7080;
const Package kPackages[] = {Pins32, Pins40, Pins48};

TEST(ErwoldCrossbarTables, PackagesBuildTheirRecordsAndControls) {
    const struct { Package pkg; int pins, skips, inputs, outputs, twips; } counts[] = {
        {Pins32, 25, 25, 25, 25, 320}, {Pins40, 33, 32, 32, 33, 250}, {Pins48, 40, 32, 32, 40, 250}};
    for (const auto& c : counts) {
        for (bool lores : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.pkg << lores);
            Page page(c.pkg, lores);
            EXPECT_EQ(erwold::PackageTable(c.pkg, lores).pinColumnTwips, c.twips);
            EXPECT_EQ(page.list.pinCount, c.pins);
            EXPECT_EQ(page.list.signals.size(), 41u);
            EXPECT_EQ(page.list.skipBits.size(), size_t(c.skips));
            EXPECT_EQ(page.list.inputModeBits.size(), size_t(c.inputs));
            EXPECT_EQ(page.list.outputModeBits.size(), size_t(c.outputs));
            for (size_t i = 0; i < page.list.signals.size(); ++i) EXPECT_EQ(page.list.signals[i].gridRow, int(i));
            EXPECT_EQ(page.list.signals[20].controlId, lores ? 7075 : 7074); // CEX5
            EXPECT_EQ(page.list.signals[21].label,
                      c.pkg == Pins32 && lores ? "ECI0,         " : "ECI0,        ");
        }
    }
    // Controls by pin: three blocks of ids (p = 0-12, 13-16, 17-31) and P4 output buttons only.
    const struct { Package pkg; bool lores; int pin, skip, mode, output; } pins[] = {
        {Pins32, false, 0, 7206, 7029, 7124},  {Pins32, false, 12, 7218, 7041, 7136},
        {Pins32, false, 13, 7221, 7044, 7139}, {Pins32, false, 24, 7234, 7057, 7152},
        {Pins32, true, 12, 7219, 7042, 7137},  {Pins40, false, 16, 7224, 7047, 7142},
        {Pins40, false, 17, 7227, 7050, 7145}, {Pins40, true, 16, 7225, 7048, 7143},
        {Pins48, false, 31, 7241, 7064, 7159}, {Pins48, true, 16, 7224, 7047, 7142},
    };
    for (const auto& c : pins) {
        SCOPED_TRACE(testing::Message() << c.pkg << c.lores << " pin " << c.pin);
        Page page(c.pkg, c.lores);
        EXPECT_EQ(page.list.skipBits[size_t(c.pin)].controlId, c.skip);
        EXPECT_EQ(page.list.skipBits[size_t(c.pin)].regIndex, P0SKIP + c.pin / 8);
        EXPECT_EQ(page.list.inputModeBits[size_t(c.pin)].controlId, c.mode);
        EXPECT_EQ(page.list.outputModeBits[size_t(c.pin)].controlId, c.output);
        EXPECT_EQ(page.list.outputModeBits[size_t(c.pin)].mask, 1 << (c.pin % 8));
    }
    Page p48(Pins48);
    for (int pin = 32; pin < 40; ++pin) {
        EXPECT_EQ(p48.list.outputModeBits[size_t(pin)].controlId, 7128 + pin);
        EXPECT_EQ(p48.list.outputModeBits[size_t(pin)].regIndex, P4MDOUT);
    }
    Page p40(Pins40);
    EXPECT_EQ(p40.list.outputModeBits[32].controlId, 7160);
}

TEST(ErwoldCrossbarTables, RangesFollowThePinCount) {
    // (first, last) of SCK, MISO, MOSI, NSS, SDA, SCL, LIN_TX, UART1_TX, CEX9 and CEX11 (N = pins).
    const int rows[10] = {4, 5, 6, 7, 8, 9, 24, 26, 33, 35};
    for (Package pkg : kPackages) {
        for (bool threeWire : {false, true}) {
            Page page(pkg, false, threeWire);
            const int n = page.list.pinCount;
            const int want[10][2] = {{0, n - (threeWire ? 3 : 4)}, {1, n - (threeWire ? 2 : 3)},
                                     {2, n - (threeWire ? 1 : 2)}, {threeWire ? -2 : 3, threeWire ? -2 : n - 1},
                                     {0, n - 2}, {1, n - 1}, {0, n - 2}, {0, n - 2}, {3, n - 1}, {5, n - 1}};
            for (int k = 0; k < 10; ++k) {
                const CrossbarSignal& s = page.list.signals[size_t(rows[k])];
                EXPECT_EQ(s.firstPin, want[k][0]) << s.name << " " << pkg << threeWire;
                EXPECT_EQ(s.lastPin, want[k][1]) << s.name << " " << pkg << threeWire;
            }
            EXPECT_EQ(page.list.signals[7].name, threeWire ? "NSS*" : "NSS");
        }
    }
}

TEST(ErwoldCrossbarDecode, WorkedExamplesOnEveryPackage) {
    for (Package pkg : kPackages) {
        SCOPED_TRACE(pkg);
        Page page(pkg);
        // SPI0 (four-wire) and SMBus: P0.0-P0.3, then SDA/SCL on P0.4/P0.5.
        page.At(XBR0) = 0x04 | 0x08;
        page.Decode();
        const char* spiSmbus[6] = {"SCK  (SPI0), ", "MISO (SPI0), ", "MOSI (SPI0), ", "NSS  (SPI0), ",
                                   "SDA (SMBus), ", "SCL (SMBus), "};
        for (int pin = 0; pin < 6; ++pin) EXPECT_EQ(page.Label(pin), spiSmbus[pin]) << pin;
        // UART0 too: its fixed pins P0.4/P0.5, SMBus moves to P0.6/P0.7.
        page.At(XBR0) |= 0x01;
        page.Decode();
        EXPECT_EQ(page.Label(4), "UART_TX (UART0), ");
        EXPECT_EQ(page.Label(5), "UART_RX (UART0), ");
        EXPECT_EQ(page.Label(6), "SDA (SMBus), ");
        EXPECT_EQ(page.Label(7), "SCL (SMBus), ");
        // PCA1 with four pins and timer 5's T5EX after them; CEX6 may start at P1.0.
        page.At(XBR3) = 0x04 | 0x80;
        page.Decode();
        EXPECT_EQ(page.Label(8), "CEX6  (PCA1), ");
        EXPECT_EQ(page.Label(11), "CEX9  (PCA1), ");
        EXPECT_EQ(page.Label(12), "T5EX  (Timr5), ");
        EXPECT_EQ(page.Label(13), "Unassigned,  ");
    }
    // On the 48-pin package the last signals reach P4.7; with every pin up to P3.7 skipped the
    // first signal on takes P4.0.
    Page p48(Pins48);
    for (int port = 0; port < 4; ++port) p48.At(P0SKIP + port) = 0xFF;
    p48.At(XBR1) = 0x02; // SYSCLK
    p48.At(XBR3) = 0x80; // T5EX
    const GridMarks marks = p48.model.Decode(p48.io);
    EXPECT_EQ(p48.Label(32), "SYSCLK,      ");
    EXPECT_EQ(p48.Label(33), "T5EX  (Timr5), ");
    EXPECT_EQ(marks.skippedPins.size(), 32u);
    EXPECT_EQ(marks.assigned, (std::vector<std::pair<int, int>>{{14, 32}, {40, 33}}));
}

TEST(ErwoldCrossbarDecode, ThreeWireNssTakesNoPin) {
    Page page(Pins32, false, true);
    page.At(XBR0) = 0x04;
    page.Decode();
    EXPECT_EQ(page.Label(2), "MOSI (SPI0), ");
    EXPECT_EQ(page.Label(3), "Unassigned,  ");
}

TEST(ErwoldCrossbarEnables, FixedPinsSkipsAndMissingCanLin) {
    for (Package pkg : kPackages) {
        Page page(pkg);
        EXPECT_TRUE(page.Enabled(kUart0));
        page.At(P0SKIP) = 0x10; // P0.4 skipped: UART0 cannot be enabled
        EXPECT_FALSE(page.Enabled(kUart0)) << pkg;
        page.At(P0SKIP) = 0;
        page.At(XBR0) = 0x01; // UART0 on: skipping P0.4 or P0.5 would leave it without a pin
        EXPECT_FALSE(page.Enabled(7206 + 4)) << pkg;
        EXPECT_FALSE(page.Enabled(7206 + 5)) << pkg;
        EXPECT_TRUE(page.Enabled(7206 + 6)) << pkg;
        EXPECT_TRUE(page.Enabled(kCan0));
        EXPECT_TRUE(page.Enabled(kLin0));
    }
    Page noCanLin(Pins48, false, false, false);
    EXPECT_FALSE(noCanLin.Enabled(kCan0));
    EXPECT_FALSE(noCanLin.Enabled(kLin0));
    EXPECT_TRUE(noCanLin.Enabled(kSpi0));
    // A signal with no free pin: everything from P0.1 on skipped on the 32-pin package; SMBus
    // needs two pins and cannot be enabled, CP0 can.
    Page full(Pins32);
    full.At(P0SKIP) = 0xFE;
    full.At(P0SKIP + 1) = full.At(P0SKIP + 2) = 0xFF;
    full.At(P0SKIP + 3) = 0x01;
    EXPECT_FALSE(full.Enabled(kSmbus));
    EXPECT_TRUE(full.Enabled(7083));
}

TEST(ErwoldCrossbarWrites, CountFieldsOfBothCounterArrays) {
    Page page(Pins40);
    const struct { int box; bool checked; int reg; BYTE field, mask; } steps[] = {
        {kCex6, true, XBR3, 0x01, 0x07},  {kCex9, true, XBR3, 0x04, 0x07},  {kCex7, false, XBR3, 0x01, 0x07},
        {kCex6, false, XBR3, 0x00, 0x07}, {7082, true, XBR3, 0x06, 0x07},   {7081, false, XBR3, 0x04, 0x07},
        {7072, true, XBR1, 0x10, 0x1C},   {7072, false, XBR1, 0x0C, 0x1C},  {kCex0, false, XBR1, 0x00, 0x1C},
    };
    page.At(XBR3) = 0x80; // T5EX stays on throughout
    page.At(XBR1) = 0x02; // SYSCLK likewise
    for (const auto& s : steps) {
        EXPECT_TRUE(page.model.OnSignalCheck(s.box, s.checked, page.io)) << s.box;
        EXPECT_EQ(page.At(s.reg) & s.mask, s.field) << s.box << " " << s.checked;
    }
    EXPECT_EQ(page.At(XBR3) & 0x80, 0x80);
    EXPECT_EQ(page.At(XBR1) & 0x02, 0x02);
    // Checking CEX9 checks CEX6 to CEX9.
    page.model.OnSignalCheck(kCex9, true, page.io);
    const auto checks = page.Checks();
    for (int id = kCex6; id <= kCex9; ++id) EXPECT_TRUE(checks.at(id)) << id;
    EXPECT_FALSE(checks.at(7081));
}

TEST(ErwoldCrossbarQuestion, RegistersThatAskAndPagingOverXbr3) {
    const struct { int pos; BYTE value; bool asks; } cases[] = {
        {XBR0, 0x01, true}, {XBR1, 0x02, true}, {XBR3, 0x08, true},  {P0MDOUT, 0x01, true}, {P3MDOUT, 0x04, true},
        {P4MDOUT, 0x04, false}, {XBR2, 0x80, false}, {XBR2, 0x01, true}, {P1MDIN, 0xFE, false}, {P0MAT, 0x00, false},
    };
    for (const auto& c : cases) {
        Page page(Pins48);
        page.At(c.pos) = c.value;
        EXPECT_EQ(page.model.NeedsCrossbarQuestion(page.io), c.asks) << c.pos;
        page.At(XBR2) |= 0x40;
        EXPECT_FALSE(page.model.NeedsCrossbarQuestion(page.io)) << c.pos;
    }
    // Yes with only P3MDOUT changed: XBR2 is the last register off reset and closes the range.
    Page page(Pins48);
    page.At(P3MDOUT) = 0x04;
    page.model.EnableCrossbar(page.io);
    EXPECT_EQ(page.At(XBR2), 0x40);
    EXPECT_EQ(page.io.regs[P3MDOUT].cBefore, "    SFRPAGE   = CONFIG_PAGE;\r\n");
    EXPECT_EQ(page.io.regs[XBR2].cAfter, "    SFRPAGE   = ACTIVE_PAGE;\r\n");
    EXPECT_EQ(page.io.regs[XBR2].asmAfter, "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n");
    // XBR3 changed as well: it closes the range instead; the match registers never get lines.
    page.At(XBR3) = 0x10;
    page.At(P3MASK) = 0x01;
    page.model.UpdateSfrPaging(page.io);
    EXPECT_EQ(page.io.regs[XBR2].cAfter, "");
    EXPECT_EQ(page.io.regs[XBR3].cAfter, "    SFRPAGE   = ACTIVE_PAGE;\r\n");
    EXPECT_EQ(page.io.regs[P3MASK].cBefore, "");
    EXPECT_EQ(page.io.regs[P3MASK].cAfter, "");
    // Reset returns every register, the match registers too, and empties the lines.
    page.model.Reset(page.io);
    for (int pos = 0; pos < 25; ++pos) EXPECT_EQ(page.At(pos), page.io.regs[size_t(pos)].resetValue) << pos;
    EXPECT_EQ(page.io.regs[XBR3].cAfter, "");
    EXPECT_EQ(page.io.regs[P3MDOUT].cBefore, "");
}

TEST(ErwoldCrossbarComment, FixedTextsOnTheP4Pins) {
    const struct { Package pkg; const char* c; const char* asmLine; } cases[] = {
        {Pins32, "    // P3.0  -  Unassigned,  Open-Drain, Digital\r\n\r\n", "    ; P3.0  -  Unassigned,  Open-Drain, Digital\r\n\r\n"},
        {Pins40, "    // P4.0  -  Unassigned,  Push-Pull,  Digital [Fixed]\r\n\r\n",
         "    ; P4.0  -  Unassigned,  Push-Pull,  Digital [Fixed]\r\n\r\n"},
        {Pins48, "    // P4.7  -  Unassigned,  Open-Drain, Digital [Fixed]\r\n\r\n",
         "    ; P4.7  -  Unassigned,  Open-Drain, Digital [Fixed]\r\n\r\n"},
    };
    for (const auto& c : cases) {
        Page page(c.pkg);
        page.At(P4MDOUT) = 0x01;
        page.Decode();
        page.model.UpdatePinTableComment(page.io);
        const std::string cText = page.io.cPrefix.str(), asmText = page.io.asmPrefix.str();
        EXPECT_TRUE(cText.ends_with(c.c)) << cText;
        EXPECT_TRUE(asmText.ends_with(c.asmLine)) << asmText;
        EXPECT_EQ(cText.find("[Fixed]") != std::string::npos, c.pkg != Pins32);
        // A blank line before each port's first pin.
        EXPECT_NE(cText.find("Digital\r\n\r\n    // P1.0  -  "), std::string::npos);
    }
    Page p48(Pins48);
    p48.Decode();
    p48.model.UpdatePinTableComment(p48.io);
    const std::string text = p48.io.cPrefix.str();
    EXPECT_NE(text.find("    // P3.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    // P4.0  -  Unassigned,  "
                        "Open-Drain, Digital [Fixed]\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("    // P4.2  -  Unassigned,  Open-Drain, Digital [Fixed]\r\n"), std::string::npos);
}

TEST(ErwoldCrossbarWindows, LowResolutionHalves) {
    const struct { Package pkg; int columns, pinStep; } cases[] = {{Pins32, 13, 12}, {Pins40, 17, 16}, {Pins48, 20, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pkg);
        Page page(c.pkg, true);
        const CrossbarWindow w = erwold::Window(c.pkg, true);
        const GridLayout upper = LayoutGrid(page.list, w, 0, 0);
        EXPECT_EQ(upper.columns, c.columns + 1);
        EXPECT_EQ(upper.rows, 23);
        // The right half starts at pin h (32, 40 pins: the middle pin in both halves).
        EXPECT_TRUE(w.PinVisible(c.pinStep, 1));
        EXPECT_EQ(w.PinVisible(c.pinStep, 0), c.pkg != Pins48);
        EXPECT_TRUE(w.PinVisible(page.list.pinCount - 1, 1));
        // CEX5 is in both signal halves: its box in the upper one, its twin in the lower one.
        std::map<int, bool> shownUpper, shownLower;
        for (auto [id, on] : ControlVisibility(page.list, erwold::PackageTable(c.pkg, true), w, 0, 0)) shownUpper[id] = on;
        for (auto [id, on] : ControlVisibility(page.list, erwold::PackageTable(c.pkg, true), w, 0, 1)) shownLower[id] = on;
        EXPECT_TRUE(shownUpper.at(7075));
        EXPECT_FALSE(shownUpper.at(7076));
        EXPECT_FALSE(shownLower.at(7075));
        EXPECT_TRUE(shownLower.at(7076));
        EXPECT_TRUE(shownUpper.at(7073));
        EXPECT_FALSE(shownUpper.at(7098));
        EXPECT_TRUE(shownLower.at(7268));
        EXPECT_FALSE(shownLower.at(kUart0));
    }
}

} // namespace
