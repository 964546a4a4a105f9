// The dialogs of the Marrek sheets: each has its caption, carries every control its page binds,
// its code preview 24844, and no control id twice.
#include "CrossbarDialogCheck.h"
#include "DialogItemCheck.h"
#include "MarrekView.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>
#include <string>

namespace {

using dlgcheck::Ids;

// Compares the dialog templates that marrek::Registry() supplies with fixed tables of ids,
// captions, sizes and positions. Each test builds its own CResourceModule, fills it through
// AddTemplates and then fetches templates by dialog id, so the tests share no module. The dlgcheck
// helpers turn a template's tree of items into maps keyed by control id, and the expected values
// are looked up there. A template that isn't found ends its test through ASSERT, while a wrong id,
// caption or position is mostly recorded through EXPECT and the loop goes on. One changed control
// can touch several tables, since ids, captions and grouping are checked separately.
constexpr UINT kPreview = 24844;

// One expected dialog. The list in controls need not be complete: a control of the template that
// isn't listed causes no failure by itself, so a new control has to be added here to be covered.
struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

// Runs two tables with different strictness. The page dialogs must have no repeated id at all and
// must carry the preview; the calculators are checked just for their caption and the ids listed
// for them.
TEST(MarrekPageTemplates, EveryControlOnce) {
    CResourceModule module("marrek-page-templates-test");
    // Has to come before the first FindDialog, because the module gets its dialogs here; the null
    // checks below would otherwise stop the test at its first row.
    marrek::Registry().AddTemplates(module);
    // Control ids are unique within a dialog, not across dialogs: 25003 stands in many rows, and
    // Timer 0 and Timer 1 share 24810 to 24817. The rows for Module 0 and Module 1 agree except
    // for their last three ids, 25074, 25075, 25341 against 25078, 25079, 25342. When copying a
    // row for a similar dialog, those differing ids at the end are the ones to get right.
    const DialogCase cases[] = {
        {24832, "Interrupt Enables", {24937, 24942, 24938, 24943, 24939, 24944, 24940, 24945, 24948, 24951, 24949,
                                      24950, 24947, 24946, 24941, 25288, 25284, 25286, 25290, 25315}},
        {24834, "Interrupt Priority", {25298, 25299, 25300, 25297, 25295, 25293, 25292, 25307, 25306, 25305, 25304,
                                       25303, 25302, 25301, 25311, 25310, 25309, 25308}},
        {24836, "INT0/INT1 Configuration", {24952, 24953, 24954, 24955, 25034, 25036, 25005, 25003}},
        {24840, "Reset Sources", {24960, 25001, 25000, 24963, 24962}},
        {24842, "Power-Fail Reset/VDD Monitor", {24964}},
        {24818, "Timer 0", {24810, 24811, 24812, 24813, 24814, 24815, 24816, 24817, 24831, 24833, 24835, 24854,
                            24850, 24820, 24822, 24823, 24825, 24858, 24864, 24866, 24868, 24859, 24843, 24982,
                            25037, 24917, 24902}},
        {24819, "Timer 1", {24810, 24811, 24812, 24813, 24814, 24815, 24816, 24817, 24831, 24833, 24835, 24853,
                            24850, 24856, 24855, 24848, 24849, 24851, 24860, 24862, 24983, 25038, 24917, 24902,
                            24913, 24901}},
        {24821, "Timer 2", {24810, 24811, 24850, 24837, 24839, 24841, 24891, 24892, 24893, 24869, 24857, 24870,
                            24872, 24865, 24863, 24985, 24909, 24920, 25103, 24903, 25104}},
        {24824, "Timer 3", {24810, 24811, 24850, 25220, 25221, 25222, 25223, 25216, 25217, 25218, 25219, 24877,
                            24875, 24879, 24881, 24883, 24885, 24984, 24909, 25102, 24852}},
        {25269, "Timer 4", {24810, 24811, 24850, 25242, 25243, 25244, 25245, 25246, 25247, 25250, 25248, 25251,
                            25252, 25253, 25254, 25249, 20979, 24852}},
        {25268, "Timer 5", {24810, 24811, 24850, 25255, 25256, 25257, 25258, 25259, 25260, 25263, 25261, 25264,
                            25265, 25266, 25267, 25262, 24917, 24902}},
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
        {25108, "Priority Crossbar", {25109, 25110, 25111, 55200, 25112, 25113, 25114, 25115, 25116, 25117, 25118,
                                      25119, 25120, 25121, 25122, 25123, 25313, 25124, 25144, 25145, 25164, 25165,
                                      25184, 25226, 25227, 25228, 25229, 25333, 25334, 25335, 25336}},
        {24874, "PCA0", {25054, 25060, 25068, 25069, 25057, 24808, 25055, 25056, 25061, 25062, 25063, 25064, 25065,
                         25066, 25339, 25340}},
        {24880, "Module 0", {25230, 25231, 25232, 25233, 25234, 25235, 25236, 25237, 25238, 25239, 25240, 25241, 25073,
                             25077, 25076, 25072, 25067, 25003, 25107, 24809, 25074, 25075, 25341}},
        {24882, "Module 1", {25230, 25231, 25232, 25233, 25234, 25235, 25236, 25237, 25238, 25239, 25240, 25241, 25073,
                             25077, 25076, 25072, 25067, 25003, 25107, 24809, 25078, 25079, 25342}},
        {24878, "Module 2/WDT", {25230, 25231, 25232, 25233, 25234, 25235, 25236, 25237, 25238, 25239, 25240, 25241,
                                 25073, 25077, 25076, 25072, 25067, 25003, 25107, 24809, 25070, 25071, 25343, 25059,
                                 25058}},
        {25185, "Port Match", {25186, 25188, 25190, 25191, 25192, 25193, 25194, 25195, 25196, 25197, 25198, 25199,
                               25200, 25201, 25202, 25203, 25204}},
    };
    for (const DialogCase& c : cases) {
        // Adds the dialog id to each failure reported in this pass; without it a message such as
        // "control 25003" wouldn't tell which of the many dialogs with that id is meant.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // ASSERT returns from the whole test, so one dialog that can't be found also keeps the
        // later rows and the calculators from being checked. Going on would dereference a null
        // pointer in the next line.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // A non-const copy, because the lookup by operator[] further down may insert entries.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Looks at the ids the template really has, listed or not, and so catches a repeated
        // control that the table doesn't know. It must run before the next loop: operator[] there
        // adds a zero entry for a missing id, which this loop would then report a second time.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // operator[] yields 0 for an id the dialog lacks, so a missing control (0) and a doubled
        // one (2) both fail the comparison with 1.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // On a map, count() tells just whether the key exists, 0 or 1; that the preview isn't
        // doubled was settled by the loop over ids. The preview is kept out of the rows above, so
        // operator[] can't have created its entry by now.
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
    // The calculators have no preview check and no check of unlisted ids. The ids 1 and 2 in the
    // rows are the Win32 IDOK and IDCANCEL. Ids such as 24912 and 24918 recur in several
    // calculators, which is fine because the counts are taken per dialog.
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
    }
}

// The crossbar dialog holds the controls of both packages once each, inside its group: the grid of
// 19 signal rows by 21 pin columns, the pin buttons in pin order under it, each "X" mark under its
// pin's column, and the three crossbar boxes on the right with their captions.
TEST(MarrekPageTemplates, CrossbarControlsOnceInsideTheGroup) {
    // The first test lists little more than the ends of the long button rows for dialog 25108; the
    // full ranges, the positions and the captions are checked here.
    CResourceModule module("marrek-portio-test");
    marrek::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(25108);
    ASSERT_NE(t, nullptr);
    using dlgcheck::Join;
    using dlgcheck::Range;
    // The three ranges join without a gap. Counting both ends, output has 21 ids and mode and skip
    // have 20 each, because the last column, P2.4, has an output button but neither of the others.
    // The id gives the column: P2.0 is column 16 counted from 0, so its buttons are 25145 + 16 =
    // 25161 and 25165 + 16 = 25181, and P2.4 is 25124 + 20 = 25144.
    const Ids mode = Range(25145, 25164), output = Range(25124, 25144), skip = Range(25165, 25184);
    // The marks come in two separate id runs. They are kept apart from the button rows because
    // they share columns with them and would break the left-to-right check made on each row below.
    const Ids marks = Join({Range(25226, 25229), Range(25333, 25336)});
    // The complete set of ids expected in the dialog. 25313, 55200 and the preview are named
    // singly because they lie outside the ranges; a new crossbar control must be added here as
    // well as to the table of the first test.
    const Ids want = Join({Range(25109, 25123), {25313, 55200, kPreview}, mode, output, skip, marks});
    // Handed to CheckCrossbarDialog, after which the rest of the test looks controls up in it by
    // id. It holds pointers to the template's items and not copies, so it is useful no longer than
    // the template itself.
    std::multimap<UINT, const DlgItem*> found;
    // The marks stand where the pin buttons of the smaller package are hidden, and the pin labels are
    // wider than their text: overlaps are allowed.
    dlgcheck::CheckCrossbarDialog(*t, {522, 351, 21, 22, true, want, mode, output, 25109, kPreview}, found);
    // Since the ids of a row rise with the pin, walking them in id order and demanding a growing x
    // proves the pin order from left to right. It also rules out overlaps inside a row, which the
    // more lenient call above does not.
    for (const Ids* row : {&mode, &output, &skip}) {
        // Starts again for each row, as every row begins at the left; -1 lets a first button at x
        // = 0 pass.
        int lastX = -1;
        for (UINT id : *row) {
            const DlgItem* item = found.find(id)->second;
            EXPECT_GT(item->x, lastX) << id;
            // The last unit the button covers, not the first one after it. With x = 100 and cx =
            // 10 this is 109, so a neighbour starting at 110 touches and passes, while one
            // starting at 109 overlaps by one unit and fails.
            lastX = item->x + item->cx - 1;
        }
    }
    // P2.0's marks in the column of its "A"/"D" button and skip box, P2.4's right of P2.3's, in the
    // column of P2.4's output button.
    const std::pair<UINT, UINT> column[] = {{25226, 25161}, {25227, 25181}, {25228, 25144}, {25229, 25144}};
    // Compares centres instead of left edges, so a mark may be narrower than its button. The
    // halves are integer divisions: a mark at 203 with width 5 gives 205, and so does a button at
    // 200 with width 11.
    for (auto [mark, button] : column) {
        const DlgItem* m = found.find(mark)->second;
        const DlgItem* b = found.find(button)->second;
        EXPECT_EQ(m->x + m->cx / 2, b->x + b->cx / 2) << mark;
    }
    // P2.4 has no mode or skip button to measure against, so the height is taken from the last
    // button of each row: 25164 and 25184, both of P2.3. The mark's top must lie exactly one unit
    // below that button's top, so moving either row means moving its mark too.
    EXPECT_EQ(found.find(25228)->second->y, found.find(25164)->second->y + 1);
    EXPECT_EQ(found.find(25229)->second->y, found.find(25184)->second->y + 1);
    // The texts are compared whole, so the leading blanks of " EE SDA" and " EE SCL" are part of
    // what is expected and must not be trimmed here.
    const std::pair<UINT, const char*> captions[] = {{25110, "Enable Crossbar"}, {25111, "Disable Weak Pull-Up"},
                                                    {55200, "EEPROM Pull-Up Enable"}, {25313, "SMBus1"},
                                                    {25117, "SYSCLK"}, {25116, ""}, {25333, "IDA1"},
                                                    {25335, " EE SDA"}, {25336, " EE SCL"}};
    for (auto [id, caption] : captions) EXPECT_EQ(std::string(found.find(id)->second->text.c_str()), caption) << id;
    // The EEPROM box under "Disable Weak Pull-Up".
    EXPECT_GT(found.find(55200)->second->y, found.find(25111)->second->y);
    // Equal left edges together with the larger y above put the box in the same column; the
    // distance between the two boxes is left open.
    EXPECT_EQ(found.find(55200)->second->x, found.find(25111)->second->x);
}

// The clock radios of the split timers, top to bottom with their captions: SYSCLK, SYSCLK / 12,
// the external oscillator, and on Timer 3 the unbound "Low Frequency Oscillator / 8" last in both
// groups.
TEST(MarrekPageTemplates, SplitTimerClockRadiosInOrder) {
    // Checks both halves of each split timer separately, since the low and the high byte have
    // their own group of clock radios with different ids but the same captions.
    CResourceModule module("marrek-timer-radios-test");
    marrek::Registry().AddTemplates(module);
    struct Radio {
        UINT id;
        const char* caption;
    };
    // One group box of one dialog. A dialog appears in two rows, once per group, so the dialog id
    // alone doesn't identify a case. The order of radios is the expected order on screen from top
    // to bottom.
    struct GroupCase {
        UINT dialog;
        const char* group;
        std::vector<Radio> radios;
    };
    // The captions are shared constants so that the groups are held to the same wording; a changed
    // clock caption in one group alone makes that group's row fail.
    constexpr const char* kSys = "SYSCLK";
    constexpr const char* kDiv12 = "SYSCLK / 12";
    constexpr const char* kExt = "External Oscillator / 8";
    constexpr const char* kLfo = "Low Frequency Oscillator / 8";
    const GroupCase cases[] = {
        {24821, "Clock Source (TL2 in Mode 2)", {{24837, kSys}, {24839, kDiv12}, {24841, kExt}}},
        {24821, "TH2 Clock Source", {{24891, kSys}, {24892, kDiv12}, {24893, kExt}}},
        {24824, "Clock Source (TL3 in Mode 2)", {{25220, kSys}, {25221, kDiv12}, {25222, kExt}, {25223, kLfo}}},
        {24824, "TH3 Clock Source", {{25216, kSys}, {25217, kDiv12}, {25218, kExt}, {25219, kLfo}}},
        {25269, "Clock Source (TL4 in Mode 2)", {{25242, kSys}, {25243, kDiv12}, {25244, kExt}}},
        {25269, "TH4 Clock Source", {{25245, kSys}, {25246, kDiv12}, {25247, kExt}}},
        {25268, "Clock Source (TL5 in Mode 2)", {{25255, kSys}, {25256, kDiv12}, {25257, kExt}}},
        {25268, "TH5 Clock Source", {{25258, kSys}, {25259, kDiv12}, {25260, kExt}}},
    };
    for (const GroupCase& c : cases) {
        // Traces the first radio's id because it differs between the two groups of a dialog, where
        // the dialog id would be the same. It calls front(), so a row must list at least one
        // radio.
        SCOPED_TRACE(c.radios.front().id);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        const DlgItem* group = nullptr;
        // Finds the group by its text among the top-level items; a group nested inside another one
        // wouldn't be seen. There is no break, so if two items had the same text, the last one
        // would be used.
        for (const DlgItem& item : t->items)
            if (std::string(item.text.c_str()) == c.group) group = &item;
        ASSERT_NE(group, nullptr) << c.group;
        std::multimap<UINT, const DlgItem*> items;
        // Starts from the group's children, not from the dialog's items, so a radio that was moved
        // out of its group isn't found even though the dialog still has it.
        dlgcheck::Collect(group->children, items);
        // Makes the row exhaustive. A fourth radio in a Timer 2 group would pass the lookups below
        // but gives 4 against 3 here, and because the container is a multimap a doubled id counts
        // twice.
        EXPECT_EQ(items.size(), c.radios.size());
        // Below any valid position, so the first radio passes even at y = 0. After that each must
        // lie strictly lower than the one before: 20, 30, 40 passes, while two radios side by side
        // at the same y fail.
        int y = -1;
        for (const Radio& r : c.radios) {
            auto it = items.find(r.id);
            // Needed before the lines below, which dereference the iterator; a missing radio ends
            // the test here.
            ASSERT_NE(it, items.end()) << r.id;
            EXPECT_EQ(std::string(it->second->text.c_str()), r.caption) << r.id;
            EXPECT_GT(it->second->y, y) << r.id;
            y = it->second->y;
        }
    }
}

} // namespace

// The SMBus pages' groups: the SDA box in a group of its own, the bit rate inside the clock-source
// group, no group of its own for the bit rate.
TEST(MarrekPageTemplates, SmbusGroups) {
    CResourceModule module("marrek-smbus-groups-test");
    marrek::Registry().AddTemplates(module);
    // The first pair is spelled out because the type of the list is deduced from it; bare inner
    // braces such as those of the second have no type of their own. The name then serves to build
    // the group captions, which differ between the two pages just in that prefix.
    for (auto [dialog, name] : {std::pair<UINT, std::string>{24888, "SMBus0"}, {25189, "SMBus1"}}) {
        SCOPED_TRACE(name);
        const DlgTemplate* t = module.FindDialog(dialog);
        ASSERT_NE(t, nullptr);
        const DlgItem* hold = dlgcheck::FindText(t->items, "SDA Extended Setup and Hold Times");
        // The joined string lives until the end of this statement, which is long enough: what is
        // kept is the pointer to the item found, not the text searched for.
        const DlgItem* source = dlgcheck::FindText(t->items, (name + " Clock Source Select").c_str());
        // Both groups are needed, as their children are read right below.
        ASSERT_TRUE(hold && source);
        std::multimap<UINT, const DlgItem*> inHold, inSource;
        dlgcheck::Collect(hold->children, inHold);
        dlgcheck::Collect(source->children, inSource);
        EXPECT_EQ(inHold.count(25090), 1u);
        // A sample that spans the group: the first and the last of the four clock radios (25098
        // and 25101), and the bit-rate controls, among them the "Minimum SCL Low Time is " line
        // (25105) and the button that configures the rate (25096).
        for (UINT id : {25098u, 25101u, 24917u, 25105u, 25096u}) EXPECT_EQ(inSource.count(id), 1u) << id;
        // The button 25096 is captioned "Configure SMBus0 Bit Rate", which contains the text
        // searched for. The check therefore relies on FindText comparing whole texts; with a
        // search for parts of a text it would find that button and fail.
        EXPECT_EQ(dlgcheck::FindText(t->items, (name + " Bit Rate").c_str()), nullptr);
    }
}

// The ADC dialog's size, its groups with what each holds, the start-of-conversion radios in id
// order (one radio group), the texts the dialog starts with, and the SAR calculator's greyed clock
// above its target.
TEST(MarrekPageTemplates, AdcGroupsRadiosAndTexts) {
    // Adds to the id check of the first test what that one can't see: in which group a control
    // lies, the radio styles and the texts.
    CResourceModule module("marrek-adc-groups-test");
    marrek::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(24861);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cx, 296);
    EXPECT_EQ(t->cy, 321);
    // Lists what must be inside each group, not what may be: further controls in a group go
    // unnoticed here, unlike in the test of the split timers.
    const std::pair<const char*, dlgcheck::Ids> groups[] = {
        {"ADC Enable", {25011}},
        {"Low Power Track Mode Enable", {25012}},
        {"Start of Conversion Mode", {25028, 25029, 25030, 25031, 25032, 25033, 25013, 25014, 25024}},
        {"Programmable Window Detector", {25026, 25027, 24873, 24876}},
        {"ADC Interrupt", {25021, 25022, 25020}},
        {"ADC MUX Selection", {25015, 25016, 25009, 25010, 25003}},
        {"SAR Conversion Clock", {25017, 25018, 25019}},
    };
    for (const auto& [caption, ids] : groups) {
        SCOPED_TRACE(caption);
        const DlgItem* group = dlgcheck::FindText(t->items, caption);
        ASSERT_NE(group, nullptr);
        std::multimap<UINT, const DlgItem*> inside;
        dlgcheck::Collect(group->children, inside);
        // Expecting exactly one inside the group also catches a control that still exists in the
        // dialog but was placed in another box.
        for (UINT id : ids) EXPECT_EQ(inside.count(id), 1u) << id;
    }
    const DlgItem* start = dlgcheck::FindText(t->items, "Start of Conversion Mode");
    ASSERT_NE(start, nullptr);
    std::vector<UINT> radios;
    // Reads the children in template order, which in a Win32 dialog is also the tab order and
    // decides which radios belong together. A map keyed by id would lose that order, so the vector
    // is walked directly.
    for (const DlgItem& item : start->children)
        if (item.kind == WndKind::Button && (item.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
            // The list is still empty just for the first radio, so that one must have WS_GROUP and
            // the following ones must not. In Win32 the flag starts a new group: on the second
            // radio it would split the set, and two radios could be selected at once. The check
            // has to stay ahead of push_back.
            EXPECT_EQ((item.style & WS_GROUP) != 0, radios.empty()) << item.id;
            radios.push_back(item.id);
        }
    // Compares the whole list, so a missing, extra or swapped radio fails. 25013, 25014 and 25024
    // lie in the same group but must not be auto radio buttons, or they would turn up here.
    EXPECT_EQ(radios, (std::vector<UINT>{25028, 25029, 25030, 25031, 25032, 25033}));
    std::multimap<UINT, const DlgItem*> all;
    dlgcheck::Collect(t->items, all);
    const std::pair<UINT, const char*> texts[] = {
        {25028, "every write of '1' to AD0BUSY"},
        {25029, "on overflow of Timer 0"},
        {25030, "on overflow of Timer 1"},
        {25031, "on overflow of Timer 2"},
        {25032, "on overflow of Timer 3"},
        {25033, "when CNVSTR is logic low (conversion on rising edge)"},
        {25013, "ADC conversion initiated:"},
        {25014, "and lasts 3 SARs clocks, followed by conversion."},
        {25021, "ADC0 Interrupt is Disabled"},
        {25022, "ADC0 Window Interrupt is Disabled"},
        {25023, "ADC0 is in Differential Mode"},
        {25011, "Enable ADC0"},
        {25012, "Enable Low Power Track Mode"},
        {25020, "Configure ADC Interrupts"},
        {25003, "Configure Port I/O"},
        {25018, "Change SAR"},
        {25025, "Left justify ADC0H:ADC0L registers"},
    };
    for (auto [id, text] : texts) {
        // Guards the dereference in the next line and also refuses a doubled id, for which find()
        // would give just one of the two texts.
        ASSERT_EQ(all.count(id), 1u) << id;
        EXPECT_EQ(std::string(all.find(id)->second->text.c_str()), text) << id;
    }
    // The calculator is a dialog of its own, but it reuses the id 25017 of the ADC page, so its
    // controls are collected into a separate map.
    const DlgTemplate* sar = module.FindDialog(24867);
    ASSERT_NE(sar, nullptr);
    std::multimap<UINT, const DlgItem*> boxes;
    dlgcheck::Collect(sar->items, boxes);
    ASSERT_EQ(boxes.count(24912), 1u);
    ASSERT_EQ(boxes.count(25017), 1u);
    EXPECT_LT(boxes.find(24912)->second->y, boxes.find(25017)->second->y);
    // Tests the style bit in the template, so the clock box is expected to be disabled from the
    // moment the dialog is created.
    EXPECT_NE(boxes.find(24912)->second->style & WS_DISABLED, 0u);
}

// The sizes and the fixed texts of the dialogs of the interrupt, oscillator, reset-source, timer,
// counter-array, SMBus, SPI, UART and temperature-sensor sheets: each control's caption by id, and the group boxes and
// labels that have no id of their own.
TEST(MarrekPageTemplates, SizesAndCaptions) {
    // Three passes over the same module: sizes with fonts, captions found by control id, and texts
    // found by their wording because they have no id to look up.
    CResourceModule module("marrek-captions-test");
    marrek::Registry().AddTemplates(module);
    // Width and height as the template stores them, that is in dialog units and not in pixels.
    struct Size {
        UINT dialog;
        int cx, cy;
    };
    const Size sizes[] = {{24832, 296, 346}, {24834, 296, 347}, {24836, 296, 346}, {24827, 296, 246},
                          {24828, 296, 246}, {24829, 296, 246}, {24840, 221, 151}, {24842, 221, 151}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.dialog);
        const DlgTemplate* t = module.FindDialog(s.dialog);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cx, s.cx);
        EXPECT_EQ(t->cy, s.cy);
        // Win32 derives the dialog unit from the dialog's font. The same cx and cy would give
        // another size on screen with another face or height, so the sizes above mean little
        // unless the font is fixed too.
        EXPECT_EQ(std::string(t->fontFace.c_str()), "MS Sans Serif");
        EXPECT_EQ(t->fontSize, 8);
    }
    // The dialog and the id together form the key, since an id may have a different caption in
    // each dialog.
    struct Caption {
        UINT dialog, id;
        const char* text;
    };
    // 24810 shows why the dialog is part of the key: it is "13 Bit Counter/Timer" in 24818, "16
    // Bit Auto Reload Timer" in 24821 and "8 Bit UART" in 24826. The texts must match to the
    // character, including the line breaks of 24874 and the blank at the end of "External CMOS / 2
    // ". The frequencies in the oscillator captions follow from the divider: 49 MHz / 16 = 3.0625
    // MHz, and 80 kHz / 8 = 10 kHz.
    const Caption captions[] = {
        {24832, 24937, "Enable All Interrupts"},
        {24832, 24942, "Enable External Interrupt 0 (/INT0)"},
        {24832, 24938, "Enable Timer 0 Interrupt (TF0)"},
        {24832, 24943, "Enable External Interrupt 1 (/INT1)"},
        {24832, 24939, "Enable Timer 1 Interrupt (TF1)"},
        {24832, 24944, "Enable UART0"},
        {24832, 24940, "Enable Timer 2 Interrupt (TF2L or TF2H)"},
        {24832, 24945, "Enable SPI0"},
        {24832, 24948, "Enable SMB0 Interrupt"},
        {24832, 24951, "Enable Port Match"},
        {24832, 24949, "Enable WADC0 Window Comparison"},
        {24832, 24950, "Enable Conversion Complete"},
        {24832, 25315, "ADC0"},
        {24832, 24947, "Enable PCA0"},
        {24832, 24946, "Enable CP0"},
        {24832, 24941, "Enable Timer 3 Interrupt (TF3L or TF3H)"},
        {24832, 25288, "Enable SMB1 Interrupt"},
        {24832, 25284, "Enable Timer 4 Interrupt (TF4L or TF4H)"},
        {24832, 25286, "Enable Timer 5 Interrupt (TF5L or TF5H)"},
        {24832, 25290, "Enable PTS"},
        {24836, 24952, "/INT0 Active Low"},
        {24836, 24953, "/INT0 Active High"},
        {24836, 24954, "/INT1 Active Low"},
        {24836, 24955, "/INT1 Active High"},
        {24836, 25005, "Configure Port I/O"},
        {24836, 25003, "Configure Port I/O"},
        {24827, 24908, "Enable Internal HF Oscillator"},
        {24827, 24910, "Use Internal HF Oscillator as SYSCLK"},
        {24827, 24904, "Internal HF Oscillator / 16  (3.0625 MHz)"},
        {24827, 24905, "Internal HF Oscillator / 8  (6.125 MHz)"},
        {24827, 24906, "Internal HF Oscillator / 4  (12.25 MHz)"},
        {24827, 24907, "Internal HF Oscillator / 2  (24.5 MHz)"},
        {24827, 25316, "Internal HF Oscillator  (49 MHz)"},
        {24828, 24911, "Enable Internal LF Oscillator"},
        {24828, 24910, "Use Internal LF Oscillator as SYSCLK"},
        {24828, 24904, "Internal LF Oscillator / 8  (10 kHz)"},
        {24828, 24905, "Internal LF Oscillator / 4  (20 kHz)"},
        {24828, 24906, "Internal LF Oscillator / 2  (40 kHz)"},
        {24828, 24907, "Internal LF Oscillator / 1  (80 kHz)"},
        {24829, 24922, "External Oscillator Off"},
        {24829, 24923, "External CMOS"},
        {24829, 24924, "External CMOS / 2 "},
        {24829, 24925, "RC Oscillator / 2"},
        {24829, 24926, "Capacitor Oscillator / 2"},
        {24829, 24927, "Crystal Oscillator"},
        {24829, 24928, "Crystal Oscillator / 2"},
        {24829, 24910, "Use External Oscillator as SYSCLK"},
        {24829, 25039, "P0.2 for XTAL1 is Analog and NOT skipped: NOT configured properly"},
        {24829, 25040, "P0.3 for XTAL2 is Analog and NOT skipped: NOT configured properly"},
        {24829, 25003, "Configure Port I/O"},
        {24840, 24960, "Enable Comparator 0 as an Active-Low Reset Source"},
        {24840, 25001, "Comparator0 is Disabled"},
        {24840, 25000, "Configure Comparator0"},
        {24840, 24963, "Enable VDD Monitor as a Reset Source"},
        {24840, 24962, "Enable Missing Clock Detector"},
        {24842, 24964, "Enable VDD Monitor"},
        {24874, 25054, "Enable PCA0"},
        {24874, 25060, "Suspend PCA operation while system controller is in Idle Mode"},
        {24874, 25057, "Enable PCA 16-Bit Counter/Timer Overflow Interrupt\n(occurs when CF is set)"},
        {24874, 24808, "Enable PCA 8, 9, 10, or 11-Bit Counter/Timer Overflow Interrupt\n(occurs when COVF is set)"},
        {24874, 25055, "PCA0 Interrupt is Disabled"},
        {24874, 25056, "Configure PCA Interrupts"},
        {24874, 25061, "SYSCLK / 12"},
        {24874, 25062, "SYSCLK / 4"},
        {24874, 25063, "Timer 0 Overflow"},
        {24874, 25064, "High to Low Transitions on ECI"},
        {24874, 25065, "SYSCLK"},
        {24874, 25066, "External Oscillator / 8"},
        {24874, 25339, "PCA channel(s) will be cleared when comparator result goes logic high"},
        {24874, 25340, "PCA channel(s) will be cleared when comparator result goes logic low"},
        {24878, 25230, "Watchdog Timer"},
        {24878, 25059, "Enable Watchdog Timer"},
        {24878, 25058, "Lock Watchdog Timer Enable"},
        {24878, 25343, "Enable the comparator clear function on PCA channel 2"},
        {24878, 25067, "CEX2 is Disabled on the Crossbar"},
        {24880, 25230, "None"},
        {24880, 25231, "Capture on positive edge of CEX0"},
        {24880, 25067, "CEX0 is Disabled on the Crossbar"},
        {24882, 25230, "None"},
        {24882, 25067, "CEX1 is Disabled on the Crossbar"},
        {24884, 24918, "Change Clock Frequencies"},
        {24818, 24810, "13 Bit Counter/Timer"},
        {24818, 24811, "16 Bit Counter/Timer"},
        {24818, 24812, "8 Bit Counter/Timer Auto-Reload"},
        {24818, 24813, "Two 8 Bit Counter/Timers"},
        {24818, 24814, "SYSCLK / 12"},
        {24818, 24815, "SYSCLK / 4"},
        {24818, 24816, "SYSCLK / 48"},
        {24818, 24817, "External Oscillator / 8"},
        {24818, 24831, "SYSCLK"},
        {24818, 24833, "Prescaled Clock Input (Above)"},
        {24818, 24835, "External T0"},
        {24818, 24854, "Configure External T0"},
        {24818, 24850, "Configure Timer Interrupts"},
        {24818, 24820, "Enable Timer (TL0 in Mode 3)"},
        {24818, 24822, "Gate Timer Depending on /INT0"},
        {24818, 24823, "/INT0 is Level Triggered"},
        {24818, 24825, "/INT0 is Edge Triggered"},
        {24818, 24858, "Configure /INT0 Ports"},
        {24818, 24864, "Enable Timer TH0 (Mode 3 Only)"},
        {24818, 24866, "SYSCLK"},
        {24818, 24868, "Prescaled Clock Input (Left)"},
        {24818, 24902, "Change Bit Rate"},
        {24819, 24813, "Timer 1 Disabled"},
        {24819, 24835, "External T1"},
        {24819, 24853, "Configure External T1"},
        {24819, 24856, "Enable Timer"},
        {24819, 24855, "Gate Timer Depending on /INT1"},
        {24819, 24848, "/INT1 is Level Triggered"},
        {24819, 24849, "/INT1 is Edge Triggered"},
        {24819, 24851, "Configure /INT1 Ports"},
        {24819, 24901, "Change Baud Rate"},
        {24819, 24902, "Change Bit Rate"},
        {24821, 24810, "16 Bit Auto Reload Timer"},
        {24821, 24811, "Two 8 Bit Auto Reload Timers"},
        {24821, 24869, "Enable Timer"},
        {24821, 24857, "Enable Timer 2 Low Byte Overflow"},
        {24821, 24909, "Enable Low Frequency Capture"},
        {24821, 24903, "Change Bit Rate"},
        {24821, 25104, "Change Bit Rate"},
        {24824, 24875, "Enable Timer 3 Low Byte Overflow"},
        {24824, 24852, "Set Overflow to 25 ms"},
        {25269, 25248, "Enable Timer 4 Low Byte Overflow"},
        {25269, 24852, "Set Overflow to 25 ms"},
        {25268, 25261, "Enable Timer 5 Low Byte Overflow"},
        {25268, 24902, "Change Bit Rate"},
        {24888, 25088, "Enable SMBus"},
        {24888, 25089, "Inhibit Slave"},
        {24888, 25090, "Enable SDA Extended Setup and Hold Times"},
        {24888, 25091, "Enable SCL Timeout Detection"},
        {24888, 25024, "Timer 3 overflows at 0 ms, NOT Configured Properly"},
        {24888, 25094, "Configure Timer 3"},
        {24888, 25092, "Enable Free Timeout Detection"},
        {24888, 25093, "SMBUS0 is Disabled on the Crossbar"},
        {24888, 25095, "SMBus0 Interrupt is Disabled"},
        {24888, 25097, "Configure SMBus Interrupts"},
        {24888, 25098, "Timer 0 Overflow"},
        {24888, 25099, "Timer 1 Overflow"},
        {24888, 25100, "Timer 2 High Byte Overflow"},
        {24888, 25101, "Timer 2 Low Byte Overflow"},
        {24888, 25105, "Minimum SCL Low Time is "},
        {24888, 25096, "Configure SMBus0 Bit Rate"},
        {24888, 24800, "Enable Hardware Acknowledge"},
        {24888, 25224, "Ignore General Call Addr (0x00)"},
        {24888, 25225, "Recognize General Call Addr (0x00)"},
        {24888, 24801, "1"},
        {24888, 24807, "1"},
        {24888, 25349, "Enable pin swap"},
        {25189, 25093, "SMBUS1 is Disabled on the Crossbar"},
        {25189, 25095, "SMBus1 Interrupt is Disabled"},
        {25189, 25096, "Configure SMBus1 Bit Rate"},
        {24845, 24973, "Enable SPI0"},
        {24845, 24965, "Operate in Slave Mode"},
        {24845, 24966, "Operate in Master Mode"},
        {24845, 24967, "Data Centered on First Edge of SCK"},
        {24845, 24968, "Data Centered on Second Edge of SCK"},
        {24845, 24971, "SCK Line Low in Idle State"},
        {24845, 24972, "SCK Line High in Idle State"},
        {24845, 24981, "SPI0 Interrupt is Disabled"},
        {24845, 24980, "Configure SPI Interrupts"},
        {24845, 24974, "3 Wire Slave or 3 Wire Master Mode"},
        {24845, 24975, "4 Wire Slave or Multi Master Mode"},
        {24845, 24976, "4 Wire Single Master Mode"},
        {24845, 24977, "Set NSS Signal to 1"},
        {24845, 24969, "Change SCK"},
        {24845, 25008, "SPI0 is Disabled on the Crossbar"},
        {24845, 25003, "Configure Port I/O"},
        {24846, 24918, "Change Clock Frequency"},
        {24826, 24810, "8 Bit UART"},
        {24826, 24811, "9 Bit UART"},
        {24826, 24898, "Enable UART0 Reception"},
        {24826, 24978, "UART Interrupt is Disabled"},
        {24826, 24899, "Configure UART Interrupts"},
        {24826, 24900, "Configure UART Baud Rate"},
        {24826, 24894, "Logic level of stop bit ignored"},
        {24826, 24895, "RI0 will only be activated if stop bit is logic level 1"},
        {24826, 24896, "Logic level of ninth bit is ignored"},
        {24826, 24897, "RI0 is set and an interrupt is generated only when the ninth bit is logic 1"},
        {24826, 25002, "UART0 is Disabled on the Crossbar"},
        {24826, 25003, "Configure Port I/O"},
        {25294, 25326, "Configure Interrupts"},
        {25296, 25331, "in REF0CN."},
        {25296, 25325, "Configure Voltage Reference"},
        {25296, 25332, "as AMUX0 positive input."},
        {25296, 25327, "Configure ADC"},
    };
    for (const Caption& c : captions) {
        // Gives a trace such as 24818/24810. Message is needed to join two numbers into one text,
        // and neither number alone would point to a single row.
        SCOPED_TRACE(testing::Message() << c.dialog << "/" << c.id);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        std::multimap<UINT, const DlgItem*> items;
        // Collect goes down into group boxes as well, so a control is found here whether it stands
        // at the top level or inside a group.
        dlgcheck::Collect(t->items, items);
        auto it = items.find(c.id);
        // A missing id ends the test at this row, so the captions after it and the texts below
        // stay unchecked until it is there.
        ASSERT_NE(it, items.end());
        EXPECT_EQ(std::string(it->second->text.c_str()), c.text);
    }
    // Each text must appear somewhere in its dialog; neither its place nor its number of
    // occurrences is checked, and labels that aren't listed are ignored. A label drawn as two
    // items needs two entries, as with the note in 25294, whose first half keeps its blank at the
    // end.
    const std::pair<UINT, std::vector<const char*>> texts[] = {
        {24832, {"Global Interrupt Enable", "(If not checked, all interrupts are ignored)", "Port I/0", "(MAT)",
                 "Comparator 0", "Precision Temp Sensor"}},
        {24834, {"/INT0:", "Interrupt Priorities", "Timer 0:", "Timer Priorities:", "/INT1:", "Timer 1:",
                 "UART0 Priority", "Timer 2:", "SPI0 Priority", "SMB0:", "SMBus Priorities", "Port Match:",
                 "Port I/O Priority", "ADC0 Window Comparator:", "ADC Interrupt Priorities", "ADC0 Conv. Complete:",
                 "PCA0 Priority", "Comparator 0 Priority", "Timer 3:", "SMB1:", "Timer 4:", "Timer 5:",
                 "Temperature Sensor"}},
        {24836, {"/INT0 Polarity", "/INT1 Polarity", "/INT0 Port Pin Selection", "/INT1 Port Pin Selection"}},
        {24827, {"Internal HF Oscillator Enable", "SYSCLK Source", "Frequency Derived From", "Clock Speed", "Hz"}},
        {24828, {"Internal LF Oscillator Enable", "Clock Speed", "Hz"}},
        {24829, {"External Oscillator Mode", "External Oscillator Frequency", "Frequency Control Bits", "Clock Speed",
                 "Hz"}},
        {24840, {"Comparator", "VDD Monitor", "Missing Clock Detector"}},
        {24842, {"VDD Monitor"}},
        {24818, {"Bit Rate for SMBus", "Hz", "TH0 (High Byte - Reload Val in Mode 2):", "TL0 (Low Byte):"}},
        {24819, {"Bit Rate for SMBus", "Baud Rate for UART", "bps", "TH1 (High Byte - Reload Val in Mode 2):",
                 "TL1 (Low Byte):"}},
        {24821, {"Timer Mode", "Clock Source (TL2 in Mode 2)", "TH2 Clock Source", "Bit Rate for SMBus", "Hz (High)",
                 "Hz (Low)", "(Only enables TH2 in Mode 2, TL2 is always running)"}},
        {25268, {"Bit Rate for SMBus", "Hz"}},
        {24884, {"Frequencies", "Target Timeout Interval", "ms"}},
        {24888, {"SMBus0 Enable", "SMBus0 Slave Inhibit", "SDA Extended Setup and Hold Times", "Timeout Detection",
                 "SMBus0 on the Crossbar", "SMBus0 Interrupt", "SMBus0 Clock Source Select",
                 "Bit Rate from Clock Source:", "SMBus0 Slave Address", "Slave Address(es):", "Timing and Pin Control",
                 "Pin swap should be enabled when using SMBUS0 with the EEPROM"}},
        {25189, {"SMBus1 Enable", "SMBus1 Slave Inhibit", "SMBus1 on the Crossbar", "SMBus1 Interrupt",
                 "SMBus1 Clock Source Select", "SMBus1 Slave Address"}},
        {24845, {"SPI Enable", "SPI Mode", "SPI Clock Phase", "SPI Clock Polarity", "SPI Interrupt", "Slave Mode Select",
                 "Clock Rate for SPI", "SPI0CKR Value (Hex)", "SPI on the Crossbar", "Hz"}},
        {24826, {"UART Mode", "Receive Enable", "UART Interrupt", "UART Baud Rate", "bps",
                 "Multiprocessor Communications Enable", "8 Bit UART - Checks for valid stop bit:",
                 "9 Bit UART - MP Comm Enable:", "UART on the Crossbar"}},
        {25294, {"Temperature Sensor Conversion Length", "Note: A longer conversion length results ",
                 "in a more accurate measurement.", "Interrupts"}},
        {25296, {"Voltage Reference", "ADC MUX Selection"}},
    };
    // A line break that wraps a label counts as the blank it stands for.
    auto flat = [](std::string s) {
        // Works on a copy, since the parameter is passed by value, and replaces one character by
        // one: "a\nb" becomes "a b". A blank left next to the line break would give two blanks and
        // no match, because nothing is trimmed or merged.
        for (char& c : s)
            if (c == '\n') c = ' ';
        return s;
    };
    for (const auto& [dialog, list] : texts) {
        const DlgTemplate* t = module.FindDialog(dialog);
        ASSERT_NE(t, nullptr) << dialog;
        std::multimap<UINT, const DlgItem*> items;
        std::vector<const DlgItem*> all;
        // Gathers the items themselves, independent of their ids, because the labels wanted here
        // have none that could serve as a key. It is a std::function because a lambda held by auto
        // couldn't call itself by name this way. The capture by reference is fine, as walk is used
        // within this pass of the loop alone.
        std::function<void(const std::vector<DlgItem>&)> walk = [&](const std::vector<DlgItem>& level) {
            for (const DlgItem& i : level) {
                // Stores the address of the item inside the template. That works because level is
                // a reference to the template's own vector; taken by value, the pointers would
                // dangle once the call returned.
                all.push_back(&i);
                // Goes down into group boxes, as many of the labels stand inside one. An item
                // without children passes an empty vector, which ends the recursion.
                walk(i.children);
            }
        };
        walk(t->items);
        for (const char* text : list) {
            bool found = false;
            // Only the dialog's text is flattened, so the entries in the table have to be written
            // with blanks and not with line breaks. Once found is true, the || skips the remaining
            // comparisons.
            for (const DlgItem* i : all) found = found || flat(i->text.c_str()) == text;
            // EXPECT and not ASSERT, so a single run names each missing text of the dialog and
            // then goes on to the next dialog.
            EXPECT_TRUE(found) << "dialog " << dialog << " lacks \"" << text << "\"";
        }
    }
}
