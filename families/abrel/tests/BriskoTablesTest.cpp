/*
 * Checks the complete Brisko documents, with and without LCD, from the register tables through to
 * the generated C and assembler text. The tests build a fresh document through the real start-up
 * path, read its tables or change single registers, and compare the generated functions. Much of
 * it concerns SFRPAGE: a register outside the legacy page must bring its own switch there and
 * back, and the port I/O function gets an extra switch at its head when the part has an LCD.
 */
#include "AbrelDocs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using abrel::BuildOrder;
using abrel::CAbrelFamilyDoc;

// The flag picks the device id and is also handed to the document, so the two can't contradict
// each other: 0x0200000A goes with LCD and 0x0200000B without.
std::unique_ptr<CAbrelFamilyDoc> NewBrisko(bool lcd) {
    auto doc = std::make_unique<CAbrelFamilyDoc>(lcd ? 0x0200000A : 0x0200000B, "Brisko01_defs",
                                                 BuildOrder::Brisko, lcd);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

// Throws when the id or position does not exist, so asking for an LCD register needs a document
// made with LCD. The reference is valid only while the document lives.
const Reg& RegAt(const CAbrelFamilyDoc& doc, int id, int pos) {
    return doc.deviceData.periphs.at(id).regs.at(size_t(pos));
}

// The format, 0 for C and 1 for assembler, stays set in the document after the call.
std::string Generate(CAbrelFamilyDoc& doc, int format) {
    doc.deviceData.codeFormat = format;
    return doc.GenerateCode().str();
}

// The four switch texts of a register on `page`; none for a register on the legacy page.
struct Texts {
    // PageTexts fills these by position, so their order must stay as it is.
    std::string cBefore, asmBefore, cAfter, asmAfter;
};
Texts PageTexts(const char* page) {
    // Four empty strings, so the same comparisons also prove that a legacy page register carries
    // no switch.
    if (!page) return {};
    return {std::string("    SFRPAGE   = ") + page + ";\r\n", std::string("    mov  SFRPAGE,   #") + page + "\r\n",
            "    SFRPAGE   = LEGACY_PAGE;\r\n", "    mov  SFRPAGE,   #LEGACY_PAGE\r\n"};
}

TEST(BriskoTables, RegisterRows) {
    struct Row {
        int id, pos;
        const char* sfr;
        int reset;
        bool emitOr;
        const char* page;
    };
    // In port I/O the page changes within one table: positions 0 to 8 and 12 to 18 are on the
    // legacy page, while the drive registers at 9 to 11 and the rows from 19 on need CONFIG_PAGE.
    // A register put at the wrong position would therefore also get the wrong texts.
    const Row rows[] = {
        {20, 0, "LCD0CN", 0x00, true, "LCD0_PAGE"},
        {20, 1, "LCD0MSCN", 0x20, true, "LCD0_PAGE"},
        {20, 2, "LCD0MSCF", 0xFD, true, "LCD0_PAGE"},
        {20, 3, "LCD0PWR", 0x09, true, "LCD0_PAGE"},
        {20, 4, "LCD0CNTRST", 0x00, false, "LCD0_PAGE"},
        {20, 6, "LCD0CLKDIVH", 0x00, false, "LCD0_PAGE"},
        {20, 8, "LCD0TOGR", 0x00, false, "LCD0_PAGE"},
        {19, 0, "DMA0SEL", 0x00, false, "DMA0_PAGE"},
        {19, 4, "DMA0NMD", 0x00, false, "DMA0_PAGE"},
        {19, 5, "DMA0EN", 0x00, true, "DMA0_PAGE"},
        {19, 6, "DMA0NBAH", 0x00, false, "DMA0_PAGE"},
        {19, 11, "DMA0NSZL", 0x00, false, "DMA0_PAGE"},
        {18, 0, "AESBCF", 0x00, false, "AES0_PAGE"},
        {18, 1, "AESDCF", 0x00, false, "AES0_PAGE"},
        {17, 0, "ENC0CN", 0x00, false, "ENC0_PAGE"},
        {1, 0, "DC0CN", 0x03, false, "DPPE_PAGE"},
        {1, 1, "DC0CF", 0x0B, false, "DPPE_PAGE"},
        {1, 2, "DC0MD", 0x40, false, "DPPE_PAGE"},
        {1, 3, "DC0RDY", 0x1F, false, "DPPE_PAGE"},
        {11, 0, "IREF0CN", 0x00, false, nullptr},
        {11, 1, "IREF0CF", 0x00, false, nullptr},
        {13, 0, "P0MDIN", 0xFF, false, nullptr},
        {13, 5, "P2MDOUT", 0x00, false, nullptr},
        {13, 8, "P2SKIP", 0x00, false, nullptr},
        {13, 9, "P0DRV", 0x00, false, "CONFIG_PAGE"},
        {13, 11, "P2DRV", 0x00, false, "CONFIG_PAGE"},
        {13, 12, "XBR0", 0x00, false, nullptr},
        {13, 16, "P1MAT", 0xFF, false, nullptr},
        {13, 18, "P1MASK", 0x00, false, nullptr},
        {13, 19, "P3MDIN", 0xFF, false, "CONFIG_PAGE"},
        {13, 22, "P6MDIN", 0xFF, false, "CONFIG_PAGE"},
        {13, 23, "P3MDOUT", 0x00, false, "CONFIG_PAGE"},
        {13, 27, "P7MDOUT", 0x00, false, "CONFIG_PAGE"},
        {13, 30, "P5DRV", 0x00, false, "CONFIG_PAGE"},
        {13, 32, "P7DRV", 0x00, false, "CONFIG_PAGE"},
    };
    // The rows of peripheral 20 exist only on a part with LCD.
    auto doc = NewBrisko(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "id " << row.id << " pos " << row.pos);
        const Reg& r = RegAt(*doc, row.id, row.pos);
        const Texts t = PageTexts(row.page);
        EXPECT_EQ(r.name.str(), row.sfr);
        EXPECT_EQ(r.resetValue, row.reset);
        EXPECT_EQ(r.emitOr, row.emitOr ? 1 : 0);
        EXPECT_EQ(r.cBefore.str(), t.cBefore);
        EXPECT_EQ(r.asmBefore.str(), t.asmBefore);
        EXPECT_EQ(r.cAfter.str(), t.cAfter);
        EXPECT_EQ(r.asmAfter.str(), t.asmAfter);
    }
}

TEST(BriskoTables, PeripheralRecords) {
    struct Row {
        int id;
        const char* function;
        size_t regs;
    };
    // The counts close the gap left by RegisterRows, which checks chosen positions: 33 port I/O
    // registers mean that P7DRV at position 32 is the last.
    const Row rows[] = {
        {1, "DC_DC_Converter_Init", 4}, {11, "IREF_Init", 2}, {13, "Port_IO_Init", 33}, {17, "Encoder_Init", 1},
        {18, "AES_Init", 2},            {19, "DMA_Init", 12}, {20, "LCD_Init", 9},
    };
    auto doc = NewBrisko(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.function);
        const Periph& p = doc->deviceData.periphs.at(row.id);
        EXPECT_EQ(p.id, row.id);
        EXPECT_EQ(p.cHeader.str(), std::string("void ") + row.function + "()\r\n{");
        EXPECT_EQ(p.asmHeader.str(), std::string(row.function) + ":\r\n");
        EXPECT_EQ(p.cFooter.str(), "}");
        EXPECT_EQ(p.asmFooter.str(), "    ret");
        EXPECT_EQ(p.regs.size(), row.regs);
    }
}

TEST(BriskoTables, PortIOPrefixOnlyWithLCD) {
    struct Case {
        bool lcd;
        const char* cPrefix;
        const char* asmPrefix;
    };
    const Case cases[] = {
        {true, "    SFRPAGE   = CONFIG_PAGE;\r\n", "    mov  SFRPAGE,   #CONFIG_PAGE\r\n"},
        {false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcd ? "with LCD" : "without LCD");
        auto doc = NewBrisko(c.lcd);
        // Goes through all peripherals, so a prefix that turns up on any other one fails as well.
        for (const auto& [id, p] : doc->deviceData.periphs) {
            SCOPED_TRACE(testing::Message() << "id " << id);
            const bool portIO = id == abrel::kPortIO;
            EXPECT_EQ(p.cPrefix.str(), portIO ? c.cPrefix : "");
            EXPECT_EQ(p.asmPrefix.str(), portIO ? c.asmPrefix : "");
        }
    }
}

TEST(BriskoTables, PeripheralSets) {
    struct Case {
        bool lcd;
        int deviceId;
        std::vector<int> ids;
    };
    // The two sets differ in 20, the LCD. Neither has 16, the capacitive sense table of build
    // order D.
    const Case cases[] = {
        {true, 0x0200000A, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20}},
        {false, 0x0200000B, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcd ? "with LCD" : "without LCD");
        auto doc = NewBrisko(c.lcd);
        EXPECT_EQ(doc->deviceId, c.deviceId);
        std::vector<int> ids;
        for (const auto& [id, p] : doc->deviceData.periphs) {
            ids.push_back(id);
            EXPECT_EQ(p.id, id);
        }
        EXPECT_EQ(ids, c.ids);
    }
}

// The Brisko set takes the tables of the first Abrel parts, the EMI table and its own peripheral 1.
TEST(BriskoTables, BuildOrderPicksTables) {
    struct Row {
        int id, pos;
        const char* sfr;
        int reset;
    };
    // The values tell tables of the same name apart: DC0CN resets to 0x03 here but to 0x21 on the
    // Abrel parts, CPT0MX to 0xFF and not to the 0x44 of orders C and D, and ADC0TK to 0x1E and
    // not to the 0x16 of B. Position 1 of peripheral 11 exists because Brisko has a second IREF
    // register.
    const Row rows[] = {
        {1, 0, "DC0CN", 0x03},  {7, 4, "ADC0TK", 0x1E},  {8, 0, "EMI0CF", 0x03},
        {9, 1, "CPT0MX", 0xFF}, {14, 2, "OSCICN", 0x00}, {11, 1, "IREF0CF", 0x00},
    };
    auto doc = NewBrisko(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sfr);
        const Reg& r = RegAt(*doc, row.id, row.pos);
        EXPECT_EQ(r.name.str(), row.sfr);
        EXPECT_EQ(r.resetValue, row.reset);
    }
}

TEST(BriskoTables, EveryRegisterAtResetWithIndexEqualPosition) {
    for (bool lcd : {true, false}) {
        auto doc = NewBrisko(lcd);
        for (const auto& [id, p] : doc->deviceData.periphs)
            for (size_t pos = 0; pos < p.regs.size(); ++pos) {
                SCOPED_TRACE(testing::Message() << "lcd " << lcd << " id " << id << " pos " << pos);
                // Other code finds a register by position, so the stored index must agree with it.
                EXPECT_EQ(p.regs[pos].index, int(pos));
                EXPECT_EQ(p.regs[pos].value, p.regs[pos].resetValue);
                EXPECT_EQ(p.regs[pos].alwaysEmit, 0);
            }
    }
}

TEST(BriskoTables, NewDocumentGeneratesEmptyConfiguration) {
    for (bool lcd : {true, false})
        for (int format : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "lcd " << lcd << " format " << format);
            auto doc = NewBrisko(lcd);
            const std::string code = Generate(*doc, format);
            // The comment sign is left out of the search so that one text fits both formats.
            EXPECT_NE(code.find("Empty configuration"), std::string::npos);
            EXPECT_EQ(code.find("_Init"), std::string::npos);
        }
}

TEST(BriskoTables, ChangedRegisterCode) {
    struct Case {
        const char* what;
        bool lcd;
        int id, pos, value, format;
        std::string expected; // the function, from its head to its footer
    };
    // LCD0MSCN changes from 0x20 to 0x21 and the Or-write holds the full 0x21, not just the new
    // bit. The two P0MDIN cases differ only in the LCD flag: with LCD the page switch comes from
    // the function's prefix, and no switch back follows. P5DRV brings its own pair of switches, so
    // it needs no prefix.
    const Case cases[] = {
        {"LCD0MSCN in C", true, 20, 1, 0x21, 0,
         "void LCD_Init()\r\n{\r\n"
         "    SFRPAGE   = LCD0_PAGE;\r\n"
         "    LCD0MSCN  |= 0x21;\r\n"
         "    SFRPAGE   = LEGACY_PAGE;\r\n"
         "}\r\n"},
        {"LCD0MSCN in assembler", true, 20, 1, 0x21, 1,
         "LCD_Init:\r\n"
         "    mov  SFRPAGE,   #LCD0_PAGE\r\n"
         "    orl  LCD0MSCN,  #021h\r\n"
         "    mov  SFRPAGE,   #LEGACY_PAGE\r\n"
         "    ret\r\n"},
        {"P0MDIN without LCD", false, 13, 0, 0x0F, 0,
         "void Port_IO_Init()\r\n{\r\n"
         "    P0MDIN    = 0x0F;\r\n"
         "}\r\n"},
        {"P0MDIN with LCD", true, 13, 0, 0x0F, 0,
         "void Port_IO_Init()\r\n{\r\n"
         "    SFRPAGE   = CONFIG_PAGE;\r\n"
         "    P0MDIN    = 0x0F;\r\n"
         "}\r\n"},
        {"P5DRV in C", false, 13, 30, 0x10, 0,
         "void Port_IO_Init()\r\n{\r\n"
         "    SFRPAGE   = CONFIG_PAGE;\r\n"
         "    P5DRV     = 0x10;\r\n"
         "    SFRPAGE   = LEGACY_PAGE;\r\n"
         "}\r\n"},
        {"DC0CF in assembler", false, 1, 1, 0x0C, 1,
         "DC_DC_Converter_Init:\r\n"
         "    mov  SFRPAGE,   #DPPE_PAGE\r\n"
         "    mov  DC0CF,     #00Ch\r\n"
         "    mov  SFRPAGE,   #LEGACY_PAGE\r\n"
         "    ret\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewBrisko(c.lcd);
        doc->deviceData.periphs.at(c.id).regs.at(size_t(c.pos)).value = BYTE(c.value);
        const std::string code = Generate(*doc, c.format);
        // Finds the function by its first line, for example "void LCD_Init()", and then compares a
        // stretch as long as the expected text. A difference is thus shown as two functions side
        // by side, and an extra line inside the function fails too.
        const size_t head = code.find(c.expected.substr(0, c.expected.find('\r')));
        ASSERT_NE(head, std::string::npos);
        EXPECT_EQ(code.substr(head, c.expected.size()), c.expected);
    }
}

// The document has an LCD, so its port I/O table does hold the prefix, but only a DMA register is
// changed. CONFIG_PAGE must then be nowhere in the file, which shows that a prefix is written
// along with its function and not by itself.
TEST(BriskoTables, PrefixOnlyWhenPortIOIsEmitted) {
    auto doc = NewBrisko(true);
    doc->deviceData.periphs.at(abrel::kDMA).regs.at(5).value = 0x01;
    const std::string code = Generate(*doc, 0);
    EXPECT_NE(code.find("DMA0EN    |= 0x01;"), std::string::npos);
    EXPECT_EQ(code.find("CONFIG_PAGE"), std::string::npos);
}

TEST(BriskoTables, ResetAllRestoresNewDocument) {
    auto doc = NewBrisko(true);
    const size_t count = doc->deviceData.periphs.size();
    doc->clocks[0] = 12000000;
    doc->clocks[3] = 32768;
    doc->deviceData.periphs.at(abrel::kLCD).regs.at(1).value = 0x21;
    // A prefix is not a register value, so this checks that the reset sets it up again as well.
    doc->deviceData.periphs.at(abrel::kPortIO).cPrefix = "";
    doc->deviceData.periphs.erase(abrel::kAES);
    doc->InitializePeripherals();
    EXPECT_EQ(doc->clocks[0], 2500000);
    EXPECT_EQ(doc->clocks[3], 0);
    // Stops here if the set is not complete, before the lookups below could throw. Equal counts
    // also show that the reset leaves no extra entries.
    ASSERT_EQ(doc->deviceData.periphs.size(), count);
    EXPECT_EQ(RegAt(*doc, abrel::kLCD, 1).value, 0x20);
    EXPECT_EQ(doc->deviceData.periphs.at(abrel::kPortIO).cPrefix.str(), "    SFRPAGE   = CONFIG_PAGE;\r\n");
    EXPECT_EQ(doc->deviceData.periphs.count(abrel::kAES), 1u);
}

} // namespace
