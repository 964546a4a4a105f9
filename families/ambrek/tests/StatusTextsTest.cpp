// Status texts of the Ambrek comparator and PCA pages in both of their states: the crossbar
// texts of comparator 0, the PCA0 interrupt, and the CEX texts of the three PCA modules at both
// ends of their ranges of CEX pin counts (XBR1 bits 1-0).
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kComparator = 42508, kPCA = 42512;
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Ambrek01", kComparator, "Comparator", "Comparator0", 10635, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x10,
     "CP0 is Enabled on the Crossbar"},
    {"Ambrek01", kComparator, "Comparator", "Comparator0", 10638, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Ambrek01", kPCA, kPCASheet, "PCA0", 10873, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a CEX pin count of 1 to 3, CEX1 for 2 or 3, CEX2 for 3.
    {"Ambrek01", kPCA, kPCASheet, "Module 0", 10885, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Ambrek01", kPCA, kPCASheet, "Module 1", 10885, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Ambrek01", kPCA, kPCASheet, "Module 2/WDT", 10885, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Ambrek01", kPCA, kPCASheet, "Module 0", 10885, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x03,
     "CEX0 is Enabled on the Crossbar"},
    {"Ambrek01", kPCA, kPCASheet, "Module 1", 10885, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x03,
     "CEX1 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
