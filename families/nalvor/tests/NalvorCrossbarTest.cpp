// The Nalvor crossbar table in full (priority order, boxes, enable bits, grid rows, pin-table
// texts, pin buttons), and the pin table that OK writes for register states.
#include "PortIOPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pages::BudgetGroup;

struct GroupCase {
    UINT box;
    const char* caption;
    int reg;
    BYTE mask;
    std::vector<std::string> rows, texts;
    BudgetGroup::Kind kind = BudgetGroup::Plain;
};

TEST(NalvorCrossbar, SignalTableInPriorityOrder) {
    const GroupCase expected[] = {
        {4149, "UART0", 10, 0x04, {"TX0", "RX0"}, {"  -  TX0 (UART0), ", "  -  RX0 (UART0), "}},
        {4150, "SPI0", 10, 0x02, {"SCK", "MISO", "MOSI", "NSS"},
         {"  -  SCK  (SPI0), ", "  -  MISO (SPI0), ", "  -  MOSI (SPI0), ", "  -  NSS  (SPI0), "}, BudgetGroup::Spi},
        {4151, "SMBus", 10, 0x01, {"SDA", "SCL"}, {"  -  SDA (SMBus), ", "  -  SCL (SMBus), "}},
        {4156, "UART1", 13, 0x04, {"TX1", "RX1"}, {"  -  TX1 (UART1), ", "  -  RX1 (UART1), "}},
        {0, "", 10, 0x38, {"CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "CEX5"},
         {"  -  CEX0 (PCA),  ", "  -  CEX1 (PCA),  ", "  -  CEX2 (PCA),  ", "  -  CEX3 (PCA),  ", "  -  CEX4 (PCA),  ",
          "  -  CEX5 (PCA),  "},
         BudgetGroup::Pca},
        {4194, "", 10, 0x40, {"ECI"}, {"  -  ECI,         "}},
        {4152, "CP0", 10, 0x80, {"CP0"}, {"  -  CP0 (Cmpr0), "}},
        {4189, "CP1", 11, 0x01, {"CP1"}, {"  -  CP1 (Cmpr1), "}},
        {4205, "CP2", 12, 0x08, {"CP2"}, {"  -  CP2 (Cmpr2), "}},
        {4195, "Timer 0", 11, 0x02, {"T0"}, {"  -  T0 (Timer0), "}},
        {4213, "", 11, 0x04, {"/INT0"}, {"  -  INT0 (Tmr0), "}},
        {4197, "Timer 1", 11, 0x08, {"T1"}, {"  -  T1 (Timer1), "}},
        {4215, "", 11, 0x10, {"/INT1"}, {"  -  INT1 (Tmr1), "}},
        {4207, "Timer 2", 11, 0x20, {"T2"}, {"  -  T2 (Timer2), "}},
        {4217, "", 11, 0x40, {"T2EX"}, {"  -  T2EX (Tmr2), "}},
        {4208, "Timer 3", 12, 0x01, {"T3"}, {"  -  T3 (Timer3), "}},
        {4219, "", 12, 0x02, {"T3EX"}, {"  -  T3EX (Tmr3), "}},
        {4210, "Timer 4", 13, 0x08, {"T4"}, {"  -  T4 (Timer4), "}},
        {4221, "", 13, 0x10, {"T4EX"}, {"  -  T4EX (Tmr4), "}},
        {4153, "SYSCLK", 11, 0x80, {"/SYSCLK"}, {"  -  SYSCLK,      "}},
        {4223, "CNVSTR2", 12, 0x04, {"CNVSTR2"}, {"  -  CNVSTR2,     "}},
    };
    const pages::BudgetCrossbarBinding& b = nalvor::CrossbarBinding();
    ASSERT_EQ(b.groups.size(), std::size(expected));
    for (size_t i = 0; i < b.groups.size(); ++i) {
        SCOPED_TRACE(i);
        const BudgetGroup& g = b.groups[i];
        const GroupCase& e = expected[i];
        EXPECT_EQ(g.box, e.box);
        EXPECT_EQ(std::string(g.caption), e.caption);
        EXPECT_EQ(g.reg, e.reg);
        EXPECT_EQ(g.mask, e.mask);
        EXPECT_EQ(g.kind, e.kind);
        EXPECT_EQ(std::vector<std::string>(g.rows.begin(), g.rows.end()), e.rows);
        EXPECT_EQ(std::vector<std::string>(g.texts.begin(), g.texts.end()), e.texts);
    }
    const UINT cex[6] = {4190, 4191, 4192, 4201, 4202, 4203};
    EXPECT_TRUE(std::equal(std::begin(cex), std::end(cex), b.cexBoxes));
    EXPECT_EQ(b.pcaShift, 3);
    EXPECT_EQ(b.pcaLabel, 4337u);
    EXPECT_EQ(std::string(b.nssThreeWire), "NSS*");
}

TEST(NalvorCrossbar, PinButtonsAndSwitches) {
    struct RowCase {
        int reg, firstPin;
        UINT ids[8];
    };
    const RowCase inputs[] = {{0, 8, {4171, 4172, 4173, 4175, 4187, 4198, 4199, 4200}},
                              {1, 16, {4174, 4176, 4177, 4178, 4179, 4180, 4181, 4182}}};
    const RowCase outputs[] = {{2, 0, {4229, 4231, 4233, 4234, 4235, 4236, 4237, 4239}},
                               {3, 8, {4241, 4242, 4244, 4246, 4248, 4249, 4250, 4251}},
                               {4, 16, {4255, 4258, 4260, 4262, 4265, 4268, 4271, 4273}},
                               {5, 24, {4275, 4277, 4279, 4282, 4284, 4285, 4286, 4288}}};
    const pages::BudgetCrossbarBinding& b = nalvor::CrossbarBinding();
    auto check = [](const std::vector<pages::BudgetPinRow>& rows, const auto& expected) {
        ASSERT_EQ(rows.size(), std::size(expected));
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].reg, expected[i].reg);
            EXPECT_EQ(rows[i].firstPin, expected[i].firstPin);
            EXPECT_TRUE(std::equal(std::begin(expected[i].ids), std::end(expected[i].ids), rows[i].ids));
        }
    };
    check(b.inputRows, inputs);
    check(b.outputRows, outputs);
    EXPECT_EQ(b.extraButton, 4598u);
    EXPECT_EQ(b.extraLabel, 4602u);
    EXPECT_EQ(b.extraReg, 12);
    EXPECT_EQ(b.extraMask, 0x80);
    for (int id : {1, 2, 3, 4}) EXPECT_TRUE(b.hideExtra(id)) << id;
    for (int id : {80, 81, 82, 83}) EXPECT_FALSE(b.hideExtra(id)) << id;
    EXPECT_EQ(b.enableReg, 13);
    EXPECT_EQ(b.enableBox, 4154u);
    EXPECT_EQ(b.weakPullUpBox, 4155u);
    EXPECT_EQ(b.resetCount, 14);
    for (int id : {80, 82, 1, 3}) EXPECT_EQ(b.pinCount(id), 32) << id;
    for (int id : {81, 83, 2, 4}) EXPECT_EQ(b.pinCount(id), 24) << id;
}

// The scrolled page: the same signal table in a window of 16 pins by 16 rows, its own P2 input
// buttons, the 16 output buttons for P0/P1 or P2/P3, the scroll bars, region pictures and texts.
TEST(NalvorCrossbar, ScrolledPageWindowAndButtons) {
    const pages::BudgetCrossbarBinding& full = nalvor::CrossbarBinding();
    const pages::BudgetCrossbarBinding& b = nalvor::ScrolledCrossbarBinding();
    EXPECT_EQ(b.dialogId, 4338u);
    EXPECT_EQ(full.dialogId, 4345u);
    EXPECT_EQ(b.grid, 4148u);
    ASSERT_EQ(b.groups.size(), full.groups.size());
    for (size_t i = 0; i < b.groups.size(); ++i) {
        EXPECT_EQ(b.groups[i].box, full.groups[i].box) << i;
        EXPECT_EQ(b.groups[i].reg, full.groups[i].reg) << i;
        EXPECT_EQ(b.groups[i].mask, full.groups[i].mask) << i;
    }
    EXPECT_EQ(b.hscroll, 4363u);
    EXPECT_EQ(b.vscroll, 4365u);
    EXPECT_EQ(full.hscroll, 0u);
    EXPECT_EQ(b.window.pinStep, 16);
    EXPECT_EQ(b.window.pinColumns, 16);
    EXPECT_EQ(b.window.rowStep, 16);
    EXPECT_EQ(b.window.rowCount, 16);
    struct RowCase {
        int reg, firstPin;
        UINT ids[8];
    };
    const RowCase inputs[] = {{0, 8, {4171, 4172, 4173, 4175, 4187, 4198, 4199, 4200}},
                              {1, 16, {4157, 4158, 4160, 4162, 4165, 4166, 4168, 4170}}};
    const RowCase outputs[] = {{2, 0, {4229, 4231, 4233, 4234, 4235, 4236, 4237, 4239}},
                               {3, 8, {4241, 4242, 4244, 4246, 4248, 4249, 4250, 4251}},
                               {4, 16, {4229, 4231, 4233, 4234, 4235, 4236, 4237, 4239}},
                               {5, 24, {4241, 4242, 4244, 4246, 4248, 4249, 4250, 4251}}};
    auto check = [](const std::vector<pages::BudgetPinRow>& rows, const auto& expected) {
        ASSERT_EQ(rows.size(), std::size(expected));
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].reg, expected[i].reg);
            EXPECT_EQ(rows[i].firstPin, expected[i].firstPin);
            EXPECT_TRUE(std::equal(std::begin(expected[i].ids), std::end(expected[i].ids), rows[i].ids));
        }
    };
    check(b.inputRows, inputs);
    check(b.outputRows, outputs);
    // (h, v) = (0,0), (1,0), (0,1), (1,1).
    const UINT pictures[4] = {4375, 4368, 4371, 4373}, bitmaps[4] = {4341, 4344, 4342, 4343};
    EXPECT_TRUE(std::equal(std::begin(pictures), std::end(pictures), b.regionPictures));
    EXPECT_TRUE(std::equal(std::begin(bitmaps), std::end(bitmaps), b.regionBitmaps));
    EXPECT_EQ(b.windowTexts[0], (std::vector<UINT>{4377, 4379}));
    EXPECT_EQ(b.windowTexts[1], (std::vector<UINT>{4383, 4381, 4385}));
    EXPECT_EQ(b.extraButton, 4598u);
    EXPECT_EQ(b.enableBox, 4154u);
    EXPECT_EQ(b.weakPullUpBox, 4155u);
}

// The port I/O record at reset: P1MDIN and P2MDIN 0xFF, the rest 0.
Periph PortIO(std::initializer_list<std::pair<int, BYTE>> values) {
    Periph p;
    p.regs.resize(14);
    p.regs[0].value = p.regs[0].resetValue = 0xFF;
    p.regs[1].value = p.regs[1].resetValue = 0xFF;
    for (const auto& [pos, value] : values) p.regs[size_t(pos)].value = value;
    return p;
}

struct PinCase {
    const char* name;
    Periph portIO;
    bool fourWire;
    int pinCount;
    std::vector<std::pair<int, std::string>> signals; // pin, text
};

TEST(NalvorCrossbar, PinSignalsWalkThePriorityOrder) {
    const PinCase cases[] = {
        {"nothing", PortIO({}), true, 32, {{0, "  -  Unassigned,  "}, {31, "  -  Unassigned,  "}}},
        {"UART0 and four-wire SPI0", PortIO({{10, 0x06}}), true, 32,
         {{0, "  -  TX0 (UART0), "}, {1, "  -  RX0 (UART0), "}, {5, "  -  NSS  (SPI0), "}, {6, "  -  Unassigned,  "}}},
        {"three-wire SPI0 goes on to SDA", PortIO({{10, 0x03}}), false, 32,
         {{2, "  -  MOSI (SPI0), "}, {3, "  -  SDA (SMBus), "}}},
        {"analog P1.0 between signals", PortIO({{0, 0xFE}, {10, 0x80}, {11, 0x03}}), true, 32,
         {{0, "  -  CP0 (Cmpr0), "}, {1, "  -  CP1 (Cmpr1), "}, {8, "  -  Skipped,     "}}},
        {"three CEX", PortIO({{10, 0x18}}), true, 32,
         {{0, "  -  CEX0 (PCA),  "}, {2, "  -  CEX2 (PCA),  "}, {3, "  -  Unassigned,  "}}},
        {"a CEX field of 7 gives no CEX", PortIO({{10, 0x38}, {11, 0x02}}), true, 32, {{0, "  -  T0 (Timer0), "}}},
        {"UART1 after SMBus, CNVSTR2 last", PortIO({{10, 0x01}, {13, 0x04}, {12, 0x04}, {11, 0x80}}), true, 24,
         {{0, "  -  SDA (SMBus), "}, {2, "  -  TX1 (UART1), "}, {4, "  -  SYSCLK,      "}, {5, "  -  CNVSTR2,     "}}},
    };
    for (const PinCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CString> signals =
            pages::BudgetPinSignals(nalvor::CrossbarBinding(), c.portIO, c.fourWire, c.pinCount);
        ASSERT_EQ(int(signals.size()), c.pinCount);
        for (const auto& [pin, text] : c.signals) EXPECT_EQ(std::string(signals[size_t(pin)].c_str()), text) << pin;
    }
}

TEST(NalvorCrossbar, PinTableLinesAndPageSwitch) {
    const Periph portIO = PortIO({{10, 0x04}, {3, 0x01}, {0, 0xFD}});
    const std::string c = pages::BudgetPinTable(nalvor::CrossbarBinding(), portIO, true, 24, 0).c_str();
    EXPECT_EQ(c.rfind("    // P0.0  -  TX0 (UART0), Open-Drain, Digital\r\n", 0), 0u);
    EXPECT_NE(c.find("    // P0.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    // P1.0  -  Unassigned,  Push-Pull,  Digital\r\n"),
              std::string::npos);
    EXPECT_NE(c.find("    // P1.1  -  Skipped,     Open-Drain, Analog\r\n"), std::string::npos);
    EXPECT_EQ(c.find("P3.0"), std::string::npos);
    const std::string end = "    // P2.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    SFRPAGE   = CONFIG_PAGE;\r\n";
    EXPECT_EQ(c.substr(c.size() - end.size()), end);
    const std::string a = pages::BudgetPinTable(nalvor::CrossbarBinding(), portIO, true, 32, 1).c_str();
    EXPECT_EQ(a.rfind("    ; P0.0  -  TX0 (UART0), Open-Drain, Digital\r\n", 0), 0u);
    const std::string asmEnd = "    ; P3.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
    EXPECT_EQ(a.substr(a.size() - asmEnd.size()), asmEnd);
}

} // namespace
