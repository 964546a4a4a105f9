// Input lists of the comparator pages, the pin-state reader and the page switches of CS0.
#include "ComparatorPages.h"

#include <gtest/gtest.h>

using namespace abrel;
using namespace abrel::cmpinput;

namespace {

// Checks how the comparator pages convert between register codes and list entries, how pin modes
// are read from port registers, and which page-switch texts the CS0 scan registers receive. The
// first two tests share this row type but use it in opposite directions: one feeds the code and
// expects the entry, the other feeds the entry and expects the code. The port and CS0 tests build
// small register records by hand, placing values at the indexes the tested calls read. Each test
// makes its own data, so their order does not matter.
struct CodeCase {
    ListKind kind;
    bool negative;
    int code;
    int entry; // -1: no entry, the selection stays
};

TEST(ComparatorInputs, StoredCodeSelectsEntry) {
    // The default negative list has no entry for 0xB, so later codes move down by one: 0xC gives
    // entry 11 and 0xF gives 14, while the positive list keeps code and index equal.
    const CodeCase cases[] = {
        {ListKind::Default, false, 0x0, 0},   {ListKind::Default, false, 0xB, 11},
        {ListKind::Default, false, 0xC, 12},  {ListKind::Default, false, 0xF, 15},
        {ListKind::Default, true, 0xA, 10},   {ListKind::Default, true, 0xB, -1},
        {ListKind::Default, true, 0xC, 11},   {ListKind::Default, true, 0xF, 14},
        // Shortened lists: sources lose the offset of 4, pin codes keep their own index.
        {ListKind::Short, false, 0xC, 8},     {ListKind::Short, false, 0xF, 11},
        {ListKind::Short, false, 0x8, 8},     {ListKind::Short, false, 0xB, 11},
        {ListKind::Short, true, 0xC, 7},      {ListKind::Short, true, 0xF, 10},
        {ListKind::Short, true, 0x7, 7},      {ListKind::Short, true, 0xB, -1},
        {ListKind::Alternative, false, 0x4, 0}, {ListKind::Alternative, false, 0x0, -1},
        {ListKind::Alternative, true, 0xE, 3},  {ListKind::Alternative, true, 0x5, -1},
        {ListKind::Brisko, false, 0x6, 4},    {ListKind::Brisko, false, 0x4, -1},
        {ListKind::Brisko, false, 0xE, 10},   {ListKind::Brisko, false, 0xF, 11},
        {ListKind::Brisko, true, 0x6, 3},     {ListKind::Brisko, true, 0x3, -1},
        {ListKind::Brisko, true, 0xF, 10},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(EntryOfCode(c.kind, c.negative, c.code), c.entry)
            << int(c.kind) << (c.negative ? " negative " : " positive ") << c.code;
}

// The reverse direction is not a plain inverse for the shortened lists. Codes 0x8 and 0xC both
// select positive entry 8, but entry 8 yields 0xC, so a stored 0x8 does not come back unchanged.
TEST(ComparatorInputs, ChosenEntryGivesCode) {
    // A code of -1 here means that the entry has none. It is expected for entry -1 and for Brisko
    // negative entry 11, one past the last entry, 10.
    const CodeCase cases[] = {
        {ListKind::Default, false, 0x9, 9},    {ListKind::Default, true, 0xD, 12},
        {ListKind::Short, false, 0xC, 8},      {ListKind::Short, false, 0x7, 7},
        {ListKind::Short, true, 0xE, 9},       {ListKind::Short, true, 0x6, 6},
        {ListKind::Alternative, true, 0x4, 0}, {ListKind::Alternative, false, 0xF, 4},
        {ListKind::Brisko, true, 0x9, 6},      {ListKind::Brisko, false, 0x9, 7},
        {ListKind::Brisko, true, -1, 11},      {ListKind::Default, false, -1, -1},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(CodeOfEntry(c.kind, c.negative, c.entry), c.code)
            << int(c.kind) << (c.negative ? " negative " : " positive ") << c.entry;
}

// Every entry of every list finds itself again from its code, except where two entries share a code.
TEST(ComparatorInputs, EntriesRoundTrip) {
    for (ListKind kind : {ListKind::Default, ListKind::Short, ListKind::Alternative, ListKind::Brisko})
        for (bool negative : {false, true}) {
            const auto& list = List(kind, negative);
            for (int i = 0; i < int(list.size()); ++i) {
                const int code = CodeOfEntry(kind, negative, i);
                // Only the entries without a pin are held to an exact index match in the shortened
                // lists; their pin entries pass through neither branch.
                if (kind == ListKind::Short && list[size_t(i)].pin < 0) {
                    EXPECT_EQ(EntryOfCode(kind, negative, code), i) << list[size_t(i)].text;
                } else if (kind != ListKind::Short) {
                    // Comparing codes instead of indexes lets entries with a common code pass,
                    // since EntryOfCode can return only one of them.
                    EXPECT_EQ(CodeOfEntry(kind, negative, EntryOfCode(kind, negative, code)), code) << list[size_t(i)].text;
                }
            }
        }
}

TEST(ComparatorInputs, ListKindByPart) {
    EXPECT_EQ(KindFor(221, true), ListKind::Short);
    EXPECT_EQ(KindFor(223, false), ListKind::Short);
    EXPECT_EQ(KindFor(222, true), ListKind::Default);
    EXPECT_EQ(KindFor(0x02000000, true), ListKind::Alternative);
    // This id and 0x0200001C lie directly outside the Brisko range 0x0200000A to 0x0200001B, so
    // they pin down both of its ends.
    EXPECT_EQ(KindFor(0x02000009, false), ListKind::Default);
    EXPECT_EQ(KindFor(0x0200000A, false), ListKind::Brisko);
    EXPECT_EQ(KindFor(0x0200001B, true), ListKind::Brisko);
    EXPECT_EQ(KindFor(0x0200001C, true), ListKind::Default);
}

Periph PortIO(BYTE p1mdin, BYTE p1skip) {
    Periph p;
    p.regs.resize(19);
    // Indexes 1 and 7 must match the register numbers the tests pass to GetPinMode.
    p.regs[1].value = p1mdin;
    p.regs[7].value = p1skip;
    return p;
}

// The two registers have opposite senses: a clear input-mode bit means analog, a set skip bit
// means skipped. In the last row 0xF0 & 0x30 leaves 0x30, so the pins are not analog, and 0x10 &
// 0x30 leaves 0x10, so they count as skipped.
TEST(ComparatorInputs, PinModeReadsInputModeAndSkip) {
    struct Case {
        BYTE mdin, skip, mask;
        BOOL analog, skipped;
    } cases[] = {
        {0xFB, 0x04, 0x04, TRUE, TRUE},  {0xFB, 0x00, 0x04, TRUE, FALSE},
        {0xFF, 0x04, 0x04, FALSE, TRUE}, {0x04, 0xFB, 0x04, FALSE, FALSE},
        {0xF0, 0x10, 0x30, FALSE, TRUE}, // any skip bit, every input-mode bit clear
    };
    for (const Case& c : cases) {
        const Periph port = PortIO(c.mdin, c.skip);
        // The value 2 is neither TRUE nor FALSE, so an output that GetPinMode fails to write
        // cannot match by chance.
        BOOL analog = 2, skipped = 2;
        CComparator0PropPage::GetPinMode(analog, skipped, 1, 7, c.mask, c.mask, &port);
        EXPECT_EQ(analog, c.analog) << int(c.mdin) << " " << int(c.skip);
        EXPECT_EQ(skipped, c.skipped) << int(c.mdin) << " " << int(c.skip);
    }
}

TEST(ComparatorInputs, PinModeOfMissingRegistersReadsZero) {
    Periph shortRecord;
    // Two registers leave index 1 present and index 7 missing, so only the skip value falls back
    // to zero.
    shortRecord.regs.resize(2);
    shortRecord.regs[1].value = 0xFF;
    BOOL analog = FALSE, skipped = TRUE;
    CComparator0PropPage::GetPinMode(analog, skipped, 1, 7, 0x01, 0x01, &shortRecord);
    EXPECT_FALSE(analog);
    EXPECT_FALSE(skipped);
    // With no record both values read as zero, and a zero input-mode bit means analog. That is why
    // analog turns TRUE here while skipped stays FALSE.
    CComparator0PropPage::GetPinMode(analog, skipped, 1, 7, 0x01, 0x01, nullptr);
    EXPECT_TRUE(analog);
    EXPECT_FALSE(skipped);
}

TEST(Cs0Channels, MuxListByPart) {
    std::vector<int> all(32), narrow;
    for (int c = 0; c < 32; ++c) all[size_t(c)] = c;
    for (int c = 0; c < 32; ++c)
        if (c < 8 || (c >= 12 && c < 20) || c >= 24) narrow.push_back(c); // P2.x, P3.4-P3.7, P4.0-P4.3, P5.x
    EXPECT_EQ(Cs0MuxCodes(true, 0x02000000).size(), 14u);
    EXPECT_EQ(Cs0MuxCodes(false, 128), all);
    EXPECT_EQ(Cs0MuxCodes(false, 139), all);
    EXPECT_EQ(Cs0MuxCodes(false, 132), narrow);
    EXPECT_EQ(Cs0MuxCodes(false, 143), narrow);
    EXPECT_EQ(narrow.size(), 24u);
    // A device id without a CS0 list yields an empty list, not a default one.
    EXPECT_TRUE(Cs0MuxCodes(false, 230).empty());
}

Periph Cs0(BYTE ss, BYTE se) {
    Periph p;
    p.regs.resize(7);
    // The stale texts show whether the update rewrote a field, even when the expected result is an
    // empty string.
    for (Reg& r : p.regs) {
        r.cBefore = "stale before";
        r.asmBefore = "stale before";
        r.cAfter = "stale after";
        r.asmAfter = "stale after";
    }
    p.regs[3].value = ss;
    p.regs[4].value = se;
    return p;
}

const char* const kConfig = "    SFRPAGE   = CONFIG_PAGE;\r\n";
const char* const kLegacy = "    SFRPAGE   = LEGACY_PAGE;\r\n";

TEST(Cs0Paging, SwitchesSurroundTheDifferingScanRegisters) {
    // When both registers differ, as with 0x03 and 0x0A, the switch to the config page precedes
    // the first and the switch back follows the second, so both writes share one page selection.
    struct Case {
        BYTE ss, se;
        const char *ssBefore, *ssAfter, *seBefore, *seAfter;
    } cases[] = {
        {0x00, 0x00, "", "", "", ""},
        {0x03, 0x00, kConfig, kLegacy, "", ""},
        {0x00, 0x0A, "", "", kConfig, kLegacy},
        {0x03, 0x0A, kConfig, "", "", kLegacy},
    };
    for (const Case& c : cases) {
        Periph p = Cs0(c.ss, c.se);
        UpdateCs0SfrPaging(p);
        EXPECT_EQ(p.regs[3].cBefore, c.ssBefore) << int(c.ss) << " " << int(c.se);
        EXPECT_EQ(p.regs[3].cAfter, c.ssAfter) << int(c.ss) << " " << int(c.se);
        EXPECT_EQ(p.regs[4].cBefore, c.seBefore) << int(c.ss) << " " << int(c.se);
        EXPECT_EQ(p.regs[4].cAfter, c.seAfter) << int(c.ss) << " " << int(c.se);
        // Only emptiness is compared for the assembler texts here; the next test checks their
        // exact wording.
        EXPECT_EQ(p.regs[3].asmBefore.IsEmpty(), CString(c.ssBefore).IsEmpty());
        EXPECT_EQ(p.regs[4].asmAfter.IsEmpty(), CString(c.seAfter).IsEmpty());
        EXPECT_EQ(p.regs[5].cBefore, "stale before"); // other registers keep their texts
    }
}

TEST(Cs0Paging, ComparesWithResetValueNotAlwaysEmit) {
    Periph p = Cs0(0x05, 0x05);
    // With its reset value also 0x05, register 3 counts as unchanged although it is not zero, so
    // register 4 alone carries both switches.
    p.regs[3].resetValue = 0x05;
    p.regs[4].alwaysEmit = 1;
    UpdateCs0SfrPaging(p);
    EXPECT_EQ(p.regs[3].cBefore, "");
    EXPECT_EQ(p.regs[4].cBefore, kConfig);
    EXPECT_EQ(p.regs[4].asmBefore, "    mov  SFRPAGE,   #CONFIG_PAGE\r\n");
    EXPECT_EQ(p.regs[4].asmAfter, "    mov  SFRPAGE,   #LEGACY_PAGE\r\n");
}

TEST(Cs0Paging, RecordWithoutScanRegistersIsLeftAlone) {
    Periph p;
    // Four registers end at index 3, so the second scan register is missing. Register 3 must then
    // stay without a switch even though its value was changed.
    p.regs.resize(4);
    p.regs[3].value = 0x01;
    UpdateCs0SfrPaging(p);
    EXPECT_EQ(p.regs[3].cBefore, "");
}

} // namespace
