// Status texts of the Isvar PCA pages in both of their states: the PCA0 interrupt and the CEX
// texts of every module on both sides of the XBR1 value that routes each pin.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kPCA = 33210;
constexpr const char* kPCASheet = "Programmable Counter Array";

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
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
