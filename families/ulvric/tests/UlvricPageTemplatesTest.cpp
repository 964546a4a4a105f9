// The dialogs of the Ulvric sheets: each has its caption, carries every control its page binds,
// its code preview 12620, and no control id twice.
#include "DialogItemCheck.h"
#include "UlvricView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

constexpr UINT kPreview = 12620;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(UlvricPageTemplates, EveryControlOnce) {
    CResourceModule module("ulvric-page-templates-test");
    ulvric::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {12556, "Enable Interrupts", {12523, 12529, 12530, 12554, 12532, 12534, 12533, 12531, 12524, 12525, 12526,
                                      12527, 12528, 12656, 12655, 12659, 12913}},
        {12557, "Interrupt Priority", {12535, 12536, 12555, 12537, 12538, 12539, 12540, 12545, 12544, 12543, 12542,
                                       12541, 12657, 12658, 12660, 12914}},
        {12558, "INT0/INT1 Configuration", {12546, 12547, 12548, 12549, 12552, 12553, 12551, 12550}},
        {12684, "Reset Sources", {12691, 12693, 12695, 12700, 12701}},
        {12685, "Power-Fail Reset/VDD Monitor", {12696, 12682, 12683}},
        {12795, "Internal Oscillator", {12843, 12846, 12798, 12799, 12800, 12801, 12802, 12803, 12804, 12805}},
        {12796, "External Oscillator", {12808, 12809, 12810, 12811, 12812, 12813, 12814, 12815, 12816, 12817, 12818,
                                        12819, 12820, 12821, 12822, 12807, 12823, 12824, 12550}},
        {12797, "SYSCLK Select", {12829, 12830, 12825, 12826, 12827, 12828, 12806}},
        {12848, "Timer 0", {12852, 12853, 12854, 12855, 12856, 12857, 12858, 12859, 12864, 12865, 12866, 12876, 12873,
                            12898, 12860, 12861, 12862, 12863, 12901, 12880, 12885, 12887, 12888, 12881, 12870}},
        {12849, "Timer 1", {12852, 12853, 12854, 12855, 12856, 12857, 12858, 12859, 12864, 12865, 12866, 12875, 12873,
                            12899, 12878, 12877, 12871, 12872, 12902, 12874, 12882, 12883, 12897, 12895}},
        {12850, "Timer 2", {12852, 12853, 12867, 12868, 12869, 12892, 12893, 12894, 12889, 12879, 12896, 12890, 12891,
                            12886, 12884, 12873, 12900}},
        {12847, "UART0", {12852, 12853, 12908, 12909, 12910, 12911, 12903, 12905, 12904, 12550, 12897, 12906, 12907}},
        {12661, "SPI0", {12673, 12665, 12666, 12667, 12668, 12671, 12672, 12674, 12675, 12676, 12677, 12678, 12669,
                         12679, 12550, 12670, 12680, 12681}},
        {12590, "Priority Crossbar", Join({Range(12592, 12619), Range(12621, 12654), {12591, 12832, 12834, 12836, 12838,
                                                                                      12840, 12842}})},
        {12559, "Port Match", Join({Range(12560, 12575), Range(12915, 12925), {12912}})},
        {12686, "Voltage Reference", {12687, 12688, 12702, 12550, 12692, 12697, 12698, 12699, 12689, 12690, 12694}},
        {12703, "Voltage Regulator", {12704, 12705, 12706}},
        {12713, "ADC0", {12715, 12716, 12723, 12724, 12725, 12726, 12710, 12707, 12708, 12709, 12712, 12711, 12718,
                         12729, 12731, 12730, 12732, 12733, 12720, 12721, 12550, 12737, 12734, 12735, 12727, 12728,
                         12719, 12736, 12722}},
        {12500, "Comparator0", {12501, 12511, 12503, 12504, 12505, 12506, 12507, 12508, 12509, 12510, 12512, 12513,
                                12515, 12514, 12518, 12521, 12522, 12519, 12520, 12502, 12794, 12516, 12517}},
        {12785, "PCA0", {12741, 12747, 12744, 12748, 12749, 12750, 12751, 12752, 12753, 12765, 12764, 12743, 12742}},
        {12786, "Module 0", {12754, 12755, 12756, 12757, 12758, 12759, 12760, 12761, 12762, 12793, 12770, 12771, 12768,
                             12769, 12773, 12772, 12763, 12550}},
        {12787, "Module 1", {12754, 12755, 12756, 12757, 12758, 12759, 12760, 12761, 12762, 12793, 12774, 12775, 12768,
                             12769, 12773, 12772, 12763, 12550}},
        {12788, "Module 2/WDT", {12754, 12755, 12756, 12757, 12758, 12759, 12760, 12761, 12762, 12793, 12766, 12767,
                                 12768, 12769, 12773, 12772, 12763, 12550, 12746, 12745}},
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
    // The calculators: their boxes, OK and Cancel.
    const DialogCase calculators[] = {
        {12851, "Calculate Baud Rate", {12663, 12897, 12664, 1, 2}},
        {12662, "Calculate SCK", {12663, 12670, 12664, 1, 2}},
        {12714, "Calculate SAR", {12663, 12719, 12664, 1, 2}},
        {12791, "Calculate CEX Frequency", {12781, 12779, 1, 2}},
        {12790, "Duty Cycle", {12783, 1, 2}},
        {12789, "ECI Pin Frequency", {12784, 1, 2}},
        {12792, "Calculate Timeout Interval", {12663, 12738, 12739, 12740, 12777, 12778, 12780, 12782, 12776, 12664, 1,
                                               2}},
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

// The texts the pages show, as the family's dialogs have them.
TEST(UlvricPageTemplates, BoxTexts) {
    CResourceModule module("ulvric-page-texts-test");
    ulvric::Registry().AddTemplates(module);
    dlgcheck::ExpectTexts(module, {
        {12556, "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
        {12556, "Enable CP0 Rising Interrupt"},
        {12556, "Enable Port Match Interrupt"},
        {12556, "Enable LIN Interrupt"},
        {12556, "LIN Interrupts"},
        {12557, "Set Voltage Regulator Priority High"},
        {12557, "LIN Interrupt Priority"},
        {12684, "Enable Comparator 0 as an Active-Low Reset Source"},
        {12684, "Enable VDD Monitor as a Reset Source"},
        {12685, "VDD Threshold is set to VRST-HIGH"},
        {12795, "Disable Internal Oscillator"},
        {12795, "Enable Internal Oscillator in Normal Mode / Disable in Suspend Mode"},
        {12795, "Internal Oscillator / 16  (1,531,250 Hz)"},
        {12796, "External CMOS / 2 "},
        {12797, "Output /SYSCLK Divide Value"},
        {12849, "Timer 1 Disabled"},
        {12850, "Two 8 Bit Auto Reload Timers"},
        {12850, "Enable Capture using External Oscillator / 8"},
        {12500, "Enable High Speed Analog Mode"},
        {12713, "Post-Tracking time is equal to:"},
        {12713, "Burst Power Up Time:"},
        {12590, "CNV\nSTR"},
        {12590, "Disable Weak Pull-up"},
    });
}

} // namespace
