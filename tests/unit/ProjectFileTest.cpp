/*
 * Fixes the byte layout of project files by comparing StoreProject and LoadProject with byte
 * sequences put together by hand through Bytes. SampleProject supplies the project for the store
 * tests, while the load tests mostly build their own input. Those inputs cover the short device
 * id, the version limit, repeated ids, unusual values and files that end too soon.
 */
#include "TestHost.h"

#include <gtest/gtest.h>

namespace {

const std::string kCompilerDefs = "#include \"compiler_defs.h\"\r\n";

// Holds one peripheral with a register and one with nothing but its id, so both a filled and an
// empty record get written. The map key and the id have to agree, and the expected bytes list 4
// before 7.
LoadedProject SampleProject() {
    LoadedProject p;
    p.deviceId = 233;
    int clocks[5] = {2500000, 24500000, 20000000, 0, 0};
    std::copy(clocks, clocks + 5, p.clocks);
    p.data.cInclude = kCompilerDefs.c_str();
    p.data.headerName = "Abrel04_defs";
    Periph uart;
    uart.id = 4;
    uart.cHeader = "void UART_Init()\r\n{";
    uart.asmHeader = "UART_Init:\r\n";
    uart.cFooter = "}";
    uart.asmFooter = "    ret";
    Reg scon;
    scon.index = 0;
    scon.name = "SCON0";
    scon.value = 0x10;
    uart.regs.push_back(scon);
    p.data.periphs[4] = uart;
    Periph empty;
    empty.id = 7;
    p.data.periphs[7] = empty;
    return p;
}

} // namespace

TEST(ProjectFile, StoreWritesHeaderThenDeviceData) {
    LoadedProject p = SampleProject();
    Bytes want;
    // The byte 0xFF announces a four-byte device id, 233 here. The format version 4.21 follows as
    // two integers.
    want.u8(0xFF).i32(233).i32(4).i32(21);
    for (int c : {2500000, 24500000, 20000000, 0, 0}) want.i32(c);
    // After the five texts come the code format, 0, and the number of peripherals, 2.
    want.text(kCompilerDefs).text("").text("").text("").text("Abrel04_defs").i32(0).i32(2);
    want.i32(4).text("void UART_Init()\r\n{").text("UART_Init:\r\n").text("").text("").i32(1);
    want.reg(0, "SCON0", 0x10, 0x00).text("}").text("    ret");
    // A peripheral without content is still written in full: its id, four empty texts, a register
    // count of 0 and two empty footers.
    want.i32(7).text("").text("").text("").text("").i32(0).text("").text("");
    EXPECT_EQ(StoreProject(p), want.v);
}

TEST(ProjectFile, StoreLoadStoreGivesTheSameBytes) {
    LoadedProject p = SampleProject();
    // In MFC's archive format a text of 300 bytes needs a two-byte length and one of 0xFFFE bytes
    // a four-byte length, so both longer prefixes are covered.
    p.data.periphs[4].regs[0].cBefore = CString(std::string(300, 'b').c_str());
    p.data.periphs[4].cPrefix = CString(std::string(0xFFFE, 'p'));
    p.data.periphs[4].regs[0].emitOr = 1;
    p.data.periphs[4].regs[0].alwaysEmit = 1;
    p.data.codeFormat = 1;
    std::vector<BYTE> first = StoreProject(p);
    LoadedProject back;
    LoadProject(first, back);
    EXPECT_EQ(back.deviceId, 233);
    // SampleProject sets no version itself; the stored file carries 4.21 and the load brings it
    // back.
    EXPECT_EQ(back.data.versionMajor, 4);
    EXPECT_EQ(back.data.versionMinor, 21);
    EXPECT_EQ(back.data.periphs.size(), 2u);
    EXPECT_TRUE(back.data.periphs[7].regs.empty());
    // Comparing the second store with the first also covers the fields that are not checked one by
    // one above.
    EXPECT_EQ(StoreProject(back), first);
}

// The two flags of a register record differ, so a swapped pair shows in the bytes and in the load.
TEST(ProjectFile, RegisterRecordEndsWithValueResetEmitOrAlwaysEmit) {
    // Builds a complete file with one register, leaving only the two flags open.
    auto file = [](int emitOr, int alwaysEmit) {
        Bytes b;
        b.u8(0xFF).i32(233).i32(4).i32(21);
        for (int c : {2500000, 24500000, 20000000, 0, 0}) b.i32(c);
        b.text(kCompilerDefs).text("").text("").text("").text("Abrel04_defs").i32(0).i32(1);
        b.i32(4).text("void UART_Init()\r\n{").text("UART_Init:\r\n").text("").text("").i32(1);
        // The register is spelt out field by field: index, name, four texts, then value and reset
        // value as single bytes and the flags as four-byte integers. Using 0x10 and 0x20 makes a
        // swap of the two bytes visible too.
        b.i32(0).text("SCON0").text("").text("").text("").text("");
        b.u8(0x10).u8(0x20).i32(emitOr).i32(alwaysEmit);
        b.text("}").text("    ret");
        return b.v;
    };
    LoadedProject p = SampleProject();
    // The file built above announces one peripheral, so the empty one has to go before the bytes
    // can match.
    p.data.periphs.erase(7);
    Reg& r = p.data.periphs[4].regs[0];
    r.resetValue = 0x20;
    r.emitOr = 1;
    EXPECT_EQ(StoreProject(p), file(1, 0));

    // One flag is always the opposite of the other: 0 and 1 first, then 1 and 0.
    for (int emitOr : {0, 1}) {
        LoadedProject back;
        LoadProject(file(emitOr, 1 - emitOr), back);
        const Reg& loaded = back.data.periphs[4].regs[0];
        EXPECT_EQ(loaded.value, 0x10);
        EXPECT_EQ(loaded.resetValue, 0x20);
        EXPECT_EQ(loaded.emitOr, emitOr);
        EXPECT_EQ(loaded.alwaysEmit, 1 - emitOr);
    }
}

TEST(ProjectFile, FirstByteOtherThanFFIsTheWholeDeviceId) {
    Bytes b;
    // 0x2A is not 0xFF, so it is the device id itself, 42, and the version follows at once with no
    // four-byte id between.
    b.u8(0x2A).i32(4).i32(21);
    // The clocks are 0 to 4, so each value tells its own position.
    for (int i = 0; i < 5; ++i) b.i32(i);
    b.text("").text("").text("").text("").text("Corvish01").i32(1).i32(0);
    LoadedProject p;
    LoadProject(b.v, p);
    EXPECT_EQ(p.deviceId, 42);
    EXPECT_EQ(p.clocks[4], 4);
    EXPECT_EQ(p.data.headerName, "Corvish01");
    EXPECT_EQ(p.data.codeFormat, 1);
}

// Versions up to 4.21 are accepted, with the major number deciding first: 2.31 and 0.99 pass
// although their minor numbers exceed 21, while 4.22 and 5.0 are refused.
TEST(ProjectFile, VersionCheck) {
    struct Case {
        int major, minor;
        bool accepted;
    } cases[] = {{4, 21, true}, {4, 22, false}, {5, 0, false}, {3, 0, true}, {2, 31, true}, {4, 0, true},
                 {0, 99, true}};
    for (const Case& c : cases) {
        Bytes b;
        b.u8(0xFF).i32(233).i32(c.major).i32(c.minor);
        for (int i = 0; i < 5; ++i) b.i32(0);
        b.text("").text("").text("").text("").text("Abrel04_defs").i32(0).i32(1);
        b.i32(4).text("h").text("a").text("").text("").i32(0).text("}").text("    ret");
        // A new host for each case starts with no recorded messages, so the counts below belong to
        // this load alone.
        RecordingHost host;
        LoadedProject p;
        bool refused = false;
        try {
            LoadProject(b.v, p);
        } catch (const CUserException&) {
            refused = true;
        }
        EXPECT_EQ(refused, !c.accepted) << c.major << "." << c.minor;
        if (c.accepted) {
            EXPECT_TRUE(host.shown.empty());
            EXPECT_EQ(p.data.periphs.size(), 1u);
        } else {
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0].text, "Error: This file is not supported under this DLL version");
            EXPECT_EQ(host.shown[0].caption, "");
            EXPECT_EQ(host.shown[0].type, UINT(MB_OK | MB_ICONWARNING));
            // The refusal comes after the version has been read but before any peripheral is, so
            // the version is set and the map is empty.
            EXPECT_TRUE(p.data.periphs.empty());
            EXPECT_EQ(p.data.versionMajor, c.major);
        }
    }
}

TEST(ProjectFile, DuplicateIdKeepsTheFirstRecord) {
    Bytes b;
    b.u8(0xFF).i32(233).i32(4).i32(21);
    for (int i = 0; i < 5; ++i) b.i32(0);
    b.text("").text("").text("").text("").text("x").i32(0).i32(2);
    b.i32(3).text("first").text("").text("").text("").i32(0).text("").text("");
    // The repeated record carries a register, so merging it into the first would show up as a
    // register list that is not empty.
    b.i32(3).text("second").text("").text("").text("").i32(1).reg(0, "TMOD", 1, 0).text("").text("");
    LoadedProject p;
    LoadProject(b.v, p);
    ASSERT_EQ(p.data.periphs.size(), 1u);
    EXPECT_EQ(p.data.periphs[3].cHeader, "first");
    EXPECT_TRUE(p.data.periphs[3].regs.empty());
}

TEST(ProjectFile, OddTextsAreTakenAsStored) {
    Bytes b;
    b.u8(0xFF).i32(-1).i32(4).i32(21);
    for (int i = 0; i < 5; ++i) b.i32(-7);
    // The explicit length 5 keeps the zero byte inside the text; without it the string would end
    // after "a".
    b.text(std::string("a\0b\xff\r", 5)).text("").text("").text("").text("").i32(77).i32(1);
    // A negative id is an ordinary key, and a register count of -3 reads as no registers.
    b.i32(-5).text("").text("").text("").text("").i32(-3).text("").text("");
    LoadedProject p;
    LoadProject(b.v, p);
    EXPECT_EQ(p.deviceId, -1);
    EXPECT_EQ(p.data.cInclude.GetLength(), 5);
    EXPECT_EQ(p.data.codeFormat, 77);
    ASSERT_EQ(p.data.periphs.count(-5), 1u);
    EXPECT_TRUE(p.data.periphs[-5].regs.empty());
}

TEST(ProjectFile, FilesThatEndEarlyOrOverstateCountsFailCleanly) {
    LoadedProject sample = SampleProject();
    std::vector<BYTE> whole = StoreProject(sample);
    // Every proper prefix of a valid file fails with end-of-file.
    for (size_t n = 0; n < whole.size(); ++n) {
        // Starts with n = 0, the empty file, and stops one byte short of the whole one.
        std::vector<BYTE> cut(whole.begin(), whole.begin() + long(n));
        LoadedProject p;
        EXPECT_THROW(LoadProject(cut, p), CArchiveException) << n;
    }
    // A register count of 2^31-1 and a peripheral count of 2^31-1 with nothing behind them.
    for (int which = 0; which < 2; ++which) {
        Bytes b;
        b.u8(0xFF).i32(233).i32(4).i32(21);
        for (int i = 0; i < 5; ++i) b.i32(0);
        b.text("").text("").text("").text("").text("x").i32(0);
        // 0 puts the huge count at the peripherals, 1 at the registers of a single peripheral.
        // Either way the data runs out and the load has to throw.
        if (which == 0)
            b.i32(0x7FFFFFFF);
        else
            b.i32(1).i32(4).text("").text("").text("").text("").i32(0x7FFFFFFF);
        LoadedProject p;
        EXPECT_THROW(LoadProject(b.v, p), CArchiveException);
    }
}
