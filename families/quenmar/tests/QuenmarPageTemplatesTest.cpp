// The dialogs of the Quenmar sheets: each has its caption, carries every control its page binds,
// its code preview 16423, and no control id twice.
#include "DialogItemCheck.h"
#include "QuenmarView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

// Left out of the control lists below, because the first loop checks it separately for each page
// dialog. Listing it in a row as well would weaken that check: looking up a listed id inserts it
// into the map, so the later count(kPreview) would give 1 even for a template without a preview.
constexpr UINT kPreview = 16423;

// One expected dialog. Controls are looked up by id, so their order within a row has no effect,
// and rows may repeat ids of other rows: 16404 stands on timer, UART and EMI pages, and the two
// comparator dialogs share most of theirs. An id has to be unique within one template, not across
// the module.
struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(QuenmarPageTemplates, EveryControlOnce) {
    CResourceModule module("quenmar-page-templates-test");
    // Fills a module local to this test, so the lookups below see what the registry adds to it and
    // nothing left behind by another test.
    quenmar::Registry().AddTemplates(module);
    // Ids are written as numbers rather than taken from the page bindings, so a changed binding
    // shows up as a difference here. A control that a template has but its row omits is still
    // tested for duplicates; its presence is not. A new control therefore needs an entry in its
    // row.
    const DialogCase cases[] = {
        {16826, "Reset Sources", {16540, 16580, 16579, 16542, 16541}},
        {16827, "Power-Fail Reset/VDD Monitor", {16543}},
        {16801, "Enable Interrupts", {16505, 16512, 16513, 16514, 16793, 16516, 16518, 16517, 16515, 16506, 16507,
                                      16508, 16509, 16510, 16511, 16235, 16830, 16831}},
        {16802, "Interrupt Priority", {16519, 16520, 16521, 16794, 16522, 16523, 16524, 16525, 16531, 16530, 16529,
                                       16528, 16527, 16526, 16234, 16832, 16833}},
        {16803, "INT0/INT1 Configuration", {16532, 16533, 16534, 16535, 16686, 16691, 16596, 16594}},
        {16828, "Voltage Reference", {16536, 16537, 16539, 16538, 16688, 16690, 16594}},
        {16257, "IDA0", {16271, 16268, 16269, 16270, 16260, 16261, 16262, 16263, 16264, 16265, 16266, 16267, 16272,
                         16594}},
        // The signal boxes, "UART1" (16297, always hidden) among them.
        {16279, "Priority Crossbar", Join({Range(16281, 16297), {16634, 16581, 16587, 16588, 16278, 16280},
                                            Range(16298, 16329), Range(16330, 16361), Range(16362, 16393)})},
        {16209, "Port Match", Range(16210, 16233)},
        {16796, "Ports 4 Input/Output", Range(16245, 16251)},
        {16824, "Comparator0", {16565, 16566, 16567, 16568, 16569, 16570, 16571, 16572, 16573, 16574, 16575, 16576,
                                16577, 16578, 16649, 16651, 16605, 16607, 16597, 16599, 16601}},
        {16825, "Comparator1", {16565, 16566, 16567, 16568, 16569, 16570, 16571, 16572, 16573, 16574, 16575, 16576,
                                16577, 16578, 16649, 16651, 16605, 16607, 16790, 16791, 16601}},
        {16822, "ADC0", {16632, 16636, 16644, 16674, 16676, 16678, 16680, 16682, 16684, 16646, 16663, 16666, 16668,
                         16446, 16448, 16660, 16661, 16659, 16662, 16649, 16651, 16605, 16607, 16594, 16653, 16655,
                         16657, 16664}},
        {16236, "EMI0", {16404, 16405, 16406, 16407, 16237, 16238, 16239, 16240, 16241, 16242}},
        {16805, "Timer 0", {16404, 16405, 16406, 16407, 16408, 16409, 16410, 16411, 16416, 16417, 16418, 16430,
                            16426, 16561, 16412, 16413, 16414, 16415, 16693, 16434, 16439, 16441, 16442, 16435,
                            16422, 16483, 16471}},
        {16806, "Timer 1", {16404, 16405, 16406, 16407, 16408, 16409, 16410, 16411, 16416, 16417, 16418, 16429,
                            16426, 16562, 16432, 16431, 16424, 16425, 16696, 16427, 16436, 16437, 16480, 16469,
                            16483, 16471}},
        {16807, "Timer 2", {16404, 16405, 16443, 16433, 16419, 16420, 16421, 16460, 16461, 16462, 16444, 16445,
                            16440, 16438, 16472, 16764, 16488, 16763, 16564, 16426}},
        {16808, "Timer 3", {16404, 16405, 16449, 16447, 16457, 16458, 16459, 16454, 16455, 16456, 16450, 16451,
                            16452, 16453, 16762, 16428, 16563, 16426}},
        {16821, "UART0", {16404, 16405, 16463, 16464, 16465, 16466, 16467, 16470, 16468, 16594, 16480, 16557, 16592}},
        {16804, "SMBus", {16748, 16749, 16750, 16751, 16752, 16663, 16754, 16753, 16594, 16755, 16757, 16758, 16759,
                          16760, 16761, 16483, 16765, 16756}},
        {16797, "SPI0", {16552, 16544, 16545, 16546, 16547, 16550, 16551, 16553, 16554, 16555, 16556, 16549, 16548,
                         16558, 16559, 16594, 16560, 16603}},
        {16811, "PCA0", Join({{16704, 16711, 16728, 16729, 16708, 16706, 16707}, Range(16712, 16717)})},
        // The module pages: modes, output line, compare bytes, CEX text, Configure Port I/O, CCF.
        {16812, "Module 0", Join({Range(16718, 16726), {16733, 16737, 16736, 16732, 16734, 16735, 16727, 16594, 16829}})},
        {16814, "Module 1", Join({Range(16718, 16726), {16733, 16737, 16736, 16732, 16738, 16739, 16727, 16594, 16829}})},
        {16813, "Module 2", Join({Range(16718, 16726), {16733, 16737, 16736, 16732, 16767, 16768, 16727, 16594, 16829}})},
        {16815, "Module 3", Join({Range(16718, 16726), {16733, 16737, 16736, 16732, 16769, 16770, 16727, 16594, 16829}})},
        // Modules 4 and 5 add the watchdog enable and lock boxes.
        {16816, "Module 4",
         Join({Range(16718, 16726), {16733, 16737, 16736, 16732, 16730, 16731, 16727, 16594, 16829, 16710, 16709}})},
        {16273, "Module 5/WDT",
         Join({Range(16718, 16726), {16733, 16737, 16736, 16732, 16274, 16275, 16727, 16594, 16829, 16710, 16709}})},
        // The oscillator pages: enable, dividers, "Use ... as SYSCLK" and the clock speed.
        {16255, "Internal High Frequency Oscillator", Join({{16258, 16478, 16482}, Range(16473, 16476)})},
        {16256, "Internal Low Frequency Oscillator", Join({{16259, 16478, 16482}, Range(16473, 16476)})},
        {16800, "External Oscillator", Join({Range(16490, 16504), {16487, 16478, 16482, 16594, 16699, 16701, 16703, 16705}})},
        {16206, "PLL Setup", {16477, 16200, 16201, 16202, 16203, 16478, 16485, 16204, 16205}},
        {16834, "SYSCLK", Range(16835, 16838)},
    };
    for (const DialogCase& c : cases) {
        // The assertions below do not name the dialog themselves; the trace adds its id to each
        // failure.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // Fatal, since t is dereferenced next. It leaves the whole test, so the dialogs after a
        // missing one, and the calculators too, are not examined in that run.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Not const, because operator[] is used on it below, and that inserts a zero count for an
        // id the template lacks.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Has to run before the lookup of the listed controls. That lookup adds absent ids with
        // count 0, and this loop would then report the same missing control a second time.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // A missing control reads as 0 and a doubled one as 2 or more, so the one comparison with
        // 1 catches both.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // On a map, count tells whether the key exists, so it is 0 or 1 however often the preview
        // occurs. A doubled preview is caught by the loop over all ids above.
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The calculators: SYSCLK box, wanted rate ("Calculate SAR" has its own box), "Change Clock
    // Frequency", OK and Cancel.
    const DialogCase calculators[] = {
        {16810, "Calculate Baud Rate", {16479, 16480, 16486, 1, 2}},
        {16809, "Calculate Bit Rate", {16479, 16480, 16486, 1, 2}},
        {16798, "Calculate SCK", {16479, 16480, 16486, 1, 2}},
        {16823, "Calculate SAR", {16479, 16653, 16486, 1, 2}},
        // The PCA calculators.
        {16819, "Calculate CEX Frequency", {16746, 16744, 1, 2}},
        {16820, "Duty Cycle", {16747, 1, 2}},
        {16817, "ECI Frequency", {16766, 1, 2}},
        {16818, "Calculate Timeout Interval", {16741, 16479, 16742, 16481, 16743, 16484, 16745, 16489, 16740, 16486, 1, 2}},
    };
    // Looser than the loop over the pages: a calculator needs no code preview, and its unlisted
    // ids are not tested for duplicates. The caption must still match exactly.
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // As with the pages, an id that the template lacks is inserted with count 0 and fails
        // against 1.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
    }
}

} // namespace

namespace {

// The sizes the dialogs are given, and the static texts that carry odd spacing.
TEST(QuenmarPageTemplates, SizesAndFixedTexts) {
    CResourceModule module("quenmar-page-sizes-test");
    quenmar::Registry().AddTemplates(module);
    // Width and height are compared exactly. The rows for 16810 and 16809 look alike but differ by
    // one in height, 69 against 68, so they cannot share one entry.
    const struct {
        UINT id;
        int cx, cy;
    } sizes[] = {{16824, 296, 287}, {16825, 296, 287}, {16822, 296, 321}, {16209, 364, 247}, {16279, 512, 312},
                 {16810, 259, 69},  {16809, 259, 68}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.id);
        const DlgTemplate* t = module.FindDialog(s.id);
        ASSERT_NE(t, nullptr);
        // Not fatal, so a dialog wrong in both directions reports its width and its height in the
        // same run.
        EXPECT_EQ(t->cx, s.cx);
        EXPECT_EQ(t->cy, s.cy);
    }
    // Port 4 has no bit 7: its number row starts with blanks.
    const DlgTemplate* port4 = module.FindDialog(16796);
    // Fatal because the items of the template are read through this pointer in the checks that
    // follow.
    ASSERT_NE(port4, nullptr);
    // The blanks and the line break are part of the expected texts. Each text is streamed into its
    // failure, so one run names all the texts that were not found.
    for (const char* text : {"       6     5     4", "3     2     1     0", "P4", "Push-Pull / Open Drain -->",
                             "O- Open Drain\nP - Push-Pull", "Ports 4 Input/Output Mode Selection"})
        EXPECT_NE(dlgcheck::FindText(port4->items, text), nullptr) << text;
    // Guards against the number row of a full eight-bit port, which would label a bit that port 4
    // does not have.
    EXPECT_EQ(dlgcheck::FindText(port4->items, "7     6     5     4"), nullptr);
}

} // namespace
