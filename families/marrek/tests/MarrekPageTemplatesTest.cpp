// The dialogs of the Marrek sheets: each has its caption, carries every control its page binds,
// its code preview 24844, and no control id twice.
#include "DialogItemCheck.h"
#include "MarrekView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 24844;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(MarrekPageTemplates, EveryControlOnce) {
    CResourceModule module("marrek-page-templates-test");
    marrek::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {24832, "Interrupt Enables", {24937, 24942, 24938, 24943, 24939, 24944, 24940, 24945, 24948, 24951, 24949,
                                      24950, 24947, 24946, 24941, 25288, 25284, 25286, 25290, 25315}},
        {24834, "Interrupt Priority", {25298, 25299, 25300, 25297, 25295, 25293, 25292, 25307, 25306, 25305, 25304,
                                       25303, 25302, 25301, 25311, 25310, 25309, 25308}},
        {24836, "INT0/INT1 Configuration", {24952, 24953, 24954, 24955, 25034, 25036, 25005, 25003}},
        {24840, "Reset Sources", {24960, 25001, 25000, 24963, 24962}},
        {24842, "Power-Fail Reset/VDD Monitor", {24964}},
        {24838, "Reference Control", {25344, 25345, 25346, 25347, 25348, 25035, 25003, 24959, 24958}},
        {24827, "Internal High Frequency Oscillator", {24908, 24910, 24904, 24905, 24906, 24907, 25316, 24915}},
        {24828, "Internal Low Frequency Oscillator", {24911, 24910, 24904, 24905, 24906, 24907, 24915}},
        {24829, "External Oscillator", {24922, 24923, 24924, 24925, 24926, 24927, 24928, 24919, 24910, 24915, 24929,
                                        24930, 24931, 24932, 24933, 24934, 24935, 24936, 25039, 25040, 25003}},
        {24888, "SMBus0", {25088, 25089, 25090, 25091, 25092, 25098, 25099, 25100, 25101, 24800, 25224, 25225, 24801,
                           24802, 24803, 24804, 24805, 24806, 24807, 25349, 25094, 25096, 25097, 25003, 25024, 25093,
                           25095, 25105, 24917}},
        {25189, "SMBus1", {25088, 25089, 25090, 25091, 25092, 25098, 25099, 25100, 25101, 24800, 25224, 25225, 24801,
                           24802, 24803, 24804, 24805, 24806, 24807, 25349, 25094, 25096, 25097, 25003, 25024, 25093,
                           25095, 25105, 24917}},
        {24826, "UART0", {24810, 24811, 24894, 24895, 24896, 24897, 24898, 24899, 24900, 25003, 24913, 24978, 25002}},
        {24845, "SPI0", {24973, 24965, 24966, 24967, 24968, 24971, 24972, 24974, 24975, 24976, 24977, 24979, 24969,
                         24980, 25003, 24970, 24981, 25008}},
        {24861, "ADC0", {25011, 25012, 25028, 25029, 25030, 25031, 25032, 25033, 25013, 25014, 25024, 25026, 25027,
                         24873, 24876, 25021, 25022, 25020, 25023, 25015, 25016, 25009, 25010, 25003, 25017, 25018,
                         25019, 25025}},
        {24847, "Comparator0", {24986, 24988, 24989, 24990, 24991, 24992, 24993, 24994, 24995, 24999, 25004, 25006,
                                25007, 24996, 24997, 24987, 24998, 25015, 25016, 25009, 25010, 25338, 25337}},
        {24871, "IDA0", {25052, 25049, 25050, 25051, 25041, 25042, 25043, 25044, 25045, 25046, 25047, 25048, 25003,
                         25053}},
        {25187, "IDA1", {25052, 25049, 25050, 25051, 25041, 25042, 25043, 25044, 25045, 25046, 25047, 25048, 25003,
                         25276}},
        {25294, "Precision Temperature Sensor", {25317, 25318, 25319, 25320, 25321, 25322, 25323, 25324, 25326, 25329}},
        {25296, "ADC Temperature Sensor", {25330, 25331, 25325, 25328, 25332, 25327}},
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
    // The counter-array and timer-rate calculators: their boxes, OK and Cancel.
    const DialogCase calculators[] = {
        {24884, "Calculate Timeout Interval", {25081, 24912, 25082, 24914, 25083, 24916, 25086, 24921, 25080, 24918, 1, 2}},
        {24886, "Calculate CEX Frequency", {25085, 25084, 1, 2}},
        {24887, "Duty Cycle", {25087, 1, 2}},
        {24890, "ECI Pin Frequency", {25106, 1, 2}},
        {24830, "Calculate Baud Rate", {24912, 24913, 24918, 1, 2}},
        {24889, "Calculate Bit Rate", {24912, 24913, 24918, 1, 2}},
        {24846, "Calculate SCK", {24912, 24970, 24918, 1, 2}},
        {24867, "Calculate SAR", {24912, 25017, 24918, 1, 2}},
    };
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
