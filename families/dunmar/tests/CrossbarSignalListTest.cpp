// The table-driven crossbar on Dunmar's tables: records, the decode walk, the enable test, the
// bit writes, the crossbar-enable question, Reset, the paging lines and the pin-table comment.
#include "CrossbarData.h"

#include <gtest/gtest.h>

#include <map>

using namespace pages::xbar;

namespace {

// Dunmar's port I/O record: P0-P3MDIN, P0-P4MDOUT, P0-P3SKIP, XBR0-2, P0-P3MAT, P0-P3MASK.
enum Pos { P0MDIN = 0, P1MDIN = 1, P0MDOUT = 4, P1MDOUT = 5, P3MDOUT = 7, P4MDOUT = 8, P0SKIP = 9, P1SKIP = 10,
           // The values are positions in the record, not register addresses: four MDIN (0-3), five
           // MDOUT (4-8), four SKIP (9-12), three XBR (13-15), four MAT (16-19) and four MASK
           // (20-23), 24 in all. Names are given just for the positions the tests use, so a port's
           // register can be reached as the port 0 position plus the port number.
           P2SKIP = 11, XBR0 = 13, XBR1 = 14, XBR2 = 15, P0MAT = 16, P3MASK = 23 };

// Builds the record with each register at its reset value, so a test that changes nothing starts
// from an idle crossbar. MDIN and MAT reset to 0xFF and the rest to 0x00, which makes every pin
// digital, open-drain and unskipped.
Periph PortIO() {
    Periph p;
    p.id = 14;
    p.regs.resize(24);
    for (int i = 0; i < 24; ++i) {
        Reg& r = p.regs[size_t(i)];
        r.index = i;
        r.resetValue = r.value = (i < 4 || (i >= 16 && i < 20)) ? 0xFF : 0x00;
    }
    return p;
}

// The page's list and model for a package, four-wire SPI unless asked.
struct Page {
    // The model is bound to the list while the list is still empty, and the body fills it
    // afterwards. Members are initialised in declaration order, so list has to stay declared ahead
    // of model.
    explicit Page(dunmar::Package pkg, bool lores = false, bool threeWire = false, bool can = true, bool lin = true)
        : model(list, dunmar::Rules(can, lin)) {
        // The SPI wiring is fixed here, when the records are built. Changing registers later does
        // not turn a four-wire page into a three-wire one.
        InitSignalTables(list, dunmar::SignalRows(), dunmar::PackageTable(pkg, lores), dunmar::PinRegs(), threeWire);
    }
    CrossbarSignalList list;
    CrossbarModel model;
    Periph io = PortIO();

    // Sets skip bits straight in the registers, both ends included, as a loaded project would. Pin
    // 17 gives P0SKIP + 2, which is P2SKIP, and bit 1. Bits are ORed in, so repeated calls add up,
    // and the labels stay as they were until the next Decode.
    void Skip(int first, int last) {
        for (int pin = first; pin <= last; ++pin) io.regs[size_t(P0SKIP + pin / 8)].value |= BYTE(1 << (pin % 8));
    }
    // Decodes first, then turns the labels round into label-to-pin. Labels shared by several pins,
    // such as the unassigned one, keep just the highest pin, so look up signal labels here and use
    // count() to prove that a signal got no pin.
    std::map<CString, int> PinsOf() {
        model.Decode(io);
        std::map<CString, int> at;
        for (int pin = 0; pin < int(list.pins.size()); ++pin) at[list.pins[size_t(pin)].label] = pin;
        return at;
    }
    // Shows the result of the last Decode; after a register change, decode again before reading
    // it.
    CString Label(int pin) const { return list.pins[size_t(pin)].label; }
    // Asks the model which boxes may be switched on, with the registers standing in for the
    // dialog's check marks. A box that is already checked gets no entry, so tests use count() for
    // those and operator[] for the others; operator[] on an absent id would add a false entry.
    std::map<int, bool> Enables() const {
        std::map<int, bool> e;
        auto checked = [&](int id) {
            // Each loop returns on its first pass: it means "the first record of this control, if
            // there is one". The records of a multi-pin signal share one enable bit, so the first
            // one answers for the box.
            for (const auto& s : list.FindByControl(id)) return s.IsOn(io);
            for (const auto& s : list.FindSkipByControl(id)) return s.IsOn(io);
            return false;
        };
        for (auto [id, on] : model.SignalEnables(io, checked)) e[id] = on;
        return e;
    }
    std::map<int, ControlState> Controls() const {
        std::map<int, ControlState> c;
        for (const ControlState& s : model.Controls(io)) c[s.controlId] = s;
        return c;
    }
};

// Dialog control ids. One id can stand for several records: kUart0 finds both UART_TX and UART_RX.
constexpr int kUart0 = 19495, kCan0 = 19511, kSmbus = 19497, kCp0 = 19498, kCp0a = 19499, kSysclk = 19502,
              kPca = 19503, kCex1 = 19504, kCex3 = 19506, kLin0 = 19608;
// Holds for pins 0-31 of the high-resolution dialogs. Pin 32 would give 19544, which is already
// the input-mode button of P0.0, and the low-resolution dialogs use other ids for their shared
// pins.
int SkipBox(int pin) { return 19512 + pin; }

TEST(CrossbarRecords, FindsCopiesByControlAndNothingForAnUnknownId) {
    Page page(dunmar::Pins24);
    const auto uart = page.list.FindByControl(kUart0);
    ASSERT_EQ(uart.size(), 2u);
    EXPECT_EQ(uart[0].name, "UART_TX");
    EXPECT_EQ(uart[1].name, "UART_RX");
    EXPECT_TRUE(page.list.FindByControl(12345).empty());
    EXPECT_TRUE(page.list.FindSkipByControl(kUart0).empty());
    ASSERT_EQ(page.list.FindSkipByControl(SkipBox(3)).size(), 1u);
    EXPECT_EQ(page.list.FindSkipByControl(SkipBox(3))[0].firstPin, 3);
    // A click on a control no record carries changes no register.
    const Periph before = page.io;
    // A false result alone would not prove that nothing happened, since a plain signal bit also
    // returns false when it is written. Hence the register-by-register comparison with the copy
    // below.
    EXPECT_FALSE(page.model.OnSignalCheck(12345, true, page.io));
    EXPECT_EQ(page.model.OnPinButton(12345, true, page.io), nullptr);
    EXPECT_EQ(page.model.OnOutputModeButton(12345, true, page.io), nullptr);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(page.io.regs[size_t(i)].value, before.regs[size_t(i)].value) << i;
}

TEST(CrossbarRecords, ModeTextsFollowTheBit) {
    Page page(dunmar::Pins24);
    // Index 9 is port 1, bit 1, so its mask is 0x02 in both P1MDIN and P1MDOUT.
    const CrossbarSignal out = page.list.outputModeBits[9], in = page.list.inputModeBits[9]; // P1.1
    // 0xFD clears just bit 1, which makes P1.1 analog. The later value 0x02 is the reverse, with
    // bit 1 alone set, so a test of the whole register instead of the bit would fail one of the
    // two halves.
    page.io.regs[P1MDIN].value = 0xFD;
    EXPECT_EQ(CrossbarSignalList::GetOutputModeText(out, page.io), "Open-Drain, ");
    EXPECT_EQ(CrossbarSignalList::GetInputModeText(in, page.io), "Analog");
    page.io.regs[P1MDIN].value = 0x02;
    page.io.regs[P1MDOUT].value = 0x02;
    // The two output texts are padded to the same 12 characters, which keeps the columns of the
    // pin-table comment aligned.
    EXPECT_EQ(CrossbarSignalList::GetOutputModeText(out, page.io), "Push-Pull,  ");
    EXPECT_EQ(CrossbarSignalList::GetInputModeText(in, page.io), "Digital");
}

// The CEX boxes share one field in XBR1 (mask 0x1C) that counts modules in steps of 4: 4 routes
// CEX0, 8 adds CEX1, 12 adds CEX2. A box is therefore on when the masked field is at least its
// minimum, not when some bit is set.
TEST(CrossbarRecords, CountFieldIsOnFromItsMinimum) {
    Page page(dunmar::Pins24);
    const CrossbarSignal cex2 = page.list.FindByControl(19505)[0];
    EXPECT_EQ(cex2.minimum, 12);
    const struct { BYTE field; bool on; } cases[] = {{0, false}, {4, false}, {8, false}, {12, true},
                                                      {16, true}, {20, true}, {24, true}};
    for (const auto& c : cases) {
        page.io.regs[XBR1].value = BYTE(c.field | 0x02); // SYSCLK's bit is outside the field
        EXPECT_EQ(cex2.IsOn(page.io), c.on) << int(c.field);
    }
}

TEST(CrossbarTables, PackagesBuildTheirPinRecordsAndRanges) {
    const struct { dunmar::Package pkg; int pins, skips, inputs, outputs, twips; } counts[] = {
        {dunmar::Pins24, 18, 18, 18, 18, 320}, {dunmar::Pins32, 25, 25, 25, 25, 320},
        {dunmar::Pins40, 33, 32, 32, 33, 250}};
    for (const auto& c : counts) {
        for (bool lores : {false, true})
            EXPECT_EQ(dunmar::PackageTable(c.pkg, lores).pinColumnTwips, c.twips) << c.pkg << lores;
        Page page(c.pkg);
        // The 40-pin package has 33 pins but 32 skip and input-mode records: P4.0 has an
        // output-mode record only.
        EXPECT_EQ(page.list.pinCount, c.pins);
        EXPECT_EQ(page.list.pins.size(), size_t(c.pins));
        EXPECT_EQ(page.list.signals.size(), 26u);
        EXPECT_EQ(page.list.skipBits.size(), size_t(c.skips));
        EXPECT_EQ(page.list.inputModeBits.size(), size_t(c.inputs));
        EXPECT_EQ(page.list.outputModeBits.size(), size_t(c.outputs));
        // A signal's position in the list is also its grid row, and Decode reports rows. Inserting
        // or reordering a record shifts the row numbers expected throughout these tests.
        for (size_t i = 0; i < page.list.signals.size(); ++i) EXPECT_EQ(page.list.signals[i].gridRow, int(i));
    }
    // P3.0 on the 32-pin package: P3SKIP/P3MDIN/P3MDOUT bit 0; P4.0 on the 40-pin: P4MDOUT, 19622.
    Page p32(dunmar::Pins32);
    // Pin 24 is port 3, bit 0: position 9 + 3 = 12 for the skip register, 0 + 3 for MDIN and 4 + 3
    // for MDOUT.
    EXPECT_EQ(p32.list.skipBits[24].regIndex, 12);
    EXPECT_EQ(p32.list.skipBits[24].mask, 0x01);
    EXPECT_EQ(p32.list.skipBits[24].controlId, 19536);
    EXPECT_EQ(p32.list.inputModeBits[24].regIndex, 3);
    EXPECT_EQ(p32.list.outputModeBits[24].regIndex, 7);
    Page p40(dunmar::Pins40);
    EXPECT_EQ(p40.list.outputModeBits[32].regIndex, P4MDOUT);
    EXPECT_EQ(p40.list.outputModeBits[32].mask, 0x01);
    // P4.0 breaks the run of output-mode ids. 19576 + 32 would be 19608, the LIN0 box, so the pin
    // has an id of its own.
    EXPECT_EQ(p40.list.outputModeBits[32].controlId, 19622);
    EXPECT_EQ(p40.list.outputModeBits[31].controlId, 19607);
    EXPECT_EQ(p40.list.skipBits[13].regIndex, P1SKIP);
    EXPECT_EQ(p40.list.skipBits[13].mask, 0x20);

    // Ranges (first, last) of rows 4-9 and 24-25 by package and SPI mode.
    const struct { dunmar::Package pkg; bool threeWire; int ranges[8][2]; } rangeCases[] = {
        {dunmar::Pins32, false, {{0, 21}, {1, 22}, {2, 23}, {3, 24}, {0, 23}, {1, 24}, {0, 23}, {1, 24}}},
        {dunmar::Pins32, true, {{0, 22}, {1, 23}, {2, 24}, {-2, -2}, {0, 23}, {1, 24}, {0, 23}, {1, 24}}},
        {dunmar::Pins24, false, {{0, 21}, {1, 22}, {2, 23}, {3, 24}, {0, 23}, {1, 24}, {0, 23}, {1, 24}}},
        {dunmar::Pins40, false, {{0, 29}, {1, 30}, {2, 31}, {3, 32}, {0, 31}, {1, 32}, {0, 31}, {1, 32}}},
        {dunmar::Pins40, true, {{0, 30}, {1, 31}, {2, 32}, {-2, -2}, {0, 31}, {1, 32}, {0, 31}, {1, 32}}},
    };
    // Rows 4-7 are SPI0, 8-9 SMBus and 24-25 another pair. Each record of a group leaves room for
    // those around it: with pin 24 as the end, four-wire SCK may use 0-21 and NSS 3-24. Without
    // NSS the other three each gain one pin at the top, so SCK ends at 22.
    const int rows[8] = {4, 5, 6, 7, 8, 9, 24, 25};
    for (const auto& c : rangeCases) {
        Page page(c.pkg, false, c.threeWire);
        for (int k = 0; k < 8; ++k) {
            const CrossbarSignal& s = page.list.signals[size_t(rows[k])];
            EXPECT_EQ(s.firstPin, c.ranges[k][0]) << s.name << " " << c.pkg << c.threeWire;
            EXPECT_EQ(s.lastPin, c.ranges[k][1]) << s.name << " " << c.pkg << c.threeWire;
        }
        // Three-wire mode keeps row 7 and renames it rather than dropping it, so the rows after it
        // keep their numbers. Its range of -2 to -2 marks a signal that wants no pin.
        EXPECT_EQ(page.list.signals[7].name, c.threeWire ? "NSS*" : "NSS");
        // The 24-pin package shares the end of 24 with the 32-pin one although its own last pin is
        // 17. Decode has to stop at the pin count as well as at the range.
        const int end = c.pkg == dunmar::Pins40 ? 32 : 24;
        // Row 18 starts at pin 3 because CEX3 is never on without CEX0-CEX2, which take at least
        // three pins ahead of it.
        EXPECT_EQ(page.list.signals[18].firstPin, 3);              // CEX3
        EXPECT_EQ(page.list.signals[18].lastPin, end);
        EXPECT_EQ(page.list.signals[0].firstPin, 4);               // UART_TX fixed
        EXPECT_EQ(page.list.signals[0].lastPin, 4);
        EXPECT_EQ(page.list.signals[3].lastPin, 7);                // CAN_RX fixed
    }
}

TEST(CrossbarTables, ThreeWireIsAnNssFieldOfZero) {
    Periph spi;
    spi.regs.resize(3);
    const struct { BYTE spi0cn; bool threeWire; } cases[] = {{0x00, true}, {0x04, false}, {0x08, false},
                                                             {0x0C, false}, {0xF3, true}};
    for (const auto& c : cases) {
        // The register's position is passed in, here 1. Bits 2 and 3 alone decide: 0xF3 has every
        // other bit set and still means three-wire, while 0x04, 0x08 and 0x0C do not.
        spi.regs[1].value = c.spi0cn;
        EXPECT_EQ(IsSPI0ThreeWire(&spi, 1), c.threeWire) << int(c.spi0cn);
    }
}

// ---------------------------------------------------------------------------------------------
// Decode

TEST(CrossbarDecode, HigherPriorityTakesLowerPins) {
    Page page(dunmar::Pins24);
    // The UART goes to its fixed P0.4 and P0.5, so SPI0 fills P0.0-P0.3 and SMBus gets the next
    // free pins, P0.6 and P0.7. Those two are free just because CAN0 is off.
    page.io.regs[XBR0].value = 0x01 | 0x04 | 0x08; // UART0, SPI0 (four-wire), SMBus; CAN0 off
    const GridMarks marks = page.model.Decode(page.io);
    const char* expected[8] = {"SCK  (SPI0), ", "MISO (SPI0), ", "MOSI (SPI0), ", "NSS  (SPI0), ",
                               "UART_TX (UART0), ", "UART_RX (UART0), ", "SDA (SMBus), ", "SCL (SMBus), "};
    for (int pin = 0; pin < 8; ++pin) EXPECT_EQ(page.Label(pin), expected[pin]) << pin;
    for (int pin = 8; pin < 18; ++pin) EXPECT_EQ(page.Label(pin), "Unassigned,  ") << pin;
    // The marks hold the skipped pins, then (row, pin) pairs in row order, not pin order: the UART
    // on pins 4 and 5 comes before SCK on pin 0.
    const GridMarks want = {{}, {{0, 4}, {1, 5}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 6}, {9, 7}}};
    EXPECT_EQ(marks, want);
    // With CAN0 on as well, CAN takes P0.6/P0.7 and SMBus moves to P1.0/P1.1.
    page.io.regs[XBR0].value |= 0x02;
    page.model.Decode(page.io);
    EXPECT_EQ(page.Label(6), "CAN_TX (CAN0), ");
    EXPECT_EQ(page.Label(8), "SDA (SMBus), ");
    EXPECT_EQ(page.Label(9), "SCL (SMBus), ");
}

TEST(CrossbarDecode, SkippedPinsComeFirstAndFixedPinsDoNotMove) {
    Page page(dunmar::Pins24);
    page.io.regs[XBR0].value = 0x01;
    page.Skip(4, 4); // from a loaded project
    // A skip bit beats a fixed assignment. UART_TX loses P0.4 and is not moved elsewhere, while
    // UART_RX keeps P0.5, so the pair ends up half routed and row 1 is the only assignment.
    const GridMarks marks = page.model.Decode(page.io);
    EXPECT_EQ(page.Label(4), "Skipped,     ");
    EXPECT_EQ(page.Label(5), "UART_RX (UART0), ");
    for (int pin : {0, 1, 2, 3, 6, 7}) EXPECT_EQ(page.Label(pin), "Unassigned,  ") << pin;
    EXPECT_EQ(marks, (GridMarks{{4}, {{1, 5}}}));
}

TEST(CrossbarDecode, WalkCases) {
    // Skipped pins are passed over; three-wire NSS* takes no pin; a count field routes CEX0 up.
    const struct {
        // Names the case in failure messages.
        const char* what;
        bool threeWire;
        BYTE xbr0, xbr1;
        // -1 in skipFirst means that no pin is skipped.
        int skipFirst, skipLast;
        // Lists just the pins that tell the cases apart. In three-wire mode CP0 moves down to pin
        // 3, where NSS sits in four-wire mode. With a field of 12 and pin 1 skipped, CEX0-CEX2
        // land on 0, 2 and 3.
        std::vector<std::pair<int, const char*>> labels;
    } cases[] = {
        {"skips", false, 0x30, 0x00, 0, 2, {{2, "Skipped,     "}, {3, "CP0  (Cmp0), "}, {4, "CP0A (Cmp0), "}}},
        {"three-wire", false, 0x14, 0x00, -1, -1, {{3, "NSS  (SPI0), "}, {4, "CP0  (Cmp0), "}}},
        {"three-wire", true, 0x14, 0x00, -1, -1, {{2, "MOSI (SPI0), "}, {3, "CP0  (Cmp0), "}, {4, "Unassigned,  "}}},
        {"field 12", false, 0x00, 12, 1, 1,
         {{0, "CEX0  (PCA), "}, {2, "CEX1  (PCA), "}, {3, "CEX2  (PCA), "}, {4, "Unassigned,  "}}},
    };
    for (const auto& c : cases) {
        Page page(dunmar::Pins24, false, c.threeWire);
        page.io.regs[XBR0].value = c.xbr0;
        page.io.regs[XBR1].value = c.xbr1;
        if (c.skipFirst >= 0) page.Skip(c.skipFirst, c.skipLast);
        const GridMarks marks = page.model.Decode(page.io);
        for (auto [pin, label] : c.labels) EXPECT_EQ(page.Label(pin), label) << c.what << " " << pin;
        if (c.threeWire) {
            EXPECT_EQ(page.list.signals[7].name, "NSS*");
            // SCK, MISO, MOSI and CP0. NSS* must leave no mark at all, since a row 7 entry would
            // draw an assignment for a signal without a pin.
            EXPECT_EQ(marks.assigned.size(), 4u);
            for (auto [row, pin] : marks.assigned) EXPECT_NE(row, 7);
        }
    }
}

TEST(CrossbarDecode, RangesEndWhereThePartsSay) {
    // 32 pins: SCL can take P3.0 (24), SDA cannot (ends at 23), nor SCK in four-wire mode (21).
    Page scl(dunmar::Pins32);
    scl.io.regs[XBR0].value = 0x08;
    // Leaves pins 0 and 24 free, one on each side of the gap, so SDA takes the first and SCL jumps
    // to the last.
    scl.Skip(1, 23);
    scl.model.Decode(scl.io);
    EXPECT_EQ(scl.Label(0), "SDA (SMBus), ");
    EXPECT_EQ(scl.Label(24), "SCL (SMBus), ");
    // Now pin 24 is the only free one. SDA may not go past 23 and gets nothing, yet SCL is still
    // placed: Decode shows what the registers give and does not undo a group that fits only in
    // part. Refusing such a state is the job of the enable test.
    scl.Skip(0, 0);
    auto at = scl.PinsOf();
    EXPECT_EQ(at.count("SDA (SMBus), "), 0u);
    EXPECT_EQ(at["SCL (SMBus), "], 24);

    Page sck(dunmar::Pins32);
    sck.io.regs[XBR0].value = 0x04;
    // Three pins remain for four signals. SCK's range is used up, but MISO, MOSI and NSS end at
    // 22, 23 and 24 and each still gets its last pin.
    sck.Skip(0, 21);
    at = sck.PinsOf();
    EXPECT_EQ(at.count("SCK  (SPI0), "), 0u);
    EXPECT_EQ(at["MISO (SPI0), "], 22);
    EXPECT_EQ(at["MOSI (SPI0), "], 23);
    EXPECT_EQ(at["NSS  (SPI0), "], 24);

    // 40 pins: a signal takes P4.0 only when its range reaches 32 and all pins below are gone.
    Page p40(dunmar::Pins40);
    p40.Skip(0, 31);
    p40.io.regs[XBR0].value = 0x10 | 0x08; // SMBus, CP0
    // SCL comes before CP0 in row order and takes pin 32, so nothing is left for CP0. SDA ends at
    // 31 and cannot use it.
    at = p40.PinsOf();
    EXPECT_EQ(at.count("SDA (SMBus), "), 0u);
    EXPECT_EQ(at["SCL (SMBus), "], 32);
    EXPECT_EQ(at.count("CP0  (Cmp0), "), 0u);
}

TEST(CrossbarDecode, MoreSignalsThanPinsStopAtTheLastPin) {
    // Ranges reach pin 24 but the 24-pin package ends at 17; a loaded project enables every
    // signal. No pin past 17 is used and the signals past the last pin get none.
    Page page(dunmar::Pins24);
    page.io.regs[XBR0].value = 0xFF;
    page.io.regs[XBR1].value = 0xFE; // SYSCLK, field 7 (past CEX5), ECI, T0, T1
    page.io.regs[XBR2].value = 0x01;
    const GridMarks marks = page.model.Decode(page.io);
    EXPECT_EQ(page.list.pins.size(), 18u);
    // The count works out as SPI0 4, UART0 2, CAN0 2, SMBus 2, comparators 4, SYSCLK 1 and
    // CEX0-CEX2 3, which is all 18 pins. Running out of pins ends in unplaced signals, not in an
    // index past the pin list.
    EXPECT_EQ(marks.assigned.size(), 18u);
    for (auto [row, pin] : marks.assigned) EXPECT_LT(pin, 18) << row;
    // SPI0 P0.0-P0.3, UART0 and CAN0 their fixed pins, SMBus, CP0-CP1A, SYSCLK, then CEX0-CEX2.
    EXPECT_EQ(page.Label(14), "SYSCLK,      ");
    EXPECT_EQ(page.Label(17), "CEX2  (PCA), ");
    // One free pin left: the first enabled signal takes it, the next finds none.
    Page last(dunmar::Pins24);
    last.Skip(0, 16);
    last.io.regs[XBR0].value = 0x10 | 0x20;
    // Rows 10 and 11 are CP0 and CP0A. Row 10 takes pin 17, and row 11 leaves no mark.
    const GridMarks one = last.model.Decode(last.io);
    EXPECT_EQ(one, (GridMarks{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {{10, 17}}}));
    // Skip bits of pins the package lacks (a P2SKIP of 0xFF on 24 pins) take nothing.
    Page skips(dunmar::Pins24);
    skips.io.regs[P2SKIP].value = 0xFF;
    EXPECT_EQ(skips.model.Decode(skips.io).skippedPins, (std::vector<int>{16, 17}));
    // The search uses the pin states left by the Decode just above, with 16 and 17 taken. A range
    // end of 100 is cut to the package size.
    EXPECT_EQ(FindFreePin(skips.list.pins, 0, 100), 0);
    EXPECT_EQ(FindFreePin(skips.list.pins, 16, 100), kNoFreePin);
    // "Wants no pin" and "found no pin" are separate results. If they were one, three-wire NSS*
    // would count as a failure in the enable test.
    EXPECT_EQ(FindFreePin(skips.list.pins, kNoPin, kNoPin), kNoPin);
}

TEST(CrossbarDecode, ShortRecordReadsZeroAndIsNeverWritten) {
    Page page(dunmar::Pins24);
    // Ten registers end with P0SKIP at position 9, so the skip bit is still read while the XBR
    // positions lie past the end.
    page.io.regs.resize(10); // a loaded record without XBR0-XBR2
    page.io.regs[P0SKIP].value = 0x01;
    EXPECT_EQ(page.model.Decode(page.io), (GridMarks{{0}, {}}));
    // These two calls aim at XBR0 and XBR2. They must neither write past the end nor grow the
    // record, which the size check confirms.
    page.model.OnSignalCheck(kUart0, true, page.io);
    page.model.EnableCrossbar(page.io);
    EXPECT_EQ(page.io.regs.size(), 10u);
    EXPECT_FALSE(page.model.NeedsCrossbarQuestion(page.io));
}

// ---------------------------------------------------------------------------------------------
// Enable test

TEST(CrossbarEnables, AtResetEveryBoxButMissingCanAndLin) {
    for (bool has : {true, false}) {
        Page page(dunmar::Pins24, false, false, has, has);
        const auto e = page.Enables();
        EXPECT_EQ(e.size(), 19u + 18u); // 19 signal boxes, 18 skip boxes
        // The first pass expects every box on; the second expects just the CAN0 and LIN0 boxes
        // off, although their pins are free at reset.
        for (auto [id, on] : e) EXPECT_EQ(on, has || (id != kCan0 && id != kLin0)) << id;
    }
    // One entry per box: the UART0, CAN0, SPI0, SMBus and LIN0 boxes are tested by their first record.
    Page page(dunmar::Pins24);
    // Enables() collects into a map and would hide duplicates, so this checks the size of the
    // model's own list: 26 signal records shrink to 19 boxes, plus 18 skip boxes.
    EXPECT_EQ(page.model.SignalEnables(page.io, [](int) { return false; }).size(), 19u + 18u);
    // Three-wire NSS* takes no pin and fails nothing.
    Page tw(dunmar::Pins24, false, true);
    tw.io.regs[XBR0].value = 0x04;
    for (auto [id, on] : tw.Enables()) EXPECT_TRUE(on) << id;
    // The two flags are given separately, so this catches one being used for the other.
    Page canOnly(dunmar::Pins24, false, false, true, false);
    EXPECT_TRUE(canOnly.Enables()[kCan0]);
    EXPECT_FALSE(canOnly.Enables()[kLin0]);
}

TEST(CrossbarEnables, FixedPinsAndSkipsExcludeEachOther) {
    Page page(dunmar::Pins24);
    page.io.regs[XBR0].value = 0x01;
    auto e = page.Enables();
    // Skipping P0.4 or P0.5 would take a fixed pin from the enabled UART. Pins 3 and 6 belong to
    // no enabled signal and stay open to skipping.
    EXPECT_FALSE(e[SkipBox(4)]);
    EXPECT_FALSE(e[SkipBox(5)]);
    EXPECT_TRUE(e[SkipBox(3)]);
    EXPECT_TRUE(e[SkipBox(6)]);
    EXPECT_EQ(e.count(kUart0), 0u); // checked boxes keep their state
    Page skipped(dunmar::Pins24);
    skipped.Skip(4, 4);
    e = skipped.Enables();
    // The same conflict from the other side: the skip bit came first, so the UART box is refused.
    // CAN0 uses P0.6 and P0.7 and is not affected.
    EXPECT_FALSE(e[kUart0]);
    EXPECT_TRUE(e[kCan0]);
    EXPECT_EQ(e.count(SkipBox(4)), 0u);
}

TEST(CrossbarEnables, ASignalThatWouldNotFitIsRefused) {
    Page page(dunmar::Pins24);
    page.Skip(0, 16); // one free pin: P2.1
    // Each box is tried by itself on top of the current registers. Several can be enabled here
    // although only one of them could have the last pin.
    auto e = page.Enables();
    EXPECT_TRUE(e[kSysclk]);
    EXPECT_TRUE(e[kCp0]);
    EXPECT_FALSE(e[kSmbus]); // two pins
    EXPECT_FALSE(e[kUart0]); // its pins are skipped
    EXPECT_TRUE(e[kPca]);    // CEX0 alone
    EXPECT_FALSE(e[kCex1]);  // field 8: CEX0 and CEX1
    EXPECT_TRUE(e[SkipBox(17)]);
    // A lower-priority signal on the last pin: a higher one would push it off, so it is refused too.
    page.io.regs[XBR1].value = 0x80; // T1 on P2.1
    e = page.Enables();
    // In the trial CP0 takes P2.1 and T1, later in row order, finds nothing. The test therefore
    // looks at whether every enabled signal still has its pins, not just the one being switched
    // on.
    EXPECT_FALSE(e[kCp0]);
    EXPECT_FALSE(e[kSysclk]);
    EXPECT_FALSE(e[SkipBox(17)]);
    // The trial works on the live registers, so it has to put the old value back; otherwise asking
    // about a box would switch it on.
    EXPECT_EQ(page.io.regs[XBR1].value, 0x80); // the trial leaves the register as it was
    EXPECT_EQ(page.io.regs[XBR0].value, 0x00);
    // The test switches a count field on at its minimum, not by OR: CEX1 with the field at 4.
    Page pca(dunmar::Pins24);
    pca.Skip(0, 15); // two free pins
    pca.io.regs[XBR1].value = 4;
    // Setting the field to 8 needs two pins, which is what pins 16 and 17 offer. ORing 8 into the
    // present 4 would give 12, three pins, and wrongly refuse the box.
    EXPECT_TRUE(pca.model.CanEnableSignal(pca.list.FindByControl(kCex1)[0], pca.io));
    EXPECT_FALSE(pca.model.CanEnableSignal(pca.list.FindByControl(19505)[0], pca.io)); // CEX2: three
    EXPECT_FALSE(pca.model.CanEnableSignal(pca.list.FindByControl(kCan0)[0], pca.io));
}

TEST(CrossbarEnables, TrialFailsOnASkipBitOfATakenPin) {
    // Two skip records on one pin: the second cannot take it.
    CrossbarSignalList list;
    // A hand-made list: both records sit on pin 0 but have separate bits, 0x01 and 0x02, and
    // separate controls, a clash the package tables do not contain.
    list.SetPinCount(2);
    list.AddSkipBit("Skipped", 0, 0, 0, 1, "Skipped,     ", 0, 0x01);
    list.AddSkipBit("Skipped", 0, 0, 0, 2, "Skipped,     ", 0, 0x02);
    CrossbarRules rules;
    CrossbarModel model(list, rules);
    Periph io;
    io.regs.resize(1);
    io.regs[0].value = 0x01;
    EXPECT_FALSE(model.CanEnableSignal(list.skipBits[1], io));
    // With the first bit cleared the same trial passes, so the refusal above came from the taken
    // pin and not from the record itself.
    io.regs[0].value = 0x00;
    EXPECT_TRUE(model.CanEnableSignal(list.skipBits[1], io));
}

// ---------------------------------------------------------------------------------------------
// Bit writes and controls

TEST(CrossbarWrites, CountFieldChecksAndClearsByMinimum) {
    Page page(dunmar::Pins24);
    page.io.regs[XBR1].value = 0x02; // SYSCLK stays
    // The result is true for a box of the count field, where one click changes the state of other
    // boxes too; for a plain bit it is false. The field is replaced under its mask, giving 16 + 2
    // = 0x12.
    EXPECT_TRUE(page.model.OnSignalCheck(kCex3, true, page.io));
    EXPECT_EQ(page.io.regs[XBR1].value, 0x12); // field 16
    auto c = page.Controls();
    for (int id : {kPca, kCex1, 19505, kCex3}) EXPECT_TRUE(c[id].checked) << id;
    for (int id : {19507, 19612}) EXPECT_FALSE(c[id].checked) << id;
    // Clearing CEX1 puts the field one step below its minimum of 8, at 4. CEX2 and CEX3 go off
    // with it, and CEX0 stays on.
    EXPECT_TRUE(page.model.OnSignalCheck(kCex1, false, page.io));
    EXPECT_EQ(page.io.regs[XBR1].value, 0x06); // field 4
    c = page.Controls();
    EXPECT_TRUE(c[kPca].checked);
    for (int id : {kCex1, 19505, kCex3}) EXPECT_FALSE(c[id].checked) << id;
    page.model.OnSignalCheck(kPca, false, page.io);
    EXPECT_EQ(page.io.regs[XBR1].value, 0x02);
    // A field with its own clear value: clearing leaves that value.
    CrossbarSignalList list;
    list.AddSignalWithMinimum("CEX7", 31, 1, 32, 7078, "CEX7  (PCA1), ", 0, 0x07, 2, 1);
    list.AddSignalWithMinimum("CEX9", 33, 3, 32, 7080, "CEX9  (PCA1), ", 0, 0x07, 4, 3);
    CrossbarRules rules;
    CrossbarModel model(list, rules);
    Periph io;
    io.regs.resize(1);
    // Bit 3 is outside the mask 0x07 and has to survive both writes: 0x08 becomes 0x0C with the
    // field at 4, then 0x09 with the field at the clear value 1.
    io.regs[0].value = 0x08;
    model.OnSignalCheck(7080, true, io);
    EXPECT_EQ(io.regs[0].value, 0x0C);
    model.OnSignalCheck(7078, false, io);
    EXPECT_EQ(io.regs[0].value, 0x09);
    const CrossbarSignal copy = list.FindByControl(7078)[0];
    EXPECT_EQ(copy.clearValue, 1);
}

TEST(CrossbarWrites, BitsButtonsAndCaptions) {
    Page page(dunmar::Pins24);
    // Starts with another signal's bit set, so the steps show that a click touches its own bit
    // only: 0x40, then 0x41 with UART0, 0x61 with CP0A, and 0x60 once UART0 is cleared.
    page.io.regs[XBR0].value = 0x40;
    EXPECT_FALSE(page.model.OnSignalCheck(kUart0, true, page.io));
    EXPECT_EQ(page.io.regs[XBR0].value, 0x41);
    page.model.OnSignalCheck(kCp0a, true, page.io);
    page.model.OnSignalCheck(kUart0, false, page.io);
    EXPECT_EQ(page.io.regs[XBR0].value, 0x60);
    page.model.OnSignalCheck(SkipBox(10), true, page.io);
    EXPECT_EQ(page.io.regs[P1SKIP].value, 0x04);
    // The button handlers return the new caption. True means digital here and sets the MDIN bit;
    // false clears it, so P1.1 turns 0xFF into 0xFD. For the output mode true means push-pull,
    // "P", and false open-drain, "O".
    EXPECT_STREQ(page.model.OnPinButton(19544 + 9, false, page.io), "A");
    EXPECT_EQ(page.io.regs[P1MDIN].value, 0xFD);
    EXPECT_STREQ(page.model.OnOutputModeButton(19576 + 3, true, page.io), "P");
    EXPECT_EQ(page.io.regs[P0MDOUT].value, 0x08);
    EXPECT_STREQ(page.model.OnOutputModeButton(19576 + 3, false, page.io), "O");
    EXPECT_STREQ(page.model.OnPinButton(19544 + 9, true, page.io), "D");
    // The two options share XBR2: 0x40 is the crossbar enable and 0x80 disables the weak pull-ups.
    // Clearing the first must leave the second in place.
    page.model.OnEnableCrossbar(true, page.io);
    page.model.OnDisableWeakPullUp(true, page.io);
    EXPECT_EQ(page.io.regs[XBR2].value, 0xC0);
    page.model.OnEnableCrossbar(false, page.io);
    EXPECT_EQ(page.io.regs[XBR2].value, 0x80);
    // The button steps above put both pins back, so the registers are set again before the
    // controls are read. Pin 9 then shows A and P, and pin 8 keeps D and O.
    page.io.regs[P1MDIN].value = 0xFD;
    page.io.regs[P1MDOUT].value = 0x02;
    auto c = page.Controls();
    EXPECT_EQ(c[19544 + 9], (ControlState{19544 + 9, false, "A"}));
    EXPECT_EQ(c[19544 + 8], (ControlState{19544 + 8, true, "D"}));
    EXPECT_EQ(c[19576 + 9], (ControlState{19576 + 9, true, "P"}));
    EXPECT_EQ(c[19576 + 8], (ControlState{19576 + 8, false, "O"}));
    EXPECT_TRUE(c[19611].checked);
    EXPECT_FALSE(c[19610].checked);
    EXPECT_TRUE(c[SkipBox(10)].checked);
    EXPECT_TRUE(c[kCp0a].checked);
}

TEST(CrossbarWrites, LoresBindsTheSharedPinsToTheFirstHalf) {
    Page page(dunmar::Pins24, true);
    // In the low-resolution dialogs a pin shared by both halves has its own ids in place of the
    // regular ones. P1.0 answers to 19633, while 19552 (19544 + 8) finds no record.
    EXPECT_STREQ(page.model.OnPinButton(19633, false, page.io), "A"); // P1.0
    EXPECT_EQ(page.io.regs[P1MDIN].value, 0xFE);
    EXPECT_EQ(page.model.OnPinButton(19552, false, page.io), nullptr);
    EXPECT_EQ(page.model.OnPinButton(19639, false, page.io), nullptr); // the twin carries no record
    page.model.OnSignalCheck(19638, true, page.io);                   // P1.1 skip
    EXPECT_EQ(page.io.regs[P1SKIP].value, 0x02);
    // Which pins are shared depends on the package: P1.0 and P1.1 on 24 pins, P1.4 on 32 and P2.0
    // on 40. The register bit stays that of the real pin, so P1.4 writes 0x10.
    Page p32(dunmar::Pins32, true);
    p32.model.OnOutputModeButton(19457, true, p32.io); // P1.4
    EXPECT_EQ(p32.io.regs[P1MDOUT].value, 0x10);
    Page p40(dunmar::Pins40, true);
    p40.model.OnSignalCheck(19627, true, p40.io); // P2.0
    EXPECT_EQ(p40.io.regs[P2SKIP].value, 0x01);
}

// ---------------------------------------------------------------------------------------------
// OK, Reset, paging

TEST(CrossbarQuestion, AskedWhenSomethingUsesTheCrossbarAndItIsOff) {
    // A pos of -1 changes no register. The enable bit is ORed in after the value, so a case on
    // XBR2 itself could have both.
    const struct { int pos; BYTE value; bool xbare; bool asks; } cases[] = {
        {-1, 0, false, false},          // all at reset
        {XBR2, 0x80, false, false},     // only weak pull-ups disabled
        {P1MDOUT, 0x01, false, true},   // a push-pull pin
        {P3MDOUT, 0x80, false, true},
        {P4MDOUT, 0x01, false, false},  // P4MDOUT is not looked at
        {XBR0, 0x01, false, true},
        {XBR1, 0x02, false, true},
        {XBR2, 0x01, false, true},      // LIN0
        {XBR0, 0x01, true, false},      // crossbar already on
        {P0MAT, 0x00, false, false},
        {P0MDIN, 0x00, false, false},
    };
    for (const auto& c : cases) {
        Page page(dunmar::Pins24);
        if (c.pos >= 0) page.io.regs[size_t(c.pos)].value = c.value;
        if (c.xbare) page.io.regs[XBR2].value |= 0x40;
        EXPECT_EQ(page.model.NeedsCrossbarQuestion(page.io), c.asks) << c.pos;
    }
    Page page(dunmar::Pins24);
    page.io.regs[P1MDOUT].value = 0x01;
    // Enabling also renews the paging lines. P1MDOUT is the first changed register and XBR2 the
    // last, so the switch to the configuration page goes before one and the return after the
    // other.
    page.model.EnableCrossbar(page.io);
    EXPECT_EQ(page.io.regs[XBR2].value, 0x40);
    EXPECT_EQ(page.io.regs[XBR2].cAfter, "    SFRPAGE   = ACTIVE_PAGE;\r\n");
    EXPECT_EQ(page.io.regs[P1MDOUT].cBefore, "    SFRPAGE   = CONFIG_PAGE;\r\n");
    EXPECT_EQ(page.io.regs[P1MDOUT].cAfter, "");
    EXPECT_FALSE(page.model.NeedsCrossbarQuestion(page.io));
}

TEST(CrossbarPaging, OneSwitchAroundTheChangedPortRegisters) {
    Page page(dunmar::Pins24);
    // Filling every text first shows which registers the update writes to: 0-15 are emptied
    // because none differs from reset, while the match and mask registers from 16 on keep the
    // filler even though P0MAT has changed.
    for (Reg& r : page.io.regs) r.cBefore = r.asmBefore = r.cAfter = r.asmAfter = "stale";
    page.io.regs[P0MAT].value = 0x00; // the match registers are never touched
    page.model.UpdateSfrPaging(page.io);
    for (int pos = 0; pos < 16; ++pos) {
        const Reg& r = page.io.regs[size_t(pos)];
        EXPECT_EQ(r.cBefore + r.asmBefore + r.cAfter + r.asmAfter, "") << pos;
    }
    EXPECT_EQ(page.io.regs[P0MAT].cBefore, "stale");
    EXPECT_EQ(page.io.regs[P3MASK].asmAfter, "stale");

    page.model.OnOutputModeButton(19576 + 1, true, page.io); // P0MDOUT
    // With a single changed register, it is both first and last and carries both switches.
    const Reg& only = page.io.regs[P0MDOUT];
    EXPECT_EQ(only.cBefore, "    SFRPAGE   = CONFIG_PAGE;\r\n");
    EXPECT_EQ(only.asmBefore, "    mov  SFRPAGE,   #CONFIG_PAGE\r\n");
    EXPECT_EQ(only.cAfter, "    SFRPAGE   = ACTIVE_PAGE;\r\n");
    EXPECT_EQ(only.asmAfter, "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n");

    // These handlers refresh the paging themselves. P0MDIN at position 0 is now the first changed
    // register and XBR0 the last, so P0MDOUT in between must lose both lines it had; leaving them
    // would switch pages in the middle of the block.
    page.model.OnSignalCheck(kUart0, true, page.io); // XBR0
    page.model.OnPinButton(19544, false, page.io);    // P0MDIN
    EXPECT_EQ(page.io.regs[P0MDIN].cBefore, "    SFRPAGE   = CONFIG_PAGE;\r\n");
    EXPECT_EQ(page.io.regs[P0MDIN].cAfter, "");
    EXPECT_EQ(page.io.regs[P0MDOUT].cBefore + page.io.regs[P0MDOUT].cAfter, "");
    EXPECT_EQ(page.io.regs[XBR0].cBefore, "");
    EXPECT_EQ(page.io.regs[XBR0].cAfter, "    SFRPAGE   = ACTIVE_PAGE;\r\n");
    EXPECT_EQ(page.io.regs[XBR0].asmAfter, "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n");
}

TEST(CrossbarReset, EveryRegisterIncludingTheMatchRegisters) {
    Page page(dunmar::Pins24);
    // 0x5A equals neither reset value, so a register that Reset passes over shows up. Unlike the
    // paging update, Reset covers the whole record.
    for (Reg& r : page.io.regs) r.value = 0x5A;
    page.io.regs[XBR0].cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    page.model.Reset(page.io);
    for (const Reg& r : page.io.regs) EXPECT_EQ(r.value, r.resetValue) << r.index;
    EXPECT_EQ(page.io.regs[P0MDIN].value, 0xFF);
    EXPECT_EQ(page.io.regs[P0MAT].value, 0xFF);
    EXPECT_EQ(page.io.regs[XBR0].cBefore, "");
}

// ---------------------------------------------------------------------------------------------
// Pin-table comment

TEST(CrossbarPinTable, TwentyFourPinsAtReset) {
    Page page(dunmar::Pins24);
    // The table takes its signal names from the last Decode, so decoding has to come first.
    page.model.Decode(page.io);
    page.model.UpdatePinTableComment(page.io);
    CString c, a;
    for (int pin = 0; pin < 18; ++pin) {
        // A blank line goes before the first pin of ports 1 and 2. The comma expression adds it to
        // both texts under the one condition.
        if (pin == 8 || pin == 16) c += "\r\n", a += "\r\n";
        // The C and assembler texts share everything after the comment mark.
        const CString rest = FormatString("P%d.%d  -  Unassigned,  Open-Drain, Digital\r\n", pin / 8, pin % 8);
        c += "    // " + rest;
        a += "    ; " + rest;
    }
    EXPECT_EQ(page.io.cPrefix, c + "\r\n");
    EXPECT_EQ(page.io.asmPrefix, a + "\r\n");
    EXPECT_TRUE(page.io.cPrefix.Find("    // P2.1  -  Unassigned,  Open-Drain, Digital\r\n\r\n") > 0);
}

TEST(CrossbarPinTable, AssignedSkippedAndModes) {
    Page page(dunmar::Pins32);
    page.io.regs[XBR0].value = 0x01;
    page.Skip(0, 0);
    // 0x10 makes P0.4 push-pull, and 0xDF clears bit 5 so that P0.5 is analog. The mode columns
    // follow the registers even on a pin the UART has taken.
    page.io.regs[P0MDOUT].value = 0x10;
    page.io.regs[P0MDIN].value = 0xDF;
    page.model.Decode(page.io);
    // The second argument picks the comment style: 0 gives C and 1 assembler.
    const CString c = page.model.PinTableText(page.io, 0);
    EXPECT_TRUE(c.Find("    // P0.0  -  Skipped,     Open-Drain, Digital\r\n") == 0) << c.c_str();
    EXPECT_TRUE(c.Find("    // P0.4  -  UART_TX (UART0), Push-Pull,  Digital\r\n") > 0);
    EXPECT_TRUE(c.Find("    // P0.5  -  UART_RX (UART0), Open-Drain, Analog\r\n") > 0);
    EXPECT_TRUE(c.Find("    // P2.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    // P3.0  -  Unassigned,  "
                       "Open-Drain, Digital\r\n\r\n") > 0);
    // On this package all 25 pins have both mode records, so no mode is marked as fixed.
    EXPECT_EQ(c.Find("[Fixed]"), -1);
}

TEST(CrossbarPinTable, FortyPinsMarkTheMissingModeBitsFixed) {
    Page page(dunmar::Pins40);
    page.model.Decode(page.io);
    CString c = page.model.PinTableText(page.io, 0);
    int lines = 0;
    // Counts CR LF pairs; the bound i + 1 keeps the look-ahead inside the text.
    for (int i = 0; i + 1 < c.GetLength(); ++i) lines += c[i] == '\r' && c[i + 1] == '\n';
    EXPECT_EQ(lines, 33 + 4 + 1); // 33 pins, four blank lines between ports, one at the end
    EXPECT_TRUE(c.Find("    // P3.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n"
                       "    // P4.0  -  Unassigned,  Open-Drain, Digital [Fixed]\r\n\r\n") > 0);
    page.io.regs[P4MDOUT].value = 0x01;
    // No new Decode is needed, because the mode is read from P4MDOUT when the text is made. Only
    // the input mode is marked fixed, since P4.0 has no input-mode record.
    EXPECT_TRUE(page.model.PinTableText(page.io, 1).Find("    ; P4.0  -  Unassigned,  Push-Pull,  Digital [Fixed]\r\n") >
                0);
    // A pin without an output-mode record.
    page.list.outputModeBits.pop_back();
    // The model reads the list it was bound to, so removing the record takes effect at once. The
    // text falls back to a fixed open-drain although P4MDOUT still holds 0x01.
    c = page.model.PinTableText(page.io, 0);
    EXPECT_TRUE(c.Find("    // P4.0  -  Unassigned,  Open-Drain [Fixed], Digital [Fixed]\r\n") > 0);
}

} // namespace
