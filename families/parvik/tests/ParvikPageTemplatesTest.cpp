// The dialogs of the Parvik sheets: each has its caption, carries every control its page binds,
// its code preview 5029, and no control id twice; texts of the controls the user reads.
#include "DialogItemCheck.h"
#include "ParvikView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;

// Written out as a number instead of being taken from the pages, so that a page whose preview
// moved to another id fails here.
constexpr UINT kPreview = 5029;

// One row of what a dialog must look like. The rows fill it by position, and the default of the
// last member lets a property page leave it out; the dialogs without a preview write false.
struct DialogCase {
    // Key for FindDialog. The caption cannot serve for that: 5491 and 5514 are both called
    // "Priority Crossbar".
    UINT id;
    // Compared as a whole string. Where a binding sets no caption, this is the shared template's
    // own: kSckCalculator gives none and 5500 still has to read "Calculate SCK", while 5538 gets
    // "Calculate SCL" from kSclCalculator.
    const char* caption;
    // Order within a row has no meaning. The preview id stays out of this list, because
    // EveryControlOnce judges it by the page flag.
    Ids controls;     // each exactly once
    bool page = true; // a property page, with the code preview
};

// An id has to be unique within its dialog, not across dialogs: 5012 is the first mode button of
// Timers 0 and 1 and is also on the UART, EMI and ADC0 pages. The calculators list IDOK and
// IDCANCEL because they close by their own buttons, while a property page leaves these to the
// sheet around it. A row says what must be there, not all that may be: a control added to a
// template but not to its row is checked for doubles only, so a new control needs its id here as
// well.
const std::vector<DialogCase> kDialogs = {
    {5502, "Internal Oscillator", {5061, 5057, 5058, 5059, 5060}},
    {5505, "External Oscillator", {5074, 5075, 5076, 5077, 5078, 5079, 5080, 5081, 5082, 5083, 5084, 5085, 5086,
                                   5087, 5088, 5071}},
    {5516, "PLL Setup", {5061, 5476, 5477, 5065, 5478, 5479, 5490, 5492}},
    {5517, "SYSCLK Select", {5473, 5474, 5475, 5065, 5493, 5495, 5497, 5499, 5072}},
    {5551, "Reset Sources", {5197, 5111, 5148, 5147, 5114, 5113}},
    {5552, "Watchdog Timer", {5405, 5406, 5407, 5062, 5070, 5408}},
    {5518, "Timer 0", {5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, 5024, 5025, 5026, 5020, 5021, 5022, 5023,
                       5042, 5043, 5044, 5028, 5039, 5032, 5035, 5038, 5132, 5225}},
    {5519, "Timer 1", {5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, 5024, 5025, 5026, 5037, 5036, 5030, 5031,
                       5041, 5040, 5054, 5032, 5034, 5033, 5133, 5228, 5066, 5404}},
    {5520, "Timer 2", {5012, 5013, 5324, 5325, 5024, 5025, 5026, 5027, 5322, 5330, 5332, 5331, 5326, 5327, 5328,
                       5329, 5054, 5334, 5032, 5356, 5333, 5355, 5067, 5063}},
    {5521, "Timer 3", {5012, 5013, 5324, 5325, 5024, 5025, 5026, 5027, 5358, 5330, 5332, 5331, 5366, 5367, 5368,
                       5369, 5054, 5032, 5356, 5357, 5355, 5063, 5400, 5401}},
    {5522, "Timer 4", {5012, 5013, 5324, 5325, 5024, 5025, 5026, 5027, 5370, 5330, 5332, 5331, 5359, 5360, 5361,
                       5362, 5054, 5334, 5032, 5363, 5364, 5365, 5067, 5063}},
    {5523, "Calculate Baud Rate", {5062, 5063, 5524, 5528, 5070, IDOK, IDCANCEL}, false},
    {5513, "Calculate Square Wave Frequency", {5062, 5067, 5070, IDOK, IDCANCEL}, false},
    {5536, "UART0", {5012, 5013, 5014, 5015, 5391, 5392, 5393, 5394, 5052, 5380, 5382, 5384, 5385, 5395, 5396, 5397,
                     5398, 5387, 5386, 5388, 5055, 5056, 5053, 5159, 5390, 5389}},
    {5537, "UART1", {5012, 5013, 5048, 5049, 5050, 5051, 5052, 5399, 5053, 5159, 5063, 5128, 5158}},
    {5539, "SMBus", {5298, 5300, 5299, 5199, 5303, 5306, 5304, 5419, 5069, 5307, 5309, 5305, 5159, 5301}},
    {5498, "SPI0", {5123, 5115, 5116, 5117, 5118, 5121, 5122, 5124, 5125, 5126, 5127, 5129, 5120, 5119, 5130, 5131,
                    5159, 5162}},
    {5500, "Calculate SCK", {5062, 5120, 5070, IDOK, IDCANCEL}, false},
    {5538, "Calculate SCL", {5062, 5420, 5070, IDOK, IDCANCEL}, false},
    {5540, "Comparator0", {5134, 5136, 5137, 5138, 5139, 5140, 5141, 5142, 5143, 5146, 5135, 5144, 5145, 5160, 5161}},
    {5541, "Comparator1", {5134, 5136, 5137, 5138, 5139, 5140, 5141, 5142, 5143, 5146, 5480, 5481, 5145, 5482, 5161}},
    {5491, "Priority Crossbar", {5149, 5150, 5151, 5152, 5157, 5169, 5170, 5171, 5180, 5181, 5182, 5310, 5173, 5153,
                                 5168, 5174, 5189, 5176, 5191, 5185, 5192, 5187, 5195, 5154, 5198, 5197, 5163, 5164,
                                 5165, 5166, 5167, 5177, 5178, 5179, 5201, 5204, 5206, 5207, 5208, 5209, 5210, 5212,
                                 5214, 5215, 5217, 5219, 5221, 5222, 5223, 5224, 5227, 5230, 5232, 5234, 5237, 5240,
                                 5243, 5245, 5247, 5249, 5251, 5254, 5256, 5257, 5258, 5260, 5317, 5318, 5319, 5320,
                                 5321, 5323, 5510, 5155, 5156}},
    {5514, "Priority Crossbar", {5149, 5311, 5312, 5150, 5151, 5152, 5157, 5169, 5170, 5171, 5180, 5181, 5182, 5310,
                                 5173, 5153, 5168, 5174, 5189, 5176, 5191, 5185, 5192, 5187, 5195, 5154, 5198, 5197,
                                 5163, 5164, 5165, 5166, 5167, 5177, 5178, 5179, 5201, 5204, 5206, 5207, 5208, 5209,
                                 5210, 5212, 5214, 5215, 5217, 5219, 5221, 5222, 5223, 5224, 5483, 5484, 5485, 5486,
                                 5487, 5488, 5489, 5510, 5155, 5156, 5316, 5313, 5314, 5315}},
    {5557, "Ports 4/5/6/7 Output", {5450, 5449, 5448, 5447, 5446, 5445, 5444, 5443, 5244, 5242, 5239, 5236, 5233,
                                    5231, 5229, 5226, 5458, 5457, 5456, 5455, 5454, 5453, 5452, 5451, 5461, 5460,
                                    5459, 5255, 5253, 5250, 5248, 5246},
     false}, // no code preview
    {5542, "EMI0", {5012, 5013, 5014, 5015, 5462, 5463, 5504, 5507, 5464, 5465, 5466, 5467}},
    {5550, "Reference Control 0", {5381, 5383, 5378, 5379, 5110, 5112, 5109}},
    {5543, "DAC0", {5259, 5371, 5372, 5373, 5374, 5375, 5252, 5235, 5238, 5241, 5376, 5377}},
    {5549, "DAC1", {5259, 5371, 5372, 5373, 5374, 5375, 5252, 5235, 5238, 5241, 5376, 5377}},
    {5529, "PCA0", {5261, 5265, 5264, 5266, 5267, 5268, 5269, 5270, 5271, 5282, 5283, 5263, 5262}},
    {5530, "Module 0", {5272, 5273, 5274, 5275, 5276, 5277, 5278, 5279, 5280, 5286, 5287, 5563, 5284, 5159, 5281, 5285, 5289, 5288}},
    {5531, "Module 1", {5272, 5273, 5274, 5275, 5276, 5277, 5278, 5279, 5280, 5409, 5410, 5563, 5284, 5159, 5281, 5285, 5289, 5288}},
    {5533, "Module 2", {5272, 5273, 5274, 5275, 5276, 5277, 5278, 5279, 5280, 5411, 5412, 5563, 5284, 5159, 5281, 5285, 5289, 5288}},
    {5534, "Module 3", {5272, 5273, 5274, 5275, 5276, 5277, 5278, 5279, 5280, 5413, 5414, 5563, 5284, 5159, 5281, 5285, 5289, 5288}},
    {5532, "Module 4", {5272, 5273, 5274, 5275, 5276, 5277, 5278, 5279, 5280, 5415, 5416, 5563, 5284, 5159, 5281, 5285, 5289, 5288}},
    {5535, "Module 5", {5272, 5273, 5274, 5275, 5276, 5277, 5278, 5279, 5280, 5417, 5418, 5563, 5284, 5159, 5281, 5285, 5289, 5288}},
    {5527, "Calculate CEX Frequency", {5564, 5565, IDOK, IDCANCEL}, false},
    {5526, "Duty Cycle", {5566, IDOK, IDCANCEL}, false},
    {5525, "ECI Pin Frequency", {5567, IDOK, IDCANCEL}, false},
    {5558, "ADC0", {5172, 5012, 5013, 5183, 5213, 5216, 5218, 5220, 5184, 5515, 5501, 5503, 5506, 5509, 5512, 5202,
                    5205, 5045, 5047, 5194, 5196, 5193, 5421, 5422, 5442, 5426, 5427, 5428, 5429, 5434, 5436, 5437,
                    5438, 5433, 5432, 5431, 5430, 5186, 5159, 5199, 5188, 5190, 5424, 5200}},
    {5561, "ADC2", {5172, 5175, 5183, 5211, 5213, 5216, 5218, 5423, 5184, 5468, 5469, 5470, 5471, 5203, 5046, 5435,
                    5439, 5193, 5421, 5422, 5442, 5426, 5427, 5428, 5429, 5434, 5436, 5437, 5438, 5433, 5432, 5431,
                    5430, 5186, 5440, 5441, 5159, 5199, 5188, 5190, 5425}},
    {5562, "Calculate SAR", {5062, 5188, 5070, IDOK, IDCANCEL}, false},
    {5508, "Enable Interrupts", {5089, 5094, 5090, 5095, 5091, 5096, 5092, 5097, 5100, 5101, 5099, 5098, 5107, 5106,
                                 5472, 5093, 5102, 5104, 5105, 5108, 5103}},
    {5511, "Interrupt Priority", {5353, 5349, 5354, 5348, 5335, 5350, 5337, 5341, 5346, 5347, 5344, 5338, 5339, 5340,
                                  5351, 5342, 5352, 5345, 5343, 5336}},
};

// Dialog sizes: the crossbar pages, the port output page and the ADC pages as given; the
// comparator pages taller so that their previews and texts fit.
TEST(ParvikPageTemplates, DialogSizes) {
    // Each test fills a module of its own, so what one test finds does not depend on another
    // having run.
    CResourceModule module("parvik-sizes-test");
    // This is where the dialogs come from: the page sources register their AddTemplates functions
    // in static tables, and this call runs them on the module. A page source that does not
    // register, or is not linked into the test program, shows up below as a dialog that is not
    // found.
    parvik::Registry().AddTemplates(module);
    const struct {
        // Seven dialogs are listed; the size of the others is not checked, so resizing, say, a
        // timer page does not fail here.
        UINT id;
        // Compared exactly, with no tolerance. Some pages share a size: 5514 and 5557 are both 424
        // by 290, the two ADC pages 296 by 351 and the two comparator pages 296 by 282. Each has
        // its own row, so resizing one of a pair leaves the other row as it is.
        int cx, cy;
    } cases[] = {{5491, 673, 446}, {5514, 424, 290}, {5557, 424, 290}, {5558, 296, 351},
                 {5561, 296, 351}, {5540, 296, 282}, {5541, 296, 282}};
    // The order of the rows decides how much a missing dialog hides. The ASSERT below leaves the
    // whole test, not just this pass: if 5557 were missing, 5491 and 5514 would have been checked
    // already, and the four rows after it would not be checked at all.
    for (const auto& c : cases) {
        // Adds the dialog id to each failure reported in this pass; without it a wrong width would
        // show two numbers and not the dialog they belong to. The trace ends with the loop body,
        // so the next pass starts with its own id.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // The pointer is read from here on, so null has to stop the test; an EXPECT would report
        // it and then go on to dereference it.
        ASSERT_NE(t, nullptr);
        // EXPECT lets the height check run after a wrong width, so one run shows both numbers.
        EXPECT_EQ(t->cx, c.cx);
        EXPECT_EQ(t->cy, c.cy);
    }
}

// Timer 3 has no square wave of its own.
TEST(ParvikPageTemplates, Timer3HasNoSquareWave) {
    // EveryControlOnce cannot prove this rule: it reports controls that are missing or doubled,
    // and an extra square wave box on Timer 3 would be neither. This test therefore looks for
    // absence.
    CResourceModule module("parvik-timer3-test");
    parvik::Registry().AddTemplates(module);
    // 5521 is the dialog id of kTimer3. Reload gives its squareWaveBox and changeSquareWave the id
    // 0 in place of 5067 and 5334, and the shared template then has to leave both controls out.
    const DlgTemplate* t = module.FindDialog(5521);
    // A dialog that does not exist has no square wave controls either, so the test must fail here
    // and not go on with nothing to look at.
    ASSERT_NE(t, nullptr);
    // Maps an id on the dialog to the number of controls that carry it. An id that is not on the
    // dialog has no entry, which the two checks below rely on.
    std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
    // count asks whether the key exists, so for a map it gives 0 or 1 whatever the number of
    // controls. Reading ids[5067] instead would add an entry with the value 0. The box 5067 and
    // the button 5334 are the ones Timers 2 and 4 do have.
    EXPECT_EQ(ids.count(5067), 0u);
    EXPECT_EQ(ids.count(5334), 0u);
    // The ids alone would miss a group box or label left behind around the removed controls, so
    // the text is looked for too. Null is the good result here, the other way round from
    // ControlAndGroupTexts.
    EXPECT_EQ(dlgcheck::FindText(t->items, "Square Wave Frequency"), nullptr);
}

// Checks each dialog in both directions: from the template, that no id occurs twice, and from the
// row, that each listed control is there. The test reads templates and opens no window, so what a
// page does to its controls once it is shown is outside its reach.
TEST(ParvikPageTemplates, EveryControlOnce) {
    CResourceModule module("parvik-page-templates-test");
    // One call brings in the dialogs of all registered page sources, for instance 5550 from the
    // reference page, 5498 from the serial pages and 5518 from the timer pages. The table can
    // therefore span the whole family.
    parvik::Registry().AddTemplates(module);
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // A dialog missing from the module ends the test at its row; the rows after it report
        // nothing until the dialog is back.
        ASSERT_NE(t, nullptr);
        // Goes through std::string so that the characters are compared; with two plain char
        // pointers EXPECT_EQ would compare addresses.
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Not const, and made anew for each row, because the loop over the row's ids below may add
        // entries to it.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Covers ids the row does not list as well. A doubled id matters because Windows looks a
        // control up by its id and GetDlgItem returns just one, so a page would fill or read that
        // one and leave its twin untouched. This loop has to come before the next: that one enters
        // absent ids with the value 0, and this one would then report them a second time.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // For an id the dialog lacks, ids[id] makes a new entry with 0, so the check fails with 0
        // against 1 and names the control. If 5404 were dropped from Timer 1, the trace would give
        // 5519 and the message "control 5404".
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // Timer 0 (5518) must have the preview, the baud rate calculator (5523) must not. As count
        // gives at most 1 for a map, two previews would pass this line; the loop over all ids
        // above catches them. The line also relies on no row listing 5029: reading ids[5029] in
        // the loop above would create the entry and make the count 1 on a dialog without the
        // control.
        EXPECT_EQ(ids.count(kPreview), c.page ? 1u : 0u);
    }
}

// The texts of the controls and group boxes, as the user reads them.
TEST(ParvikPageTemplates, ControlAndGroupTexts) {
    // The texts are looked up in the templates alone, so this test needs no device, view or
    // record; the registered template functions are its one source.
    CResourceModule module("parvik-page-texts-test");
    parvik::Registry().AddTemplates(module);
    const struct {
        // A dialog may have more than one row. 5557 has two, one for its heading and one for the
        // port names and the legend, and the passes do not depend on each other.
        UINT dialog;
        // A list holds chosen texts, not all of them: Comparator1 names two, while Comparator0,
        // with the same kind of controls, names many more. A text left out here can change without
        // failing this test.
        std::vector<std::string> texts; // each on the dialog (a control's or a group's)
    } cases[] = {
        {5502, {"Internal Oscillator Enable", "Enable Internal Oscillator", "Frequency Derived From",
                "Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"}},
        {5505, {"External Oscillator Mode", "External Oscillator Off", "External CMOS", "External CMOS / 2 ",
                "RC Oscillator / 2", "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2",
                "Frequency Control Bits", "External Oscillator Frequency", "Hz"}},
        {5516, {"PLL Enable", "Enable PLL", "PLL Source", "Internal Oscillator", "External Oscillator",
                "PLL Frequency", "Clock Speed", "Hz", "PLL Divider", "Pre-Divider Value (Hex)", "PLL Multiplier",
                "Multiplier Value (Hex)",
                "Divide Reference Frequency  is NOT between 5 and 30 MHz and may not function properly",
                "Target Frequency should be between 25 and 100 MHz to function properly"}},
        {5517, {"SYSCLK Select", "Use Internal Oscillator as SYSCLK", "Use External Oscillator as SYSCLK",
                "Use PLL as SYSCLK", "SYSCLK Speed", "SYSCLK Divide Factor", "SYSCLK / 1", "SYSCLK / 2",
                "SYSCLK / 4", "SYSCLK / 8", "Divided SYSCLK Speed"}},
        {5551, {"CNVSTR0", "Enable CNVSTR0 as an Active-Low Reset Source", "Comparator",
                "Enable Comparator 0 as an Active-Low Reset Source", "Configure Comparator0", "VDD Monitor",
                "Enable VDD Monitor as a Reset Source", "Missing Clock Detector", "Enable Missing Clock Detector"}},
        {5552, {"Disable Watchdog Timer", "Lockout Watchdog Timer", "Set Timeout Interval to:", "SYSCLK Frequency:",
                "Change Clock Frequency", "Set Timout Interval to:"}},
        {5518, {"13 Bit Counter/Timer", "16 Bit Counter/Timer", "8 Bit Counter/Timer Auto-Reload",
                "Two 8 Bit Counter/Timers", "SYSCLK / 12", "SYSCLK / 4", "SYSCLK / 48", "External Oscillator / 8",
                "Configure Timer Interrupts", "Configure External T0", "Configure /INT0 Ports"}},
        {5519, {"Timer 1 Disabled", "Baud Rate for UART0/1", "Change Baud Rate", "Configure External T1",
                "Configure /INT1 Ports"}},
        {5520, {"Auto-Reload Mode", "Capture Mode", "Timer Function", "Counter Function", "Clock Sources",
                "External Pin", "Timer Enable", "Timer Reload Value (Hex)", "Baud Rate for UART0",
                "Enable T2EX Transitions", "Configure T2EX", "Change Square Wave"}},
        {5521, {"Baud Rate for UART0 / SMBus Timeout", "Timer 3 Will NOT Overflow at 25 ms", "Set Overflow to 25ms",
                "Enable T2EX Transitions", "Count up/down depending on T2EX state", "Configure T2EX"}},
        {5536, {"Synchronous Mode", "8 Bit UART, Variable Baud Rate", "9 Bit UART, Fixed Baud Rate",
                "9 Bit UART, Variable Baud Rate", "Transmit:", "Receive:", "Configure TX", "Configure RX",
                "Configure UART Interrupts", "Configure Port I/O", "Enable UART0 Reception"}},
        {5537, {"8 Bit UART", "9 Bit UART", "Configure Baud Rate", "Enable UART1 Reception"}},
        {5539, {"Enable SMBus", "Enable Free Timeout Detection", "Enable SCL Timeout Detection", "Configure Timer 3",
                "Configure SMBus Bit Rate", "Configure SMBus Interrupts"}},
        {5498, {"Enable SPI0", "Operate in Slave Mode", "Operate in Master Mode", "3 Wire Slave or 3 Wire Master Mode",
                "4 Wire Slave or Multi Master Mode", "4 Wire Single Master Mode", "Set NSS Signal to 1", "Change SCK",
                "Configure SPI Interrupts"}},
        {5540, {"Comparator Enable", "Enable Comparator0", "Comparator Hysteresis", "Positive Hysteresis:",
                "Negative Hysteresis:", "Disabled", "5 mV", "10 mV", "15 mV", "Comparator Response Time",
                "Fastest Response Time", "Lowest Power Consumption", "Comparator Interrupts", "Configure CP Interrupts",
                "Comparator on the Crossbar", "CP0 Disabled on the Crossbar", "Configure Port I/O"}},
        {5541, {"Enable Comparator1", "CP1 Disabled on the Crossbar"}},
        {5491, {"Crossbar Priority Decoder Setup", "UART0", "SPI0", "SMBus", "UART1", "PCA", "CP0", "CP1", "Timer 0",
                "Timer 1", "Timer 2", "Timer 4", "SYSCLK", "CNVSTR0", "CNVSTR2", "Analog / Digital -->",
                "Push-Pull / Open Drain -->", "ALE /RD /WR", "AIN2.n/An+8", "An+8m/An", "ADn/Dn",
                "n = Pin Number within the Port Selection", "Enable Low Port EMI", "Enable Crossbar",
                "Disable Weak Pull-Up", "Assigned", "Skipped"}},
        {5514, {"Crossbar Priority Decoder Setup", "PCA", "CNVSTR2", "ALE /RD /WR",
                "|_______                          _______|", "AIN2.n/An+8", "|________                      ________|",
                "An+8m/An", "|_________                   _________|", "ADn/Dn", "Crossbar Region:",
                "n = Pin Number within the Port Selection", "Enable Low Port EMI"}},
        {5557, {"Ports 4/5/6/7 Push-Pull/Open Drain Selection"}},
        {5508, {"Global Interrupt Enable", "UART Interrupts", "SPI Interrupts", "Comparator Interrupts",
                "SMBus Interrupts", "ADC Conversion Complete Interrupts", "Timer Interrupts", "PCA Interrupts",
                "Window Comparison ADC Interrupts", "Enable AD2INT Interrupt", "Enable CP1 Falling Interrupt"}},
        {5511, {"UART Interrupt Priorities", "SPI Interrupt Priority", "Comparator Interrupt Priorities",
                "SMBus Interrupt Priority", "ADC Interrupt Priorities", "Timer Interrupt Priorities",
                "PCA Interrupt Priority", "Window Comparison Interrupt Priorities", "Set AD2WINT Priority High"}},
        {5522, {"Baud Rate for UART0", "Enable T4EX Transitions", "Count up/down depending on T4EX state",
                "Configure T4EX"}},
        {5558, {"ADC Enable", "Enable ADC0", "Track Mode", "Continuous Tracking", "Tracking defined by AD0CM",
                "Start of Conversion Mode (AD0CM)", "ADC conversion initiated:", "every write of '1' to AD0BUSY",
                "on overflow of Timer 2", "on overflow of Timer 3", "on rising edge of CNVSTR0",
                "and lasts 3 SARs clocks, followed by conversion.", "Internal Amplifier Gain", "Gain = 0.5",
                "Gain = 1", "Gain = 2", "Gain = 4", "Gain = 8", "Gain = 16", "Programmable Window Detector",
                "High  :  Low", "Greater Than:", "Less Than:", "ADC Interrupt", "ADC0 Interrupt is Disabled",
                "ADC0 Window Interrupt is Disabled", "Configure ADC Interrupts", "Reference Control",
                "Internal Bias Generator is Off, NOT Configured Properly", "Internal Reference Buffer is Off",
                "Configure Reference Control", "ADC MUX Selection", "Set Differential Pairs in AIN0:",
                "Input Channel:", "Configure Port I/O", "SAR Conversion Clock", "Hz", "Change SAR",
                "AD0SC Value (Hex)", "Left justify ADC0H:ADC0L registers"}},
        {5561, {"ADC Enable", "Enable ADC2", "Low Power Track Mode Enable", "Enable Low Power Track Mode",
                "Start of Conversion Mode", "ADC conversion initiated:", "every write of '1' to AD0BUSY",
                "every write of '1' to AD2BUSY", "on overflow of Timer 2", "on overflow of Timer 3",
                "when CNVSTR2 is logic low (conversion on rising edge)",
                "and lasts 3 SARs clocks, followed by conversion.", "Internal Amplifier Gain", "Gain = 0.5",
                "Gain = 1", "Gain = 2", "Gain = 4", "Programmable Window Detector", "Greater Than:", "Less Than:",
                "ADC2 Interrupt is Disabled", "ADC2 Window Interrupt is Disabled", "Configure ADC Interrupts",
                "Configure Reference Control", "ADC MUX Selection", "Set Differential Pairs in AIN2:",
                "Input Channel:", "AIN2.0 is not Analog, NOT Configured Properly", "Configure Port I/O",
                "SAR Conversion Clock", "Change SAR", "AD2SC Value (Hex)"}},
        {5562, {"SYSCLK Frequency", "Target SAR Frequency", "Hz", "Change Clock Frequency"}},
        {5500, {"SYSCLK Frequency", "Target SCK Frequency", "Change Clock Frequency"}},
        {5538, {"SYSCLK Frequency", "Target SCL Frequency", "Change Clock Frequency"}},
        {5542, {"Internal Only", "Split Mode w/out Bank Select", "Split Mode w/ Bank Select", "External Only",
                "Multiplexed Address/Data Mode", "Non-multiplexed Mode", "Make EMI active on P0-P3",
                "Make EMI active on P4-P7", "ALE High and ALE Low Pulse Width:", "EMI Address Setup Time:",
                "/WR and /RD Pulse Width:", "EMI Address Hold Time:"}},
        {5550, {"ADC0 Voltage Reference", "VREFA Pin", "DAC0 Output", "ADC2 Voltage Reference", "AV+",
                "Enable Internal Bias Generator", "Enable Internal Reference Buffer", "Enable Temperature Sensor"}},
        {5543, {"Enable DAC0", "DAC0H[3:0] : DAC0L[7:0]", "DAC0H[7:0] : DAC0L[7:4]", "DAC output updates on:",
                "write to DAC0H", "Timer 3 overflow", "Timer 4 overflow", "Timer 2 overflow",
                "Configure Voltage Reference"}},
        {5549, {"Enable DAC1", "DAC1H[4:0] : DAC1L[7:1]", "write to DAC1H"}},
        {5529, {"PCA Counter/Timer Run", "PCA Counter/Timer Idle Control", "PCA Counter/Timer Initial Value (Hex)",
                "PCA0H (High Byte):", "PCA0L (Low Byte):", "PCA Interrupt", "PCA Timebase Input"}},
        {5535, {"Capture/Compare Modules", "PCA Capture/Compare Register (Hex)", "PCA0CPH5 (High Byte):",
                "PCA0CPL5 (Low Byte):", "CEX5 on the Crossbar", "Capture/Compare Interrupt Enable",
                "Capture on transition of CEX5", "Enable CCF Interrupt"}},
        {5557, {"P4", "P5", "P6", "P7", "O- Open Drain\nP - Push-Pull"}},
    };
    // Searching by text and not by id also reaches group titles and labels. In return the test
    // does not tell which control carries a text, or how often it occurs: "Disabled" on 5540
    // belongs to both 5136 and 5140, and one of them is enough to pass. ControlTextsById ties a
    // text to its control.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        // Checked once per dialog, ahead of the inner loop, which reads the items through this
        // pointer for each text.
        ASSERT_NE(t, nullptr);
        // The wanted text is printed with the failure, as the trace gives just the dialog. EXPECT
        // keeps the loop going, so one run lists all the texts a dialog lacks, which helps when
        // the wording of a shared template changes.
        for (const std::string& want : c.texts)
            EXPECT_NE(dlgcheck::FindText(t->items, want.c_str()), nullptr) << want;
    }
}

// Each control the user reads by its id, with its text: the interrupt boxes, then the other pages.
TEST(ParvikPageTemplates, ControlTextsById) {
    // The texts compared here are those of the template, and a page may show others for some
    // parts. On the reference page 5381 and 5378 are both "VREFA Pin" in this table, while
    // kPinNames turns them into "VREF0 Pin" and "VREF2 Pin" on the parts that name their pins.
    // Those texts belong in the part rule test, not here.
    CResourceModule module("parvik-interrupt-texts-test");
    parvik::Registry().AddTemplates(module);
    const struct {
        // Both numbers are needed to name a control, because dialogs reuse ids: 5012 is "Internal
        // Only" on 5542 and "Continuous Tracking" on 5558, and 5281 speaks of CEX0 on 5530 but of
        // CEX3 on 5534.
        UINT dialog, id;
        // Compared character by character, spaces included. That matters for the lines drawn with
        // underscores on the crossbar pages: 5317 on 5491 and 5484 on 5514 look alike but have a
        // different number of spaces in the middle, so neither text can be copied over the other.
        const char* text;
    } cases[] = {
        {5508, 5089, "Enable All Interrupts (If not checked, all interrupts are ignored)"},
        {5508, 5094, "Enable /INT0 Interrupt"},
        {5511, 5353, "Set /INT0 Priority High"},
        {5508, 5090, "Enable Timer 0 Interrupt"},
        {5511, 5349, "Set Timer 0 Priority High"},
        {5508, 5095, "Enable /INT1 Interrupt"},
        {5511, 5354, "Set /INT1 Priority High"},
        {5508, 5091, "Enable Timer 1 Interrupt"},
        {5511, 5348, "Set Timer 1 Priority High"},
        {5508, 5096, "Enable UART0 Interrupt"},
        {5511, 5335, "Set UART0 Priority High"},
        {5508, 5092, "Enable Timer 2 Interrupt"},
        {5511, 5350, "Set Timer 2 Priority High"},
        {5508, 5097, "Enable SPI0 Interrupt"},
        {5511, 5337, "Set SPI0 Priority High"},
        {5508, 5100, "Enable SMB0 Interrupt"},
        {5511, 5341, "Set SMB0 Priority High"},
        {5508, 5101, "Enable AD0WINT Interrupt"},
        {5511, 5346, "Set AD0WINT Priority High"},
        {5508, 5099, "Enable PCA0 Interrupt"},
        {5511, 5347, "Set PCA0 Priority High"},
        {5508, 5098, "Enable CP0 Falling Interrupt"},
        {5511, 5344, "Set CP0 Falling Priority High"},
        {5508, 5107, "Enable CP0 Rising Interrupt"},
        {5511, 5338, "Set CP0 Rising Priority High"},
        {5508, 5106, "Enable CP1 Falling Interrupt"},
        {5511, 5339, "Set CP1 Falling Priority High"},
        {5508, 5472, "Enable CP1 Rising Interrupt"},
        {5511, 5340, "Set CP1 Rising Priority High"},
        {5508, 5093, "Enable Timer 3 Interrupt"},
        {5511, 5351, "Set Timer 3 Priority High"},
        {5508, 5102, "Enable AD0INT Interrupt"},
        {5511, 5342, "Set AD0INT Priority High"},
        {5508, 5104, "Enable Timer 4 Interrupt"},
        {5511, 5352, "Set Timer 4 Priority High"},
        {5508, 5105, "Enable AD2WINT Interrupt"},
        {5511, 5345, "Set AD2WINT Priority High"},
        {5508, 5108, "Enable AD2INT Interrupt"},
        {5511, 5343, "Set AD2INT Priority High"},
        {5508, 5103, "Enable UART1 Interrupt"},
        {5511, 5336, "Set UART1 Priority High"},
        {5551, 5197, "Enable CNVSTR0 as an Active-Low Reset Source"},
        {5551, 5111, "Enable Comparator 0 as an Active-Low Reset Source"},
        {5551, 5114, "Enable VDD Monitor as a Reset Source"},
        {5551, 5113, "Enable Missing Clock Detector"},
        {5551, 5147, "Configure Comparator0"},
        {5552, 5405, "Disable Watchdog Timer"},
        {5552, 5406, "Lockout Watchdog Timer"},
        {5552, 5070, "Change Clock Frequency"},
        {5552, 5408, "Set Timout Interval to:"},
        {5558, 5172, "Enable ADC0"},
        {5558, 5012, "Continuous Tracking"},
        {5558, 5013, "Tracking defined by AD0CM"},
        {5558, 5183, "ADC conversion initiated:"},
        {5558, 5213, "every write of '1' to AD0BUSY"},
        {5558, 5216, "on overflow of Timer 2"},
        {5558, 5218, "on overflow of Timer 3"},
        {5558, 5220, "on rising edge of CNVSTR0"},
        {5558, 5184, "and lasts 3 SARs clocks, followed by conversion."},
        {5558, 5515, "Gain = 0.5"},
        {5558, 5501, "Gain = 1"},
        {5558, 5503, "Gain = 2"},
        {5558, 5506, "Gain = 4"},
        {5558, 5509, "Gain = 8"},
        {5558, 5512, "Gain = 16"},
        {5558, 5194, "ADC0 Interrupt is Disabled"},
        {5558, 5196, "ADC0 Window Interrupt is Disabled"},
        {5558, 5193, "Configure ADC Interrupts"},
        {5558, 5421, "Internal Bias Generator is Off, NOT Configured Properly"},
        {5558, 5422, "Internal Reference Buffer is Off"},
        {5558, 5442, "Configure Reference Control"},
        {5558, 5159, "Configure Port I/O"},
        {5558, 5190, "Change SAR"},
        {5558, 5200, "Left justify ADC0H:ADC0L registers"},
        {5561, 5172, "Enable ADC2"},
        {5561, 5175, "Enable Low Power Track Mode"},
        {5561, 5211, "every write of '1' to AD0BUSY"},
        {5561, 5213, "every write of '1' to AD2BUSY"},
        {5561, 5216, "on overflow of Timer 2"},
        {5561, 5218, "on overflow of Timer 3"},
        {5561, 5423, "when CNVSTR2 is logic low (conversion on rising edge)"},
        {5561, 5468, "Gain = 0.5"},
        {5561, 5469, "Gain = 1"},
        {5561, 5470, "Gain = 2"},
        {5561, 5471, "Gain = 4"},
        {5561, 5435, "ADC2 Interrupt is Disabled"},
        {5561, 5439, "ADC2 Window Interrupt is Disabled"},
        {5561, 5440, "AIN2.0 is not Analog, NOT Configured Properly"},
        {5540, 5134, "Enable Comparator0"},
        {5541, 5134, "Enable Comparator1"},
        {5540, 5136, "Disabled"},
        {5540, 5137, "5 mV"},
        {5540, 5138, "10 mV"},
        {5540, 5139, "15 mV"},
        {5540, 5140, "Disabled"},
        {5540, 5141, "5 mV"},
        {5540, 5142, "10 mV"},
        {5540, 5143, "15 mV"},
        {5540, 5145, "Configure CP Interrupts"},
        {5540, 5161, "Configure Port I/O"},
        {5540, 5160, "CP0 Disabled on the Crossbar"},
        {5541, 5482, "CP1 Disabled on the Crossbar"},
        {5542, 5012, "Internal Only"},
        {5542, 5013, "Split Mode w/out Bank Select"},
        {5542, 5014, "Split Mode w/ Bank Select"},
        {5542, 5015, "External Only"},
        {5542, 5462, "Multiplexed Address/Data Mode"},
        {5542, 5463, "Non-multiplexed Mode"},
        {5542, 5504, "Make EMI active on P0-P3"},
        {5542, 5507, "Make EMI active on P4-P7"},
        {5550, 5381, "VREFA Pin"},
        {5550, 5383, "DAC0 Output"},
        {5550, 5378, "VREFA Pin"},
        {5550, 5379, "AV+"},
        {5550, 5110, "Enable Internal Bias Generator"},
        {5550, 5112, "Enable Internal Reference Buffer"},
        {5550, 5109, "Enable Temperature Sensor"},
        {5543, 5259, "Enable DAC0"},
        {5543, 5371, "DAC0H[3:0] : DAC0L[7:0]"},
        {5543, 5372, "DAC0H[4:0] : DAC0L[7:1]"},
        {5543, 5373, "DAC0H[5:0] : DAC0L[7:2]"},
        {5543, 5374, "DAC0H[6:0] : DAC0L[7:3]"},
        {5543, 5375, "DAC0H[7:0] : DAC0L[7:4]"},
        {5543, 5252, "write to DAC0H"},
        {5543, 5235, "Timer 3 overflow"},
        {5543, 5238, "Timer 4 overflow"},
        {5543, 5241, "Timer 2 overflow"},
        {5543, 5376, "Configure Voltage Reference"},
        {5549, 5259, "Enable DAC1"},
        {5549, 5375, "DAC1H[7:0] : DAC1L[7:4]"},
        {5549, 5252, "write to DAC1H"},
        {5529, 5261, "Enable PCA0"},
        {5529, 5265, "Suspend PCA operation while system controller is in Idle Mode"},
        {5529, 5264, "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)"},
        {5529, 5266, "SYSCLK / 12"},
        {5529, 5267, "SYSCLK / 4"},
        {5529, 5268, "Timer 0 Overflow"},
        {5529, 5269, "High to Low Transitions on ECI"},
        {5529, 5270, "SYSCLK"},
        {5529, 5271, "External Oscillator / 8"},
        {5529, 5263, "Configure PCA Interrupts"},
        {5530, 5272, "None"},
        {5530, 5273, "Capture on positive edge of CEX0"},
        {5530, 5274, "Capture on negative edge of CEX0"},
        {5530, 5275, "Capture on transition of CEX0"},
        {5530, 5276, "Software Timer"},
        {5530, 5277, "High Speed Output"},
        {5530, 5278, "Frequency Output"},
        {5530, 5279, "8-Bit Pulse Width Modulator"},
        {5530, 5280, "16-Bit Pulse Width Modulator"},
        {5530, 5563, "Enable CCF Interrupt"},
        {5530, 5159, "Configure Port I/O"},
        {5530, 5281, "CEX0 is Disabled on the Crossbar"},
        {5534, 5281, "CEX3 is Disabled on the Crossbar"},
        {5491, 5150, "UART0"},
        {5491, 5151, "SPI0"},
        {5491, 5152, "SMBus"},
        {5491, 5157, "UART1"},
        {5491, 5310, "PCA"},
        {5491, 5153, "CP0"},
        {5491, 5168, "CP1"},
        {5491, 5174, "Timer 0"},
        {5491, 5176, "Timer 1"},
        {5491, 5185, "Timer 2"},
        {5491, 5187, "Timer 4"},
        {5491, 5154, "SYSCLK"},
        {5491, 5198, "CNVSTR0"},
        {5491, 5197, "CNVSTR2"},
        {5491, 5510, "Enable Low Port EMI"},
        {5491, 5155, "Enable Crossbar"},
        {5491, 5156, "Disable Weak Pull-Up"},
        {5491, 5317, "|_______                         _______|"},
        {5491, 5318, "AIN2.n/An+8"},
        {5491, 5319, "|________                      ________|"},
        {5491, 5320, "An+8m/An"},
        {5491, 5321, "|_________                   _________|"},
        {5491, 5323, "ADn/Dn"},
        {5491, 5201, "O"},
        {5514, 5483, "ALE /RD /WR"},
        {5514, 5484, "|_______                          _______|"},
        {5514, 5485, "AIN2.n/An+8"},
        {5514, 5486, "|________                      ________|"},
        {5514, 5487, "An+8m/An"},
        {5514, 5488, "|_________                   _________|"},
        {5514, 5489, "ADn/Dn"},
        {5514, 5510, "Enable Low Port EMI"},
        {5557, 5450, "O"},
        {5557, 5246, "O"},
    };
    // The table mixes dialogs, with 5508 and 5511 taking turns in its first rows, so each pass
    // looks up its dialog and collects its controls anew. Rows can be added in any order, as
    // nothing is carried over from one to the next.
    for (const auto& c : cases) {
        // Gives a name such as 5508/5089. The dialog alone would not do, since many rows share
        // one.
        SCOPED_TRACE(std::to_string(c.dialog) + "/" + std::to_string(c.id));
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        // A multimap keeps controls that share an id, where a map would hold one of them. The
        // pointers refer to items of the template and not to copies, so they are used within this
        // pass, while the module is alive and unchanged.
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(t->items, items);
        // With several controls under one id, find may return any of them. EveryControlOnce rules
        // that case out, as each dialog in this table is also a row of kDialogs; a dialog added
        // here should be added there too.
        const auto it = items.find(c.id);
        // Has to be an ASSERT, because end() must not be dereferenced on the next line. An absent
        // control therefore stops the test, while a wrong text is reported and the remaining rows
        // still run.
        ASSERT_NE(it, items.end());
        // One-letter texts are held to the same rule: 5201 on 5491 and 5450 on 5557 are "O" in the
        // template, the letter that the legend on 5557 gives for open drain.
        EXPECT_EQ(std::string(it->second->text.c_str()), c.text);
    }
}

} // namespace
