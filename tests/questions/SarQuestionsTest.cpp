// The SAR clock calculator's question in every family with one, for each converter that has it:
// "Change SAR" on the converter's page; the question names that converter's ADnSC (ADC0's AD0SC,
// Belvor's ADC1 AD1SC, ADC2's AD2SC in Nalvor, Ostrel and Parvik).
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

// Seventh column of each row below, marking where a row passes from the converter's own page to
// the calculator: the sheet, page and button id stand before it, the target control id and the
// typed target after it. It names the dialog in which the target is entered, so a change to that
// title is made here once for the whole table. Being constexpr, the pointer is already set when
// the vector below is built during start-up. The unnamed namespace keeps this name and kRows local
// to the file, which is why the sibling question tests can declare a kRows of their own.
constexpr const char* kSar = "Calculate SAR";

// Columns are positional: device, page command id, sheet title, page within the sheet or null,
// steps on the page or null, button id, calculator title, calculator steps or null, target control
// id, typed target, expected question. Neighbouring columns take similar values, so two swapped
// entries can still compile. Belvor, Ostrel and Parvik have two rows with equal ids, where only
// the page and the register differ: 2255 and 2253 serve both Belvor converters, and "ADC0" expects
// AD0SC while "ADC1" expects AD1SC. Ostrel's AD0SC row names no page, unlike Parvik's. The sheet
// is titled "ADCs" in those three and Nalvor, "ADC" elsewhere.
const std::vector<QuestionRow> kRows = {
    {"Abrel05", 55022, "ADC", nullptr, nullptr, 23695, kSar, nullptr, 23694, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Ambrek01", 42510, "ADC", nullptr, nullptr, 10855, kSar, nullptr, 10960, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Belvor01", 34016, "ADCs", "ADC0", nullptr, 2255, kSar, nullptr, 2253, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Belvor01", 34016, "ADCs", "ADC1", nullptr, 2255, kSar, nullptr, 2253, "1000000",
     "Change AD1SC Data to:\n\n AD1SC = %02X"},
    {"Calvet01", 50212, "ADC", nullptr, nullptr, 20176, kSar, nullptr, 20174, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Corvish01", 42011, "ADC", nullptr, nullptr, 10338, kSar, nullptr, 10132, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Dravik01", 41010, "ADC", nullptr, nullptr, 9236, kSar, nullptr, 9118, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Dunmar01", 50108, "ADC", nullptr, nullptr, 19322, kSar, nullptr, 19321, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Elvrin01", 43509, "ADC", nullptr, nullptr, 11797, kSar, nullptr, 11621, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Erwold01", 39004, "ADC", nullptr, nullptr, 7516, kSar, nullptr, 7515, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Faskin03", 49012, "ADC", nullptr, nullptr, 17501, kSar, nullptr, 17554, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Gorvan01", 55322, "ADC", nullptr, nullptr, 26164, kSar, nullptr, 26340, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Helvik01", 46008, "ADC", nullptr, nullptr, 14237, kSar, nullptr, 19321, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Hennik01", 40508, "ADC", nullptr, nullptr, 8756, kSar, nullptr, 8754, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Imbral03", 50310, "ADC", nullptr, nullptr, 21044, kSar, nullptr, 21043, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Isvar01", 33209, "ADC", nullptr, nullptr, 1391, kSar, nullptr, 1390, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Jorvek01", 55121, "ADC", nullptr, nullptr, 24492, kSar, nullptr, 24491, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Kelmar01", 43010, "ADC", nullptr, nullptr, 11304, kSar, nullptr, 11302, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Lorvin01-GU/IU", 55411, "ADC", nullptr, nullptr, 26796, kSar, nullptr, 26795, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Marrek01", 55211, "ADC", nullptr, nullptr, 25018, kSar, nullptr, 25017, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Nalvor01", 36019, "ADCs", "ADC2", nullptr, 4214, kSar, nullptr, 4212, "1000000",
     "Change AD2SC Data to:\n\n AD2SC = %02X"},
    {"Ostrel01", 35021, "ADCs", nullptr, nullptr, 3282, kSar, nullptr, 3280, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Ostrel01", 35021, "ADCs", "ADC2", nullptr, 3282, kSar, nullptr, 3280, "1000000",
     "Change AD2SC Data to:\n\n AD2SC = %02X"},
    {"Parvik01", 37018, "ADCs", "ADC0", nullptr, 5190, kSar, nullptr, 5188, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Parvik01", 37018, "ADCs", "ADC2", nullptr, 5190, kSar, nullptr, 5188, "1000000",
     "Change AD2SC Data to:\n\n AD2SC = %02X"},
    {"Quenmar01", 48211, "ADC", nullptr, nullptr, 16655, kSar, nullptr, 16653, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Rivask01", 50006, "ADC", nullptr, nullptr, 18304, kSar, nullptr, 18303, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Tarven05", 50409, "ADC", nullptr, nullptr, 21727, kSar, nullptr, 21725, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Ulvric02", 44510, "ADC", nullptr, nullptr, 12720, kSar, nullptr, 12719, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Vantor01", 41510, "ADC", nullptr, nullptr, 9836, kSar, nullptr, 9834, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Wendal01", 40010, "ADC", nullptr, nullptr, 8256, kSar, nullptr, 8254, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Yelvik01", 45023, "ADC", nullptr, nullptr, 13288, kSar, nullptr, 13361, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
    {"Zorvan01", 38018, "ADC", nullptr, nullptr, 6234, kSar, nullptr, 6232, "1000000",
     "Change AD0SC Data to:\n\n AD0SC = %02X"},
};

// The whole table goes through one expectation, so a new converter needs only a new row and no new
// test, and all rows share one pass or fail result. EXPECT_TRUE is non-fatal in GoogleTest: a
// failure marks the test as failed without aborting the body. kRows is built during static
// initialisation, before GoogleTest runs any body, so the table is complete when it is read here.
// The rows hold the question with its %02X placeholder and no expected number, so the table by
// itself states which register is named, not which value it should get.
TEST(SarQuestions, EveryConverterOfEveryFamily) { EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER)); }

} // namespace
