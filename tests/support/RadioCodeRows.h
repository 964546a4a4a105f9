// Rows of radio groups that several families' pages share: the same captions, registers, bits and
// codes, with each family's command and control ids given. An id named `first` stands for the
// group's radios in a run from it.
#pragma once

#include "RadioCodeCheck.h"

#include <initializer_list>

namespace radiocode {

using Rows = std::vector<RadioGroupRow>;

// The groups of a family in order, from shared builders and its own rows.
inline Rows Join(std::initializer_list<Rows> parts) {
    Rows out;
    for (const Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The radios from `first` on, with these codes in turn.
inline std::vector<std::pair<int, int>> Run(int first, std::initializer_list<int> codes) {
    std::vector<std::pair<int, int>> out;
    for (int c : codes) out.push_back({first++, c});
    return out;
}

// "click ID" or "check ID" as an action before a click; the strings live as long as the test.
const char* Action(const char* verb, int id);
const char* Actions(const char* verb1, int id1, const char* verb2, int id2);

// The Oscillators sheet of internal divider, external oscillator, clock multiplier and SYSCLK
// select; the external frequency control needs the mode radio `extMode + 5`.
struct OscillatorIds {
    int command, divider, extMode, extFreq, mulInput, mulScale, sysclk;
};
Rows OscillatorRows(const OscillatorIds& ids);

// The external oscillator's mode and frequency control (which needs mode radio `mode + 5`).
Rows ExternalOscillatorRows(int command, int mode, int freq);

// Timer 0 and Timer 1 pages: mode, prescale, /INT trigger, source; TH0's source needs mode 3 and
// the check box `th0Check`. The timers' clock bits in CKCON are `t0Clock` and `t1Clock`.
struct Timer01Ids {
    int command, mode, prescale, int0, source, th0, th0Check, int1;
    int t0Clock = 0x04, t1Clock = 0x08;
};
Rows Timer01Rows(const Timer01Ids& ids);

// A Timer 2/3 page in split mode (`mode`, `mode + 1`): the low and high byte sources in CKCON and
// the timer's external clock bit.
Rows SplitTimerRows(int command, const char* page, const char* tmrcn, int low, int high, int mode, int l0, int l1,
                    int l2, int h0, int h1, int h2);

// UART0's receive condition, stop bits, prescaler, parity and data length.
struct Uart0Ids {
    int command, receive, receiveCheck, stop;
    std::vector<int> prescaler; // the radios of codes 0-3
    int parity, parityCheck, data;
};
Rows Uart0Rows(const Uart0Ids& ids);

// PCA0's five timebase radios from `first` and the ECI radio `first + 3`, whose frequency question is
// cancelled.
Rows PcaTimebaseRows(int command, const char* sheet, int first);

// UART0 in SCON0 and SSTA0 and UART1 in SCON1 on a "UARTs" sheet; the radios of each group in
// code order. The stop, ninth bit and source groups need a mode (`mode0[1]`, `mode0[3]`,
// `mode1[0]` = `mode0[0]`, `mode0[1]`).
struct UartsIds {
    int command;
    std::vector<int> mode, stop0, ninth0, transmit, receive, stop1, ninth1;
};
Rows UartsRows(const UartsIds& ids);

Rows SmbusRows(int command, int clock, int call, int callCheck);

// SPI0 master, phase, polarity and wire mode (which needs master on).
Rows Spi0Rows(int command, const char* sheet, int master, int phase, int polarity, int wire);

// The same groups of an SPI page whose radios are not in runs: slave, master, phase 0/1, polarity
// 0/1, the three wire modes.
struct SpiIds {
    int slave, master, phase0, phase1, polarity0, polarity1, wire3, wire4, wire4Nss;
};
Rows SpiRows(int command, const char* sheet, const char* page, const char* cfg, const char* cn, const SpiIds& ids);

// The DC-DC converter page: minimum duty cycle, diode bypass, current limit, clock source, clock
// divider (which needs the second clock source) and sleep mode, each group's radios in a run.
struct DcdcIds {
    int command, duty, bypass, limit, clock, divider, sleep;
};
Rows DcdcRows(const DcdcIds& ids);

Rows Lin0Rows(int command, int mode, int baud);
Rows Can0Rows(int command, int divider);
Rows Adc0Rows(int command, int start, int tracking);

// The reference's source, ZeroTC and level pairs (radio of code 0, radio of the bit).
Rows ReferenceRows(int command, std::pair<int, int> source, std::pair<int, int> zeroTc, std::pair<int, int> level);

Rows RegulatorRows(int command, int output);
Rows VddMonitorRows(int command, int threshold);
Rows IntPolarityRows(int command, int int0, int int1);
Rows Emi0ModeRows(int command, int mode);
Rows Emi0MultiplexRows(int command, int mux);

} // namespace radiocode

// The nine mode radios of a PCA module page of one PWM length from `first` (none, the three
// captures, software timer, high-speed output, frequency output, 8-bit PWM, 16-bit PWM).
#define RADIOCODE_PCA_MODULE9(command, sheet, page, cpm, first, before)                                           \
    {page " mode", command, sheet, page, cpm, 0xFE,                                                                \
     {{first, 0x00}, {first + 1, 0x20}, {first + 2, 0x10}, {first + 3, 0x30}, {first + 4, 0x48},                  \
      {first + 5, 0x4C}, {first + 6, 0x46}, {first + 7, 0x42}, {first + 8, 0xC2}},                                \
     before}
