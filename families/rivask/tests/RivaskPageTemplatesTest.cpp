// The dialogs of the Rivask sheets: each has its caption, carries every control its page binds,
// its code preview 18288, and no control id twice.
#include "DialogItemCheck.h"
#include "RivaskView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

// Looked for in the sheet pages and the crossbar and match pages; the calculators are not asked
// for it.
constexpr UINT kPreview = 18288;

// One expected dialog, used by all three tables of EveryControlOnce. The list in controls is a
// minimum: a further control on the dialog does not fail the test by being absent from it.
struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

// Three passes over one module, each with its own strictness: the sheet pages must have no
// repeated id at all, the crossbar and match pages must have the listed ids once and the preview,
// and the calculators must have just the listed ids once.
TEST(RivaskPageTemplates, EveryControlOnce) {
    CResourceModule module("rivask-page-templates-test");
    // Has to come before the lookups, which find the dialogs by id in this module.
    rivask::Registry().AddTemplates(module);
    // Control ids are unique within a dialog, not across dialogs: 18259 stands on many pages and
    // 18082 on all four timer pages, so the counts are taken per dialog. Module 0 lists the whole
    // radio run 18368 to 18378; the other modules list just its first radio, 18368.
    const DialogCase cases[] = {
        {18012, "Enable Interrupts", {18228, 18229, 18230, 18231, 18232, 18233, 18234, 18235, 18236, 18237, 18242,
                                      18239, 18241, 18244, 18238, 18240, 18263, 18264, 18582}},
        {18013, "Interrupt Priority", {18256, 18255, 18254, 18253, 18252, 18251, 18243, 18245, 18246, 18257, 18247,
                                       18248, 18258, 18250, 18249, 18226, 18227, 18583}},
        {18014, "INT0/INT1 Configuration", {18265, 18266, 18267, 18268, 18261, 18262, 18259, 18260}},
        {18060, "Reset Sources", {18067, 18070, 18072, 18075, 18076}},
        {18061, "Power-Fail Reset/VDD Monitor", {18146, 18058, 18059}},
        {18009, "Internal Oscillator", {18183, 18195, 18196, 18197, 18198, 18199, 18200, 18201, 18202}},
        {18008, "External Oscillator", {18188, 18189, 18190, 18191, 18192, 18193, 18194, 18216, 18217, 18218, 18219,
                                        18220, 18221, 18222, 18223, 18185, 18224, 18225, 18259}},
        {18010, "Clock Multiplier", {18182, 18203, 18204, 18205, 18206, 18207, 18208, 18209, 18210, 18211, 18212,
                                     18187, 18186}},
        {18011, "SYSCLK Select", {18213, 18214, 18215, 18184}},
        {18086, "Timer 0", {18082, 18083, 18084, 18085, 18178, 18179, 18180, 18181, 18093, 18094, 18095, 18106,
                            18102, 18132, 18088, 18090, 18091, 18092, 18135, 18110, 18115, 18117, 18118, 18111,
                            18099, 18130, 18126}},
        {18087, "Timer 1", {18082, 18083, 18084, 18085, 18178, 18179, 18180, 18181, 18093, 18094, 18095, 18105,
                            18102, 18133, 18108, 18107, 18100, 18101, 18136, 18103, 18112, 18113, 18130, 18126}},
        {18089, "Timer 2", {18082, 18083, 18119, 18109, 18128, 18096, 18097, 18098, 18123, 18124, 18125, 18120,
                            18121, 18116, 18114, 18131, 18138, 18127, 18139, 18134, 18102}},
        {18030, "UART0", {18033, 18045, 18039, 18040, 18046, 18047, 18038, 18034, 18035, 18036, 18037, 18041, 18042,
                          18043, 18044, 18050, 18051, 18052, 18053, 18054, 18048, 18049, 18129, 18031, 18032, 18055,
                          18056, 18057, 18259}},
        {18398, "SMBus", {18400, 18401, 18402, 18403, 18404, 18306, 18406, 18405, 18259, 18407, 18409, 18410, 18411,
                          18412, 18413, 18130, 18414, 18408, 18390, 18415, 18416, 18391, 18392, 18393, 18394, 18395,
                          18396, 18397}},
        {18015, "SPI0", {18279, 18271, 18272, 18273, 18274, 18277, 18278, 18286, 18285, 18280, 18281, 18282, 18283,
                         18276, 18275, 18284, 18287, 18259}},
        {18399, "LIN0", {18382, 18386, 18387, 18388, 18389, 18384, 18383, 18385, 18259}},
        {18297, "ADC0", {18299, 18300, 18307, 18308, 18309, 18310, 18311, 18291, 18292, 18293, 18294, 18296, 18295,
                         18302, 18314, 18316, 18315, 18317, 18318, 18304, 18305, 18322, 18259, 18303, 18319, 18320,
                         18312, 18313, 18306, 18321}},
        {18144, "Comparator0", {18147, 18149, 18150, 18151, 18152, 18153, 18154, 18155, 18156, 18157, 18158, 18160,
                                18166, 18167, 18159, 18163, 18164, 18165, 18148, 18161, 18162}},
        {18145, "Comparator1", {18147, 18149, 18150, 18151, 18152, 18153, 18154, 18155, 18156, 18157, 18158, 18160,
                                18166, 18167, 18159, 18163, 18164, 18165, 18140, 18141, 18142}},
        {18062, "Voltage Reference", {18063, 18064, 18068, 18069, 18073, 18074, 18065, 18066, 18071, 18259, 18077}},
        {18078, "Voltage Regulator", {18079, 18080, 18081}},
        {18332, "PCA0", {18341, 18345, 18381, 18330, 18346, 18347, 18348, 18349, 18350, 18351, 18353, 18354, 18380,
                         18342}},
        {18334, "Module 0", {18368, 18369, 18370, 18371, 18372, 18373, 18374, 18375, 18376, 18377, 18378, 18379,
                             18367, 18331, 18358, 18359, 18356, 18357, 18360, 18361, 18352, 18259}},
        {18335, "Module 1", {18368, 18379, 18367, 18331, 18362, 18363, 18356, 18357, 18360, 18361, 18352, 18259}},
        {18338, "Module 2", {18368, 18379, 18367, 18331, 18323, 18324, 18356, 18357, 18360, 18361, 18352, 18259}},
        {18339, "Module 3", {18368, 18379, 18367, 18331, 18325, 18326, 18356, 18357, 18360, 18361, 18352, 18259}},
        {18340, "Module 4", {18368, 18379, 18367, 18331, 18327, 18328, 18356, 18357, 18360, 18361, 18352, 18259}},
        {18333, "Module 5/WDT", {18368, 18379, 18367, 18331, 18355, 18329, 18356, 18357, 18360, 18361, 18352, 18259,
                                 18344, 18343}},
        {18172, "Timer 3", {18082, 18083, 18019, 18017, 18128, 18020, 18021, 18022, 18023, 18024, 18025, 18026,
                            18027, 18028, 18029, 18137, 18104, 18018, 18102}},
    };
    // A wrong caption or count is reported and the loop goes on, so one run can show several
    // differences.
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // Fatal, because the next lines dereference t; it ends the whole test, not just this
        // dialog's turn.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Not const, since the lookup by ids[id] below may insert.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Covers the ids that are not in the list too. It has to run before the next loop, whose
        // ids[id] adds a zero entry for a missing control; run afterwards, it would report that
        // control a second time.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // A missing control reads as 0 here, so it fails with its id instead of throwing.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // On a map, count is 0 or 1 and so tells presence only; a second preview would already
        // have failed in the loop over ids.
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The crossbar pages: the signal boxes, the grid, the two crossbar boxes and one skip, mode
    // and output control per pin (18 or 25), in low resolution the shared pins' twins, the scroll
    // bars and the four region pictures; the match page: 32 boxes and the P3 group.
    using dlgcheck::Join;
    using dlgcheck::Range;
    // Range includes both ends, so this is 16 ids plus five, 21 in all. Among the five, 18554 is
    // the LIN0 box and 18555 the grid, as the part rules test uses them.
    const Ids signals = Join({Range(18462, 18477), {18554, 18558, 18555, 18556, 18557}});
    // Three runs of ids, one per kind of control, whose bases lie 25 apart so that 25 pins fit
    // without overlap. The offset in a run is port * 8 + bit: with 18 pins the first run ends at
    // 18479 + 17 = 18496, which is P2.1; with 25 it ends at 18479 + 24 = 18503, which is P3.0.
    auto pins = [](int count) {
        return Join({Range(18479, UINT(18479 + count - 1)), Range(18504, UINT(18504 + count - 1)),
                     Range(18529, UINT(18529 + count - 1))});
    };
    // Takes ids by value, so the erasing works on a copy and the list passed in stays whole.
    auto without = [](Ids ids, const Ids& drop) {
        std::erase_if(ids, [&](UINT id) { return std::find(drop.begin(), drop.end(), id) != drop.end(); });
        return ids;
    };
    // Controls found on the two low-resolution pages only: two scroll bars, among them 18559,
    // which the part rules test scrolls, and the four pictures.
    const Ids lores = {18559, 18560, 18561, 18562, 18563, 18564};
    // The low-resolution pages show the pins in two overlapping windows, and each control of a pin
    // in both windows is replaced by two twins. With 18 pins, offsets 8 and 9 (P1.0 and P1.1) are
    // shared: 2 pins * 3 controls = 6 ids dropped and 12 twins, 18570 to 18581, added. With 25
    // pins just offset 12 (P1.4) is shared: 3 ids dropped, 6 twins, 18423 to 18428. Port Match has
    // one template for both packages; the part rules test expects the pins a package lacks to be
    // hidden on it.
    const DialogCase crossbars[] = {
        {18568, "Priority Crossbar", Join({signals, pins(18)})},
        {18461, "Priority Crossbar", Join({signals, pins(25)})},
        {18569, "Priority Crossbar",
         Join({signals, without(pins(18), {18487, 18488, 18512, 18513, 18537, 18538}), Range(18570, 18581), lores})},
        {18565, "Priority Crossbar",
         Join({signals, without(pins(25), {18491, 18516, 18541}), Range(18423, 18428), lores})},
        {18566, "Port Match", Join({Range(18429, 18460), {18567}})},
    };
    // Here just the listed ids are held to one copy; there is no sweep over the remaining ids as
    // in the loop over the sheet pages.
    for (const DialogCase& c : crossbars) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // Checked apart from the list because kPreview is in none of the controls lists; this
        // shows that it is there, not how often.
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The calculators: their boxes, OK and Cancel.
    const DialogCase calculators[] = {
        {18122, "Calculate Bit Rate", {18269, 18129, 18270, 1, 2}},
        {18143, "Calculate Baud Rate", {18269, 18129, 18270, 1, 2}},
        {18016, "Calculate SCK", {18269, 18276, 18270, 1, 2}},
        {18298, "Calculate SAR", {18269, 18303, 18270, 1, 2}},
        {18168, "Calculate Timeout Interval", {18269, 18169, 18170, 18171, 18174, 18175, 18176, 18177, 18173, 18270, 1, 2}},
        {18336, "Calculate CEX Frequency", {18365, 18364, 1, 2}},
        {18337, "Duty Cycle", {18366, 1, 2}},
        {18289, "ECI Pin Frequency", {18290, 1, 2}},
    };
    // These are dialogs opened from a page rather than pages of a sheet, so the code preview is
    // not looked for. Ids 1 and 2 are the standard Windows IDOK and IDCANCEL.
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
    }
}

} // namespace

namespace {

// The texts the dialogs start with, as the pages give them, by dialog and control.
TEST(RivaskPageTemplates, ControlTexts) {
    // Each test fills a module of its own, so none depends on another having run first.
    CResourceModule module("rivask-page-texts-test");
    rivask::Registry().AddTemplates(module);
    // The dialog is part of the key because pages share control ids: 18147 reads "Enable
    // Comparator0" in 18144 and "Enable Comparator1" in 18145.
    struct Text {
        UINT dialog, id;
        const char* text;
    };
    // A selection, not every control with a text; a control left out here is still counted in
    // EveryControlOnce if it is listed there. Radio 18368 shows why shared ids need a row per
    // page: it reads "None" on Module 0 and "Watchdog Timer" on Module 5/WDT.
    const Text texts[] = {
        {18012, 18240, "Enable LIN0 Interrupt"},
        {18012, 18582, "LIN Interrupts"},
        {18013, 18249, "Set LIN0 Priority High"},
        {18013, 18583, "LIN Interrupt Priority"},
        {18014, 18259, "Configure Port I/O"},
        {18060, 18075, "Configure Comparator0"},
        {18061, 18146, "Enable VDD Monitor"},
        {18008, 18185, ""},
        {18086, 18106, "Configure External T0"},
        {18086, 18110, "Configure /INT0 Ports"},
        {18086, 18115, "Enable Timer TH0 (Mode 3 Only)"},
        {18086, 18088, "Enable Timer (TL0 in Mode 3)"},
        {18086, 18094, "Prescaled Clock Input (Above)"},
        {18086, 18118, "Prescaled Clock Input (Left)"},
        {18086, 18126, "Change Bit Rate"},
        {18086, 18102, "Configure Timer Interrupts"},
        {18087, 18085, "Timer 1 Disabled"},
        {18087, 18107, "Gate Timer Depending on /INT1"},
        {18089, 18109, "Enable Timer 2 Low Byte Overflow"},
        {18089, 18128, "Enable Low Frequency Capture"},
        {18172, 18017, "Enable Timer 3 Low Byte Overflow"},
        {18172, 18104, "Set Overflow to 25 ms"},
        {18030, 18045, "Enable extra bit"},
        {18030, 18039, "RI will only be activated if stop bit is logic level 1"},
        {18030, 18040, "RI will only be activated if stop bit and extra bit are logic level 1"},
        {18030, 18046, "Short - one bit time"},
        {18030, 18033, "Enable UART0 Reception"},
        {18030, 18054, "SYSCLK / 1"},
        {18030, 18050, "Enable Baud Rate Generator"},
        {18030, 18057, "Configure UART Baud Rate"},
        {18030, 18056, "Configure UART Interrupts"},
        {18398, 18402, "Enable SDA Extended Setup and Hold Times"},
        {18398, 18404, "Enable Free Timeout Detection"},
        {18398, 18413, "Timer 2 Low Byte Overflow"},
        {18398, 18408, "Configure SMBus Bit Rate"},
        {18398, 18406, "Configure Timer 3"},
        {18398, 18390, "Enable Hardware Acknowledge"},
        {18398, 18416, "Recognize General Call Addr (0x00)"},
        {18398, 18409, "Configure SMBus Interrupts"},
        {18015, 18280, "3 Wire Slave or 3 Wire Master Mode"},
        {18015, 18282, "4 Wire Single Master Mode"},
        {18015, 18283, "Set NSS Signal to 1"},
        {18015, 18275, "Change SCK"},
        {18015, 18285, "Configure SPI Interrupts"},
        {18399, 18382, "Enable LIN0"},
        {18399, 18386, "LIN0 Operates in Master Mode"},
        {18399, 18389, "Automatic baud rate selection"},
        {18399, 18383, "Configure LIN Interrupts"},
        {18297, 18299, "Enable ADC0"},
        {18297, 18307, "Left justify ADC0H:ADC0L registers"},
        {18297, 18311, "on external CNVSTR rising edge"},
        {18297, 18293, "Post-Tracking Mode"},
        {18297, 18304, "Change SAR"},
        {18297, 18322, "Configure Reference Control"},
        {18144, 18147, "Enable Comparator0"},
        {18145, 18147, "Enable Comparator1"},
        {18144, 18157, "Enable Rising Edge Interrupt"},
        {18144, 18159, "Configure CP Interrupts"},
        {18062, 18069, "ZeroTC is on"},
        {18062, 18071, "Enable Internal Reference Buffer"},
        {18078, 18079, "Voltage Regulator Output is 2.1V"},
        {18078, 18081, "Disable Voltage Regulator"},
        {18332, 18345, "Suspend PCA operation while system controller is in Idle Mode"},
        {18332, 18381, "Enable PCA 16-Bit Counter/Timer Overflow Interrupt\n(occurs when CF is set)"},
        {18332, 18330, "Enable PCA 8, 9, 10, or 11-Bit Counter/Timer Overflow Interrupt\n(occurs when COVF is set)"},
        {18332, 18349, "High to Low Transitions on ECI"},
        {18332, 18351, "External Oscillator / 8"},
        {18332, 18380, "Configure PCA Interrupts"},
        {18334, 18368, "None"},
        {18334, 18371, "Capture on transition of CEX0"},
        {18335, 18369, "Capture on positive edge of CEX1"},
        {18333, 18368, "Watchdog Timer"},
        {18333, 18344, "Enable Watchdog Timer"},
        {18333, 18343, "Lock Watchdog Timer Enable"},
        {18334, 18378, "11-Bit Pulse Width Modulator"},
        {18334, 18331, "Enable Match Function (PCA Counter and Capture/Compare Match sets the CCF Bit)"},
        {18334, 18367, "Enable CCF Interrupt"},
        {18168, 18270, "Change Clock Frequencies"},
        {18143, 18270, "Change Clock Frequency"},
    };
    for (const Text& t : texts) {
        // The trace carries both ids, since the control id alone would not tell which page failed.
        SCOPED_TRACE(testing::Message() << t.dialog << " " << t.id);
        const DlgTemplate* d = module.FindDialog(t.dialog);
        ASSERT_NE(d, nullptr);
        // A multimap keeps items that share an id, and it holds pointers to the items, not copies.
        // It is built afresh for each row, so items of one dialog cannot answer for another.
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(d->items, items);
        auto it = items.find(t.id);
        // Fatal because the comparison below dereferences it; a control missing from the dialog
        // stops the test here.
        ASSERT_NE(it, items.end());
        // The whole text has to match, including case, punctuation and the line break inside the
        // texts of 18381 and 18330.
        EXPECT_EQ(std::string(it->second->text.c_str()), t.text);
    }
}

} // namespace

namespace {

// The labels and group captions the dialogs carry, by dialog.
TEST(RivaskPageTemplates, LabelsAndGroupCaptions) {
    // Labels are looked up by their text and not by an id, so this test goes through FindText
    // instead of the id map used above.
    CResourceModule module("rivask-page-labels-test");
    rivask::Registry().AddTemplates(module);
    // No control id is kept: a row says that the text occurs somewhere in the dialog, not which
    // item carries it.
    struct Label {
        UINT dialog;
        const char* text;
    };
    // A caption shared by several dialogs needs a row for each: "Positive Hysteresis:" is listed
    // for 18144 and 18145, and finding it in one says nothing of the other.
    const Label labels[] = {
        {18297, "Burst Power Up Time:"},
        {18297, "Post-Tracking time is equal to:"},
        {18297, "Repeat Count"},
        {18297, "Input Channel:"},
        {18297, "AD0SC Value (Hex)"},
        {18297, "Greater Than:"},
        {18297, "Less Than:"},
        {18298, "SYSCLK Frequency"},
        {18298, "Target SAR Frequency"},
        {18144, "Positive Hysteresis:"},
        {18144, "Negative Hysteresis:"},
        {18145, "Positive Hysteresis:"},
        {18144, "Fastest Response Time"},
        {18144, "Lowest Power Consumption"},
        {18144, "Positive Input:"},
        {18144, "Negative Input:"},
        {18014, "/INT0 Port Pin Selection"},
        {18014, "/INT1 Port Pin Selection"},
        {18008, "External Oscillator Frequency"},
        {18010, "Internal Oscillator:"},
        {18010, "External Oscillator:"},
        {18011, "SYSCLK Speed"},
        {18143, "Target Baud Rate"},
        {18122, "Target Bit Rate"},
        {18332, "PCA0H (High Byte):"},
        {18332, "PCA0L (Low Byte):"},
        {18336, "PCA Frequency"},
        {18336, "Target CEX Frequency"},
        {18337, "Target Duty Cycle"},
        {18566, "Port Match Event"},
        {18566, "When P0 Is Not Equal To"},
        {18566, "When P1 Is Not Equal To"},
        {18566, "When P2 Is Not Equal To"},
        {18566, "When P3 Is Not Equal To"},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(testing::Message() << l.dialog << " " << l.text);
        const DlgTemplate* d = module.FindDialog(l.dialog);
        ASSERT_NE(d, nullptr);
        // A null result means no item has the text. Where the label stands and how often it occurs
        // are not checked.
        EXPECT_NE(dlgcheck::FindText(d->items, l.text), nullptr);
    }
}

} // namespace
