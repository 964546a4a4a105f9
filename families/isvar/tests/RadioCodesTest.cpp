// The code of every radio of every Isvar page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "IsvarView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kTimers = 33201, kUart = 33202, kOscillators = 33203, kInterrupts = 33204, kReference = 33205,
              kComparator = 33207, kAdc = 33209, kPca = 33210, kSmbus = 33211;
constexpr const char* kPcaSheet = "Programmable Counter Array";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 1432, before)

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{1262, 0}, {1263, 1}, {1264, 2}, {1265, 3}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{1278, 0x00}, {1279, 0x20}, {1280, 0x30}, {1281, 0x40}, {1282, 0x50}, {1283, 0x60}, {1284, 0x70}}},
        {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{1285, 0}, {1286, 1}, {1287, 2}, {1288, 3}, {1289, 4}, {1290, 5}, {1291, 6}, {1292, 7}}, "click 1281"},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 1206, 1210, 1216, 1218, 1243, 1241, 1226, 0x08, 0x10}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{1206, 0x00}, {1207, 0x08}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{1221, 0x20}, {1222, 0x00}, {1223, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{1222, 0x00}, {1223, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x40, {{1249, 0x40}, {1250, 0x00}, {1251, 0x00}}, "click 1207"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{1250, 0x00}, {1251, 0x01}}, "click 1207"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 1426),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 1424"),
        // UART0, SMBus
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{1206, 0x00}, {1207, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{1252, 0x00}, {1253, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{1254, 0x00}, {1255, 0x20}}, "click 1207"},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{1475, 0}, {1476, 1}, {1477, 2}, {1478, 3}}},
        // ADC0, comparator, reference, interrupts
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07, {{1406, 0}, {1408, 1}, {1409, 3}, {1410, 2}, {1411, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x03, {{1486, 0}, {1487, 1}, {1488, 2}, {1489, 3}}},
        {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{1333, 0x00}, {1334, 0x04}, {1335, 0x08}, {1336, 0x0C}}},
        {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{1337, 0}, {1338, 1}, {1339, 2}, {1340, 3}}},
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08, {{1320, 0x00}, {1321, 0x08}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 1316, 1318),
});

TEST(IsvarRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Isvar", "Isvar01", kRows, SCENARIO_RUNNER)); }

TEST(IsvarRadioCodes, EveryRadioTried) {
    CResourceModule module("isvar-radio-codes-test");
    isvar::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{1512, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
