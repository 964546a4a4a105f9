// The reference current calculator's question in the families with a current reference page
// (Abrel, Gorvan, Jorvek), in both current ranges: the page's "Low Power Mode" or "High Current
// Mode" radio, then "Change Current". A target of 40 microamps is a whole step in both ranges.
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

constexpr const char* kReferenceCurrent = "Reference Current";
constexpr const char* kQuestion = "Change IREF0 DATA to:\n\n IREF0DAT = %02X";

const std::vector<QuestionRow> kRows = {
    {"Abrel07", 55004, "Current Reference", nullptr, "click 23481", 23498, kReferenceCurrent, nullptr, 23297, "40",
     kQuestion},
    {"Abrel07", 55004, "Current Reference", nullptr, "click 23487", 23498, kReferenceCurrent, nullptr, 23297, "40",
     kQuestion},
    {"Gorvan01", 55304, "Current Reference", nullptr, "click 25948", 25965, kReferenceCurrent, nullptr, 25764, "40",
     kQuestion},
    {"Gorvan01", 55304, "Current Reference", nullptr, "click 25954", 25965, kReferenceCurrent, nullptr, 25764, "40",
     kQuestion},
    {"Jorvek01", 55103, "Current Reference", nullptr, "click 24278", 24295, kReferenceCurrent, nullptr, 24068, "40",
     kQuestion},
    {"Jorvek01", 55103, "Current Reference", nullptr, "click 24284", 24295, kReferenceCurrent, nullptr, 24068, "40",
     kQuestion},
};

TEST(ReferenceCurrentQuestions, BothRangesOfEveryFamily) {
    EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER));
}

} // namespace
