/*
 * Builds small device configurations and checks the initialization source generated from them as
 * exact text, in C by default and in assembler when codeFormat is 1. A register is written if its
 * value differs from its reset value or if it is marked to be emitted regardless. A peripheral
 * with no written register loses both its function and the call to it, and when none is left a
 * hint about the empty configuration is added. The later tests take the single line format, the
 * texts around a register and the wait loop's variable one at a time.
 */
#include "TestHost.h"
#include "MakePeriph.h"

#include <gtest/gtest.h>

namespace {

// Takes plain ints so the tables stay readable, and narrows them to BYTE. The remaining fields
// stay as Reg creates them, and a test that needs an OR, a forced line or extra text sets it
// afterwards.
Reg MakeReg(const char* name, int value, int resetValue) {
    Reg r;
    r.name = name;
    r.value = BYTE(value);
    r.resetValue = BYTE(resetValue);
    return r;
}

CDeviceData Abrel04Sample() {
    CDeviceData d;
    d.cInclude = "#include \"compiler_defs.h\"\r\n";
    // Given without an extension: the C output appends ".h" and the assembler output ".inc".
    d.headerName = "Abrel04_defs";
    // Built in another order than the ids: the output follows the ids.
    d.periphs[12] = MakePeriph(12, "Voltage_Reference_Init", {MakeReg("REF0CN", 0x08, 0x18)});
    // Both registers are at their reset values, so Timer_Init must not show up in the output,
    // neither as a function nor as a call.
    d.periphs[3] = MakePeriph(3, "Timer_Init", {MakeReg("TCON", 0, 0), MakeReg("TMOD", 0, 0)});
    d.periphs[4] = MakePeriph(4, "UART_Init", {MakeReg("SCON0", 0x10, 0x00)});
    return d;
}

// Puts CR LF after the last line as well, so the comparison also requires the generated text to
// end with a line break.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

} // namespace

// REF0CN is written as 0x08, its full new value, and not as the difference from its reset value
// 0x18. UART_Init comes first because its key 4 is lower than 12, although it was added last.
TEST(GenerateCode, WorkedExampleInC) {
    CString out;
    Abrel04Sample().GenerateCode(out);
    EXPECT_EQ(out.str(), Join({
                             "/////////////////////////////////////",
                             "//  Generated Initialization File  //",
                             "/////////////////////////////////////",
                             "",
                             "#include \"compiler_defs.h\"",
                             "#include \"Abrel04_defs.h\"",
                             "",
                             "// Peripheral specific initialization functions,",
                             "// Called from the Init_Device() function",
                             "void UART_Init()",
                             "{",
                             "    SCON0     = 0x10;",
                             "}",
                             "",
                             "void Voltage_Reference_Init()",
                             "{",
                             "    REF0CN    = 0x08;",
                             "}",
                             "",
                             "// Initialization function for device,",
                             "// Call Init_Device() from your main program",
                             "void Init_Device(void)",
                             "{",
                             "    UART_Init();",
                             "    Voltage_Reference_Init();",
                             "}",
                         }));
}

TEST(GenerateCode, WorkedExampleInAssembler) {
    CDeviceData d = Abrel04Sample();
    // The name is used as given in both formats, so the "_defs" suffix of the C header has to be
    // dropped by the caller to get Abrel04.inc.
    d.headerName = "Abrel04";
    d.codeFormat = 1;
    CString out;
    d.GenerateCode(out);
    EXPECT_EQ(out.str(), Join({
                             ";------------------------------------",
                             ";-  Generated Initialization File  --",
                             ";------------------------------------",
                             "",
                             "$include (Abrel04.inc)",
                             "",
                             "public  Init_Device",
                             "",
                             "INIT SEGMENT CODE",
                             "    rseg INIT",
                             "",
                             "; Peripheral specific initialization functions,",
                             "; Called from the Init_Device label",
                             "UART_Init:",
                             "    mov  SCON0,     #010h",
                             "    ret",
                             "",
                             "Voltage_Reference_Init:",
                             "    mov  REF0CN,    #008h",
                             "    ret",
                             "",
                             "; Initialization function for device,",
                             "; Call Init_Device from your main program",
                             "Init_Device:",
                             "    lcall UART_Init",
                             "    lcall Voltage_Reference_Init",
                             "    ret",
                             "",
                             "end",
                         }));
}

TEST(GenerateCode, EmptyConfiguration) {
    CDeviceData d = Abrel04Sample();
    // Sets the two changed registers back to their reset values, 0x00 here and 0x18 below. With
    // Timer_Init already unchanged, no peripheral has anything to write, and the section
    // introducing the peripheral functions goes too.
    d.periphs[4].regs[0].value = 0x00;
    d.periphs[12].regs[0].value = 0x18;
    CString c;
    d.GenerateCode(c);
    EXPECT_EQ(c.str(), Join({
                           "/////////////////////////////////////",
                           "//  Generated Initialization File  //",
                           "/////////////////////////////////////",
                           "",
                           "#include \"compiler_defs.h\"",
                           "#include \"Abrel04_defs.h\"",
                           "",
                           "// Initialization function for device,",
                           "// Call Init_Device() from your main program",
                           "void Init_Device(void)",
                           "{",
                           "}",
                           "",
                           "// Empty configuration",
                           "",
                           "// Open the \"Peripherals\" menu and",
                           "// choose a peripheral to configure.",
                       }));
    // The same data goes through the other format. The hint now stands after "end", so the lines
    // before it still form a complete assembler file with an Init_Device that just returns.
    d.codeFormat = 1;
    d.headerName = "Abrel04";
    CString a;
    d.GenerateCode(a);
    EXPECT_EQ(a.str(), Join({
                           ";------------------------------------",
                           ";-  Generated Initialization File  --",
                           ";------------------------------------",
                           "",
                           "$include (Abrel04.inc)",
                           "",
                           "public  Init_Device",
                           "",
                           "INIT SEGMENT CODE",
                           "    rseg INIT",
                           "",
                           "; Initialization function for device,",
                           "; Call Init_Device from your main program",
                           "Init_Device:",
                           "    ret",
                           "",
                           "end",
                           "",
                           "; Empty configuration",
                           "",
                           "; Open the \"Peripherals\" menu and",
                           "; choose a peripheral to configure.",
                       }));
}

TEST(GenerateCode, RegisterLines) {
    // In C the name is padded to 10 columns, in assembler the name with its comma to 11. ABCDEFGHI
    // (9) still gets one space, ABCDEFGHIJ (10) gets none, and longer names are not cut but push
    // the rest to the right.
    struct Case {
        const char* name;
        int value, resetValue, emitOr;
        const char* c;
        const char* assembler;
    } cases[] = {
        {"TMOD", 0x20, 0x00, 1, "    TMOD      |= 0x20;", "    orl  TMOD,      #020h"},
        {"SCON0", 0x0A, 0x00, 0, "    SCON0     = 0x0A;", "    mov  SCON0,     #00Ah"},
        {"P0", 0xFF, 0x00, 0, "    P0        = 0xFF;", "    mov  P0,        #0FFh"},
        {"ABCDEFGHI", 1, 0, 0, "    ABCDEFGHI = 0x01;", "    mov  ABCDEFGHI, #001h"},
        {"ABCDEFGHIJ", 1, 0, 0, "    ABCDEFGHIJ= 0x01;", "    mov  ABCDEFGHIJ,#001h"},
        {"PCA0CPM0LONG", 1, 0, 1, "    PCA0CPM0LONG|= 0x01;", "    orl  PCA0CPM0LONG,#001h"},
    };
    for (const Case& k : cases) {
        Reg r = MakeReg(k.name, k.value, k.resetValue);
        // Selects between setting bits and assigning: nonzero gives |= and orl, zero gives = and
        // mov. Assembler values have three hex digits, so 0xFF becomes 0FFh and starts with a
        // digit, as an 8051 assembler needs to tell a number from a name.
        r.emitOr = k.emitOr;
        EXPECT_EQ(FormatRegisterLine(r, 0).str(), std::string(k.c) + "\r\n");
        EXPECT_EQ(FormatRegisterLine(r, 1).str(), std::string(k.assembler) + "\r\n");
    }
}

TEST(GenerateCode, AlwaysEmittedRegisterMakesAFunction) {
    CDeviceData d;
    d.headerName = "x";
    Reg r = MakeReg("PCA0MD", 0x00, 0x00);
    // Forces the line out although value and reset value are both 0x00. Without it this peripheral
    // would have nothing to write and PCA_Init would vanish.
    r.alwaysEmit = 1;
    d.periphs[2] = MakePeriph(2, "PCA_Init", {MakeReg("PCA0CN", 0, 0), r});
    CString out;
    d.GenerateCode(out);
    std::vector<std::string> lines = SplitCrLf(out);
    auto at = std::find(lines.begin(), lines.end(), "void PCA_Init()");
    // Must be fatal, since the lines below step forward from this iterator.
    ASSERT_NE(at, lines.end());
    // Two lines on is the first statement after the brace. Finding PCA0MD there, with the closing
    // brace next, shows that the unchanged PCA0CN was left out.
    EXPECT_EQ(*(at + 2), "    PCA0MD    = 0x00;");
    EXPECT_EQ(*(at + 3), "}");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    PCA_Init();"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "// Empty configuration"), lines.end());
}

TEST(GenerateCode, BeforeAfterTextsAndPrefixOnlyWithEmittedRegisters) {
    CDeviceData d;
    d.headerName = "Brisko01_defs";
    Reg unchanged = MakeReg("P0MDIN", 0xFF, 0xFF);
    // The same text as the changed register carries. If the unchanged one leaked its text, the
    // page line would appear twice and the contiguous match below would fail.
    unchanged.cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    Reg changed = MakeReg("XBR1", 0x40, 0x00);
    changed.cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    changed.cAfter = "    SFRPAGE   = LEGACY_PAGE;\r\n";
    changed.asmBefore = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
    Periph p = MakePeriph(13, "Port_IO_Init", {unchanged, changed});
    p.cPrefix = "    // P0.0  -  Unassigned\r\n\r\n";
    p.asmPrefix = "    ; P0.0  -  Unassigned\r\n\r\n";
    d.periphs[13] = p;
    CString c;
    d.GenerateCode(c);
    // One unbroken string from the function head to its end fixes the order: prefix, text before,
    // register line, text after, closing brace. Separate searches would miss a stray line in
    // between.
    EXPECT_NE(c.Find("void Port_IO_Init()\r\n{\r\n    // P0.0  -  Unassigned\r\n\r\n"
                     "    SFRPAGE   = CONFIG_PAGE;\r\n    XBR1      = 0x40;\r\n"
                     "    SFRPAGE   = LEGACY_PAGE;\r\n}\r\n\r\n"),
              -1);
    EXPECT_EQ(c.Find("P0MDIN"), -1);
    d.codeFormat = 1;
    CString a;
    d.GenerateCode(a);
    // No assembler text was set to follow the register, so ret comes straight after the mov.
    EXPECT_NE(a.Find("Port_IO_Init:\r\n    ; P0.0  -  Unassigned\r\n\r\n"
                     "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    mov  XBR1,      #040h\r\n    ret\r\n\r\n"),
              -1);
    EXPECT_NE(a.Find("    lcall Port_IO_Init\r\n"), -1);
}

TEST(GenerateCode, TheWaitLoopVariableIsDeclaredExactlyWhereItIsUsed) {
    const char* wait = "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n";
    const char* decl = "    int i = 0;\r\n";
    struct Case {
        const char* prefix;
        bool waitEmitted;
        bool declared;
    } cases[] = {
        {"", true, true},      // a wait left without its declaration gets one
        {decl, true, true},    // declared once, not twice
        {decl, false, false},  // a declaration without a wait goes
        {"", false, false},
    };
    for (const Case& c : cases) {
        // The wait text hangs on VDM0CN. With 0x80 against a reset value of 0x00 the register and
        // its loop are written; with 0x00 both disappear, which leaves the declaration without a
        // use.
        Reg vdm = MakeReg("VDM0CN", c.waitEmitted ? 0x80 : 0x00, 0x00);
        vdm.cAfter = wait;
        // Changed in all four rows, so the body has a statement even when the wait is gone.
        Reg rst = MakeReg("RSTSRC", 0x02, 0x00);
        Periph p = MakePeriph(0, "Reset_Sources_Init", {vdm, rst});
        p.cPrefix = c.prefix;
        CString body = CFunctionBody(p);
        // Position 0 is required, so a declaration that is present must open the body, ahead of
        // the loop that uses i.
        EXPECT_EQ(body.Find(decl) == 0, c.declared) << c.prefix << c.waitEmitted;
        // Starting the search at 1 skips a declaration at the very beginning, so a hit here would
        // mean a second copy or one in the wrong place.
        EXPECT_EQ(body.Find(decl, 1), -1);
        EXPECT_EQ(body.Find("for (i = 0;") >= 0, c.waitEmitted);
    }
}
