// Rate and reload arithmetic of the timer pages and the baud-rate and bit-rate calculators.
#include "TimerRates.h"

#include <gtest/gtest.h>

using namespace pages::timerrate;

namespace {

struct ClockCase {
    UINT sysclk, external;
    BYTE ckcon, sysclkBit;
    UINT expected;
};

TEST(TimerRates, Timer01ClockFollowsCkcon) {
    const ClockCase cases[] = {
        {24500000, 0, 0x08, 0x08, 24500000},      // Timer 1 on SYSCLK
        {24500000, 0, 0x08, 0x04, 2041666},       // Timer 1's bit does not clock Timer 0
        {24500000, 0, 0x01, 0x04, 6125000},       // SYSCLK / 4
        {24500000, 0, 0x02, 0x08, 510416},        // SYSCLK / 48
        {24500000, 0, 0x03, 0x04, 0},             // external oscillator / 8 with no external clock
        {24500000, 11059200, 0x03, 0x08, 1382400}, // external oscillator / 8, not SYSCLK / 8
        {0, 0, 0x00, 0x04, 0},
    };
    for (const ClockCase& c : cases)
        EXPECT_EQ(Timer01Clock(c.sysclk, c.external, c.ckcon, c.sysclkBit), c.expected)
            << c.sysclk << " CKCON " << int(c.ckcon) << " bit " << int(c.sysclkBit);
}

TEST(TimerRates, Timer2ByteClock) {
    EXPECT_EQ(Timer2ByteClock(24500000, true), 24500000u);
    EXPECT_EQ(Timer2ByteClock(24500000, false), 2041666u);
}

TEST(TimerRates, OverflowRates) {
    EXPECT_EQ(SmbusBitRate(24500000, 0x96), 77044);
    EXPECT_EQ(SmbusBitRate(2041666, 0x00), 2658);
    EXPECT_EQ(SmbusBitRate(0, 0x96), 0);
    EXPECT_EQ(SmbusBitRate(0xFFFFFFFFu, 0xFF), 1431655765);
    EXPECT_EQ(UartBaudRate(24500000, 0x96), 115566);
    EXPECT_EQ(UartBaudRate(0, 0x96), 0);
    EXPECT_EQ(UartBaudRate(0xFFFFFFFFu, 0xFF), 2147483647);
}

TEST(TimerRates, Timer3At25ms) {
    EXPECT_TRUE(OverflowsAt25ms(24500000, false, 0x389E));
    EXPECT_FALSE(OverflowsAt25ms(24500000, false, 0x0000)); // about 32.1 ms
    EXPECT_FALSE(OverflowsAt25ms(24500000, true, 0x389E));
    // Both bounds count.
    EXPECT_TRUE(OverflowsAt25ms(1000000, true, 65536 - 24000));
    EXPECT_TRUE(OverflowsAt25ms(1000000, true, 65536 - 26000));
    EXPECT_FALSE(OverflowsAt25ms(1000000, true, 65536 - 26001));
    EXPECT_FALSE(OverflowsAt25ms(1000000, true, 65536 - 23999));
    // Bounds whose period is no exact binary fraction: 4875 and 4500 ticks of 187500 Hz.
    EXPECT_TRUE(OverflowsAt25ms(187500, true, 65536 - 4875));
    EXPECT_TRUE(OverflowsAt25ms(187500, true, 65536 - 4500));
    EXPECT_TRUE(OverflowsAt25ms(187500 * 12, false, 65536 - 4875));
    EXPECT_FALSE(OverflowsAt25ms(0, true, 0));
    EXPECT_FALSE(OverflowsAt25ms(0, false, 0));
}

// Ticks of a clock of its own (the external oscillator / 8): both bounds, the top, 0 Hz.
TEST(TimerRates, At25msOnAnyClock) {
    struct Case {
        UINT clock;
        int reload, top;
        bool at25;
    } const cases[] = {
        {1000000, 65536 - 25000, 65536, true},  {1000000, 65535 - 25000, 65535, true},
        {1000000, 65536 - 24000, 65536, true},  {1000000, 65536 - 26000, 65536, true},
        {1000000, 65536 - 23999, 65536, false}, {1000000, 65536 - 26001, 65536, false},
        {1000000, 65535 - 26000, 65536, false}, {187500, 65536 - 4875, 65536, true},
        {0, 0, 65536, false},                   {0, 65535, 65535, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverflowsAt25msOn(c.clock, c.reload, c.top), c.at25) << c.clock << " " << c.reload << " " << c.top;
}

struct ReloadCase {
    UINT sysclk, rate;
    Clock clock;
    long long reload;
};

TEST(TimerRates, BaudReload) {
    const ReloadCase cases[] = {
        {24500000, 115200, Clock::Sysclk, 0x96},
        {24500000, 9600, Clock::Div12, 0x96},
        {2500000, 9600, Clock::Sysclk, 0x7E},
        {24500000, 20000, Clock::Div4, 103},
        {24500000, 300, Clock::Div48, -594}, // no slower clock is tried
        {201000, 1000, Clock::Sysclk, 156},  // 155.5 goes up
        // Each bound of the clock choice, from both sides (SYSCLK / target = 511, 512, 2047, ...).
        {511000, 1000, Clock::Sysclk, 1},
        {512000, 1000, Clock::Div4, 192},
        {2047000, 1000, Clock::Div4, 0},
        {2048000, 1000, Clock::Div12, 171},
        {6143000, 1000, Clock::Div12, 0},
        {6144000, 1000, Clock::Div48, 192},
        // Twice the rate overflows 32 bits; the reload is then just short of 256, out of range.
        {24500000, 2147579351u, Clock::Sysclk, 256},
    };
    for (const ReloadCase& c : cases) {
        const Proposal p = BaudReload(c.sysclk, c.rate);
        EXPECT_EQ(p.clock, c.clock) << c.sysclk << " " << c.rate;
        EXPECT_EQ(p.reload, c.reload) << c.sysclk << " " << c.rate;
    }
}

TEST(TimerRates, BitReload) {
    struct Case {
        ReloadCase r;
        bool timer2;
    };
    const Case cases[] = {
        {{24500000, 100000, Clock::Sysclk, 0xAE}, false},
        {{24500000, 10000, Clock::Div4, 0x34}, false},
        {{24500000, 10000, Clock::Div12, 0xBC}, true},
        {{24500000, 2000, Clock::Div12, -84}, false}, // refused although SYSCLK / 48 would fit
        {{24500000, 1000, Clock::Div48, 0x56}, false},
        {{24500000, 1000, Clock::Div12, -424}, true},
        // SYSCLK / (3 x target) = 511 and 512.
        {{1533000, 1000, Clock::Sysclk, -255}, false},
        {{1536000, 1000, Clock::Div4, 128}, false},
        {{1536000, 1000, Clock::Div12, 213}, true},
        {{24500000, 1431655766u, Clock::Sysclk, 256}, false}, // three times the rate overflows 32 bits
    };
    for (const Case& c : cases) {
        const Proposal p = BitReload(c.r.sysclk, c.r.rate, c.timer2);
        EXPECT_EQ(p.clock, c.r.clock) << c.r.rate << " timer2 " << c.timer2;
        EXPECT_EQ(p.reload, c.r.reload) << c.r.rate << " timer2 " << c.timer2;
    }
}

TEST(TimerRates, Reload25ms) {
    const ReloadCase cases[] = {
        {24500000, 0, Clock::Div12, 0x389E},
        {2500000, 0, Clock::Sysclk, 0x0BDC},
        {20000000, 0, Clock::Div12, 0x5D3D},
        {1311420, 0, Clock::Sysclk, 0x7FEE},        // 25 ms over the SYSCLK period, just above 32785.5
        {0, 0, Clock::Sysclk, 65536},               // no clock: out of range
        {2147483647, 0, Clock::Div12, -4408388},    // too fast even on SYSCLK / 12: out of range
    };
    for (const ReloadCase& c : cases) {
        const Proposal p = Reload25ms(c.sysclk);
        EXPECT_EQ(p.clock, c.clock) << c.sysclk;
        EXPECT_EQ(p.reload, c.reload) << c.sysclk;
    }
}

TEST(TimerRates, Reload25msCounts) {
    const ReloadCase cases[] = {
        {1500000, 0, Clock::Sysclk, 0x6D83},     // 65535 - 37500
        {24500000, 0, Clock::Div12, 0x389E},     // 65535 - 51041
        {2621400, 0, Clock::Sysclk, 0},          // 65535 ticks still fit
        {2621440, 0, Clock::Div12, 65535 - 5461},
        {39, 0, Clock::Sysclk, -1},              // no whole tick: out of range
        {2147483647, 0, Clock::Div12, 65535 - 4473924},
    };
    for (const ReloadCase& c : cases) {
        const Proposal p = Reload25msCounts(c.sysclk, 65535);
        EXPECT_EQ(p.clock, c.clock) << c.sysclk;
        EXPECT_EQ(p.reload, c.reload) << c.sysclk;
    }
}

} // namespace
