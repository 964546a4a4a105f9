// The dialogs of the Lorvin sheets: each has its caption, carries every control its page binds,
// its code preview 26640, and no control id twice.
#include "DialogItemCheck.h"
#include "LorvinView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 26640;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(LorvinPageTemplates, EveryControlOnce) {
    CResourceModule module("lorvin-page-templates-test");
    lorvin::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {26506, "Low Frequency Oscillator Control", {26691, 26684, 26685, 26686, 26687}},
        {26507, "SYSCLK Select", {27095, 27096, 27097, 26695, 27098, 27099, 27100, 27101, 27102, 27103, 27104, 27105}},
        {26509, "Interrupt Enables", {26717, 26718, 26719, 26720, 26721, 26722, 26723, 26724, 26725, 26726, 27107,
                                      26727, 26728, 26729, 26730, 26731, 27060}},
        {26510, "Interrupt Priority", {27053, 27054, 27047, 27049, 27056, 27048, 27046, 27044, 27050, 27051, 27108,
                                       27055, 27052, 27043, 27045, 27112, 27113, 27114}},
        {26511, "INT0/INT1 Configuration", {26732, 26733, 26734, 26735, 26811, 26813, 26783, 26781}},
        {26513, "Reset Sources", {26738, 26779, 26778, 26741, 26740}},
        {26514, "Power-Fail Reset/VDD Monitor", {26742}},
        {4398, "Watchdog Timer", {4515, 4516, 4517}},
        {26512, "Reference Control", {27089, 27090, 27091, 27092, 26812, 26781, 27117, 27118, 26736, 27119, 27120}},
        {26528, "SMBus0", {26865, 26866, 26867, 26868, 26869, 26875, 26876, 26877, 26878, 26611, 26997, 26998, 26612,
                           26613, 26614, 26615, 26616, 26617, 26618, 27094, 26871, 26873, 26874, 26781, 26802, 26870,
                           26872, 26882, 26697}},
        {26504, "UART0", {26621, 26622, 26674, 26675, 26676, 26677, 26678, 26679, 26680, 26781, 26693, 26756, 26780}},
        {26515, "SPI0", {26751, 26743, 26744, 26745, 26746, 26749, 26750, 26752, 26753, 26754, 26755, 26757, 26747,
                         26758, 26781, 26748, 26759, 26786}},
        {26517, "Comparator0", {26764, 26766, 26767, 26768, 26769, 26770, 26771, 26772, 26773, 26777, 26774, 26775,
                                26765, 26776, 26793, 26787, 26794, 26788, 26782, 26784, 26785, 27083, 27082}},
        {26549, "Comparator1", {26764, 26766, 26767, 26768, 26769, 26770, 26771, 26772, 26773, 26777, 26774, 26775,
                                27109, 26776, 26793, 26787, 26794, 26788, 27110, 27111, 26785, 27083, 27082}},
        {26518, "ADC0", {26789, 26604, 26608, 26605, 27121, 26791, 26806, 26807, 26808, 26809, 26810, 26792, 26795,
                         26796, 26797, 26790, 26600, 26603, 26601, 26610, 27136, 27137, 26609, 26602, 26606, 26607,
                         26793, 26787, 26781, 26802, 26799, 26800, 26798, 26804, 26805, 26663, 26665}},
        {26500, "Timer 0", {26621, 26622, 26623, 26624, 26625, 26626, 26627, 26628, 26633, 26634, 26635, 26647,
                            26760, 26643, 26629, 26630, 26631, 26632, 26814, 26651, 26656, 26658, 26659, 26652, 26639,
                            26697, 26682}},
        {26501, "Timer 1", {26621, 26622, 26623, 26624, 26625, 26626, 26627, 26628, 26633, 26634, 26635, 26646,
                            26761, 26643, 26649, 26648, 26641, 26642, 26815, 26644, 26653, 26654, 26693, 26681, 26697,
                            26682}},
        {26502, "Timer 2", {26621, 26622, 26636, 26637, 26638, 26671, 26672, 26673, 26650, 26763, 26643, 26660, 26661,
                            26662, 26657, 26655, 26689, 26700, 26683, 26880, 26881}},
        {26503, "Timer 3", {26621, 26622, 26993, 26994, 26995, 26996, 26989, 26990, 26689, 26879, 26645, 26664, 26762,
                            26643, 26666, 26667, 26668, 26669, 26670}},
        {26521, "PCA0", {26831, 26837, 26845, 26846, 26834, 26619, 26832, 26833, 26838, 26839, 26840, 26841, 26842,
                         26843, 27084, 27085}},
        {26523, "Module 0", {27003, 27004, 27005, 27006, 27007, 27008, 27009, 27010, 27011, 27012, 27013, 27014, 26850,
                             26854, 26853, 26849, 26851, 26852, 26844, 26781, 26884, 26620, 27086, 27127, 27128, 27131,
                             27132}},
        {26524, "Module 1", {27003, 27004, 27005, 27006, 27007, 27008, 27009, 27010, 27011, 27012, 27013, 27014, 26850,
                             26854, 26853, 26849, 26855, 26856, 26844, 26781, 26884, 26620, 27087, 27127, 27129, 27131,
                             27134}},
        {26522, "Module 2", {27003, 27004, 27005, 27006, 27007, 27008, 27009, 27010, 27011, 27012, 27013, 27014, 26850,
                             26854, 26853, 26849, 26847, 26848, 26844, 26781, 26884, 26620, 27088, 27127, 27130, 27133,
                             27135}},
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
    // The calculators: their boxes, "Change Clock Frequency" where they have it, OK and Cancel.
    const DialogCase calculators[] = {{26516, "Calculate SCK", {26692, 26748, 26698, 1, 2}},
                                      {26519, "Calculate SAR", {26692, 26795, 26698, 1, 2}},
                                      {26508, "Calculate Baud Rate", {26692, 26693, 26698, 1, 2}},
                                      {26529, "Calculate Bit Rate", {26692, 26693, 26698, 1, 2}},
                                      {26526, "Calculate CEX Frequency", {26862, 26861, 1, 2}},
                                      {26527, "Duty Cycle", {26864, 1, 2}},
                                      {26530, "ECI Pin Frequency", {26883, 1, 2}}};
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        for (UINT id : c.controls) EXPECT_EQ(dlgcheck::IdCounts(*t)[id], 1u) << "control " << id;
    }
}

// The clock radios of the split timers, top to bottom with their captions: SYSCLK first, and
// TL3's unbound "Low Frequency Oscillator / 8" last; TH3 has no external clock.
TEST(LorvinPageTemplates, SplitTimerClockRadiosInOrder) {
    CResourceModule module("lorvin-timer-radios-test");
    lorvin::Registry().AddTemplates(module);
    struct Radio {
        UINT id;
        const char* caption;
    };
    struct GroupCase {
        UINT dialog;
        std::vector<Radio> radios;
    };
    const GroupCase cases[] = {
        {26502, {{26636, "SYSCLK"}, {26637, "SYSCLK / 12"}, {26638, "External Oscillator / 8"}}},
        {26502, {{26671, "SYSCLK"}, {26672, "SYSCLK / 12"}, {26673, "External Oscillator / 8"}}},
        {26503,
         {{26993, "SYSCLK"}, {26994, "SYSCLK / 12"}, {26995, "External Oscillator / 8"},
          {26996, "Low Frequency Oscillator / 8"}}},
        {26503, {{26989, "SYSCLK"}, {26990, "SYSCLK / 12"}}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.radios.front().id);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(t->items, items);
        int y = -1;
        for (const Radio& r : c.radios) {
            auto it = items.find(r.id);
            ASSERT_NE(it, items.end()) << r.id;
            EXPECT_EQ(std::string(it->second->text.c_str()), r.caption) << r.id;
            EXPECT_GT(it->second->y, y) << r.id;
            y = it->second->y;
        }
    }
}

} // namespace
