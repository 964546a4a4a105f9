// The import fix-up on Faskin documents: crossbar enable, the pin comment blocks, the page
// switches of the port I/O, counter-array and capacitive-sense records, and the pins that the
// Faskin17 and Faskin18 packages lack.
#include "FaskinDocs.h"
#include "ImportFixup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace faskin;

namespace {

// The four strings are compared whole by ExpectSwitches, so the indent, the padding and the CRLF
// are part of what is expected. A changed space in the generated text fails the page-switch test.
const std::string kConfigC = "    SFRPAGE   = CONFIG_PAGE;\r\n";
const std::string kLegacyC = "    SFRPAGE   = LEGACY_PAGE;\r\n";
const std::string kConfigAsm = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
const std::string kLegacyAsm = "    mov  SFRPAGE,   #LEGACY_PAGE\r\n";

// Port I/O positions.
enum { kP0Mdin = 0, kP0Mdout = 7, kP1Mdout = 8, kP2Mdout = 9, kP3Mdout = 10, kP0Skip = 14, kP1Skip = 15 };
// These index regs of the port peripheral. XBR1 at 25 comes after P0DRV at 17, so when both have
// changed, the switch back belongs to XBR1.
enum { kP0Drv = 17, kXbr0 = 24, kXbr1 = 25, kP0Mat = 26 };

using Values = std::vector<std::pair<int, BYTE>>;

// Makes a document for a zero-based part index (0 is Faskin01, 16 is Faskin17), sets register
// values and runs the fix-up over them. The caller owns the result and reads what Apply left in
// it.
std::unique_ptr<CFaskinFamilyDoc> Imported(int partIndex, const Values& portIO, BYTE spi0cn = 0x04) {
    auto doc = std::make_unique<CFaskinFamilyDoc>(partIndex);
    // An ASSERT_ macro does not compile in a function that returns a value, so a failed
    // OnNewDocument is recorded here and the helper goes on.
    EXPECT_TRUE(doc->OnNewDocument());
    for (auto [pos, value] : portIO) doc->deviceData.periphs[kPortIO].regs[size_t(pos)].value = value;
    // Written on every call, so a test that passes no spi0cn still runs with 0x04, the four-wire
    // setting in which SPI0 also takes a pin for NSS.
    doc->deviceData.periphs[kSPI].regs[1].value = spi0cn;
    CImportFixup(doc.get()).Apply();
    return doc;
}

// The signal text of each C comment line, in pin order ("Skipped", "SCK  (SPI0)" ...).
std::vector<std::string> Signals(const Periph& portIO) {
    std::vector<std::string> out;
    const std::string c = portIO.cPrefix.str();
    for (size_t at = c.find("  -  "); at != std::string::npos; at = c.find("  -  ", at + 1)) {
        // The separator is 5 characters long and the signal lies within the 13 after it. "SCK
        // (SPI0), " fills them exactly, while "Unassigned,  " needs two blanks of padding.
        std::string text = c.substr(at + 5, 13);
        // Cuts the trailing comma and blanks but keeps the inner ones, so "SCK  (SPI0)" retains
        // its double space. For a field of blanks only, npos + 1 wraps to 0 and the text becomes
        // empty.
        text.erase(text.find_last_not_of(" ,") + 1);
        out.push_back(text);
    }
    return out;
}

// Which positions carry the switch to the configuration page and the switch back.
void ExpectSwitches(const Periph& p, const std::vector<int>& positions, int first, int last) {
    for (int pos : positions) {
        SCOPED_TRACE(pos);
        const Reg& r = p.regs[size_t(pos)];
        // A first or last of -1 equals no position, so all four texts must then be empty. With
        // first equal to last, one register carries both switches. Only the listed positions are
        // looked at, so first and last must be among them.
        EXPECT_EQ(r.cBefore.str(), pos == first ? kConfigC : "");
        EXPECT_EQ(r.asmBefore.str(), pos == first ? kConfigAsm : "");
        EXPECT_EQ(r.cAfter.str(), pos == last ? kLegacyC : "");
        EXPECT_EQ(r.asmAfter.str(), pos == last ? kLegacyAsm : "");
    }
}

// Both ends are included: Range(0, 29) gives 30 positions. A first above last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

} // namespace

// Bit 6 (0x40) of XBR1 is the enable. The fix-up adds it to what is there, so 0x10 becomes 0x50
// and 0x41 stays as it is. Bit 7 alone gives no reason to enable, hence 0x80 stays 0x80.
TEST(FaskinImportFixup, CrossbarEnable) {
    struct Case {
        const char* what;
        Values values;
        // The whole register after Apply, so a row also fails if another bit was lost or added.
        BYTE xbr1;
    } cases[] = {
        {"nothing changed", {}, 0x00},
        {"XBR1 bit 7 only", {{kXbr1, 0x80}}, 0x80},
        {"XBR1 T0", {{kXbr1, 0x10}}, 0x50},
        {"XBR0", {{kXbr0, 0x01}}, 0x40},
        {"P0MDOUT", {{kP0Mdout, 0x01}}, 0x40},
        {"P2MDOUT", {{kP2Mdout, 0x80}}, 0x40},
        {"P3MDOUT is no reason", {{kP3Mdout, 0x01}}, 0x00},
        {"P0MDIN and P0DRV are no reason", {{kP0Mdin, 0x00}, {kP0Drv, 0x01}}, 0x00},
        {"already enabled", {{kXbr1, 0x41}}, 0x41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Imported(0, c.values);
        EXPECT_EQ(doc->deviceData.periphs[kPortIO].regs[kXbr1].value, c.xbr1);
    }
}

// Signals take the lowest free pins in a fixed order, except UART0, which sits on P0.4 and P0.5.
// With three-wire SPI0 this leaves P0.3 unassigned between MOSI and TX0. With UART0 off, the walk
// uses those two pins as well: in the last row they hold CEX1 and CEX2, and T1 ends up on P1.0.
TEST(FaskinImportFixup, PinCommentFollowsThePriorityWalk) {
    const std::string U = "Unassigned";
    struct Case {
        const char* what;
        Values values;
        // With 0x00 SPI0 takes three pins; 0x04, 0x08 and 0x0C each add NSS as the fourth.
        BYTE spi0cn;
        std::vector<std::string> first; // the first pins' signals; every later pin is Unassigned
    } cases[] = {
        {"UART and three-wire SPI", {{kXbr0, 0x03}}, 0x00,
         {"SCK  (SPI0)", "MISO (SPI0)", "MOSI (SPI0)", U, "TX0 (UART0)", "RX0 (UART0)"}},
        {"UART and four-wire SPI", {{kXbr0, 0x03}}, 0x04,
         {"SCK  (SPI0)", "MISO (SPI0)", "MOSI (SPI0)", "NSS  (SPI0)", "TX0 (UART0)", "RX0 (UART0)"}},
        {"UART and four-wire single-master SPI", {{kXbr0, 0x03}}, 0x08,
         {"SCK  (SPI0)", "MISO (SPI0)", "MOSI (SPI0)", "NSS  (SPI0)", "TX0 (UART0)", "RX0 (UART0)"}},
        {"UART and four-wire single-master SPI, NSS high", {{kXbr0, 0x03}}, 0x0C,
         {"SCK  (SPI0)", "MISO (SPI0)", "MOSI (SPI0)", "NSS  (SPI0)", "TX0 (UART0)", "RX0 (UART0)"}},
        {"CP0A, SYSCLK and CEX0", {{kXbr0, 0x28}, {kXbr1, 0x01}}, 0x04, {"CP0A (Cmp0)", "SYSCLK", "CEX0 (PCA)"}},
        {"skipped P0.0 moves SCK", {{kXbr0, 0x02}, {kP0Skip, 0x01}}, 0x00,
         {"Skipped", "SCK  (SPI0)", "MISO (SPI0)", "MOSI (SPI0)"}},
        {"SMBus, CP0, the CEX chain, ECI, T0 and T1", {{kXbr0, 0x14}, {kXbr1, 0x3B}}, 0x00,
         {"SDA (SMBus)", "SCL (SMBus)", "CP0 (Cmp0)", "CEX0 (PCA)", "CEX1 (PCA)", "CEX2 (PCA)", "ECI", "T0 (Timer0)",
          "T1 (Timer1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Imported(0, c.values, c.spi0cn);
        std::vector<std::string> want = c.first;
        // Fills up to the 24 pins P0.0 to P2.7. Since whole lists are compared, a missing or extra
        // comment line fails too.
        want.resize(24, U);
        EXPECT_EQ(Signals(doc->deviceData.periphs[kPortIO]), want);
    }
}

// P0.0 gets a value of its own in each column: XBR0 0x02 puts SCK there, P0MDOUT 0x01 makes it
// push-pull and P0MDIN 0xFE, with bit 0 clear, makes it analog. The unassigned pins show the
// open-drain, digital text.
TEST(FaskinImportFixup, CommentBlocksInBothFormats) {
    auto doc = Imported(0, {{kXbr0, 0x02}, {kP0Mdout, 0x01}, {kP0Mdin, 0xFE}}, 0x00);
    const Periph& p = doc->deviceData.periphs[kPortIO];
    const std::string c = p.cPrefix.str(), a = p.asmPrefix.str();
    auto starts = [](const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; };
    // The size is compared first because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    auto ends = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(starts(c, "    // P0.0  -  SCK  (SPI0), Push-Pull,  Analog\r\n    // P0.1  -  MISO")) << c;
    // One empty line separates the ports, and another closes the block after P2.7.
    EXPECT_NE(c.find("    // P0.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n    // P1.0  -  Unassigned,  "),
              std::string::npos);
    EXPECT_NE(c.find("Digital\r\n\r\n    // P2.0  -  "), std::string::npos);
    EXPECT_TRUE(ends(c, "Digital\r\n    // P2.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n")) << c;
    // The assembly block has the same columns and line ends; only the comment sign differs.
    EXPECT_TRUE(starts(a, "    ; P0.0  -  SCK  (SPI0), Push-Pull,  Analog\r\n    ; P0.1  -  MISO")) << a;
    EXPECT_TRUE(ends(a, "Digital\r\n    ; P2.7  -  Unassigned,  Open-Drain, Digital\r\n\r\n")) << a;
}

TEST(FaskinImportFixup, PageSwitchesOnFirstAndLastChangedRegister) {
    struct Case {
        const char* what;
        int id;
        Values values;
        std::vector<int> group;
        // Positions in regs, not in group: for PCA0MD and PCA0PWM they are 1 and 8.
        int first, last; // -1: none
    } cases[] = {
        {"port: P0MDIN, P0DRV and XBR1", kPortIO, {{kP0Mdin, 0x00}, {kP0Drv, 0x01}, {kXbr1, 0x40}}, Range(0, 29), 0,
         kXbr1},
        {"port: nothing changed", kPortIO, {}, Range(0, 29), -1, -1},
        {"port: match registers are not paged", kPortIO, {{kP0Mat, 0x00}}, Range(0, 29), -1, -1},
        {"port: P3MDOUT alone", kPortIO, {{kP3Mdout, 0x01}}, Range(0, 29), kP3Mdout, kP3Mdout},
        {"pca: PCA0CPM1 alone", kPCA, {{3, 0x42}}, {1, 2, 3, 4, 8}, 3, 3},
        {"pca: PCA0MD and PCA0PWM", kPCA, {{1, 0x08}, {8, 0x01}}, {1, 2, 3, 4, 8}, 1, 8},
        {"pca: module 3 is not paged", kPCA, {{5, 0x42}}, Range(0, 22), -1, -1},
        {"cs0: CS0SS only", kTactara, {{3, 0x05}}, {3, 4}, 3, 3},
        {"cs0: CS0SE only", kTactara, {{4, 0x05}}, {3, 4}, 4, 4},
        {"cs0: both", kTactara, {{3, 0x01}, {4, 0x02}}, {3, 4}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Imported writes to the port and SPI0 only, while these rows also change PCA and CS0
        // registers, so the document is built here.
        auto doc = std::make_unique<CFaskinFamilyDoc>(0);
        ASSERT_TRUE(doc->OnNewDocument());
        for (auto [pos, value] : c.values) doc->deviceData.periphs[c.id].regs[size_t(pos)].value = value;
        CImportFixup(doc.get()).Apply();
        // The P3MDOUT row can expect both switches on one register because P3MDOUT does not enable
        // the crossbar: XBR1 stays unchanged and does not become the last one.
        ExpectSwitches(doc->deviceData.periphs[c.id], c.group, c.first, c.last);
    }
    CImportFixup(nullptr).Apply(); // no document: nothing happens
}

// The packages of Faskin17 and Faskin18 lack pins; the comment and the skip registers count them
// as skipped, as the crossbar grid does, so SPI0 lands on the pins the package has.
TEST(FaskinImportFixup, PinsThePackageLacksAreSkipped) {
    const std::string S = "Skipped", U = "Unassigned";
    struct Case {
        const char* what;
        int part;
        // Bit n stands for pin n. 0xC7 marks P0.0 to P0.2, P0.6 and P0.7; 0xCF adds P0.3. With all
        // of port 1 skipped, the walk goes from P0.5 straight to P2.0, which gets NSS on Faskin17
        // and MOSI on Faskin18.
        BYTE p0skip, p1skip;
        std::vector<std::string> first;
    } cases[] = {
        {"Faskin17", 16, 0xC7, 0xFF,
         {S, S, S, "SCK  (SPI0)", "MISO (SPI0)", "MOSI (SPI0)", S, S, S, S, S, S, S, S, S, S, "NSS  (SPI0)"}},
        {"Faskin18", 17, 0xCF, 0xFF,
         {S, S, S, S, "SCK  (SPI0)", "MISO (SPI0)", S, S, S, S, S, S, S, S, S, S, "MOSI (SPI0)", "NSS  (SPI0)"}},
        {"Faskin16", 15, 0x00, 0x00, {"SCK  (SPI0)", "MISO (SPI0)", "MOSI (SPI0)", "NSS  (SPI0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Imported(c.part, {{kXbr0, 0x02}}, 0x04);
        const Periph& p = doc->deviceData.periphs[kPortIO];
        // The rows write XBR0 and no skip register, so these bits come from the part alone.
        // Faskin16 is the counter-check and must keep both at zero.
        EXPECT_EQ(p.regs[kP0Skip].value, c.p0skip);
        EXPECT_EQ(p.regs[kP1Skip].value, c.p1skip);
        std::vector<std::string> want = c.first;
        want.resize(24, U);
        EXPECT_EQ(Signals(p), want);
    }
}
