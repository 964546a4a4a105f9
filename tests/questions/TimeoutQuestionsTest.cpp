// The timeout calculator's question in every family whose watchdog is a PCA module, for each of
// its clock-source radios: SYSCLK, the external oscillator / 8 (its frequency set through "Change
// Clock Frequencies" and the Oscillators sheet), the ECI pin (its frequency entered in the nested
// dialog), the Timer 0 overflow and, where the family has them, the real-time clock / 8 and the
// Timer 4 and Timer 5 overflows. The question names the watchdog module's compare register
// (PCA0CPL5, 4 or 2 by the family; Quenmar asks from both its watchdog pages) and the chosen
// source. Each target suits its source's frequency so that the source is the one named; Erwold's
// Timer 4 and Timer 5 rows count on SYSCLK with a short reload and have the PCA count their
// overflows, since at the new document's SYSCLK they overflow less than once a second.
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

// Seventh column of each row, dividing what is done on the watchdog's page from what is done in
// the calculator. A script in the fifth column comes before the button that opens this dialog; a
// script in the eighth belongs inside the dialog and comes before the target. That order matters
// because the radio chosen in the eighth column decides how the target is turned into a compare
// value and which source the question names. For the ECI radio the click itself brings up a nested
// dialog, so its frequency must be entered and confirmed with ok before the target can be typed.
constexpr const char* kTimeout = "Calculate Timeout Interval";

// Scripts hold one step per line, with the steps of a nested dialog indented under it. In the
// external oscillator rows the frequency is set before the radio is clicked: 8000000 / 8 gives
// 1000000 counts a second. Quenmar, Vantor and Wendal title the nested dialog "ECI Frequency", the
// others "ECI Pin Frequency". Ids may repeat between dialogs: in Corvish 10132 is both the ECI
// frequency and the target. Erwold's Timer 4 and 5 rows pick the source on "PCA0", then return to
// the page holding button 7568; their last column presets registers, the high reload byte 0xFF
// leaving at most 256 counts per overflow.
const std::vector<QuestionRow> kRows = {
    // Abrel, Module 5/WDT
    {"Abrel07", 55023, "Programmable Counter Array", "Module 5/WDT", nullptr, 23745, kTimeout, "click 23754", 23753,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 5/WDT", nullptr, 23745, kTimeout,
     "click 23424\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 23432\n    type 23425 "
     "\"8000000\"\n    ok\nclick 23755",
     23753, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 5/WDT", nullptr, 23745, kTimeout,
     "click 23756\n  dialog \"ECI Pin Frequency\"\n    type 23777 \"1000000\"\n    ok", 23753, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 5/WDT", nullptr, 23745, kTimeout, "click 23759", 23753,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 5/WDT", nullptr, 23745, kTimeout, "click 23761", 23753,
     "1000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Real Time Clock / 8"},
    // Ambrek, Module 2/WDT
    {"Ambrek01", 42512, "Programmable Counter Array", "Module 2/WDT", nullptr, 10890, kTimeout, "click 10899", 10898,
     "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Ambrek01", 42512, "Programmable Counter Array", "Module 2/WDT", nullptr, 10890, kTimeout,
     "click 10531\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 10534\n    type 10532 "
     "\"8000000\"\n    ok\nclick 10900",
     10898, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Ambrek01", 42512, "Programmable Counter Array", "Module 2/WDT", nullptr, 10890, kTimeout,
     "click 10901\n  dialog \"ECI Pin Frequency\"\n    type 10964 \"1000000\"\n    ok", 10898, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Ambrek01", 42512, "Programmable Counter Array", "Module 2/WDT", nullptr, 10890, kTimeout, "click 10902", 10898,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Corvish, Module 2/WDT
    {"Corvish01", 42013, "Programmable Counter Array", "Module 2/WDT", nullptr, 10424, kTimeout, "click 10433", 10132,
     "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Corvish01", 42013, "Programmable Counter Array", "Module 2/WDT", nullptr, 10424, kTimeout,
     "click 10137\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 10146\n    type 10142 "
     "\"8000000\"\n    ok\nclick 10434",
     10132, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Corvish01", 42013, "Programmable Counter Array", "Module 2/WDT", nullptr, 10424, kTimeout,
     "click 10435\n  dialog \"ECI Pin Frequency\"\n    type 10132 \"1000000\"\n    ok", 10132, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Corvish01", 42013, "Programmable Counter Array", "Module 2/WDT", nullptr, 10424, kTimeout, "click 10438", 10132,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Dravik, Module 2/WDT
    {"Dravik01", 41012, "Programmable Counter Array", "Module 2/WDT", nullptr, 9290, kTimeout, "click 9299", 9298, "1",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Dravik01", 41012, "Programmable Counter Array", "Module 2/WDT", nullptr, 9290, kTimeout,
     "click 9112\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 9127\n    type 9123 "
     "\"8000000\"\n    ok\nclick 9300",
     9298, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Dravik01", 41012, "Programmable Counter Array", "Module 2/WDT", nullptr, 9290, kTimeout,
     "click 9301\n  dialog \"ECI Pin Frequency\"\n    type 9118 \"1000000\"\n    ok", 9298, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Dravik01", 41012, "Programmable Counter Array", "Module 2/WDT", nullptr, 9290, kTimeout, "click 9304", 9298,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Dunmar, Module 5/WDT
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 5/WDT", nullptr, 19374, kTimeout, "click 19299", 19298,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 5/WDT", nullptr, 19374, kTimeout,
     "click 19123\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 19031\n    type 19027 "
     "\"8000000\"\n    ok\nclick 19300",
     19298, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 5/WDT", nullptr, 19374, kTimeout,
     "click 19301\n  dialog \"ECI Pin Frequency\"\n    type 19308 \"1000000\"\n    ok", 19298, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 5/WDT", nullptr, 19374, kTimeout, "click 19302", 19298,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},
    // Elvrin, Module 2/WDT
    {"Elvrin01", 43510, "Programmable Counter Array", "Module 2/WDT", nullptr, 11730, kTimeout, "click 11739", 11738,
     "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Elvrin01", 43510, "Programmable Counter Array", "Module 2/WDT", nullptr, 11730, kTimeout,
     "click 11624\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 11516\n    type 11514 "
     "\"8000000\"\n    ok\nclick 11740",
     11738, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Elvrin01", 43510, "Programmable Counter Array", "Module 2/WDT", nullptr, 11730, kTimeout,
     "click 11742\n  dialog \"ECI Pin Frequency\"\n    type 11746 \"1000000\"\n    ok", 11738, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Elvrin01", 43510, "Programmable Counter Array", "Module 2/WDT", nullptr, 11730, kTimeout, "click 11744", 11738,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Erwold, Module 5/WDT
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 5/WDT", nullptr, 7568, kTimeout, "click 7614", 7628,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 5/WDT", nullptr, 7568, kTimeout,
     "click 7010\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 19031\n    type 19027 "
     "\"8000000\"\n    ok\nclick 7615",
     7628, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 5/WDT", nullptr, 7568, kTimeout,
     "click 7616\n  dialog \"ECI Pin Frequency\"\n    type 7632 \"1000000\"\n    ok", 7628, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 5/WDT", nullptr, 7568, kTimeout, "click 7617", 7628,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 5/WDT",
     "page \"PCA0\"\nclick 7562\npage \"Module 5/WDT\"", 7568, kTimeout, "click 7618", 7628, "1000",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 4 Overflow",
     "TMR4CF=0x08 TMR4CAPH=0xFF TMR5CF=0x08 TMR5CAPH=0xFF"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 5/WDT",
     "page \"PCA0\"\nclick 7563\npage \"Module 5/WDT\"", 7568, kTimeout, "click 7619", 7628, "1000",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 5 Overflow",
     "TMR4CF=0x08 TMR4CAPH=0xFF TMR5CF=0x08 TMR5CAPH=0xFF"},
    // Forsk, Module 2/WDT
    {"Forsk01", 44009, "Programmable Counter Array", "Module 2/WDT", nullptr, 12311, kTimeout, "click 12320", 12319,
     "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Forsk01", 44009, "Programmable Counter Array", "Module 2/WDT", nullptr, 12311, kTimeout,
     "click 12085\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 12090\n    type 12087 "
     "\"8000000\"\n    ok\nclick 12321",
     12319, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Forsk01", 44009, "Programmable Counter Array", "Module 2/WDT", nullptr, 12311, kTimeout,
     "click 12322\n  dialog \"ECI Pin Frequency\"\n    type 12323 \"1000000\"\n    ok", 12319, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Forsk01", 44009, "Programmable Counter Array", "Module 2/WDT", nullptr, 12311, kTimeout, "click 12324", 12319,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Galmor, Module 2
    {"Galmor03", 50502, "Programmable Counter Array", "Module 2", nullptr, 22850, kTimeout, "click 22859", 22858, "1",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Galmor03", 50502, "Programmable Counter Array", "Module 2", nullptr, 22850, kTimeout,
     "click 22747\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 22751\n    type 22748 "
     "\"8000000\"\n    ok\nclick 22860",
     22858, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Galmor03", 50502, "Programmable Counter Array", "Module 2", nullptr, 22850, kTimeout,
     "click 22861\n  dialog \"ECI Pin Frequency\"\n    type 22881 \"1000000\"\n    ok", 22858, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Galmor03", 50502, "Programmable Counter Array", "Module 2", nullptr, 22850, kTimeout, "click 22863", 22858,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Gorvan, Module 5/WDT
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 5/WDT", nullptr, 26214, kTimeout, "click 26223", 26222,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 5/WDT", nullptr, 26214, kTimeout,
     "click 25891\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 25895\n    type 25892 "
     "\"8000000\"\n    ok\nclick 26224",
     26222, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 5/WDT", nullptr, 26214, kTimeout,
     "click 26225\n  dialog \"ECI Pin Frequency\"\n    type 26246 \"1000000\"\n    ok", 26222, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 5/WDT", nullptr, 26214, kTimeout, "click 26228", 26222,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 5/WDT", nullptr, 26214, kTimeout, "click 26230", 26222,
     "1000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Real Time Clock / 8"},
    // Helvik, Module 5/WDT
    {"Helvik05", 46021, "Programmable Counter Array", "Module 5/WDT", nullptr, 14651, kTimeout, "click 14660", 14659,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Helvik05", 46021, "Programmable Counter Array", "Module 5/WDT", nullptr, 14651, kTimeout,
     "click 14181\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 19031\n    type 19027 "
     "\"8000000\"\n    ok\nclick 14661",
     14659, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Helvik05", 46021, "Programmable Counter Array", "Module 5/WDT", nullptr, 14651, kTimeout,
     "click 14662\n  dialog \"ECI Pin Frequency\"\n    type 19308 \"1000000\"\n    ok", 14659, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Helvik05", 46021, "Programmable Counter Array", "Module 5/WDT", nullptr, 14651, kTimeout, "click 14665", 14659,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},
    // Hennik, Module 4/WDT
    {"Hennik01", 40514, "Programmable Counter Array", "Module 4/WDT", nullptr, 8828, kTimeout, "click 8837", 8836, "1",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: SYSCLK"},
    {"Hennik01", 40514, "Programmable Counter Array", "Module 4/WDT", nullptr, 8828, kTimeout,
     "click 8585\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 8589\n    type 8586 "
     "\"8000000\"\n    ok\nclick 8838",
     8836, "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: External Oscillator / 8"},
    {"Hennik01", 40514, "Programmable Counter Array", "Module 4/WDT", nullptr, 8828, kTimeout,
     "click 8839\n  dialog \"ECI Pin Frequency\"\n    type 8864 \"1000000\"\n    ok", 8836, "10",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Hennik01", 40514, "Programmable Counter Array", "Module 4/WDT", nullptr, 8828, kTimeout, "click 8841", 8836,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: Timer 0 Overflow"},
    // Imbral, Module 4/WDT
    {"Imbral01", 50316, "Programmable Counter Array", "Module 4/WDT", nullptr, 21089, kTimeout, "click 21098", 21097,
     "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: SYSCLK"},
    {"Imbral01", 50316, "Programmable Counter Array", "Module 4/WDT", nullptr, 21089, kTimeout,
     "click 20603\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 20606\n    type 20604 "
     "\"8000000\"\n    ok\nclick 21099",
     21097, "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: External Oscillator / 8"},
    {"Imbral01", 50316, "Programmable Counter Array", "Module 4/WDT", nullptr, 21089, kTimeout,
     "click 21100\n  dialog \"ECI Pin Frequency\"\n    type 21105 \"1000000\"\n    ok", 21097, "10",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Imbral01", 50316, "Programmable Counter Array", "Module 4/WDT", nullptr, 21089, kTimeout, "click 21102", 21097,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: Timer 0 Overflow"},
    // Isvar, Module 2/WDT
    {"Isvar01", 33210, "Programmable Counter Array", "Module 2/WDT", nullptr, 1446, kTimeout, "click 1455", 1454, "1",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Isvar01", 33210, "Programmable Counter Array", "Module 2/WDT", nullptr, 1446, kTimeout,
     "click 1276\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 1279\n    type 1274 "
     "\"8000000\"\n    ok\nclick 1456",
     1454, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Isvar01", 33210, "Programmable Counter Array", "Module 2/WDT", nullptr, 1446, kTimeout,
     "click 1458\n  dialog \"ECI Pin Frequency\"\n    type 1483 \"1000000\"\n    ok", 1454, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Isvar01", 33210, "Programmable Counter Array", "Module 2/WDT", nullptr, 1446, kTimeout, "click 1460", 1454,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Jorvek, Module 5/WDT
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 5/WDT", nullptr, 24560, kTimeout, "click 24569", 24568,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 5/WDT", nullptr, 24560, kTimeout,
     "click 24221\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 24225\n    type 24222 "
     "\"8000000\"\n    ok\nclick 24570",
     24568, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 5/WDT", nullptr, 24560, kTimeout,
     "click 24571\n  dialog \"ECI Pin Frequency\"\n    type 24592 \"1000000\"\n    ok", 24568, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 5/WDT", nullptr, 24560, kTimeout, "click 24574", 24568,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 5/WDT", nullptr, 24560, kTimeout, "click 24576", 24568,
     "1000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Real Time Clock / 8"},
    // Kelmar, Module 4/WDT
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 4/WDT", nullptr, 11356, kTimeout, "click 11365", 11364,
     "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: SYSCLK"},
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 4/WDT", nullptr, 11356, kTimeout,
     "click 11173\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 11177\n    type 11174 "
     "\"8000000\"\n    ok\nclick 11366",
     11364, "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: External Oscillator / 8"},
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 4/WDT", nullptr, 11356, kTimeout,
     "click 11367\n  dialog \"ECI Pin Frequency\"\n    type 11390 \"1000000\"\n    ok", 11364, "10",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 4/WDT", nullptr, 11356, kTimeout, "click 11369", 11364,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: Timer 0 Overflow"},
    // Marrek, Module 2/WDT
    {"Marrek01", 55213, "Programmable Counter Array", "Module 2/WDT", nullptr, 25072, kTimeout, "click 25081", 25080,
     "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Marrek01", 55213, "Programmable Counter Array", "Module 2/WDT", nullptr, 25072, kTimeout,
     "click 24918\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 24928\n    type 24919 "
     "\"8000000\"\n    ok\nclick 25082",
     25080, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Marrek01", 55213, "Programmable Counter Array", "Module 2/WDT", nullptr, 25072, kTimeout,
     "click 25083\n  dialog \"ECI Pin Frequency\"\n    type 25106 \"1000000\"\n    ok", 25080, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Marrek01", 55213, "Programmable Counter Array", "Module 2/WDT", nullptr, 25072, kTimeout, "click 25086", 25080,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Quenmar, Module 4
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 4", nullptr, 16732, kTimeout, "click 16741", 16740, "1",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: SYSCLK"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 4", nullptr, 16732, kTimeout,
     "click 16486\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 16491\n    type 16487 "
     "\"8000000\"\n    ok\nclick 16742",
     16740, "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: External Oscillator / 8"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 4", nullptr, 16732, kTimeout,
     "click 16743\n  dialog \"ECI Frequency\"\n    type 16766 \"1000000\"\n    ok", 16740, "10",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 4", nullptr, 16732, kTimeout, "click 16745", 16740,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: Timer 0 Overflow"},
    // Quenmar, Module 5/WDT
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 5/WDT", nullptr, 16732, kTimeout, "click 16741", 16740,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 5/WDT", nullptr, 16732, kTimeout,
     "click 16486\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 16491\n    type 16487 "
     "\"8000000\"\n    ok\nclick 16742",
     16740, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 5/WDT", nullptr, 16732, kTimeout,
     "click 16743\n  dialog \"ECI Frequency\"\n    type 16766 \"1000000\"\n    ok", 16740, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 5/WDT", nullptr, 16732, kTimeout, "click 16745", 16740,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},
    // Rivask, Module 5/WDT
    {"Rivask01", 50019, "Programmable Counter Array", "Module 5/WDT", nullptr, 18356, kTimeout, "click 18174", 18173,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Rivask01", 50019, "Programmable Counter Array", "Module 5/WDT", nullptr, 18356, kTimeout,
     "click 18270\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 18190\n    type 18185 "
     "\"8000000\"\n    ok\nclick 18175",
     18173, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Rivask01", 50019, "Programmable Counter Array", "Module 5/WDT", nullptr, 18356, kTimeout,
     "click 18176\n  dialog \"ECI Pin Frequency\"\n    type 18290 \"1000000\"\n    ok", 18173, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Rivask01", 50019, "Programmable Counter Array", "Module 5/WDT", nullptr, 18356, kTimeout, "click 18177", 18173,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},
    // Tarven, Module 4/WDT
    {"Tarven05", 50415, "Programmable Counter Array", "Module 4/WDT", nullptr, 21778, kTimeout, "click 21787", 21786,
     "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: SYSCLK"},
    {"Tarven05", 50415, "Programmable Counter Array", "Module 4/WDT", nullptr, 21778, kTimeout,
     "click 21648\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 21652\n    type 21649 "
     "\"8000000\"\n    ok\nclick 21788",
     21786, "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: External Oscillator / 8"},
    {"Tarven05", 50415, "Programmable Counter Array", "Module 4/WDT", nullptr, 21778, kTimeout,
     "click 21789\n  dialog \"ECI Pin Frequency\"\n    type 21812 \"1000000\"\n    ok", 21786, "10",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Tarven05", 50415, "Programmable Counter Array", "Module 4/WDT", nullptr, 21778, kTimeout, "click 21791", 21786,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: Timer 0 Overflow"},
    // Ulvric, Module 2/WDT
    {"Ulvric08", 44511, "Programmable Counter Array", "Module 2/WDT", nullptr, 12768, kTimeout, "click 12777", 12776,
     "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: SYSCLK"},
    {"Ulvric08", 44511, "Programmable Counter Array", "Module 2/WDT", nullptr, 12768, kTimeout,
     "click 12664\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 12809\n    type 12807 "
     "\"8000000\"\n    ok\nclick 12778",
     12776, "1", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: External Oscillator / 8"},
    {"Ulvric08", 44511, "Programmable Counter Array", "Module 2/WDT", nullptr, 12768, kTimeout,
     "click 12780\n  dialog \"ECI Pin Frequency\"\n    type 12784 \"1000000\"\n    ok", 12776, "10",
     "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Ulvric08", 44511, "Programmable Counter Array", "Module 2/WDT", nullptr, 12768, kTimeout, "click 12782", 12776,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL2 = %02X\n Clock Source: Timer 0 Overflow"},
    // Vantor, Module 4/WDT
    {"Vantor01", 41511, "Programmable Counter Array", "Module 4/WDT", nullptr, 9632, kTimeout, "click 9641", 9640, "1",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: SYSCLK"},
    {"Vantor01", 41511, "Programmable Counter Array", "Module 4/WDT", nullptr, 9632, kTimeout,
     "click 9707\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 9710\n    type 9708 "
     "\"8000000\"\n    ok\nclick 9642",
     9640, "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: External Oscillator / 8"},
    {"Vantor01", 41511, "Programmable Counter Array", "Module 4/WDT", nullptr, 9632, kTimeout,
     "click 9643\n  dialog \"ECI Frequency\"\n    type 9666 \"1000000\"\n    ok", 9640, "10",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Vantor01", 41511, "Programmable Counter Array", "Module 4/WDT", nullptr, 9632, kTimeout, "click 9645", 9640,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: Timer 0 Overflow"},
    // Wendal, Module 4/WDT
    {"Wendal01", 40011, "Programmable Counter Array", "Module 4/WDT", nullptr, 8328, kTimeout, "click 8337", 8336, "1",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: SYSCLK"},
    {"Wendal01", 40011, "Programmable Counter Array", "Module 4/WDT", nullptr, 8328, kTimeout,
     "click 8088\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 8094\n    type 8089 "
     "\"8000000\"\n    ok\nclick 8338",
     8336, "1", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: External Oscillator / 8"},
    {"Wendal01", 40011, "Programmable Counter Array", "Module 4/WDT", nullptr, 8328, kTimeout,
     "click 8339\n  dialog \"ECI Frequency\"\n    type 8364 \"1000000\"\n    ok", 8336, "10",
     "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Wendal01", 40011, "Programmable Counter Array", "Module 4/WDT", nullptr, 8328, kTimeout, "click 8341", 8336,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL4 = %02X\n Clock Source: Timer 0 Overflow"},
    // Yelvik, Module 5/WDT
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 5/WDT", nullptr, 13353, kTimeout, "click 13566", 13361,
     "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: SYSCLK"},
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 5/WDT", nullptr, 13353, kTimeout,
     "click 13157\n  dialog \"Oscillators\"\n    page \"External Oscillator\"\n    click 13491\n    type 13158 "
     "\"8000000\"\n    ok\nclick 13567",
     13361, "1", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: External Oscillator / 8"},
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 5/WDT", nullptr, 13353, kTimeout,
     "click 13568\n  dialog \"ECI Pin Frequency\"\n    type 13396 \"1000000\"\n    ok", 13361, "10",
     "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: High to Low Transitions on ECI"},
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 5/WDT", nullptr, 13353, kTimeout, "click 13569", 13361,
     "20000", "Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: Timer 0 Overflow"},

};

// Rows of one family repeat the same page and button and differ in the radio, the target and the
// source named at the end of the question, so a family with another source needs one more row and
// no change here. Quenmar is the case where the page matters too: its "Module 4" and "Module
// 5/WDT" rows use identical ids and scripts, and only the expected PCA0CPL4 or PCA0CPL5 tells
// whether the calculator kept to the module it was opened from. Dropping either group would leave
// that choice unchecked. All sources of all families share this one non-fatal expectation.
TEST(TimeoutQuestions, EverySourceOfEveryFamily) { EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER)); }

} // namespace
