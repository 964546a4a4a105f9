// The register tables of the Abrel parts, their variants by build order, and the tables that the
// Brisko parts share with them.
#include "AbrelDocs.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using abrel::BuildOrder;
using abrel::CAbrelFamilyDoc;

namespace {

constexpr BuildOrder kA = BuildOrder::A, kB = BuildOrder::B, kC = BuildOrder::C, kD = BuildOrder::D,
                     kBrisko = BuildOrder::Brisko;
// For tests that must hold whatever the build order. A new order belongs here, in OrderName and in
// the parts table of NewDoc.
const BuildOrder kAllOrders[] = {kA, kB, kC, kD, kBrisko};

const char* OrderName(BuildOrder o) {
    switch (o) {
    case BuildOrder::A: return "A";
    case BuildOrder::B: return "B";
    case BuildOrder::C: return "C";
    case BuildOrder::D: return "D";
    case BuildOrder::Brisko: return "Brisko";
    }
    // Reached only by a value outside the enumerators, so a failure message still gets a printable
    // name.
    return "?";
}

// A new document of one part per build order: Abrel01, Abrel07, Abrel12, Abrel25. The Brisko
// document gets only the tables it shares with the Abrel parts; its own build is tested elsewhere.
std::unique_ptr<CAbrelFamilyDoc> NewDoc(BuildOrder order) {
    struct Part {
        BuildOrder order;
        int deviceId;
        const char* header;
    };
    // One row per build order, since the search below stops at the first match. Orders C and D
    // name the same header and differ in device id and build order, so a difference between their
    // tables can't come from the header name.
    static const Part kParts[] = {
        {kA, 230, "Abrel04_defs"},
        {kB, 222, "Abrel07_defs"},
        {kC, 0x02000000, "Abrel18_defs"},
        {kD, 0x02000007, "Abrel18_defs"},
        {kBrisko, 0x0200000A, "Brisko01_defs"},
    };
    for (const Part& part : kParts) {
        if (part.order != order) continue;
        auto doc = std::make_unique<CAbrelFamilyDoc>(part.deviceId, part.header, order);
        if (order != kBrisko) {
            // EXPECT and not ASSERT: the gtest ASSERT macros return without a value and so can't
            // be used in a function that returns a document. A failed start is recorded and the
            // test goes on with the document.
            EXPECT_TRUE(doc->OnNewDocument());
            return doc;
        }
        using Init = void (CAbrelFamilyDoc::*)();
        // The Brisko document skips OnNewDocument and runs just these table functions. Port I/O,
        // for one, is not among them, so a Brisko case in this file must name a peripheral that
        // one of these calls creates.
        for (Init init : {&CAbrelFamilyDoc::InitResetSources, &CAbrelFamilyDoc::InitPCA, &CAbrelFamilyDoc::InitTimer,
                          &CAbrelFamilyDoc::InitUART, &CAbrelFamilyDoc::InitSMBus, &CAbrelFamilyDoc::InitSPI,
                          &CAbrelFamilyDoc::InitADC, &CAbrelFamilyDoc::InitEMI, &CAbrelFamilyDoc::InitComparators,
                          &CAbrelFamilyDoc::InitVoltageRef, &CAbrelFamilyDoc::InitOscillator,
                          &CAbrelFamilyDoc::InitInterrupts})
            (doc.get()->*init)();
        return doc;
    }
    // Callers dereference the result without a check, so a build order without a row in kParts
    // ends in a null access and not in a test failure.
    return nullptr;
}

// Returns null for an id the document lacks, so that a test can stop with ASSERT_NE. The pointer
// leads into the document's own container and is valid only while the document lives and keeps
// that entry.
const Periph* Find(const CAbrelFamilyDoc& doc, int id) {
    auto it = doc.deviceData.periphs.find(id);
    return it == doc.deviceData.periphs.end() ? nullptr : &it->second;
}

// Puts a line end after each line, the last one included, so a match found with the result ends at
// a full line: Join({"{", "}"}) gives "{\r\n}\r\n".
std::string Join(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\r\n";
    return out;
}

} // namespace

TEST(AbrelTables, PeripheralSetPerBuildOrder) {
    // The ids are compared in the container's iteration order, so each list must be ascending. The
    // sets differ in three places: 1 is found in A and B only, 8 in B only and 16 in D only.
    const std::pair<BuildOrder, std::vector<int>> cases[] = {
        {kA, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
        {kB, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {kC, {0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
        {kD, {0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    for (const auto& [order, ids] : cases) {
        auto doc = NewDoc(order);
        std::vector<int> keys;
        for (const auto& [key, p] : doc->deviceData.periphs) {
            keys.push_back(key);
            // The id is stored twice, as the key and inside the record, and the two must agree.
            EXPECT_EQ(p.id, key) << OrderName(order);
        }
        EXPECT_EQ(keys, ids) << OrderName(order);
    }
}

// Every table: function name and its SFRs in position order.
TEST(AbrelTables, LayoutOfEveryTable) {
    struct Case {
        BuildOrder order;
        int id;
        const char* function;
        std::vector<const char*> sfrs;
    };
    // Each id from 0 to 16 appears once, under one build order, so this checks names and order but
    // not every variant. Peripheral 10 lists RSTSRC twice, at positions 1 and 2: a register is
    // identified by its position, and a search by name would find only the first.
    const Case cases[] = {
        {kA, 0, "Reset_Sources_Init", {"VDM0CN", "RSTSRC"}},
        {kB, 1, "DC_DC_Converter_Init", {"DC0CN", "DC0CF"}},
        {kC, 2, "PCA_Init", {"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3",
                             "PCA0CPM4", "PCA0CPM5", "PCA0PWM",  "PCA0L",    "PCA0H",    "PCA0CPL0",
                             "PCA0CPH0", "PCA0CPL1", "PCA0CPH1", "PCA0CPL2", "PCA0CPH2", "PCA0CPL3",
                             "PCA0CPH3", "PCA0CPL4", "PCA0CPH4", "PCA0CPL5", "PCA0CPH5"}},
        {kD, 3, "Timer_Init", {"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL",
                               "TMR2RLH", "TMR2L", "TMR2H", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"}},
        {kA, 4, "UART_Init", {"SCON0"}},
        {kBrisko, 5, "SMBus_Init", {"SMB0CF", "SMB0ADR", "SMB0ADM"}},
        {kB, 6, "SPI_Init", {"SPI0CFG", "SPI0CN", "SPI0CKR", "SPI1CFG", "SPI1CN", "SPI1CKR"}},
        {kA, 7, "ADC_Init", {"ADC0MX", "ADC0CF", "ADC0CN", "ADC0AC", "ADC0TK", "ADC0PWR", "ADC0GTH", "ADC0GTL",
                             "ADC0LTH", "ADC0LTL"}},
        {kB, 8, "EMI_Init", {"EMI0CF", "EMI0TC"}},
        {kC, 9, "Comparator_Init", {"CPT0CN", "CPT0MX", "CPT0MD", "CPT1CN", "CPT1MX", "CPT1MD"}},
        {kD, 10, "Comparator_Reset_Source_Init", {"VDM0CN", "RSTSRC", "RSTSRC"}},
        {kA, 11, "IREF_Init", {"IREF0CN"}},
        {kBrisko, 12, "Voltage_Reference_Init", {"REF0CN"}},
        {kB, 13, "Port_IO_Init", {"P0MDIN", "P1MDIN", "P2MDIN", "P0MDOUT", "P1MDOUT", "P2MDOUT", "P0SKIP",
                                  "P1SKIP", "P2SKIP", "P0DRV", "P1DRV", "P2DRV", "XBR0", "XBR1", "XBR2", "P0MAT",
                                  "P1MAT", "P0MASK", "P1MASK"}},
        {kBrisko, 14, "Oscillator_Init", {"FLSCL", "OSCXCN", "OSCICN", "CLKSEL", "OSCICL"}},
        {kC, 15, "Interrupts_Init", {"IP", "EIE1", "EIP1", "EIE2", "EIP2", "IT01CF", "IE"}},
        {kD, 16, "Tactara_Init", {"CS0CN", "CS0CF", "CS0MX", "CS0SS", "CS0SE", "CS0THH", "CS0THL"}},
    };
    for (const Case& c : cases) {
        auto doc = NewDoc(c.order);
        const Periph* p = Find(*doc, c.id);
        ASSERT_NE(p, nullptr) << c.function;
        // The C header stops right after the brace and both footers have no line end, while the
        // assembler header carries its own. The generated files show a line break in those places,
        // so the generator adds it; a line end added to the table would give an empty line.
        EXPECT_EQ(p->cHeader, CString("void ") + c.function + "()\r\n{");
        EXPECT_EQ(p->asmHeader, CString(c.function) + ":\r\n");
        EXPECT_EQ(p->cFooter, "}");
        EXPECT_EQ(p->asmFooter, "    ret");
        std::vector<std::string> names;
        for (const Reg& r : p->regs) names.push_back(r.name.str());
        // Both sides are strings, because comparing const char* elements would compare addresses.
        // Vector equality also fails on an extra, absent or swapped register.
        EXPECT_EQ(names, std::vector<std::string>(c.sfrs.begin(), c.sfrs.end())) << c.function;
    }
}

// Reset values and Or-writes, with the variants of build orders B (Abrel05) and C/D (Abrel09).
TEST(AbrelTables, ResetValuesAndOrWrites) {
    struct Case {
        BuildOrder order;
        int id, position;
        const char* sfr;
        int reset;
        bool emitOr;
    };
    // Rows that repeat a register under several orders pin down the variants. ADC0TK is 0x16 for B
    // and 0x1E for the others; CPT0MX is 0x44 for C and D and 0xFF elsewhere, while CPT1MX stays
    // 0xFF even for C; OSCICN starts at 0x0F for B and at 0x00 elsewhere.
    const Case cases[] = {
        {kA, 0, 1, "RSTSRC", 0x00, false},
        {kA, 1, 0, "DC0CN", 0x21, false},
        {kB, 1, 1, "DC0CF", 0x00, false},
        {kA, 2, 5, "PCA0CPM3", 0x00, false},
        {kD, 2, 22, "PCA0CPH5", 0x00, false},
        {kA, 3, 16, "TMR3H", 0x00, false},
        {kBrisko, 3, 7, "TMR2CN", 0x00, false},
        {kC, 4, 0, "SCON0", 0x00, false},
        {kA, 5, 2, "SMB0ADM", 0xFE, false},
        {kB, 6, 1, "SPI0CN", 0x04, false},
        {kBrisko, 6, 4, "SPI1CN", 0x04, false},
        {kA, 6, 5, "SPI1CKR", 0x00, false},
        {kA, 7, 0, "ADC0MX", 0x1F, false},
        {kC, 7, 1, "ADC0CF", 0xF8, false},
        {kA, 7, 4, "ADC0TK", 0x1E, false},
        {kB, 7, 4, "ADC0TK", 0x16, false},
        {kC, 7, 4, "ADC0TK", 0x1E, false},
        {kD, 7, 4, "ADC0TK", 0x1E, false},
        {kBrisko, 7, 4, "ADC0TK", 0x1E, false},
        {kB, 7, 5, "ADC0PWR", 0x0F, false},
        {kA, 7, 7, "ADC0GTL", 0xFF, false},
        {kB, 8, 0, "EMI0CF", 0x03, false},
        {kBrisko, 8, 1, "EMI0TC", 0xFF, false},
        {kA, 9, 1, "CPT0MX", 0xFF, false},
        {kB, 9, 1, "CPT0MX", 0xFF, false},
        {kC, 9, 1, "CPT0MX", 0x44, false},
        {kD, 9, 1, "CPT0MX", 0x44, false},
        {kBrisko, 9, 1, "CPT0MX", 0xFF, false},
        {kA, 9, 4, "CPT1MX", 0xFF, false},
        {kC, 9, 4, "CPT1MX", 0xFF, false},
        {kD, 9, 5, "CPT1MD", 0x02, false},
        {kC, 10, 2, "RSTSRC", 0x00, false},
        {kA, 11, 0, "IREF0CN", 0x00, false},
        {kD, 12, 0, "REF0CN", 0x18, false},
        {kA, 13, 8, "P2SKIP", 0x80, false},
        {kC, 13, 2, "P2MDIN", 0xFF, false},
        {kB, 13, 16, "P1MAT", 0xFF, false},
        {kD, 13, 18, "P1MASK", 0x00, false},
        {kA, 14, 0, "FLSCL", 0x00, false},
        {kA, 14, 2, "OSCICN", 0x00, true},
        {kB, 14, 2, "OSCICN", 0x0F, true},
        {kC, 14, 2, "OSCICN", 0x00, true},
        {kD, 14, 2, "OSCICN", 0x00, true},
        {kBrisko, 14, 2, "OSCICN", 0x00, true},
        {kB, 14, 3, "CLKSEL", 0x34, false},
        {kC, 14, 4, "OSCICL", 0x00, true},
        {kBrisko, 14, 4, "OSCICL", 0x00, true},
        {kA, 15, 5, "IT01CF", 0x01, false},
        {kBrisko, 15, 6, "IE", 0x00, false},
        {kD, 16, 6, "CS0THL", 0x00, false},
    };
    for (const Case& c : cases) {
        auto doc = NewDoc(c.order);
        const Periph* p = Find(*doc, c.id);
        ASSERT_NE(p, nullptr) << OrderName(c.order) << " " << c.sfr;
        // Stops the test before the index below could read past the end of a table that has become
        // shorter.
        ASSERT_LT(c.position, int(p->regs.size())) << c.sfr;
        const Reg& r = p->regs[size_t(c.position)];
        SCOPED_TRACE(std::string(OrderName(c.order)) + " " + c.sfr);
        EXPECT_EQ(r.name, c.sfr);
        EXPECT_EQ(r.resetValue, c.reset);
        // A new register holds its reset value, which is what makes the generator leave it out
        // until a page changes it.
        EXPECT_EQ(r.value, c.reset);
        EXPECT_EQ(r.emitOr, c.emitOr ? 1 : 0);
    }
}

// Texts before and after registers; also registers that must carry none.
TEST(AbrelTables, RegisterTexts) {
    // These texts must match to the character, as the generator puts them into the file as they
    // are. Each is made of whole lines with their indent and line end. The C wait loop uses a
    // variable i that the text itself does not declare.
    const char* cWait = "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n";
    const char* asmWait = "    clr  A                     ; Wait 100us for initialization\r\n"
                          "    djnz ACC,       $\r\n";
    const char* cConfig = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    const char* asmConfig = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
    const char* cLegacy = "    SFRPAGE   = LEGACY_PAGE;\r\n";
    const char* asmLegacy = "    mov  SFRPAGE,   #LEGACY_PAGE\r\n";
    struct Case {
        BuildOrder order;
        int id, position;
        const char *cBefore, *asmBefore, *cAfter, *asmAfter;
    };
    // The watchdog texts sit on two registers: PCA0MD at position 1 clears bit 6 before its write
    // (~0x40 is 0xBF, hence 0BFh in assembler), and position 21 sets the bit again after its
    // write. Position 22, the last of the table, carries nothing. Brisko IT01CF at 15, 5 switches
    // to the legacy page before its write and needs no switch afterwards, since that page is the
    // one to stay on.
    const Case cases[] = {
        {kA, 0, 0, "", "", cWait, asmWait},
        {kBrisko, 0, 1, "", "", "", ""},
        {kC, 10, 0, "", "", cWait, asmWait},
        {kA, 10, 1, "", "", "", ""},
        {kA, 10, 2, "", "", "", ""},
        {kB, 2, 1, "    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n", "", ""},
        {kB, 2, 21, "", "", "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"},
        {kB, 2, 22, "", "", "", ""},
        {kA, 14, 0, "", "", "", ""},
        {kB, 14, 4, "", "", "", ""},
        {kBrisko, 14, 0, cConfig, asmConfig, cLegacy, asmLegacy},
        {kBrisko, 14, 2, "", "", "", ""},
        {kBrisko, 14, 4, cConfig, asmConfig, cLegacy, asmLegacy},
        {kD, 15, 5, "", "", "", ""},
        {kBrisko, 15, 5, cLegacy, asmLegacy, "", ""},
        {kBrisko, 15, 6, "", "", "", ""},
        {kD, 16, 2, "", "", "", ""},
        {kD, 16, 3, cConfig, asmConfig, cLegacy, asmLegacy},
        {kD, 16, 4, cConfig, asmConfig, cLegacy, asmLegacy},
        {kD, 16, 5, "", "", "", ""},
    };
    for (const Case& c : cases) {
        auto doc = NewDoc(c.order);
        const Periph* p = Find(*doc, c.id);
        ASSERT_NE(p, nullptr);
        // The bounds-checked at() throws on a wrong position, which gtest reports as a failure of
        // this test.
        const Reg& r = p->regs.at(size_t(c.position));
        SCOPED_TRACE(std::string(OrderName(c.order)) + " " + r.name.str());
        EXPECT_EQ(r.cBefore, c.cBefore);
        EXPECT_EQ(r.asmBefore, c.asmBefore);
        EXPECT_EQ(r.cAfter, c.cAfter);
        EXPECT_EQ(r.asmAfter, c.asmAfter);
    }
}

// Across every peripheral: index = position, value = reset value, nothing always written, no
// prefixes; Or-writes and texts only where the tables have them.
TEST(AbrelTables, InvariantsOfFreshDocuments) {
    using Places = std::set<std::pair<int, int>>; // (peripheral id, position)
    // The same two places hold for all build orders: OSCICN and OSCICL in the oscillator table.
    const Places orWrites = {{14, 2}, {14, 4}};
    const Places abrelTexts = {{0, 0}, {10, 0}, {2, 1}, {2, 21}};
    // D adds the two capacitive sense registers on the configuration page, and Brisko adds two
    // oscillator registers and IT01CF. A text added to a table must be entered here too, because
    // the sets are compared whole.
    const std::pair<BuildOrder, Places> textsPerOrder[] = {
        {kA, abrelTexts},
        {kB, abrelTexts},
        {kC, abrelTexts},
        {kD, {{0, 0}, {10, 0}, {2, 1}, {2, 21}, {16, 3}, {16, 4}}},
        {kBrisko, {{0, 0}, {10, 0}, {2, 1}, {2, 21}, {14, 0}, {14, 4}, {15, 5}}},
    };
    for (const auto& [order, texts] : textsPerOrder) {
        SCOPED_TRACE(OrderName(order));
        auto doc = NewDoc(order);
        Places seenOr, seenTexts;
        for (const auto& [id, p] : doc->deviceData.periphs) {
            // This holds for Brisko as well because NewDoc does not build its port I/O table, the
            // one that gets a prefix on parts with LCD.
            EXPECT_TRUE(p.cPrefix.IsEmpty()) << id;
            EXPECT_TRUE(p.asmPrefix.IsEmpty()) << id;
            for (size_t i = 0; i < p.regs.size(); ++i) {
                const Reg& r = p.regs[i];
                EXPECT_EQ(r.index, int(i)) << id << " " << r.name.str();
                EXPECT_EQ(r.value, r.resetValue) << id << " " << r.name.str();
                EXPECT_EQ(r.alwaysEmit, 0) << id << " " << r.name.str();
                if (r.emitOr) seenOr.insert({id, int(i)});
                // The four texts are joined so that a single non-empty one marks the place;
                // RegisterTexts checks which one it is and what it says.
                if (!(r.cBefore + r.asmBefore + r.cAfter + r.asmAfter).IsEmpty()) seenTexts.insert({id, int(i)});
            }
        }
        // Set equality works both ways: it catches a place that should be plain and a place that
        // has lost its mark.
        EXPECT_EQ(seenOr, orWrites);
        EXPECT_EQ(seenTexts, texts);
    }
}

// With all registers at reset no function is written, and the search for "_Init()" shows that no
// call to one is left behind either. The same document is then generated again as assembler, where
// the comment sign is a semicolon.
TEST(AbrelTables, FreshDocumentGeneratesEmptyConfiguration) {
    for (BuildOrder order : kAllOrders) {
        auto doc = NewDoc(order);
        const std::string c = doc->GenerateCode().str();
        EXPECT_NE(c.find("// Empty configuration"), std::string::npos) << OrderName(order);
        EXPECT_EQ(c.find("_Init()"), std::string::npos) << OrderName(order);
        doc->deviceData.codeFormat = 1;
        EXPECT_NE(doc->GenerateCode().str().find("; Empty configuration"), std::string::npos) << OrderName(order);
    }
}

// Changed registers and the lines the generated file then holds for them.
TEST(AbrelTables, GeneratedLinesOfChangedRegisters) {
    // The position is the index in the peripheral's register table. The value replaces the whole
    // register and is not merged with the reset value.
    struct Change {
        int id, position, value;
    };
    // The expected text must appear as one unbroken run, so it also proves the order of its lines
    // and that nothing stands between them. The absent text must occur nowhere in the file; null
    // skips that check.
    struct Case {
        const char* what;
        BuildOrder order;
        std::vector<Change> changes;
        int codeFormat;
        std::string expected;
        const char* absent;
    };
    // Output follows the tables and not the order of the changes: the IE rows change positions 6,
    // 4 and 5, yet the lines come out as 4, 5, 6, and peripheral 9 is written before 10. Texts go
    // with their own register, so changing RSTSRC at position 1 of peripheral 10 does not bring in
    // the wait attached to VDM0CN at position 0. An Or-write emits the full value: OSCICN set to
    // 0x87 gives orl with #087h, although its reset value for B is 0x0F.
    const Case cases[] = {
        {"comparator reset source alone, after the comparators", kA, {{10, 1, 0x02}, {9, 0, 0x80}}, 0,
         Join({"void Comparator_Init()", "{", "    CPT0CN    = 0x80;", "}", "", "void Comparator_Reset_Source_Init()",
               "{", "    RSTSRC    = 0x02;", "}"}),
         "Wait 100us"},
        // The wait uses i, so the function declares it.
        {"VDD monitor wait in C", kC, {{0, 0, 0x80}}, 0,
         Join({"void Reset_Sources_Init()", "{", "    int i = 0;", "    VDM0CN    = 0x80;",
               "    for (i = 0; i < 350; i++);  // Wait 100us for initialization", "}"}),
         nullptr},
        {"VDD monitor wait in assembler", kA, {{0, 0, 0x80}}, 1,
         Join({"Reset_Sources_Init:", "    mov  VDM0CN,    #080h",
               "    clr  A                     ; Wait 100us for initialization", "    djnz ACC,       $",
               "    ret"}),
         nullptr},
        {"watchdog re-enabled after PCA0CPL5 only", kA, {{2, 21, 0x20}}, 0,
         Join({"{", "    PCA0CPL5  = 0x20;", "    PCA0MD    |= 0x40;", "}"}), "&= ~0x40"},
        {"watchdog disabled before PCA0MD only", kD, {{2, 1, 0x08}}, 0,
         Join({"{", "    PCA0MD    &= ~0x40;", "    PCA0MD    = 0x08;", "}"}), "|= 0x40"},
        {"IE written last", kB, {{15, 6, 0x80}, {15, 4, 0x01}, {15, 5, 0x10}}, 0,
         Join({"    EIP2      = 0x01;", "    IT01CF    = 0x10;", "    IE        = 0x80;", "}"}), "SFRPAGE"},
        {"Brisko IT01CF after a switch to the legacy page", kBrisko, {{15, 6, 0x80}, {15, 4, 0x01}, {15, 5, 0x10}}, 0,
         Join({"    EIP2      = 0x01;", "    SFRPAGE   = LEGACY_PAGE;", "    IT01CF    = 0x10;", "    IE        = 0x80;",
               "}"}),
         nullptr},
        {"Or-write of OSCICN", kB, {{14, 2, 0x87}}, 1, Join({"Oscillator_Init:", "    orl  OSCICN,    #087h", "    ret"}),
         nullptr},
        {"Brisko FLSCL between the page switches", kBrisko, {{14, 0, 0x40}}, 0,
         Join({"void Oscillator_Init()", "{", "    SFRPAGE   = CONFIG_PAGE;", "    FLSCL     = 0x40;",
               "    SFRPAGE   = LEGACY_PAGE;", "}"}),
         nullptr},
        {"Brisko FLSCL between the page switches in assembler", kBrisko, {{14, 0, 0x40}}, 1,
         Join({"Oscillator_Init:", "    mov  SFRPAGE,   #CONFIG_PAGE", "    mov  FLSCL,     #040h",
               "    mov  SFRPAGE,   #LEGACY_PAGE", "    ret"}),
         nullptr},
        {"Brisko unchanged FLSCL and OSCICL switch no page", kBrisko, {{14, 2, 0x83}}, 0,
         Join({"void Oscillator_Init()", "{", "    OSCICN    |= 0x83;", "}"}), "SFRPAGE"},
        {"capacitive sense page switch", kD, {{16, 3, 0x01}}, 0,
         Join({"{", "    SFRPAGE   = CONFIG_PAGE;", "    CS0SS     = 0x01;", "    SFRPAGE   = LEGACY_PAGE;", "}"}),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc(c.order);
        for (const Change& ch : c.changes)
            doc->deviceData.periphs.at(ch.id).regs.at(size_t(ch.position)).value = BYTE(ch.value);
        doc->deviceData.codeFormat = c.codeFormat;
        const std::string code = doc->GenerateCode().str();
        // The whole generated file is printed on failure, since the part that differs can't be
        // told from a failed search.
        EXPECT_NE(code.find(c.expected), std::string::npos) << code;
        if (c.absent) {
            EXPECT_EQ(code.find(c.absent), std::string::npos) << code;
        }
    }
}

// Disturbs three kinds of state before the reset: clocks, a register value and the set of
// peripherals. Each must come back without a new document being made.
TEST(AbrelTables, ResetAllRestoresClocksAndRegisters) {
    auto doc = NewDoc(kC);
    doc->clocks[0] = 12000000;
    doc->clocks[3] = 32768;
    doc->deviceData.periphs.at(14).regs.at(3).value = 0x00;
    // Removing the timers altogether shows that the reset builds tables anew and does not just put
    // values back into those that are still there.
    doc->deviceData.periphs.erase(3);
    doc->InitializePeripherals();
    EXPECT_EQ(doc->clocks[0], 2500000);
    EXPECT_EQ(doc->clocks[3], 0);
    EXPECT_EQ(doc->deviceData.periphs.at(14).regs.at(3).value, 0x34);
    // Timer positions run from 0 to 16, hence 17 registers. The 14 peripherals below are the set
    // that PeripheralSetPerBuildOrder lists for C, so the reset must neither lose nor add one.
    EXPECT_EQ(doc->deviceData.periphs.at(3).regs.size(), 17u);
    EXPECT_EQ(doc->deviceData.periphs.size(), 14u);
}
