// Status texts of the Isvar PCA and comparator pages in both of their states: the PCA0 interrupt
// and the CEX texts of every module on both sides of the XBR1 value that routes each pin; the
// comparator's edge interrupt and crossbar texts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kPCA = 33210;
constexpr const char* kPCASheet = "Programmable Counter Array";
constexpr int kComparator = 33207;

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    {"Isvar01", kPCA, kPCASheet, "PCA0", 1420, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed from XBR1 0x40 on, CEX1 from 0x80, CEX2 from 0xC0.
    {"Isvar01", kPCA, kPCASheet, "Module 0", 1441, "XBR1", 0x3F, "CEX0 is Not Enabled on the Crossbar", 0x40,
     "CEX0 is Enabled on the Crossbar"},
    {"Isvar01", kPCA, kPCASheet, "Module 1", 1441, "XBR1", 0x7F, "CEX1 is Not Enabled on the Crossbar", 0x80,
     "CEX1 is Enabled on the Crossbar"},
    {"Isvar01", kPCA, kPCASheet, "Module 2/WDT", 1441, "XBR1", 0xBF, "CEX2 is Not Enabled on the Crossbar", 0xC0,
     "CEX2 is Enabled on the Crossbar"},
    // Comparator0: falling and rising interrupt on EIE1 bits 4 and 5, CP0 and CP0A on XBR1 bits 4
    // and 5. Each bit alone, against every other bit: a text that reads its neighbour's bit shows
    // the wrong state.
    {"Isvar01", kComparator, "Comparator", "Comparator0", 1332, "EIE1", 0xEF,
     "Comparator0 Falling Interrupt is Disabled", 0x10, "Comparator0 Falling Interrupt is Enabled"},
    {"Isvar01", kComparator, "Comparator", "Comparator0", 1341, "EIE1", 0xDF, "Comparator0 Rising Interrupt is Disabled",
     0x20, "Comparator0 Rising Interrupt is Enabled"},
    {"Isvar01", kComparator, "Comparator", "Comparator0", 1361, "XBR1", 0xEF, "CP0 is Disabled on the Crossbar", 0x10,
     "CP0 is Enabled on the Crossbar"},
    {"Isvar01", kComparator, "Comparator", "Comparator0", 1363, "XBR1", 0xDF, "CP0A is Disabled on the Crossbar", 0x20,
     "CP0A is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
