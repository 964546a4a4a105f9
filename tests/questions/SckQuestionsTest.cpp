// The SCK calculator's question in every family with an SPI page, for each SPI: "Change SCK" on its
// page; the question names SPI0CKR, or SPI1CKR from the SPI1 page (Abrel, Gorvan, Jorvek). The
// families whose default SYSCLK is slow take a target of 10000 Hz, the others 100000 Hz.
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

// Title of the calculator dialog, shared by all the rows whichever SPI they start from. The button
// id just before it in a row belongs to the SPI page, and the target control id after it to the
// calculator. That is why the two SPI rows of Abrel differ in the first (23497 and 23283) but
// agree in the second (23499): two buttons lead to one calculator, and the SPI it was opened from
// has to show in the question's register name.
constexpr const char* kSck = "Calculate SCK";

// Gorvan and Jorvek name the "SPI0" page outright, while Abrel's SPI0 row leaves the page null and
// only its SPI1 row names one. Control ids are not unique across families: Dunmar and Helvik both
// use 19128 and 19129, so the device and the command id (50106 or 46006) tell those rows apart.
// Dunmar, Erwold, Helvik, Rivask, Ulvric and Yelvik type 10000 and the rest 100000; the two differ
// by a single zero, so check which group a family belongs to when copying a row. The placeholder
// %02X pads to two upper-case hex digits, so a value of 5 would read 05.
const std::vector<QuestionRow> kRows = {
    {"Abrel07", 55014, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 23497, kSck, nullptr, 23499, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Abrel07", 55014, "Enhanced Serial Peripheral Interface", "SPI1", nullptr, 23283, kSck, nullptr, 23499, "100000",
     "Change SPI1CKR Data to:\n\n SPI1CKR = %02X"},
    {"Ambrek01", 42507, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 10592, kSck, nullptr, 10960, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Belvor02", 34005, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 2190, kSck, nullptr, 2521, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Calvet01", 50202, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 19976, kSck, nullptr, 19977, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Corvish05", 42008, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 10220, kSck, nullptr, 10132,
     "100000", "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Dravik01", 41007, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 9187, kSck, nullptr, 9118, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Dunmar01", 50106, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 19128, kSck, nullptr, 19129, "10000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Erwold01", 39016, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 7009, kSck, nullptr, 7294, "10000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Faskin01", 49002, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 17301, kSck, nullptr, 17238, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Forsk04", 44012, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 12143, kSck, nullptr, 12323, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Galmor03", 50500, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 22785, kSck, nullptr, 22786, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Gorvan01", 55314, "Enhanced Serial Peripheral Interface", "SPI0", nullptr, 25964, kSck, nullptr, 25966, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Gorvan01", 55314, "Enhanced Serial Peripheral Interface", "SPI1", nullptr, 25750, kSck, nullptr, 25966, "100000",
     "Change SPI1CKR Data to:\n\n SPI1CKR = %02X"},
    {"Helvik01", 46006, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 19128, kSck, nullptr, 19129, "10000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Hennik01", 40504, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 8650, kSck, nullptr, 8651, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Imbral02", 50306, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 20634, kSck, nullptr, 20635, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Jastel03", 33605, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 1727, kSck, nullptr, 1728, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Jorvek01", 55113, "Enhanced Serial Peripheral Interface", "SPI0", nullptr, 24294, kSck, nullptr, 24296, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Jorvek01", 55113, "Enhanced Serial Peripheral Interface", "SPI1", nullptr, 24054, kSck, nullptr, 24296, "100000",
     "Change SPI1CKR Data to:\n\n SPI1CKR = %02X"},
    {"Kelmar01", 43006, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 11238, kSck, nullptr, 11167, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Lorvin01-GU/IU", 55408, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 26747, kSck, nullptr, 26748,
     "100000", "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Marrek01", 55208, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 24969, kSck, nullptr, 24970, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Nalvor01", 36007, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 4117, kSck, nullptr, 4118, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Ostrel01", 35009, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 3171, kSck, nullptr, 3172, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Parvik02", 37007, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 5119, kSck, nullptr, 5120, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Quenmar01", 48201, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 16548, kSck, nullptr, 16480,
     "100000", "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Rivask01", 50004, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 18275, kSck, nullptr, 18276, "10000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Solvek01", 47005, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 15190, kSck, nullptr, 15191, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Tarven04", 50405, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 21684, kSck, nullptr, 21685, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Ulvric11", 44500, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 12669, kSck, nullptr, 12670, "10000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Vantor01", 41507, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 9757, kSck, nullptr, 8083, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Wendal01", 40007, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 8150, kSck, nullptr, 8151, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Yelvik01", 45022, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 13199, kSck, nullptr, 13361, "10000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
    {"Zorvan01", 38007, "Enhanced Serial Peripheral Interface", nullptr, nullptr, 6164, kSck, nullptr, 6165, "100000",
     "Change SPI0CKR Data to:\n\n SPI0CKR = %02X"},
};

// One call covers both the SPI0 and the SPI1 rows, since nothing in the test body depends on the
// SPI: the page, the button id and the expected register all come from the row. Adding a family
// with two SPIs therefore means two rows, each with its own button id and its own SPIxCKR text.
// The expectation is non-fatal and made once for the table, so a single wrong row is enough to
// fail this test while tests in the other files still run and report separately.
TEST(SckQuestions, EverySpiOfEveryFamily) { EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER)); }

} // namespace
