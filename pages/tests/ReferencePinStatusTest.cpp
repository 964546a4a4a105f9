/*
 * Runs ReferencePinStatus on P0.0 over the four digital and skipped combinations and compares the
 * complete text, so a changed wording fails just as a wrong verdict does.
 */
#include "ReferenceControlPage.h"

#include <gtest/gtest.h>

namespace {

// Only an analog, skipped pin serves as VREF.
TEST(ReferencePinStatus, NamesTheStateAndWhetherItIsProper) {
    struct Case {
        bool digital, skipped;
        const char* text;
    };
    const Case cases[] = {
        {false, true, "P0.0 is Analog and Skipped for VREF: Configured Properly"},
        {true, true, "P0.0 is Digital and Skipped for VREF: NOT Configured Properly"},
        {false, false, "P0.0 is Analog and Not Skipped for VREF: NOT Configured Properly"},
        {true, false, "P0.0 is Digital and Not Skipped for VREF: NOT Configured Properly"},
    };
    // Both flags are streamed, digital first, so a failure names its row.
    for (const Case& c : cases)
        EXPECT_STREQ(LPCTSTR(pages::ReferencePinStatus("P0.0", c.digital, c.skipped)), c.text)
            << c.digital << c.skipped;
}

} // namespace
