// Status texts of the Dravik PCA pages in both of their states: the PCA0 interrupt and the CEX
// texts of every module at both ends of its range of CEX pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kPCA = 41012;
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    {"Dravik01", kPCA, kPCASheet, "PCA0", 9273, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a CEX pin count (XBR1 bits 1-0) other than 0, CEX1 for 2 or 3, CEX2 for 3.
    {"Dravik01", kPCA, kPCASheet, "Module 0", 9285, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Dravik01", kPCA, kPCASheet, "Module 0", 9285, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x03,
     "CEX0 is Enabled on the Crossbar"},
    {"Dravik01", kPCA, kPCASheet, "Module 1", 9285, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Dravik01", kPCA, kPCASheet, "Module 1", 9285, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x03,
     "CEX1 is Enabled on the Crossbar"},
    {"Dravik01", kPCA, kPCASheet, "Module 2/WDT", 9285, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
