// The dialogs of the Ostrel sheets: each has its caption, carries every control its page binds,
// its code preview 3052, and no control id twice; the named group boxes hold their controls.
#include "DialogItemCheck.h"
#include "OstrelView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using dlgcheck::Ids;

// Written out as a number, so the test notices if the preview gets another id in the templates.
constexpr UINT kPreview = 3052;

// A dialog may hold more controls than a row lists. The ones listed must be there, and none of the
// ids found may occur twice.
struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
    // The calculator and input dialogs pass false, and for them the preview must be absent.
    bool page = true; // a property page, with the code preview
};

// Guards the link between bindings and templates: a page that binds an id its dialog does not
// create would have nothing to read or write there.
TEST(OstrelPageTemplates, EveryControlOnce) {
    CResourceModule module("ostrel-page-templates-test");
    // Runs the template functions that the page sources put into the registry, such as
    // AddTemplates for the timers. A dialog whose source did not register one is caught by the
    // null check in the loop.
    ostrel::Registry().AddTemplates(module);
    // Ids repeat freely between dialogs. For example 3007 occurs on the timer, UART, EMI0 and ADC0
    // pages, so counting is done one dialog at a time. The comparator caption is compared with its
    // %d still in place, as the template stores it.
    const DialogCase cases[] = {
        {3013, "Enable Interrupts", {3140, 3145, 3141, 3146, 3142, 3147, 3143, 3148, 3151, 3152, 3150, 3149, 3158,
                                     3157, 3144, 3153, 3155, 3156, 3159, 3160, 3154}},
        {3014, "Interrupt Priority", {3445, 3441, 3446, 3440, 3427, 3442, 3429, 3432, 3438, 3439, 3435, 3430, 3431,
                                      3443, 3433, 3444, 3437, 3434, 3436, 3428}},
        {3016, "Internal Oscillator", {3112, 3113, 3117, 3108, 3109, 3110, 3111}},
        {3018, "External Oscillator", {3125, 3126, 3127, 3128, 3129, 3130, 3131, 3132, 3133, 3134, 3135, 3136, 3137,
                                       3138, 3139, 3113, 3117, 3123}},
        {3085, "Reset Sources", {3290, 3163, 3204, 3203, 3166, 3165}},
        {3086, "Watchdog Timer", {3505, 3506, 3507, 3114, 3122, 3508}},
        {3043, "Timer 0", {3007, 3008, 3010, 3012, 3015, 3017, 3019, 3021, 3034, 3036, 3038, 3068, 3062, 3184, 3027,
                           3029, 3031, 3032, 3318, 3078, 3087, 3089, 3091, 3080, 3050}},
        {3044, "Timer 1", {3007, 3008, 3010, 3012, 3015, 3017, 3019, 3021, 3034, 3036, 3038, 3066, 3062, 3185, 3073,
                           3070, 3058, 3060, 3322, 3064, 3082, 3084, 3118, 3504, 3106}},
        {3045, "Timer 2", {3007, 3008, 3416, 3417, 3034, 3036, 3038, 3040, 3422, 3424, 3423, 3448, 3450, 3425, 3062,
                           3414, 3119, 3426, 3418, 3419, 3420, 3421, 3115, 3106}},
        {3046, "Timer 3", {3007, 3008, 3416, 3417, 3034, 3036, 3038, 3040, 3422, 3424, 3423, 3004, 3005, 3451, 3062,
                           3452, 3119, 3426, 3460, 3461, 3462, 3463, 3115, 3106}},
        {3047, "Timer 4", {3007, 3008, 3416, 3417, 3034, 3036, 3038, 3040, 3422, 3424, 3423, 3459, 3457, 3458, 3062,
                           3464, 3119, 3426, 3453, 3454, 3455, 3456, 3115, 3106, 3500, 3501}},
        {3055, "Calculate Baud Rate", {3114, 3120, 3502, 3503, 3122, IDOK, IDCANCEL}, false},
        {3056, "Calculate Square Wave Frequency", {3114, 3124, 3122, IDOK, IDCANCEL}, false},
        {3041, "UART0", {3007, 3008, 3010, 3012, 3103, 3481, 3483, 3484, 3485, 3495, 3496, 3497, 3498, 3486, 3488,
                         3105, 3107, 3487, 3491, 3492, 3493, 3494, 3490, 3104, 3489, 3217}},
        {3042, "UART1", {3007, 3008, 3103, 3115, 3499, 3099, 3100, 3101, 3102, 3180, 3104, 3215, 3217}},
        {3076, "SMBus", {3391, 3392, 3292, 3395, 3393, 3396, 3398, 3519, 3121, 3399, 3401, 3397, 3394, 3217}},
        {3009, "SPI0", {3175, 3167, 3168, 3169, 3170, 3173, 3174, 3183, 3182, 3176, 3177, 3178, 3179, 3172, 3171,
                        3181, 3224, 3217}},
        {3011, "Calculate SCK", {3114, 3172, 3122, IDOK, IDCANCEL}, false},
        {3077, "Calculate SCL", {3114, 3520, 3122, IDOK, IDCANCEL}, false},
        {3039, "Reference Control 0", {3480, 3482, 3587, 3478, 3479, 3162, 3164, 3161}},
        {3020, "DAC0", {3351, 3471, 3472, 3473, 3474, 3475, 3333, 3327, 3330, 3344, 3477, 3476}},
        {3028, "DAC1", {3351, 3471, 3472, 3473, 3474, 3475, 3333, 3327, 3330, 3344, 3477, 3476}},
        {3006, "EMI0", {3007, 3008, 3010, 3012, 3562, 3563, 3581, 3583, 3564, 3565, 3567, 3568}},
        {3057, "PCA0", {3354, 3358, 3375, 3376, 3357, 3355, 3356, 3359, 3360, 3361, 3362, 3363, 3364}},
        {3059, "Module 0", {3365, 3366, 3367, 3368, 3369, 3370, 3371, 3372, 3373, 3378, 3382, 3381, 3377, 3379, 3380,
                            3374, 3217, 3590}},
        {3061, "Module 1", {3365, 3373, 3509, 3510, 3374, 3217, 3590}},
        {3063, "Module 2", {3365, 3373, 3511, 3512, 3374, 3217, 3590}},
        {3065, "Module 3", {3365, 3373, 3513, 3514, 3374, 3217, 3590}},
        {3067, "Module 4", {3365, 3373, 3515, 3516, 3374, 3217, 3590}},
        {3069, "Module 5", {3365, 3373, 3517, 3518, 3374, 3217, 3590}},
        {3074, "Calculate CEX Frequency", {3389, 3387, IDOK, IDCANCEL}, false},
        {3075, "Duty Cycle", {3390, IDOK, IDCANCEL}, false},
        {3072, "ECI Pin Frequency", {3400, IDOK, IDCANCEL}, false},
        {3088, "ADC0", {3252, 3007, 3008, 3271, 3306, 3309, 3311, 3313, 3273, 3589, 3580, 3582, 3584, 3586, 3588, 3295,
                        3298, 3095, 3098, 3287, 3289, 3285, 3521, 3522, 3542, 3526, 3527, 3528, 3529, 3534, 3536, 3537,
                        3538, 3533, 3532, 3531, 3530, 3277, 3217, 3292, 3254, 3257, 3259, 3261, 3263, 3265, 3267, 3275,
                        3269, 3279, 3280, 3282, 3524, 3293}},
        {3094, "ADC2", {3252, 3256, 3271, 3304, 3306, 3309, 3311, 3523, 3273, 3569, 3570, 3571, 3572, 3296, 3097, 3535,
                        3539, 3285, 3521, 3522, 3542, 3526, 3527, 3528, 3529, 3534, 3536, 3537, 3538, 3533, 3532, 3531,
                        3530, 3277, 3540, 3541, 3217, 3292, 3280, 3282, 3525}},
        {3093, "Calculate SAR", {3114, 3280, 3122, IDOK, IDCANCEL}, false},
        {3030, "Priority Crossbar", {3205, 3206, 3207, 3208, 3213, 3249, 3250, 3251, 3266, 3268, 3270, 3402, 3253,
                                     3209, 3248, 3272, 3255, 3281, 3258, 3283, 3274, 3284, 3276, 3286, 3278, 3288,
                                     3210, 3291, 3290, 3227, 3228, 3229, 3231, 3247, 3260, 3262, 3264, 3230, 3232,
                                     3233, 3234, 3235, 3236, 3237, 3238, 3239, 3240, 3241, 3242, 3243, 3244, 3245,
                                     3246, 3294, 3297, 3299, 3300, 3301, 3302, 3303, 3305, 3307, 3308, 3310, 3312,
                                     3314, 3315, 3316, 3317, 3320, 3323, 3325, 3328, 3331, 3334, 3336, 3338, 3340,
                                     3342, 3345, 3347, 3349, 3350, 3352, 3353, 3409, 3410, 3411, 3412, 3413, 3415,
                                     3585, 3211, 3212, 3566}},
        {3048, "Priority Crossbar", {3205, 3403, 3404, 3206, 3207, 3208, 3213, 3249, 3250, 3251, 3266, 3268, 3270,
                                     3402, 3253, 3209, 3248, 3272, 3255, 3281, 3258, 3283, 3274, 3284, 3276, 3286,
                                     3278, 3288, 3210, 3291, 3290, 3214, 3216, 3218, 3219, 3221, 3222, 3225, 3226,
                                     3227, 3228, 3229, 3231, 3247, 3260, 3262, 3264, 3294, 3297, 3299, 3300, 3301,
                                     3302, 3303, 3305, 3307, 3308, 3310, 3312, 3314, 3315, 3316, 3317, 3573, 3574,
                                     3575, 3576, 3577, 3578, 3579, 3585, 3211, 3212, 3566, 3405, 3406, 3407, 3408}},
        {3037, "Ports 4/5/6/7 Output", {3543, 3544, 3545, 3546, 3547, 3548, 3549, 3550, 3319, 3321, 3324, 3326,
                                        3329, 3332, 3335, 3337, 3551, 3552, 3553, 3554, 3555, 3556, 3557, 3558,
                                        3339, 3341, 3343, 3346, 3348, 3559, 3560, 3561}},
        {3096, "Comparator %d", {3186, 3188, 3189, 3190, 3191, 3192, 3193, 3194, 3195, 3591, 3196, 3197, 3592, 3198,
                                 3465, 3466, 3593, 3223}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // Ends the whole test, because the lines after it read through the pointer. Dialogs
        // further down the list are then not checked in that run.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Not const, since the lookup by [] below has to be able to insert.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Runs before the lookups by [], which add an entry of 0 for an absent id. In the other
        // order such an id would be reported twice.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // An absent id reads as 0 here and fails with its number in the message.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // Asks with count(), which inserts nothing. The answer holds because no list above names
        // 3052, so the lookups cannot have created an entry for it.
        EXPECT_EQ(ids.count(kPreview), c.page ? 1u : 0u);
    }
}

// The groups the pages name, each holding its controls.
TEST(OstrelPageTemplates, ControlsSitInTheirGroups) {
    // Each test fills a module of its own, so the templates go into an empty one and the tests can
    // run in any order.
    CResourceModule module("ostrel-group-templates-test");
    ostrel::Registry().AddTemplates(module);
    // The group names for the timer and EMI pages come from their bindings. "Baud Rate for UART0 /
    // SMBus Timeout", for instance, is the baudGroup of kTimer4, so rewording it there means
    // rewording it here. Some rows list a sample of the controls in a group and not the full set.
    const struct {
        UINT dialog;
        const char* group;
        Ids controls;
    } cases[] = {
        {3085, "CNVSTR0", {3290}},
        {3085, "Comparator", {3163, 3204, 3203}},
        {3085, "VDD Monitor", {3166}},
        {3085, "Missing Clock Detector", {3165}},
        {3086, "Watchdog Timer Interval", {3507, 3114, 3122}},
        {3045, "Timer Enable", {3414, 3119, 3426}},
        {3045, "External Pin", {3422, 3424, 3423, 3448, 3450}},
        {3045, "Clock Sources", {3034, 3036, 3038, 3040}},
        {3045, "Timer Reload Value (Hex)", {3420, 3421}},
        {3047, "Baud Rate for UART0 / SMBus Timeout", {3115, 3106, 3500, 3501}},
        {3044, "Baud Rate for UART0/1", {3118, 3504, 3106}},
        {3039, "ADC0 Voltage Reference", {3480, 3482}},
        {3039, "ADC2 Voltage Reference", {3478, 3479}},
        {3006, "EMI Port Pins", {3581, 3583}},
        {3006, "EMI Multiplex Mode", {3562, 3563}},
        {3013, "CAN Interrupts", {3160}},
        {3014, "PCA Interrupt Priority", {3439}},
        {3030, "Crossbar Priority Decoder Setup", {3205, 3585, 3566, 3211, 3415}},
        {3048, "Crossbar Priority Decoder Setup", {3205, 3403, 3404, 3585, 3579}},
        {3037, "Ports 4/5/6/7 Push-Pull/Open Drain Selection", {3543, 3339, 3561}},
        {3096, "Comparator Interrupts", {3196, 3197, 3592, 3198}},
        {3096, "Comparator on the Crossbar", {3465, 3466, 3593, 3223}},
        {3088, "Start of Conversion Mode (AD0CM)", {3306, 3309, 3311, 3313}},
        {3094, "Start of Conversion Mode", {3304, 3306, 3309, 3311}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        // The group is found by its caption, so a renamed group shows up as null and stops the
        // test on the next line.
        const DlgItem* group = dlgcheck::FindText(t->items, c.group);
        ASSERT_NE(group, nullptr);
        for (UINT control : c.controls) {
            // Looks at the direct children of the group. A control that sits one level deeper
            // would count as not found.
            const auto inside = std::find_if(group->children.begin(), group->children.end(),
                                             [control](const DlgItem& i) { return i.id == control; });
            // Has to come before the iterator is dereferenced below.
            ASSERT_NE(inside, group->children.end()) << control;
            // Being a child in the item tree says nothing about position, so the placement is
            // checked separately.
            EXPECT_TRUE(dlgcheck::Inside(*inside, *group)) << control;
        }
    }
}

// Texts the family words otherwise than its neighbours.
TEST(OstrelPageTemplates, FamilyTexts) {
    CResourceModule module("ostrel-text-templates-test");
    ostrel::Registry().AddTemplates(module);
    // The texts are compared letter for letter with what the templates contain, so any edit to the
    // wording there has to be repeated here.
    const struct {
        UINT dialog;
        const char* text;
    } cases[] = {
        {3041, "Receive:"},
        {3085, "Enable CNVSTR0 as an Active-Low Reset Source"},
        {3085, "Configure Comparator 0"},
        {3086, "Set Timout Interval to:"},
        {3016, "Use Internal Oscillator as SYSCLK"},
        {3039, "DAC0 Output"},
        {3006, "Make EMI active on P0-P3"},
        {3006, "3 SYCLK Cycles"},
        {3030, "CAN Transmit Pin"},
        {3030, "Enable Low Port EMI"},
        {3030, "AIN2.n/An+8"},
        {3030, "An+8m/An"},
        {3030, "ADn/Dn"},
        {3030, "ALE /RD /WR"},
        {3048, "ALE /RD /WR"},
        {3048, "Crossbar Region:"},
        {3037, "WR  RD  ALE"},
        {3096, "Enable Comparator0"},
        {3096, "Configure CP Interrupts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        // A text can be an item's own caption or an entry in an item's list. This covers the
        // first, and the loop below covers the second.
        bool found = dlgcheck::FindText(t->items, c.text) != nullptr;
        // A multimap keeps every collected item, even where several have the same id.
        std::multimap<UINT, const DlgItem*> all;
        dlgcheck::Collect(t->items, all);
        // Walks through all collected items, but once found is true the search in the remaining
        // lists is skipped.
        for (const auto& [id, item] : all)
            found = found || std::find(item->items.begin(), item->items.end(), CString(c.text)) != item->items.end();
        // Does not stop the test, so one run reports all the texts that were not found.
        EXPECT_TRUE(found);
    }
    // The source boxes are plain check boxes.
    std::multimap<UINT, const DlgItem*> internal;
    // The pointer is used unchecked because the 3016 row in the loop above has already asserted
    // that this dialog exists.
    dlgcheck::Collect(module.FindDialog(3016)->items, internal);
    // Needed before the lookup below, which would otherwise dereference the end iterator if the
    // box were absent.
    ASSERT_EQ(internal.count(3113), 1u);
    // With BS_PUSHLIKE a check box is drawn as a push button, so a zero here means the ordinary
    // box with a tick.
    EXPECT_EQ(internal.find(3113)->second->style & BS_PUSHLIKE, 0u);
}

// Each priority box stands where its enable box stands.
TEST(OstrelPageTemplates, PriorityBoxesStandWhereTheirEnableBoxesStand) {
    CResourceModule module("ostrel-interrupt-places-test");
    ostrel::Registry().AddTemplates(module);
    // The two dialogs are compared with each other and not with fixed coordinates, so both may be
    // rearranged as long as they move together.
    const DlgTemplate* enable = module.FindDialog(3013);
    const DlgTemplate* priority = module.FindDialog(3014);
    // Both pointers are needed for the comparison, so one assertion covers the two.
    ASSERT_TRUE(enable && priority);
    std::multimap<UINT, const DlgItem*> enableItems, priorityItems;
    dlgcheck::Collect(enable->items, enableItems);
    dlgcheck::Collect(priority->items, priorityItems);
    // The enable id comes first and the priority id second. The list covers 12 of the 20 priority
    // boxes that the control table names for dialog 3014, so moving one of the others goes
    // unnoticed here.
    const std::pair<UINT, UINT> pairs[] = {{3145, 3445}, {3141, 3441}, {3147, 3427}, {3154, 3428}, {3148, 3429},
                                           {3149, 3435}, {3157, 3431}, {3160, 3436}, {3144, 3443}, {3153, 3433},
                                           {3156, 3437}, {3150, 3439}};
    for (const auto& [e, p] : pairs) {
        SCOPED_TRACE(e);
        // These two checks guard the find calls below and also make sure that the box found is the
        // only one with its id.
        ASSERT_EQ(enableItems.count(e), 1u);
        ASSERT_EQ(priorityItems.count(p), 1u);
        const DlgItem& a = *enableItems.find(e)->second;
        const DlgItem& b = *priorityItems.find(p)->second;
        // Position alone is compared, so the two boxes may differ in width, height and text.
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
    }
}

// The sizes the pages give where the layout keeps them.
TEST(OstrelPageTemplates, DialogSizes) {
    CResourceModule module("ostrel-size-templates-test");
    ostrel::Registry().AddTemplates(module);
    // The list is a selection. Dialog 3006, for one, gets its 296 by 201 from kEmi and is not
    // checked here.
    const struct {
        UINT id;
        int cx, cy;
    } cases[] = {{3013, 296, 279}, {3014, 296, 279}, {3016, 296, 246}, {3018, 298, 246},
                 {3085, 221, 179}, {3086, 221, 180}, {3039, 242, 179}, {3030, 673, 474},
                 {3048, 424, 313}, {3037, 424, 290}, {3096, 296, 266}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        // Width and height are separate expectations, so a dialog wrong in both reports both.
        EXPECT_EQ(t->cx, c.cx);
        EXPECT_EQ(t->cy, c.cy);
    }
}

} // namespace
