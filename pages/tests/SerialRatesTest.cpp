/*
 * Checks the rate, reload and timeout arithmetic of pages::serialrate against literal results. The
 * tests share no state, so they can run in any order. Integer rates must match exactly, which
 * means fractions are dropped, while times are compared within a tolerance. Several groups also
 * pass a clock of 0, which must give 0 or false.
 */
#include "SerialEngines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pages::serialrate;

namespace {

TEST(SerialRates, SckRateDividesByTwiceTheRegisterPlusTwo) {
    struct Case {
        UINT sysclk;
        BYTE ckr;
        UINT rate;
    } cases[] = {
        {24500000, 0x00, 12250000},
        {24500000, 0xFF, 47851},
        {24500000, 0x0B, 1020833},
        {0, 0x00, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SckRate(c.sysclk, c.ckr), c.rate) << c.sysclk << " " << int(c.ckr);
}

// 24500000 / (2 x 1000000) is 12.25, less one is 11.25, cut to 11. Doubling 2147483648 gives 2^32,
// which would wrap to a divisor of 0 in 32 bits.
TEST(SerialRates, SckRegisterValueForATarget) {
    struct Case {
        UINT sysclk, target;
        long long value;
    } cases[] = {
        {24500000, 1000000, 11},
        {24500000, 30000, 407},        // above 255: the dialog refuses it
        {24500000, 12250000, 0},
        {24500000, 12250001, -1},      // above SYSCLK / 2
        {24500000, 2147483648u, -1},   // 2 x target does not fit 32 bits
        {24500000, 4294967295u, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SckRegisterValue(c.sysclk, c.target), c.value) << c.sysclk << " " << c.target;
}

// Register 0xF0 leaves 256 - 240 = 16 ticks per overflow and a bit takes three overflows: 24500000
// / 16 / 3 = 510416. The low time is one overflow, 16 ticks or 0.000653 ms.
TEST(SerialRates, SmbusBitRateAndMinimumSclLowTime) {
    EXPECT_EQ(SmbusBitRate(24500000, 0xF0), 510416);
    EXPECT_EQ(SmbusBitRate(2041666, 0x00), 2658);
    EXPECT_EQ(SmbusBitRate(0, 0xF0), 0);
    EXPECT_NEAR(MinSclLowMs(24500000, 0xF0), 0.000653, 1e-6);
    EXPECT_NEAR(MinSclLowMs(208333, 0x00), 1.2288, 1e-4);
    EXPECT_EQ(MinSclLowMs(0, 0x00), 0.0);
}

TEST(SerialRates, Timer3TimeoutCountsFrom65535) {
    // 65535 - 0x389E = 51041 counts of 24.5 MHz / 12.
    EXPECT_NEAR(TimeoutOverflowMs(24500000, false, 0x389E), 24.9997, 1e-4);
    EXPECT_TRUE(At25ms(TimeoutOverflowMs(24500000, false, 0x389E)));
    EXPECT_NEAR(TimeoutOverflowMs(24500000, false, 0), 32.1, 0.01);
    EXPECT_FALSE(At25ms(TimeoutOverflowMs(24500000, false, 0)));
    // The flag selects undivided SYSCLK, where the same 51041 counts last only about 2.08 ms.
    EXPECT_FALSE(At25ms(TimeoutOverflowMs(24500000, true, 0x389E)));
    // No clock: no valid time, never "Configured Properly".
    EXPECT_FALSE(At25ms(TimeoutOverflowMs(0, false, 0)));
    // Reload 65535 leaves no counts, so this is 0 over 0, not a count over 0 as in the line above.
    EXPECT_FALSE(At25ms(TimeoutOverflowMs(0, true, 65535)));
}

// A set sysclkBit overrides the prescaler in bits 1-0; otherwise those bits choose the clock.
TEST(SerialRates, Timer01ClockByCkcon) {
    struct Case {
        BYTE ckcon, sysclkBit;
        UINT clock;
    } cases[] = {
        {0x00, 0x08, 2041666},  // SYSCLK / 12
        {0x01, 0x08, 6125000},  // SYSCLK / 4
        {0x02, 0x08, 510416},   // SYSCLK / 48
        {0x03, 0x08, 1382400},  // external oscillator / 8
        {0x08, 0x08, 24500000}, // Timer 1 on SYSCLK
        {0x0B, 0x04, 1382400},  // Timer 1's bit does not move Timer 0
        {0x04, 0x04, 24500000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Timer01Clock(24500000, 11059200, c.ckcon, c.sysclkBit), c.clock) << int(c.ckcon);
    EXPECT_EQ(Timer01Clock(24500000, 0, 0x03, 0x08), 0u);
    EXPECT_EQ(Timer01Clock(0, 11059200, 0x00, 0x08), 0u);
}

// 0x96 leaves 256 - 150 = 106 counts, and 24500000 / 106 / 2 gives 115566.
TEST(SerialRates, UartBaudRateHalvesTheTimer1Overflows) {
    EXPECT_EQ(UartBaudRate(24500000 / 12, 0xFF), 1020833);
    EXPECT_EQ(UartBaudRate(24500000, 0x96), 115566);
    EXPECT_EQ(UartBaudRate(2500000 / 12, 0x00), 406);
    EXPECT_EQ(UartBaudRate(0, 0x96), 0);
}

// SMB0CR of the 8052-style SMBus: its limit, the bit rate and SCL times, and the calculator's value.
TEST(SerialRates, SmbusCrLimitRateAndTimes) {
    // The times fit (256 - cr) clocks low and (258 - cr) clocks plus 0.625 us high. For 0x8E at
    // 24.5 MHz that is 114 clocks or 4.6531 us, and 116 clocks plus 0.625 or 5.3597 us; the sum of
    // 10.0128 us gives 99872 Hz.
    struct Case {
        UINT sysclk;
        BYTE cr;
        int rate;
        double lowUs, highUs;
    } cases[] = {
        {3062500, 0xF0, 85273, 5.2245, 6.5026},
        {3062500, 0x00, 5936, 83.5918, 84.8699},
        {24500000, 0x8E, 99872, 4.6531, 5.3597},
        {0, 0x8E, 0, 0, 0}, // no clock: zeros, no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sysclk);
        EXPECT_EQ(SmbusCrBitRate(c.sysclk, c.cr), c.rate);
        EXPECT_NEAR(SmbusCrLowTimeUs(c.sysclk, c.cr), c.lowUs, 5e-5);
        EXPECT_NEAR(SmbusCrHighTimeUs(c.sysclk, c.cr), c.highUs, 5e-5);
    }
    EXPECT_EQ(SmbusCrLimit(3062500), 253);
    EXPECT_EQ(SmbusCrLimit(24500000), 237);
}

// Results outside 0 to 255 come back unclamped, so the caller can tell that no register value
// fits.
TEST(SerialRates, SclRegisterValueRoundsFromAHalf) {
    EXPECT_EQ(int(SclRegisterValue(24500000, 100000)), 0x8E); // 142.16
    EXPECT_EQ(int(SclRegisterValue(3062500, 100000)), 0xF3);  // 242.64 rounds up
    EXPECT_LT(SclRegisterValue(3062500, 1000), 0);            // below 0: refused
    EXPECT_GT(SclRegisterValue(24500000, 4294967295u), 255); // no time left for SCL: refused
}

// 0xE7 sets all bits but 4 and 3 and must give the same clock as 0x00.
TEST(SerialRates, TmrCfClockByBits4And3) {
    const struct {
        BYTE cf;
        double clock;
    } cases[] = {{0x00, 24500000 / 12.0}, {0x08, 24500000}, {0x10, 1000000}, {0x18, 12250000}, {0xE7, 24500000 / 12.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TmrCfClock(24500000, 8000000, c.cf), c.clock) << int(c.cf);
}

} // namespace
