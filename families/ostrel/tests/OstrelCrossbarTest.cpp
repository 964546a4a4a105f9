// The Ostrel crossbar table in full (priority order, boxes, enable bits, grid rows, pin-table
// texts, pin buttons, the low-port memory box), the scrolled page's window, and the pin table
// that OK writes for register states.
#include "PortIOPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pages::BudgetGroup;

// What one entry of the crossbar table must hold. An entry may cover several signals, which then
// take one pin each in the order of rows.
struct GroupCase {
    // Zero for the CEX entry, which is chosen through the six boxes in cexBoxes instead of one
    // box.
    UINT box;
    const char* caption;
    int reg;
    // A single bit, except for the CEX entry, where 0x38 is a three-bit field.
    BYTE mask;
    // The two lists run in parallel: rows labels the grid, and texts goes into the pin table. Each
    // text is padded to 18 characters so that the columns after it line up.
    std::vector<std::string> rows, texts;
    BudgetGroup::Kind kind = BudgetGroup::Plain;
};

// The order matters as much as the contents, because pins are handed out by walking this table. An
// entry moved up or down would shift the signals that follow it to other pins.
TEST(OstrelCrossbar, SignalTableInPriorityOrder) {
    const GroupCase expected[] = {
        {3206, "UART0", 11, 0x04, {"TX0", "RX0"}, {"  -  TX0 (UART0), ", "  -  RX0 (UART0), "}},
        {3207, "SPI0", 11, 0x02, {"SCK", "MISO", "MOSI", "NSS"},
         {"  -  SCK  (SPI0), ", "  -  MISO (SPI0), ", "  -  MOSI (SPI0), ", "  -  NSS  (SPI0), "}, BudgetGroup::Spi},
        {3208, "SMBus", 11, 0x01, {"SDA", "SCL"}, {"  -  SDA (SMBus), ", "  -  SCL (SMBus), "}},
        {3213, "UART1", 14, 0x04, {"TX1", "RX1"}, {"  -  TX1 (UART1), ", "  -  RX1 (UART1), "}},
        {0, "", 11, 0x38, {"CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "CEX5"},
         {"  -  CEX0 (PCA),  ", "  -  CEX1 (PCA),  ", "  -  CEX2 (PCA),  ", "  -  CEX3 (PCA),  ", "  -  CEX4 (PCA),  ",
          "  -  CEX5 (PCA),  "},
         BudgetGroup::Pca},
        {3253, "", 11, 0x40, {"ECI"}, {"  -  ECI,         "}},
        {3209, "CP0", 11, 0x80, {"CP0"}, {"  -  CP0 (Cmpr0), "}},
        {3248, "CP1", 12, 0x01, {"CP1"}, {"  -  CP1 (Cmpr1), "}},
        {3272, "CP2", 13, 0x08, {"CP2"}, {"  -  CP2 (Cmpr2), "}},
        {3255, "Timer 0", 12, 0x02, {"T0"}, {"  -  T0 (Timer0), "}},
        {3281, "", 12, 0x04, {"/INT0"}, {"  -  INT0 (Tmr0), "}},
        {3258, "Timer 1", 12, 0x08, {"T1"}, {"  -  T1 (Timer1), "}},
        {3283, "", 12, 0x10, {"/INT1"}, {"  -  INT1 (Tmr1), "}},
        {3274, "Timer 2", 12, 0x20, {"T2"}, {"  -  T2 (Timer2), "}},
        {3284, "", 12, 0x40, {"T2EX"}, {"  -  T2EX (Tmr2), "}},
        {3276, "Timer 3", 13, 0x01, {"T3"}, {"  -  T3 (Timer3), "}},
        {3286, "", 13, 0x02, {"T3EX"}, {"  -  T3EX (Tmr3), "}},
        {3278, "Timer 4", 14, 0x08, {"T4"}, {"  -  T4 (Timer4), "}},
        {3288, "", 14, 0x10, {"T4EX"}, {"  -  T4EX (Tmr4), "}},
        {3210, "SYSCLK", 12, 0x80, {"/SYSCLK"}, {"  -  SYSCLK,      "}},
        {3291, "CNVSTR0", 14, 0x01, {"CNVSTR0"}, {"  -  CNVSTR0,     "}},
        {3290, "CNVSTR2", 13, 0x04, {"CNVSTR2"}, {"  -  CNVSTR2,     "}},
    };
    // Both crossbar pages must carry the same signal table. They differ in their buttons and in
    // the scrolling, which have tests of their own.
    for (const pages::BudgetCrossbarBinding* b : {&ostrel::CrossbarBinding(), &ostrel::ScrolledCrossbarBinding()}) {
        SCOPED_TRACE(b->dialogId);
        // This has to stop the test, because the loop runs to the binding's size and would read
        // past expected if the binding had more entries.
        ASSERT_EQ(b->groups.size(), std::size(expected));
        for (size_t i = 0; i < b->groups.size(); ++i) {
            SCOPED_TRACE(i);
            const BudgetGroup& g = b->groups[i];
            const GroupCase& e = expected[i];
            EXPECT_EQ(g.box, e.box);
            EXPECT_EQ(std::string(g.caption), e.caption);
            EXPECT_EQ(g.reg, e.reg);
            EXPECT_EQ(g.mask, e.mask);
            EXPECT_EQ(g.kind, e.kind);
            EXPECT_EQ(std::vector<std::string>(g.rows.begin(), g.rows.end()), e.rows);
            EXPECT_EQ(std::vector<std::string>(g.texts.begin(), g.texts.end()), e.texts);
        }
        // The ids jump from 3251 to 3266, so they cannot be counted up from the first one.
        const UINT cex[6] = {3249, 3250, 3251, 3266, 3268, 3270};
        EXPECT_TRUE(std::equal(std::begin(cex), std::end(cex), b->cexBoxes));
        // Moves the 0x38 field down to a count: 0x18 >> 3 is 3, which puts CEX0 to CEX2 on pins.
        EXPECT_EQ(b->pcaShift, 3);
        EXPECT_EQ(b->pcaLabel, 3402u);
        EXPECT_EQ(std::string(b->nssThreeWire), "NSS*");
        EXPECT_EQ(b->spi0cn, 1);
        EXPECT_EQ(b->grid, 3205u);
        EXPECT_EQ(b->pinCount, nullptr); // 32 pins on every part
        EXPECT_EQ(b->extraButton, 3566u);
        EXPECT_EQ(b->extraReg, 13);
        EXPECT_EQ(b->extraMask, 0x80);
        EXPECT_EQ(b->hideExtra, nullptr);
        EXPECT_EQ(b->enableReg, 14);
        EXPECT_EQ(b->enableBox, 3211u);
        EXPECT_EQ(b->weakPullUpBox, 3212u);
        EXPECT_EQ(b->emiBox, 3585u);
        // Together with position 14 this is the bit that kEmi names in multiplexLockReg and
        // multiplexLockMask, so the EMI page and the crossbar page must agree on it.
        EXPECT_EQ(b->emiMask, 0x02);
        // The position in the EMI record that Emi() below fills.
        EXPECT_EQ(b->emiConfig, 0);
        // The whole port I/O record, the same size that PortIO() builds.
        EXPECT_EQ(b->resetCount, 15);
        // Compared as a list, so the order counts too: the crossbar registers at 11 to 13 come
        // before 3 to 10. Positions 0 to 2 and 14 are not part of it.
        EXPECT_EQ(b->questionRegs, (std::vector<int>{11, 12, 13, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

struct RowCase {
    // Pins are numbered through all ports as port * 8 + bit, so P1.0 is 8 and P3.7 is 31.
    int reg, firstPin;
    UINT ids[8];
};

// A failed ASSERT leaves this helper and not the test that called it, so the caller still goes on
// to its next check.
void CheckRows(const std::vector<pages::BudgetPinRow>& rows, const std::vector<RowCase>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].reg, expected[i].reg);
        EXPECT_EQ(rows[i].firstPin, expected[i].firstPin);
        EXPECT_TRUE(std::equal(std::begin(expected[i].ids), std::end(expected[i].ids), rows[i].ids));
    }
}

// The input rows begin at pin 8, as P0 has none. That is why three input registers at positions 0
// to 2 face four output registers at 3 to 6.
TEST(OstrelCrossbar, PinButtons) {
    const pages::BudgetCrossbarBinding& b = ostrel::CrossbarBinding();
    EXPECT_EQ(b.dialogId, 3030u);
    CheckRows(b.inputRows, {{0, 8, {3227, 3228, 3229, 3231, 3247, 3260, 3262, 3264}},
                            {1, 16, {3230, 3232, 3233, 3234, 3235, 3236, 3237, 3238}},
                            {2, 24, {3239, 3240, 3241, 3242, 3243, 3244, 3245, 3246}}});
    CheckRows(b.outputRows, {{3, 0, {3294, 3297, 3299, 3300, 3301, 3302, 3303, 3305}},
                             {4, 8, {3307, 3308, 3310, 3312, 3314, 3315, 3316, 3317}},
                             {5, 16, {3320, 3323, 3325, 3328, 3331, 3334, 3336, 3338}},
                             {6, 24, {3340, 3342, 3345, 3347, 3349, 3350, 3352, 3353}}});
}

// The scrolled page: 16 pins by 17 signal rows; the P1 input buttons serve P3 with P2/P3, the 16
// output buttons P0/P1 or P2/P3; scroll bars, region pictures and texts.
TEST(OstrelCrossbar, ScrolledPageWindowAndButtons) {
    const pages::BudgetCrossbarBinding& b = ostrel::ScrolledCrossbarBinding();
    EXPECT_EQ(b.dialogId, 3048u);
    EXPECT_EQ(b.hscroll, 3403u);
    EXPECT_EQ(b.vscroll, 3404u);
    EXPECT_EQ(ostrel::CrossbarBinding().hscroll, 0u);
    // A step of 16 pins over 32 pins gives two horizontal places, P0/P1 and P2/P3. Vertically the
    // table has 33 signal rows, so the first place shows rows 0 to 16 and the second starts at row
    // 17.
    EXPECT_EQ(b.window.pinStep, 16);
    EXPECT_EQ(b.window.pinColumns, 16);
    EXPECT_EQ(b.window.rowStep, 17);
    EXPECT_EQ(b.window.rowCount, 17);
    // Pins 8 and 24 are 16 apart and fall on the same column, so P1 and P3 can share buttons. P2
    // falls on the columns of P0, which has no input buttons to share, and so has eight of its
    // own.
    CheckRows(b.inputRows, {{0, 8, {3227, 3228, 3229, 3231, 3247, 3260, 3262, 3264}},
                            {1, 16, {3214, 3216, 3218, 3219, 3221, 3222, 3225, 3226}},
                            {2, 24, {3227, 3228, 3229, 3231, 3247, 3260, 3262, 3264}}});
    CheckRows(b.outputRows, {{3, 0, {3294, 3297, 3299, 3300, 3301, 3302, 3303, 3305}},
                             {4, 8, {3307, 3308, 3310, 3312, 3314, 3315, 3316, 3317}},
                             {5, 16, {3294, 3297, 3299, 3300, 3301, 3302, 3303, 3305}},
                             {6, 24, {3307, 3308, 3310, 3312, 3314, 3315, 3316, 3317}}});
    // (h, v) = (0,0), (1,0), (0,1), (1,1).
    const UINT pictures[4] = {3408, 3405, 3406, 3407}, bitmaps[4] = {3054, 3049, 3051, 3053};
    // In the order given above the index is h + 2 * v, so (0,1) is entry 2, with picture 3406 and
    // bitmap 3051.
    EXPECT_TRUE(std::equal(std::begin(pictures), std::end(pictures), b.regionPictures));
    EXPECT_TRUE(std::equal(std::begin(bitmaps), std::end(bitmaps), b.regionBitmaps));
    EXPECT_EQ(b.windowTexts[0], (std::vector<UINT>{3573, 3574, 3575}));
    EXPECT_EQ(b.windowTexts[1], (std::vector<UINT>{3576, 3577, 3578, 3579}));
}

// The port I/O record at reset: P1MDIN to P3MDIN 0xFF, the rest 0.
Periph PortIO(std::initializer_list<std::pair<int, BYTE>> values) {
    // The listed pairs change value and leave resetValue alone. Positions must lie in 0 to 14, the
    // size set here.
    Periph p;
    p.regs.resize(15);
    // A set bit means a digital pin, so a case makes a pin analog by clearing its bit: 0xFE at
    // position 0 turns P1.0 analog.
    for (size_t pos : {0u, 1u, 2u}) p.regs[pos].value = p.regs[pos].resetValue = 0xFF;
    for (const auto& [pos, value] : values) p.regs[size_t(pos)].value = value;
    return p;
}

Periph Emi(BYTE emi0cf) {
    Periph p;
    p.regs.resize(2);
    p.regs[0].value = emi0cf;
    return p;
}

struct PinCase {
    const char* name;
    Periph portIO;
    bool fourWire;
    // Null where the case has no EMI record. Otherwise it points to a local of the test, which has
    // to outlive the cases.
    const Periph* emi;
    // Lists the pins worth checking, and the others are not compared.
    std::vector<std::pair<int, std::string>> signals; // pin, text
};

TEST(OstrelCrossbar, PinSignalsWalkThePriorityOrder) {
    // The two differ in bit 0x10, which decides between three reserved pins, P0.5 to P0.7, and
    // two, P0.6 and P0.7.
    const Periph multiplexed = Emi(0x03), nonMultiplexed = Emi(0x13);
    // To follow a case, take the enabled entries in table order and give each signal the next pin
    // that is not skipped. With 0x04 at position 11 and 0x06 at 12, TX0 and RX0 take pins 0 and 1,
    // T0 takes 2 and /INT0 takes 3. Pin 4 is left over, and the multiplexed memory holds 5 to 7.
    const PinCase cases[] = {
        {"nothing", PortIO({}), true, nullptr, {{0, "  -  Unassigned,  "}, {31, "  -  Unassigned,  "}}},
        {"UART0 and four-wire SPI0", PortIO({{11, 0x06}}), true, nullptr,
         {{0, "  -  TX0 (UART0), "}, {1, "  -  RX0 (UART0), "}, {5, "  -  NSS  (SPI0), "}, {6, "  -  Unassigned,  "}}},
        {"three-wire SPI0 goes on to SDA", PortIO({{11, 0x03}}), false, nullptr,
         {{2, "  -  MOSI (SPI0), "}, {3, "  -  SDA (SMBus), "}}},
        {"analog P1.0 and P3.7", PortIO({{0, 0xFE}, {2, 0x7F}, {11, 0x80}, {12, 0x01}}), true, nullptr,
         {{0, "  -  CP0 (Cmpr0), "}, {1, "  -  CP1 (Cmpr1), "}, {8, "  -  Skipped,     "}, {31, "  -  Skipped,     "}}},
        {"three CEX", PortIO({{11, 0x18}}), true, nullptr,
         {{0, "  -  CEX0 (PCA),  "}, {2, "  -  CEX2 (PCA),  "}, {3, "  -  Unassigned,  "}}},
        {"a CEX field of 7 gives no CEX", PortIO({{11, 0x38}, {12, 0x02}}), true, nullptr, {{0, "  -  T0 (Timer0), "}}},
        {"UART1 after SMBus, CNVSTR0 before CNVSTR2", PortIO({{11, 0x01}, {14, 0x05}, {13, 0x04}, {12, 0x80}}), true,
         nullptr,
         {{0, "  -  SDA (SMBus), "}, {2, "  -  TX1 (UART1), "}, {4, "  -  SYSCLK,      "}, {5, "  -  CNVSTR0,     "},
          {6, "  -  CNVSTR2,     "}}},
        {"multiplexed low-port memory skips P0.5 to P0.7", PortIO({{11, 0x04}, {12, 0x06}, {14, 0x02}}), true,
         &multiplexed,
         {{3, "  -  INT0 (Tmr0), "}, {5, "  -  Skipped,     "}, {7, "  -  Skipped,     "}, {8, "  -  Unassigned,  "}}},
        {"non-multiplexed: P0.6 and P0.7", PortIO({{12, 0x7E}, {14, 0x02}}), true, &nonMultiplexed,
         {{4, "  -  T2 (Timer2), "}, {5, "  -  T2EX (Tmr2), "}, {6, "  -  Skipped,     "}, {7, "  -  Skipped,     "}}},
        {"memory bit clear: no pin skipped", PortIO({{12, 0xFE}}), true, &multiplexed,
         {{5, "  -  T2EX (Tmr2), "}, {6, "  -  SYSCLK,      "}}},
    };
    for (const PinCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CString> signals =
            pages::BudgetPinSignals(ostrel::CrossbarBinding(), c.portIO, c.fourWire, 32, c.emi);
        // The checks below index up to pin 31, so a shorter list has to end the test here.
        ASSERT_EQ(signals.size(), 32u);
        for (const auto& [pin, text] : c.signals) EXPECT_EQ(std::string(signals[size_t(pin)].c_str()), text) << pin;
    }
}

TEST(OstrelCrossbar, PinTableLinesAndPageSwitch) {
    // UART0 is on, bit 0 of position 4 makes P1.0 push-pull, and the cleared bit 1 of position 1
    // makes P2.1 analog.
    const Periph portIO = PortIO({{11, 0x04}, {4, 0x01}, {1, 0xFD}});
    // The last argument picks the language of the table: 0 writes C, 1 writes assembler.
    const std::string c = pages::BudgetPinTable(ostrel::CrossbarBinding(), portIO, true, 32, 0).c_str();
    // Calling rfind with position 0 can match nowhere but at the start, so this is a starts-with
    // check.
    EXPECT_EQ(c.rfind("    // P0.0  -  TX0 (UART0), Open-Drain, Digital\r\n", 0), 0u);
    // The searched text runs across a port boundary to pin down the blank line between P0.7 and
    // P1.0.
    EXPECT_NE(c.find("    // P0.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    // P1.0  -  Unassigned,  Push-Pull,  Digital\r\n"),
              std::string::npos);
    EXPECT_NE(c.find("    // P2.1  -  Skipped,     Open-Drain, Analog\r\n"), std::string::npos);
    const std::string end = "    // P3.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    SFRPAGE   = CONFIG_PAGE;\r\n";
    EXPECT_EQ(c.substr(c.size() - end.size()), end);
    const std::string a = pages::BudgetPinTable(ostrel::CrossbarBinding(), portIO, true, 32, 1).c_str();
    EXPECT_EQ(a.rfind("    ; P0.0  -  TX0 (UART0), Open-Drain, Digital\r\n", 0), 0u);
    const std::string asmEnd = "    ; P3.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
    EXPECT_EQ(a.substr(a.size() - asmEnd.size()), asmEnd);
}

} // namespace
