// The dialogs of the Forsk sheets: each has its caption, carries every control its page binds,
// its code preview 12024, and no control id twice.
#include "ForskView.h"
#include "DialogItemCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 12024;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(ForskPageTemplates, EveryControlOnce) {
    CResourceModule module("forsk-page-templates-test");
    forsk::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {12410, "Internal Oscillator", {12076, 12078, 12072, 12073, 12074, 12075, 12084}},
        {12411, "External Oscillator", {12089, 12090, 12091, 12092, 12093, 12094, 12095, 12096, 12097, 12098, 12099,
                                        12100, 12101, 12102, 12103, 12078, 12087, 12188, 12268, 12269, 12084}},
        {12384, "Timer 0", {12005, 12006, 12007, 12008, 12009, 12010, 12011, 12012, 12013, 12014, 12015, 12016,
                            12017, 12018, 12019, 12040, 12042, 12043, 12023, 12036, 12027, 12035, 12031, 12082,
                            12070, 12156, 12265}},
        {12386, "Timer 1", {12005, 12006, 12007, 12008, 12009, 12010, 12011, 12012, 12033, 12032, 12025, 12026,
                            12017, 12018, 12019, 12038, 12037, 12069, 12070, 12027, 12028, 12030, 12080, 12082,
                            12157, 12267}},
        {12388, "Timer 2", {12005, 12006, 12044, 12034, 12020, 12021, 12022, 12059, 12060, 12061, 12045, 12046,
                            12041, 12039, 12071, 12345, 12027, 12086, 12344, 12159}},
        {12390, "Timer 3", {12005, 12006, 12048, 12047, 12056, 12057, 12058, 12053, 12054, 12055, 12049, 12050,
                            12051, 12052, 12029, 12027, 12343, 12158}},
        {12357, "Priority Crossbar", {12176, 12177, 12178, 12179, 12180, 12181, 12182, 12183, 12222, 12223, 12224,
                                      12225, 12227, 12228, 12230, 12204, 12206, 12207, 12208, 12209, 12210, 12211,
                                      12212, 12213, 12214, 12215, 12216, 12217, 12218, 12219, 12220, 12184, 12185,
                                      12187, 12189, 12192, 12194, 12196, 12198, 12200, 12202, 12203, 12205, 12221,
                                      12231, 12232, 12233, 12246, 12248, 12249, 12250, 12251, 12252, 12253, 12254,
                                      12255, 12256, 12257, 12258, 12259, 12261, 12262, 12264, 12266}},
        {12400, "PCA0", {12283, 12290, 12287, 12291, 12292, 12293, 12294, 12295, 12296, 12307, 12308, 12286, 12285}},
        {12401, "Module 0", {12297, 12298, 12299, 12300, 12301, 12302, 12303, 12304, 12305, 12419, 12313, 12314,
                             12311, 12312, 12315, 12316, 12188, 12306}},
        {12402, "Module 1", {12297, 12298, 12299, 12300, 12301, 12302, 12303, 12304, 12305, 12419, 12317, 12318,
                             12311, 12312, 12315, 12316, 12188, 12306}},
        {12403, "Module 2/WDT", {12297, 12298, 12299, 12300, 12301, 12302, 12303, 12304, 12305, 12419, 12309, 12310,
                                 12289, 12288, 12311, 12312, 12315, 12316, 12188, 12306}},
        {12416, "ADC0", {12226, 12229, 12356, 12358, 12241, 12354, 12355, 12359, 12360, 12234, 12235, 12361, 12362,
                         12368, 12370, 12371, 12364, 12366, 12373, 12376, 12378, 12238, 12247, 12237, 12239, 12240,
                         12242, 12236, 12245, 12244}},
        {12414, "IDA0", {12281, 12284, 12278, 12279, 12280, 12352, 12353, 12270, 12271, 12272, 12273, 12274, 12275,
                         12276, 12277, 12188, 12282}},
        {12415, "IDA1", {12281, 12284, 12278, 12279, 12280, 12352, 12353, 12270, 12271, 12272, 12273, 12274, 12275,
                         12276, 12277, 12188, 12282}},
        {12398, "Comparator0", {12160, 12162, 12163, 12164, 12165, 12166, 12167, 12168, 12169, 12170, 12171, 12173,
                                12172, 12195, 12234, 12235, 12199, 12201, 12161, 12191, 12193}},
        {12413, "Reference Control", {12133, 12136}},
        {12408, "Reset Sources", {20624, 20661, 20660, 20627, 20626}},
        {12409, "Power-Fail Reset/VDD Monitor", {20628}},
        {12418, "Prefetch Engine", {20714, 20836, 20837}},
        {12412, "Clock Multiplier", {12348, 12349, 12350, 12351, 12078, 12084, 12395, 12397}},
        {12369, "Enable Interrupts", {12104, 12105, 12106, 12107, 12108, 12109, 12110, 12111, 12112, 12113, 12114,
                                      12115, 12116}},
        {12372, "Interrupt Priority", {12117, 12118, 12119, 12120, 12121, 12122, 12123, 12124, 12125, 12126, 12127,
                                       12128}},
        {12375, "INT0/INT1 Configuration", {12129, 12130, 12131, 12132, 12260, 12263, 12188, 12190}},
        {12382, "UART0", {12005, 12006, 12062, 12063, 12064, 12065, 12066, 12067, 12068, 12188, 12080, 12152, 12186}},
        {12396, "SMBus", {12327, 12328, 12329, 12330, 12331, 12339, 12340, 12341, 12342, 12337, 12333, 12338, 12188,
                          12082, 12346, 12243, 12336, 12332}},
        {12367, "SPI0", {12147, 12139, 12140, 12141, 12142, 12145, 12146, 12148, 12149, 12150, 12151, 12153, 12144,
                         12143, 12154, 12188, 12155, 12197}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The DAC pages: the full-scale currents under "Output Current", the output word bit under
    // "Output Mode".
    for (UINT dialogId : {12414u, 12415u}) {
        SCOPED_TRACE(dialogId);
        const DlgTemplate* t = module.FindDialog(dialogId);
        ASSERT_NE(t, nullptr);
        std::map<std::string, Ids> groups;
        for (const DlgItem& item : t->items)
            if (item.IsGroupBox())
                for (const DlgItem& child : item.children) groups[item.text.c_str()].insert(child.id);
        EXPECT_EQ(groups["Output Current"], (Ids{12284, 12278, 12279, 12280}));
        EXPECT_EQ(groups["Output Mode"], (Ids{12352, 12353}));
    }
    // The calculators: system clock, target, "Change Clock Frequency", OK and Cancel.
    const DialogCase calculators[] = {{12422, "Calculate SCK", {12079, 12323, 12085, 1, 2}},
                                      {12420, "Calculate Baud Rate", {12079, 12323, 12085, 1, 2}},
                                      {12421, "Calculate Bit Rate", {12079, 12323, 12085, 1, 2}},
                                      {12417, "Calculate ADC0 Clock Properties", {12079, 12236, 12085, 12379, 12399,
                                                                                   12374, 12383, 12245, 12385, 12377,
                                                                                   12387, 1, 2}},
                                      {12406, "Calculate CEX Frequency", {12325, 12323, 1, 2}},
                                      {12407, "Duty Cycle", {12323, 1, 2}},
                                      {12405, "ECI Pin Frequency", {12323, 1, 2}},
                                      {12404, "Calculate Timeout Interval", {12320, 12321, 12322, 12324, 12079, 12081,
                                                                             12083, 12088, 12319, 12085, 1, 2}}};
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        for (UINT id : c.controls) EXPECT_EQ(dlgcheck::IdCounts(*t)[id], 1u) << "control " << id;
    }
}

} // namespace
