// The CAN clock (SYSCLK / 1, 2, 4, 8, unsigned, warning strictly above 25 MHz) and the LIN mode
// bit in either polarity (master mode also clears automatic baud rate).
#include "Can0Page.h"
#include "Lin0Page.h"

#include <gtest/gtest.h>

namespace {

TEST(CanClock, DividerAndLimit) {
    struct Case {
        unsigned sysclk;
        int divider;
        unsigned clock;
        bool tooHigh;
    };
    // The divider is a power of two: 24000000 with 3 is divided by 8. Exactly 25000000 passes and
    // 25000001 does not, and the 4000000000 rows exceed a signed 32-bit integer.
    const Case cases[] = {
        {50000000u, 0, 50000000u, true},  {50000000u, 1, 25000000u, false}, {24000000u, 3, 3000000u, false},
        {24000000u, 2, 6000000u, false},  {0u, 0, 0u, false},               {25000001u, 0, 25000001u, true},
        {50000002u, 1, 25000001u, true},  {4000000000u, 0, 4000000000u, true}, {4000000000u, 3, 500000000u, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pages::CanClock(c.sysclk, c.divider), c.clock) << c.sysclk << " / " << c.divider;
        EXPECT_EQ(pages::CanClockTooHigh(pages::CanClock(c.sysclk, c.divider)), c.tooHigh) << c.sysclk;
    }
}

TEST(LinMode, BothPolarities) {
    struct Case {
        BYTE cf;
        bool master, modeBitIsMaster;
        BYTE result;
    };
    // Bit 0x40 is the mode and bit 0x20 is cleared for master alone: 0xE0 becomes 0x80 as master,
    // yet keeps 0x20 as 0xA0 when master is off. Bit 0x80 survives throughout.
    const Case cases[] = {
        {0x00, false, false, 0x40}, {0x60, true, false, 0x00}, {0xE0, true, false, 0x80},
        {0x80, false, false, 0xC0}, {0x40, true, true, 0x40},  {0x60, true, true, 0x40},
        {0x40, false, true, 0x00},  {0xE0, false, true, 0xA0},
    };
    for (const Case& c : cases) {
        const BYTE v = pages::LinModeValue(c.cf, c.master, c.modeBitIsMaster);
        EXPECT_EQ(v, c.result) << int(c.cf) << " master " << c.master << " polarity " << c.modeBitIsMaster;
        // Reading the mode back must give the requested one, so writer and reader agree on the
        // polarity.
        EXPECT_EQ(pages::LinIsMaster(v, c.modeBitIsMaster), c.master);
    }
    // The same zero byte means master in one polarity and not in the other.
    EXPECT_TRUE(pages::LinIsMaster(0x00, false));
    EXPECT_FALSE(pages::LinIsMaster(0x00, true));
}

} // namespace
