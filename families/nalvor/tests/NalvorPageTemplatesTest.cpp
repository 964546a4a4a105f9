// The dialogs of the Nalvor sheets: each has its caption, carries every control its page binds,
// its code preview 4025, and no control id twice.
#include "DialogItemCheck.h"
#include "NalvorView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 4025;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(NalvorPageTemplates, EveryControlOnce) {
    CResourceModule module("nalvor-page-templates-test");
    nalvor::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {4352, "Enable Interrupts", {4084, 4089, 4085, 4090, 4086, 4091, 4087, 4092, 4095, 4096, 4094, 4093, 4101,
                                     4102, 4097, 4088, 4103, 4099, 4100, 4104, 4106, 4098, 4105, 4603}},
        {4353, "Interrupt Priority", {4447, 4442, 4448, 4440, 4414, 4444, 4418, 4425, 4437, 4438, 4420, 4422, 4424,
                                      4427, 4445, 4429, 4446, 4435, 4430, 4434, 4416, 4432, 4604}},
        {4443, "EMI0", {4008, 4009, 4010, 4011, 4594, 4595, 4593, 4596, 4597, 4599, 4600}},
        {4392, "DMA0", {4008, 4009, 4509, 4510, 4512, 4511, 4505, 4506, 4507, 4508, 4144}},
        {4346, "Internal Oscillator", {4056, 4057, 4061, 4052, 4053, 4054, 4055}},
        {4347, "External Oscillator", {4069, 4070, 4071, 4072, 4073, 4074, 4075, 4076, 4077, 4078, 4079, 4080, 4081,
                                       4082, 4083, 4057, 4061, 4066}},
        {4394, "Reset Sources", {4223, 4109, 4147, 4146, 4112, 4111}},
        {4398, "Watchdog Timer", {4515, 4516, 4517, 4058, 4067}},
        {4358, "Comparator 0", {4132, 4134, 4135, 4136, 4137, 4138, 4139, 4140, 4141, 4145, 4142, 4143, 4133, 4144,
                                4467, 4468, 4163, 4167}},
        {4359, "Comparator 1", {4132, 4134, 4138, 4145, 4142, 4143, 4470, 4144, 4467, 4468, 4469, 4167}},
        {4360, "Comparator 2", {4132, 4134, 4138, 4145, 4142, 4143, 4471, 4144, 4467, 4468, 4472, 4167}},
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
}

// Each priority box stands where its enable box stands.
TEST(NalvorPageTemplates, PriorityBoxesStandWhereTheirEnableBoxesStand) {
    CResourceModule module("nalvor-interrupt-places-test");
    nalvor::Registry().AddTemplates(module);
    const DlgTemplate* enable = module.FindDialog(4352);
    const DlgTemplate* priority = module.FindDialog(4353);
    ASSERT_TRUE(enable && priority);
    std::multimap<UINT, const DlgItem*> enableItems, priorityItems;
    dlgcheck::Collect(enable->items, enableItems);
    dlgcheck::Collect(priority->items, priorityItems);
    const std::pair<UINT, UINT> pairs[] = {{4089, 4447}, {4085, 4442}, {4091, 4414}, {4098, 4416}, {4092, 4418},
                                           {4093, 4420}, {4102, 4424}, {4105, 4432}, {4106, 4434}, {4088, 4445},
                                           {4097, 4427}, {4100, 4435}, {4094, 4438}, {4603, 4604}};
    for (const auto& [e, p] : pairs) {
        SCOPED_TRACE(e);
        ASSERT_EQ(enableItems.count(e), 1u);
        ASSERT_EQ(priorityItems.count(p), 1u);
        const DlgItem& a = *enableItems.find(e)->second;
        const DlgItem& b = *priorityItems.find(p)->second;
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
    }
}

} // namespace
