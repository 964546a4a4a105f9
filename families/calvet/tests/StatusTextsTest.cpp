// Status texts of the Calvet voltage reference page in both of their states: the ADC ground pin
// text by REF0CN bit 5, and the P0.1 text by its input mode and skip bit.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kVoltageRef = 50208;

const std::vector<StatusTextRow> kRows = {
    // The ADC ground pin: REF0CN bit 5 chooses P0.1, whose text follows its input mode and skip bit.
    {"Calvet01", kVoltageRef, "Voltage Reference", "Voltage Reference", 20096, "REF0CN", 0x00,
     "The ADC Ground Reference is the GND Pin", 0x20,
     "P0.1 is Digital and Not Skipped for AGND: NOT Configured Properly"},
    {"Calvet01", kVoltageRef, "Voltage Reference", "Voltage Reference", 20096, "P0SKIP", 0x00,
     "P0.1 is Analog and Not Skipped for AGND: NOT Configured Properly", 0x02,
     "P0.1 is Analog and Skipped for AGND: Configured Properly", "REF0CN=0x20 P0MDIN=0xFD"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
