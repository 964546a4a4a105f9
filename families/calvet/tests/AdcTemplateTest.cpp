// The Calvet ADC0 and "Calculate SAR" dialogs: each control their handlers use is there once,
// none of the burst, accumulator, 12-bit or low-power controls is, and every control lies inside
// its group box.
#include "CalvetView.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void Collect(const std::vector<DlgItem>& items, std::vector<const DlgItem*>& out) {
    for (const DlgItem& item : items) {
        out.push_back(&item);
        Collect(item.children, out);
    }
}

std::vector<const DlgItem*> Items(const DlgTemplate& t, UINT id) {
    std::vector<const DlgItem*> all, found;
    Collect(t.items, all);
    for (const DlgItem* item : all)
        if (item->id == id) found.push_back(item);
    return found;
}

void ExpectInsideGroups(const std::vector<DlgItem>& items) {
    for (const DlgItem& group : items) {
        for (const DlgItem& c : group.children) {
            EXPECT_GE(c.x, group.x) << c.text;
            EXPECT_GE(c.y, group.y) << c.text;
            EXPECT_LE(c.x + c.cx, group.x + group.cx) << c.text;
            EXPECT_LE(c.y + c.cy, group.y + group.cy) << c.text;
        }
        ExpectInsideGroups(group.children);
    }
}

const DlgTemplate& Dialog(UINT id) {
    static CResourceModule module("calvet-adc-test");
    if (!module.FindDialog(20202)) calvet::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(id);
    if (!t) ADD_FAILURE() << "no dialog " << id;
    static const DlgTemplate empty;
    return t ? *t : empty;
}

} // namespace

TEST(CalvetAdcTemplates, Adc0Controls) {
    const DlgTemplate& adc = Dialog(20202);
    EXPECT_EQ(adc.caption, CString("ADC0"));
    for (UINT id : {20166u, 20162u, 20168u, 20190u, 20192u, 20194u, 20196u, 20198u, 20200u, 20208u, 20210u, 20072u,
                    20178u, 20176u, 20174u, 20180u, 20023u, 20186u, 20188u, 20160u, 20164u, 20182u, 20184u, 20034u,
                    20170u, 20172u, 20238u, 19872u})
        EXPECT_EQ(Items(adc, id).size(), 1u) << id;
    // Burst mode, power-up and track times, accumulator, repeat count, shift, 12-bit, low power.
    for (UINT id : {23584u, 23344u, 23347u, 23710u, 23345u, 23346u, 23709u, 23711u})
        EXPECT_TRUE(Items(adc, id).empty()) << id;
    const auto timer3 = Items(adc, 20200);
    ASSERT_EQ(timer3.size(), 1u);
    EXPECT_EQ(timer3[0]->text, CString("on overflow of Timer 3"));
    EXPECT_TRUE(timer3[0]->style & WS_DISABLED);
    EXPECT_EQ(Items(adc, 20196)[0]->text, CString("on overflow of Timer 1"));
    ExpectInsideGroups(adc.items);
}

TEST(CalvetAdcTemplates, CalculateSar) {
    const DlgTemplate& sar = Dialog(20206);
    EXPECT_EQ(sar.caption, CString("Calculate SAR"));
    for (UINT id : {20174u, 19912u, 19916u, UINT(IDOK), UINT(IDCANCEL)}) EXPECT_EQ(Items(sar, id).size(), 1u) << id;
    ASSERT_EQ(Items(sar, 19912).size(), 1u);
    EXPECT_TRUE(Items(sar, 19912)[0]->style & ES_READONLY);
    ExpectInsideGroups(sar.items);
}
