// The converter input tables: lookups by list index and by multiplexer code, the default entry
// of a failed lookup, and the registers an entry's pin takes.
#include "MuxInputTable.h"

#include <gtest/gtest.h>

namespace {

using pages::MuxInput;
using pages::MuxInputTable;

// A lookup by list index and one by multiplexer code return the same kind of entry. When two
// entries share a code, the one added first wins, so code 1 finds "P2.1" at index 1 and not
// "Again" at index 3.
TEST(MuxInputTable, LookupsFirstMatchAndDefault) {
    MuxInputTable t;
    t.Add(0, "P2.0", 0, 2, 0x01, 12, 0x01);
    t.Add(1, "P2.1", 1, 2, 0x02, 12, 0x02);
    t.Add(2, "Temp Sensor", 30, 255, 0, 255, 0);
    t.Add(3, "Again", 1, 4, 0x80, 255, 0); // the same code as list index 1
    struct Case {
        bool byIndex;
        BYTE key;
        int listIndex;
        const char* name;
        int code;
    };
    // List index 255 marks a failed lookup. The code cannot, because a miss reports code 0, which
    // is also the real code of "P2.0".
    const Case cases[] = {
        {true, 0, 0, "P2.0", 0},    {true, 2, 2, "Temp Sensor", 30}, {true, 3, 3, "Again", 1},
        {true, 4, 255, "", 0},      {true, 255, 255, "", 0},         {false, 30, 2, "Temp Sensor", 30},
        {false, 1, 1, "P2.1", 1},   {false, 16, 255, "", 0},         {false, 0, 0, "P2.0", 0},
    };
    for (const Case& c : cases) {
        const MuxInput e = c.byIndex ? t.FindByIndex(c.key) : t.FindByMux(c.key);
        EXPECT_EQ(e.listIndex, c.listIndex) << int(c.key);
        EXPECT_EQ(CString(e.name), CString(c.name)) << int(c.key);
        EXPECT_EQ(e.muxCode, c.code) << int(c.key);
    }
    const MuxInput none = t.FindByMux(99);
    EXPECT_EQ(none.inputModeReg, 0);
    EXPECT_EQ(none.inputModeMask, 0);
    EXPECT_EQ(none.skipReg, 0);
    EXPECT_EQ(none.skipMask, 0);
}

TEST(MuxInputTable, PinRegistersAndMode) {
    MuxInputTable t;
    // P0MDIN..P4MDIN at 0-4, P0SKIP..P3SKIP at 10-13: port 4 has no skip register.
    pages::AddMuxInput(t, "P2.0", 0, 0, 10, 4);
    // Mode position is 0 + 4 and the mask 1 << 3 = 0x08. The skip position would be 10 + 4 = 14,
    // past P3SKIP, so the entry gets kNoRegister and an empty mask.
    pages::AddMuxInput(t, "P4.3", 12, 0, 10, 4);
    pages::AddMuxInput(t, "VDD", 31, 0, 10, 4);
    // AddMuxInput takes no list index: entries are numbered in the order added, so this fourth one
    // gets 3.
    pages::AddMuxInput(t, "P0.6", 7, 0, 10, 4);
    const MuxInput p20 = t.FindByIndex(0), p43 = t.FindByIndex(1), vdd = t.FindByIndex(2), p06 = t.FindByMux(7);
    EXPECT_EQ(p20.inputModeReg, 2);
    EXPECT_EQ(p20.inputModeMask, 0x01);
    EXPECT_EQ(p20.skipReg, 12);
    EXPECT_EQ(p20.skipMask, 0x01);
    EXPECT_EQ(p43.inputModeReg, 4);
    EXPECT_EQ(p43.inputModeMask, 0x08);
    EXPECT_EQ(p43.skipReg, pages::kNoRegister);
    EXPECT_EQ(p43.skipMask, 0);
    EXPECT_EQ(vdd.inputModeReg, pages::kNoRegister);
    EXPECT_EQ(vdd.skipReg, pages::kNoRegister);
    EXPECT_EQ(p06.listIndex, 3);

    Periph io;
    for (int i = 0; i < 14; ++i) io.regs.push_back(Reg{});
    struct Case {
        MuxInput input;
        BYTE mdin, skip; // the values of the input's port registers
        bool analog, skipped;
    };
    // A clear mode bit means analog and a set skip bit means skipped: for P2.0, 0xFE & 0x01 is 0,
    // hence analog. An input without a skip register counts as skipped, while the default entry's
    // empty masks give analog but not skipped.
    const Case cases[] = {
        {p20, 0xFE, 0x01, true, true},   {p20, 0xFF, 0x01, false, true}, {p20, 0x00, 0xFE, true, false},
        {p43, 0xF7, 0x00, true, true},   {p43, 0x08, 0x00, false, true}, {vdd, 0xFF, 0x00, true, true},
        {MuxInput{}, 0xFF, 0xFF, true, false},
    };
    for (const Case& c : cases) {
        for (Reg& r : io.regs) r.value = 0;
        // VDD has no port, so its values go to port 0, where they must not affect the result.
        const int port = c.input.inputModeReg < 5 ? c.input.inputModeReg : 0;
        io.regs[size_t(port)].value = c.mdin;
        // Port 4 would index position 14 of a 14-register record.
        if (port < 4) io.regs[size_t(10 + port)].value = c.skip;
        const pages::PinMode mode = pages::MuxInputPinMode(&io, c.input);
        EXPECT_EQ(mode.analog, c.analog) << CString(c.input.name);
        EXPECT_EQ(mode.skipped, c.skipped) << CString(c.input.name);
    }
}

} // namespace
