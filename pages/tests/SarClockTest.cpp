#include "SarCalculator.h"

#include <gtest/gtest.h>

// SAR clock = FCLK / (AD0SC + 1), whole hertz, on both ends of the divider.
TEST(SarClock, WholeHertzOfTheDivider) {
    struct Case {
        UINT fclk;
        int ad0sc;
        UINT hz;
    } cases[] = {{24500000, 31, 765625}, {24500000, 0, 24500000}, {2500000, 2, 833333}, {2500000, 31, 78125}};
    for (const Case& c : cases) EXPECT_EQ(pages::SarClock(c.fclk, c.ad0sc), c.hz) << c.fclk << " / " << c.ad0sc;
}
