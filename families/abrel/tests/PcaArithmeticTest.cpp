// Arithmetic of the PCA pages and calculators, and the record-wide rules (watchdog emit flags,
// ARSEL lines, cycle-length restore) on a PCA record.
#include "PcaPages.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace abrel::pca;

namespace {

// Gives a record laid out as the PCA code expects it: kRegisterCount registers, each index equal
// to its position, so tests can address them through kPca0md, CpmPos(n), CplPos(n) and CphPos(n).
Periph NewPcaRecord() {
    Periph p;
    p.regs.resize(kRegisterCount);
    for (int i = 0; i < kRegisterCount; ++i) p.regs[size_t(i)].index = i;
    // Has to follow the resize. The state is kept in the after-text of PCA0CPL5, and on a record
    // without that register SetWatchdogState writes nothing, so the tests would start from
    // Disabled.
    SetWatchdogState(&p, Watchdog::Enabled);
    return p;
}

// The value is clock / (2 * target), since the output toggles twice per period: 2041666 / 20000 =
// 102.08 gives 102. The wrap concerns the result 256 alone, which becomes 0. It is no modulo,
// because 2041666 / 2000 = 1020.83 stays 1021 instead of turning into 253, and the caller can
// still see that it is out of range.
TEST(PcaArithmetic, CexValueRoundsHalfUpAndWrapsAt256) {
    const struct {
        UINT clock, target;
        long long expected;
    } cases[] = {
        {2041666, 10000, 102},  // 102.08
        {2041666, 1000, 1021},  // out of range, refused by the dialog
        {2041666, 4000, 255},   // 255.2
        {2041666, 3990, 0},     // 255.85 rounds to 256, the hardware's 0
        {1000, 400, 1},         // 1.25
        {1000, 200, 3},         // 2.5 goes up
        {24500000, 4294967295u, 0}, // twice the target does not fit 32 bits
    };
    // Clock and target are streamed so that a failure names its row.
    for (const auto& c : cases) EXPECT_EQ(CexValue(c.clock, c.target), c.expected) << c.clock << " / " << c.target;
}

// The compare value is modulus * (100 - duty) / 100, so it falls as the duty rises: 25 % of 256
// gives 192. For 33.3 % of 65536 the exact result is 43712.5 and the fraction is dropped. A duty
// of 0 gives the modulus itself, 512, which is one more than 9 bits can hold.
TEST(PcaArithmetic, DutyValueTruncatesTowardZero) {
    EXPECT_EQ(DutyValue(25, 256), 192);
    EXPECT_EQ(DutyValue(33.3, 65536), 43712);
    EXPECT_EQ(DutyValue(100, 2048), 0);
    EXPECT_EQ(DutyValue(0, 512), 512);
    // A duty above 100 % shows up as a negative value: 256 * -0.005 = -1.28 truncates to -1. A
    // smaller excess such as 100.1 % would give -0.256 and truncate to 0, so it could not be told
    // from 100 %.
    EXPECT_LT(DutyValue(100.5, 256), 0);
}

// The value is the number of PCA clocks in the timeout, divided by 256, less 1, then truncated.
// For 10 ms at 24.5 MHz there are 245000 SYSCLKs, too many for 65536. Divided by 4 they are 61250,
// and 61250 / 256 - 1 = 238.26 gives 238. For 20 ms even a quarter, 122500, is too long, so the
// divider goes to 12: 40833 / 256 - 1 = 158.5.
TEST(PcaArithmetic, TimeoutPicksTheFastestSysclkDivider) {
    // The code is the timebase number in the form PcaClock takes, for example 0 for SYSCLK / 12,
    // 10 for the external oscillator / 8 and 12 for the real-time clock / 8. The frequency f
    // belongs to the row's source; it is SYSCLK in the Sysclk rows alone.
    const struct {
        TimeoutSource source;
        double ms;
        UINT f;
        long long value;
        int code;
    } cases[] = {
        {TimeoutSource::Sysclk, 10, 24500000, 238, 2},   // longer than 65536 SYSCLKs: SYSCLK / 4
        {TimeoutSource::Sysclk, 2, 24500000, 190, 8},    // fits SYSCLK
        {TimeoutSource::Sysclk, 20, 24500000, 158, 0},   // needs SYSCLK / 12
        {TimeoutSource::Sysclk, 0, 24500000, -1, 8},     // refused
        {TimeoutSource::Sysclk, 0.005, 24500000, 0, 8},  // between -1 and 0 truncates to 0
        {TimeoutSource::Sysclk, 10, 0, -1, 8},           // no clock: refused, no division by 0
        {TimeoutSource::External, 10, 11059200, 53, 10},
        {TimeoutSource::Eci, 100, 512000, 199, 6},
        {TimeoutSource::Timer0, 100, 95703, 36, 4},
        {TimeoutSource::RealTimeClock, 1000, 32768, 15, 12},
    };
    for (const auto& c : cases) {
        const TimeoutProposal p = TimeoutValue(c.source, c.ms, c.f);
        EXPECT_EQ(p.value, c.value) << c.ms << " ms at " << c.f;
        EXPECT_EQ(p.code, c.code) << c.ms << " ms at " << c.f;
    }
}

// The rate is the timer's input clock divided by the counts from the reload value up to 256.
// Reload 0x00 gives 256 counts, so 24500000 / 256 = 95703. Reload 0xF0 gives 16, so 24500000 / 48
// / 16 = 31901. The third argument chooses the input clock: 0x04 is undivided SYSCLK, and the low
// two bits choose a prescaler.
TEST(PcaArithmetic, Timer0OverflowRate) {
    EXPECT_EQ(Timer0OverflowRate(24500000, 0, 0x04, 0x00), 95703u);
    EXPECT_EQ(Timer0OverflowRate(24500000, 0, 0x00, 0x00), 7975u);  // SYSCLK / 12
    EXPECT_EQ(Timer0OverflowRate(24500000, 0, 0x02, 0xF0), 31901u); // SYSCLK / 48, 16 counts
    EXPECT_EQ(Timer0OverflowRate(0, 0, 0x04, 0x00), 0u);
    // External oscillator / 8 counts the external oscillator, not SYSCLK.
    EXPECT_EQ(Timer0OverflowRate(24500000, 11059200, 0x03, 0x00), 5400u);
    // With the external oscillator selected but its frequency 0, the rate is 0. Falling back on
    // SYSCLK / 8 would have given 11962.
    EXPECT_EQ(Timer0OverflowRate(24500000, 0, 0x03, 0x00), 0u);
}

// Each timebase takes its own frequency argument and the quotient is truncated: 24500000 / 12 =
// 2041666. Timebase 12 needs no frequency from the caller, because 4096 is the fixed 32768 Hz
// divided by 8.
TEST(PcaArithmetic, PcaClockByTimebase) {
    EXPECT_EQ(PcaClock(0, 24500000, 0, 0, 0, 0), 2041666u);
    EXPECT_EQ(PcaClock(10, 24500000, 11059200, 0, 0, 0), 1382400u);
    EXPECT_EQ(PcaClock(12, 24500000, 0, 0, 0, 0), 4096u);
    EXPECT_EQ(PcaClock(14, 24500000, 0, 0, 0, 7), 7u);
    // A compare value of 0 counts as 256, so 2041666 / 512 = 3987 and there is no division by 0.
    // CexFrequency is the way back from CexValue: a target of 10000 gives 102 (0x66), and that
    // really produces 10008.
    EXPECT_EQ(CexFrequency(2041666, 0), 3987u);
    EXPECT_EQ(CexFrequency(2041666, 0x66), 10008u);
}

// The arguments are the module mode, the cycle-length code, then the low and the high compare
// byte. For 9 bits, 0x0100 is 256 of 512 and gives 50 %. Mode 0xC2 is 16-bit PWM and overrides the
// length code: 0xAAC0 is 43712, the value DutyValue computes for 33.3 %.
TEST(PcaArithmetic, DutyCycleByModeAndCycleLength) {
    EXPECT_DOUBLE_EQ(DutyCycle(0x42, 1, 0x00, 0x01), 50.0);
    EXPECT_DOUBLE_EQ(DutyCycle(0x42, 0, 0x55, 0x00), 100.0); // 8-bit ignores PCA0CPLn
    EXPECT_DOUBLE_EQ(DutyCycle(0x42, 3, 0x00, 0x0C), 50.0);  // 11-bit uses v mod 2048
    EXPECT_DOUBLE_EQ(DutyCycle(0xC2, 0, 0xC0, 0xAA), (65536.0 - 43712) / 65536 * 100);
}

// The timeout is (256 * PCA0CPL5 + 256 - PCA0L) clocks. At 2.5 MHz / 12 that is 256 clocks or
// 1.2288 ms. The tolerance of 1e-9 matters here: with the clock truncated to 208333 Hz the result
// would be off by about 2e-6 ms.
TEST(PcaArithmetic, WatchdogTimeout) {
    EXPECT_NEAR(WatchdogTimeoutMs(0, 2500000, 0, 0, 0, 0, 0), 1.2288, 1e-9);
    EXPECT_NEAR(WatchdogTimeoutMs(12, 0, 0, 0, 0, 0xFF, 0x00), 256.0 * 256 / 4096 * 1000, 1e-6);
    EXPECT_NEAR(WatchdogTimeoutMs(8, 1000000, 0, 0, 0, 0, 0x80), 0.128, 1e-12); // PCA0L counts already
    // A timebase without a known frequency yields 0 ms instead of a division by 0, even when
    // SYSCLK is given.
    EXPECT_EQ(WatchdogTimeoutMs(6, 24500000, 0, 0, 0, 0, 0), 0.0);  // no ECI frequency
    EXPECT_EQ(WatchdogTimeoutMs(10, 24500000, 0, 0, 0, 0, 0), 0.0); // no external oscillator
    EXPECT_EQ(WatchdogTimeoutMs(0, 0, 0, 0, 0, 0, 0), 0.0);
    EXPECT_EQ(WatchdogTimeoutMs(14, 24500000, 0, 0, 0, 0, 0), 0.0);
}

// PCA0MD and PCA0CPL5 are a pair, since the text that turns the watchdog on again hangs on
// PCA0CPL5. Enabled forces both out when PCA0MD, PCA0H or a module 5 register listed here has
// changed. Locked forces both in any case. Disabled forces PCA0MD alone, so that no later text
// restarts the watchdog.
TEST(PcaRecord, WatchdogEmitRule) {
    const struct {
        Watchdog state;
        int changedPos; // -1: nothing changed
        int md, cpl5;
    } cases[] = {
        {Watchdog::Enabled, -1, 0, 0},     {Watchdog::Enabled, kPca0md, 1, 1}, {Watchdog::Enabled, kPca0h, 1, 1},
        {Watchdog::Enabled, CpmPos(5), 1, 1}, {Watchdog::Enabled, CplPos(5), 1, 1},
        {Watchdog::Enabled, kPca0cn, 0, 0}, {Watchdog::Enabled, CpmPos(4), 0, 0},
        {Watchdog::Locked, -1, 1, 1},      {Watchdog::Disabled, -1, 1, 0}, {Watchdog::Disabled, kPca0md, 1, 0},
    };
    for (const auto& c : cases) {
        // A new record for each row keeps the emit flags of one row from reaching the next.
        Periph p = NewPcaRecord();
        if (c.changedPos >= 0) p.regs[size_t(c.changedPos)].value = 0x01;
        SetWatchdogState(&p, c.state);
        ApplyWatchdogEmitRule(&p);
        EXPECT_EQ(p.regs[kPca0md].alwaysEmit, c.md) << int(c.state) << " pos " << c.changedPos;
        EXPECT_EQ(p.regs[kPca0cpl5].alwaysEmit, c.cpl5) << int(c.state) << " pos " << c.changedPos;
    }
}

// The record has no separate field for the state; it is read back from the text after PCA0CPL5.
// Changing that text therefore changes the state.
TEST(PcaRecord, WatchdogStateLivesInTheAfterText) {
    Periph p = NewPcaRecord();
    EXPECT_EQ(WatchdogState(&p), Watchdog::Enabled);
    SetWatchdogState(&p, Watchdog::Locked);
    EXPECT_EQ(WatchdogState(&p), Watchdog::Locked);
    EXPECT_EQ(p.regs[kPca0cpl5].asmAfter, "    orl  PCA0MD,    #020h\r\n");
    SetWatchdogState(&p, Watchdog::Disabled);
    EXPECT_EQ(WatchdogState(&p), Watchdog::Disabled);
    // A record without registers has no text to read and counts as Disabled. The calls below must
    // neither index into it nor make it grow.
    Periph shortRecord;
    EXPECT_EQ(WatchdogState(&shortRecord), Watchdog::Disabled);
    SetWatchdogState(&shortRecord, Watchdog::Enabled); // no PCA0CPL5: nothing written
    ApplyWatchdogEmitRule(&shortRecord);
    EXPECT_TRUE(shortRecord.regs.empty());
}

// ARSEL may stay at 1 only while PWM compare registers are written. Module 1 is in capture mode
// and its PCA0CPL1 is emitted between modules 0 and 2, so the first run closes after PCA0CPH0 and
// a second one opens before PCA0CPL2.
TEST(PcaRecord, ArselRunsAreSplitByOtherEmittedCompareRegisters) {
    Periph p = NewPcaRecord();
    p.regs[kPca0pwm].value = 0x01;        // 9-bit
    p.regs[CpmPos(0)].value = 0x42;
    p.regs[CpmPos(1)].value = 0x20;       // capture, its PCA0CPL1 emitted
    p.regs[CplPos(1)].value = 0x10;
    p.regs[CpmPos(2)].value = 0x4A;       // PWM with the match bit
    UpdateArselCode(&p);
    const CString on = "    PCA0PWM   |= 0x80;           // ARSEL = 1\r\n";
    const CString off = "    PCA0PWM   &= ~0x80;          // ARSEL = 0\r\n";
    EXPECT_EQ(p.regs[CplPos(0)].cBefore, on);
    EXPECT_EQ(p.regs[CplPos(0)].cAfter, "");
    EXPECT_EQ(p.regs[CphPos(0)].cAfter, off);
    EXPECT_EQ(p.regs[CplPos(1)].alwaysEmit, 0);
    EXPECT_EQ(p.regs[CplPos(1)].cBefore, "");
    EXPECT_EQ(p.regs[CplPos(2)].cBefore, on);
    EXPECT_EQ(p.regs[CphPos(2)].cAfter, off);
    // The compare registers of module 2 are still 0 and would not be emitted for their value. They
    // are forced out because the ARSEL lines hang on them.
    EXPECT_EQ(p.regs[CphPos(2)].alwaysEmit, 1);
    // The watchdog's after-text of PCA0CPL5 is not the compare lines' to clear.
    EXPECT_EQ(WatchdogState(&p), Watchdog::Enabled);

    // 8-bit PWM needs no ARSEL; the lines of the earlier run go.
    p.regs[kPca0pwm].value = 0x00;
    // The update starts by taking back its own earlier lines and flags, so it can be repeated
    // after any change of mode or length.
    UpdateArselCode(&p);
    // The loop relies on the compare registers being the last ones in the record. The flag of
    // PCA0CPL5 is left out of the check because the watchdog rule sets it too.
    for (int pos = kPca0cpl0; pos < kRegisterCount; ++pos) {
        EXPECT_EQ(p.regs[size_t(pos)].cBefore, "") << pos;
        if (pos != kPca0cpl5) {
            EXPECT_EQ(p.regs[size_t(pos)].alwaysEmit, 0) << pos;
        }
    }
}

// The after-text of PCA0CPL5 has two users, the watchdog and the ARSEL lines. With the watchdog
// Disabled the register has no text of its own, so a leftover ARSEL line has to be recognised by
// its wording and removed.
TEST(PcaRecord, ArselLinesLeftOnPca0cpl5AreCleared) {
    Periph p = NewPcaRecord();
    SetWatchdogState(&p, Watchdog::Disabled);
    p.regs[kPca0pwm].value = 0x02;
    p.regs[CpmPos(5)].value = 0x42;
    UpdateArselCode(&p);
    EXPECT_EQ(p.regs[CplPos(5)].cBefore, "    PCA0PWM   |= 0x80;           // ARSEL = 1\r\n");
    EXPECT_EQ(p.regs[CphPos(5)].cAfter, "    PCA0PWM   &= ~0x80;          // ARSEL = 0\r\n");
    // A record saved while PCA0CPL5 closed a run.
    p.regs[CplPos(5)].cAfter = "    PCA0PWM   &= ~0x80;          // ARSEL = 0\r\n";
    p.regs[CpmPos(5)].value = 0x00;
    UpdateArselCode(&p);
    EXPECT_EQ(p.regs[CplPos(5)].cAfter, "");
    EXPECT_EQ(p.regs[CplPos(5)].asmAfter, "");
    EXPECT_EQ(p.regs[CplPos(5)].alwaysEmit, 0);
    EXPECT_EQ(p.regs[CphPos(5)].cAfter, "");
}

// The low two bits of PCA0PWM are the cycle length shared by the modules. Mode 0x4B is still 8- to
// 11-bit PWM, so 0x43 stays. Mode 0xC2 is 16-bit PWM, no module needs the length any more, and
// 0x43 becomes 0x40 with the upper bit kept.
TEST(PcaRecord, CycleLengthReturnsOnlyWhenNoModuleIsIn8To11BitPwm) {
    Periph p = NewPcaRecord();
    p.regs[kPca0pwm].value = 0x43;
    p.regs[CpmPos(3)].value = 0x4B; // 0x42 with ECCF and MAT
    RestoreCycleLength(&p);
    EXPECT_EQ(p.regs[kPca0pwm].value, 0x43);
    p.regs[CpmPos(3)].value = 0xC2;
    RestoreCycleLength(&p);
    EXPECT_EQ(p.regs[kPca0pwm].value, 0x40);
}

// The record is first made dirty in each way the other functions can leave behind: values, the
// watchdog text, forced emission and ARSEL text. Clearing the values alone would leave registers
// in the generated code.
TEST(PcaRecord, ResetGivesTheNewRecord) {
    Periph p = NewPcaRecord();
    for (Reg& r : p.regs) r.value = 0x5A;
    SetWatchdogState(&p, Watchdog::Locked);
    p.regs[kPca0md].alwaysEmit = 1;
    p.regs[CplPos(1)].cBefore = "x";
    p.regs[CphPos(1)].alwaysEmit = 1;
    ResetPca(&p);
    for (const Reg& r : p.regs) {
        EXPECT_FALSE(r.IsEmitted()) << r.index;
        EXPECT_EQ(r.cBefore, "") << r.index;
    }
    // Reset goes back to Enabled, not to the state found. PCA0MD can still count as not emitted,
    // since Enabled with nothing changed forces no register.
    EXPECT_EQ(WatchdogState(&p), Watchdog::Enabled);
}

} // namespace
