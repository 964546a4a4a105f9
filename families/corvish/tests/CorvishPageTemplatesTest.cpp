// The dialogs of the Corvish sheets: each has its caption, carries every control its page binds,
// its code preview 10054, and no control id twice.
#include "CorvishView.h"
#include "DialogItemCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

// Left out of the control lists below because the first loop checks it on every page by itself;
// the calculator dialogs are not checked for it.
constexpr UINT kPreview = 10054;

// One expected dialog. Both loops look it up by id, compare the caption text and count the listed
// controls, so a new page is covered by adding a row.
struct DialogCase {
    UINT id;
    const char* caption;
    // A minimum and not the full contents: a control the template has beyond this list passes, as
    // long as its id is unique on a page of the first table.
    Ids controls; // each exactly once
};

TEST(CorvishPageTemplates, EveryControlOnce) {
    CResourceModule module("corvish-page-templates-test");
    // Must run before the first FindDialog, since this call puts the family's templates into the
    // local module that both loops search.
    corvish::Registry().AddTemplates(module);
    // Ids are unique within one dialog and not across dialogs: 10006 is on the Timer 0 to Timer 3
    // pages and on UART0. The three module pages share 10408 to 10416 and differ in a pair of
    // their own, 10426 and 10427 for Module 0, 10430 and 10431 for Module 1, 10421 and 10423 for
    // Module 2/WDT, which also adds 10400 and 10399.
    const DialogCase cases[] = {
        {10049, "Reset Sources", {10026, 10028, 10029, 10030, 10031}},
        {10051, "Power-Fail Reset/VDD Monitor", {10033}},
        {10032, "Internal High Frequency Oscillator", {10135, 10125, 10126, 10127, 10128, 10133, 10138}},
        {10034, "Internal Low Frequency Oscillator", {10134, 10125, 10126, 10127, 10128, 10133, 10138}},
        {10036, "External Oscillator", {10145, 10146, 10147, 10148, 10149, 10150, 10151, 10152, 10153, 10154, 10155,
                                        10156, 10157, 10158, 10159, 10133, 10142, 10283, 10380, 10381, 10138}},
        {10040, "Enable Interrupts", {10160, 10161, 10162, 10163, 10164, 10165, 10166, 10167, 10168, 10169, 10170,
                                      10171, 10172, 10173, 10463, 10464}},
        {10042, "Interrupt Priority", {10174, 10175, 10176, 10177, 10178, 10179, 10180, 10181, 10182, 10183, 10184,
                                       10185, 10186, 10465, 10466}},
        {10044, "INT0/INT1 Configuration", {10187, 10188, 10189, 10190, 10371, 10375, 10286, 10283}},
        {10016, "Timer 0", {10006, 10007, 10008, 10009, 10010, 10011, 10012, 10014, 10039, 10041, 10043, 10020,
                            10022, 10023, 10025, 10079, 10081, 10083, 10053, 10073, 10123, 10062, 10071, 10067,
                            10233, 10377, 10140}},
        {10019, "Timer 1", {10006, 10007, 10008, 10009, 10010, 10011, 10012, 10014, 10039, 10041, 10043, 10069,
                            10068, 10060, 10061, 10077, 10075, 10122, 10123, 10062, 10063, 10066, 10234, 10379,
                            10136, 10140}},
        {10021, "Timer 2", {10006, 10007, 10084, 10070, 10130, 10112, 10113, 10114, 10045, 10048, 10050, 10085,
                            10087, 10080, 10078, 10124, 10459, 10062, 10236, 10143, 10458}},
        {10024, "Timer 3", {10006, 10007, 10092, 10090, 10130, 10102, 10104, 10106, 10108, 10110, 10111, 10094,
                            10096, 10098, 10100, 10065, 10062, 10235, 10457}},
        {10027, "UART0", {10006, 10007, 10115, 10116, 10117, 10118, 10119, 10120, 10121, 10283, 10136, 10229, 10281}},
        {10105, "SMBus", {10440, 10441, 10442, 10443, 10444, 10453, 10454, 10455, 10456, 10451, 10446, 10452, 10283,
                          10140, 10460, 10344, 10449, 10445}},
        {10055, "SPI0", {10224, 10216, 10217, 10218, 10219, 10222, 10223, 10225, 10226, 10227, 10228, 10230, 10220,
                         10231, 10283, 10221, 10232, 10293}},
        {10064, "Priority Crossbar", {10271, 10272, 10273, 10274, 10275, 10319, 10276, 10320, 10321, 10322, 10324,
                                      10325, 10327, 10277, 10278, 10279, 10280, 10282, 10284, 10287,
                                      10289, 10291, 10294, 10296, 10298, 10300, 10302, 10318, 10328, 10329, 10330,
                                      10346, 10348, 10350, 10352, 10355, 10357, 10358, 10360, 10362, 10364, 10366,
                                      10368, 10370, 10372, 10374, 10376, 10378, 10301, 10303, 10304, 10305, 10306,
                                      10307, 10308, 10309, 10310, 10311, 10312, 10313, 10314, 10315, 10316, 10317}},
        {10089, "PCA0", {10395, 10401, 10398, 10402, 10403, 10404, 10405, 10406, 10407, 10418, 10419, 10397, 10396}},
        {10095, "Module 0", {10408, 10409, 10410, 10411, 10412, 10413, 10414, 10415, 10416, 10462, 10426, 10427,
                             10424, 10425, 10428, 10429, 10283, 10417}},
        {10097, "Module 1", {10408, 10409, 10410, 10411, 10412, 10413, 10414, 10415, 10416, 10462, 10430, 10431,
                             10424, 10425, 10428, 10429, 10283, 10417}},
        {10093, "Module 2/WDT", {10408, 10409, 10410, 10411, 10412, 10413, 10414, 10415, 10416, 10462, 10421, 10423,
                                 10400, 10399, 10424, 10425, 10428, 10429, 10283, 10417}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // Fatal, because the next line dereferences t. One missing dialog therefore ends the whole
        // test, and the rows after it are not tried.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // A local, modifiable map, because the lookups with [] below add an entry of 0 for an id
        // the template lacks.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Covers every id that was counted, listed or not, so a duplicate outside the list is
        // found too. It has to come before the [] lookups: a missing 10026 would otherwise leave a
        // 0 entry here and be reported twice.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // Here count is the map's own and can be 0 or 1, so this proves presence; a doubled
        // preview is caught by the loop over ids.
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The calculators: system clock, target, "Change Clock Frequency", OK and Cancel.
    const DialogCase calculators[] = {{10038, "Calculate Baud Rate", {10131, 10132, 10137, 1, 2}},
                                      {10107, "Calculate Bit Rate", {10131, 10132, 10137, 1, 2}},
                                      {10059, "Calculate SCK", {10131, 10132, 10137, 1, 2}},
                                      {10101, "Calculate CEX Frequency", {10131, 10132, 1, 2}},
                                      {10103, "Duty Cycle", {10132, 1, 2}},
                                      {10109, "ECI Pin Frequency", {10132, 1, 2}},
                                      {10099, "Calculate Timeout Interval", {10433, 10434, 10435, 10438, 10131, 10432,
                                                                             10439, 10447, 10132, 10137, 1, 2}}};
    // A looser check than for the pages: no preview is expected, and uniqueness is checked for the
    // listed ids alone.
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        for (UINT id : c.controls) EXPECT_EQ(dlgcheck::IdCounts(*t)[id], 1u) << "control " << id;
    }
}

} // namespace
