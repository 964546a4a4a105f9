// Project files of the older layouts, written byte by byte.
#include "TestHost.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const std::string CRLF = "\r\n";

// File header up to and including the clocks.
Bytes Header(int major, int minor, int deviceId = 96) {
    // This part is the same for the versions built here; what follows depends on the version.
    // Tests append a plain text and a count up to 1.2, a short text, code format and count for
    // 1.3, L2Header from 1.4 to 2.0, and L3Header from 2.1.
    Bytes b;
    b.u8(0xFF).i32(deviceId).i32(major).i32(minor);
    for (int c : {2500000, 24500000, 20000000, 0, 0}) b.i32(c);
    return b;
}

// Short counted text with its skipped byte, long counted text with an explicit number of skipped bytes.
void LongText(Bytes& b, const std::string& s, int skipped) {
    b.i32(int(s.size()));
    // The filler is not zero, so a reader that skips too few bytes takes some of it into the text,
    // and one that skips too many loses the start of the text. Either way the fields after it are
    // out of step.
    for (int i = 0; i < skipped; ++i) b.u8(0xEE);
    b.raw(s);
}

// A register as the oldest record stores it, with C texts but no assembler texts. Value and reset
// are each written as one byte, so they must stay within 0 to 255.
struct G0Reg {
    std::string name, cBefore, cAfter;
    int value = 0, reset = 0;
};

void P0Record(Bytes& b, int id, const std::string& fn, const std::vector<G0Reg>& regs,
              const std::string& prefix = "") {
    b.i32(id).shortText("void " + fn + "()" + CRLF + "{");
    // One byte is skipped for each full 255 characters, and at least one: 600 / 255 gives 2, 300 /
    // 255 gives 1, and an empty prefix still has 1.
    LongText(b, prefix, std::max(1, int(prefix.size()) / 255));
    b.i32(int(regs.size()));
    for (size_t i = 0; i < regs.size(); ++i) {
        const G0Reg& r = regs[i];
        b.i32(int(i)).shortText(r.name).shortText(r.cBefore).shortText(r.cAfter);
        b.u8(r.value).u8(r.reset).i32(0).i32(0);
    }
    b.shortText("}");
}

// P1 record with one G1 register per name; values 0x21 so that bit 5 shows.
void P1Record(Bytes& b, int id, const std::vector<std::string>& regNames, const std::string& cPrefix = "",
              int cPrefixSkip = 1) {
    // Unlike a P0 record, this one stores the assembler header beside the C header, and likewise
    // both prefixes and both footers.
    b.i32(id).shortText("void X()" + CRLF + "{").shortText("X:" + CRLF);
    LongText(b, cPrefix, cPrefixSkip);
    // The empty assembler prefix still carries its one skipped byte after the zero length.
    LongText(b, "", 1);
    b.i32(int(regNames.size()));
    for (size_t i = 0; i < regNames.size(); ++i) {
        b.i32(int(i)).shortText(regNames[i]).shortText("").shortText("").shortText("").shortText("");
        b.u8(0x21).u8(0x00).i32(0).i32(0);
    }
    b.shortText("}").shortText("    ret");
}

// P2 record (two ignored ints) or P3 record, registers in the current layout named R0, R1, ...
void PRecord(Bytes& b, bool p2, int id, int regCount) {
    // The function name carries the stored id, so after renumbering a test can tell which record
    // ended up under which key.
    b.i32(id).text("void P" + std::to_string(id) + "()" + CRLF + "{").text("P:" + CRLF);
    // This value and the -1 below are far from any sensible length or count, so a reader that
    // fails to skip them is soon out of step.
    if (p2) b.i32(0x12345678);
    b.text("");
    if (p2) b.i32(-1);
    b.text("");
    b.i32(regCount);
    // A register's name records its stored position, which lets the tests read a reordering
    // straight from the names.
    for (int i = 0; i < regCount; ++i) b.reg(i, "R" + std::to_string(i), i, 0);
    b.text("}").text("    ret");
}

// Writes code format 1, while L3Header writes 0, so a test can tell that the format was read from
// the right place in either layout.
void L2Header(Bytes& b, const std::string& headerName, int count) { b.text(headerName).i32(1).i32(count); }

void L3Header(Bytes& b, const std::string& headerName, int count) {
    // Four texts stand before the header name in this layout, and the first of them loads as
    // cInclude.
    b.text("#include \"compiler_defs.h\"" + CRLF).text("").text("").text("").text(headerName).i32(0).i32(count);
}

// Gives the names in storage order, whatever index each register holds.
std::vector<std::string> Names(const Periph& p) {
    std::vector<std::string> out;
    for (const Reg& r : p.regs) out.push_back(r.name.str());
    return out;
}

// A reordering has to renumber the registers as well as move them. This does not hold where
// registers were appended to a peripheral that lacked its stored ones.
void ExpectIndexesArePositions(const Periph& p) {
    for (size_t i = 0; i < p.regs.size(); ++i) EXPECT_EQ(p.regs[i].index, int(i)) << p.regs[i].name.str();
}

// Expected lists are written in ascending order, which is how the keys are visited.
std::vector<int> Keys(const CDeviceData& d) {
    std::vector<int> out;
    for (const auto& [k, p] : d.periphs) out.push_back(k);
    return out;
}

} // namespace

TEST(OldProjectFormats, Version1_2ConvertsHeaderIdsAndTexts) {
    Bytes b = Header(1, 2);
    b.plainText("Corvish01.h").i32(3);  // no code format in this layout
    const std::string wait1ms = "    for (i = 0; i < 3000; i++);  // Wait 1ms for initialization";
    // The second register's text is the 1 ms wait line followed by 35 filler characters. Its
    // expected assembler has the delay and then a loop that reads OSCXCN until bit 7 is set.
    P0Record(b, 3, "Reset_Sources_Init",
             {{"RSTSRC", "    PCA0MD      &= ~0x04;" + CRLF, "    for (i = 0; i < 350; i++);  // Wait 100us for initialization" + CRLF, 2, 0},
              {"OSCXCN", "", wait1ms + CRLF + std::string(35, 'x'), 0x67, 0},
              {"PCA0MD", "", "    PCA0MD      |= 0x04;" + CRLF, 0, 0x40}});
    // The watchdog line has four blanks after the name here and six in the record above; both must
    // come out in the same form. "// other" is a text with no assembler form, so asmAfter is
    // expected to stay empty.
    P0Record(b, 0, "Port_IO_Init", {{"XBR0", "    PCA0MD    &= ~0x04;" + CRLF, "// other" + CRLF, 1, 0}},
             std::string(600, 'c'));
    P0Record(b, 12, "Interrupts_Init", {{"IE", "", "", 0x80, 0}});

    LoadedProject p;
    LoadProject(b.v, p);
    // The layout stores the name with its ".h", which loading strips. GenerateCode puts it back in
    // the include line.
    EXPECT_EQ(p.data.headerName, "Corvish01");
    EXPECT_EQ(p.data.codeFormat, 0);
    EXPECT_EQ(p.data.cInclude, "");
    // Old ids 3, 0 and 12 become 0, 11 and 12, as in table r0 of the renumbering test below.
    EXPECT_EQ(Keys(p.data), (std::vector<int>{0, 11, 12}));

    const Periph& reset = p.data.periphs[0];
    EXPECT_EQ(reset.id, 0);
    // A P0 record holds no assembler texts, so the label is made from the C function name: "void
    // Reset_Sources_Init()" gives "Reset_Sources_Init:".
    EXPECT_EQ(reset.asmHeader, "Reset_Sources_Init:\r\n");
    EXPECT_EQ(reset.asmFooter, "    ret");
    EXPECT_EQ(reset.asmPrefix, "");
    // The old watchdog lines get their C and assembler forms (the table below has each form).
    EXPECT_EQ(reset.regs[0].cBefore, "    PCA0MD    &= ~0x40;\r\n");
    // In one byte ~0x40 is 0xBF, so the C and-assignment becomes anl with #0BFh.
    EXPECT_EQ(reset.regs[0].asmBefore, "    anl  PCA0MD,    #0BFh\r\n");
    // djnz decrements before it tests, so starting from 0 it wraps to 255 and makes 256 passes. It
    // ends at 0 again, which is why the 1 ms form below can add a second djnz without another clr.
    EXPECT_EQ(reset.regs[0].asmAfter, "    clr  A                     ; Wait 100us for initialization\r\n"
                                      "    djnz ACC,       $\r\n");
    EXPECT_EQ(reset.regs[1].asmAfter, "    clr  A                     ; Wait 1ms for initialization\r\n"
                                      "    djnz ACC,       $\r\n"
                                      "    djnz ACC,       $\r\n"
                                      "Osc_Wait:\r\n"
                                      "    mov  A,         OSCXCN\r\n"
                                      "    jnb  ACC.7,     Osc_Wait\r\n");
    EXPECT_EQ(reset.regs[2].cAfter, "    PCA0MD    |= 0x40;\r\n");
    EXPECT_EQ(reset.regs[2].asmAfter, "    orl  PCA0MD,    #040h\r\n");

    const Periph& port = p.data.periphs[11];
    EXPECT_EQ(port.cPrefix.GetLength(), 600);
    EXPECT_EQ(port.regs[0].cBefore, "    PCA0MD    &= ~0x40;\r\n");
    EXPECT_EQ(port.regs[0].asmBefore, "    anl  PCA0MD,    #0BFh\r\n");
    EXPECT_EQ(port.regs[0].asmAfter, "");

    CString code;
    p.data.GenerateCode(code);
    // This layout has no include texts, so the generated code must not name compiler_defs.h.
    EXPECT_EQ(code.Find("compiler_defs.h"), -1);
    EXPECT_NE(code.Find("#include \"Corvish01.h\"\r\n"), -1);
}

// A project of version 1.0 to 1.2 stops the watchdog before PCA0MD and starts it after the
// watchdog's PCA0CPL5 in C and in assembler alike, whether its old lines have six blanks after
// the name or four.
TEST(OldProjectFormats, OldWatchdogLinesStopAndStartTheWatchdogInCAndAssembler) {
    struct Case {
        int minor;
        int blanks;
        const char* header;
    };
    for (const Case& c : {Case{0, 6, "Abrel04"}, Case{2, 6, "Abrel04"}, Case{2, 6, "Elvrin01"}, Case{1, 4, "Abrel04"},
                          Case{2, 4, "Elvrin01"}}) {
        const std::string name = "    PCA0MD" + std::string(size_t(c.blanks), ' ');
        Bytes b = Header(1, c.minor);
        b.plainText(c.header + std::string(".h")).i32(1);
        // The stop line stands before the first register and the start line after the second, so
        // the two assignments must end up between them in the generated code.
        P0Record(b, 2, "PCA_Init",
                 {{"PCA0MD", name + "&= ~0x04;" + CRLF, "", 0x08, 0}, {"PCA0CPL5", "", name + "|= 0x04;" + CRLF, 0x10, 0}});
        LoadedProject p;
        LoadProject(b.v, p);
        const std::string where =
            std::string(c.header) + " 1." + std::to_string(c.minor) + ", " + std::to_string(c.blanks) + " blanks";
        // The first number is the code format, 0 for C and 1 for assembler. Both are generated
        // from the same loaded project.
        const std::vector<std::pair<int, std::vector<std::string>>> want = {
            {0, {"    PCA0MD    &= ~0x40;", "    PCA0MD    = 0x08;", "    PCA0CPL5  = 0x10;", "    PCA0MD    |= 0x40;"}},
            {1, {"    anl  PCA0MD,    #0BFh", "    mov  PCA0MD,    #008h", "    mov  PCA0CPL5,  #010h",
                 "    orl  PCA0MD,    #040h"}}};
        for (const auto& [format, lines] : want) {
            p.data.codeFormat = format;
            CString code;
            p.data.GenerateCode(code);
            std::string run;
            // The four lines are joined and searched for as one run. Separate searches would still
            // pass if the lines were out of order or had others between them.
            for (const std::string& l : lines) run += l + CRLF;
            EXPECT_NE(code.Find(run.c_str()), -1) << where << (format ? ", assembler:\n" : ", C:\n") << code.str();
        }
    }
}

// The position in a table is the stored id and the value there is the new key: r0 for version 1.2,
// r1 for version 1.3.
TEST(OldProjectFormats, RenumberingTablesOfVersions1_0To1_3) {
    const std::vector<int> r0 = {11, 1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
    const std::vector<int> r1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0, 12, 13, 13};
    for (int minor : {2, 3}) {
        const std::vector<int>& table = minor == 2 ? r0 : r1;
        for (int old = 0; old < int(table.size()); ++old) {
            // Every id gets a file of its own because r1 sends both 12 and 13 to 13, and in one
            // file they would collide.
            Bytes b = Header(1, minor);
            if (minor == 2)
                b.plainText("Abrel01.h").i32(1);
            else
                b.shortText("Abrel01").i32(0).i32(1);
            if (minor == 2)
                P0Record(b, old, "F", {{"R", "", "", 1, 0}});
            else
                P1Record(b, old, {"A", "B"});
            LoadedProject p;
            LoadProject(b.v, p);
            std::vector<int> want = {table[size_t(old)]};
            // In version 1.3 old id 10 becomes 0 and is also split, which adds a second peripheral
            // under key 10.
            if (minor == 3 && table[size_t(old)] == 0) want = {0, 10};
            EXPECT_EQ(Keys(p.data), want) << "1." << minor << " old id " << old;
        }
    }
}

TEST(OldProjectFormats, Version1_3SplitsTheResetSourcesAndSkipsLongTextBytes) {
    Bytes b = Header(1, 3);
    b.shortText("Abrel01").i32(1).i32(3);
    // Stored ids 10, 0 and 1 become 0, 1 and 2, and the split of the first adds 10. The prefix
    // lengths cover two skipped bytes (600), one (300), and one for a text shorter than 255
    // characters (254).
    P1Record(b, 10, {"VDM0CN", "RSTSRC"}, std::string(600, 'a'), 2);
    P1Record(b, 0, {"XBR0"}, std::string(300, 'b'), 1);
    P1Record(b, 1, {"PCA0CN"}, std::string(254, 'c'), 1);
    LoadedProject p;
    LoadProject(b.v, p);
    EXPECT_EQ(p.data.headerName, "Abrel01");
    EXPECT_EQ(p.data.codeFormat, 1);
    EXPECT_EQ(Keys(p.data), (std::vector<int>{0, 1, 2, 10}));

    const Periph& reset = p.data.periphs[0];
    const Periph& comparator = p.data.periphs[10];
    EXPECT_EQ(reset.cPrefix.GetLength(), 600);
    EXPECT_EQ(reset.cHeader, "void X()\r\n{");
    // 0x21 without bit 5 (0x20) is 0x01. The bit is cleared in the second register of the reset
    // peripheral alone; the first register and the comparator's copy keep 0x21.
    EXPECT_EQ(reset.regs[1].value, 0x01);  // bit 5 cleared
    EXPECT_EQ(reset.regs[0].value, 0x21);
    // The copy gets its own function name in C and in assembler. Otherwise the generated code
    // would define X twice.
    EXPECT_EQ(comparator.cHeader, "void Comparator_Reset_Source_Init()\r\n{");
    EXPECT_EQ(comparator.asmHeader, "Comparator_Reset_Source_Init:\r\n");
    EXPECT_EQ(comparator.regs[1].value, 0x21);
    EXPECT_EQ(p.data.periphs[1].cPrefix.GetLength(), 300);
    EXPECT_EQ(p.data.periphs[2].cPrefix.GetLength(), 254);

    // The split record keeps its key as id, so saving and reopening keeps both peripherals.
    EXPECT_EQ(reset.id, 0);
    EXPECT_EQ(comparator.id, 10);
    LoadedProject again;
    // Reading the stored form again must not renumber or split anything a second time, so the keys
    // stay the same.
    LoadProject(StoreProject(p), again);
    EXPECT_EQ(Keys(again.data), (std::vector<int>{0, 1, 2, 10}));
    EXPECT_EQ(again.data.periphs[10].cHeader, "void Comparator_Reset_Source_Init()\r\n{");
}

TEST(OldProjectFormats, SecondRenumberingByDeviceKey) {
    // The position in newIds is the stored id and the value is the key after loading: for
    // Nalvor01, 1 becomes 13 and 3 becomes 1. The length of the list is also the record count
    // written to the file, which is what tells the two Parvik01 rows apart.
    struct Case {
        const char* header;
        std::vector<int> newIds; // for old ids 0, 1, 2, ...
    } cases[] = {
        {"Nalvor01", {0, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16}},
        {"Parvik01", {0, 12, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15}},
        {"Parvik01", {0, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}}, // fourteen records: the key parvik11
        {"Isvar01", {0, 1, 9, 10, 2, 3, 4, 5, 6, 7, 8, 11, 12}},
        {"Wendal01", {0, 1, 10, 11, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13}},
        {"Hennik01", {0, 1, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}},
        {"Corvish01", {0, 1, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}},
        {"Forsk01", {0, 1, 12, 13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15}},
        {"Abrel01", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        // Version 1.25 applies only the second table; one record per old id, each with a unique register.
        Bytes b = Header(1, 25);
        L2Header(b, c.header, int(c.newIds.size()));
        for (int old = 0; old < int(c.newIds.size()); ++old) PRecord(b, true, old, 0);
        LoadedProject p;
        LoadProject(b.v, p);
        for (int old = 0; old < int(c.newIds.size()); ++old) {
            int want = c.newIds[size_t(old)];
            // The key is counted first because indexing a map with a missing key would add an
            // empty peripheral and hide the real failure.
            ASSERT_EQ(p.data.periphs.count(want), 1u) << c.header << " old " << old;
            EXPECT_EQ(p.data.periphs[want].cHeader, "void P" + std::to_string(old) + "()\r\n{")
                << c.header << " old " << old;
            // The peripheral's own id has to follow the key, since the two are stored separately.
            EXPECT_EQ(p.data.periphs[want].id, want);
        }
    }
}

// Corvish01 ids go through the first table and then the second up to version 1.19, through the
// second alone from 1.20; one record per old id.
TEST(OldProjectFormats, Corvish01FirstRenumberingEntryByEntry) {
    // This is the result of one table after the other. Old id 2 becomes 3 and then 12, so position
    // 2 holds 12; through the second table alone it becomes 11.
    const std::vector<int> both = {0, 1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    const std::vector<int> secondOnly = {0, 1, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
    // 19 is the last version that uses both tables and 20 the first that uses the second alone.
    for (int minor : {4, 19, 20}) {
        const std::vector<int>& newIds = minor <= 19 ? both : secondOnly;
        Bytes b = Header(1, minor);
        L2Header(b, "Corvish01", int(newIds.size()));
        for (int old = 0; old < int(newIds.size()); ++old) PRecord(b, true, old, 0);
        LoadedProject p;
        LoadProject(b.v, p);
        for (int old = 0; old < int(newIds.size()); ++old) {
            const int want = newIds[size_t(old)];
            ASSERT_EQ(p.data.periphs.count(want), 1u) << "1." << minor << " old " << old;
            EXPECT_EQ(p.data.periphs[want].cHeader, "void P" + std::to_string(old) + "()\r\n{")
                << "1." << minor << " old " << old;
        }
    }
}

TEST(OldProjectFormats, Corvish01Version1_10RunsBothRenumberingsAndEveryRepair) {
    Bytes b = Header(1, 10);
    L2Header(b, "Corvish01", 4);
    // Four registers are what steps 1 and 2 expect here. Step 2 alone swaps the last two, as the
    // 1.11 row of the boundary test shows, so step 1 must have left R1, R2, R0, R3 for the result
    // to be R1, R2, R3, R0.
    PRecord(b, true, 2, 4);   // S1: 2 -> 3, S2: 3 -> 12
    PRecord(b, true, 12, 1);  // S1: 12 -> 2, S2: 2 -> 11
    // Thirteen registers let step 3 act: R5 and R6 change places, and R10 to R12 move ahead of R7
    // to R9.
    PRecord(b, true, 1, 13);
    PRecord(b, true, 0, 1);
    LoadedProject p;
    LoadProject(b.v, p);
    EXPECT_EQ(Keys(p.data), (std::vector<int>{0, 1, 11, 12}));
    EXPECT_EQ(p.data.periphs[11].cHeader, "void P12()\r\n{");
    // Steps 1 and 2 on peripheral 12.
    EXPECT_EQ(Names(p.data.periphs[12]), (std::vector<std::string>{"R1", "R2", "R3", "R0"}));
    ExpectIndexesArePositions(p.data.periphs[12]);
    // Step 3 on peripheral 1.
    EXPECT_EQ(Names(p.data.periphs[1]), (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4", "R6", "R5", "R10",
                                                                  "R11", "R12", "R7", "R8", "R9"}));
    ExpectIndexesArePositions(p.data.periphs[1]);
}

TEST(OldProjectFormats, Corvish01Version1_40RenumbersNothingAndSkipsEarlyRepairs) {
    Bytes b = Header(1, 40);
    L2Header(b, "Corvish01", 2);
    // From 1.40 on the stored ids are already final, so 12 stays 12, where a 1.10 file would have
    // it become 11.
    PRecord(b, true, 12, 4);
    PRecord(b, true, 1, 13);
    LoadedProject p;
    LoadProject(b.v, p);
    EXPECT_EQ(Keys(p.data), (std::vector<int>{1, 12}));
    EXPECT_EQ(Names(p.data.periphs[12]), (std::vector<std::string>{"R0", "R1", "R2", "R3"}));
    // Step 3 would have put R6 at position 5.
    EXPECT_EQ(Names(p.data.periphs[1])[5], "R5");
}

TEST(OldProjectFormats, Parvik01WithFourteenPeripheralsIsTreatedAsParvik11) {
    for (int count : {14, 15}) {
        Bytes b = Header(1, 30);
        // The name is matched without regard to case, yet headerName keeps the spelling of the
        // file.
        L2Header(b, "PARVIK01", count);
        PRecord(b, true, 2, 8);  // parvik11: 2 -> 12; parvik01: 2 -> 13
        // Fills the file up to the announced count: for 14 the ids 3 to 15 make 13 records, plus
        // the one above.
        for (int id = 3; id < count + 2; ++id) PRecord(b, true, id, 0);
        LoadedProject p;
        LoadProject(b.v, p);
        EXPECT_EQ(p.data.headerName, "PARVIK01");
        int key = count == 14 ? 12 : 13;
        ASSERT_EQ(p.data.periphs[key].regs.size(), 8u) << count;
        // The register order is the same under both device keys; the key of the peripheral is what
        // differs.
        EXPECT_EQ(Names(p.data.periphs[key]), (std::vector<std::string>{"R0", "R7", "R1", "R2", "R3", "R4", "R5", "R6"}))
            << count;
        ExpectIndexesArePositions(p.data.periphs[key]);
    }
}

TEST(OldProjectFormats, Forsk01GainsFlsclAndEndsInOrder) {
    // 1.40: step 4 appends and reorders, step 6 reorders again.
    Bytes b = Header(1, 40);
    L2Header(b, "Forsk01", 1);
    // A 1.40 file is past both renumberings, so 13 is already the final key. FLSCL makes a fifth
    // register and ends at position 1.
    PRecord(b, true, 13, 4);
    LoadedProject p;
    LoadProject(b.v, p);
    EXPECT_EQ(Names(p.data.periphs[13]), (std::vector<std::string>{"R0", "FLSCL", "R1", "R2", "R3"}));
    ExpectIndexesArePositions(p.data.periphs[13]);
}

TEST(OldProjectFormats, Quenmar01GainsFivePllRegisters) {
    Bytes b = Header(1, 50);
    L2Header(b, "Quenmar01", 1);
    // Records after 1.40 no longer hold the two ignored integers. The four stored registers and
    // the five added ones make nine, the count that the reordering table needs.
    PRecord(b, false, 13, 4);
    LoadedProject p;
    LoadProject(b.v, p);
    const Periph& osc = p.data.periphs[13];
    EXPECT_EQ(Names(osc), (std::vector<std::string>{"R0", "R1", "R3", "PLL0CN", "FLSCL", "PLL0DIV", "PLL0FLT",
                                                     "PLL0MUL", "R2"}));
    ExpectIndexesArePositions(osc);
    // Added registers bring their own values and reset values instead of zeros; positions 5 and 6
    // are PLL0DIV and PLL0FLT.
    EXPECT_EQ(osc.regs[5].value, 0x01);
    EXPECT_EQ(osc.regs[6].resetValue, 0x31);
    const Reg& flscl = osc.regs[4];
    // The text after the register undoes the text before it in reverse order: the page is switched
    // back first, then bit 0x20 of CCH0CN is set again. In assembler ~0x20 is #0DFh.
    EXPECT_EQ(flscl.cBefore, "    CCH0CN    &= ~0x20;\r\n    SFRPAGE   = LEGACY_PAGE;\r\n");
    EXPECT_EQ(flscl.asmBefore, "    anl  CCH0CN,    #0DFh\r\n    mov  SFRPAGE,   #LEGACY_PAGE\r\n");
    EXPECT_EQ(flscl.cAfter, "    SFRPAGE   = CONFIG_PAGE;\r\n    CCH0CN    |= 0x20;\r\n");
    EXPECT_EQ(flscl.asmAfter, "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    orl  CCH0CN,    #020h\r\n");
}

TEST(OldProjectFormats, RepairOfAnAbsentPeripheralCreatesIt) {
    Bytes b = Header(1, 50);
    // No record follows, so the peripheral found below can have come only from the repair. The
    // lower-case name must match as well.
    L2Header(b, "quenmar01", 0);
    LoadedProject p;
    LoadProject(b.v, p);
    ASSERT_EQ(Keys(p.data), (std::vector<int>{13}));
    const Periph& osc = p.data.periphs[13];
    EXPECT_EQ(osc.id, 13);
    // Five registers do not match the nine-entry table: appended, not reordered.
    EXPECT_EQ(Names(osc), (std::vector<std::string>{"PLL0CN", "FLSCL", "PLL0DIV", "PLL0FLT", "PLL0MUL"}));
    // The first added register has index 4, the number that follows four stored registers. No
    // reordering ran, so nothing renumbered it to its position 0.
    EXPECT_EQ(osc.regs[0].index, 4);
}

// Repair step 3 reorders peripheral 1 of three device keys only; a 1.39 file runs steps 3 to 7.
TEST(OldProjectFormats, RepairStep3ByDeviceKey) {
    const std::vector<std::string> reordered = {"R0", "R1",  "R2", "R3", "R4", "R6", "R5",
                                                "R10", "R11", "R12", "R7", "R8", "R9"};
    std::vector<std::string> asStored;
    for (int i = 0; i < 13; ++i) asStored.push_back("R" + std::to_string(i));
    // For the keys marked false the registers must come out exactly as stored, even though the
    // peripheral has the thirteen registers that step 3 looks for.
    const struct {
        const char* header;
        bool reorders;
    } cases[] = {{"Isvar01", true}, {"Corvish01", true}, {"Forsk01", true}, {"Wendal01", false}, {"Hennik01", false}};
    for (const auto& c : cases) {
        Bytes b = Header(1, 39);
        L2Header(b, c.header, 1);
        PRecord(b, true, 1, 13); // id 1 keeps its number through the second renumbering of each key
        LoadedProject p;
        LoadProject(b.v, p);
        EXPECT_EQ(Names(p.data.periphs[1]), c.reorders ? reordered : asStored) << c.header;
        ExpectIndexesArePositions(p.data.periphs[1]);
    }
}

TEST(OldProjectFormats, LateRepairSteps) {
    // Rows for the same device show which steps ran. For Kelmar01 2.0, step 6 first turns R0 to R4
    // into R0, R2, R3, R4, R1, and step 7 then puts FLSCL at position 2. From 2.1 the first change
    // is gone, and from 2.31 both are. The Ulvric01 row with four registers stays as stored,
    // because the reordering needs three.
    struct Case {
        int major, minor;
        const char* header;
        int periph, regCount;
        std::vector<std::string> want;
    } cases[] = {
        // Step 7 only: FLSCL moves to position 2 when that makes six registers.
        {2, 5, "Kelmar01", 14, 5, {"R0", "R1", "FLSCL", "R2", "R3", "R4"}},
        // ... and stays at the end with any other count.
        {2, 5, "Kelmar01", 14, 4, {"R0", "R1", "R2", "R3", "FLSCL"}},
        // Steps 6 and 7.
        {2, 0, "Kelmar01", 14, 5, {"R0", "R2", "FLSCL", "R3", "R4", "R1"}},
        {1, 80, "Yelvik01", 14, 5, {"R0", "R1", "R3", "R4", "R2"}},
        {1, 73, "Ulvric01", 12, 3, {"R0", "R2", "R1"}},
        {1, 73, "Ulvric01", 12, 4, {"R0", "R1", "R2", "R3"}},
        // 2.1 and later run only step 7; 2.30 is the last version that does.
        {2, 30, "Ulvric01", 12, 3, {"R0", "R1", "R2"}},
        {2, 30, "Kelmar01", 14, 5, {"R0", "R1", "FLSCL", "R2", "R3", "R4"}},
        {2, 31, "Kelmar01", 14, 5, {"R0", "R1", "R2", "R3", "R4"}},
    };
    for (const Case& c : cases) {
        Bytes b = Header(c.major, c.minor);
        // From 2.1 the header carries the include texts. The older header would put the reader out
        // of step.
        if (c.major == 2 && c.minor >= 1)
            L3Header(b, c.header, 1);
        else
            L2Header(b, c.header, 1);
        // The versions in the table all come after 1.40, so the records have no ignored integers.
        PRecord(b, false, c.periph, c.regCount);
        LoadedProject p;
        LoadProject(b.v, p);
        EXPECT_EQ(Names(p.data.periphs[c.periph]), c.want) << c.header << " " << c.major << "." << c.minor;
        if (c.major == 2 && c.minor >= 1) {
            EXPECT_EQ(p.data.cInclude, "#include \"compiler_defs.h\"\r\n");
        }
    }
}

TEST(OldProjectFormats, OldFilesThatEndEarlyFailCleanly) {
    std::vector<Bytes> files;
    {
        // One file for each of three old record layouts. The 300-character prefix here and the
        // 600-character one below let cuts fall inside the skipped bytes and inside a long text
        // too.
        Bytes b = Header(1, 2);
        b.plainText("Corvish01.h").i32(1);
        P0Record(b, 3, "F", {{"R", "", "", 1, 0}}, std::string(300, 'x'));
        files.push_back(b);
    }
    {
        Bytes b = Header(1, 3);
        b.shortText("Abrel01").i32(1).i32(1);
        P1Record(b, 10, {"A", "B"}, std::string(600, 'a'), 2);
        files.push_back(b);
    }
    {
        Bytes b = Header(1, 10);
        L2Header(b, "Corvish01", 1);
        PRecord(b, true, 2, 4);
        files.push_back(b);
    }
    for (const Bytes& f : files) {
        // Tries every shorter length, from an empty file to one byte missing. A cut file must not
        // load in part or fail with some other exception.
        for (size_t n = 0; n < f.v.size(); ++n) {
            std::vector<BYTE> cut(f.v.begin(), f.v.begin() + long(n));
            LoadedProject p;
            EXPECT_THROW(LoadProject(cut, p), CArchiveException) << n;
        }
        // The whole file loads, which shows that the cuts failed because of their length and not
        // because of a fault in the bytes.
        LoadedProject whole;
        EXPECT_NO_THROW(LoadProject(f.v, whole));
    }
    // A counted text of absurd or negative length.
    for (int length : {0x7FFFFFFF, -1}) {
        // In version 1.3 the first field after the common header is the length of the header name,
        // so the bad number is met at once. It has to end in an archive exception, not in a failed
        // allocation.
        Bytes b = Header(1, 3);
        b.i32(length);
        LoadedProject p;
        EXPECT_THROW(LoadProject(b.v, p), CArchiveException) << length;
    }
}

TEST(OldProjectFormats, EachSideOfEachVersionBoundary) {
    using Regs = std::vector<std::string>;
    // R(4) is R0 to R3 in stored order and stands for a peripheral that no repair has touched.
    auto R = [](int n) {
        Regs r;
        for (int i = 0; i < n; ++i) r.push_back("R" + std::to_string(i));
        return r;
    };
    struct Case {
        int major, minor;
        const char* header;
        std::vector<std::pair<int, int>> records; // stored id, register count
        std::map<int, Regs> want;                 // every peripheral afterwards
    };
    // The wanted map also lists peripherals that a repair creates. In the Corvish01 rows with one
    // record, step 3 reaches for peripheral 1 and leaves it there without registers, hence {1,
    // {}}.
    const Case cases[] = {
        // Repair step 1 runs up to 1.10; both renumberings (2 -> 3 -> 12) on either side.
        {1, 10, "Corvish01", {{2, 4}}, {{1, {}}, {12, {"R1", "R2", "R3", "R0"}}}},
        {1, 11, "Corvish01", {{2, 4}}, {{1, {}}, {12, {"R0", "R1", "R3", "R2"}}}},
        // The first renumbering and step 2 end at 1.19.
        {1, 19, "Corvish01", {{2, 4}}, {{1, {}}, {12, {"R0", "R1", "R3", "R2"}}}},
        {1, 20, "Corvish01", {{2, 4}}, {{1, {}}, {11, R(4)}}},
        // The second renumbering and step 3 end at 1.39.
        {1, 39, "Corvish01", {{2, 0}, {1, 13}},
         {{11, {}}, {1, {"R0", "R1", "R2", "R3", "R4", "R6", "R5", "R10", "R11", "R12", "R7", "R8", "R9"}}}},
        {1, 40, "Corvish01", {{2, 0}, {1, 13}}, {{2, {}}, {1, R(13)}}},
        // The older record layout and step 4 end at 1.40.
        {1, 40, "Forsk01", {{13, 4}}, {{13, {"R0", "FLSCL", "R1", "R2", "R3"}}}},
        {1, 41, "Forsk01", {{13, 4}}, {{13, R(4)}}},
        // Step 5 ends at 1.72.
        {1, 72, "Quenmar01", {{13, 4}},
         {{13, {"R0", "R1", "R3", "PLL0CN", "FLSCL", "PLL0DIV", "PLL0FLT", "PLL0MUL", "R2"}}}},
        {1, 73, "Quenmar01", {{13, 4}}, {{13, R(4)}}},
        // Step 6 and the header without include texts end at 2.0.
        {2, 0, "Kelmar01", {{14, 5}}, {{14, {"R0", "R2", "FLSCL", "R3", "R4", "R1"}}}},
        {2, 1, "Kelmar01", {{14, 5}}, {{14, {"R0", "R1", "FLSCL", "R2", "R3", "R4"}}}},
        // Step 7 ends at 2.30.
        {2, 30, "Kelmar01", {{14, 5}}, {{14, {"R0", "R1", "FLSCL", "R2", "R3", "R4"}}}},
        {2, 31, "Kelmar01", {{14, 5}}, {{14, R(5)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " " + std::to_string(c.major) + "." + std::to_string(c.minor));
        // From 2.1 the include texts are present; this one flag picks the header to write and the
        // include text and code format to expect.
        const bool includes = c.major == 2 && c.minor >= 1;
        Bytes b = Header(c.major, c.minor);
        if (includes)
            L3Header(b, c.header, int(c.records.size()));
        else
            L2Header(b, c.header, int(c.records.size()));
        // The ignored integers are written up to 1.40. A reader that changes layout one version
        // too early or too late gets out of step with the file.
        for (auto [id, regCount] : c.records) PRecord(b, c.major == 1 && c.minor <= 40, id, regCount);
        LoadedProject p;
        ASSERT_NO_THROW(LoadProject(b.v, p));
        std::map<int, Regs> got;
        for (const auto& [id, periph] : p.data.periphs) got[id] = Names(periph);
        // Comparing whole maps also catches a peripheral that was left behind under its old id or
        // created without need.
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(p.data.cInclude, includes ? "#include \"compiler_defs.h\"\r\n" : "");
        EXPECT_EQ(p.data.codeFormat, includes ? 0 : 1);
    }
}
