#include "CurrentReferencePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Groups(const DlgTemplate& d) {
    std::vector<std::string> names;
    for (const DlgItem& item : d.items)
        if (item.IsGroupBox()) names.push_back(LPCTSTR(item.text));
    return names;
}

// The enhanced-mode row is in the dialog only where the family names its groups; without it the
// output pin group follows the output current group.
TEST(CurrentReferenceTemplate, EnhancedRowOnlyWithItsGroups) {
    pages::CurrentReferenceBinding b{};
    b.dialogId = 1;
    b.targetGroup = "Target";
    const std::vector<std::string> without = {"Current Direction", "Current Range", "Output Current", "Output Pin"};
    EXPECT_EQ(Groups(pages::CurrentReferenceTemplate(b, 2)), without);

    b.enhancedGroup = 10;
    b.pwmGroup = 11;
    const std::vector<std::string> with = {"Current Direction", "Current Range", "Output Current", "Enhanced Mode",
                                           "PWM Source Select", "Output Pin"};
    EXPECT_EQ(Groups(pages::CurrentReferenceTemplate(b, 2)), with);
}

} // namespace
