// The CEX frequency calculator's question in every family, for each module that can run in
// frequency output mode (a watchdog module once its watchdog is turned off): the module page's
// "Frequency Output" radio, then its button. The question names the module's PCA0CPHNn
// (PCA0CPHn in the Nalvor lineage: Nalvor, Ostrel, Parvik, Zorvan, Belvor, Forsk), Erwold's
// second array with the same wording.
#include "CalculatorQuestionCheck.h"

namespace {

using calccheck::QuestionRow;

// As in the bit-rate table, this follows the id of the button that opens the calculator, and the
// rows all use it, Erwold's second array included. It has to stay a calculator text of its own:
// the "Frequency Output" radio is reached through the click step in the column before the button
// id, not through this string.
constexpr const char* kCex = "Calculate CEX Frequency";

// The fifth column holds setup steps separated by newlines, and their order matters: "uncheck
// 23732\nclick 23787" turns the watchdog off before choosing frequency output, which the module
// cannot enter while the watchdog holds it. Go by the steps, not the page name: Calvet's and
// Galmor's Module 2 and Quenmar's Module 4 need the uncheck without "/WDT" in their names. Helvik
// unchecks 19362, the id Dunmar uses, but clicks its own radio 14692. Erwold's second array keeps
// the first one's control ids and the "PCA0" wording, changes the page id from 39023 to 39024, and
// numbers its modules on from 6 to 11.
const std::vector<QuestionRow> kRows = {
    // Abrel
    {"Abrel07", 55023, "Programmable Counter Array", "Module 0", "click 23787", 23745, kCex, nullptr, 23757, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 1", "click 23787", 23745, kCex, nullptr, 23757, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 2", "click 23787", 23745, kCex, nullptr, 23757, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 3", "click 23787", 23745, kCex, nullptr, 23757, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 4", "click 23787", 23745, kCex, nullptr, 23757, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Abrel07", 55023, "Programmable Counter Array", "Module 5/WDT", "uncheck 23732\nclick 23787", 23745, kCex, nullptr, 23757, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Ambrek
    {"Ambrek01", 42512, "Programmable Counter Array", "Module 0", "click 10942", 10890, kCex, nullptr, 10962, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Ambrek01", 42512, "Programmable Counter Array", "Module 1", "click 10942", 10890, kCex, nullptr, 10962, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Ambrek01", 42512, "Programmable Counter Array", "Module 2/WDT", "uncheck 10877\nclick 10942", 10890, kCex, nullptr, 10962, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Belvor
    {"Belvor01", 34014, "Programmable Counter Array", "Module 0", "click 2333", 2339, kCex, nullptr, 2349, "10000", "Change PCA0 Data to:\n\n PCA0CPH0 = %02X"},
    {"Belvor01", 34014, "Programmable Counter Array", "Module 1", "click 2333", 2339, kCex, nullptr, 2349, "10000", "Change PCA0 Data to:\n\n PCA0CPH1 = %02X"},
    {"Belvor01", 34014, "Programmable Counter Array", "Module 2", "click 2333", 2339, kCex, nullptr, 2349, "10000", "Change PCA0 Data to:\n\n PCA0CPH2 = %02X"},
    {"Belvor01", 34014, "Programmable Counter Array", "Module 3", "click 2333", 2339, kCex, nullptr, 2349, "10000", "Change PCA0 Data to:\n\n PCA0CPH3 = %02X"},
    {"Belvor01", 34014, "Programmable Counter Array", "Module 4", "click 2333", 2339, kCex, nullptr, 2349, "10000", "Change PCA0 Data to:\n\n PCA0CPH4 = %02X"},
    // Calvet
    {"Calvet01", 50213, "Programmable Counter Array", "Module 0", "click 20280", 20255, kCex, nullptr, 20267, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Calvet01", 50213, "Programmable Counter Array", "Module 1", "click 20280", 20255, kCex, nullptr, 20267, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Calvet01", 50213, "Programmable Counter Array", "Module 2", "uncheck 20329\nclick 20280", 20255, kCex, nullptr, 20267, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Corvish
    {"Corvish01", 42013, "Programmable Counter Array", "Module 0", "click 10414", 10424, kCex, nullptr, 10132, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Corvish01", 42013, "Programmable Counter Array", "Module 1", "click 10414", 10424, kCex, nullptr, 10132, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Corvish01", 42013, "Programmable Counter Array", "Module 2/WDT", "uncheck 10400\nclick 10414", 10424, kCex, nullptr, 10132, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Dravik
    {"Dravik01", 41012, "Programmable Counter Array", "Module 0", "click 9460", 9290, kCex, nullptr, 9118, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Dravik01", 41012, "Programmable Counter Array", "Module 1", "click 9460", 9290, kCex, nullptr, 9118, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Dravik01", 41012, "Programmable Counter Array", "Module 2/WDT", "uncheck 9277\nclick 9460", 9290, kCex, nullptr, 9118, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Dunmar
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 0", "click 19392", 19374, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 1", "click 19392", 19374, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 2", "click 19392", 19374, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 3", "click 19392", 19374, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 4", "click 19392", 19374, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Dunmar01", 50121, "Programmable Counter Array", "Module 5/WDT", "uncheck 19362\nclick 19392", 19374, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Elvrin
    {"Elvrin01", 43510, "Programmable Counter Array", "Module 0", "click 11722", 11730, kCex, nullptr, 11743, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Elvrin01", 43510, "Programmable Counter Array", "Module 1", "click 11722", 11730, kCex, nullptr, 11743, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Elvrin01", 43510, "Programmable Counter Array", "Module 2/WDT", "uncheck 11708\nclick 11722", 11730, kCex, nullptr, 11743, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Erwold
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 0", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 1", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 2", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 3", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 4", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Erwold01", 39023, "Programmable Counter Array 0", "Module 5/WDT", "uncheck 7554\nclick 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Faskin
    {"Faskin01", 49013, "Programmable Counter Array", "Module 0", "click 17605", 17580, kCex, nullptr, 17592, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Faskin01", 49013, "Programmable Counter Array", "Module 1", "click 17605", 17580, kCex, nullptr, 17592, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Faskin01", 49013, "Programmable Counter Array", "Module 2", "click 17605", 17580, kCex, nullptr, 17592, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Forsk
    {"Forsk01", 44009, "Programmable Counter Array", "Module 0", "click 12303", 12311, kCex, nullptr, 12323, "10000", "Change PCA0 Data to:\n\n PCA0CPH0 = %02X"},
    {"Forsk01", 44009, "Programmable Counter Array", "Module 1", "click 12303", 12311, kCex, nullptr, 12323, "10000", "Change PCA0 Data to:\n\n PCA0CPH1 = %02X"},
    {"Forsk01", 44009, "Programmable Counter Array", "Module 2/WDT", "uncheck 12289\nclick 12303", 12311, kCex, nullptr, 12323, "10000", "Change PCA0 Data to:\n\n PCA0CPH2 = %02X"},
    // Galmor
    {"Galmor03", 50502, "Programmable Counter Array", "Module 0", "click 22845", 22850, kCex, nullptr, 22862, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Galmor03", 50502, "Programmable Counter Array", "Module 1", "click 22845", 22850, kCex, nullptr, 22862, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Galmor03", 50502, "Programmable Counter Array", "Module 2", "uncheck 22504\nclick 22845", 22850, kCex, nullptr, 22862, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Gorvan
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 0", "click 26256", 26214, kCex, nullptr, 26226, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 1", "click 26256", 26214, kCex, nullptr, 26226, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 2", "click 26256", 26214, kCex, nullptr, 26226, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 3", "click 26256", 26214, kCex, nullptr, 26226, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 4", "click 26256", 26214, kCex, nullptr, 26226, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Gorvan11", 55323, "Programmable Counter Array", "Module 5/WDT", "uncheck 26201\nclick 26256", 26214, kCex, nullptr, 26226, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Helvik
    {"Helvik05", 46021, "Programmable Counter Array", "Module 0", "click 14692", 14651, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Helvik05", 46021, "Programmable Counter Array", "Module 1", "click 14692", 14651, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Helvik05", 46021, "Programmable Counter Array", "Module 2", "click 14692", 14651, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Helvik05", 46021, "Programmable Counter Array", "Module 3", "click 14692", 14651, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Helvik05", 46021, "Programmable Counter Array", "Module 4", "click 14692", 14651, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Helvik05", 46021, "Programmable Counter Array", "Module 5/WDT", "uncheck 19362\nclick 14692", 14651, kCex, nullptr, 19382, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Hennik
    {"Hennik01", 40514, "Programmable Counter Array", "Module 0", "click 8820", 8828, kCex, nullptr, 8840, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Hennik01", 40514, "Programmable Counter Array", "Module 1", "click 8820", 8828, kCex, nullptr, 8840, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Hennik01", 40514, "Programmable Counter Array", "Module 2", "click 8820", 8828, kCex, nullptr, 8840, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Hennik01", 40514, "Programmable Counter Array", "Module 3", "click 8820", 8828, kCex, nullptr, 8840, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Hennik01", 40514, "Programmable Counter Array", "Module 4/WDT", "uncheck 8806\nclick 8820", 8828, kCex, nullptr, 8840, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    // Imbral
    {"Imbral01", 50316, "Programmable Counter Array", "Module 0", "click 21081", 21089, kCex, nullptr, 21101, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Imbral01", 50316, "Programmable Counter Array", "Module 1", "click 21081", 21089, kCex, nullptr, 21101, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Imbral01", 50316, "Programmable Counter Array", "Module 2", "click 21081", 21089, kCex, nullptr, 21101, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Imbral01", 50316, "Programmable Counter Array", "Module 3", "click 21081", 21089, kCex, nullptr, 21101, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Imbral01", 50316, "Programmable Counter Array", "Module 4/WDT", "uncheck 21067\nclick 21081", 21089, kCex, nullptr, 21101, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    // Isvar
    {"Isvar01", 33210, "Programmable Counter Array", "Module 0", "click 1438", 1446, kCex, nullptr, 1457, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Isvar01", 33210, "Programmable Counter Array", "Module 1", "click 1438", 1446, kCex, nullptr, 1457, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Isvar01", 33210, "Programmable Counter Array", "Module 2/WDT", "uncheck 1424\nclick 1438", 1446, kCex, nullptr, 1457, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Jorvek
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 0", "click 24602", 24560, kCex, nullptr, 24572, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 1", "click 24602", 24560, kCex, nullptr, 24572, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 2", "click 24602", 24560, kCex, nullptr, 24572, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 3", "click 24602", 24560, kCex, nullptr, 24572, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 4", "click 24602", 24560, kCex, nullptr, 24572, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Jorvek07", 55122, "Programmable Counter Array", "Module 5/WDT", "uncheck 24547\nclick 24602", 24560, kCex, nullptr, 24572, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Kelmar
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 0", "click 11348", 11356, kCex, nullptr, 11368, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 1", "click 11348", 11356, kCex, nullptr, 11368, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 2", "click 11348", 11356, kCex, nullptr, 11368, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 3", "click 11348", 11356, kCex, nullptr, 11368, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Kelmar01", 43016, "Programmable Counter Array", "Module 4/WDT", "uncheck 11334\nclick 11348", 11356, kCex, nullptr, 11368, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    // Lorvin
    {"Lorvin05-GU/IU", 55413, "Programmable Counter Array", "Module 0", "click 27009", 26849, kCex, nullptr, 26861, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Lorvin05-GU/IU", 55413, "Programmable Counter Array", "Module 1", "click 27009", 26849, kCex, nullptr, 26861, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Lorvin05-GU/IU", 55413, "Programmable Counter Array", "Module 2", "click 27009", 26849, kCex, nullptr, 26861, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Marrek
    {"Marrek01", 55213, "Programmable Counter Array", "Module 0", "click 25236", 25072, kCex, nullptr, 25084, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Marrek01", 55213, "Programmable Counter Array", "Module 1", "click 25236", 25072, kCex, nullptr, 25084, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Marrek01", 55213, "Programmable Counter Array", "Module 2/WDT", "uncheck 25059\nclick 25236", 25072, kCex, nullptr, 25084, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Nalvor
    {"Nalvor01", 36017, "Programmable Counter Array", "Module 0", "click 4306", 4312, kCex, nullptr, 4322, "10000", "Change PCA0 Data to:\n\n PCA0CPH0 = %02X"},
    {"Nalvor01", 36017, "Programmable Counter Array", "Module 1", "click 4306", 4312, kCex, nullptr, 4322, "10000", "Change PCA0 Data to:\n\n PCA0CPH1 = %02X"},
    {"Nalvor01", 36017, "Programmable Counter Array", "Module 2", "click 4306", 4312, kCex, nullptr, 4322, "10000", "Change PCA0 Data to:\n\n PCA0CPH2 = %02X"},
    {"Nalvor01", 36017, "Programmable Counter Array", "Module 3", "click 4306", 4312, kCex, nullptr, 4322, "10000", "Change PCA0 Data to:\n\n PCA0CPH3 = %02X"},
    {"Nalvor01", 36017, "Programmable Counter Array", "Module 4", "click 4306", 4312, kCex, nullptr, 4322, "10000", "Change PCA0 Data to:\n\n PCA0CPH4 = %02X"},
    {"Nalvor01", 36017, "Programmable Counter Array", "Module 5", "click 4306", 4312, kCex, nullptr, 4322, "10000", "Change PCA0 Data to:\n\n PCA0CPH5 = %02X"},
    // Ostrel
    {"Ostrel01", 35019, "Programmable Counter Array", "Module 0", "click 3371", 3377, kCex, nullptr, 3387, "10000", "Change PCA0 Data to:\n\n PCA0CPH0 = %02X"},
    {"Ostrel01", 35019, "Programmable Counter Array", "Module 1", "click 3371", 3377, kCex, nullptr, 3387, "10000", "Change PCA0 Data to:\n\n PCA0CPH1 = %02X"},
    {"Ostrel01", 35019, "Programmable Counter Array", "Module 2", "click 3371", 3377, kCex, nullptr, 3387, "10000", "Change PCA0 Data to:\n\n PCA0CPH2 = %02X"},
    {"Ostrel01", 35019, "Programmable Counter Array", "Module 3", "click 3371", 3377, kCex, nullptr, 3387, "10000", "Change PCA0 Data to:\n\n PCA0CPH3 = %02X"},
    {"Ostrel01", 35019, "Programmable Counter Array", "Module 4", "click 3371", 3377, kCex, nullptr, 3387, "10000", "Change PCA0 Data to:\n\n PCA0CPH4 = %02X"},
    {"Ostrel01", 35019, "Programmable Counter Array", "Module 5", "click 3371", 3377, kCex, nullptr, 3387, "10000", "Change PCA0 Data to:\n\n PCA0CPH5 = %02X"},
    // Parvik
    {"Parvik01", 37016, "Programmable Counter Array", "Module 0", "click 5278", 5284, kCex, nullptr, 5565, "10000", "Change PCA0 Data to:\n\n PCA0CPH0 = %02X"},
    {"Parvik01", 37016, "Programmable Counter Array", "Module 1", "click 5278", 5284, kCex, nullptr, 5565, "10000", "Change PCA0 Data to:\n\n PCA0CPH1 = %02X"},
    {"Parvik01", 37016, "Programmable Counter Array", "Module 2", "click 5278", 5284, kCex, nullptr, 5565, "10000", "Change PCA0 Data to:\n\n PCA0CPH2 = %02X"},
    {"Parvik01", 37016, "Programmable Counter Array", "Module 3", "click 5278", 5284, kCex, nullptr, 5565, "10000", "Change PCA0 Data to:\n\n PCA0CPH3 = %02X"},
    {"Parvik01", 37016, "Programmable Counter Array", "Module 4", "click 5278", 5284, kCex, nullptr, 5565, "10000", "Change PCA0 Data to:\n\n PCA0CPH4 = %02X"},
    {"Parvik01", 37016, "Programmable Counter Array", "Module 5", "click 5278", 5284, kCex, nullptr, 5565, "10000", "Change PCA0 Data to:\n\n PCA0CPH5 = %02X"},
    // Quenmar
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 0", "click 16724", 16732, kCex, nullptr, 16744, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 1", "click 16724", 16732, kCex, nullptr, 16744, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 2", "click 16724", 16732, kCex, nullptr, 16744, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 3", "click 16724", 16732, kCex, nullptr, 16744, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 4", "uncheck 16710\nclick 16724", 16732, kCex, nullptr, 16744, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Quenmar01", 48212, "Programmable Counter Array", "Module 5/WDT", "uncheck 16710\nclick 16724", 16732, kCex, nullptr, 16744, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Rivask
    {"Rivask01", 50019, "Programmable Counter Array", "Module 0", "click 18374", 18356, kCex, nullptr, 18364, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Rivask01", 50019, "Programmable Counter Array", "Module 1", "click 18374", 18356, kCex, nullptr, 18364, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Rivask01", 50019, "Programmable Counter Array", "Module 2", "click 18374", 18356, kCex, nullptr, 18364, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Rivask01", 50019, "Programmable Counter Array", "Module 3", "click 18374", 18356, kCex, nullptr, 18364, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Rivask01", 50019, "Programmable Counter Array", "Module 4", "click 18374", 18356, kCex, nullptr, 18364, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Rivask01", 50019, "Programmable Counter Array", "Module 5/WDT", "uncheck 18344\nclick 18374", 18356, kCex, nullptr, 18364, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Solvek
    // Tarven
    {"Tarven05", 50415, "Programmable Counter Array", "Module 0", "click 21771", 21778, kCex, nullptr, 21790, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Tarven05", 50415, "Programmable Counter Array", "Module 1", "click 21771", 21778, kCex, nullptr, 21790, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Tarven05", 50415, "Programmable Counter Array", "Module 2", "click 21771", 21778, kCex, nullptr, 21790, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Tarven05", 50415, "Programmable Counter Array", "Module 3", "click 21771", 21778, kCex, nullptr, 21790, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    // Ulvric
    {"Ulvric08", 44511, "Programmable Counter Array", "Module 0", "click 12760", 12768, kCex, nullptr, 12779, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Ulvric08", 44511, "Programmable Counter Array", "Module 1", "click 12760", 12768, kCex, nullptr, 12779, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Ulvric08", 44511, "Programmable Counter Array", "Module 2/WDT", "uncheck 12746\nclick 12760", 12768, kCex, nullptr, 12779, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    // Vantor
    {"Vantor01", 41511, "Programmable Counter Array", "Module 0", "click 9624", 9632, kCex, nullptr, 9951, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Vantor01", 41511, "Programmable Counter Array", "Module 1", "click 9624", 9632, kCex, nullptr, 9951, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Vantor01", 41511, "Programmable Counter Array", "Module 2", "click 9624", 9632, kCex, nullptr, 9951, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Vantor01", 41511, "Programmable Counter Array", "Module 3", "click 9624", 9632, kCex, nullptr, 9951, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Vantor01", 41511, "Programmable Counter Array", "Module 4/WDT", "uncheck 9610\nclick 9624", 9632, kCex, nullptr, 9951, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    // Wendal
    {"Wendal01", 40011, "Programmable Counter Array", "Module 0", "click 8320", 8328, kCex, nullptr, 8340, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Wendal01", 40011, "Programmable Counter Array", "Module 1", "click 8320", 8328, kCex, nullptr, 8340, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Wendal01", 40011, "Programmable Counter Array", "Module 2", "click 8320", 8328, kCex, nullptr, 8340, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Wendal01", 40011, "Programmable Counter Array", "Module 3", "click 8320", 8328, kCex, nullptr, 8340, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Wendal01", 40011, "Programmable Counter Array", "Module 4/WDT", "uncheck 8306\nclick 8320", 8328, kCex, nullptr, 8340, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    // Yelvik
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 0", "click 13563", 13353, kCex, nullptr, 13394, "10000", "Change PCA0 Data to:\n\n PCA0CPHN0 = %02X"},
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 1", "click 13563", 13353, kCex, nullptr, 13394, "10000", "Change PCA0 Data to:\n\n PCA0CPHN1 = %02X"},
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 2", "click 13563", 13353, kCex, nullptr, 13394, "10000", "Change PCA0 Data to:\n\n PCA0CPHN2 = %02X"},
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 3", "click 13563", 13353, kCex, nullptr, 13394, "10000", "Change PCA0 Data to:\n\n PCA0CPHN3 = %02X"},
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 4", "click 13563", 13353, kCex, nullptr, 13394, "10000", "Change PCA0 Data to:\n\n PCA0CPHN4 = %02X"},
    {"Yelvik01", 45019, "Programmable Counter Array", "Module 5/WDT", "uncheck 13346\nclick 13563", 13353, kCex, nullptr, 13394, "10000", "Change PCA0 Data to:\n\n PCA0CPHN5 = %02X"},
    // Zorvan
    {"Zorvan01", 38016, "Programmable Counter Array", "Module 0", "click 6314", 6320, kCex, nullptr, 6329, "10000", "Change PCA0 Data to:\n\n PCA0CPH0 = %02X"},
    {"Zorvan01", 38016, "Programmable Counter Array", "Module 1", "click 6314", 6320, kCex, nullptr, 6329, "10000", "Change PCA0 Data to:\n\n PCA0CPH1 = %02X"},
    {"Zorvan01", 38016, "Programmable Counter Array", "Module 2", "click 6314", 6320, kCex, nullptr, 6329, "10000", "Change PCA0 Data to:\n\n PCA0CPH2 = %02X"},
    {"Zorvan01", 38016, "Programmable Counter Array", "Module 3", "click 6314", 6320, kCex, nullptr, 6329, "10000", "Change PCA0 Data to:\n\n PCA0CPH3 = %02X"},
    {"Zorvan01", 38016, "Programmable Counter Array", "Module 4", "click 6314", 6320, kCex, nullptr, 6329, "10000", "Change PCA0 Data to:\n\n PCA0CPH4 = %02X"},
    {"Zorvan01", 38016, "Programmable Counter Array", "Module 5", "click 6314", 6320, kCex, nullptr, 6329, "10000", "Change PCA0 Data to:\n\n PCA0CPH5 = %02X"},
    // Erwold, second array
    {"Erwold01", 39024, "Programmable Counter Array 1", "Module 6", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN6 = %02X"},
    {"Erwold01", 39024, "Programmable Counter Array 1", "Module 7", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN7 = %02X"},
    {"Erwold01", 39024, "Programmable Counter Array 1", "Module 8", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN8 = %02X"},
    {"Erwold01", 39024, "Programmable Counter Array 1", "Module 9", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN9 = %02X"},
    {"Erwold01", 39024, "Programmable Counter Array 1", "Module 10", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN10 = %02X"},
    {"Erwold01", 39024, "Programmable Counter Array 1", "Module 11", "click 7583", 7568, kCex, nullptr, 7629, "10000", "Change PCA0 Data to:\n\n PCA0CPHN11 = %02X"},
};

// All modules of all listed families are checked through one expectation, so a single row that
// fails is enough to fail the test. A new module needs only a row in the table, provided its setup
// steps leave the module in frequency output mode before the calculator button is used. The
// expected text must carry the module's own number, since rows of one family otherwise differ only
// in the page name and, for a watchdog module, the extra uncheck step; Erwold's two arrays also
// differ in their group name and page id.
TEST(CexQuestions, EveryModuleOfEveryFamily) { EXPECT_TRUE(calccheck::EveryQuestionAsked(kRows, SCENARIO_RUNNER)); }

} // namespace
