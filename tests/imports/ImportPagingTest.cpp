// An import gives each record that received a value the SFR page switch lines that its
// pages give it. For every family whose pages write page switch lines, each register of each such
// record is imported alone (0x01), and the record's registers all at once (0x01 and 0xFE); OK on
// every sheet as it opened must then leave the page switch lines as they are. And each record
// imported alone leaves every other record with a new document's page switch lines.
// Not here: Calvet, whose import fix-up puts page switches around CS0SS and CS0SE that its
// capacitive sense page takes away again when it opens (the family's rule), and the families whose
// page switch lines come from their register tables alone.
#include "ScenarioBatch.h"

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct PagedRecord {
    const char* part;
    const char* function; // the record's function in the generated code
    const char* registers;
};

const std::vector<PagedRecord> kRecords = {
    {"Abrel18", "Tactara_Init", "CS0CN CS0CF CS0MX CS0SS CS0SE CS0THH CS0THL"},
    {"Brisko01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P0MDOUT P1MDOUT P2MDOUT P0SKIP P1SKIP P2SKIP P0DRV P1DRV P2DRV XBR0 XBR1 XBR2 P0MAT P1MAT P0MASK P1MASK P3MDIN P4MDIN P5MDIN P6MDIN P3MDOUT P4MDOUT P5MDOUT P6MDOUT P7MDOUT P3DRV P4DRV P5DRV P6DRV P7DRV"},
    {"Brisko01", "Oscillator_Init", "FLSCL OSCXCN OSCICN CLKSEL OSCICL"},
    {"Brisko01", "Timer_Init", "TCON TMOD CKCON TL0 TL1 TH0 TH1 TMR2CN TMR2RLL TMR2RLH TMR2L TMR2H TMR3CN TMR3RLL TMR3RLH TMR3L TMR3H"},
    {"Brisko01", "PCA_Init", "PCA0CN PCA0MD PCA0CPM0 PCA0CPM1 PCA0CPM2 PCA0CPM3 PCA0CPM4 PCA0CPM5 PCA0PWM PCA0L PCA0H PCA0CPL0 PCA0CPH0 PCA0CPL1 PCA0CPH1 PCA0CPL2 PCA0CPH2 PCA0CPL3 PCA0CPH3 PCA0CPL4 PCA0CPH4 PCA0CPL5 PCA0CPH5"},
    {"Brisko01", "UART_Init", "SCON0"},
    {"Brisko01", "SMBus_Init", "SMB0CF SMB0ADR SMB0ADM"},
    {"Brisko01", "SPI_Init", "SPI0CFG SPI0CN SPI0CKR SPI1CFG SPI1CN SPI1CKR"},
    {"Brisko01", "ADC_Init", "ADC0MX ADC0CF ADC0CN ADC0AC ADC0TK ADC0PWR ADC0GTH ADC0GTL ADC0LTH ADC0LTL"},
    {"Brisko01", "Comparator_Init", "CPT0CN CPT0MX CPT0MD CPT1CN CPT1MX CPT1MD"},
    {"Brisko01", "IREF_Init", "IREF0CN IREF0CF"},
    {"Brisko01", "Voltage_Reference_Init", "REF0CN"},
    {"Brisko01", "DMA_Init", "DMA0SEL DMA0NCF DMA0MINT DMA0INT DMA0NMD DMA0EN DMA0NBAH DMA0NBAL DMA0NAOH DMA0NAOL DMA0NSZH DMA0NSZL"},
    {"Faskin01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P3MDIN P4MDIN P5MDIN P6MDIN P0MDOUT P1MDOUT P2MDOUT P3MDOUT P4MDOUT P5MDOUT P6MDOUT P0SKIP P1SKIP P2SKIP P0DRV P1DRV P2DRV P3DRV P4DRV P5DRV P6DRV XBR0 XBR1 P0MAT P1MAT P0MASK P1MASK"},
    {"Faskin01", "Oscillator_Init", "OSCXCN CLKSEL OSCICN OSCICL"},
    {"Faskin01", "PCA_Init", "PCA0CN PCA0MD PCA0CPM0 PCA0CPM1 PCA0CPM2 PCA0CPM3 PCA0CPM4 PCA0CPM5 PCA0PWM PCA0L PCA0H PCA0CPL0 PCA0CPH0 PCA0CPL1 PCA0CPH1 PCA0CPL2 PCA0CPH2 PCA0CPL3 PCA0CPH3 PCA0CPL4 PCA0CPH4 PCA0CPL5 PCA0CPH5"},
    {"Faskin01", "SMBus_Init", "SMB0CF SMB0ADR SMB0ADM"},
    {"Faskin01", "Interrupts_Init", "IP EIE1 EIP1 EIE2 EIP2 IE IT01CF"},
    {"Faskin01", "Tactara_Init", "CS0CN CS0CF CS0MX CS0SS CS0SE CS0THH CS0THL"},
    {"Dunmar01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P3MDIN P0MDOUT P1MDOUT P2MDOUT P3MDOUT P4MDOUT P0SKIP P1SKIP P2SKIP P3SKIP XBR0 XBR1 XBR2 P0MAT P1MAT P2MAT P3MAT P0MASK P1MASK P2MASK P3MASK"},
    {"Dunmar01", "Oscillator_Init", "OSCXCN CLKMUL CLKSEL OSCICN P0"},
    {"Dunmar01", "UART_Init", "SCON0 SMOD0 SBRLL0 SBRLH0 SBCON0"},
    {"Dunmar01", "SMBus_Init", "SMB0CF SMB0ADR SMB0ADM"},
    {"Dunmar01", "EMIF_Init", "EMI0CF EMI0TC"},
    {"Erwold01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P3MDIN P0MDOUT P1MDOUT P2MDOUT P3MDOUT P4MDOUT P0SKIP P1SKIP P2SKIP P3SKIP XBR0 XBR1 XBR2 XBR3 P0MAT P1MAT P2MAT P3MAT P0MASK P1MASK P2MASK P3MASK"},
    {"Erwold01", "Oscillator_Init", "OSCXCN CLKMUL CLKSEL OSCICN P0"},
    {"Erwold01", "Timer_Init", "TCON TMOD CKCON TL0 TL1 TH0 TH1 TMR2CN TMR2RLL TMR2RLH TMR2L TMR2H TMR3CN TMR3RLL TMR3RLH TMR3L TMR3H TMR4CN TMR4CF TMR4CAPL TMR4CAPH TMR4L TMR4H TMR5CN TMR5CF TMR5CAPL TMR5CAPH TMR5L TMR5H"},
    {"Erwold01", "UART_Init", "SCON0 SMOD0 SBRLL0 SBRLH0 SBCON0 SCON1"},
    {"Erwold01", "SMBus_Init", "SMB0CF SMB0ADR SMB0ADM"},
    {"Erwold01", "EMIF_Init", "EMI0CF EMI0TC"},
    {"Erwold01", "Comparator_Init", "CPT0CN CPT0MX CPT0MD CPT1CN CPT1MX CPT1MD CPT2CN CPT2MX CPT2MD"},
    {"Helvik01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P3MDIN P0MDOUT P1MDOUT P2MDOUT P3MDOUT P4MDOUT P0SKIP P1SKIP P2SKIP P3SKIP XBR0 XBR1 XBR2 P0MAT P1MAT P2MAT P3MAT P0MASK P1MASK P2MASK P3MASK"},
    {"Helvik01", "Oscillator_Init", "OSCXCN CLKMUL CLKSEL OSCICN P0"},
    {"Helvik01", "UART_Init", "SCON0 SMOD0 SBRLL0 SBRLH0 SBCON0"},
    {"Helvik01", "SMBus_Init", "SMB0CF SMB0ADR SMB0ADM"},
    {"Helvik01", "EMIF_Init", "EMI0CF EMI0TC"},
    {"Rivask01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P3MDIN P0MDOUT P1MDOUT P2MDOUT P3MDOUT P0SKIP P1SKIP P2SKIP P3SKIP XBR0 XBR1 XBR2 P0MAT P1MAT P2MAT P3MAT P0MASK P1MASK P2MASK P3MASK"},
    {"Rivask01", "Oscillator_Init", "OSCXCN CLKMUL CLKSEL OSCICN P0"},
    {"Rivask01", "UART_Init", "SCON0 SMOD0 SBRLL0 SBRLH0 SBCON0"},
    {"Rivask01", "SMBus_Init", "SMB0CF SMB0ADR SMB0ADM"},
    {"Gorvan01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P0MDOUT P1MDOUT P2MDOUT P0SKIP P1SKIP P2SKIP P0DRV P1DRV P2DRV XBR0 XBR1 XBR2 P0MAT P1MAT P0MASK P1MASK"},
    {"Gorvan01", "ADC_Init", "ADC0MX ADC0CF ADC0CN ADC0AC ADC0TK ADC0PWR ADC0GTH ADC0GTL ADC0LTH ADC0LTL"},
    {"Jorvek01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P0MDOUT P1MDOUT P2MDOUT P0SKIP P1SKIP P2SKIP P0DRV P1DRV P2DRV XBR0 XBR1 XBR2 P0MAT P1MAT P0MASK P1MASK"},
    {"Jorvek01", "ADC_Init", "ADC0MX ADC0CF ADC0CN ADC0AC ADC0TK ADC0PWR ADC0GTH ADC0GTL ADC0LTH ADC0LTL"},
    {"Imbral01", "Timer_Init", "TCON TMOD CKCON TL0 TL1 TH0 TH1 TMR2CN TMR2RLL TMR2RLH TMR2L TMR2H TMR3CN TMR3RLL TMR3RLH TMR3L TMR3H CKCON1 TMR4CN TMR4RLL TMR4RLH TMR4L TMR4H TMR5CN TMR5RLL TMR5RLH TMR5L TMR5H"},
    {"Imbral01", "SMBus_Init", "SMB0CF SMB0ADR SMB0ADM SMB1CF SMB1ADR SMB1ADM SMBTC"},
    {"Marrek01", "Timer_Init", "TCON TMOD CKCON TL0 TL1 TH0 TH1 TMR2CN TMR2RLL TMR2RLH TMR2L TMR2H TMR3CN TMR3RLL TMR3RLH TMR3L TMR3H CKCON1 TMR4CN TMR4RLL TMR4RLH TMR4L TMR4H TMR5CN TMR5RLL TMR5RLH TMR5L TMR5H"},
    {"Nalvor01", "Timer_Init", "TCON TMOD CKCON TL0 TL1 TH0 TH1 TMR2CN TMR2CF RCAP2L RCAP2H TMR2L TMR2H TMR3CN TMR3CF RCAP3L RCAP3H TMR3L TMR3H TMR4CN TMR4CF RCAP4L RCAP4H TMR4L TMR4H"},
    {"Nalvor01", "UART_Init", "SCON0 SSTA0 SCON1"},
    {"Nalvor01", "ADC_Init", "AMX0SL ADC0CF ADC0CN ADC0CPT ADC0GTH ADC0GTL ADC0LTH ADC0LTL ADC1CF ADC1CN AMX2CF AMX2SL ADC2CF ADC2CN ADC2GTH ADC2GTL ADC2LTH ADC2LTL"},
    {"Nalvor01", "EMI_Init", "EMI0CF EMI0TC"},
    {"Nalvor01", "DMA_Init", "DMA0CN DMA0CF DMA0IDT"},
    {"Nalvor01", "Comparator_Init", "CPT0CN CPT0MD CPT1CN CPT1MD CPT2CN CPT2MD"},
    {"Ostrel01", "Timer_Init", "TCON TMOD CKCON TL0 TL1 TH0 TH1 TMR2CN TMR2CF RCAP2L RCAP2H TMR2L TMR2H TMR3CN TMR3CF RCAP3L RCAP3H TMR3L TMR3H TMR4CN TMR4CF RCAP4L RCAP4H TMR4L TMR4H"},
    {"Ostrel01", "UART_Init", "SCON0 SSTA0 SCON1"},
    {"Ostrel01", "ADC_Init", "AMX0CF AMX0SL AMX0PRT HVA0CN ADC0CF ADC0CN ADC0GTH ADC0GTL ADC0LTH ADC0LTL AMX2CF AMX2SL ADC2CF ADC2CN ADC2GT ADC2LT"},
    {"Ostrel01", "Comparator_Init", "CPT0CN CPT0MD CPT1CN CPT1MD CPT2CN CPT2MD"},
    {"Parvik01", "Timer_Init", "TCON TMOD CKCON TL0 TL1 TH0 TH1 TMR2CN TMR2CF RCAP2L RCAP2H TMR2L TMR2H TMR3CN TMR3CF RCAP3L RCAP3H TMR3L TMR3H TMR4CN TMR4CF RCAP4L RCAP4H TMR4L TMR4H"},
    {"Parvik01", "UART_Init", "SCON0 SSTA0 SCON1"},
    {"Parvik01", "ADC_Init", "AMX0CF AMX0SL ADC0CF ADC0CN ADC0GTH ADC0GTL ADC0LTH ADC0LTL AMX2CF AMX2SL ADC2CF ADC2CN ADC2GT ADC2LT"},
    {"Parvik01", "EMI_Init", "EMI0CF EMI0TC"},
    {"Parvik01", "Comparator_Init", "CPT0CN CPT0MD CPT1CN CPT1MD"},
    {"Parvik11", "Timer_Init", "TCON TMOD CKCON TL0 TL1 TH0 TH1 TMR2CN TMR2CF RCAP2L RCAP2H TMR2L TMR2H TMR3CN TMR3CF RCAP3L RCAP3H TMR3L TMR3H TMR4CN TMR4CF RCAP4L RCAP4H TMR4L TMR4H"},
    {"Parvik11", "UART_Init", "SCON0 SSTA0 SCON1"},
    {"Parvik11", "ADC_Init", "AMX0CF AMX0SL ADC0CF ADC0CN ADC0GTH ADC0GTL ADC0LTH ADC0LTL"},
    {"Parvik11", "EMI_Init", "EMI0CF EMI0TC"},
    {"Parvik11", "Comparator_Init", "CPT0CN CPT0MD CPT1CN CPT1MD"},
    {"Quenmar01", "Port_IO_Init", "P0MDIN P1MDIN P2MDIN P3MDIN P0MDOUT P1MDOUT P2MDOUT P3MDOUT P4MDOUT P0SKIP P1SKIP P2SKIP P3SKIP XBR0 XBR1 P0MAT P1MAT P2MAT P0MASK P1MASK P2MASK"},
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string Assignments(const std::vector<std::string>& names, const char* value) {
    std::string out;
    for (const std::string& n : names) out += " " + n + "=" + value;
    return out;
}

void AddImport(std::vector<scenariobatch::Case>& cases, const PagedRecord& r, const std::string& sfrs) {
    cases.push_back({std::string(r.part) + " " + r.function + ":" + sfrs,
                     "start\n  dialog \"New Project\"\n    cancel\nimport " + scenariobatch::Quoted(r.part) + sfrs +
                         "\nexpect-ok-keeps-paging\n"});
}

class ImportPaging : public ::testing::TestWithParam<std::string> {};

TEST_P(ImportPaging, OkKeepsThePageSwitchesOfEveryImportedRecord) {
    std::vector<scenariobatch::Case> cases;
    for (const PagedRecord& r : kRecords) {
        if (GetParam() != r.part) continue;
        const std::vector<std::string> names = Words(r.registers);
        for (const std::string& name : names) AddImport(cases, r, Assignments({name}, "0x01"));
        for (const char* value : {"0x01", "0xFE"}) AddImport(cases, r, Assignments(names, value));
    }
    ASSERT_FALSE(cases.empty());
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-paging"));
}

// The records whose page switch lines a family's import fix-up writes on every import, reached or
// not, as its rules say.
struct FixedRecords {
    const char* part;
    std::vector<int> ids;
    const char* rule;
};
const std::vector<FixedRecords> kFixedRecords = {
    {"Brisko01", {13}, "the pin table fix-up writes the port I/O prefix, which holds no page switch then"},
    {"Faskin01", {1, 11, 14}, "the fix-up re-derives the switch lines of the counter array, port I/O and capacitive sense"},
};

// The family of the New Project dialog that lists the part.
std::string FamilyOf(const std::string& part) {
    if (part == "Parvik11") return "Zorvan";
    size_t end = 0;
    while (end < part.size() && std::isalpha(static_cast<unsigned char>(part[end]))) ++end;
    return part.substr(0, end);
}

// An import pages only the records it reached: with one record's registers imported, every other
// record keeps the page switch lines of a new document.
TEST_P(ImportPaging, RecordsNotReachedKeepANewDocumentsPageSwitches) {
    std::string excepted;
    for (const FixedRecords& f : kFixedRecords)
        if (GetParam() == f.part)
            for (int id : f.ids) excepted += " except=" + std::to_string(id);
    std::vector<scenariobatch::Case> cases;
    for (const PagedRecord& r : kRecords) {
        if (GetParam() != r.part) continue;
        const std::string sfrs = Assignments(Words(r.registers), "0x01");
        cases.push_back({std::string(r.part) + " " + r.function + " alone",
                         "start\n  dialog \"New Project\"\n    cancel\nimport " + scenariobatch::Quoted(r.part) + sfrs +
                             "\nexpect-unreached-paging-as-new " + scenariobatch::Quoted(FamilyOf(r.part)) + " " +
                             scenariobatch::Quoted(r.part) + excepted + "\n"});
    }
    ASSERT_FALSE(cases.empty());
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-paging-unreached"));
}

std::vector<std::string> Parts() {
    std::vector<std::string> parts;
    for (const PagedRecord& r : kRecords)
        if (parts.empty() || parts.back() != r.part) parts.push_back(r.part);
    return parts;
}

INSTANTIATE_TEST_SUITE_P(Families, ImportPaging, ::testing::ValuesIn(Parts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
