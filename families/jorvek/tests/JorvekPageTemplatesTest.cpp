// The dialogs of the Jorvek timer, PCA and serial sheets: each has its caption, carries every
// control its page binds, the pages their code preview 24165, and no control id twice. Module 2
// has no watchdog boxes.
#include "DialogItemCheck.h"
#include "JorvekView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

// Written out here as a number instead of taken from the family's headers, so a changed preview id
// fails the test.
constexpr UINT kPreview = 24165;

// An empty controls list, as for UART0 and SMBus, still leaves the caption, the uniqueness of ids
// and the preview to be checked.
struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls;     // each exactly once
    bool page = true; // a property page: carries the preview
    Ids absent = {};
};

// The module pages share all these ids and differ in the pair passed as compare. Module 5/WDT
// passes its watchdog boxes 24547 and 24546 as well, the two ids the other modules list as absent.
Ids ModuleControls(Ids compare) {
    return Join({Range(24596, 24607), {24561, 24560, 24565, 24564, 24556, 24342, 24593, 24520}, compare});
}

// The templates come through the registry, so this also shows that the page files registered them.
TEST(JorvekPageTemplates, EveryControlOnce) {
    CResourceModule module("jorvek-page-templates-test");
    jorvek::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {24134, "Timer 0", Join({Range(24145, 24159), {24181, 24183, 24184, 24164, 24177, 24168, 24176, 24172, 24220,
                                                        24214, 24308, 24418}})},
        {24135, "Timer 1", Join({Range(24145, 24152), {24157, 24158, 24159, 24174, 24173, 24166, 24167, 24179, 24178,
                                                        24168, 24169, 24171, 24220, 24214, 24218, 24212, 24309, 24421}})},
        {24136, "Timer 2", Join({Range(24160, 24163), {24145, 24146, 24202, 24204, 24206, 24208, 24185, 24175, 24216,
                                                        24116, 24117, 24186, 24187, 24182, 24180, 24223, 24450, 24215,
                                                        24451, 24168, 24311}})},
        {24137, "Timer 3", Join({Range(24188, 24201), {24145, 24146, 24216, 24116, 24117, 24449, 24170, 24168,
                                                        24310}})},
        {24521, "PCA0", Join({Range(24549, 24555), {24542, 24548, 24557, 24558, 24545, 24519, 24543, 24544}})},
        {24523, "Module 0", ModuleControls({24562, 24563}), true, {24547, 24546}},
        {24524, "Module 1", ModuleControls({24566, 24567}), true, {24547, 24546}},
        {24530, "Module 2", ModuleControls({24058, 24059}), true, {24547, 24546}},
        {24531, "Module 3", ModuleControls({24060, 24061}), true, {24547, 24546}},
        {24532, "Module 4", ModuleControls({24062, 24063}), true, {24547, 24546}},
        {24522, "Module 5/WDT", ModuleControls({24559, 24064, 24547, 24546})},
        {24525, "Calculate Timeout Interval",
         {24217, 24536, 24538, 24539, 24540, 24569, 24570, 24571, 24574, 24576, 24568, 24221},
         false},
        {24526, "Calculate CEX Frequency", {24573, 24572}, false},
        {24527, "Duty Cycle", {24575}, false},
        {24529, "ECI Pin Frequency", {24592}, false},
        {23073, "UART0", {}},
        {23086, "SMBus", {}},
        {23071, "Calculate Bit Rate", {23420, 23421, 23424}, false},
        {23072, "Calculate Baud Rate", {23420, 23421, 23424}, false},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // Fatal, because the next lines dereference t; a dialog that is not found also ends the
        // test for the cases after it.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Has to run before the controls loop: indexing the map there inserts a zero entry for an
        // id the dialog lacks, which this loop would then report a second time.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // An absent control reads as 0 through operator[] and fails the comparison, with no
        // separate lookup needed.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // Uses count, not operator[], so that asking for an id does not add it to the map.
        for (UINT id : c.absent) EXPECT_EQ(ids.count(id), 0u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), c.page ? 1u : 0u);
    }
}

} // namespace
