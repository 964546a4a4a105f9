// The import fix-up on documents of the Calvet sets: crossbar enable, page switches, and the
// capacitive-sense record only where the part has one.
#include "CalvetDocs.h"
#include "ImportFixup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace calvet;

namespace {

const std::string kConfigC = "    SFRPAGE   = CONFIG_PAGE;\r\n";
const std::string kLegacyC = "    SFRPAGE   = LEGACY_PAGE;\r\n";

std::unique_ptr<CCalvetFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CCalvetFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

Reg& At(CCalvetFamilyDoc& doc, int id, int pos) { return doc.deviceData.periphs[id].regs[size_t(pos)]; }

} // namespace

TEST(CalvetImportFixup, CrossbarEnable) {
    // Port I/O values set before the fix-up, and XBR1 after it.
    struct Case {
        const char* what;
        std::vector<std::pair<int, BYTE>> values;
        BYTE xbr1;
    } cases[] = {
        {"nothing changed", {}, 0x00},
        {"P1MDOUT", {{4, 0x10}}, 0x40},
        {"P2MDOUT", {{5, 0x01}}, 0x40},
        {"XBR0", {{12, 0x01}}, 0x40},
        {"XBR1 T0", {{13, 0x10}}, 0x50},
        {"XBR1 bit 7 only", {{13, 0x80}}, 0x80},
        {"already enabled", {{13, 0x41}}, 0x41},
        {"P0MDIN is no reason", {{0, 0x7F}}, 0x00},
        {"P0SKIP is no reason", {{6, 0x01}}, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc(0);
        for (auto [pos, value] : c.values) At(*doc, kPortIO, pos).value = value;
        CImportFixup(doc.get()).Apply();
        EXPECT_EQ(At(*doc, kPortIO, 13).value, c.xbr1);
    }
}

TEST(CalvetImportFixup, PageSwitchesOnFirstAndLastChangedRegister) {
    struct Case {
        const char* what;
        int id;
        std::vector<std::pair<int, BYTE>> values;
        int first, last; // positions with the switch before / the return after; -1 none
    } cases[] = {
        {"port: only P1MDOUT, crossbar enabled", kPortIO, {{4, 0x10}}, 4, 13},
        {"port: P0MDIN and P2SKIP", kPortIO, {{0, 0x00}, {8, 0x01}, {13, 0x40}}, 0, 13},
        {"port: drive and match registers are not paged", kPortIO, {{9, 0x01}, {14, 0x00}}, -1, -1},
        {"cs0: CS0SE only", kTactara, {{4, 0x05}}, 4, 4},
        {"cs0: CS0SS only", kTactara, {{3, 0x05}}, 3, 3},
        {"cs0: both", kTactara, {{3, 0x01}, {4, 0x02}}, 3, 4},
        {"cs0: neither", kTactara, {{0, 0x80}}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc(0);
        for (auto [pos, value] : c.values) At(*doc, c.id, pos).value = value;
        CImportFixup(doc.get()).Apply();
        const Periph& p = doc->deviceData.periphs[c.id];
        for (int pos = 0; pos < int(p.regs.size()); ++pos) {
            SCOPED_TRACE(pos);
            const Reg& r = p.regs[size_t(pos)];
            EXPECT_EQ(r.cBefore.str(), pos == c.first ? kConfigC : "");
            EXPECT_EQ(r.cAfter.str(), pos == c.last ? kLegacyC : "");
            EXPECT_EQ(r.asmBefore.str(), pos == c.first ? "    mov  SFRPAGE,   #CONFIG_PAGE\r\n" : "");
            EXPECT_EQ(r.asmAfter.str(), pos == c.last ? "    mov  SFRPAGE,   #LEGACY_PAGE\r\n" : "");
        }
    }
}

TEST(CalvetImportFixup, CapacitiveSenseOnlyWhereThePartHasIt) {
    // Calvet03 (set B) and Calvet09 (set D) have no capacitive sense: no record appears.
    for (int part : {2, 8}) {
        auto doc = NewDoc(part);
        CImportFixup(doc.get()).Apply();
        EXPECT_EQ(doc->deviceData.periphs.count(kTactara), 0u) << part;
    }
    // An empty record (as a fetch of an absent id leaves) is not read and stays empty.
    auto doc = NewDoc(2);
    doc->deviceData.periphs[kTactara].id = kTactara;
    CImportFixup(doc.get()).Apply();
    EXPECT_TRUE(doc->deviceData.periphs[kTactara].regs.empty());
    // No document: nothing happens.
    CImportFixup(nullptr).Apply();
}

TEST(CalvetImportFixup, PinTableHasSeventeenLinesOnEveryPart) {
    for (int part : {0, 3}) { // 17 and 13 pins
        auto doc = NewDoc(part);
        CImportFixup(doc.get()).Apply();
        const std::string c = doc->deviceData.periphs[kPortIO].cPrefix.str();
        size_t lines = 0;
        for (size_t at = c.find("    // P"); at != std::string::npos; at = c.find("    // P", at + 1)) ++lines;
        EXPECT_EQ(lines, 17u);
        EXPECT_NE(c.find("\r\n\r\n    // P2.0  -  Unassigned,  Open-Drain, Digital\r\n\r\n"), std::string::npos);
        EXPECT_EQ(c.find("P2.1"), std::string::npos);
    }
}
