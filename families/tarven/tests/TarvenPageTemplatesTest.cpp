// The dialogs of the Tarven sheets: each has its caption, carries every control its page binds,
// its code preview 21893, and no control id twice.
#include "DialogItemCheck.h"
#include "TarvenView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 21893;

// One expected dialog. The list may be shorter than the template: an extra control there is
// accepted as long as its id is not doubled.
struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

// Looks up each dialog by id and compares it with its case. With preview true, as for the sheet
// pages, it also demands that no id in the whole template repeats and that the code preview is
// there; the rate calculators pass false and are checked for their listed controls only.
void CheckDialogs(const CResourceModule& module, std::initializer_list<DialogCase> cases, bool preview) {
    for (const DialogCase& c : cases) {
        // Adds the dialog id to every failure message below, since all cases fail on the same
        // lines.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // The pointer is used on the next line, so this has to be an ASSERT. It returns from
        // CheckDialogs, which leaves the later cases of the same call unchecked, but the test
        // itself goes on to its next call.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Indexing the map adds an id that is not there with count 0, so a missing control fails
        // as 0 against 1. This is why the map is not const.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        if (!preview) continue;
        // Covers ids that no case lists, such as a label that reuses a control's id. A control
        // missing above is reported again here, because the lookup left it in the map with count
        // 0.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // On a map, count gives 0 or 1 and so shows presence only; the loop before it has already
        // ruled out a second preview.
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
}

// Ids are compared within one dialog, never across them: 21635 to 21638 rightly appear in both
// internal oscillator dialogs.
TEST(TarvenPageTemplates, EveryControlOnce) {
    CResourceModule module("tarven-page-templates-test");
    // Runs the template builders that the page files registered, such as AddTemplates in
    // TimerPages.cpp. The new module gets its Tarven dialogs from this call, so it must come
    // before the lookups.
    tarven::Registry().AddTemplates(module);
    CheckDialogs(module,
                 {
                     {21525, "Enable Interrupts", {21896, 21901, 21897, 21902, 21898, 21903, 21899, 21904, 21907,
                                                   21931, 21908, 21909, 21906, 21905, 21911, 21900, 21932, 21929,
                                                   21925, 21926}},
                     {21526, "Interrupt Priority", {21919, 21923, 21918, 21922, 21910, 21921, 21912, 21914, 21933,
                                                    21916, 21915, 21917, 21913, 21924, 21920, 21934, 21930, 21927,
                                                    21928}},
                     {21527, "INT0/INT1 Configuration", {21666, 21667, 21668, 21669, 21745, 21747, 21712, 21711}},
                     {21550, "Reset Sources", {21674, 21677, 21676, 21679, 21882, 21883}},
                     {21551, "Power-Fail Reset/VDD Monitor", {21678}},
                     {21530, "Internal H-F Oscillator", {21639, 21635, 21636, 21637, 21638}},
                     {21557, "Internal L-F Oscillator", {21639, 21635, 21636, 21637, 21638}},
                     {21531, "External Oscillator", {21651, 21652, 21653, 21654, 21655, 21656, 21657, 21658, 21659,
                                                     21660, 21661, 21662, 21663, 21664, 21665, 21649, 21711, 21750,
                                                     21751}},
                     {21533, "USB Clock Source", {21818, 21819, 21820, 21821, 21822, 21823, 21944, 21826, 21824,
                                                  21825, 21645}},
                     {21519, "Timer 0", {21567, 21568, 21569, 21570, 21571, 21572, 21573, 21574, 21579, 21580,
                                         21581, 21575, 21576, 21577, 21578, 21601, 21603, 21604, 21585, 21597,
                                         21596, 21633, 21592, 21588, 21697, 21748, 21644}},
                     {21520, "Timer 1", {21567, 21568, 21569, 21570, 21571, 21572, 21573, 21574, 21579, 21580,
                                         21581, 21594, 21593, 21586, 21587, 21599, 21598, 21632, 21633, 21589,
                                         21591, 21588, 21698, 21749, 21642, 21644}},
                     {21521, "Timer 2", {21567, 21568, 21605, 21595, 21640, 21487, 21488, 21582, 21583, 21584,
                                         21622, 21623, 21624, 21606, 21607, 21602, 21600, 21634, 21810, 21588,
                                         21700, 21647, 21809}},
                     {21522, "Timer 3", {21567, 21568, 21611, 21609, 21640, 21487, 21488, 21619, 21620, 21621,
                                         21616, 21617, 21618, 21612, 21613, 21614, 21615, 21590, 21588, 21699,
                                         21808}},
                     {21518, "UART0", {21567, 21568, 21625, 21626, 21627, 21628, 21629, 21630, 21631, 21711, 21642,
                                       21693, 21710}},
                     {21489, "UART1", {21492, 21504, 21498, 21499, 21505, 21506, 21497, 21493, 21494, 21495, 21496,
                                       21500, 21501, 21502, 21503, 21509, 21510, 21511, 21512, 21513, 21507, 21508,
                                       21642, 21490, 21491, 21514, 21630, 21631, 21711}},
                     {21534, "SMBus", {21794, 21795, 21796, 21797, 21798, 21735, 21800, 21799, 21711, 21801, 21803,
                                       21804, 21805, 21806, 21807, 21644, 21811, 21802, 21471, 21472, 21473, 21474,
                                       21475, 21476, 21477, 21478, 21481, 21482}},
                     {21528, "SPI0", {21688, 21680, 21681, 21682, 21683, 21686, 21687, 21689, 21690, 21691, 21692,
                                      21694, 21684, 21685, 21695, 21696, 21711, 21713}},
                     {21464, "Priority Crossbar",
                      {21701, 21702, 21703, 21704, 21706, 21705, 21714, 21709, 21730, 21715, 21716, 21717, 21726,
                       21728, 21719, 21720, 21722, 21707, 21708, 21936, 21411, 21413, 21419, 21420, 21427, 21432,
                       21438, 21935, 21939, 21400, 21412, 21428, 21460, 21463, 21440, 21455, 21456, 21468}},
                     {21535, "Port 3 Input/Output", {21469, 21470}},
                     {21556, "SYSCLK Select", {21853, 21854, 21855, 21856, 21858, 21941, 21942, 21711, 21943, 21645}},
                 },
                 true);
    // The rate calculators: their boxes, Change Clock Frequency, OK and Cancel.
    CheckDialogs(module,
                 {
                     {21523, "Calculate Baud Rate", {21641, 21642, 21648, 1, 2}},
                     {21524, "Calculate Bit Rate", {21641, 21642, 21648, 1, 2}},
                     {21529, "Calculate SCK", {21641, 21685, 21648, 1, 2}},
                 },
                 false);
}

} // namespace
