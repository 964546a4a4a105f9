// The dialogs of the Zorvan sheets: each has its caption, carries every control its page binds,
// its code preview 6075, and no control id twice; texts of the controls the user reads.
#include "DialogItemCheck.h"
#include "ZorvanView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;

// The preview is left out of the control lists below and tested through the page flag instead.
// That way its absence is checked as well as its presence, which a list of required controls could
// not do.
constexpr UINT kPreview = 6075;

// One row describes one dialog template. Control ids are unique only within a dialog: 6058 is on
// the Timer 0, UART0, EMI0 and ADC0 pages among others, so an id means nothing without the dialog
// it is listed under. The struct is an aggregate, and a row that stops after the controls gets the
// default for the last member.
struct DialogCase {
    // Resource id of the template, and the key of the row. The caption cannot serve as key, since
    // 6004 and 6007 are both "Priority Crossbar".
    UINT id;
    const char *caption;
    // A required set, not a full inventory: a further control on the template passes as long as
    // its id is not repeated there. When a page binds a new control, its id has to be added here,
    // or its loss would go unnoticed.
    Ids controls;     // each exactly once
    // In effect this flag decides only whether the preview is expected. It is false for the eight
    // pop-up dialogs closed with IDOK or IDCANCEL, and also for 6012, which is a page of the Port
    // I/O sheet but has no preview.
    bool page = true; // a property page, with the code preview
};

// Sibling dialogs share most ids and differ in a few, and those few are what tell a wrongly copied
// template apart. The module pages 6028 to 6033 have the same list except for one pair: 6322 and
// 6323 on Module 0, 6436 and 6437 on Module 1, and so on up to 6444 and 6445 on Module 5. If
// Module 1 carried 6322 in place of 6436, the count of 6436 would be 0 and the row would fail. The
// two comparator pages differ in the same way in their last three ids.
const std::vector<DialogCase> kDialogs = {
    {6014, "Internal Oscillator", {5061, 5057, 5058, 5059, 5060}},
    {6013,
     "External Oscillator",
     {5074, 5075, 5076, 5077, 5078, 5079, 5080, 5081, 5082, 5083, 5084, 5085, 5086, 5087, 5088, 6115}},
    {6015, "PLL Setup", {6106, 6493, 6494, 6110, 6495, 6496, 6507, 6508}},
    {6016, "SYSCLK Select", {6490, 6491, 6492, 6110, 6509, 6510, 6511, 6512, 6116}},
    {6017, "Timer 0", {6058, 6059, 6060, 6061, 6062, 6063, 6064, 6065, 6070, 6071, 6072, 6066, 6067,
                       6068, 6069, 6088, 6089, 6090, 6074, 6085, 6078, 6081, 6084, 6177, 6266}},
    {6018, "Timer 1", {6058, 6059, 6060, 6061, 6062, 6063, 6064, 6065, 6070, 6071, 6072, 6083, 6082,
                       6076, 6077, 6087, 6086, 6099, 6078, 6080, 6079, 6178, 6270, 6111, 6431}},
    {6019, "Timer 2", {6058, 6059, 6359, 6360, 6070, 6071, 6072, 6073, 6357, 6365, 6367, 6366,
                       6361, 6362, 6363, 6364, 6099, 6369, 6078, 6391, 6368, 6390, 6108, 6112}},
    {6020, "Timer 3", {6058, 6059, 6359, 6360, 6070, 6071, 6072, 6073, 6393, 6365, 6367, 6366, 6401,
                       6402, 6403, 6404, 6099, 6428, 6078, 6391, 6392, 6390, 6108, 6112, 6427}},
    {6021, "Timer 4", {6058, 6059, 6359, 6360, 6070, 6071, 6072, 6073, 6405, 6365, 6367, 6366,
                       6394, 6395, 6396, 6397, 6099, 6369, 6078, 6398, 6399, 6400, 6108, 6112}},
    {6022, "Calculate Baud Rate", {6107, 6108, 6429, 6430, 6117, IDOK, IDCANCEL}, false},
    {6023, "Calculate Square Wave Frequency", {6107, 6112, 6117, IDOK, IDCANCEL}, false},
    {6035, "UART0", {6058, 6059, 6060, 6061, 6418, 6419, 6420, 6421, 6097, 6407, 6409, 6411, 6412,
                     6422, 6423, 6424, 6425, 6414, 6413, 6415, 6100, 6101, 6098, 6204, 6417, 6416}},
    {6036, "UART1", {6058, 6059, 6093, 6094, 6095, 6096, 6097, 6426, 6098, 6204, 6108, 6173, 6203}},
    {6039,
     "SPI0",
     {6168, 6160, 6161, 6162, 6163, 6166, 6167, 6169, 6170, 6171, 6172, 6174, 6164, 6175, 6204, 6165, 6176, 6207}},
    {6040, "Calculate SCK", {6107, 6165, 6117, IDOK, IDCANCEL}, false},
    {6037, "SMBus", {6334, 6335, 6336, 6446, 6340, 6338, 6341, 6204, 6114, 6342, 6344, 6242, 6339, 6337}},
    {6038, "Calculate SCL", {6107, 6447, 6117, IDOK, IDCANCEL}, false},
    {6050, "EMI0", {6058, 6059, 6060, 6061, 6483, 6484, 6515, 6517, 6485, 6486, 6487, 6488}},
    {6004,
     "Priority Crossbar",
     {6194, 6195, 6196, 6197, 6202, 6214, 6215, 6216, 6224, 6225, 6226, 5310, 6218, 6198, 6213, 6219, 6233, 6220, 6235,
      6229, 6236, 6231, 6239, 6199, 6241, 6208, 6209, 6210, 6211, 6212, 6221, 6222, 6223, 6244, 6246, 6248, 6249, 6250,
      6251, 6252, 6253, 6255, 6256, 6258, 6260, 6262, 6263, 6264, 6265, 6268, 6271, 6273, 6275, 6277, 6279, 6281, 6283,
      6285, 6287, 6289, 6291, 6293, 6294, 6295, 6296, 5317, 5318, 5319, 5320, 5321, 5323, 6518, 6200, 6201}},
    {6007, "Priority Crossbar", {6194, 6346, 6347, 6195, 6196, 6197, 6202, 6214, 6215, 6216, 6224, 6225, 6226,
                                 5310, 6218, 6198, 6213, 6219, 6233, 6220, 6235, 6229, 6236, 6231, 6239, 6199,
                                 6241, 6208, 6209, 6210, 6211, 6212, 6221, 6222, 6223, 6244, 6246, 6248, 6249,
                                 6250, 6251, 6252, 6253, 6255, 6256, 6258, 6260, 6262, 6263, 6264, 6265, 6500,
                                 6501, 6502, 6503, 6504, 6505, 6506, 6518, 6200, 6201, 6348, 6349, 6350, 6351}},
    {6012, "Ports 4/5/6/7 Output", {5450, 5449, 5448, 5447, 5446, 5445, 5444, 5443, 5244, 5242, 5239,
                                    5236, 5233, 5231, 5229, 5226, 5458, 5457, 5456, 5455, 5454, 5453,
                                    5452, 5451, 5461, 5460, 5459, 5255, 5253, 5250, 5248, 5246},
     false}, // no code preview
    {6034, "PCA0", {6297, 6301, 6300, 6302, 6303, 6304, 6305, 6306, 6307, 6318, 6319, 6299, 6298}},
    {6028, "Module 0", {6308, 6309, 6310, 6311, 6312, 6313, 6314, 6315, 6316, 6322, 6323, 6522, 6320, 6204, 6317, 6321, 6325, 6324}},
    {6029, "Module 1", {6308, 6309, 6310, 6311, 6312, 6313, 6314, 6315, 6316, 6436, 6437, 6522, 6320, 6204, 6317, 6321, 6325, 6324}},
    {6030, "Module 2", {6308, 6309, 6310, 6311, 6312, 6313, 6314, 6315, 6316, 6438, 6439, 6522, 6320, 6204, 6317, 6321, 6325, 6324}},
    {6031, "Module 3", {6308, 6309, 6310, 6311, 6312, 6313, 6314, 6315, 6316, 6440, 6441, 6522, 6320, 6204, 6317, 6321, 6325, 6324}},
    {6032, "Module 4", {6308, 6309, 6310, 6311, 6312, 6313, 6314, 6315, 6316, 6442, 6443, 6522, 6320, 6204, 6317, 6321, 6325, 6324}},
    {6033, "Module 5", {6308, 6309, 6310, 6311, 6312, 6313, 6314, 6315, 6316, 6444, 6445, 6522, 6320, 6204, 6317, 6321, 6325, 6324}},
    {6024, "Calculate CEX Frequency", {6331, 6329, IDOK, IDCANCEL}, false},
    {6026, "Duty Cycle", {5566, IDOK, IDCANCEL}, false},
    {6025, "ECI Pin Frequency", {5567, IDOK, IDCANCEL}, false},
    {6048, "ADC0", {6217, 6058, 6059, 6254, 6259, 6261, 6257, 6521, 6513, 6514, 6516, 6519, 6520, 6245, 6247, 6091,
                    6092, 6450, 6234, 6243, 6455, 6456, 6457, 6458, 6451, 6452, 6453, 6454, 6459, 6460, 6461, 6462,
                    6230, 6237, 6463, 6204, 6232, 6242, 6238, 6240, 6448, 6449, 6227, 6228}},
    {6049, "Calculate SAR", {6107, 6232, 6117, IDOK, IDCANCEL}, false},
    {6051, "Comparator0", {6179, 6181, 6182, 6183, 6184, 6185, 6186, 6187, 6188, 6191, 6190, 6206, 6180, 6189, 6205}},
    {6052, "Comparator1", {6179, 6181, 6182, 6183, 6184, 6185, 6186, 6187, 6188, 6191, 6190, 6206, 6497, 6498, 6499}},
    {6053, "Reference Control 0", {6157, 6155, 6154}},
    {6054, "Reset Sources", {6241, 6156, 6193, 6192, 6158}},
    {6055, "Watchdog Timer", {6432, 6433, 6434, 6107, 6117, 6435}},
    {6056,
     "Enable Interrupts",
     {6134, 6141, 6148, 6142, 6143, 6152, 6151, 6489, 6145, 6147, 6146, 6144, 6135, 6136, 6137, 6138, 6149, 6139,
      6140}},
    {6057,
     "Interrupt Priority",
     {6370, 6371, 6372, 6379, 6373, 6374, 6375, 6376, 6377, 6381, 6382, 6384, 6383, 6385, 6386, 6387, 6388, 6389}},
};

// Works on the templates as data: the test looks each one up and counts its ids, and opens no
// sheet, so it needs neither a document nor the scenario runner.
TEST(ZorvanPageTemplates, EveryControlOnce) {
    CResourceModule module("zorvan-page-templates-test");
    // Has to run before the lookups, which search this module. The templates come from the
    // registry that the view's binding uses, so the test sees the dialogs the module registers and
    // not a copy.
    zorvan::Registry().AddTemplates(module);
    for (const DialogCase &c : kDialogs) {
        // Puts the dialog id into each failure message of this pass; the messages below name only
        // the control, and the same control id occurs on several dialogs.
        SCOPED_TRACE(c.id);
        const DlgTemplate *t = module.FindDialog(c.id);
        // The pointer is dereferenced next, so this must be an ASSERT. It leaves the whole test
        // function, not just this pass: after one missing dialog the later rows are not checked in
        // that run.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // A local, non-const map from control id to its number of occurrences. It must stay
        // modifiable, because the lookup by operator[] further down adds an entry for an id that
        // is not there.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Covers each id found on the template, including those the row does not list. It has to
        // come before the loop over the required controls: that loop inserts a zero entry for a
        // missing id, and this one would then report the same control a second time.
        for (const auto &[id, count] : ids)
            EXPECT_EQ(count, 1u) << "control " << id;
        // For an id the template lacks, operator[] creates an entry with the value 0, so the
        // comparison fails with 0 against 1 and names the control. An id used twice gives 2 and
        // fails here as well as in the loop above.
        for (UINT id : c.controls)
            EXPECT_EQ(ids[id], 1u) << "control " << id;
        // count() on a map tells only whether the key exists, 0 or 1, so a doubled preview is
        // caught by the first loop and not here. For 6012 the key must be missing. Listing 6075
        // among a row's controls would spoil this check, since the loop above would have inserted
        // the key even on a dialog without the preview.
        EXPECT_EQ(ids.count(kPreview), c.page ? 1u : 0u);
    }
}

// The texts of the controls and group boxes, as the user reads them; texts the family's dialogs
// must not carry.
TEST(ZorvanPageTemplates, ControlAndGroupTexts) {
    CResourceModule module("zorvan-page-texts-test");
    zorvan::Registry().AddTemplates(module);
    // Rows need not repeat what a sibling row covers. Timer 2 lists the mode, clock and baud-rate
    // texts, while Timer 3 and Timer 4 list mainly the texts with their own number or function. Of
    // the six module pages only Module 3 has a row, and the small calculators have none, so a
    // passing test says nothing about their wording.
    const struct {
        UINT dialog;
        // The strings are looked up with their spacing as written, such as the blank at the end of
        // "External CMOS / 2 ". A text that occurs more than once on a dialog, such as a unit,
        // needs just one entry. Changing a label in a template means changing it here.
        std::vector<std::string> texts;  // each on the dialog (a control's or a group's)
        // Mostly texts that belong to a sibling or to a peripheral these parts do not show. Module
        // 3 must not offer capture on CEX0, Timer 4 must not offer the 25 ms overflow that Timer 3
        // has, and the interrupt page must not name AD2INT. An empty list skips the check.
        std::vector<std::string> absent; // none on the dialog
    } cases[] = {
        {6014,
         {"Internal Oscillator Enable", "Enable Internal Oscillator", "Frequency Derived From",
          "Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
          "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
         {}},
        {6013,
         {"External Oscillator Mode", "External Oscillator Off", "External CMOS", "External CMOS / 2 ",
          "RC Oscillator / 2", "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2",
          "Frequency Control Bits", "External Oscillator Frequency", "Hz"},
         {}},
        {6015,
         {"PLL Enable", "Enable PLL", "PLL Source", "Internal Oscillator", "External Oscillator", "PLL Frequency",
          "Clock Speed", "Hz", "PLL Divider", "Pre-Divider Value (Hex)", "PLL Multiplier", "Multiplier Value (Hex)",
          "Divide Reference Frequency  is NOT between 5 and 30 MHz and may not function properly",
          "Target Frequency should be between 25 and 100 MHz to function properly"},
         {}},
        {6016,
         {"SYSCLK Select", "Use Internal Oscillator as SYSCLK", "Use External Oscillator as SYSCLK",
          "Use PLL as SYSCLK", "SYSCLK Speed", "SYSCLK Divide Factor", "SYSCLK / 1", "SYSCLK / 2", "SYSCLK / 4",
          "SYSCLK / 8", "Divided SYSCLK Speed"},
         {}},
        {6017,
         {"13 Bit Counter/Timer", "16 Bit Counter/Timer", "8 Bit Counter/Timer Auto-Reload", "Two 8 Bit Counter/Timers",
          "SYSCLK / 12", "SYSCLK / 4", "SYSCLK / 48", "External Oscillator / 8", "Enable Timer (TL0 in Mode 3)",
          "Gate Timer Depending on /INT0", "/INT0 is Level Triggered", "/INT0 is Edge Triggered",
          "Enable Timer TH0 (Mode 3 Only)", "Prescaled Clock Input (Above)", "Prescaled Clock Input (Left)",
          "External T0", "Configure Timer Interrupts", "Configure External T0", "Configure /INT0 Ports"},
         {}},
        {6018,
         {"Timer 1 Disabled", "Gate Timer Depending on /INT1", "/INT1 is Level Triggered", "/INT1 is Edge Triggered",
          "External T1", "Change Baud Rate", "Configure External T1", "Configure /INT1 Ports"},
         {}},
        {6019,
         {"Auto-Reload Mode",
          "Capture Mode",
          "Timer Function",
          "Counter Function",
          "SYSCLK / 12",
          "SYSCLK",
          "External Oscillator / 8",
          "SYSCLK / 2",
          "Enable Timer",
          "Enable T2EX Transitions",
          "Count up/down depending on T2EX state",
          "Make toggle output available at assigned port pin",
          "TMR2H:",
          "TMR2L:",
          "RCAP2H:",
          "RCAP2L:",
          "Baud Rate for UART0",
          "Change Baud Rate",
          "Change Square Wave",
          "Configure T2EX",
          "Configure Timer Interrupts"},
         {}},
        {6020,
         {"Enable T2EX Transitions", "Count up/down depending on T2EX state",
          "TMR3H:", "TMR3L:", "RCAP3H:", "RCAP3L:", "Set Overflow to 25ms", "Configure T2EX", "Square Wave Frequency"},
         {"Change Square Wave", "Configure T3EX"}},
        {6021,
         {"Enable T4EX Transitions", "Count up/down depending on T4EX state",
          "TMR4H:", "TMR4L:", "RCAP4H:", "RCAP4L:", "Configure T4EX", "Change Square Wave"},
         {"Set Overflow to 25ms"}},
        {6035,
         {"Synchronous Mode", "8 Bit UART, Variable Baud Rate", "9 Bit UART, Fixed Baud Rate",
          "9 Bit UART, Variable Baud Rate", "Logic level of stop bit ignored",
          "RI0 will only be activated if stop bit is logic level 1", "Logic level of ninth bit is ignored",
          "RI0 is set and an interrupt is generated only when the ninth bit is logic 1", "Enable UART0 Reception",
          "Transmit:", "Receive:", "Timer 1", "Timer 4", "Disable Baud Rate / 2", "Configure TX", "Configure RX",
          "Configure UART Interrupts", "Configure Port I/O"},
         {"Recieve:", "Disable Baud Rate / 2\n(Timer 1 Only)"}},
        {6036,
         {"8 Bit UART", "9 Bit UART", "RI1 will only be activated if stop bit is logic level 1",
          "RI1 is set and an interrupt is generated only when the ninth bit is logic 1", "Enable UART1 Reception",
          "Configure Baud Rate", "Configure UART Interrupts", "Configure Port I/O"},
         {}},
        {6039,
         {"Enable SPI0", "Operate in Slave Mode", "Operate in Master Mode", "Data Centered on First Edge of SCK",
          "Data Centered on Second Edge of SCK", "SCK Line Low in Idle State", "SCK Line High in Idle State",
          "3 Wire Slave or 3 Wire Master Mode", "4 Wire Slave or Multi Master Mode", "4 Wire Single Master Mode",
          "Set NSS Signal to 1", "SPI0CKR Value (Hex)", "Change SCK", "Configure SPI Interrupts", "Configure Port I/O"},
         {}},
        {6037,
         {"Enable SMBus", "Enable SCL Timeout Detection", "Enable Free Timeout Detection", "SMB0CR Value (Hex)",
          "Configure SMBus Bit Rate", "Configure Timer 3", "Configure SMBus Interrupts", "Configure Port I/O"},
         {}},
        {6050,
         {"Internal Only", "Split Mode w/out Bank Select", "Split Mode w/ Bank Select", "External Only",
          "Multiplexed Address/Data Mode", "Non-multiplexed Mode", "Make EMI active on P0-P3",
          "Make EMI active on P4-P7", "ALE High and ALE Low Pulse Width:", "EMI Address Setup Time:",
          "/WR and /RD Pulse Width:", "EMI Address Hold Time:"},
         {}},
        {6004,
         {"Crossbar Priority Decoder Setup",
          "UART0",
          "SPI0",
          "SMBus",
          "UART1",
          "PCA",
          "CP0",
          "CP1",
          "Timer 0",
          "Timer 1",
          "Timer 2",
          "Timer 4",
          "SYSCLK",
          "CNVSTR0",
          "Analog / Digital -->",
          "Push-Pull / Open Drain -->",
          "Enable Low Port EMI",
          "Enable Crossbar",
          "Disable Weak Pull-Up",
          "Assigned",
          "Skipped"},
         {"CNVSTR2"}},
        {6007, {"Crossbar Priority Decoder Setup", "PCA", "Crossbar Region:", "Enable Low Port EMI"}, {"CNVSTR2"}},
        {6012, {"Ports 4/5/6/7 Push-Pull/Open Drain Selection"}, {}},
        {6034,
         {"Enable PCA0", "Suspend PCA operation while system controller is in Idle Mode",
          "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)", "SYSCLK / 12", "SYSCLK / 4",
          "Timer 0 Overflow", "High to Low Transitions on ECI", "SYSCLK", "External Oscillator / 8",
          "PCA0L (Low Byte):", "PCA0H (High Byte):", "Configure PCA Interrupts"},
         {}},
        {6031,
         {"None", "Capture on positive edge of CEX3", "Capture on negative edge of CEX3", "Capture on transition of CEX3",
          "Software Timer", "High Speed Output", "Frequency Output", "8-Bit Pulse Width Modulator",
          "16-Bit Pulse Width Modulator", "Enable CCF Interrupt", "PCA0CPH3 (High Byte):", "PCA0CPL3 (Low Byte):",
          "Configure Port I/O"},
         {"Capture on positive edge of CEX0"}},
        {6048,
         {"Enable ADC0", "Continuous Tracking", "Tracking defined by AD0CM", "every write of '1' to AD0BUSY",
          "on overflow of Timer 3", "on overflow of Timer 2", "Gain = 0.5", "Gain = 1", "Gain = 16",
          "Greater Than:", "Less Than:", "AD0SC Value (Hex)", "Change SAR", "Left justify ADC0H:ADC0L registers",
          "Set Differential Pairs in AIN0:", "Input Channel:", "Configure ADC Interrupts",
          "Configure Reference Control", "Configure Port I/O"},
         {"AD2SC Value (Hex)"}},
        {6051,
         {"Enable Comparator0", "Positive Hysteresis:", "Negative Hysteresis:", "Disabled", "5 mV", "10 mV", "15 mV",
          "Fastest Response Time", "Lowest Power Consumption", "Configure CP Interrupts", "Configure Port I/O"},
         {}},
        {6052, {"Enable Comparator1"}, {"Enable Comparator0"}},
        {6053, {"Enable Internal Reference Buffer", "Enable Internal Bias Generator", "Enable Temperature Sensor"}, {}},
        {6054,
         {"CNVSTR0", "Enable CNVSTR0 as an Active-Low Reset Source", "Comparator",
          "Enable Comparator 0 as an Active-Low Reset Source", "Configure Comparator0", "Missing Clock Detector",
          "Enable Missing Clock Detector"},
         {"VDD Monitor", "Enable VDD Monitor as a Reset Source"}},
        {6055,
         {"Disable Watchdog Timer", "Lockout Watchdog Timer",
          "Set Timeout Interval to:", "SYSCLK Frequency:", "Change Clock Frequency", "Set Timout Interval to:"},
         {}},
        {6056,
         {"Global Interrupt Enable", "UART Interrupts", "SPI Interrupts", "Comparator Interrupts", "SMBus Interrupts",
          "ADC Conversion Complete Interrupt", "Timer Interrupts", "PCA Interrupts", "Window Comparison ADC Interrupt"},
         {"Enable AD2INT Interrupt", "Enable AD2WINT Interrupt"}},
        {6057,
         {"UART Interrupt Priorities", "SPI Interrupt Priority", "Comparator Interrupt Priorities",
          "SMBus Interrupt Priority", "ADC Interrupt Priority", "Timer Interrupt Priorities", "PCA Interrupt Priority",
          "Window Comparison Interrupt Priority"},
         {"Set AD2INT Priority High", "Set AD2WINT Priority High"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        const DlgTemplate *t = module.FindDialog(c.dialog);
        // Stops the test at the first missing dialog, because both loops below read the template's
        // items through this pointer.
        ASSERT_NE(t, nullptr);
        // FindText returns null when no item of the dialog has the text, so a null result fails
        // here. EXPECT keeps going, and one run reports each missing text of the dialog by its
        // wording.
        for (const std::string &want : c.texts)
            EXPECT_NE(dlgcheck::FindText(t->items, want.c_str()), nullptr) << want;
        // The reverse check: finding the text is the failure. It has a meaning only because the
        // lookup above succeeded, as a missing dialog would otherwise pass for one without the
        // unwanted texts.
        for (const std::string &other : c.absent)
            EXPECT_EQ(dlgcheck::FindText(t->items, other.c_str()), nullptr) << other;
    }
}

} // namespace
