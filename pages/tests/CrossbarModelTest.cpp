// The table-driven crossbar model on a four-pin table: a fixed-pin signal, a signal with a range,
// a two-output count field and a signal that takes no pin, with a skip and two mode bits per pin.
#include "CrossbarSignalList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pages::xbar;

namespace {

enum { MDIN = 0, MDOUT = 1, SKIP = 2, XBR = 3, XBR2 = 4 };
enum { A = 100, B = 101, C0 = 102, C1 = 103, D = 104, kSkip = 110, kMode = 120, kOutput = 130 };

struct Tiny {
    CrossbarSignalList list;
    CrossbarModel model{list, Rules()};
    Periph io;

    static CrossbarRules Rules() {
        CrossbarRules r;
        r.enableReg = XBR2;
        r.enableBox = 140;
        r.weakPullUpBox = 141;
        r.usedRegs = {XBR, MDOUT};
        r.pagedFirst = 0;
        r.pagedLast = 3;
        return r;
    }

    Tiny(BYTE xbr, BYTE skip) {
        list.SetPinCount(4);
        list.AddSignal("A", 0, 1, 1, A, "A", XBR, 0x01);
        list.AddSignal("B", 1, 0, 3, B, "B", XBR, 0x02);
        list.AddSignalWithMinimum("C0", 2, 0, 3, C0, "0", XBR, 0x0C, 4);
        list.AddSignalWithMinimum("C1", 3, 0, 3, C1, "1", XBR, 0x0C, 8);
        list.AddSignal("D*", 4, kNoPin, kNoPin, D, "D", XBR, 0x10);
        for (int pin = 0; pin < 4; ++pin) {
            const BYTE bit = BYTE(1 << pin);
            list.AddSkipBit("Skipped", 0, pin, pin, kSkip + pin, "S", SKIP, bit);
            list.AddPinBit(kMode + pin, MDIN, bit);
            list.AddOutputPinBit(kOutput + pin, MDOUT, bit);
        }
        const BYTE resets[] = {0x0F, 0, 0, 0, 0};
        for (int i = 0; i < 5; ++i) {
            Reg r;
            r.index = i;
            r.resetValue = resets[i];
            r.value = i == XBR ? xbr : i == SKIP ? skip : resets[i];
            io.regs.push_back(r);
        }
    }

    std::string Pins() {
        model.Decode(io);
        std::string s;
        for (const PinAssignment& p : list.pins) s += p.free ? "-" : p.label.c_str();
        return s;
    }
};

TEST(CrossbarModelTiny, DecodeWalk) {
    // Pin by pin: the label of what took it ("S" a skip bit, "0"/"1" the count field's outputs).
    const struct { BYTE xbr, skip; const char* pins; } cases[] = {
        {0x00, 0x00, "----"},
        {0x01, 0x00, "-A--"},
        {0x03, 0x00, "BA--"},
        {0x03, 0x01, "SAB-"}, // the skipped pin first; B passes it
        {0x0B, 0x00, "BA01"}, // field 8: two outputs
        {0x0F, 0x00, "BA01"}, // field 12, past the last minimum: both still on
        {0x07, 0x00, "BA0-"}, // field 4: one output
        {0x1B, 0x04, "BAS0"}, // D takes no pin; output 1 finds none left and is left out
        {0x01, 0x02, "-S--"}, // A's one pin skipped: A gets none
    };
    for (const auto& c : cases) {
        Tiny t(c.xbr, c.skip);
        EXPECT_EQ(t.Pins(), c.pins) << int(c.xbr) << " " << int(c.skip);
    }
}

TEST(CrossbarModelTiny, EnableTestAndCountFieldWrites) {
    const struct { BYTE xbr, skip; int id; bool can; } cases[] = {
        {0x03, 0x00, C1, true},        // C0 and C1 take pins 2 and 3
        {0x0B, 0x00, kSkip + 0, false}, // skipping P0.0 leaves C1 without a pin
        {0x0B, 0x00, D, true},          // a signal that takes no pin always fits
        {0x03, 0x04, C1, false},        // P0.2 skipped: output 1 finds no pin
        {0x00, 0x02, A, false},         // A's only pin is skipped
        {0x03, 0x01, kSkip + 1, false}, // skipping A's pin
        {0x01, 0x00, kSkip + 0, true},
    };
    for (const auto& c : cases) {
        Tiny t(c.xbr, c.skip);
        const auto signal = t.list.FindByControl(c.id);
        const auto skip = t.list.FindSkipByControl(c.id);
        const CrossbarSignal& r = signal.empty() ? skip.front() : signal.front();
        EXPECT_EQ(t.model.CanEnableSignal(r, t.io), c.can) << c.id << " " << int(c.xbr);
        EXPECT_EQ(t.io.regs[XBR].value, c.xbr); // put back
    }

    Tiny t(0x00, 0x00);
    EXPECT_TRUE(t.model.OnSignalCheck(C1, true, t.io));
    EXPECT_EQ(t.io.regs[XBR].value, 0x08);
    EXPECT_TRUE(t.model.OnSignalCheck(C1, false, t.io));
    EXPECT_EQ(t.io.regs[XBR].value, 0x04);
    EXPECT_TRUE(t.model.OnSignalCheck(C0, false, t.io));
    EXPECT_EQ(t.io.regs[XBR].value, 0x00);
    EXPECT_FALSE(t.model.OnSignalCheck(A, true, t.io));
    EXPECT_EQ(t.io.regs[XBR].value, 0x01);
    EXPECT_EQ(t.model.OnPinButton(kMode + 2, false, t.io), std::string("A"));
    EXPECT_EQ(t.io.regs[MDIN].value, 0x0B);
    EXPECT_EQ(t.model.OnOutputModeButton(kOutput + 3, true, t.io), std::string("P"));
    EXPECT_EQ(t.io.regs[MDOUT].value, 0x08);
    EXPECT_EQ(t.model.OnPinButton(999, true, t.io), nullptr);
    EXPECT_TRUE(t.model.NeedsCrossbarQuestion(t.io));
    // Paging over positions 0-3: MDIN first, XBR last; XBR2 (position 4) outside.
    EXPECT_EQ(t.io.regs[MDIN].cBefore, "    SFRPAGE   = CONFIG_PAGE;\r\n");
    EXPECT_EQ(t.io.regs[XBR].cAfter, "    SFRPAGE   = ACTIVE_PAGE;\r\n");
    t.model.EnableCrossbar(t.io);
    EXPECT_EQ(t.io.regs[XBR2].value, 0x40);
    EXPECT_EQ(t.io.regs[XBR2].cBefore + t.io.regs[XBR2].cAfter, "");
    EXPECT_FALSE(t.model.NeedsCrossbarQuestion(t.io));
}

} // namespace
