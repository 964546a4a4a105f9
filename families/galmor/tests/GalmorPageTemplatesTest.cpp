// The dialogs of the Galmor sheets: each has its caption, carries every control its page binds,
// its code preview 22955, and no control id twice.
#include "DialogItemCheck.h"
#include "GalmorView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 22955;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

void CheckDialogs(const CResourceModule& module, std::initializer_list<DialogCase> cases, bool preview) {
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        if (!preview) continue;
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
}

TEST(GalmorPageTemplates, EveryControlOnce) {
    CResourceModule module("galmor-page-templates-test");
    galmor::Registry().AddTemplates(module);
    CheckDialogs(module,
                 {
                     {22658, "Enable Interrupts", {22910, 22917, 22943, 22918, 22921, 22920, 22911, 22912, 22913,
                                                   22914, 22915, 22916, 22945, 22946}},
                     {22660, "Interrupt Priority", {22924, 22944, 22926, 22928, 22931, 22937, 22936, 22935, 22934,
                                                    22933, 22932, 22947, 22948}},
                     {22662, "INT0/INT1 Configuration", {22765, 22766, 22767, 22768, 22823, 22825, 22807, 22742}},
                     {22704, "Reset Sources", {22777, 22775, 22780}},
                     {22706, "Power-Fail Reset/VDD Monitor", {22779}},
                     {22668, "Internal H-F Oscillator", {22741, 22736, 22737, 22738, 22739}},
                     {22714, "Internal L-F Oscillator", {22741, 22736, 22737, 22738, 22739}},
                     {22670, "External Oscillator", {22750, 22751, 22752, 22753, 22754, 22755, 22756, 22757, 22758,
                                                     22759, 22760, 22761, 22762, 22763, 22764, 22748, 22742, 22826,
                                                     22827}},
                     {22674, "USB Clock Source", {22885, 22886, 22887, 22888, 22889, 22890, 22503, 22893, 22891,
                                                  22892, 22745}},
                     {22712, "SYSCLK Select", {22899, 22900, 22901, 22902, 22904, 22500, 22501, 22742, 22502, 22745}},
                     {22702, "Voltage Regulator", {22894, 22895, 22898}},
                     {22680, "Prefetch Engine", {22907, 22905, 22906}},
                     {22696, "EMI0", {22626, 22627, 22628, 22629, 22716, 22718, 22720, 22722, 22724, 22726}},
                     {22583, "Timer 0", {22626, 22627, 22628, 22629, 22630, 22631, 22632, 22633, 22638, 22639,
                                         22640, 22634, 22635, 22636, 22637, 22667, 22671, 22673, 22644, 22659,
                                         22647, 22657, 22651, 22723, 22729, 22732, 22776}},
                     {22585, "Timer 1", {22626, 22627, 22628, 22629, 22630, 22631, 22632, 22633, 22638, 22639,
                                         22640, 22653, 22652, 22645, 22646, 22663, 22661, 22721, 22723, 22647,
                                         22648, 22650, 22728, 22729, 22733, 22778}},
                     {22587, "Timer 2", {22626, 22627, 22675, 22655, 22727, 22522, 22524, 22705, 22707, 22708,
                                         22641, 22642, 22643, 22677, 22679, 22669, 22665, 22725, 22822, 22647,
                                         22730, 22821, 22735}},
                     {22589, "Timer 3", {22626, 22627, 22685, 22682, 22727, 22522, 22524, 22693, 22695, 22697,
                                         22699, 22701, 22703, 22686, 22688, 22689, 22691, 22649, 22647, 22820,
                                         22734}},
                     {22581, "UART0", {22626, 22627, 22709, 22710, 22711, 22713, 22715, 22719, 22717, 22742,
                                       22728, 22731, 22740}},
                     {22526, "UART1", {22556, 22544, 22546, 22558, 22560, 22532, 22568, 22570, 22572, 22574,
                                       22566, 22542, 22534, 22536, 22538, 22540, 22548, 22550, 22552, 22554,
                                       22562, 22564, 22719, 22717, 22742, 22728, 22528, 22530, 22576}},
                     {22676, "SMBus", {22866, 22867, 22868, 22869, 22870, 22876, 22877, 22878, 22879, 22874,
                                       22872, 22875, 22742, 22729, 22880, 22819, 22873, 22871, 22610, 22620,
                                       22621, 22611, 22612, 22613, 22614, 22615, 22616, 22617}},
                     {22664, "SPI0", {22781, 22782, 22783, 22784, 22787, 22788, 22789, 22790, 22791, 22792,
                                      22793, 22794, 22785, 22795, 22742, 22786, 22796, 22808}},
                     {22603, "Priority Crossbar",
                      {22797, 22798, 22799, 22800, 22802, 22810, 22811, 22812, 22813, 22814, 22815, 22956, 22803,
                       22804, 22517, 22519, 22520, 22521, 22523, 22525, 22527, 22529, 22531, 22533,
                       22535, 22537, 22539, 22541, 22543, 22545, 22506, 22507, 22508, 22509, 22510, 22511, 22512,
                       22513, 22514, 22515, 22516, 22518, 22547, 22549, 22551, 22553, 22571, 22573, 22575, 22577,
                       22578, 22579, 22580, 22582, 22584, 22586, 22588, 22590, 22591, 22592, 22593, 22594}},
                     {22678, "Ports 2 Input/Output", {22595}},
                     {22681, "PCA0", {22828, 22832, 22831, 22618, 22833, 22834, 22835, 22836, 22837, 22838, 22848,
                                      22849, 22829, 22830}},
                     {22683, "Module 0", {22839, 22840, 22841, 22842, 22843, 22844, 22845, 22622, 22623, 22624,
                                          22625, 22846, 22851, 22855, 22854, 22850, 22903, 22619, 22742, 22847,
                                          22852, 22853}},
                     {22684, "Module 1", {22839, 22846, 22850, 22903, 22619, 22742, 22847, 22856, 22857}},
                     {22687, "Module 2", {22839, 22840, 22841, 22842, 22843, 22844, 22845, 22622, 22623, 22624,
                                          22625, 22846, 22851, 22855, 22854, 22850, 22903, 22619, 22742, 22847,
                                          22882, 22883, 22504, 22505}},
                 },
                 true);
    // The rate calculators: their boxes, Change Clock Frequency, OK and Cancel.
    CheckDialogs(module,
                 {
                     {22654, "Calculate Baud Rate", {22743, 22728, 22747, 1, 2}},
                     {22656, "Calculate Bit Rate", {22743, 22728, 22747, 1, 2}},
                     {22666, "Calculate SCK", {22743, 22786, 22747, 1, 2}},
                     {22698, "Calculate CEX Frequency", {22864, 22862, 1, 2}},
                     {22692, "Duty Cycle", {22865, 1, 2}},
                     {22690, "ECI Pin Frequency", {22881, 1, 2}},
                     {22694, "Calculate Timeout Interval", {22743, 22744, 22746, 22749, 22859, 22860, 22861, 22863,
                                                            22858, 22747, 1, 2}},
                 },
                 false);
}

// The P2.0 button sets the output mode: it stands on the "Push-Pull / Open Drain -->" row, not
// on the "Analog / Digital -->" row above it.
TEST(GalmorPageTemplates, PortTwoButtonOnTheOutputModeRow) {
    CResourceModule module("galmor-port-two-test");
    galmor::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(22678);
    ASSERT_NE(t, nullptr);
    std::multimap<UINT, const DlgItem*> items;
    dlgcheck::Collect(t->items, items);
    ASSERT_EQ(items.count(22595), 1u);
    const DlgItem& button = *items.find(22595)->second;
    const DlgItem* output = dlgcheck::FindText(t->items, "Push-Pull / Open Drain -->");
    const DlgItem* input = dlgcheck::FindText(t->items, "Analog / Digital -->");
    ASSERT_NE(output, nullptr);
    ASSERT_NE(input, nullptr);
    auto middle = [](const DlgItem& i) { return i.y + i.cy / 2; };
    EXPECT_LE(std::abs(middle(button) - middle(*output)), 2);
    EXPECT_GT(std::abs(middle(button) - middle(*input)), 4);
}

} // namespace
