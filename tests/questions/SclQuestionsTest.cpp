// The SCL calculator's question in the families whose SMBus page has it (Nalvor, Ostrel, Parvik,
// Zorvan, Belvor, Solvek): it names SMB0CR.
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

// Title of the calculator opened from the SMBus page, kept in one place because all the rows
// repeat it. The text has to stay distinct from the SCK calculator's, which differs from it by one
// letter.
constexpr const char* kScl = "Calculate SCL";

// The rows share the sheet title, the target of 100000 and the question; only the device, the
// command id and the two control ids change. Page and step columns are null throughout, as the
// calculator is reached without choosing a page or setting anything first. The two control ids
// have no fixed distance (15336 and 15343 for Solvek, 2359 and 2523 for Belvor), so neither can be
// worked out from the other.
const std::vector<QuestionRow> kRows = {
    {"Belvor02", 34015, "SMBus", nullptr, nullptr, 2359, kScl, nullptr, 2523, "100000",
     "Change SMB0CR Data to:\n\n SMB0CR = %02X"},
    {"Nalvor01", 36018, "SMBus", nullptr, nullptr, 4332, kScl, nullptr, 4530, "100000",
     "Change SMB0CR Data to:\n\n SMB0CR = %02X"},
    {"Ostrel01", 35020, "SMBus", nullptr, nullptr, 3397, kScl, nullptr, 3520, "100000",
     "Change SMB0CR Data to:\n\n SMB0CR = %02X"},
    {"Parvik02", 37017, "SMBus", nullptr, nullptr, 5305, kScl, nullptr, 5420, "100000",
     "Change SMB0CR Data to:\n\n SMB0CR = %02X"},
    {"Solvek01", 47015, "SMBus", nullptr, nullptr, 15336, kScl, nullptr, 15343, "100000",
     "Change SMB0CR Data to:\n\n SMB0CR = %02X"},
    {"Zorvan01", 38017, "SMBus", nullptr, nullptr, 6340, kScl, nullptr, 6447, "100000",
     "Change SMB0CR Data to:\n\n SMB0CR = %02X"},
};

// A family is covered by having a row in the table, and the test body stays the same when one is
// added.
TEST(SclQuestions, EveryFamily) { EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER)); }

} // namespace
