// Status texts of the Hennik PCA pages in both of their states: the PCA0 interrupt and the CEX
// texts of every module at both ends of its range of PCA pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kPCA = 40514;
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    {"Hennik01", kPCA, kPCASheet, "PCA0", 8802, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 2-0) other than 0, CEXn for n + 1 to 5.
    {"Hennik01", kPCA, kPCASheet, "Module 0", 9040, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 0", 9040, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x07,
     "CEX0 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 1", 9040, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 1", 9040, "XBR1", 0x06, "CEX1 is Not Enabled on the Crossbar", 0x05,
     "CEX1 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 2", 9040, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 2", 9040, "XBR1", 0x06, "CEX2 is Not Enabled on the Crossbar", 0x05,
     "CEX2 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 3", 9040, "XBR1", 0x03, "CEX3 is Not Enabled on the Crossbar", 0x04,
     "CEX3 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 3", 9040, "XBR1", 0x06, "CEX3 is Not Enabled on the Crossbar", 0x05,
     "CEX3 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 4/WDT", 9040, "XBR1", 0x04, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    {"Hennik01", kPCA, kPCASheet, "Module 4/WDT", 9040, "XBR1", 0x06, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
