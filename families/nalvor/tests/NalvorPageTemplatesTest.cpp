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
using dlgcheck::Join;
using dlgcheck::Range;

constexpr UINT kPreview = 4025;

// What every PCA module page carries besides its two compare boxes.
const Ids kModuleControls = Join({Range(4300, 4309), {4313, 4317, 4316, 4312, 4161, 4601}});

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
        {4338, "Priority Crossbar", {4148, 4363, 4365, 4149, 4150, 4151, 4156, 4190, 4191, 4192, 4201, 4202, 4203, 4337,
                                     4194, 4152, 4189, 4205, 4195, 4213, 4197, 4215, 4207, 4217, 4208, 4219, 4210,
                                     4221, 4153, 4223, 4171, 4172, 4173, 4175, 4187, 4198, 4199, 4200, 4157, 4158,
                                     4160, 4162, 4165, 4166, 4168, 4170, 4229, 4231, 4233, 4234, 4235, 4236, 4237,
                                     4239, 4241, 4242, 4244, 4246, 4248, 4249, 4250, 4251, 4598, 4602, 4154, 4155,
                                     4375, 4368, 4371, 4373, 4377, 4379, 4383, 4381, 4385}},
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
        {4362, "DAC0", {4287, 4473, 4474, 4475, 4476, 4477, 4269, 4263, 4266, 4280, 4479, 4478}},
        {4376, "DAC1", {4287, 4473, 4474, 4475, 4476, 4477, 4269, 4263, 4266, 4280, 4479, 4478}},
        {4423, "ADC0", {4193, 4559, 4560, 4008, 4009, 4204, 4238, 4243, 4245, 4247, 4206, 4230, 4232, 4041, 4042, 4220,
                        4222, 4218, 4532, 4533, 4564, 4565, 4216, 4224, 4531, 4561, 4562, 4563}},
        {4426, "ADC1", {4193, 4008, 4009, 4204, 4240, 4238, 4243, 4245, 4536, 4206, 4534, 4218, 4532, 4533, 4564,
                        4565, 4566, 4224, 4563}},
        {4428, "ADC2", {4193, 4196, 4204, 4238, 4243, 4245, 4537, 4206, 4532, 4533, 4564, 4540, 4539, 4541, 4542,
                        4552, 4556, 4218, 4550, 4549, 4548, 4547, 4543, 4544, 4545, 4546, 4551, 4553, 4554, 4555,
                        4209, 4557, 4558, 4161, 4226, 4212, 4214, 4538, 4228}},
        {4436, "Calculate SAR", {4058, 4212, 4067, IDOK, IDCANCEL}, false},
        {4400, "PCA0", Join({{4289, 4293, 4310, 4311, 4292, 4290, 4291}, Range(4294, 4299)})},
        {4402, "Module 0", Join({kModuleControls, {4314, 4315}})},
        {4404, "Module 1", Join({kModuleControls, {4519, 4520}})},
        {4406, "Module 2", Join({kModuleControls, {4521, 4522}})},
        {4407, "Module 3", Join({kModuleControls, {4523, 4524}})},
        {4408, "Module 4", Join({kModuleControls, {4525, 4526}})},
        {4410, "Module 5", Join({kModuleControls, {4527, 4528}})},
        {4415, "Calculate CEX Frequency", {4324, 4322, IDOK, IDCANCEL}, false},
        {4417, "Duty Cycle", {4325, IDOK, IDCANCEL}, false},
        {4412, "ECI Pin Frequency", {4335, IDOK, IDCANCEL}, false},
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

// The two crossbar dialogs: their sizes, and grids of 2 header rows and a caption column over 32
// pins by 32 signals (full size) or a window of 16 by 16 (scrolled).
TEST(NalvorPageTemplates, CrossbarDialogSizesAndGrids) {
    CResourceModule module("nalvor-crossbar-templates-test");
    nalvor::Registry().AddTemplates(module);
    const struct {
        UINT id;
        int cx, cy, rows, cols;
    } cases[] = {{4345, 673, 455, 34, 33}, {4338, 424, 302, 18, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cx, c.cx);
        EXPECT_EQ(t->cy, c.cy);
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(t->items, items);
        ASSERT_EQ(items.count(4148), 1u);
        const DlgItem* grid = items.find(4148)->second;
        EXPECT_EQ(grid->rows, c.rows);
        EXPECT_EQ(grid->cols, c.cols);
    }
}

// The calculators the serial pages open: SYSCLK, the target and the clock button, no preview.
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

// The DAC pages: 296 x 214, every control in its captioned group, no two controls overlapping;
// under each format radio the picture of its bitmap, top to bottom, each bitmap in the module.
TEST(NalvorPageTemplates, DacPagesGroupTheirControls) {
    CResourceModule module("nalvor-dac-templates-test");
    nalvor::Registry().AddTemplates(module);
    const std::pair<UINT, const char*> formats[] = {{4473, "4364"}, {4474, "4374"}, {4475, "4372"}, {4476, "4370"},
                                                    {4477, "4367"}};
    for (UINT id : {4362u, 4376u}) {
        SCOPED_TRACE(id);
        const DlgTemplate* t = module.FindDialog(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cx, 296);
        EXPECT_EQ(t->cy, 214);
        const struct {
            const char* group;
            Ids controls;
        } groups[] = {{"DAC Enable", {4287}},
                      {"Data Format", {4473, 4474, 4475, 4476, 4477}},
                      {"Update Source Select", {4269, 4263, 4266, 4280}},
                      {"Voltage Reference", {4479, 4478}}};
        std::vector<const DlgItem*> placed;
        for (const auto& g : groups) {
            const DlgItem* group = dlgcheck::FindText(t->items, g.group);
            ASSERT_NE(group, nullptr) << g.group;
            placed.push_back(group);
            for (UINT control : g.controls) {
                const auto inside = std::find_if(group->children.begin(), group->children.end(),
                                                 [control](const DlgItem& c) { return c.id == control; });
                ASSERT_NE(inside, group->children.end()) << control;
                EXPECT_TRUE(dlgcheck::Inside(*inside, *group)) << control;
            }
        }
        EXPECT_NE(dlgcheck::FindText(dlgcheck::FindText(t->items, "Update Source Select")->children,
                                     "DAC output updates on:"),
                  nullptr);
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t b = a + 1; b < placed.size(); ++b) EXPECT_FALSE(dlgcheck::Overlap(*placed[a], *placed[b]));
        const DlgItem* preview = nullptr;
        for (const DlgItem& item : t->items)
            if (item.id == kPreview) preview = &item;
        ASSERT_NE(preview, nullptr);
        for (const DlgItem* group : placed) EXPECT_FALSE(dlgcheck::Overlap(*group, *preview)) << group->text.c_str();
        // Each picture lies below its radio and above the next one.
        const std::vector<DlgItem>& rows = dlgcheck::FindText(t->items, "Data Format")->children;
        for (size_t k = 0; k < std::size(formats); ++k) {
            SCOPED_TRACE(formats[k].first);
            const auto radio = std::find_if(rows.begin(), rows.end(),
                                            [&](const DlgItem& c) { return c.id == formats[k].first; });
            ASSERT_NE(radio, rows.end());
            ASSERT_NE(radio + 1, rows.end());
            const DlgItem& picture = *(radio + 1);
            EXPECT_EQ(picture.style & SS_TYPEMASK, DWORD(SS_BITMAP));
            EXPECT_EQ(std::string(picture.text.c_str()), formats[k].second);
            EXPECT_GE(picture.y, radio->y + radio->cy);
            if (k + 1 < std::size(formats)) {
                EXPECT_LE(picture.y + picture.cy, (radio + 2)->y);
            }
            EXPECT_NE(module.FindBitmap(UINT(std::stoul(formats[k].second))), nullptr);
        }
    }
}

// The ADC0 page: 296 x 332, every control inside its captioned group, no two controls of a group
// overlapping, the groups side by side without overlap and above the preview.
TEST(NalvorPageTemplates, Adc0PageGroupsItsControls) {
    CResourceModule module("nalvor-adc0-template-test");
    nalvor::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(4423);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cx, 296);
    EXPECT_EQ(t->cy, 332);
    const struct {
        const char* group;
        Ids controls;
    } groups[] = {
        {"ADC Enable", {4193, 4559, 4560}},
        {"Track Mode", {4008, 4009}},
        {"Start of Conversion Mode (AD0CM)", {4204, 4238, 4243, 4245, 4247, 4206}},
        {"Programmable Window Detector", {4230, 4232, 4041, 4042}},
        {"ADC Interrupt", {4220, 4222, 4218}},
        {"Reference Control", {4532, 4533, 4564}},
        {"SAR Conversion Clock / Conversion Time", {4565, 4216, 4224}},
        {"Calibration Pointer", {4531, 4561, 4562, 4563}},
    };
    std::multimap<UINT, const DlgItem*> all;
    dlgcheck::Collect(t->items, all);
    ASSERT_EQ(all.count(kPreview), 1u);
    const DlgItem& preview = *all.find(kPreview)->second;
    std::vector<const DlgItem*> boxes;
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        const DlgItem* box = dlgcheck::FindText(t->items, g.group);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsGroupBox());
        EXPECT_FALSE(dlgcheck::Overlap(*box, preview));
        EXPECT_LE(box->x + box->cx, t->cx);
        for (const DlgItem* other : boxes) EXPECT_FALSE(dlgcheck::Overlap(*box, *other)) << other->text.c_str();
        boxes.push_back(box);
        for (const DlgItem& child : box->children) {
            EXPECT_TRUE(dlgcheck::Inside(child, *box)) << child.id << " " << child.text.c_str();
            for (const DlgItem& sibling : box->children)
                if (&sibling != &child) {
                    EXPECT_FALSE(dlgcheck::Overlap(child, sibling)) << child.id << " " << sibling.id;
                }
        }
        for (UINT id : g.controls) {
            const auto inside = std::find_if(box->children.begin(), box->children.end(),
                                             [id](const DlgItem& c) { return c.id == id; });
            EXPECT_NE(inside, box->children.end()) << id;
        }
    }
    EXPECT_LE(preview.y + preview.cy, t->cy);
}

// The PCA pages at their sizes (modules 1 and 4 a unit taller), every control on the page and
// clear of the preview below, the module pages' texts with their own module number, and the CEX
// calculator's two groups without a clock button.
TEST(NalvorPageTemplates, PcaPages) {
    CResourceModule module("nalvor-pca-templates-test");
    nalvor::Registry().AddTemplates(module);
    const struct {
        UINT id;
        int cy, number;
    } pages[] = {{4400, 212, -1}, {4402, 212, 0}, {4404, 213, 1}, {4406, 212, 2},
                 {4407, 212, 3},  {4408, 213, 4}, {4410, 212, 5}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.id);
        const DlgTemplate* t = module.FindDialog(p.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cx, 296);
        EXPECT_EQ(t->cy, p.cy);
        DlgItem page;
        page.x = page.y = 0;
        page.cx = t->cx;
        page.cy = t->cy;
        const DlgItem* preview = nullptr;
        for (const DlgItem& item : t->items)
            if (item.id == kPreview) preview = &item;
        ASSERT_NE(preview, nullptr);
        for (const DlgItem& item : t->items) {
            EXPECT_TRUE(dlgcheck::Inside(item, page)) << item.text.c_str();
            for (const DlgItem& other : t->items)
                if (&other < &item) {
                    EXPECT_FALSE(dlgcheck::Overlap(item, other)) << item.id << " / " << other.id;
                }
            for (const DlgItem& child : item.children) {
                EXPECT_TRUE(dlgcheck::Inside(child, item)) << child.id;
            }
        }
        if (p.number < 0) {
            for (const char* text : {"PCA Counter/Timer Run", "PCA Counter/Timer Idle Control",
                                     "PCA Counter/Timer Initial Value (Hex)", "PCA0H (High Byte):", "PCA0L (Low Byte):",
                                     "PCA Interrupt", "PCA Timebase Input", "PCA0 Interrupt is Disabled"})
                EXPECT_NE(dlgcheck::FindText(t->items, text), nullptr) << text;
            continue;
        }
        const std::string n = std::to_string(p.number);
        for (const std::string& text :
             {std::string("Capture/Compare Modules"), "Capture on positive edge of CEX" + n,
              "Capture on negative edge of CEX" + n, "Capture on transition of CEX" + n, "CEX" + n + " Frequency:",
              "Change CEX" + n + " Frequency", std::string("PCA Capture/Compare Register (Hex)"),
              "PCA0CPH" + n + " (High Byte):", "PCA0CPL" + n + " (Low Byte):", "CEX" + n + " on the Crossbar",
              "CEX" + n + " is Disabled on the Crossbar", std::string("Capture/Compare Interrupt Enable")})
            EXPECT_NE(dlgcheck::FindText(t->items, text.c_str()), nullptr) << text;
    }
    const DlgTemplate* cex = module.FindDialog(4415);
    ASSERT_NE(cex, nullptr);
    EXPECT_NE(dlgcheck::FindText(cex->items, "PCA Frequency"), nullptr);
    EXPECT_NE(dlgcheck::FindText(cex->items, "Target CEX Frequency"), nullptr);
    EXPECT_EQ(dlgcheck::IdCounts(*cex).count(4067), 0u);
    for (const auto& [id, group] : {std::pair<UINT, const char*>{4417, "Target Duty Cycle"}, {4412, "ECI Pin Frequency"}}) {
        const DlgTemplate* t = module.FindDialog(id);
        ASSERT_NE(t, nullptr);
        EXPECT_NE(dlgcheck::FindText(t->items, group), nullptr) << group;
    }
}

// The control kinds the pages rely on: push-like mode buttons, the SYSCLK source boxes and the
// watchdog lockout; multi-line boxes; the SPI wire modes as radios the page checks itself; centred
// status texts.
TEST(NalvorPageTemplates, ControlKinds) {
    CResourceModule module("nalvor-control-kinds-test");
    nalvor::Registry().AddTemplates(module);
    const struct {
        UINT dialog, control;
        DWORD kind;  // BS_TYPEMASK part
        DWORD flags; // further style bits that must be set
    } cases[] = {
        {4398, 4516, BS_AUTOCHECKBOX, BS_PUSHLIKE},
        {4346, 4057, BS_AUTOCHECKBOX, BS_PUSHLIKE},   {4347, 4057, BS_AUTOCHECKBOX, BS_PUSHLIKE},
        {4394, 4109, BS_AUTOCHECKBOX, BS_MULTILINE},  {4345, 4171, BS_AUTOCHECKBOX, BS_PUSHLIKE},
        {4345, 4229, BS_AUTOCHECKBOX, BS_PUSHLIKE},   {4345, 4598, BS_AUTOCHECKBOX, BS_PUSHLIKE},
        {4345, 4154, BS_AUTOCHECKBOX, BS_MULTILINE},  {4345, 4155, BS_AUTOCHECKBOX, BS_MULTILINE},
        {4441, 4574, BS_AUTOCHECKBOX, BS_PUSHLIKE},   {4441, 4592, BS_AUTOCHECKBOX, BS_PUSHLIKE},
        {4350, 4122, BS_RADIOBUTTON, 0},              {4350, 4123, BS_RADIOBUTTON, 0},
        {4350, 4124, BS_RADIOBUTTON, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << "/" << c.control);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(t->items, items);
        ASSERT_EQ(items.count(c.control), 1u);
        const DWORD style = items.find(c.control)->second->style;
        EXPECT_EQ(style & BS_TYPEMASK, c.kind);
        EXPECT_EQ(style & c.flags, c.flags);
    }
    // The status texts are centred.
    const std::pair<UINT, UINT> centred[] = {{4348, 4130}, {4348, 4252}, {4349, 4131}, {4349, 4256}, {4351, 4449},
                                             {4351, 4409}, {4355, 4453}, {4357, 4460}, {4357, 4461}, {4357, 4500},
                                             {4388, 4490}, {4388, 4489}, {4419, 4226}, {4394, 4147}};
    for (const auto& [dialog, control] : centred) {
        SCOPED_TRACE(testing::Message() << dialog << "/" << control);
        std::multimap<UINT, const DlgItem*> items;
        dlgcheck::Collect(module.FindDialog(dialog)->items, items);
        ASSERT_EQ(items.count(control), 1u);
        EXPECT_EQ(items.find(control)->second->style & SS_TYPEMASK, DWORD(SS_CENTER));
    }
    // The watchdog's disable box is a plain one.
    std::multimap<UINT, const DlgItem*> watchdog;
    dlgcheck::Collect(module.FindDialog(4398)->items, watchdog);
    EXPECT_EQ(watchdog.find(4515)->second->style & BS_PUSHLIKE, 0u);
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
