// Status texts of the Belvor PCA pages in both of their states: the PCA0 interrupt and the CEX
// texts of every PCA module at both ends of its range of PCA pin counts (XBR0 bits 5-3).
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kPCA = 34014;
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    {"Belvor01", kPCA, kPCASheet, "PCA0", 2317, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count other than 0, CEXn for n + 1 to 5.
    {"Belvor01", kPCA, kPCASheet, "Module 0", 2336, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x08,
     "CEX0 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 0", 2336, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x38,
     "CEX0 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 1", 2336, "XBR0", 0x08, "CEX1 is Not Enabled on the Crossbar", 0x10,
     "CEX1 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 1", 2336, "XBR0", 0x30, "CEX1 is Not Enabled on the Crossbar", 0x28,
     "CEX1 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 2", 2336, "XBR0", 0x10, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 2", 2336, "XBR0", 0x30, "CEX2 is Not Enabled on the Crossbar", 0x28,
     "CEX2 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 3", 2336, "XBR0", 0x18, "CEX3 is Not Enabled on the Crossbar", 0x20,
     "CEX3 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 3", 2336, "XBR0", 0x30, "CEX3 is Not Enabled on the Crossbar", 0x28,
     "CEX3 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 4", 2336, "XBR0", 0x20, "CEX4 is Not Enabled on the Crossbar", 0x28,
     "CEX4 is Enabled on the Crossbar"},
    {"Belvor01", kPCA, kPCASheet, "Module 4", 2336, "XBR0", 0x30, "CEX4 is Not Enabled on the Crossbar", 0x28,
     "CEX4 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
