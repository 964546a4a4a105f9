// The dialogs of the Nalvor sheets: each has its caption, carries every control its page binds,
// its code preview 4025, and no control id twice.
#include "DialogItemCheck.h"
#include "NalvorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 4025;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
    bool page = true; // a property page, with the code preview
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
        {4388, "UART0", {4008, 4009, 4010, 4011, 4047, 4482, 4483, 4484, 4485, 4495, 4496, 4497, 4498, 4486, 4488,
                         4050, 4051, 4487, 4491, 4492, 4493, 4494, 4490, 4048, 4489, 4161}},
        {4386, "UART1", {4008, 4009, 4047, 4059, 4499, 4043, 4044, 4045, 4046, 4126, 4048, 4159, 4161}},
        {4419, "SMBus", {4326, 4327, 4226, 4330, 4328, 4331, 4333, 4529, 4065, 4334, 4336, 4332, 4329, 4161}},
        {4350, "SPI0", {4121, 4113, 4114, 4115, 4116, 4119, 4120, 4129, 4128, 4122, 4123, 4124, 4125, 4118, 4117,
                        4127, 4169, 4161}},
        {4345, "Priority Crossbar", {4148, 4149, 4150, 4151, 4156, 4190, 4191, 4192, 4201, 4202, 4203, 4337, 4194, 4152,
                                     4189, 4205, 4195, 4213, 4197, 4215, 4207, 4217, 4208, 4219, 4210, 4221, 4153,
                                     4223, 4171, 4172, 4173, 4175, 4187, 4198, 4199, 4200, 4174, 4176, 4177, 4178,
                                     4179, 4180, 4181, 4182, 4229, 4231, 4233, 4234, 4235, 4236, 4237, 4239, 4241,
                                     4242, 4244, 4246, 4248, 4249, 4250, 4251, 4255, 4258, 4260, 4262, 4265, 4268,
                                     4271, 4273, 4275, 4277, 4279, 4282, 4284, 4285, 4286, 4288, 4598, 4602, 4154,
                                     4155, 4377, 4379, 4383, 4381, 4385}},
        {4441, "Ports 4/5/6/7 Output", {4574, 4575, 4576, 4254, 4257, 4259, 4261, 4264, 4267, 4270, 4272, 4582, 4583,
                                        4584, 4585, 4586, 4587, 4588, 4589, 4274, 4276, 4278, 4281, 4283, 4590,
                                        4591, 4592}},
        {4348, "Timer 0", {4008, 4009, 4010, 4011, 4012, 4013, 4014, 4015, 4020, 4021, 4022, 4031, 4028, 4016, 4017,
                           4018, 4019, 4034, 4038, 4039, 4040, 4035, 4024, 4130, 4252}},
        {4349, "Timer 1", {4008, 4009, 4010, 4011, 4012, 4013, 4014, 4015, 4020, 4021, 4022, 4030, 4028, 4033, 4032,
                           4026, 4027, 4029, 4036, 4037, 4131, 4256, 4062, 4504, 4049}},
        {4351, "Timer 2", {4008, 4009, 4389, 4391, 4020, 4021, 4022, 4023, 4401, 4405, 4403, 4449, 4450, 4409, 4028,
                           4387, 4411, 4063, 4393, 4395, 4397, 4399, 4059, 4049}},
        {4355, "Timer 3", {4008, 4009, 4389, 4391, 4020, 4021, 4022, 4023, 4401, 4405, 4403, 4451, 4452, 4453, 4028,
                           4454, 4411, 4063, 4462, 4463, 4464, 4465, 4059, 4049}},
        {4357, "Timer 4", {4008, 4009, 4389, 4391, 4020, 4021, 4022, 4023, 4401, 4405, 4403, 4461, 4459, 4460, 4028,
                           4466, 4411, 4063, 4455, 4456, 4457, 4458, 4059, 4049, 4500, 4501}},
        {4390, "Calculate Baud Rate", {4058, 4059, 4502, 4503, 4067, IDOK, IDCANCEL}, false},
        {4396, "Calculate Square Wave Frequency", {4058, 4063, 4067, IDOK, IDCANCEL}, false},
        {4358, "Comparator 0", {4132, 4134, 4135, 4136, 4137, 4138, 4139, 4140, 4141, 4145, 4142, 4143, 4133, 4144,
                                4467, 4468, 4163, 4167}},
        {4359, "Comparator 1", {4132, 4134, 4138, 4145, 4142, 4143, 4470, 4144, 4467, 4468, 4469, 4167}},
        {4360, "Comparator 2", {4132, 4134, 4138, 4145, 4142, 4143, 4471, 4144, 4467, 4468, 4472, 4167}},
        {4382, "Reference Control 0", {4108, 4110}},
        {4380, "Reference Control 1", {4108, 4110}},
        {4378, "Reference Control 2", {4108, 4110, 4605, 4480, 4481, 4606, 4107}},
        {4426, "ADC1", {4193, 4008, 4009, 4204, 4240, 4238, 4243, 4245, 4536, 4206, 4534, 4218, 4532, 4533, 4564,
                        4565, 4566, 4224, 4563}},
        {4428, "ADC2", {4193, 4196, 4204, 4238, 4243, 4245, 4537, 4206, 4532, 4533, 4564, 4540, 4539, 4541, 4542,
                        4552, 4556, 4218, 4550, 4549, 4548, 4547, 4543, 4544, 4545, 4546, 4551, 4553, 4554, 4555,
                        4209, 4557, 4558, 4161, 4226, 4212, 4214, 4538, 4228}},
        {4436, "Calculate SAR", {4058, 4212, 4067, IDOK, IDCANCEL}, false},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), c.page ? 1u : 0u);
    }
}

// The calculators the serial and ADC2 pages open: SYSCLK, the target and the clock button, no preview.
TEST(NalvorPageTemplates, CalculatorDialogs) {
    CResourceModule module("nalvor-calculator-templates-test");
    nalvor::Registry().AddTemplates(module);
    const struct {
        UINT id;
        const char* caption;
        const char* targetGroup;
        Ids controls;
    } cases[] = {
        {4384, "Calculate SCK", "Target SCK Frequency", {4058, 4118, 4067, IDOK, IDCANCEL}},
        {4421, "Calculate SCL", "Target SCL Frequency", {4058, 4530, 4067, IDOK, IDCANCEL}},
        {4436, "Calculate SAR", "Target SAR Frequency", {4058, 4212, 4067, IDOK, IDCANCEL}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), 0u);
        std::vector<std::string> groups;
        for (const DlgItem& item : t->items) groups.push_back(item.text.c_str());
        EXPECT_NE(std::find(groups.begin(), groups.end(), c.targetGroup), groups.end());
        EXPECT_NE(std::find(groups.begin(), groups.end(), "SYSCLK Frequency"), groups.end());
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

// The reference pages: 242 x 140, each check box inside its captioned group, the third page's
// select and sensor rows in groups with the ids its parts hide.
TEST(NalvorPageTemplates, ReferencePagesGroupTheirBoxes) {
    CResourceModule module("nalvor-reference-templates-test");
    nalvor::Registry().AddTemplates(module);
    for (UINT id : {4382u, 4380u, 4378u}) {
        SCOPED_TRACE(id);
        const DlgTemplate* t = module.FindDialog(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cx, 242);
        EXPECT_EQ(t->cy, 140);
        const struct {
            const char* group;
            UINT groupId, control;
        } rows[] = {{"Internal Analog Bias Generator", 0xFFFF, 4108}, {"Internal Reference Buffer", 0xFFFF, 4110},
                    {"Voltage Reference Select", 4605, 4481}, {"Temperature Sensor", 4606, 4107}};
        for (const auto& r : rows) {
            const DlgItem* group = dlgcheck::FindText(t->items, r.group);
            if (id != 4378 && r.groupId != 0xFFFF) {
                EXPECT_EQ(group, nullptr) << r.group;
                continue;
            }
            ASSERT_NE(group, nullptr) << r.group;
            EXPECT_EQ(group->id, r.groupId);
            const auto inside = std::find_if(group->children.begin(), group->children.end(),
                                             [&r](const DlgItem& c) { return c.id == r.control; });
            ASSERT_NE(inside, group->children.end()) << r.control;
            EXPECT_TRUE(dlgcheck::Inside(*inside, *group)) << r.control;
        }
    }
}

// The ADC pages: 296 x 332, each control inside its captioned group, none over another but the
// two pictures of a pair, which take turns; the pictures' bitmaps are there.
TEST(NalvorPageTemplates, AdcPagesGroupTheirControls) {
    CResourceModule module("nalvor-adc-templates-test");
    nalvor::Registry().AddTemplates(module);
    const struct {
        UINT dialog;
        const char* group;
        Ids controls;
    } groups[] = {
        {4426, "ADC Enable", {4193}},
        {4426, "Track Mode", {4008, 4009}},
        {4426, "Start of Conversion Mode (AD1CM)", {4204, 4240, 4238, 4243, 4245, 4536, 4206}},
        {4426, "ADC Interrupt", {4534, 4218}},
        {4426, "Reference Control", {4532, 4533, 4564}},
        {4426, "SAR Conversion Clock / Conversion Time", {4565, 4566, 4224}},
        {4426, "Calibration", {4563}},
        {4428, "ADC Enable", {4193}},
        {4428, "Low Power Track Mode Enable", {4196}},
        {4428, "Start of Conversion Mode", {4204, 4238, 4243, 4245, 4537, 4206}},
        {4428, "Reference Control", {4532, 4533, 4564}},
        {4428, "Programmable Window Detector", {4540, 4539, 4541, 4542}},
        {4428, "ADC Interrupt", {4552, 4556, 4218}},
        {4428, "ADC MUX Selection", {4550, 4549, 4548, 4547, 4543, 4544, 4545, 4546, 4551, 4553, 4554, 4555, 4209,
                                     4557, 4558, 4161, 4226}},
        {4428, "SAR Conversion Clock", {4212, 4214, 4538, 4228}},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        const DlgTemplate* t = module.FindDialog(g.dialog);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cx, 296);
        EXPECT_EQ(t->cy, 332);
        const DlgItem* group = dlgcheck::FindText(t->items, g.group);
        ASSERT_NE(group, nullptr);
        for (UINT id : g.controls) {
            const auto inside = std::find_if(group->children.begin(), group->children.end(),
                                             [id](const DlgItem& c) { return c.id == id; });
            ASSERT_NE(inside, group->children.end()) << id;
            EXPECT_TRUE(dlgcheck::Inside(*inside, *group)) << id;
        }
    }
    const std::set<std::pair<UINT, UINT>> turns = {{4543, 4551}, {4544, 4553}, {4545, 4554}, {4546, 4555}};
    for (UINT dialog : {4426u, 4428u}) {
        SCOPED_TRACE(dialog);
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(module.FindDialog(dialog)->items, items);
        for (auto a = items.begin(); a != items.end(); ++a)
            for (auto b = std::next(a); b != items.end(); ++b) {
                if (a->first == 0xFFFF || b->first == 0xFFFF || turns.count({a->first, b->first})) continue;
                if (a->second->IsGroupBox() || b->second->IsGroupBox()) continue;
                EXPECT_FALSE(dlgcheck::Overlap(*a->second, *b->second)) << a->first << " and " << b->first;
            }
    }
    EXPECT_NE(module.FindBitmap(4431), nullptr);
    EXPECT_NE(module.FindBitmap(4433), nullptr);
}

} // namespace
