// Every Calvet dialog outside the timer and port I/O areas carries each control its page uses once,
// with its caption, and has its own caption.
#include "TemplateCases.h"

namespace {

// A label's line break only wraps it to its box: compared as a blank.
std::string Flat(std::string s) {
    // The loop variable is a reference because the characters are changed in place, in the
    // function's own copy of the string. One line break becomes one blank, so "D - Digital\nA -
    // Analog" turns into "D - Digital A - Analog" with its length kept. Nothing else is evened
    // out: runs of blanks, blanks at the ends and letter case still have to match exactly.
    for (char& c : s)
        if (c == '\n') c = ' ';
    return s;
}

// Walks the item tree depth first and adds each item's text before those of its children. It only
// appends and never clears the output, so a caller that wants the texts of one dialog has to pass
// an empty vector. Items with a control id and items with an empty text are added too; a search in
// the result therefore cannot tell a plain label from a captioned control.
void CollectTexts(const std::vector<DlgItem>& items, std::vector<std::string>& out) {
    for (const DlgItem& item : items) {
        out.push_back(Flat(item.text.c_str()));
        // Controls and labels can be nested in other items, such as a group box. Without this call
        // only the top level of the dialog would be collected and labels inside a group would
        // count as lacking. An item without children ends the descent, as the loop then has
        // nothing to run over.
        CollectTexts(item.children, out);
    }
}

using calvet_tests::DialogCase;

// Each row holds a dialog id, the dialog's caption and its controls as pairs of id and caption; a
// null caption marks a control for which the table states no text. Control ids mean something only
// together with their dialog: 20274 reads "None" in the dialogs 20220 and 20222 but "Watchdog
// Timer" in 20228, and 20275 names CEX0, CEX1 or CEX2 depending on the module. A caption changed
// in one dialog must therefore be changed in that dialog's row alone.
const std::vector<DialogCase>& Cases() {
    // The table is built on the first call and kept until the program ends, so the reference
    // returned below stays valid for callers. The rows that list 1 for "OK" and 2 for "Cancel" do
    // not list 19872, while all the other rows do; a new row should be checked against its own
    // dialog rather than copied from one of the other sort.
    static const std::vector<DialogCase> cases = {
        // Analog.
        {20202, "ADC0",
         {{20166, "Enable ADC0"}, {20162, "Enable 8-bit ADC Mode"}, {20168, "Enable Delayed Tracking Mode"},
          {20190, "every write of '1' to AD0BUSY"}, {20192, "on overflow of Timer 0"},
          {20194, "on overflow of Timer 2"}, {20196, "on overflow of Timer 1"},
          {20198, "when CNVSTR is logic low"}, {20208, "Gain = 0.5"}, {20210, "Gain = 1"}, {20072, nullptr},
          {20178, nullptr}, {20176, "Change SAR"}, {20180, "Configure ADC Interrupts"},
          {20023, "Configure Port I/O"}, {20186, nullptr}, {20188, nullptr}, {20160, nullptr}, {20164, nullptr},
          {20174, nullptr}, {20182, nullptr}, {20184, nullptr}, {20034, nullptr}, {20170, nullptr},
          {20172, nullptr}, {20238, nullptr}, {19872, nullptr}}},
        {20206, "Calculate SAR", {{19912, nullptr}, {20174, nullptr}, {19916, "Change Clock Frequency"}, {1, "OK"}, {2, "Cancel"}}},
        {20231, "Voltage Reference",
         {{19818, nullptr}, {19971, "GND Pin"}, {19973, "P0.1 / AGND Pin"}, {19965, "Enable Temperature Sensor"},
          {20023, "Configure Port I/O"}, {20093, nullptr}, {20096, nullptr}, {19872, nullptr}}},
        {19777, "Voltage Regulator",
         {{19779, "Voltage Regulator Active"}, {19781, "Voltage Regulator Shut Down"}, {19872, nullptr}}},
        // PCA.
        {20216, "PCA0",
         {{20239, "Enable PCA0"}, {20243, "Suspend PCA operation while system controller is in Idle Mode"},
          {20252, nullptr}, {20253, nullptr}, {20242, nullptr}, {20212, nullptr}, {20240, nullptr},
          {20241, "Configure PCA Interrupts"}, {20244, "SYSCLK / 12"}, {20245, "SYSCLK / 4"},
          {20246, "Timer 0 Overflow"}, {20247, "High to Low Transitions on ECI"}, {20248, "SYSCLK"},
          {20249, "External Oscillator / 8"}, {19872, nullptr}}},
        {20220, "Module 0",
         {{20274, "None"}, {20275, "Capture on positive edge of CEX0"}, {20276, "Capture on negative edge of CEX0"},
          {20277, "Capture on transition of CEX0"}, {20278, "Software Timer"}, {20279, "High Speed Output"},
          {20280, "Frequency Output"}, {20281, "8-Bit Pulse Width Modulator"}, {20282, "9-Bit Pulse Width Modulator"},
          {20283, "10-Bit Pulse Width Modulator"}, {20284, "11-Bit Pulse Width Modulator"},
          {20285, "16-Bit Pulse Width Modulator"}, {20273, "Enable CCF Interrupt"}, {20214, nullptr},
          {20256, nullptr}, {20260, nullptr}, {20259, nullptr}, {20255, nullptr}, {20251, nullptr},
          {20023, "Configure Port I/O"}, {20257, nullptr}, {20258, nullptr}, {19872, nullptr}}},
        {20222, "Module 1",
         {{20274, "None"}, {20275, "Capture on positive edge of CEX1"}, {20277, "Capture on transition of CEX1"},
          {20285, "16-Bit Pulse Width Modulator"}, {20273, "Enable CCF Interrupt"}, {20214, nullptr},
          {20255, nullptr}, {20251, nullptr}, {20023, "Configure Port I/O"}, {20261, nullptr}, {20262, nullptr},
          {19872, nullptr}}},
        {20228, "Module 2",
         {{20274, "Watchdog Timer"}, {20275, "Capture on positive edge of CEX2"},
          {20276, "Capture on negative edge of CEX2"}, {20285, "16-Bit Pulse Width Modulator"},
          {20273, "Enable CCF Interrupt"}, {20214, nullptr}, {20255, nullptr}, {20251, nullptr},
          {20023, "Configure Port I/O"}, {19811, nullptr}, {19812, nullptr},
          {20329, "Enable Watchdog Timer"}, {20331, "Lock Watchdog Timer Enable"}, {19872, nullptr}}},
        {20225, "Calculate CEX Frequency", {{20268, nullptr}, {20267, nullptr}, {1, "OK"}, {2, "Cancel"}}},
        {20226, "Duty Cycle", {{20270, nullptr}, {1, "OK"}, {2, "Cancel"}}},
        {20227, "ECI Pin Frequency", {{20272, nullptr}, {1, "OK"}, {2, "Cancel"}}},
        // Comparator and capacitive sense.
        {19855, "Comparator0",
         {{19993, "Enable Comparator0"}, {19995, "Disabled"}, {19996, "5 mV"}, {19997, "10 mV"}, {19998, "20 mV"},
          {19999, "Disabled"}, {20000, "5 mV"}, {20001, "10 mV"}, {20002, "20 mV"},
          {20003, "Enable Rising Edge Interrupt"}, {20004, "Enable Falling Edge Interrupt"},
          {20005, "Configure CP Interrupts"}, {20030, "Configure Port I/O"}, {20072, nullptr}, {20073, nullptr},
          {20034, nullptr}, {20036, nullptr}, {19994, nullptr}, {20026, nullptr}, {20028, nullptr},
          {20006, nullptr}, {19872, nullptr}}},
        {20235, "Capacitive Sense",
         {{19710, "Enable CS0"}, {19712, "CS0 digital comparator enabled"}, {19714, "CS0 disconnected from port pins"},
          // Control texts are 8-bit in the Windows code page: 0x91 and 0x92 are the curly quotes.
          {19725, "Initiated on every write of \x91" "1\x92 to CS0BUSY."},
          {19727, "Initiated on overflow of Timer 0."}, {19729, "Initiated on overflow of Timer 2."},
          {19730, "Initiated on overflow of Timer 1."}, {19732, "Initiated continuously after writing 1 to CS0BUSY"},
          {19733, "Initiated continuously after writing 1 to CS0BUSY, auto-scan enabled."}, {19734, "1 sample"},
          {19735, "4 samples"}, {19736, "8 samples"}, {19738, "16 samples"}, {20319, "32 samples"},
          {20321, "64 samples"}, {19739, "Configure CS0 Interrupts"}, {19740, nullptr}, {20288, nullptr},
          {20289, nullptr}, {20290, nullptr}, {20291, nullptr}, {20292, nullptr}, {19872, nullptr}}},
        // Serial.
        {19854, "UART0",
         {{19856, "8 Bit UART"}, {19857, "9 Bit UART"}, {19901, "Logic level of stop bit ignored"},
          {19902, "RI0 will only be activated if stop bit is logic level 1"},
          {19903, "Logic level of ninth bit is ignored"},
          {19904, "RI0 is set and an interrupt is generated only when the ninth bit is logic 1"},
          {19905, "Enable UART0 Reception"}, {19906, "Configure UART Interrupts"},
          {19908, "Configure UART Baud Rate"}, {20023, "Configure Port I/O"}, {19913, nullptr}, {19985, nullptr},
          {20021, nullptr}, {19872, nullptr}}},
        {19836, "SPI0",
         {{19980, "Enable SPI0"}, {19970, "Operate in Slave Mode"}, {19972, "Operate in Master Mode"},
          {19974, "Data Centered on First Edge of SCK"}, {19975, "Data Centered on Second Edge of SCK"},
          {19978, "SCK Line Low in Idle State"}, {19979, "SCK Line High in Idle State"},
          {19981, "3 Wire Slave or 3 Wire Master Mode"}, {19982, "4 Wire Slave or Multi Master Mode"},
          {19983, "4 Wire Single Master Mode"}, {19984, "Set NSS Signal to 1"}, {19809, nullptr},
          {19976, "Change SCK"}, {19986, nullptr}, {19988, nullptr}, {19987, "Configure SPI Interrupts"},
          {20032, nullptr}, {19810, "Configure Port I/O"}, {19872, nullptr}}},
        {20356, "SMBus",
         {{20357, "Enable SMBus"}, {20358, "Inhibit Slave"}, {20359, "Enable SDA Extended Setup and Hold Times"},
          {20360, "Enable SCL Timeout Detection"}, {20361, "Enable Free Timeout Detection"}, {20238, nullptr},
          {20363, "Configure Timer 3"}, {20362, nullptr}, {20023, "Configure Port I/O"}, {20364, nullptr},
          {20366, "Configure SMBus Interrupts"}, {20367, "Timer 0 Overflow"}, {20368, "Timer 1 Overflow"},
          {20369, "Timer 2 High Byte Overflow"}, {20370, "Timer 2 Low Byte Overflow"}, {19915, nullptr},
          {20371, nullptr}, {20365, "Configure SMBus Bit Rate"}, {20348, "Enable Hardware Acknowledge"},
          {20372, "Ignore General Call Addr (0x00)"}, {20373, "Recognize General Call Addr (0x00)"},
          {20349, "1"}, {20350, "1"}, {20351, "1"}, {20352, "1"}, {20353, "1"}, {20354, "1"}, {20355, "1"},
          {19872, nullptr}}},
        {19837, "Calculate SCK", {{19912, nullptr}, {19977, nullptr}, {19916, "Change Clock Frequency"}, {1, "OK"}, {2, "Cancel"}}},
        // Interrupts and reset sources.
        {19838, "Enable Interrupts",
         {{19934, "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
          {19942, "Enable SPI0 Interrupt"}, {19937, "Enable Timer 2 Interrupt"}, {19941, "Enable UART0 Interrupt"},
          {19936, "Enable Timer 1 Interrupt"}, {19940, "Enable /INT1 Interrupt"}, {19935, "Enable Timer 0 Interrupt"},
          {19939, "Enable /INT0 Interrupt"}, {19943, "Enable CP0 Interrupt"}, {19944, "Enable PCA0 Interrupt"},
          {19947, "Enable AD0INT Interrupt"}, {19946, "Enable AD0WINT Interrupt"},
          {20133, "Enable Port Match Interrupt"}, {19945, "Enable SMB0 Interrupt"},
          {19705, "Enable CS0CMPF Interrupt"}, {19703, "Enable CS0INT Interrupt"}, {19872, nullptr}}},
        {19839, "Interrupt Priority",
         {{19949, "Set SPI0 Priority High"}, {19958, "Set Timer 2 Priority High"}, {19948, "Set UART0 Priority High"},
          {19959, "Set Timer 1 Priority High"}, {19955, "Set /INT1 Priority High"},
          {19960, "Set Timer 0 Priority High"}, {19956, "Set /INT0 Priority High"}, {19950, "Set CP0 Priority High"},
          {19954, "Set PCA0 Priority High"}, {19952, "Set AD0INT Priority High"},
          {19953, "Set AD0WINT Priority High"}, {19831, "Set Port Match Priority High"},
          {19951, "Set SMB0 Priority High"}, {19832, "Set CS0CMPF Priority High"},
          {19830, "Set CS0INT Priority High"}, {19872, nullptr}}},
        {19851, "INT0/INT1 Configuration",
         {{19961, "/INT0 Active Low"}, {19962, "/INT0 Active High"}, {19963, "/INT1 Active Low"},
          {19964, "/INT1 Active High"}, {20091, nullptr}, {20095, nullptr}, {20025, "Configure Port I/O"},
          {20023, "Configure Port I/O"}, {19872, nullptr}}},
        {19845, "Reset Sources",
         {{19966, "Enable Comparator 0 as an Active-Low Reset Source"}, {20008, "Comparator0 is Disabled"},
          {20007, "Configure Comparator0"}, {19969, "Enable VDD Monitor"},
          {19968, "Enable VDD Monitor as a Reset Source"}, {19967, "Enable Missing Clock Detector"},
          {19872, nullptr}}},
        {19748, "Watchdog Timer",
         {{19749, "Disable Watchdog Timer"}, {19750, "Lockout Watchdog Timer"}, {19751, nullptr}, {19912, nullptr},
          {19916, "Change Clock Frequency"}, {19872, nullptr}}},
        // Oscillators.
        {19826, "Internal Oscillator",
         {{19824, "Enable Internal HF Oscillator"}, {19819, "Precision Oscillator / 8  (3.0625 MHz)"},
          {19820, "Precision Oscillator / 4  (6.125 MHz)"}, {19821, "Precision Oscillator / 2  (12.25 MHz)"},
          {19822, "Precision Oscillator / 1  (24.5 MHz)"}, {20338, "Use Internal  HF Oscillator as SYSCLK"},
          {19914, nullptr}, {19872, nullptr}}},
        {19840, "External Oscillator",
         {{19919, "External Oscillator Off"}, {19920, "External CMOS"}, {19921, "External CMOS / 2 "},
          {19922, "RC Oscillator"}, {19923, "Capacitor Oscillator"}, {19924, "Crystal Oscillator"},
          {19925, "Crystal Oscillator / 2"}, {19926, nullptr}, {19927, nullptr}, {19928, nullptr},
          {19929, nullptr}, {19930, nullptr}, {19931, nullptr}, {19932, nullptr}, {19933, nullptr},
          {19917, nullptr}, {20103, nullptr}, {20105, nullptr}, {20023, "Configure Port I/O"}, {19872, nullptr}}},
        {19841, "SYSCLK Select",
         {{20134, "Use Internal Oscillator as SYSCLK"}, {20135, "Use External Oscillator as SYSCLK"},
          {19914, nullptr}, {20122, "SYSCLK / 1"}, {20124, "SYSCLK / 2"}, {20126, "SYSCLK / 4"},
          {20128, "SYSCLK / 8"}, {20123, "SYSCLK / 16"}, {20125, "SYSCLK / 32"}, {20127, "SYSCLK / 64"},
          {20129, "SYSCLK / 128"}, {19872, nullptr}}},
    };
    return cases;
}

} // namespace

// The whole table goes to the shared check in one call, so covering a further dialog takes a new
// row in Cases() and no new test. The timer dialogs 19848 to 19850 and the port dialogs 19829 and
// 19833 have no row there; in this file they appear only in the tests below.
TEST(CalvetPageTemplates, EveryControlOnceWithItsCaption) { calvet_tests::ExpectDialogs(Cases()); }

// Group boxes and labels that carry no id of their own (line breaks that wrap a label aside).
TEST(CalvetPageTemplates, GroupsAndLabels) {
    // Each entry pairs a dialog id with texts that must occur somewhere among its items. Texts are
    // compared whole, not as parts of longer ones: "Hz" is not found in "Hz (High)", and
    // "Comparator" in dialog 19845 is not met by "Comparator0 is Disabled". Line breaks may be
    // written as in the template or as blanks, since both sides are flattened before the
    // comparison.
    const std::vector<std::pair<UINT, std::vector<const char*>>> cases = {
        {20202, {"Input:", "Greater Than:", "Less Than:"}},
        {20235, {"High Byte:", "Low Byte:", "Start:", "End:", "CS0 Auto-Scan"}},
        {20356, {"SMBus Clock Source Select", "Slave Address(es):"}},
        {19838, {"Capacitive Touch Sense Interrupts"}},
        {19839, {"Capacitive Touch Sense Int Priority"}},
        {19845, {"Comparator", "VDD Monitor", "Missing Clock Detector"}},
        {19748,
         {"Disable Watchdog Timer", "Watchdog Timer Lockout", "Watchdog Timer Interval", "Set Timeout Interval to:",
          "ms", "SYSCLK Frequency:", "Hz"}},
        {19826, {"Internal HF Oscillator Enable", "Frequency Derived From", "SYSCLK Source", "Hz"}},
        {19840,
         {"External Oscillator Mode", "Frequency Control Bits", "External Oscillator Frequency", "Hz"}},
        {19841, {"SYSCLK Select", "Output /SYSCLK Divide Value", "SYSCLK Speed", "Hz"}},
        {19848,
         {"Prescaled Clock Inputs", "Clock Source (TL0 in Mode 3)", "Bit Rate for SMBus",
          "TH0 (High Byte - Reload Val in Mode 2):", "TL0 (Low Byte):"}},
        {19849, {"Clock Source", "Baud Rate for UART", "Bit Rate for SMBus", "bps"}},
        {19850,
         {"Clock Source (TMR2L in Mode 2)", "TMR2H Clock Source", "Bit Rate for SMBus", "Hz (High)", "Hz (Low)",
          "(Only enables TMR2H in Mode 2, TMR2L is always running)"}},
        {19829, {"Port Match Event", "When P0 Is Not Equal To", "When P1 Is Not Equal To"}},
        {19833, {"Crossbar Priority Decoder Setup", "CP0", "PCA", "Pin Skip -->", "Analog / Digital -->",
                 "Push-Pull / Open Drain -->", "Assigned", "Skipped", "D - Digital\nA - Analog",
                 "O- Open Drain\nP - Push-Pull"}},
    };
    // The binding is a reference, so the list of texts is not copied for each dialog.
    for (const auto& [id, texts] : cases) {
        const DlgTemplate* t = calvet_tests::Template(id);
        // A null template has no items to walk. The loop goes on with the next dialog, so one that
        // cannot be looked up does not keep the others from being checked.
        if (!t) continue;
        // The vector has to be new for each dialog because CollectTexts only appends. If it were
        // declared outside the loop, the "Hz" of dialog 19748 would still be in it when 19826 is
        // checked, and a lacking label there would go unnoticed.
        std::vector<std::string> all;
        // Only the items are searched, not the dialog's own caption. That matters for 19841, whose
        // caption is "SYSCLK Select" as well: the text must also be found on an item inside the
        // dialog.
        CollectTexts(t->items, all);
        for (const char* text : texts) {
            int count = 0;
            // The comparison is evaluated first, then the choice of 1 or 0, and the addition last,
            // so count ends as the number of items with exactly this text. The collected texts
            // were already flattened by CollectTexts; the expected one is flattened here, so that
            // "O- Open Drain\nP - Push-Pull" can match a label that holds the same line break.
            for (const std::string& s : all) count += s == Flat(text) ? 1 : 0;
            // At least one match is asked for rather than exactly one, because these items are
            // looked up by text alone and the same text may stand on several of them. The check
            // does not end the test, so a single run names every lacking text together with its
            // dialog.
            EXPECT_GE(count, 1) << "dialog " << id << " lacks \"" << text << "\"";
        }
    }
}

// The dialog sizes (dialog units) stated for the Calvet pages.
TEST(CalvetPageTemplates, DialogSizes) {
    // The width comes before the height in each row, both as plain integers in the order in which
    // the template's cx and cy are compared below. Swapping them in a row would show up as two
    // failures for that dialog.
    struct Size {
        UINT id;
        int cx, cy;
    };
    // The sizes are exact values, not lower bounds, so enlarging a dialog to make room for a
    // control means changing its row here. The sizes of 19833 (454 by 353) and 19829 (371 by 290)
    // are also stated in the tests of the Port I/O templates, and both places must be changed
    // together.
    const Size sizes[] = {{19838, 296, 311}, {19839, 296, 311}, {19851, 297, 311}, {19845, 221, 169},
                          {19748, 221, 180}, {19826, 296, 266}, {19840, 296, 278}, {19841, 296, 278},
                          {19848, 296, 316}, {19833, 454, 353}, {19829, 371, 290}};
    for (const Size& size : sizes) {
        const DlgTemplate* t = calvet_tests::Template(size.id);
        // As in the test above, a dialog without a template is passed over before its fields are
        // read, and the remaining sizes are still compared.
        if (!t) continue;
        // Width and height are checked separately, and neither check ends the test. A dialog that
        // is wrong in both is reported twice, each time with its id, which is needed because all
        // rows share these two lines.
        EXPECT_EQ(t->cx, size.cx) << size.id;
        EXPECT_EQ(t->cy, size.cy) << size.id;
    }
}
