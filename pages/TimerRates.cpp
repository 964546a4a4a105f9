/*
 * Converts between timer register values and rates in both directions, with free functions that
 * hold no state. The forward functions turn a clock and a reload into a bit or baud rate, or test
 * whether a timer overflows about every 25 ms. The calculators go back from a wanted rate or
 * period to a Proposal: typically the clock is chosen first, because the tick count depends on it,
 * and the reload is then the counter's top minus that count. The rate calculators answer a zero
 * clock or rate with the default Proposal, SYSCLK and reload 0, which looks like a real result, so
 * callers must test their inputs first.
 */
#include "TimerRates.h"

namespace pages::timerrate {

namespace {

long long RoundHalfUp(double r) {
    long long v = (long long)r;
    if (r - double(v) >= 0.5) v = (long long)(r + 1);
    return v;
}

// ExtDiv8 needs no factor of its own: the calculators that call this never choose it, and
// Reload25msWithExternal scales the external clock itself.
double ClockFactor(Clock c) {
    switch (c) {
    case Clock::Sysclk: return 1.0;
    case Clock::Div4: return 0.25;
    case Clock::Div12: return 1.0 / 12;
    case Clock::Div48: return 1.0 / 48;
    case Clock::Div2: return 0.5;
    case Clock::ExtDiv8: return 1.0;
    }
    return 1.0;
}

} // namespace

const char* ClockSuffix(Clock c) {
    switch (c) {
    case Clock::Sysclk: return "";
    case Clock::Div4: return " / 4";
    case Clock::Div12: return " / 12";
    case Clock::Div48: return " / 48";
    case Clock::Div2: return " / 2";
    case Clock::ExtDiv8: return "";
    }
    return "";
}

UINT Timer01Clock(UINT sysclk, UINT external, BYTE ckcon, BYTE sysclkBit) {
    // The SYSCLK bit outranks the prescaler, so bits 1-0 count only when it is clear.
    if (ckcon & sysclkBit) return sysclk;
    switch (ckcon & 0x03) {
    case 0: return sysclk / 12;
    case 1: return UINT(sysclk * 0.25);
    case 2: return sysclk / 48;
    default: return ExternalDiv8(external);
    }
}

UINT Timer2ByteClock(UINT sysclk, bool onSysclk) { return onSysclk ? sysclk : sysclk / 12; }

UINT ExternalDiv8(UINT external) { return UINT(external * 0.125); }

int SmbusBitRate(UINT clock, BYTE reload) {
    // Guards the 1.0 / clock below. The other divisor, 256 - reload, runs from 1 to 256 and cannot
    // be zero.
    if (clock == 0) return 0;
    return int(1.0 / ((256 - reload) * (1.0 / clock)) * (1.0 / 3));
}

// Needs no zero test, since 0 divided by 1 to 256 is 0. Rounding in double can differ from
// SmbusBitRate's, so after truncation the two may be 1 apart.
int SmbusBitRateQuotient(UINT clock, BYTE reload) { return int(double(clock) / (256 - reload) / 3); }

int UartBaudRate(UINT clock, BYTE th1) {
    // Truncates to whole overflows per second before halving: 24500000 Hz with TH1 150 gives
    // 24500000 / 106 = 231132, then 115566 baud.
    const UINT perOverflow = clock / UINT(256 - th1);
    return int(perOverflow * 0.5);
}

namespace {

// 24 ms <= ticks x divisor / clock <= 26 ms in whole numbers, so both ends count exactly.
bool TicksAt25ms(UINT clock, unsigned divisor, int ticks) {
    // Without this test, 0 ticks at 0 Hz would pass, as both bounds would be 0.
    if (clock == 0) return false;
    // Both sides are 64-bit because 24 x clock passes 32 bits above about 178 MHz. For 51042 ticks
    // of 24500000 / 12 Hz, 612504000 lies between 588000000 and 637000000, so the result is true.
    const long long scaled = (long long)ticks * 1000 * divisor;
    return scaled >= 24LL * clock && scaled <= 26LL * clock;
}

} // namespace

bool OverflowsAt25ms(UINT sysclk, bool onSysclk, int reload, int top) {
    return TicksAt25ms(sysclk, onSysclk ? 1 : 12, top - reload);
}

bool OverflowsAt25msOn(UINT clock, int reload, int top) { return TicksAt25ms(clock, 1, top - reload); }

Proposal BaudReload(UINT sysclk, UINT baud) {
    Proposal p;
    if (sysclk == 0 || baud == 0) return p;
    const UINT q = sysclk / baud;
    // The count is q / 2 / prescaler and must stay below 256, hence 512 x 1, 4 and 12. At 24500000
    // Hz and 115200 baud q is 212, so SYSCLK serves and 256 - 106.34 rounds to 150.
    p.clock = q < 512 ? Clock::Sysclk : q < 2048 ? Clock::Div4 : q < 6144 ? Clock::Div12 : Clock::Div48;
    p.reload = RoundHalfUp(256 - (sysclk * ClockFactor(p.clock)) / (2.0 * baud));
    return p;
}

Proposal DividedBaudReload(UINT sysclk, UINT baud, unsigned divisor) {
    Proposal p;
    if (sysclk == 0 || baud == 0 || divisor == 0) return p;
    // Dividing twice avoids the product divisor x baud, which could wrap in 32 bits. The limits
    // below are 256 times each prescaler, up to 12288 for SYSCLK / 48.
    const UINT q = sysclk / baud / divisor;
    if (q >= 12288) {
        p.reload = -1;
        return p;
    }
    p.clock = q < 256 ? Clock::Sysclk : q < 1024 ? Clock::Div4 : q < 3072 ? Clock::Div12 : Clock::Div48;
    // In double: divisor x baud may pass 32 bits.
    p.reload = RoundHalfUp(256 - (sysclk * ClockFactor(p.clock)) / (double(divisor) * baud));
    return p;
}

Proposal RcapBaudReload(UINT sysclk, UINT baud) {
    Proposal p;
    if (sysclk == 0 || baud == 0) return p;
    const UINT q = sysclk / baud;
    // The limits are 16 x 65536 = 0x100000 times the prescaler 1, 2 or 12. The -1 leaves the clock
    // at its default, so it must be tested before the clock is used.
    if (q >= 0xC00000) {
        p.reload = -1;
        return p;
    }
    p.clock = q < 0x100000 ? Clock::Sysclk : q < 0x200000 ? Clock::Div2 : Clock::Div12;
    p.reload = RoundHalfUp(65536 - (sysclk * ClockFactor(p.clock)) / (16.0 * baud));
    return p;
}

Proposal Timer1Reload8052(UINT sysclk, UINT baud, unsigned divisor) {
    Proposal p;
    if (sysclk == 0 || baud == 0 || divisor == 0) return p;
    const UINT q = sysclk / baud / divisor;
    if (q >= 3072) {
        p.reload = -1;
        return p;
    }
    p.clock = q < 256 ? Clock::Sysclk : Clock::Div12;
    p.reload = RoundHalfUp(256 - (sysclk * ClockFactor(p.clock)) / (double(divisor) * baud));
    return p;
}

Proposal Timer2Reload8052(UINT sysclk, UINT baud, unsigned divisor) {
    Proposal p;
    if (sysclk == 0 || baud == 0) return p;
    // The clock stays SYSCLK, so a low rate has no slower clock to fall back on: 24500000 Hz at 20
    // baud needs 76562.5 ticks and gives -11026.
    p.reload = RoundHalfUp(65536 - sysclk / (double(divisor) * baud));
    return p;
}

Proposal SquareWaveReload(UINT sysclk, UINT frequency) {
    Proposal p;
    if (sysclk == 0 || frequency == 0) return p;
    // One output period takes two overflows, so the slowest wave on SYSCLK is SYSCLK / (2 x
    // 65536), about 186.9 Hz at 24500000 Hz. At 100 Hz SYSCLK / 2 is chosen and the reload is
    // 65536 - 61250 = 4286.
    const double f = frequency, full = sysclk / 131072.0;
    p.clock = f >= full ? Clock::Sysclk : f >= full * 0.5 ? Clock::Div2 : Clock::Div12;
    p.reload = RoundHalfUp(65536 - (sysclk * ClockFactor(p.clock)) / (2.0 * f));
    return p;
}

UINT RcapTimerClock(int code, UINT sysclk, UINT external) {
    switch (code & 3) {
    case 0: return sysclk / 12;
    case 1: return sysclk;
    case 2: return ExternalDiv8(external);
    default: return UINT(sysclk * 0.5);
    }
}

// Inverse of the code switch in RcapTimerClock; the two must change together. Clocks without a
// code here, Div4 and Div48, fall to 0, which means SYSCLK / 12.
BYTE RcapClockCode(Clock c) {
    switch (c) {
    case Clock::Sysclk: return 1;
    case Clock::Div2: return 3;
    case Clock::ExtDiv8: return 2;
    default: return 0;
    }
}

Proposal BitReload(UINT sysclk, UINT bitRate, bool timer2) {
    Proposal p;
    if (sysclk == 0 || bitRate == 0) return p;
    // 3ull keeps the product in 64 bits. The 3 is the same divisor that SmbusBitRate applies:
    // 24500000 Hz at 100000 bit/s needs 81.67 ticks, so the reload is 174.
    const unsigned long long q = sysclk / (3ull * bitRate);
    if (q < 512)
        p.clock = Clock::Sysclk;
    else if (timer2)
        p.clock = Clock::Div12;
    else
        p.clock = q < 2048 ? Clock::Div4 : q < 6144 ? Clock::Div12 : Clock::Div48;
    p.reload = RoundHalfUp(256 - 1 / ((3.0 * bitRate) / (sysclk * ClockFactor(p.clock))));
    return p;
}

unsigned Prescaler(Clock c) {
    switch (c) {
    case Clock::Sysclk: return 1;
    case Clock::Div4: return 4;
    case Clock::Div12: return 12;
    case Clock::Div48: return 48;
    case Clock::Div2: return 2;
    case Clock::ExtDiv8: return 1;
    }
    return 1;
}

Proposal BrgReload(UINT sysclk, UINT baud) {
    Proposal p;
    if (sysclk == 0 || baud == 0) return p;
    // Clearing the low 17 bits does not change the choice, because each limit below is a multiple
    // of 131072, namely 2 x 65536 times the prescaler.
    const UINT r = (sysclk / baud) & ~0x1FFFFu;
    p.clock = r < 131072    ? Clock::Sysclk
              : r < 524288  ? Clock::Div4
              : r < 1572864 ? Clock::Div12
              : r < 6291456 ? Clock::Div48
                            : Clock::Sysclk;
    p.reload = RoundHalfUp(65536 - (sysclk / double(Prescaler(p.clock))) / (2.0 * baud));
    return p;
}

Proposal Reload25ms(UINT sysclk) {
    Proposal p;
    const double clock = sysclk;
    // SYSCLK periods in 25 ms, divided out as the period (0.025 * clock rounds differently).
    const double ticks = clock > 0 ? 0.025 / (1 / clock) : 0;
    double r;
    // At 24500000 Hz the 612500 ticks do not fit, so SYSCLK / 12 gives 51041.67 ticks and the
    // reload rounds to 14494.
    if (ticks <= 65535) {
        r = 65536 - ticks;
    } else {
        p.clock = Clock::Div12;
        r = 65536 - 0.025 / (1 / (clock * (1.0 / 12)));
    }
    p.reload = RoundHalfUp(r);
    return p;
}

Proposal Reload25msCounts(UINT sysclk, int top) {
    Proposal p;
    // Truncating the ticks instead of rounding the reload can differ by one from Reload25ms:
    // 24500000 Hz gives 51041 ticks and, with top 65536, reload 14495.
    long long counts = (long long)(0.025 * sysclk);
    if (counts > 65535) {
        p.clock = Clock::Div12;
        counts = (long long)(0.025 * sysclk / 12);
    }
    p.reload = counts > 0 ? top - counts : -1;
    return p;
}

Proposal Reload25msThreeClocks(UINT sysclk) {
    Proposal p;
    long long counts = (long long)(0.025 * sysclk), top = 65535;
    if (counts > 65535) {
        p.clock = Clock::Div2;
        counts = (long long)(0.025 * sysclk * 0.5);
    }
    // Tests the SYSCLK / 2 count if the step above replaced it. 4 MHz stops there with 50000 ticks
    // and reload 15535; 24500000 Hz still has 306250 and goes on to SYSCLK / 12, where top also
    // changes.
    if (counts > 65535) {
        p.clock = Clock::Div12;
        counts = (long long)(0.025 * sysclk / 12);
        top = 65536;
    }
    p.reload = counts > 0 ? top - counts : -1;
    return p;
}

Proposal Reload25msWithExternal(UINT sysclk, UINT external) {
    Proposal p;
    long long counts = (long long)(0.025 * sysclk);
    p.reload = 65535 - counts;
    if (counts <= 65535) return p;
    p.clock = Clock::Div2;
    counts = (long long)(0.025 * sysclk * 0.5);
    p.reload = 65535 - counts;
    if (counts <= 65535) return p;
    p.clock = Clock::Div12;
    p.reload = 65536 - (long long)(0.025 * sysclk / 12);
    // The reload turns negative above about 31.46 MHz. At 48 MHz it is 65536 - 100000, so the
    // external clock takes over; 12 MHz / 8 then gives 37500 ticks and reload 28036.
    if (p.reload >= 0 && p.reload <= 65535) return p;
    p.clock = Clock::ExtDiv8;
    p.reload = 65536 - (long long)(0.025 * (external * 0.125));
    return p;
}

} // namespace pages::timerrate
