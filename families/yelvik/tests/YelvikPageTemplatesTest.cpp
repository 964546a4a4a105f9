// The dialogs of the Yelvik sheets: each has its caption, carries every control its page binds,
// its code preview 13117, and no control id twice; and the texts the pages show.
#include "DialogItemCheck.h"
#include "YelvikView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

// Checked separately at the end of the first loop, so it stands in none of the controls lists
// below. The calculators in the second table are not tested for it.
constexpr UINT kPreview = 13117;

// One expected dialog, a row type shared by both tables of the test below. A caption does not
// identify a row, since 13005 and 13008 are both "Priority Crossbar"; the id does.
struct DialogCase {
    UINT id;
    const char* caption;
    // The check walks this list and looks up every entry, so an id that the dialog has and the
    // list lacks goes unreported. A control added to a page has to be added here as well, or its
    // later loss would pass unnoticed.
    Ids controls; // each exactly once
};

// Fills a module with the family's templates, then tallies the control ids of one dialog at a time
// and compares the tally with the row. It reads the template data directly, so layout and texts
// other than the caption play no part here.
TEST(YelvikPageTemplates, EveryControlOnce) {
    CResourceModule module("yelvik-page-templates-test");
    yelvik::Registry().AddTemplates(module);
    // Ids are unique within a dialog, not within the family: 13233 is listed for many pages, and
    // the six PCA module pages share 13557 to 13565. The tally therefore starts afresh for each
    // row. The gap in the Port Match ranges between 13421 and 13423 is the id listed for Oneshot
    // Period.
    const DialogCase cases[] = {
        {13015, "Enable Interrupts", {13161, 13168, 13169, 13162, 13163, 13164, 13166, 13167, 13172, 13414, 13173,
                                      13174, 13171, 13170, 13175, 13165, 13415, 13413}},
        {13016, "Interrupt Priority", {13184, 13188, 13183, 13187, 13176, 13186, 13177, 13179, 13100, 13181, 13180,
                                       13182, 13178, 13189, 13185, 13102, 13101}},
        {13029, "INT0/INT1 Configuration", {13505, 13506, 13507, 13508, 13309, 13313, 13233, 13235}},
        {13021, "Reset Sources", {13192, 13193, 13195, 13197, 13218, 13219}},
        {13022, "Power-Fail Reset/VDD Monitor", {13198, 13440, 13442}},
        {13017, "Internal Oscillator", {13149, 13482, 13483, 13484, 13485, 13486, 13487, 13488, 13489}},
        {13018, "External Oscillator", {13490, 13491, 13492, 13493, 13494, 13495, 13496, 13497, 13498, 13499, 13500,
                                        13501, 13502, 13503, 13504, 13158, 13233, 13320, 13322}},
        {13019, "Clock Multiplier", {13409, 13575, 13576, 13577, 13578, 13436, 13437, 13438, 13439, 13441, 13443,
                                     13411, 13412}},
        {13020, "SYSCLK Select", {13583, 13584, 13585, 13586, 13547, 13548, 13549, 13550, 13154}},
        {13025, "Timer 0", {13449, 13450, 13451, 13452, 13453, 13454, 13455, 13456, 13459, 13460, 13461, 13114, 13115,
                            13457, 13458, 13131, 13467, 13468, 13116, 13127, 13118, 13126, 13122, 13146, 13155, 13315,
                            13207}},
        {13026, "Timer 1", {13449, 13450, 13451, 13452, 13453, 13454, 13455, 13456, 13459, 13460, 13461, 13124, 13123,
                            13465, 13466, 13129, 13128, 13144, 13146, 13118, 13119, 13121, 13152, 13155, 13318, 13208}},
        {13027, "Timer 2", {13449, 13450, 13133, 13125, 13148, 13444, 13445, 13475, 13476, 13477, 13462, 13463, 13464,
                            13134, 13135, 13132, 13130, 13147, 13377, 13159, 13376, 13118, 13210}},
        {13028, "Timer 3", {13449, 13450, 13137, 13136, 13148, 13444, 13445, 13469, 13470, 13471, 13472, 13473, 13474,
                            13138, 13139, 13140, 13141, 13120, 13375, 13118, 13209}},
        {13024, "SMBus", {13365, 13366, 13367, 13368, 13369, 13570, 13571, 13572, 13573, 13155, 13378, 13293, 13372,
                          13370, 13373, 13371, 13374, 13233}},
        {13013, "SPI0", {13513, 13515, 13517, 13518, 13519, 13520, 13201, 13202, 13521, 13522, 13523, 13204, 13200,
                         13199, 13205, 13206, 13242, 13233}},
        {13045, "UART0", {13449, 13450, 13478, 13479, 13480, 13481, 13142, 13145, 13143, 13233, 13152, 13203, 13231}},
        {13005, "Priority Crossbar",
         Join({Range(13221, 13230), Range(13296, 13308), Range(13258, 13270), Range(13272, 13273), Range(13275, 13281),
               Range(13290, 13292), Range(13331, 13334),
               {13232, 13234, 13237, 13239, 13241, 13243, 13245, 13247, 13248, 13249, 13250, 13251, 13252, 13253, 13254,
                13255, 13256, 13257, 13283, 13294, 13310, 13312, 13314, 13316, 13317, 13319, 13321, 13323, 13324, 13325,
                13326, 13327, 13328, 13329, 13330, 13336, 13338, 13340, 13342}})},
        {13008, "Priority Crossbar", {13220, 13221, 13222, 13223, 13224, 13267, 13225, 13279, 13228, 13268, 13269, 13270,
                                      13280, 13281, 13283, 13418, 13272, 13273, 13275, 13226, 13227, 13229, 13230,
                                      13232, 13234, 13237, 13239, 13241, 13243, 13245, 13247, 13248, 13250, 13296,
                                      13297, 13298, 13299, 13300, 13301, 13302, 13303, 13304, 13305, 13306, 13307,
                                      13290, 13291, 13292, 13294, 13316, 13328, 13329, 13330, 13258, 13259, 13260,
                                      13261, 13380, 13381, 13382, 13383, 13384, 13385, 13103, 13104, 13105}},
        {13032, "PCA0", {13339, 13347, 13344, 13551, 13552, 13553, 13554, 13555, 13556, 13349, 13350, 13343, 13341}},
        {13033, "Module 0", Join({Range(13557, 13565), {13417, 13355, 13356, 13353, 13354, 13357, 13358, 13348, 13233}})},
        {13034, "Module 1", Join({Range(13557, 13565), {13417, 13359, 13360, 13353, 13358, 13348, 13233}})},
        {13035, "Module 2", Join({Range(13557, 13565), {13417, 13386, 13387, 13353, 13358, 13348, 13233}})},
        {13036, "Module 3", Join({Range(13557, 13565), {13417, 13388, 13389, 13353, 13358, 13348, 13233}})},
        {13042, "Module 4", Join({Range(13557, 13565), {13417, 13106, 13107, 13353, 13358, 13348, 13233}})},
        {13037, "Module 5/WDT",
         Join({Range(13557, 13565), {13417, 13351, 13352, 13353, 13358, 13348, 13233, 13345, 13346}})},
        {13046, "ADC0", {13271, 13274, 13295, 13532, 13533, 13534, 13574, 13446, 13447, 13448, 13113, 13111, 13112, 13284,
                         13393, 13394, 13395, 13396, 13392, 13287, 13288, 13289, 13233, 13400, 13397, 13398, 13390,
                         13391, 13399, 13293}},
        {13049, "Comparator0", {13211, 13213, 13214, 13215, 13524, 13525, 13526, 13527, 13528, 13529, 13530, 13531,
                                13217, 13285, 13286, 13244, 13246, 13216, 13240, 13212, 13236, 13238}},
        {13050, "Comparator1", {13211, 13213, 13214, 13215, 13524, 13525, 13526, 13527, 13528, 13529, 13530, 13531,
                                13217, 13285, 13286, 13244, 13246, 13216, 13240, 13108, 13109, 13110}},
        {13043, "IDA0", Join({Range(13535, 13546), {13335, 13587, 13588, 13337, 13233}})},
        {13044, "IDA1", Join({Range(13535, 13546), {13335, 13589, 13590, 13337, 13233}})},
        {13047, "Voltage Reference", {13509, 13510, 13511, 13512, 13514, 13516, 13190, 13191, 13194, 13196, 13311,
                                      13233}},
        {13053, "Oneshot Period", {13422}},
        {13000, "Port Match", Join({Range(13419, 13421), Range(13423, 13435)})},
        {13023, "Prefetch Engine", {13410, 13579, 13580}},
        {13052, "Port Overdrive", Range(13401, 13408)},
        {13048, "Voltage Regulator", {13581, 13582, 13416}},
    };
    for (const DialogCase& c : cases) {
        // Puts the dialog id into the message of any failure in this pass. Without it a bare
        // control number would not tell which of the pages sharing that control is wrong.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // An ASSERT leaves the whole test, so one missing dialog also hides the results of the
        // rows after it. It has to, because t is dereferenced next; the EXPECT checks below let
        // the loop go on.
        ASSERT_NE(t, nullptr);
        // The std::string makes this a comparison of characters. With two plain char pointers
        // EXPECT_EQ would compare addresses and fail even for equal captions.
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Not const, because the lookups with [] below insert a zero count for an id that the
        // dialog lacks.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Covers every id the tally holds, listed or not, so a repeated control is found even when
        // the row does not name it. This has to run before the next loop: the zero entries which
        // that loop inserts for missing ids would otherwise be reported here a second time.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // A missing control needs no test of its own. If dialog 13023 lost 13579, ids[13579] would
        // create an entry with the value 0, and 0 against 1 fails with that number in the message.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // On a map, count gives 0 or 1, so this line proves only that the preview is present. That
        // it is there just once follows from the duplicate check above, which has already seen its
        // tally.
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The calculators: SYSCLK, the target, "Change Clock Frequency", OK and Cancel.
    const DialogCase calculators[] = {
        {13031, "Calculate Baud Rate", {13151, 13361, 13157, 1, 2}},
        {13030, "Calculate Bit Rate", {13151, 13361, 13157, 1, 2}},
        {13014, "Calculate SCK", {13151, 13361, 13157, 1, 2}},
        {13041, "Calculate Timeout Interval", {13566, 13567, 13568, 13569, 13151, 13153, 13156, 13160, 13361, 13157, 1,
                                               2}},
        {13040, "ECI Pin Frequency", {13396, 1, 2}},
        {13038, "Calculate CEX Frequency", {13393, 13394, 1, 2}},
        {13039, "Duty Cycle", {13395, 1, 2}},
        {13051, "Calculate SAR", {13151, 13361, 13157, 1, 2}},
    };
    // A looser check than the one above: only the listed controls are counted, so a repeated id
    // outside the list would go unseen. Ids 1 and 2 are the Windows values IDOK and IDCANCEL,
    // which the dialog manager itself uses for Enter and Escape.
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // The tally gives 0 for a missing id and 2 for a doubled one, so this single comparison
        // catches both.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
    }
}

// Texts by control id, as the family's dialogs have them.
TEST(YelvikPageTemplates, ControlTexts) {
    // Every test here fills its own module, so none depends on what another has added or on the
    // order in which they run.
    CResourceModule module("yelvik-page-texts-test");
    yelvik::Registry().AddTemplates(module);
    // Dialog and control id are needed together, because pages share ids. Texts are compared to
    // the character, blanks included: "External CMOS / 2 " ends in a space and "Capture at EXT/8
    // / Count at RTC0/8" has two in the middle. The frequencies in the oscillator texts follow
    // from 24.5 MHz: 24500000 / 128 is 191406.25, shown as 191406 Hz, and 24500000 / 8 is 3.0625
    // MHz.
    const struct {
        UINT dialog, id;
        const char* text;
    } texts[] = {
        {13015, 13161, "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
        {13015, 13414, "Enable Real Time Clock Interrupt"},
        {13015, 13415, "Enable Voltage Regulator Interrupt"},
        {13016, 13100, "Set Real Time Clock Priority High"},
        {13016, 13101, "Set Port Match Priority High"},
        {13029, 13505, "/INT0 Active Low"},
        {13029, 13508, "/INT1 Active High"},
        {13029, 13233, "Configure Port I/O"},
        {13029, 13235, "Configure Port I/O"},
        {13021, 13192, "Enable Comparator 0 as an Active-Low Reset Source"},
        {13021, 13193, "Enable Missing Clock Detector"},
        {13021, 13195, "Enable VDD Monitor as a Reset Source"},
        {13021, 13197, "Enable RTC as a Reset Source"},
        {13021, 13218, "Configure Comparator0"},
        {13022, 13198, "Enable VDD Monitor"},
        {13022, 13440, "VDD Threshold is set to VRST-LOW"},
        {13022, 13442, "VDD Threshold is set to VRST-HIGH"},
        {13017, 13149, "Enable Internal Oscillator"},
        {13017, 13482, "Internal Oscillator / 128  (191406 Hz)"},
        {13017, 13486, "Internal Oscillator / 8  (3.0625 MHz)"},
        {13018, 13492, "External CMOS / 2 "},
        {13018, 13496, "Crystal Oscillator / 2"},
        {13019, 13576, "External Oscillator * 4"},
        {13019, 13441, "Scale by factor of 1/3"},
        {13020, 13585, "Use Clock Multiplier as SYSCLK"},
        {13020, 13586, "Use Real Time Clock as SYSCLK"},
        {13020, 13550, "SYSCLK / 8"},
        {13025, 13131, "Enable Timer TH0 (Mode 3 Only)"},
        {13025, 13460, "Prescaled Clock Input (Above)"},
        {13025, 13468, "Prescaled Clock Input (Left)"},
        {13025, 13456, "External Oscillator / 8"},
        {13026, 13452, "Timer 1 Disabled"},
        {13026, 13119, "Configure /INT1 Ports"},
        {13027, 13445, "Capture at EXT/8  / Count at RTC0/8"},
        {13027, 13125, "Enable Timer 2 Low Byte Overflow"},
        {13028, 13136, "Enable Timer 3 Low Byte Overflow"},
        {13028, 13120, "Set Overflow to 25 ms"},
        {13028, 13471, "External Oscillator / 8"},
        {13024, 13367, "Enable SDA Extended Setup and Hold Times"},
        {13024, 13572, "Timer 2 High Byte Overflow"},
        {13024, 13373, "Configure SMBus Bit Rate"},
        {13013, 13521, "3 Wire Slave or 3 Wire Master Mode"},
        {13013, 13518, "Data Centered on Second Edge of SCK"},
        {13013, 13202, "Set NSS Signal to 1"},
        {13045, 13479, "RI0 will only be activated if stop bit is logic level 1"},
        {13045, 13481, "RI0 is set and an interrupt is generated only when the ninth bit is logic 1"},
        {13045, 13145, "Configure UART Baud Rate"},
        {13008, 13224, "CP0"},
        {13008, 13279, "CP1A"},
        {13008, 13418, "PCA"},
        {13008, 13103, "IDA0 IDA1"},
        {13008, 13104, "CNVSTR"},
        {13008, 13105, "X1    X2"},
        {13005, 13226, "Enable Crossbar"},
        {13032, 13554, "High to Low Transitions on ECI"},
        {13032, 13347, "Suspend PCA operation while system controller is in Idle Mode"},
        {13037, 13557, "Watchdog Timer"},
        {13037, 13346, "Enable Watchdog Timer"},
        {13037, 13345, "Lock Watchdog Timer Enable"},
        {13034, 13560, "Capture on transition of CEX1"},
        {13033, 13565, "16-Bit Pulse Width Modulator"},
        {13041, 13157, "Change Clock Frequencies"},
        {13046, 13574, "on rising edge of external CNVSTR"},
        {13046, 13534, "on overflow of Timer 3"},
        {13046, 13295, "Left justify ADC0H:ADC0L registers"},
        {13050, 13211, "Enable Comparator1"},
        {13049, 13214, "Enable Rising Edge Interrupt"},
        {13049, 13527, "20 mV"},
        {13043, 13546, "0.25 mA full-scale output current"},
        {13043, 13588, "IDA0H:IDA0L is right justified"},
        {13044, 13542, "write to IDA1H"},
        {13047, 13512, "ZeroTC is on"},
        {13023, 13580, "FLASH bytes are written in groups of two"},
        {13048, 13582, "Voltage Regulator Output is 2.5V"},
        {13048, 13416, "Disable Voltage Regulator"},
        {13005, 13227, "Disable Weak Pull-Up"},
    };
    for (const auto& t : texts) {
        // The text alone can be ambiguous, as dialog 13029 has "Configure Port I/O" on both 13233
        // and 13235. That is why the checks below add the control id to their messages.
        SCOPED_TRACE(t.text);
        const DlgTemplate* dialog = module.FindDialog(t.dialog);
        ASSERT_NE(dialog, nullptr);
        // A multimap keeps two items with the same id side by side, so the count below can tell a
        // doubled control from a single one. A plain map would hold just one entry per id.
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(dialog->items, items);
        // Guards the next line: for an absent id find returns the end iterator, which must not be
        // dereferenced. With a count of exactly 1 there is also no doubt about which item find
        // returns.
        ASSERT_EQ(items.count(t.id), 1u) << t.id;
        EXPECT_EQ(std::string(items.find(t.id)->second->text.c_str()), t.text) << t.id;
    }
}

// Group captions and labels without an id of their own, on the system pages.
TEST(YelvikPageTemplates, LabelTexts) {
    CResourceModule module("yelvik-page-labels-test");
    yelvik::Registry().AddTemplates(module);
    // These rows have no control id to look up, so they give only a dialog and a text. Unlike the
    // rows of the previous test, they do not say which item has to carry the text.
    dlgcheck::ExpectTexts(module, {
        {13053, "Oneshot Period Control"},
        {13053, "Flash read strobe width"},
        {13052, "Port Overdrive Selection"},
        {13052, "Enable High-Impedance Overdrive Mode -->"},
        {13052, "7     6      5      4     3      2     1      0"},
        {13052, "P0"},
        {13023, "Prefetch Enable"},
        {13023, "FLASH Block Write Enable"},
        {13048, "Voltage Regulator Mode Select"},
        {13048, "Voltage Regulator Disable"},
    });
}

// The Timer 2 page's right column is narrower than other families' (its RTC capture texts widen
// the left one): each "Change Bit Rate" button still has the width of its caption, inside its
// group and clear of the rate box and unit text beside it.
TEST(YelvikPageTemplates, Timer2RateButtonsShowTheirCaption) {
    CResourceModule module("yelvik-timer2-rates-test");
    yelvik::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(13027);
    ASSERT_NE(t, nullptr);
    // The group is found by its caption, so renaming "Bit Rate for SMBus" on the page means
    // renaming it here too.
    const DlgItem* group = dlgcheck::FindText(t->items, "Bit Rate for SMBus");
    ASSERT_NE(group, nullptr);
    // One pass for the high byte rate and one for the low byte rate. The u suffixes make the ids
    // unsigned like the UINT keys they are compared with. The tuple takes the unit text as a const
    // char*, so both rows have one type although the two literals differ in length; the braced
    // list needs that.
    for (const auto& [button, box, unit] : {std::tuple{13147u, 13159u, "Hz (High)"}, std::tuple{13377u, 13376u, "Hz (Low)"}}) {
        SCOPED_TRACE(button);
        std::multimap<UINT, const DlgItem*> items;
        // Only the children of the group are collected. A button or box moved out of the group
        // then fails the count below, even if it is still somewhere on the page.
        dlgcheck::Collect(group->children, items);
        ASSERT_EQ(items.count(button), 1u);
        ASSERT_EQ(items.count(box), 1u);
        const DlgItem& b = *items.find(button)->second;
        // The unit text is looked up by its wording, again only inside the group, because the row
        // has no id for it.
        const DlgItem* label = dlgcheck::FindText(group->children, unit);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::string(b.text.c_str()), "Change Bit Rate");
        // A lower limit in dialog units, the unit of template coordinates. It works against the
        // checks that follow: the button cannot be made narrower to clear its neighbours, nor
        // wider so far that it leaves the group or covers them.
        EXPECT_GE(b.cx, 62);
        EXPECT_TRUE(dlgcheck::Inside(b, *group));
        EXPECT_FALSE(dlgcheck::Overlap(b, *label));
        // The find is valid because the count of the box was asserted to be 1 above.
        EXPECT_FALSE(dlgcheck::Overlap(b, *items.find(box)->second));
        // Keeps room from being won at the cost of the unit text: a label cut below 30 units fails
        // even though nothing overlaps.
        EXPECT_GE(label->cx, 30);
    }
}

} // namespace
