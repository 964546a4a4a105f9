// The dialogs of the Belvor sheets: each has its caption, carries every control its page binds,
// its code preview 2104, and no control id twice; texts of the controls the user reads.
#include "BelvorView.h"
#include "DialogItemCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;

// Written out here instead of being taken from the family's own constant, so a changed preview id
// makes the test fail until this number is changed on purpose.
constexpr UINT kPreview = 2104;

// What one dialog is expected to hold. The list of controls is a minimum: a control on the dialog
// that is not listed causes no failure as long as its id occurs once.
struct DialogCase {
    // Used to find the dialog and to name it in failure messages. The caption could not serve for
    // this, since dialogs 2008 and 2025 are both called "Priority Crossbar".
    UINT id;
    const char* caption;
    Ids controls;     // each exactly once
    bool page = true; // a property page, with the code preview
};

// Shared by EveryControlOnce and NoControlWithoutAnId, so a new dialog needs a row here to be
// covered by both. Ids have to be unique within a dialog, not across dialogs: 2088 stands on Timer
// 0, Timer 1, UART0 and others. The rows marked false are the small dialogs closed with IDOK or
// IDCANCEL, which must not carry the code preview.
const std::vector<DialogCase> kDialogs = {
    {2057, "Internal Oscillator", {2501, 2502, 2503, 2504, 2505, 2506, 2507}},
    {2058, "External Oscillator", {2146, 2147, 2148, 2149, 2151, 2152, 2153, 2154, 2155, 2156, 2157, 2158, 2159,
                                   2160, 2508, 2502, 2503}},
    {2043, "Reset Sources", {2510, 2511, 2512, 2513, 2514}},
    {2063, "Watchdog Timer", {2423, 2424, 2425, 2135, 2143}},
    {2042, "Reference Control 0", {2413, 2414, 2415, 2416, 2180, 2181, 2183}},
    {2084, "Calculate SAR", {2253, 2135, 2143, IDOK, IDCANCEL}, false},
    {2059, "Timer 0", {2088, 2089, 2090, 2091, 2092, 2093, 2101, 2102, 2096, 2097, 2098, 2099, 2117, 2103, 2114,
                       2107, 2110, 2113, 2199, 2289}},
    {2061, "Timer 1", {2088, 2089, 2090, 2091, 2092, 2093, 2101, 2102, 2112, 2111, 2105, 2106, 2116, 2115, 2128,
                       2493, 2136, 2422, 2107, 2109, 2108, 2200, 2292}},
    {2085, "Timer 2", {2088, 2089, 2090, 2377, 2378, 2100, 2101, 2046, 2383, 2026, 2027, 2379, 2380, 2381, 2382,
                       2128, 2136, 2107, 2405, 2384, 2404}},
    {2087, "Timer 3", {2092, 2093, 2100, 2101, 2060, 2050, 2052, 2056, 2054, 2419, 2418, 2107, 2048}},
    {2086, "Timer 4", {2088, 2089, 2090, 2377, 2378, 2100, 2101, 2044, 2383, 2026, 2027, 2035, 2037, 2039, 2041,
                       2128, 2136, 2107, 2031, 2033, 2029}},
    {2064, "Calculate Baud Rate", {2135, 2136, 2143, IDOK, IDCANCEL}, false},
    {2079, "UART0", {2088, 2089, 2090, 2091, 2016, 2018, 2020, 2024, 2126, 2012, 2010, 2417, 2127, 2225, 2062, 2142,
                     2014, 2022}},
    {2078, "UART1", {2088, 2089, 2090, 2091, 2122, 2123, 2124, 2125, 2126, 2012, 2010, 2417, 2127, 2225, 2062, 2142,
                     2195, 2224}},
    {2053, "SMBus", {2353, 2354, 2355, 2264, 2357, 2358, 2360, 2435, 2138, 2361, 2362, 2359, 2356, 2225}},
    {2065, "SPI0", {2186, 2187, 2188, 2189, 2192, 2193, 2194, 2196, 2190, 2191, 2197, 2198, 2228, 2225}},
    {2008, "Priority Crossbar", {2215, 2216, 2217, 2218, 2223, 2235, 2236, 2237, 2246, 2247, 2364, 2239, 2219, 2234,
                                 2240, 2254, 2242, 2256, 2250, 2257, 2252, 2260, 2220, 2263, 2229, 2230, 2231, 2232,
                                 2233, 2243, 2244, 2245, 2266, 2268, 2270, 2271, 2272, 2273, 2274, 2276, 2278, 2279,
                                 2281, 2439, 2285, 2286, 2287, 2288, 2291, 2293, 2294, 2295, 2298, 2300, 2302, 2303,
                                 2305, 2306, 2307, 2309, 2311, 2312, 2313, 2315, 2488, 2221, 2222, 2011, 2013}},
    {2025, "Priority Crossbar", {2215, 2365, 2366, 2216, 2217, 2218, 2223, 2235, 2236, 2237, 2246, 2247, 2364, 2239,
                                 2219, 2234, 2240, 2254, 2242, 2256, 2250, 2257, 2252, 2260, 2220, 2263, 2229, 2230,
                                 2231, 2232, 2233, 2243, 2244, 2245, 2266, 2268, 2270, 2271, 2272, 2273, 2274, 2276,
                                 2278, 2279, 2281, 2439, 2285, 2286, 2287, 2288, 2488, 2221, 2222, 2011, 2013, 2367,
                                 2368, 2369, 2370, 2476, 2477, 2478, 2479, 2480, 2481, 2482}},
    {2077, "Ports 4/5/6/7 Output", {2459, 2458, 2297, 2290, 2461, 2460, 2310, 2304}},
    {2067, "PCA0", {2316, 2320, 2319, 2321, 2322, 2323, 2324, 2325, 2326, 2337, 2338, 2317, 2318}},
    {2068, "Module 0", {2327, 2328, 2329, 2330, 2331, 2332, 2333, 2334, 2335, 2341, 2342, 2336, 2340, 2344, 2343,
                        2339, 2225, 2492}},
    {2069, "Module 1", {2327, 2335, 2427, 2428, 2336, 2344, 2339, 2225, 2492}},
    {2070, "Module 2", {2327, 2335, 2429, 2430, 2336, 2344, 2339, 2225, 2492}},
    {2071, "Module 3", {2327, 2335, 2431, 2432, 2336, 2344, 2339, 2225, 2492}},
    {2072, "Module 4", {2327, 2335, 2433, 2434, 2336, 2344, 2339, 2225, 2492}},
    {2075, "Calculate CEX Frequency", {2351, 2349, IDOK, IDCANCEL}, false},
    {2536, "Duty Cycle", {2537, IDOK, IDCANCEL}, false},
    {2538, "ECI Pin Frequency", {2539, IDOK, IDCANCEL}, false},
    {2080, "ADC0", {2238, 2088, 2089, 2275, 2280, 2282, 2277, 2483, 2485, 2487, 2489, 2490, 2491, 2267, 2269, 2120,
                    2121, 2440, 2446, 2447, 2448, 2449, 2445, 2444, 2443, 2442, 2454, 2453, 2452, 2450, 2251, 2265,
                    2255, 2258, 2457, 2225, 2253, 2248, 2249, 2259, 2261, 2437, 2438, 2264}},
    {2083, "ADC1", {2238, 2241, 2275, 2280, 2283, 2277, 2284, 2468, 2469, 2470, 2471, 2251, 2441, 2255, 2258, 2457,
                    2225, 2253, 2248, 2249, 2451, 2437, 2438, 2264, 2455}},
    {2045, "Comparator0", {2201, 2203, 2204, 2205, 2206, 2207, 2208, 2209, 2210, 2212, 2227, 2202, 2211, 2226}},
    {2047, "Comparator1", {2201, 2203, 2206, 2207, 2210, 2212, 2227, 2473, 2474, 2475}},
    {2028, "DAC0", {2314, 2406, 2407, 2408, 2409, 2410, 2308, 2296, 2299, 2301, 2411, 2412}},
    {2040, "DAC1", {2314, 2406, 2410, 2308, 2296, 2299, 2301, 2411, 2412}},
    {2023, "EMI0", {2088, 2089, 2090, 2091, 2462, 2463, 2484, 2486, 2464, 2465, 2466, 2467}},
    {2049, "Enable Interrupts", {2161, 2166, 2162, 2167, 2163, 2168, 2164, 2169, 2172, 2173, 2171, 2170, 2178, 2177,
                                 2472, 2165, 2174, 2176, 2179, 2004, 2005, 2175, 2009}},
    {2051, "Interrupt Priority", {2402, 2398, 2403, 2397, 2385, 2399, 2387, 2391, 2395, 2396, 2394, 2388, 2389, 2390,
                                  2400, 2392, 2401, 2393, 2006, 2007, 2386, 2009}},
    {2520, "Calculate SCK", {2135, 2521, 2143, IDOK, IDCANCEL}, false},
    {2522, "Calculate SCL", {2135, 2523, 2143, IDOK, IDCANCEL}, false},
};

// Builds the family's dialogs through the registry, as registered by the page sources, and
// compares each row of kDialogs with the template found under its id. Two directions are checked:
// no id on the dialog is repeated, and each id the row lists is there.
TEST(BelvorPageTemplates, EveryControlOnce) {
    // Each test fills a module of its own, so no test depends on templates that another one has
    // added.
    CResourceModule module("belvor-page-templates-test");
    belvor::Registry().AddTemplates(module);
    for (const DialogCase& c : kDialogs) {
        // The checks run in a loop, so the dialog id is attached to each failure; without it a
        // message would not tell which row it came from.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // An assertion instead of an expectation, because the template is dereferenced right
        // below. It ends the whole test, so the rows after a dialog that is not found are not
        // checked in that run.
        ASSERT_NE(t, nullptr);
        // Made a std::string so that the characters are compared and not two pointers.
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Not const, because the lookup of the listed controls uses operator[], which may insert.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Has to run before the lookup of the listed controls. That lookup inserts an entry with
        // count 0 for an id the dialog lacks, and this loop would then report the same control a
        // second time.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // An id the dialog lacks reads as 0 and fails. If Timer 0 lost its TH0 check box, for
        // example, ids[2117] would be 0 where 1 is expected.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // Here count tells whether the key is in the map, so it is 0 or 1 even if the preview were
        // there twice; the loop over all ids catches that case. No row lists 2104 among its
        // controls, so the lookup above cannot have inserted it.
        EXPECT_EQ(ids.count(kPreview), c.page ? 1u : 0u);
    }
}

// The capacitor mode has no radio: its id stays free between the RC and crystal radios.
TEST(BelvorPageTemplates, ExternalOscillatorLeavesTheCapacitorIdFree) {
    // EveryControlOnce would not notice a control with id 2150: it accepts ids that its row does
    // not list. The gap between 2149 and 2151 in the row for dialog 2058 therefore needs this test
    // of its own.
    CResourceModule module("belvor-external-test");
    belvor::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(2058);
    ASSERT_NE(t, nullptr);
    // Asks for the absence of the key, so a single control with this id is enough to fail.
    EXPECT_EQ(dlgcheck::IdCounts(*t).count(2150), 0u);
}

// The texts of the controls and group boxes, as the user reads them.
TEST(BelvorPageTemplates, ControlAndGroupTexts) {
    // Complements the id checks: two controls could swap their labels and still have the right
    // ids, or a binding could pass the wrong name into a label.
    CResourceModule module("belvor-page-texts-test");
    belvor::Registry().AddTemplates(module);
    // A selection of texts, not the full content of each dialog, and not each dialog has a row;
    // UART1, for example, is checked by its ids alone. Dialogs 2085 and 2086 are both listed
    // because the Timer 4 binding is a copy of Timer 2's. Their shared ids, such as 2383, look
    // right in either case, and it is the text "Enable T4EX Transitions" that shows the page was
    // built for Timer 4.
    const struct {
        UINT dialog;
        std::vector<std::string> texts; // each on the dialog (a control's or a group's)
    } cases[] = {
        {2057, {"Enable Internal Oscillator", "Use Internal Oscillator as SYSCLK", "Internal Oscillator runs at 2 MHz",
                "Internal Oscillator runs at 16 MHz", "Clock Speed"}},
        {2058, {"External Oscillator Mode", "External Oscillator Off", "External CMOS", "External CMOS / 2 ",
                "RC/C Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2", "Frequency Control Bits",
                "External Oscillator Frequency", "Use External Oscillator as SYSCLK", "Hz"}},
        {2043, {"Comparator", "Enable Comparator 0 as an Active-Low Reset Source", "Configure Comparator0",
                "VDD Monitor", "Enable VDD Monitor as a Reset Source", "Missing Clock Detector",
                "Enable Missing Clock Detector"}},
        {2063, {"Disable Watchdog Timer", "Lockout Watchdog Timer", "Set Timeout Interval to:", "ms",
                "SYSCLK Frequency:", "Change Clock Frequency"}},
        {2042, {"ADC0 Voltage Reference", "ADC1 Voltage Reference", "DAC0 Output", "AV+",
                "Enable Internal Bias Generator", "Enable Internal Reference Buffer", "Enable Temperature Sensor"}},
        {2084, {"Target SAR Frequency", "SYSCLK Frequency", "Change Clock Frequency"}},
        {2059, {"13 Bit Counter/Timer", "16 Bit Counter/Timer", "8 Bit Counter/Timer Auto-Reload",
                "Two 8 Bit Counter/Timers", "SYSCLK / 12", "SYSCLK", "Prescaled Clock Input (Above)", "External T0",
                "Enable Timer (TL0 in Mode 3)", "Gate Timer Depending on /INT0", "/INT0 is Level Triggered",
                "/INT0 is Edge Triggered", "Enable Timer TH0 (Mode 3 Only)", "Configure Timer Interrupts",
                "Configure External T0", "Configure /INT0 Ports"}},
        {2061, {"Timer 1 Disabled", "External T1", "Enable Timer", "Gate Timer Depending on /INT1",
                "/INT1 is Level Triggered", "/INT1 is Edge Triggered", "Change Baud Rate", "Configure External T1",
                "Configure /INT1 Ports"}},
        {2085, {"Auto-Reload Mode", "Capture Mode", "Baud Rate Generator", "Timer Function", "Counter Function",
                "Enable T2EX Transitions", "Use Timer 2 for Receive Clock", "Use Timer 2 for Transmit Clock",
                "Configure T2EX", "RCAP2H:", "Change Baud Rate"}},
        {2087, {"Prescaled Clock Input (Above)", "External Oscillator / 8", "Enable Timer", "Set Overflow to 25ms",
                "Timer 3 will NOT overflow at 25 ms", "TMR3RLH:", "TMR3RLL:"}},
        {2079, {"Synchronous Mode", "8 Bit UART, Variable Baud Rate", "9 Bit UART, Fixed Baud Rate",
                "9 Bit UART, Variable Baud Rate", "Enable UART0 Reception", "Disable Baud Rate / 2",
                "Configure Baud Rate", "Logic level of stop bit ignored", "Logic level of ninth bit is ignored",
                "Configure UART Interrupts", "Configure Port I/O"}},
        {2053, {"Enable SMBus", "Enable Free Timeout Detection", "Enable SCL Timeout Detection", "Configure Timer 3",
                "SMB0CR Value (Hex)", "Configure SMBus Bit Rate", "Configure SMBus Interrupts"}},
        {2065, {"Enable SPI0", "Operate in Slave Mode", "Operate in Master Mode", "Data Centered on First Edge of SCK",
                "Data Centered on Second Edge of SCK", "SCK Line Low in Idle State", "SCK Line High in Idle State",
                "Change SCK", "Configure SPI Interrupts"}},
        {2008, {"Crossbar Priority Decoder Setup", "UART0", "SPI0", "SMBus", "UART1", "PCA", "CP0", "CP1",
                "Timer 0", "Timer 1", "Timer 2", "Timer 4", "SYSCLK", "CNVSTR", "Analog / Digital -->",
                "Push-Pull / Open Drain -->", "ALE /RD /WR", "AIN1.n/An+8", "An+8m/An", "ADn/Dn",
                "n = Pin Number within the Port Selection", "Enable Low Port EMI", "Enable Crossbar",
                "Disable Weak Pull-Up", "Assigned", "Skipped"}},
        {2025, {"Crossbar Region:", "AIN1.n/An+8", "Enable Low Port EMI"}},
        {2077, {"Ports 4/5/6/7 Push-Pull/Open Drain Selection", "P4", "P5", "P6", "P7", "WR  RD  ALE",
                "O- Open Drain\nP - Push-Pull"}},
        {2067, {"Enable PCA0", "Suspend PCA operation while system controller is in Idle Mode",
                "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)", "SYSCLK / 12", "SYSCLK / 4",
                "Timer 0 Overflow", "High to Low Transitions on ECI", "SYSCLK", "External Oscillator / 8",
                "Configure PCA Interrupts"}},
        {2068, {"None", "Capture on positive edge of CEX0", "Capture on negative edge of CEX0",
                "Capture on transition of CEX0", "Software Timer", "High Speed Output", "Frequency Output",
                "8-Bit Pulse Width Modulator", "16-Bit Pulse Width Modulator", "Enable CCF Interrupt",
                "Configure Port I/O"}},
        {2072, {"Capture on transition of CEX4"}},
        {2080, {"Enable ADC0", "Continuous Tracking", "Tracking defined by AD0CM", "every write of '1' to AD0BUSY",
                "on overflow of Timer 3", "on overflow of Timer 2", "Gain = 1", "Gain = 16", "Gain = 0.5",
                "Greater Than:", "Less Than:", "AD0SC Value (Hex)", "Set Differential Pairs in AIN0:",
                "Input Channel:", "Left justify ADC0H:ADC0L registers", "Change SAR", "Configure ADC Interrupts",
                "Configure Reference Control", "Configure Port I/O"}},
        {2083, {"Enable ADC1", "Enable Low Power Track Mode", "every write of '1' to AD1BUSY",
                "every write of '1' to AD0BUSY", "Gain = 0.5", "Gain = 4", "AD1SC Value (Hex)", "Change SAR"}},
        {2045, {"Enable Comparator0", "Positive Hysteresis:", "Negative Hysteresis:", "Disabled", "2 mV", "4 mV",
                "10 mV", "Configure CP Interrupts", "Configure Port I/O"}},
        {2028, {"Enable DAC0", "DAC0H[3:0] : DAC0L[7:0]", "DAC0H[7:0] : DAC0L[7:4]", "write to DAC0H",
                "Timer 3 overflow", "Timer 4 overflow", "Timer 2 overflow", "Configure Voltage Reference"}},
        {2040, {"Enable DAC1", "DAC1H[3:0] : DAC1L[7:0]", "write to DAC1H"}},
        {2023, {"Internal Only", "Split Mode w/out Bank Select", "Split Mode w/ Bank Select", "External Only",
                "Multiplexed Address/Data Mode", "Non-multiplexed Mode", "Make EMI active on P0-P3",
                "Make EMI active on P4-P7", "ALE High and ALE Low Pulse Width:", "EMI Address Setup Time:",
                "/WR and /RD Pulse Width:", "EMI Address Hold Time:"}},
        {2049, {"Enable All Interrupts (If not checked, all interrupts are ignored)", "Enable /INT0 Interrupt",
                "Enable SMB0 Interrupt", "Enable AD0WINT Interrupt", "Enable CP1 Rising Interrupt",
                "Enable AD1INT Interrupt", "Enable EX6 Interrupt", "Enable EX7 Interrupt", "Enable XTLVLD Interrupt"}},
        {2051, {"Set /INT0 Priority High", "Set AD0WINT Priority High", "Set PX6 Priority High",
                "Set PX7 Priority High", "Set UART1 Priority High", "Set XTLVLD Priority High"}},
        {2086, {"Enable T4EX Transitions", "Use Timer 4 for Receive Clock", "Use Timer 4 for Transmit Clock",
                "Configure T4EX", "RCAP4H:", "RCAP4L:", "TH4:", "TL4:"}},
    };
    // The search goes by text and not by id, so it does not show which control carries the text.
    // The link between an id and its label is not tested here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        // Guards the access to the template's items; a dialog that is not found ends the test at
        // this row.
        ASSERT_NE(t, nullptr);
        // An expectation for each text, so one run reports all the wrong labels of a dialog, each
        // named in its message.
        for (const std::string& want : c.texts)
            EXPECT_NE(dlgcheck::FindText(t->items, want.c_str()), nullptr) << want;
    }
}

// ADC1 has no window detector: its page carries no window interrupt text (a label without an id of
// its own took the text of every control the page addresses with id 0).
TEST(BelvorPageTemplates, Adc1HasNoWindowInterruptText) {
    // Both ADC dialogs come from the same module, so the absence on one page and the presence on
    // the other are judged on one set of templates.
    CResourceModule module("belvor-adc1-test");
    belvor::Registry().AddTemplates(module);
    const DlgTemplate* adc1 = module.FindDialog(2083);
    ASSERT_NE(adc1, nullptr);
    // A null result is the success here. On its own this would also pass if the wording had
    // changed, which is why ADC0 is checked as well.
    EXPECT_EQ(dlgcheck::FindText(adc1->items, "ADC1 Window Interrupt is Disabled"), nullptr);
    const DlgTemplate* adc0 = module.FindDialog(2080);
    ASSERT_NE(adc0, nullptr);
    // The counterpart that gives the check above its meaning: the same wording with ADC0 in place
    // of ADC1 has to be found on dialog 2080. If the label is reworded, this line fails and shows
    // that the ADC1 text needs the same change.
    EXPECT_NE(dlgcheck::FindText(adc0->items, "ADC0 Window Interrupt is Disabled"), nullptr);
}

// Every control of every Belvor dialog has an id of its own: a control built with id 0 for a
// binding point the family leaves out takes what the page writes to "no control" (the sixth CEX
// box of the crossbar lay over the ECI box, the ADC1 window interrupt text showed on its page).
TEST(BelvorPageTemplates, NoControlWithoutAnId) {
    // Looks for id 0 by itself because a single control with that id is not a duplicate, so a
    // check for repeated ids has no reason to object to it.
    CResourceModule module("belvor-no-id-test");
    belvor::Registry().AddTemplates(module);
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        // Declared inside the loop so that it starts empty for each dialog. If it were kept across
        // rows, one control with id 0 would also fail the dialogs after it. A multimap keeps
        // several controls under the same id, so the count below is the real number of them.
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(t->items, items);
        // Compared with 0 instead of being tested as a flag, so the message also gives how many
        // controls of the dialog have no id.
        EXPECT_EQ(items.count(0), 0u);
    }
}

} // namespace
