// The dialogs of the Ambrek sheets: each has its caption, carries every control its page binds,
// its code preview 10510, and no control id twice.
#include "AmbrekView.h"
#include "DialogItemCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

constexpr UINT kPreview = 10510;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(AmbrekPageTemplates, EveryControlOnce) {
    CResourceModule module("ambrek-page-templates-test");
    ambrek::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {10504, "Enable Interrupts", Join({Range(10546, 10559), {10561, 10713, 10714}})},
        {10505, "Interrupt Priority", Join({{10560}, Range(10562, 10574), {10715, 10716}})},
        {10506, "INT0/INT1 Configuration", {10575, 10576, 10577, 10578, 10692, 10696, 10633, 10636}},
        {10508, "Reset Sources", {10583, 10585, 10586, 10619, 10620}},
        {10509, "Power-Fail Reset/VDD Monitor", {10587}},
        {10830, "SMBus", Join({Range(10906, 10919), Range(10758, 10764), {10757, 10934, 10935, 10860, 10843, 10923,
                                                                           10633}})},
        {10511, "SPI0", Join({Range(10588, 10600), {10602, 10603, 10604, 10642, 10633}})},
        // The oscillator pages: enable, dividers, "Use ... as SYSCLK" and the clock speed.
        {10501, "Internal High Frequency Oscillator", Join({{10526, 10527, 10530}, Range(10522, 10525)})},
        {10502, "Internal Low Frequency Oscillator", Join({{10528, 10527, 10530}, Range(10522, 10525)})},
        {10503, "External Oscillator", Join({Range(10532, 10545), {10527, 10530, 10633, 10699}})},
        {10775, "Timer 0", Join({Range(10767, 10774), {10784, 10785, 10786, 10797, 10777, 10779, 10781, 10782, 10801,
                                                       10807, 10810, 10811, 10790, 10802, 10837, 10843, 10793, 10846,
                                                       10870}})},
        {10776, "Timer 1", Join({Range(10767, 10774), {10784, 10785, 10786, 10796, 10799, 10798, 10791, 10792, 10794,
                                                       10803, 10805, 10836, 10837, 10840, 10843, 10793, 10847, 10871}})},
        {10778, "Timer 2", {10767, 10768, 10787, 10788, 10789, 10833, 10834, 10835, 10812, 10800, 10839, 10813, 10814,
                            10808, 10806, 10838, 10922, 10844, 10921, 10793, 10849}},
        {10780, "Timer 3", Join({Range(10926, 10933), {10767, 10768, 10819, 10817, 10839, 10821, 10823, 10825, 10827,
                                                       10795, 10920, 10722, 10718, 10720, 10793, 10848}})},
        {10751, "Priority Crossbar", Join({Range(10621, 10630), {10632, 10634, 10637, 10639, 10641, 10643, 10645,
                                                                 10647, 10648, 10650, 10666, 10674, 10675, 10676},
                                             Range(10649, 10665), Range(10667, 10673), Range(10679, 10691),
                                             {10693, 10695, 10697, 10698}})},
        {10734, "Port Match", Range(10735, 10750)},
        {10816, "PCA0", Join({{10872, 10878, 10875, 10765, 10873, 10874, 10886, 10887}, Range(10879, 10884)})},
        // The module pages: modes, output line, compare bytes, CEX text, Configure Port I/O, CCF, match.
        {10822, "Module 0", Join({Range(10936, 10947), {10892, 10893, 10891, 10895, 10894, 10890, 10885, 10633, 10925,
                                                        10766}})},
        {10824, "Module 1", Join({Range(10936, 10947), {10896, 10897, 10891, 10895, 10894, 10890, 10885, 10633, 10925,
                                                        10766}})},
        {10820, "Module 2/WDT", Join({Range(10936, 10947), {10888, 10889, 10891, 10895, 10894, 10890, 10885, 10633,
                                                            10925, 10766, 10877, 10876}})},
        {10804, "ADC0", Join({Range(10850, 10869), {10729, 10731, 10732, 10677, 10644, 10633, 10815, 10818}})},
        {10513, "Comparator0", Join({Range(10605, 10618), {10677, 10678, 10644, 10646, 10635, 10638, 10640}})},
        {10514, "IDA0", Join({Range(10700, 10712), {10633}})},
        {10507, "Reference Control", {10579, 10580, 10581, 10582, 10584, 10724, 10726, 10727, 10694, 10633}},
        {10756, "Voltage Regulator", {10752, 10753, 10754, 10755, 10948, 10949}},
        {10500, "UART0", Join({Range(10515, 10521), {10767, 10768, 10840, 10601, 10631, 10633}})},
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
    // The calculators: SYSCLK box, wanted rate, "Change Clock Frequency", OK and Cancel.
    const DialogCase calculators[] = {
        {10512, "Calculate SCK", {10529, 10960, 10531, 1, 2}},
        {10783, "Calculate Baud Rate", {10529, 10960, 10531, 1, 2}},
        {10831, "Calculate Bit Rate", {10529, 10960, 10531, 1, 2}},
        {10809, "Calculate SAR", {10529, 10960, 10531, 1, 2}},
        // The PCA calculators (their value boxes are ours).
        {10828, "Calculate CEX Frequency", {10961, 10962, 1, 2}},
        {10829, "Duty Cycle", {10963, 1, 2}},
        {10832, "ECI Pin Frequency", {10964, 1, 2}},
        {10826, "Calculate Timeout Interval", {10529, 10841, 10842, 10845, 10898, 10899, 10900, 10901, 10902, 10531, 1, 2}},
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

namespace {

// Timer 3's L-F oscillator texts under its byte radios make its page taller and wider; the other
// timer pages grow with it, so every page of the sheet fills the sheet and ends its preview at
// the same place.
TEST(AmbrekPageTemplates, TimerPagesShareTheirSize) {
    CResourceModule module("ambrek-timer-heights-test");
    ambrek::Registry().AddTemplates(module);
    const DlgTemplate* timer3 = module.FindDialog(10780);
    ASSERT_NE(timer3, nullptr);
    for (UINT id : {10775u, 10776u, 10778u}) {
        const DlgTemplate* t = module.FindDialog(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cy, timer3->cy) << "dialog " << id;
        EXPECT_EQ(t->cx, timer3->cx) << "dialog " << id;
    }
}

} // namespace

namespace {

// Timer 3's L-F oscillator texts: 10718 under the TL3 radios, 10720 under the TH3 radios, each in
// its byte's clock group and below its last radio.
TEST(AmbrekPageTemplates, Timer3LowFrequencyTextsUnderTheirRadios) {
    CResourceModule module("ambrek-timer3-lf-test");
    ambrek::Registry().AddTemplates(module);
    const DlgTemplate* timer3 = module.FindDialog(10780);
    ASSERT_NE(timer3, nullptr);
    struct Case {
        const char* group;
        UINT lastRadio, text;
    };
    for (const Case& c : {Case{"Clock Source (TL3 in Mode 2)", 10933, 10718}, Case{"TH3 Clock Source", 10929, 10720}}) {
        SCOPED_TRACE(c.group);
        const DlgItem* group = dlgcheck::FindText(timer3->items, c.group);
        ASSERT_NE(group, nullptr);
        const DlgItem *radio = nullptr, *text = nullptr;
        for (const DlgItem& child : group->children) {
            if (child.id == c.lastRadio) radio = &child;
            if (child.id == c.text) text = &child;
        }
        ASSERT_NE(radio, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_GE(text->y, radio->y + radio->cy);
        EXPECT_TRUE(dlgcheck::Inside(*text, *group));
        // Two lines, the longest "Divider = 8: NOT Configured Properly".
        EXPECT_GE(text->cy, 16);
        EXPECT_GE(text->cx, 124);
    }
}

} // namespace
