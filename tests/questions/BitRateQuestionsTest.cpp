// The bit-rate calculator's question in every family that has one, for each of its timer
// selectors: Timer 0, Timer 1, the Timer 2 low and high bytes and, where the family has it, the
// Timer 5 low byte, each opened from its own page's "Change Bit Rate". A family names the reload
// in one of three ways: TH0, TH1, TMR2RLL and TMR2RLH in the Abrel form (Abrel, Calvet, Faskin,
// Gorvan, Jorvek); T0H, T1H, T2L and T2H in the form most families share; T0H, T1H, TMR2RLL,
// TMR2RLH and TMR5RLL in Imbral's. The first line names the timer's digit. Marrek's Timer 5 name
// (T5L) is the family's own choice for a selector its other names leave open. A target of
// 100000 Hz keeps every default SYSCLK on the SYSCLK source.
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

// This text sits in each row straight after the control id that opens the calculator. It is not
// the "Change Bit Rate" wording found on the timer page, so the two must not be swapped when a row
// is edited. Because the rows share one constant, a change of wording here applies to the whole
// table at once.
constexpr const char* kBitRate = "Calculate Bit Rate";

// Timers 0 and 1 share one opening control id within a family (Abrel uses 23417 for both), and
// Timer 5 reuses it in Imbral and Marrek, so the page name is what separates those rows. Timer 2
// is the reverse: one page with two ids, 23654 giving TMR2RLL and 23418 giving TMR2RLH in Abrel.
// Copy ids rather than computing them: the high-byte id is usually one above Timer 0's, but Galmor
// goes from 22723 to 22725. Some families share the later id too, as Abrel, Gorvan and Jorvek do
// with 23421. %02X stands where the reload byte goes, so no row states its value.
const std::vector<QuestionRow> kRows = {
    // Abrel
    {"Abrel04", 55012, "Timers", "Timer 0", nullptr, 23417, kBitRate, nullptr, 23421, "100000", "Change T0's Data to:\n\n TH0 = %02X\n Clock Source: SYSCLK"},
    {"Abrel04", 55012, "Timers", "Timer 1", nullptr, 23417, kBitRate, nullptr, 23421, "100000", "Change T1's Data to:\n\n TH1 = %02X\n Clock Source: SYSCLK"},
    {"Abrel04", 55012, "Timers", "Timer 2", nullptr, 23654, kBitRate, nullptr, 23421, "100000", "Change T2's Data to:\n\n TMR2RLL = %02X\n Clock Source: SYSCLK"},
    {"Abrel04", 55012, "Timers", "Timer 2", nullptr, 23418, kBitRate, nullptr, 23421, "100000", "Change T2's Data to:\n\n TMR2RLH = %02X\n Clock Source: SYSCLK"},
    // Ambrek
    {"Ambrek01", 42501, "Timers", "Timer 0", nullptr, 10837, kBitRate, nullptr, 10960, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Ambrek01", 42501, "Timers", "Timer 1", nullptr, 10837, kBitRate, nullptr, 10960, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Ambrek01", 42501, "Timers", "Timer 2", nullptr, 10922, kBitRate, nullptr, 10960, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Ambrek01", 42501, "Timers", "Timer 2", nullptr, 10838, kBitRate, nullptr, 10960, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Calvet
    {"Calvet01", 50204, "Timers", "Timer 0", nullptr, 19909, kBitRate, nullptr, 19913, "100000", "Change T0's Data to:\n\n TH0 = %02X\n Clock Source: SYSCLK"},
    {"Calvet01", 50204, "Timers", "Timer 1", nullptr, 19909, kBitRate, nullptr, 19913, "100000", "Change T1's Data to:\n\n TH1 = %02X\n Clock Source: SYSCLK"},
    {"Calvet01", 50204, "Timers", "Timer 2", nullptr, 20132, kBitRate, nullptr, 19913, "100000", "Change T2's Data to:\n\n TMR2RLL = %02X\n Clock Source: SYSCLK"},
    {"Calvet01", 50204, "Timers", "Timer 2", nullptr, 19910, kBitRate, nullptr, 19913, "100000", "Change T2's Data to:\n\n TMR2RLH = %02X\n Clock Source: SYSCLK"},
    // Corvish
    {"Corvish01", 42002, "Timers", "Timer 0", nullptr, 10123, kBitRate, nullptr, 10132, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Corvish01", 42002, "Timers", "Timer 1", nullptr, 10123, kBitRate, nullptr, 10132, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Corvish01", 42002, "Timers", "Timer 2", nullptr, 10459, kBitRate, nullptr, 10132, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Corvish01", 42002, "Timers", "Timer 2", nullptr, 10124, kBitRate, nullptr, 10132, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Dravik
    {"Dravik01", 41001, "Timers", "Timer 0", nullptr, 9106, kBitRate, nullptr, 9118, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Dravik01", 41001, "Timers", "Timer 1", nullptr, 9106, kBitRate, nullptr, 9118, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Dravik01", 41001, "Timers", "Timer 2", nullptr, 9322, kBitRate, nullptr, 9118, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Dravik01", 41001, "Timers", "Timer 2", nullptr, 9107, kBitRate, nullptr, 9118, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Dunmar
    {"Dunmar09", 50115, "Timers", "Timer 0", nullptr, 19251, kBitRate, nullptr, 19254, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Dunmar09", 50115, "Timers", "Timer 1", nullptr, 19251, kBitRate, nullptr, 19254, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Dunmar09", 50115, "Timers", "Timer 2", nullptr, 19264, kBitRate, nullptr, 19254, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Dunmar09", 50115, "Timers", "Timer 2", nullptr, 19252, kBitRate, nullptr, 19254, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Elvrin
    {"Elvrin01", 43501, "Timers", "Timer 0", nullptr, 11618, kBitRate, nullptr, 11621, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Elvrin01", 43501, "Timers", "Timer 1", nullptr, 11618, kBitRate, nullptr, 11621, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Elvrin01", 43501, "Timers", "Timer 2", nullptr, 11662, kBitRate, nullptr, 11621, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Elvrin01", 43501, "Timers", "Timer 2", nullptr, 11619, kBitRate, nullptr, 11621, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Erwold
    {"Erwold01", 39017, "Timers", "Timer 0", nullptr, 7006, kBitRate, nullptr, 7286, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Erwold01", 39017, "Timers", "Timer 1", nullptr, 7006, kBitRate, nullptr, 7286, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Erwold01", 39017, "Timers", "Timer 2", nullptr, 7008, kBitRate, nullptr, 7286, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Erwold01", 39017, "Timers", "Timer 2", nullptr, 7007, kBitRate, nullptr, 7286, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Faskin
    {"Faskin01", 49004, "Timers", "Timer 0", nullptr, 17234, kBitRate, nullptr, 17238, "100000", "Change T0's Data to:\n\n TH0 = %02X\n Clock Source: SYSCLK"},
    {"Faskin01", 49004, "Timers", "Timer 1", nullptr, 17234, kBitRate, nullptr, 17238, "100000", "Change T1's Data to:\n\n TH1 = %02X\n Clock Source: SYSCLK"},
    {"Faskin01", 49004, "Timers", "Timer 2", nullptr, 17457, kBitRate, nullptr, 17238, "100000", "Change T2's Data to:\n\n TMR2RLL = %02X\n Clock Source: SYSCLK"},
    {"Faskin01", 49004, "Timers", "Timer 2", nullptr, 17235, kBitRate, nullptr, 17238, "100000", "Change T2's Data to:\n\n TMR2RLH = %02X\n Clock Source: SYSCLK"},
    // Forsk
    {"Forsk01", 44008, "Timers", "Timer 0", nullptr, 12070, kBitRate, nullptr, 12323, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Forsk01", 44008, "Timers", "Timer 1", nullptr, 12070, kBitRate, nullptr, 12323, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Forsk01", 44008, "Timers", "Timer 2", nullptr, 12345, kBitRate, nullptr, 12323, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Forsk01", 44008, "Timers", "Timer 2", nullptr, 12071, kBitRate, nullptr, 12323, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Galmor
    {"Galmor03", 50505, "Timers", "Timer 0", nullptr, 22723, kBitRate, nullptr, 22728, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Galmor03", 50505, "Timers", "Timer 1", nullptr, 22723, kBitRate, nullptr, 22728, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Galmor03", 50505, "Timers", "Timer 2", nullptr, 22822, kBitRate, nullptr, 22728, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Galmor03", 50505, "Timers", "Timer 2", nullptr, 22725, kBitRate, nullptr, 22728, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Gorvan
    {"Gorvan01", 55312, "Timers", "Timer 0", nullptr, 25884, kBitRate, nullptr, 23421, "100000", "Change T0's Data to:\n\n TH0 = %02X\n Clock Source: SYSCLK"},
    {"Gorvan01", 55312, "Timers", "Timer 1", nullptr, 25884, kBitRate, nullptr, 23421, "100000", "Change T1's Data to:\n\n TH1 = %02X\n Clock Source: SYSCLK"},
    {"Gorvan01", 55312, "Timers", "Timer 2", nullptr, 26123, kBitRate, nullptr, 23421, "100000", "Change T2's Data to:\n\n TMR2RLL = %02X\n Clock Source: SYSCLK"},
    {"Gorvan01", 55312, "Timers", "Timer 2", nullptr, 25885, kBitRate, nullptr, 23421, "100000", "Change T2's Data to:\n\n TMR2RLH = %02X\n Clock Source: SYSCLK"},
    // Helvik
    {"Helvik01", 46015, "Timers", "Timer 0", nullptr, 14471, kBitRate, nullptr, 19254, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Helvik01", 46015, "Timers", "Timer 1", nullptr, 14471, kBitRate, nullptr, 19254, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Helvik01", 46015, "Timers", "Timer 2", nullptr, 14484, kBitRate, nullptr, 19254, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Helvik01", 46015, "Timers", "Timer 2", nullptr, 14472, kBitRate, nullptr, 19254, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Hennik
    {"Hennik01", 40505, "Timers", "Timer 0", nullptr, 8569, kBitRate, nullptr, 8579, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Hennik01", 40505, "Timers", "Timer 1", nullptr, 8569, kBitRate, nullptr, 8579, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Hennik01", 40505, "Timers", "Timer 2", nullptr, 8862, kBitRate, nullptr, 8579, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Hennik01", 40505, "Timers", "Timer 2", nullptr, 8570, kBitRate, nullptr, 8579, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Imbral
    {"Imbral01", 50307, "Timers", "Timer 0", nullptr, 20965, kBitRate, nullptr, 20968, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Imbral01", 50307, "Timers", "Timer 1", nullptr, 20965, kBitRate, nullptr, 20968, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Imbral01", 50307, "Timers", "Timer 2", nullptr, 20981, kBitRate, nullptr, 20968, "100000", "Change T2's Data to:\n\n TMR2RLL = %02X\n Clock Source: SYSCLK"},
    {"Imbral01", 50307, "Timers", "Timer 2", nullptr, 20966, kBitRate, nullptr, 20968, "100000", "Change T2's Data to:\n\n TMR2RLH = %02X\n Clock Source: SYSCLK"},
    {"Imbral01", 50307, "Timers", "Timer 5", nullptr, 20965, kBitRate, nullptr, 20968, "100000", "Change T5's Data to:\n\n TMR5RLL = %02X\n Clock Source: SYSCLK"},
    // Isvar
    {"Isvar01", 33201, "Timers", "Timer 0", nullptr, 1260, kBitRate, nullptr, 1269, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Isvar01", 33201, "Timers", "Timer 1", nullptr, 1260, kBitRate, nullptr, 1269, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Isvar01", 33201, "Timers", "Timer 2", nullptr, 1481, kBitRate, nullptr, 1269, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Isvar01", 33201, "Timers", "Timer 2", nullptr, 1261, kBitRate, nullptr, 1269, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Jorvek
    {"Jorvek07", 55111, "Timers", "Timer 0", nullptr, 24214, kBitRate, nullptr, 23421, "100000", "Change T0's Data to:\n\n TH0 = %02X\n Clock Source: SYSCLK"},
    {"Jorvek07", 55111, "Timers", "Timer 1", nullptr, 24214, kBitRate, nullptr, 23421, "100000", "Change T1's Data to:\n\n TH1 = %02X\n Clock Source: SYSCLK"},
    {"Jorvek07", 55111, "Timers", "Timer 2", nullptr, 24451, kBitRate, nullptr, 23421, "100000", "Change T2's Data to:\n\n TMR2RLL = %02X\n Clock Source: SYSCLK"},
    {"Jorvek07", 55111, "Timers", "Timer 2", nullptr, 24215, kBitRate, nullptr, 23421, "100000", "Change T2's Data to:\n\n TMR2RLH = %02X\n Clock Source: SYSCLK"},
    // Kelmar
    {"Kelmar01", 43007, "Timers", "Timer 0", nullptr, 11158, kBitRate, nullptr, 11167, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Kelmar01", 43007, "Timers", "Timer 1", nullptr, 11158, kBitRate, nullptr, 11167, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Kelmar01", 43007, "Timers", "Timer 2", nullptr, 11388, kBitRate, nullptr, 11167, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Kelmar01", 43007, "Timers", "Timer 2", nullptr, 11159, kBitRate, nullptr, 11167, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Lorvin
    {"Lorvin05-GU/IU", 55402, "Timers", "Timer 0", nullptr, 26682, kBitRate, nullptr, 26693, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Lorvin05-GU/IU", 55402, "Timers", "Timer 1", nullptr, 26682, kBitRate, nullptr, 26693, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Lorvin05-GU/IU", 55402, "Timers", "Timer 2", nullptr, 26881, kBitRate, nullptr, 26693, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Lorvin05-GU/IU", 55402, "Timers", "Timer 2", nullptr, 26683, kBitRate, nullptr, 26693, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Marrek
    {"Marrek01", 55202, "Timers", "Timer 0", nullptr, 24902, kBitRate, nullptr, 24913, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Marrek01", 55202, "Timers", "Timer 1", nullptr, 24902, kBitRate, nullptr, 24913, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Marrek01", 55202, "Timers", "Timer 2", nullptr, 25104, kBitRate, nullptr, 24913, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Marrek01", 55202, "Timers", "Timer 2", nullptr, 24903, kBitRate, nullptr, 24913, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    {"Marrek01", 55202, "Timers", "Timer 5", nullptr, 24902, kBitRate, nullptr, 24913, "100000", "Change T5's Data to:\n\n T5L = %02X\n Clock Source: SYSCLK"},
    // Quenmar
    {"Quenmar01", 48203, "Timers", "Timer 0", nullptr, 16471, kBitRate, nullptr, 16480, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Quenmar01", 48203, "Timers", "Timer 1", nullptr, 16471, kBitRate, nullptr, 16480, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Quenmar01", 48203, "Timers", "Timer 2", nullptr, 16764, kBitRate, nullptr, 16480, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Quenmar01", 48203, "Timers", "Timer 2", nullptr, 16472, kBitRate, nullptr, 16480, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Rivask
    {"Rivask01", 50013, "Timers", "Timer 0", nullptr, 18126, kBitRate, nullptr, 18129, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Rivask01", 50013, "Timers", "Timer 1", nullptr, 18126, kBitRate, nullptr, 18129, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Rivask01", 50013, "Timers", "Timer 2", nullptr, 18139, kBitRate, nullptr, 18129, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Rivask01", 50013, "Timers", "Timer 2", nullptr, 18127, kBitRate, nullptr, 18129, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Tarven
    {"Tarven05", 50406, "Timers", "Timer 0", nullptr, 21633, kBitRate, nullptr, 21642, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Tarven05", 50406, "Timers", "Timer 1", nullptr, 21633, kBitRate, nullptr, 21642, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Tarven05", 50406, "Timers", "Timer 2", nullptr, 21810, kBitRate, nullptr, 21642, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Tarven05", 50406, "Timers", "Timer 2", nullptr, 21634, kBitRate, nullptr, 21642, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Vantor
    {"Vantor01", 41501, "Timers", "Timer 0", nullptr, 9564, kBitRate, nullptr, 8083, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Vantor01", 41501, "Timers", "Timer 1", nullptr, 9564, kBitRate, nullptr, 8083, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Vantor01", 41501, "Timers", "Timer 2", nullptr, 9664, kBitRate, nullptr, 8083, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Vantor01", 41501, "Timers", "Timer 2", nullptr, 9565, kBitRate, nullptr, 8083, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Wendal
    {"Wendal01", 40001, "Timers", "Timer 0", nullptr, 8073, kBitRate, nullptr, 8083, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Wendal01", 40001, "Timers", "Timer 1", nullptr, 8073, kBitRate, nullptr, 8083, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Wendal01", 40001, "Timers", "Timer 2", nullptr, 8362, kBitRate, nullptr, 8083, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Wendal01", 40001, "Timers", "Timer 2", nullptr, 8074, kBitRate, nullptr, 8083, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},
    // Yelvik
    {"Yelvik01", 45018, "Timers", "Timer 0", nullptr, 13146, kBitRate, nullptr, 13361, "100000", "Change T0's Data to:\n\n T0H = %02X\n Clock Source: SYSCLK"},
    {"Yelvik01", 45018, "Timers", "Timer 1", nullptr, 13146, kBitRate, nullptr, 13361, "100000", "Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK"},
    {"Yelvik01", 45018, "Timers", "Timer 2", nullptr, 13377, kBitRate, nullptr, 13361, "100000", "Change T2's Data to:\n\n T2L = %02X\n Clock Source: SYSCLK"},
    {"Yelvik01", 45018, "Timers", "Timer 2", nullptr, 13147, kBitRate, nullptr, 13361, "100000", "Change T2's Data to:\n\n T2H = %02X\n Clock Source: SYSCLK"},

};

// The whole table runs as a single test case, so a test filter can pick out this suite but not one
// family or timer. Adding a selector means adding a row above, with no change here. The table
// lives in an unnamed namespace, which lets the CEX test use the same name kRows for its own rows
// without a clash at link time.
TEST(BitRateQuestions, EverySelectorOfEveryFamily) {
    // One expectation covers the whole table, so the test passes only if the helper's result for
    // all the rows converts to true. SCENARIO_RUNNER has to be defined when this compiles. The
    // rows are built during static initialisation, before the test body runs, so they are complete
    // by the time they are passed.
    EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER));
}

} // namespace
