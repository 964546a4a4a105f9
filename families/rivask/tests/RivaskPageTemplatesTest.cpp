// The dialogs of the Rivask sheets: each has its caption, carries every control its page binds,
// its code preview 18288, and no control id twice.
#include "DialogItemCheck.h"
#include "RivaskView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 18288;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(RivaskPageTemplates, EveryControlOnce) {
    CResourceModule module("rivask-page-templates-test");
    rivask::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {18012, "Enable Interrupts", {18228, 18229, 18230, 18231, 18232, 18233, 18234, 18235, 18236, 18237, 18242,
                                      18239, 18241, 18244, 18238, 18240, 18263, 18264, 18582}},
        {18013, "Interrupt Priority", {18256, 18255, 18254, 18253, 18252, 18251, 18243, 18245, 18246, 18257, 18247,
                                       18248, 18258, 18250, 18249, 18226, 18227, 18583}},
        {18014, "INT0/INT1 Configuration", {18265, 18266, 18267, 18268, 18261, 18262, 18259, 18260}},
        {18060, "Reset Sources", {18067, 18070, 18072, 18075, 18076}},
        {18061, "Power-Fail Reset/VDD Monitor", {18146, 18058, 18059}},
        {18009, "Internal Oscillator", {18183, 18195, 18196, 18197, 18198, 18199, 18200, 18201, 18202}},
        {18008, "External Oscillator", {18188, 18189, 18190, 18191, 18192, 18193, 18194, 18216, 18217, 18218, 18219,
                                        18220, 18221, 18222, 18223, 18185, 18224, 18225, 18259}},
        {18010, "Clock Multiplier", {18182, 18203, 18204, 18205, 18206, 18207, 18208, 18209, 18210, 18211, 18212,
                                     18187, 18186}},
        {18011, "SYSCLK Select", {18213, 18214, 18215, 18184}},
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

} // namespace
