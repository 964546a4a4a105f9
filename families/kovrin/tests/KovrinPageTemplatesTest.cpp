// The dialogs of the Kovrin sheets: each has its caption and size, carries every control its page
// binds exactly once with the text the user reads (null: a box without text), and its code preview.
#include "DialogItemCheck.h"
#include "KovrinView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Written out as a number of its own, so a preview control that moves to another id fails the
// test.
constexpr UINT kPreview = 3700;

// One expected control of a dialog.
struct Control {
    // Unique only within its dialog: 3709 is "Internal Oscillator" on the Clock Multiplier page
    // and "Clock Multiplier" on the USB Clock Source page.
    UINT id;
    // Null limits the check to the control's presence, as for boxes and status lines whose content
    // is not fixed by the template.
    const char* text;
};

// One expected dialog, found by its id.
struct DialogCase {
    UINT id;
    const char* caption;
    int cx, cy; // 0: as the bound page's layout has it
    // Need not be complete: Timer 1 lists only the first and last prescaler radios. An id missing
    // from the list is still checked for duplicates, but its text is not compared.
    std::vector<Control> controls;
};

// Builds the templates through the same registry the program uses and compares them with the
// table, without opening a window. A page whose templates are not registered therefore fails here
// as a missing dialog.
TEST(KovrinPageTemplates, EveryControlOnceWithItsText) {
    CResourceModule module("kovrin-page-templates-test");
    // Runs the template functions that the page sources registered, so the module afterwards holds
    // the dialogs of all those pages.
    kovrin::Registry().AddTemplates(module);
    // Ids shared by two pages can carry different texts, so each dialog states its own: 3763 reads
    // "Two 8 Bit Counter/Timers" for Timer 0 but "Timer 1 Disabled" for Timer 1.
    const DialogCase cases[] = {
        {3723, "Internal Oscillator", 340, 262, {{3705, "Enable Internal Oscillator"},
                                       {3701, "Internal Oscillator / 8  (1.5 MHz)"},
                                       {3702, "Internal Oscillator / 4  (3 MHz)"},
                                       {3703, "Internal Oscillator / 2  (6 MHz)"},
                                       {3704, "Internal Oscillator / 1  (12 MHz)"}}},
        {3724, "Clock Multiplier", 340, 262, {{3708, "Enable Clock Multiplier"}, {3709, "Internal Oscillator"},
                                    {3710, "External Oscillator"}, {3713, nullptr}, {3714, nullptr}, {3716, nullptr}}},
        {3725, "SYSCLK Select", 340, 262, {{3717, "Use Internal Oscillator as SYSCLK"},
                                 {3718, "Use External Oscillator as SYSCLK"},
                                 {3719, "Use Clock 4x Multiplier / 2 as SYSCLK"},
                                 {3720, "Use Low Frequency Oscillator as SYSCLK"},
                                 {3706, nullptr}}},
        {3726, "USB Clock Source", 340, 262, {{3709, "Clock Multiplier"}, {3710, "Internal Oscillator / 2"},
                                    {3711, "External Oscillator"}, {3712, "Clock Off (0 Hz)"}, {3706, nullptr},
                                    {3713, nullptr}, {3714, nullptr}, {3715, nullptr}}},
        {3727, "Low Frequency Oscillator", 340, 262, {{3705, "Enable Low Frequency Oscillator (88 kHz)"}}},
        {3728, "External Oscillator", 340, 262, {{3707, nullptr}}},
        {3794, "UART0", 296, 0, {{3810, "Enable extra bit"},
                         {3804, "RI will only be activated if stop bit is logic level 1"},
                         {3805, "RI will only be activated if stop bit and extra bit are logic level 1"},
                         {3811, "Short - one bit time"},
                         {3812, "Long - 2 bit times (6-bit, 7-bit, 8-bit) or 1.5 bit times (5-bit)"},
                         {3798, "Enable UART0 Reception"}, {3803, "Enable Parity"}, {3799, "Odd"}, {3800, "Even"},
                         {3801, "Mark"}, {3802, "Space"}, {3806, "5-bit data"}, {3807, "6-bit data"},
                         {3808, "7-bit data"}, {3809, "8-bit data"}, {3815, "Enable Baud Rate Generator"},
                         {3816, "BRG Clock / 12"}, {3817, "/ 4"}, {3818, "/ 48"}, {3819, "/ 1"}, {3828, "SYSCLK"},
                         {3829, "USBCLK"}, {3813, nullptr}, {3814, nullptr}, {3787, nullptr},
                         {3824, "Configure UART Baud Rate"}, {3822, "Configure UART Interrupts"},
                         {3827, "Configure Port I/O"}, {3795, nullptr}, {3797, nullptr}, {3820, nullptr}}},
        {3792, "Timer 0", 296, 0, {{3760, "13 Bit Counter/Timer"}, {3761, "16 Bit Counter/Timer"},
                           {3762, "8 Bit Counter/Timer Auto-Reload"}, {3763, "Two 8 Bit Counter/Timers"},
                           {3764, "SYSCLK / 12"}, {3765, "SYSCLK / 4"}, {3766, "SYSCLK / 48"},
                           {3767, "External Oscillator / 8"}, {3772, "SYSCLK"},
                           {3773, "Prescaled Clock Input (Above)"}, {3768, "Enable Timer (TL0 in Mode 3)"},
                           {3769, "Gate Timer Depending on /INT0"}, {3770, "/INT0 is Level Triggered"},
                           {3771, "/INT0 is Edge Triggered"}, {3783, "Enable Timer TH0 (Mode 3 Only)"},
                           {3784, "SYSCLK"}, {3785, "Prescaled Clock Input (Left)"}, {3774, nullptr},
                           {3780, nullptr}, {3777, "Configure Timer Interrupts"}, {3788, nullptr}, {3790, nullptr}}},
        {3793, "Timer 1", 296, 0, {{3760, "13 Bit Counter/Timer"}, {3761, "16 Bit Counter/Timer"},
                           {3762, "8 Bit Counter/Timer Auto-Reload"}, {3763, "Timer 1 Disabled"},
                           {3764, "SYSCLK / 12"}, {3767, "External Oscillator / 8"}, {3772, "SYSCLK"},
                           {3773, "Prescaled Clock Input (Above)"}, {3779, "Enable Timer"},
                           {3778, "Gate Timer Depending on /INT1"}, {3775, "/INT1 is Level Triggered"},
                           {3776, "/INT1 is Edge Triggered"}, {3782, nullptr}, {3781, nullptr},
                           {3777, "Configure Timer Interrupts"}, {3789, nullptr}, {3791, nullptr}}},
        {3729, "Ports 0/2/3 Control", 340, 262, {{3730, "O"}, {3731, "O"}, {3732, "O"}, {3733, "O"}, {3734, "O"}, {3735, "O"},
                                       {3736, "O"}, {3737, "O"}, {3738, "O"}, {3739, "O"}, {3740, "O"}, {3741, "O"},
                                       {3742, "O"}, {3743, "O"}, {3744, "O"}, {3745, "Disable Weak Pullups"},
                                       {3746, "Global Digital Input Enable"}, {3747, "Enable SYSCLK on P0.0"}}},
        {3830, "Enable Interrupts", 296, 262, {{3831, "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
                                     {3836, "Enable UART0 Interrupt"}, {3832, "Enable Timer 0 Interrupt"},
                                     {3833, "Enable Timer 1 Interrupt"}, {3834, "Enable /INT0 Interrupt"},
                                     {3835, "Enable /INT1 Interrupt"}, {3842, "Enable USB Interrupts"},
                                     {3843, "Enable VBUS Interrupts"}}},
        {3823, "Interrupt Priority", 296, 262, {{3837, "Set UART0 Priority High"}, {3841, "Set Timer 0 Priority High"},
                                      {3840, "Set Timer 1 Priority High"}, {3839, "Set /INT0 Priority High"},
                                      {3838, "Set /INT1 Priority High"}, {3844, "Set USB Priority High"},
                                      {3845, "Set VBUS Priority High"}}},
        {3758, "Reset Sources", 221, 215, {{3754, "Enable Missing Clock Detector"},
                                           {3755, "Enable VDD Monitor as a Reset Source"},
                                           {3757, "Enable USB Resets"}}},
        {3759, "Power-Fail Reset/VDD Monitor", 0, 0, {{20628, "Enable VDD Monitor"}}},
        {3753, "Voltage Regulator", 0, 0, {{11433, "Disable Voltage Regulator"}, {11429, "Normal Mode"},
                                           {11430, "Low Power Mode"},
                                           {11431, "VBUS Interrupt Active when VBUS is Low"},
                                           {11432, "VBUS Interrupt Active when VBUS is High"}}},
    };
    for (const DialogCase& c : cases) {
        // Adds the dialog id to each failure below, since the messages themselves name only the
        // control.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // Must be fatal, because the template is dereferenced from here on. It ends the whole
        // test, so later dialogs are not examined after a missing one.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Width and height are skipped separately: UART0 with 296 and 0 has its width checked and
        // its height left open, while the VDD monitor page with 0 and 0 has neither checked.
        if (c.cx) {
            EXPECT_EQ(t->cx, c.cx);
        }
        if (c.cy) {
            EXPECT_EQ(t->cy, c.cy);
        }
        // Maps each control id found in the dialog to the number of times it occurs.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Goes over the ids found rather than those expected, so a duplicate is reported even for
        // a control the table does not list. It has to run before the lookups below, which can add
        // entries with a count of zero.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // Here count only tells whether the key is in the map, 0 or 1. Together with the loop
        // above, it proves that the preview control occurs exactly once.
        EXPECT_EQ(ids.count(kPreview), 1u);
        // A multimap keeps items with equal ids side by side instead of dropping one. The pointers
        // lead into the template, so they are valid only while the module lives.
        std::multimap<UINT, const DlgItem*> found;
        dlgcheck::Collect(t->items, found);
        for (const Control& control : c.controls) {
            // Indexing with an absent id inserts a zero, so a missing control shows up as 0
            // against 1. The check is fatal because the text comparison below dereferences the
            // result of find without testing it for the end of the map.
            ASSERT_EQ(ids[control.id], 1u) << "control " << control.id;
            if (control.text) {
                // The first match is the only one, since the count was just shown to be 1.
                EXPECT_EQ(std::string(found.find(control.id)->second->text.c_str()), control.text);
            }
        }
    }
    // The baud-rate calculator: its boxes, the clock button, OK and Cancel.
    const DlgTemplate* calculator = module.FindDialog(3821);
    // Fatal for the same reason as in the loop: the caption and the ids are read through this
    // pointer.
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(std::string(calculator->caption.c_str()), "Calculate Baud Rate");
    std::map<UINT, size_t> calculatorIds = dlgcheck::IdCounts(*calculator);
    // IDOK and IDCANCEL are converted to UINT because all elements of a braced list in a range-for
    // must have the same type. Box 3787 is the target rate here and the baud rate box on the UART0
    // page.
    for (UINT id : {3825u, 3787u, 3826u, UINT(IDOK), UINT(IDCANCEL)}) EXPECT_EQ(calculatorIds[id], 1u) << id;
    // The port groups and the pins with fixed functions.
    for (const char* text : {"P0", "P2", "P3", "XTAL2", "TX", "RX", "/INT0"})
        EXPECT_NE(dlgcheck::FindText(module.FindDialog(3729)->items, text), nullptr) << text;
    // The labels the oscillator pages name.
    const std::pair<UINT, const char*> labels[] = {
        {3724, "Clock 4x Multiplier / 2 Speed"}, {3725, "SYSCLK Speed"}, {3726, "USB Clock Speed"},
        {3726, "Clock Multiplier:"}};
    // Looked up by text rather than id, and 3726 appears twice because two of its labels are
    // checked. FindDialog's result is used without a null test: these dialogs are all in the table
    // above, where a missing one has already ended the test.
    for (auto [dialog, text] : labels) EXPECT_NE(dlgcheck::FindText(module.FindDialog(dialog)->items, text), nullptr) << text;
}

} // namespace
