// The dialogs of the Solvek sheets: each has its caption, carries every control its page binds,
// its code preview 15056, and no control id twice.
#include "DialogItemCheck.h"
#include "SolvekView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

constexpr UINT kPreview = 15056;

// What every PCA module page carries besides its two compare boxes: the seven modes, the CCF box,
// the output line and the crossbar status with its button.
const Ids kModuleControls = Join({Range(15298, 15304), {15323, 15309, 15313, 15312, 15308, 15305, 15079}});

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls;     // each exactly once
    bool page = true; // a property page, with the code preview
};

TEST(SolvekPageTemplates, EveryControlOnce) {
    CResourceModule module("solvek-page-templates-test");
    solvek::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {15005, "Enable Interrupts", {15007, 15012, 15008, 15013, 15009, 15014, 15010, 15015, 15018, 15019, 15017,
                                      15016, 15022, 15021, 15039, 15011, 15020, 15138, 15136, 15000, 15001, 15004}},
        {15006, "Interrupt Priority", {15037, 15034, 15038, 15033, 15023, 15035, 15024, 15028, 15031, 15032, 15030,
                                       15025, 15026, 15027, 15036, 15029, 15142, 15140, 15002, 15003, 15004}},
        {15199, "Reset Sources", {15206, 15201, 15203, 15202, 15204, 15205}},
        {15200, "Watchdog Timer", {15207, 15208, 15209, 15184, 15185}},
        {15054, "Internal Oscillator", {15061, 15062, 15063, 15057, 15058, 15059, 15060}},
        {15055, "External Oscillator", {15065, 15066, 15067, 15068, 15069, 15070, 15071, 15072, 15073, 15074, 15075,
                                        15076, 15077, 15078, 15064, 15062, 15063}},
        {15219, "Timer 0", {15225, 15226, 15227, 15228, 15230, 15229, 15236, 15237, 15244, 15241, 15252, 15231, 15232,
                            15233, 15234, 15254, 15247, 15249, 15248, 15238}},
        {15221, "Timer 1", {15225, 15226, 15227, 15228, 15230, 15229, 15236, 15237, 15243, 15241, 15253, 15246, 15245,
                            15239, 15240, 15255, 15242, 15161, 15164, 15251, 15250}},
        {15223, "Timer 2", {15225, 15226, 15227, 15256, 15257, 15236, 15235, 15213, 15262, 15211, 15212, 15258, 15259,
                            15260, 15261, 15251, 15250, 15241, 15263, 15264, 15265}},
        {15224, "Timer 3", {15230, 15229, 15220, 15215, 15216, 15218, 15217, 15341, 15241, 15214, 15340}},
        {15222, "Calculate Baud Rate", {15184, 15251, 15185, IDOK, IDCANCEL}, false},
        {15277, "UART", {15225, 15226, 15227, 15228, 15278, 15276, 15280, 15281, 15266, 15269, 15271, 15272, 15275,
                         15267, 15279, 15273, 15079}},
        {15182, "SPI0", {15194, 15186, 15187, 15188, 15189, 15192, 15193, 15197, 15196, 15191, 15190, 15195, 15198,
                         15079}},
        {15183, "Calculate SCK", {15184, 15191, 15185, IDOK, IDCANCEL}, false},
        {15326, "SMBus", {15330, 15331, 15332, 15329, 15334, 15335, 15337, 15342, 15328, 15338, 15339, 15336, 15333,
                          15079}},
        {15327, "Calculate SCL", {15184, 15343, 15185, IDOK, IDCANCEL}, false},
        {15144, "Reference Control 0", {15147, 15148, 15146}},
        {15149, "DAC0", {15151, 15152, 15153, 15154, 15155, 15156, 15158, 15157}},
        {15150, "DAC1", {15151, 15152, 15153, 15154, 15155, 15156, 15158, 15157}},
        {15282, "PCA0", {15289, 15293, 15292, 15290, 15291, 15294, 15295, 15296, 15297, 15306, 15307}},
        {15283, "Module 0", Join({kModuleControls, {15310, 15311}})},
        {15284, "Module 1", Join({kModuleControls, {15315, 15316}})},
        {15285, "Module 2", Join({kModuleControls, {15317, 15318}})},
        {15286, "Module 3", Join({kModuleControls, {15319, 15320}})},
        {15287, "Module 4", Join({kModuleControls, {15321, 15322}})},
        {15288, "Duty Cycle", {15314, IDOK, IDCANCEL}, false},
        {15324, "ECI Pin Frequency", {15325, IDOK, IDCANCEL}, false},
        {15159, "Comparator0", {15165, 15167, 15168, 15169, 15170, 15171, 15172, 15173, 15174, 15176, 15178, 15166,
                                15175, 15177}},
        {15162, "Comparator1", {15165, 15167, 15168, 15169, 15170, 15171, 15172, 15173, 15174, 15176, 15178, 15179,
                                15180, 15181}},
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

} // namespace
