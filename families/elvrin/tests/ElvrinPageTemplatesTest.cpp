// The dialogs of the Elvrin sheets: each has its caption, carries every control its page binds,
// its code preview 11506, and no control id twice; and the texts the pages show.
#include "DialogItemCheck.h"
#include "ElvrinView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 11506;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(ElvrinPageTemplates, EveryControlOnce) {
    CResourceModule module("elvrin-page-templates-test");
    elvrin::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {11665, "Enable Interrupts", {11625, 11631, 11632, 11663, 11634, 11636, 11635, 11633, 11626, 11627, 11628,
                                      11629, 11630, 11820, 11821}},
        {11666, "Interrupt Priority", {11637, 11638, 11664, 11639, 11640, 11641, 11642, 11647, 11646, 11645, 11644,
                                       11643, 11823, 11822}},
        {11667, "INT0/INT1 Configuration", {11648, 11649, 11650, 11651, 11656, 11657, 11655, 11530}},
        {11533, "Internal Oscillator", {11511, 11512, 11513, 11507, 11508, 11509, 11510}},
        {11534, "External Oscillator", {11515, 11516, 11517, 11518, 11519, 11522, 11523, 11524, 11525, 11526, 11527,
                                        11528, 11529, 11514, 11532, 11530, 11512, 11513}},
        {11668, "Timer 0", {11573, 11574, 11575, 11576, 11577, 11578, 11579, 11580, 11585, 11586, 11587, 11581, 11582,
                            11583, 11584, 11607, 11609, 11610, 11591, 11603, 11594, 11602, 11598, 11618, 11652, 11658,
                            11622}},
        {11669, "Timer 1", {11573, 11574, 11575, 11576, 11577, 11578, 11579, 11580, 11585, 11586, 11587, 11600, 11599,
                            11592, 11593, 11605, 11604, 11594, 11595, 11597, 11617, 11618, 11653, 11659, 11621, 11622}},
        {11670, "Timer 2", {11573, 11574, 11588, 11589, 11590, 11614, 11615, 11616, 11611, 11601, 11613, 11612, 11606,
                            11608, 11594, 11654, 11623, 11661, 11619, 11662, 11596, 11660}},
        {11572, "Priority Crossbar", dlgcheck::Join({dlgcheck::Range(11537, 11571), {11520, 11521, 11531, 11786, 11824}})},
        {11747, "PCA0", {11703, 11709, 11706, 11704, 11705, 11710, 11711, 11712, 11713, 11714, 11715, 11726, 11727}},
        {11748, "Module 0", {11716, 11717, 11718, 11719, 11720, 11721, 11722, 11723, 11724, 11755, 11732, 11733, 11730,
                             11731, 11734, 11735, 11725, 11530}},
        {11749, "Module 1", {11716, 11717, 11718, 11719, 11720, 11721, 11722, 11723, 11724, 11755, 11736, 11737, 11730,
                             11731, 11734, 11735, 11725, 11530}},
        {11750, "Module 2/WDT", {11716, 11717, 11718, 11719, 11720, 11721, 11722, 11723, 11724, 11755, 11728, 11729,
                                 11730, 11731, 11734, 11735, 11725, 11530, 11708, 11707}},
        {11811, "ADC0", {11792, 11793, 11790, 11804, 11805, 11806, 11807, 11808, 11809, 11810, 11774, 11772, 11673,
                         11794, 11795, 11796, 11797, 11798, 11799, 11800, 11801, 11802, 11803, 11788, 11791, 11530}},
        {11776, "Comparator0", {11756, 11758, 11759, 11760, 11761, 11762, 11763, 11764, 11765, 11768, 11774, 11775,
                                11772, 11773, 11767, 11757, 11766, 11769, 11770, 11771}},
        {11787, "Reference Control", {11783, 11784, 11785, 11789, 11786, 11530}},
        {11813, "Voltage Regulator", {11814, 11815, 11816, 11817, 11818, 11819}},
        {11782, "Reset Sources", {11777, 11778, 11779, 11780, 11781}},
        {11689, "SMBus", {11674, 11675, 11676, 11677, 11678, 11679, 11680, 11681, 11682, 11683, 11684, 11685, 11686,
                          11687, 11622, 11688, 11673, 11530}},
        {11699, "UART0", {11573, 11574, 11690, 11691, 11692, 11693, 11694, 11695, 11696, 11697, 11698, 11621, 11530}},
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
        {11671, "Calculate Baud Rate", {11620, 11621, 11624, 1, 2}},
        {11672, "Calculate Bit Rate", {11620, 11621, 11624, 1, 2}},
        {11752, "Calculate CEX Frequency", {11741, 11743, 1, 2}},
        {11753, "Duty Cycle", {11745, 1, 2}},
        {11751, "ECI Pin Frequency", {11746, 1, 2}},
        {11812, "Calculate SAR", {11620, 11621, 11624, 1, 2}},
        {11754, "Calculate Timeout Interval", {11620, 11700, 11702, 11701, 11738, 11739, 11740, 11742, 11744, 11624, 1,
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
TEST(ElvrinPageTemplates, BoxTexts) {
    CResourceModule module("elvrin-page-texts-test");
    elvrin::Registry().AddTemplates(module);
    dlgcheck::ExpectTexts(module, {
        {11665, "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
        {11665, "Enable CP0 Falling Interrupt"},
        {11665, "Window Comparison ADC Interrupts"},
        {11666, "Set AD0WINT Priority High"},
        {11666, "Comparator Interrupt Priorities"},
        {11667, "/INT1 Port Pin Selection"},
        {11533, "Enable Internal Oscillator"},
        {11533, "Use Internal Oscillator as SYSCLK"},
        {11533, "Internal Oscillator / 8  (3.0625 MHz)"},
        {11533, "Internal Oscillator / 1  (24.5 MHz)"},
        {11534, "External CMOS / 2 "},
        {11534, "Capacitor Oscillator / 2"},
        {11534, "Use External Oscillator as SYSCLK"},
        {11668, "Enable Timer TH0 (Mode 3 Only)"},
        {11668, "Configure /INT0 Ports"},
        {11669, "Timer 1 Disabled"},
        {11670, "Set Overflow to 25 ms"},
        {11670, "Enable Timer 2 Low Byte Overflow"},
        {11572, "Analog / Digital -->"},
        {11572, "Push-Pull / Open Drain -->"},
        {11572, "Pin Skip -->"},
        {11572, "EXT\nCLK"},
        {11572, "D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"},
        {11747, "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)"},
        {11747, "High to Low Transitions on ECI"},
        {11750, "Watchdog Timer"},
        {11750, "Lock Watchdog Timer Enable"},
        {11750, "Capture on transition of CEX2"},
        {11811, "every write of '1' to AD0BUSY"},
        {11811, "Enable Delayed Tracking Mode"},
        {11776, "Fastest Response Time"},
        {11776, "Lowest Power Consumption"},
        {11787, "Internal Regulator"},
        {11813, "Regulator is shut down in STOP mode"},
        {11813, "OTP Power Controller"},
        {11782, "Enable Comparator 0 as an Active-Low Reset Source"},
        {11782, "Enable VDD Monitor as a Reset Source"},
        {11689, "Configure Timer 2"},
        {11689, "Configure SMBus Bit Rate"},
        {11689, "Timer 2 High Byte Overflow"},
        {11699, "RI0 is set and an interrupt is generated only when the ninth bit is logic 1"},
        {11699, "Configure UART Baud Rate"},
    });
}

// The SAR calculator divides the system clock (this family has no FCLK); the crossbar's CP0A,
// CEX and ECI boxes stand beside their grid rows without a caption of their own.
TEST(ElvrinPageTemplates, SarClockAndCaptionlessCrossbarBoxes) {
    CResourceModule module("elvrin-page-captions-test");
    elvrin::Registry().AddTemplates(module);
    const DlgTemplate* sar = module.FindDialog(11812);
    ASSERT_NE(sar, nullptr);
    EXPECT_NE(dlgcheck::FindText(sar->items, "SYSCLK Frequency"), nullptr);
    EXPECT_EQ(dlgcheck::FindText(sar->items, "FCLK Frequency"), nullptr);
    const DlgTemplate* crossbar = module.FindDialog(11572);
    ASSERT_NE(crossbar, nullptr);
    std::multimap<UINT, const DlgItem*> items;
    dlgcheck::Collect(crossbar->items, items);
    for (UINT id : {11521u, 11531u, 11557u, 11558u, 11559u, 11560u, 11561u}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(items.count(id), 1u);
        EXPECT_STREQ(items.find(id)->second->text.c_str(), "");
    }
}

} // namespace
