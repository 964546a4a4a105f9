// Status texts of the Ulvric PCA pages in both of their states: the PCA0 interrupt and the CEX
// texts of every module at both ends of its range of PCA pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kPCA = 44511;
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // The PCA0 interrupt is EIE1 bit 2 on these parts.
    {"Ulvric08", kPCA, kPCASheet, "PCA0", 12742, "EIE1", 0xFB, "PCA0 Interrupt is Disabled", 0x04,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 2-0) other than 0, CEX1 for 2 or 3, CEX2 for 3.
    {"Ulvric08", kPCA, kPCASheet, "Module 0", 12763, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Ulvric08", kPCA, kPCASheet, "Module 0", 12763, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x07,
     "CEX0 is Enabled on the Crossbar"},
    {"Ulvric08", kPCA, kPCASheet, "Module 1", 12763, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Ulvric08", kPCA, kPCASheet, "Module 1", 12763, "XBR1", 0x04, "CEX1 is Not Enabled on the Crossbar", 0x03,
     "CEX1 is Enabled on the Crossbar"},
    {"Ulvric08", kPCA, kPCASheet, "Module 2/WDT", 12763, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Ulvric08", kPCA, kPCASheet, "Module 2/WDT", 12763, "XBR1", 0x04, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
