/*
 * Describes the family's interrupt system as tables and hands them to the shared interrupt page
 * engine. kSources gives each interrupt its controls and register bit, kGroups arranges the
 * sources into frames, and kVariants removes controls on some parts. kInterruptsBinding gathers
 * these with the register positions, and both the dialog templates and the three page classes are
 * built from it. The menu command opens all three pages, while other pages reach them through two
 * nested sheets that work on the caller's interrupt copy.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "MarrekDocs.h"
#include "MarrekView.h"

namespace marrek {

namespace {

using pages::IntReg;
using pages::PartVariant;

// One mask serves a source's enable bit and its priority bits, so Timer 3 with EIE1 and 0x80 uses
// bit 7 throughout. The first row is the global enable: it has no name and priority id 0, as it
// has no priority to choose. Sources without a priorityLabel stand alone in their group, whose
// caption already names them.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 24937, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts"},
    {.name = "/INT0", .enableId = 24942, .priorityId = 25298, .reg = IntReg::IE, .mask = 0x01,
     .enableText = "Enable External Interrupt 0 (/INT0)", .priorityLabel = "/INT0:"},
    {.name = "Timer 0", .enableId = 24938, .priorityId = 25299, .reg = IntReg::IE, .mask = 0x02,
     .enableText = "Enable Timer 0 Interrupt (TF0)", .priorityLabel = "Timer 0:"},
    {.name = "/INT1", .enableId = 24943, .priorityId = 25300, .reg = IntReg::IE, .mask = 0x04,
     .enableText = "Enable External Interrupt 1 (/INT1)", .priorityLabel = "/INT1:"},
    {.name = "Timer 1", .enableId = 24939, .priorityId = 25297, .reg = IntReg::IE, .mask = 0x08,
     .enableText = "Enable Timer 1 Interrupt (TF1)", .priorityLabel = "Timer 1:"},
    {.name = "UART0", .enableId = 24944, .priorityId = 25295, .reg = IntReg::IE, .mask = 0x10,
     .enableText = "Enable UART0"},
    {.name = "Timer 2", .enableId = 24940, .priorityId = 25293, .reg = IntReg::IE, .mask = 0x20,
     .enableText = "Enable Timer 2 Interrupt (TF2L or TF2H)", .priorityLabel = "Timer 2:"},
    {.name = "SPI0", .enableId = 24945, .priorityId = 25292, .reg = IntReg::IE, .mask = 0x40,
     .enableText = "Enable SPI0"},
    {.name = "SMB0", .enableId = 24948, .priorityId = 25307, .reg = IntReg::EIE1, .mask = 0x01,
     .enableText = "Enable SMB0 Interrupt", .priorityLabel = "SMB0:"},
    {.name = "Port Match", .enableId = 24951, .priorityId = 25306, .reg = IntReg::EIE1, .mask = 0x02,
     .enableText = "Enable Port Match", .priorityLabel = "Port Match:"},
    {.name = "AD0WINT", .enableId = 24949, .priorityId = 25305, .reg = IntReg::EIE1, .mask = 0x04,
     .enableText = "Enable WADC0 Window Comparison", .priorityLabel = "ADC0 Window Comparator:"},
    {.name = "AD0INT", .enableId = 24950, .priorityId = 25304, .reg = IntReg::EIE1, .mask = 0x08,
     .enableText = "Enable Conversion Complete", .priorityLabel = "ADC0 Conv. Complete:"},
    {.name = "PCA0", .enableId = 24947, .priorityId = 25303, .reg = IntReg::EIE1, .mask = 0x10,
     .enableText = "Enable PCA0"},
    {.name = "CP0", .enableId = 24946, .priorityId = 25302, .reg = IntReg::EIE1, .mask = 0x20,
     .enableText = "Enable CP0"},
    {.name = "Timer 3", .enableId = 24941, .priorityId = 25301, .reg = IntReg::EIE1, .mask = 0x80,
     .enableText = "Enable Timer 3 Interrupt (TF3L or TF3H)", .priorityLabel = "Timer 3:"},
    {.name = "SMB1", .enableId = 25288, .priorityId = 25311, .reg = IntReg::EIE2, .mask = 0x01,
     .enableText = "Enable SMB1 Interrupt", .priorityLabel = "SMB1:"},
    {.name = "Timer 4", .enableId = 25284, .priorityId = 25310, .reg = IntReg::EIE2, .mask = 0x02,
     .enableText = "Enable Timer 4 Interrupt (TF4L or TF4H)", .priorityLabel = "Timer 4:"},
    {.name = "Timer 5", .enableId = 25286, .priorityId = 25309, .reg = IntReg::EIE2, .mask = 0x04,
     .enableText = "Enable Timer 5 Interrupt (TF5L or TF5H)", .priorityLabel = "Timer 5:"},
    {.name = "PTS", .enableId = 25290, .priorityId = 25308, .reg = IntReg::EIE2, .mask = 0x08,
     .enableText = "Enable PTS"},
};

// Groups refer to sources by enableId, so each id here must exist in kSources. All 19 sources
// appear, each in one group; a new source needs an entry in both tables. The ADC0 frame gets an id
// of its own because kHiddenIds has to address it.
constexpr pages::InterruptGroup kGroups[] = {
    {.enableCaption = "Global Interrupt Enable", .priorityCaption = nullptr, .column = 0, .sources = {24937},
     .enableNote = "(If not checked, all interrupts are ignored)"},
    {"External Interrupts", "Interrupt Priorities", 2, {24942, 24943}},
    {"Timers", "Timer Priorities:", 2, {24938, 24939, 24940, 24941, 25284, 25286}},
    {.enableCaption = "ADC0", .priorityCaption = "ADC Interrupt Priorities", .column = 2, .sources = {24949, 24950},
     .enableGroupId = 25315},
    {"SMBus", "SMBus Priorities", 1, {24948, 25288}},
    {.enableCaption = "Port I/0", .priorityCaption = "Port I/O Priority", .column = 1, .sources = {24951},
     .enableNote = "(MAT)"},
    {"PCA0", "PCA0 Priority", 1, {24947}},
    {"Comparator 0", "Comparator 0 Priority", 1, {24946}},
    {"SPI0", "SPI0 Priority", 1, {24945}},
    {"UART0", "UART0 Priority", 1, {24944}},
    {"Precision Temp Sensor", "Temperature Sensor", 1, {25290}},
};

// The parts without temperature sensor hide the converter's boxes and group on the enable page
// and the converter's and the sensor's lists on the priority page; the labels stay.
bool LacksTempSensor(int deviceId) { return !HasTempSensor(deviceId); }
// 24949 and 24950 are the enable boxes, 25315 their frame; 25304, 25305 and 25308 are the priority
// lists of AD0INT, AD0WINT and PTS. The ids are copies of those in the tables above, so
// renumbering one there means changing it here.
constexpr UINT kHiddenIds[] = {24949, 24950, 25315, 25304, 25305, 25308};
const PartVariant kVariants[] = {{LacksTempSensor, kHiddenIds, {}}};

// The register fields are positions in the interrupt record and fill 0 to 9 without a gap. Two
// bits per source make the four priority levels, one from ip, eip1 or eip2 and one from iph, eip1h
// or eip2h: Timer 1 (mask 0x08) uses bit 3 at positions 1 and 2, SMB1 bit 0 at positions 7 and 8.
// The ADC and comparator bindings also name EIE1 as position 3, so it can't move here alone.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 24832,
    .priorityDialog = 24834,
    .int01Dialog = 24836,
    .enableCy = 346,
    .sources = kSources,
    .groups = kGroups,
    .ip = 1,
    .eie1 = 3,
    .eip1 = 5,
    .eie2 = 4,
    .eip2 = 7,
    .it01cf = 9,
    .ie = 0,
    .int0Low = 24952,
    .int0High = 24953,
    .int1Low = 24954,
    .int1High = 24955,
    .int0Pin = 25034,
    .int1Pin = 25036,
    .int0PortIO = 25005,
    .int1PortIO = 25003,
    .priorityCy = 347,
    .int01Cy = 346,
    .variants = kVariants,
    .enableCaption = "Interrupt Enables",
    .priorityLists = true,
    .fourLevels = true,
    .iph = 2,
    .eip1h = 6,
    .eip2h = 8,
    .int01Cx = 296,
    // "Enable Timer 2 Interrupt (TF2L or TF2H)" and the like fit the column, in line with Timer 0's box.
    .rightColumnExtra = 4,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// The flag is all that separates this page from the priority page below: false shows the enable
// boxes, true the priorities, from the same class and binding.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Leaves out the /INT0 and /INT1 configuration page, which has a nested sheet of its own
    // below. kContext hands both functions to the other pages.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    // Takes the whole interrupt record although the page is about the external interrupts, because
    // the binding finds IT01CF by its position, 9, in that record.
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace marrek
