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
        {26532, "Port Match", {26961, 26962, 26963, 26964, 26965, 26966, 26967, 26968, 26969, 26970, 26971, 26972,
                               26973, 26974, 26975, 26976, 26977, 26978, 26985, 26986, 26987, 26988}},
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
    // The timer and CEX calculators are 259 x 68.
    for (UINT id : {26508u, 26529u, 26526u}) {
        const DlgTemplate* t = module.FindDialog(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cx, 259) << id;
        EXPECT_EQ(t->cy, 68) << id;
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

// The group boxes of a dialog, each with the controls it holds, and its fixed texts.
struct GroupCase {
    const char* caption;
    Ids controls;
};
struct LayoutCase {
    UINT id;
    int cx, cy; // 0: any size
    std::vector<GroupCase> groups; // every group of the dialog
    std::vector<const char*> texts;
};

void CollectGroups(const std::vector<DlgItem>& items, std::vector<const DlgItem*>& out) {
    for (const DlgItem& i : items) {
        if (i.IsGroupBox()) out.push_back(&i);
        CollectGroups(i.children, out);
    }
}

TEST(LorvinPageTemplates, GroupsSizesAndTexts) {
    CResourceModule module("lorvin-page-layout-test");
    lorvin::Registry().AddTemplates(module);
    const LayoutCase cases[] = {
        {26518,
         477,
         347,
         {{"ADC Enable", {26789}},
          {"Bit Mode", {26604, 26608}},
          {"Delayed Tracking Mode Enable", {26605}},
          {"Common mode buffer", {27121}},
          {"Start of Conversion Mode", {26791, 26806, 26807, 26808, 26809, 26810, 26792}},
          {"SAR Conversion Clock", {26795, 26796, 26797}},
          {"Burst Mode", {26790, 26600, 26603, 26601}},
          {"Power Control", {26610, 27136, 27137}},
          {"Accumulator Enable", {26609}},
          {"Accumulator Shift and Justify", {26602}},
          {"Internal Amplifier Gain", {26606, 26607}},
          {"ADC MUX Selection", {26793, 26787, 26781, 26802}},
          {"ADC Interrupt", {26799, 26800, 26798}},
          {"Programmable Window Detector", {26804, 26805, 26663, 26665}}},
         {"ADC conversion initiated:", "and lasts 3 SARs clocks, followed by conversion.", "Hz", "AD0SC Value (Hex)",
          "Burst Power Up Time:", "Burst Track Time:", "Burst Mode Power Up Time", "Bias Power Select",
          "(when Burst Mode is Disabled)", "Input:", "High  :  Low", "Greater Than:", "Less Than:"}},
        {26528,
         0,
         0,
         {{"SMBus0 Enable", {26865}},
          {"SMBus0 Slave Inhibit", {26866}},
          {"SDA Extended Setup and Hold Times", {26867}},
          {"Timeout Detection", {26868, 26869, 26871, 26802}},
          {"SMBus0 on the Crossbar", {26870, 26781}},
          {"SMBus0 Interrupt", {26872, 26874}},
          {"SMBus0 Clock Source Select", {26875, 26876, 26877, 26878, 26697, 26882, 26873}},
          {"SMBus0 Slave Address", {26611, 26997, 26998, 26612, 26613, 26614, 26615, 26616, 26617, 26618}},
          {"Timing and Pin Control", {27094}}},
         {"Bit Rate from Clock Source:", "Hz", "Slave Address(es):"}},
        {26519, 0, 0, {{"SYSCLK Frequency", {26692}}, {"Target SAR Frequency", {26795}}}, {"Hz"}},
        {26516, 0, 0, {{"SYSCLK Frequency", {26692}}, {"Target SCK Frequency", {26748}}}, {"Hz"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        if (c.cx) {
            EXPECT_EQ(t->cx, c.cx);
            EXPECT_EQ(t->cy, c.cy);
        }
        std::vector<const DlgItem*> groups;
        CollectGroups(t->items, groups);
        EXPECT_EQ(groups.size(), c.groups.size());
        for (const GroupCase& g : c.groups) {
            SCOPED_TRACE(g.caption);
            const DlgItem* group = dlgcheck::FindText(t->items, g.caption);
            ASSERT_NE(group, nullptr);
            EXPECT_TRUE(group->IsGroupBox());
            std::multimap<UINT, const DlgItem*> inside;
            dlgcheck::Collect(group->children, inside);
            for (UINT id : g.controls) EXPECT_EQ(inside.count(id), 1u) << "control " << id;
        }
        for (const char* text : c.texts) EXPECT_NE(dlgcheck::FindText(t->items, text), nullptr) << text;
    }
    // Each "Configure Port I/O" of the INT0/INT1 page under its pin list.
    {
        const DlgTemplate* t = module.FindDialog(26511);
        ASSERT_NE(t, nullptr);
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(t->items, items);
        for (auto [list, button] : {std::pair<UINT, UINT>{26811, 26783}, {26813, 26781}}) {
            SCOPED_TRACE(button);
            ASSERT_EQ(items.count(list), 1u);
            ASSERT_EQ(items.count(button), 1u);
            EXPECT_GE(items.find(button)->second->y, items.find(list)->second->y + items.find(list)->second->cy);
        }
    }
    // The calculators show the clock on top, greyed, and the target below it.
    for (UINT id : {26519u, 26516u}) {
        SCOPED_TRACE(id);
        const DlgTemplate* t = module.FindDialog(id);
        ASSERT_NE(t, nullptr);
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(t->items, items);
        ASSERT_EQ(items.count(26692), 1u);
        EXPECT_TRUE(items.find(26692)->second->style & WS_DISABLED);
        const DlgItem* clock = dlgcheck::FindText(t->items, "SYSCLK Frequency");
        const DlgItem* target = dlgcheck::FindText(t->items, id == 26519 ? "Target SAR Frequency" : "Target SCK Frequency");
        ASSERT_TRUE(clock && target);
        EXPECT_LT(clock->y, target->y);
    }
}

} // namespace
